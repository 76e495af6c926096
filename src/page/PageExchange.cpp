/*
 * Moves DeviceConfig's exchanged fields to and from the page's controls by walking one descriptor
 * table, so putting and taking visit fields in the same order. A row's role picks the control
 * call, and a row with a number accessor is a number, otherwise its text accessor is used. Taking
 * ends at the first edit that is not an integer, then at the first failed exchange check, each
 * with a warning.
 */
#include "page/PageExchange.h"

#include <cctype>
#include <charconv>
#include <string>

#include "lang/AddedTexts.h"
#include "link/Notices.h"
#include "page/FieldDescriptors.h"
#include "page/PageControlIds.h"
#include "page/PageControls.h"

namespace {

bool Warn(Notices& notices, const std::string& text) {
  notices.WarningBox(text, kWarningCaption);
  return false;
}

}  // namespace

bool ParseIntegerText(const std::string& text, int32_t& value) {
  size_t begin = text.find_first_not_of(" \t");
  const size_t end = text.find_last_not_of(" \t");
  if (begin == std::string::npos) {
    return false;
  }
  // from_chars takes a minus sign but not a plus sign.
  if (text[begin] == '+' && begin < end && text[begin + 1] != '-') {
    // Skipping the plus lets from_chars see the digits; a plus before a minus is kept, so "+-5"
    // still fails.
    ++begin;
  }
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  int32_t parsed = 0;
  const auto [stop, error] = std::from_chars(first, last, parsed);
  // stop != last rejects trailing text such as "12ab", and an overflowing number sets the error;
  // either way value keeps its old contents.
  if (error != std::errc() || stop != last) {
    return false;
  }
  value = parsed;
  return true;
}

void PutExchangeList(const DeviceConfig& shown, PageControls& controls) {
  DeviceConfig config = shown;  // the field accessors give writable references
  for (const FieldDescriptor& row : FieldDescriptors()) {
    int32_t* number = DescribedNumber(row, config);
    switch (row.role) {
      case PageControlRole::kList:
        controls.SetSelection(row.id, *number);
        break;
      case PageControlRole::kTrackBar:
        controls.SetPosition(row.id, *number);
        break;
      case PageControlRole::kEdit:
        controls.SetText(row.id, number ? std::to_string(*number) : *DescribedText(row, config));
        break;
      default:
        break;
    }
  }
  controls.SetChecked(kPlayRecUsbBox, config.PlayRecUsb != 0);
}

namespace {

// The lists, the track bar and the edits in the exchange's order. An edit that does not parse
// keeps its field; with stopAtBadInteger it ends the taking there, and the result is false.
bool TakeValues(const PageControls& controls, DeviceConfig& config, bool stopAtBadInteger) {
  for (const FieldDescriptor& row : FieldDescriptors()) {
    int32_t* number = DescribedNumber(row, config);
    switch (row.role) {
      case PageControlRole::kList:
        *number = controls.Selection(row.id);
        break;
      case PageControlRole::kTrackBar:
        *number = controls.Position(row.id);
        break;
      case PageControlRole::kEdit:
        // A failed parse leaves the number field as it was, since ParseIntegerText writes value
        // only on success.
        if (!number) {
          *DescribedText(row, config) = controls.Text(row.id);
        } else if (!ParseIntegerText(controls.Text(row.id), *number) && stopAtBadInteger) {
          return false;
        }
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace

void TakeParsableValues(const PageControls& controls, DeviceConfig& config) {
  TakeValues(controls, config, false);
}

bool TakeConfig(const PageControls& controls, DeviceConfig& config, Notices& notices,
                int languageIndex) {
  if (!TakeValues(controls, config, true)) {
    return Warn(notices, GetAddedText(languageIndex, AddedText::kEnterInteger));
  }
  if (const auto failure = FirstExchangeCheckFailure(config, languageIndex)) {
    return Warn(notices, failure->warning);
  }
  // Reached only after every check passes, so a refused write never takes the Play/Rec USB box.
  config.PlayRecUsb = controls.Checked(kPlayRecUsbBox) ? 1 : 0;
  return true;
}
