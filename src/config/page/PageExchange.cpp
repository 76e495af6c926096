/*
 * Moves a DeviceConfig between the settings page's controls and its exchange fields.
 * PutExchangeList writes the list selections, the track bar, every edit in kEdits and the USB box;
 * TakeConfig reads them back in the same order, then runs the exchange checks and stops with a
 * warning at the first edit that is not an integer or the first failed check. TakeParsableValues
 * does the same reading but keeps going past edits that do not parse. ParseIntegerText is the one
 * integer parser both directions rely on.
 */
#include "config/page/PageExchange.h"

#include <cctype>
#include <charconv>
#include <string>

#include "config/page/PageControlIds.h"
#include "config/page/PageControls.h"
#include "lang/AddedTexts.h"
#include "link/Notices.h"

namespace {

// Each entry binds one edit id to one field through exactly one accessor: number for int32_t
// fields, text for strings, the other left null. Put and Take both test number first, so an entry
// with both null would be dereferenced. The order here is the order of taking, so a bad integer
// stops TakeConfig with every later field unchanged.
const ExchangeEditField kEdits[] = {
    {1023, "IpDestAddress", nullptr,
     [](DeviceConfig& c) -> std::string& { return c.IpDestAddress; }},
    {1027, "IpPort", [](DeviceConfig& c) -> int32_t& { return c.IpPort; }, nullptr},
    {1119, "Ttl", [](DeviceConfig& c) -> int32_t& { return c.Ttl; }, nullptr},
    {1009, "SymbolRate", [](DeviceConfig& c) -> int32_t& { return c.SymbolRate; }, nullptr},
    {1007, "FrequencyKHz", [](DeviceConfig& c) -> int32_t& { return c.FrequencyKHz; }, nullptr},
    {1008, "TsId", [](DeviceConfig& c) -> int32_t& { return c.TsId; }, nullptr},
    {1066, "Version", [](DeviceConfig& c) -> int32_t& { return c.Version; }, nullptr},
    {1061, "OriginalNetworkId", [](DeviceConfig& c) -> int32_t& { return c.OriginalNetworkId; },
     nullptr},
    {1035, "NetworkId", [](DeviceConfig& c) -> int32_t& { return c.NetworkId; }, nullptr},
    {1036, "NetworkName", nullptr, [](DeviceConfig& c) -> std::string& { return c.NetworkName; }},
    {1018, "Programs[0].ServiceId",
     [](DeviceConfig& c) -> int32_t& { return c.Programs[0].ServiceId; }, nullptr},
    {1141, "Programs[1].ServiceId",
     [](DeviceConfig& c) -> int32_t& { return c.Programs[1].ServiceId; }, nullptr},
    {1019, "Programs[0].Name", nullptr,
     [](DeviceConfig& c) -> std::string& { return c.Programs[0].Name; }},
    {1145, "Programs[1].Name", nullptr,
     [](DeviceConfig& c) -> std::string& { return c.Programs[1].Name; }},
    {1026, "Programs[0].Lcn", [](DeviceConfig& c) -> int32_t& { return c.Programs[0].Lcn; },
     nullptr},
    {1155, "Programs[1].Lcn", [](DeviceConfig& c) -> int32_t& { return c.Programs[1].Lcn; },
     nullptr},
    {1030, "HdLcn", [](DeviceConfig& c) -> int32_t& { return c.HdLcn; }, nullptr},
    {1024, "Programs[0].PmtPid", [](DeviceConfig& c) -> int32_t& { return c.Programs[0].PmtPid; },
     nullptr},
    {1152, "Programs[1].PmtPid", [](DeviceConfig& c) -> int32_t& { return c.Programs[1].PmtPid; },
     nullptr},
    {1020, "Programs[0].VideoPid",
     [](DeviceConfig& c) -> int32_t& { return c.Programs[0].VideoPid; }, nullptr},
    {1147, "Programs[1].VideoPid",
     [](DeviceConfig& c) -> int32_t& { return c.Programs[1].VideoPid; }, nullptr},
    {1022, "Programs[0].VideoKbps",
     [](DeviceConfig& c) -> int32_t& { return c.Programs[0].VideoKbps; }, nullptr},
    {1150, "Programs[1].VideoKbps",
     [](DeviceConfig& c) -> int32_t& { return c.Programs[1].VideoKbps; }, nullptr},
    {1021, "Programs[0].AudioPid",
     [](DeviceConfig& c) -> int32_t& { return c.Programs[0].AudioPid; }, nullptr},
    {1149, "Programs[1].AudioPid",
     [](DeviceConfig& c) -> int32_t& { return c.Programs[1].AudioPid; }, nullptr},
    {1060, "Reference", nullptr, [](DeviceConfig& c) -> std::string& { return c.Reference; }},
    {1085, "IpAddress", nullptr, [](DeviceConfig& c) -> std::string& { return c.IpAddress; }},
    {1089, "IpMask", nullptr, [](DeviceConfig& c) -> std::string& { return c.IpMask; }},
    {1090, "IpGateway", nullptr, [](DeviceConfig& c) -> std::string& { return c.IpGateway; }},
    {1102, "Programs[0].EitName", nullptr,
     [](DeviceConfig& c) -> std::string& { return c.Programs[0].EitName; }},
    {1105, "Programs[0].EitText", nullptr,
     [](DeviceConfig& c) -> std::string& { return c.Programs[0].EitText; }},
    {1165, "Programs[1].EitName", nullptr,
     [](DeviceConfig& c) -> std::string& { return c.Programs[1].EitName; }},
    {1167, "Programs[1].EitText", nullptr,
     [](DeviceConfig& c) -> std::string& { return c.Programs[1].EitText; }},
};

// Returns false so a caller can end with return Warn(...) as its own failure result.
bool Warn(Notices& notices, const std::string& text) {
  notices.WarningBox(text, kWarningCaption);
  return false;
}

}  // namespace

// Accepts only an optional sign and decimal digits that fit int32_t, after trimming spaces and
// tabs only. For example "  +42\t" gives 42, while "12ab", "1 2", "+" and "3000000000" all return
// false. On any failure value is left as it was.
bool ParseIntegerText(const std::string& text, int32_t& value) {
  size_t begin = text.find_first_not_of(" \t");
  const size_t end = text.find_last_not_of(" \t");
  if (begin == std::string::npos) {
    return false;
  }
  // from_chars takes a minus sign but not a plus sign.
  if (text[begin] == '+' && begin < end && text[begin + 1] != '-') {
    ++begin;
  }
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  int32_t parsed = 0;
  const auto [stop, error] = std::from_chars(first, last, parsed);
  // stop != last rejects any trailing characters that are not part of the number.
  if (error != std::errc() || stop != last) {
    return false;
  }
  value = parsed;
  return true;
}

std::span<const ExchangeEditField> ExchangeEdits() {
  return kEdits;
}

void PutExchangeList(const DeviceConfig& shown, PageControls& controls) {
  DeviceConfig config = shown;  // the field accessors give writable references
  for (const ExchangeListField& list : ExchangeLists()) {
    controls.SetSelection(list.id, list.field(config));
  }
  controls.SetPosition(kTrackBar, config.LevelAttenuationDb);
  for (const ExchangeEditField& edit : kEdits) {
    // Numeric fields are shown in plain decimal; string fields are shown as they are.
    controls.SetText(edit.id,
                     edit.number ? std::to_string(edit.number(config)) : edit.text(config));
  }
  // Any nonzero PlayRecUsb shows as checked.
  controls.SetChecked(kPlayRecUsbBox, config.PlayRecUsb != 0);
}

namespace {

// The lists, the track bar and the edits in the exchange's order. An edit that does not parse
// keeps its field; with stopAtBadInteger it ends the taking there, and the result is false.
bool TakeValues(const PageControls& controls, DeviceConfig& config, bool stopAtBadInteger) {
  // Lists and the track bar are always taken, before any edit is checked.
  for (const ExchangeListField& list : ExchangeLists()) {
    list.field(config) = controls.Selection(list.id);
  }
  config.LevelAttenuationDb = controls.Position(kTrackBar);
  for (const ExchangeEditField& edit : kEdits) {
    const std::string text = controls.Text(edit.id);
    if (!edit.number) {
      edit.text(config) = text;
    } else if (!ParseIntegerText(text, edit.number(config)) && stopAtBadInteger) {
      return false;
    }
  }
  return true;
}

}  // namespace

void TakeParsableValues(const PageControls& controls, DeviceConfig& config) {
  // The result is dropped: edits that fail to parse just keep their old fields.
  TakeValues(controls, config, false);
}

bool TakeConfig(const PageControls& controls, DeviceConfig& config, Notices& notices,
                int languageIndex) {
  // On a refusal, config already holds the values taken before the failing edit.
  if (!TakeValues(controls, config, true)) {
    return Warn(notices, GetAddedText(languageIndex, AddedText::kEnterInteger));
  }
  // Only the first failed check is reported, so the user fixes one problem per attempt.
  if (const auto failure = FirstExchangeCheckFailure(config, languageIndex)) {
    return Warn(notices, failure->warning);
  }
  // Set only after every check has passed, so a refused take leaves PlayRecUsb as it was.
  config.PlayRecUsb = controls.Checked(kPlayRecUsbBox) ? 1 : 0;
  return true;
}
