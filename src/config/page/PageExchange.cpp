#include "config/page/PageExchange.h"

#include <cctype>
#include <charconv>
#include <string>

#include "config/page/PageControlIds.h"
#include "config/page/PageControls.h"
#include "lang/AddedTexts.h"
#include "link/Notices.h"

namespace {

using IntField = int32_t& (*)(DeviceConfig&);
using TextField = std::string& (*)(DeviceConfig&);

// An edit holds an integer field or, when number is null, a text field.
struct EditEntry {
  int id;
  IntField number;
  TextField text;
};

const EditEntry kEdits[] = {
    {1023, nullptr, [](DeviceConfig& c) -> std::string& { return c.IpDestAddress; }},
    {1027, [](DeviceConfig& c) -> int32_t& { return c.IpPort; }, nullptr},
    {1119, [](DeviceConfig& c) -> int32_t& { return c.Ttl; }, nullptr},
    {1009, [](DeviceConfig& c) -> int32_t& { return c.SymbolRate; }, nullptr},
    {1007, [](DeviceConfig& c) -> int32_t& { return c.FrequencyKHz; }, nullptr},
    {1008, [](DeviceConfig& c) -> int32_t& { return c.TsId; }, nullptr},
    {1066, [](DeviceConfig& c) -> int32_t& { return c.Version; }, nullptr},
    {1061, [](DeviceConfig& c) -> int32_t& { return c.OriginalNetworkId; }, nullptr},
    {1035, [](DeviceConfig& c) -> int32_t& { return c.NetworkId; }, nullptr},
    {1036, nullptr, [](DeviceConfig& c) -> std::string& { return c.NetworkName; }},
    {1018, [](DeviceConfig& c) -> int32_t& { return c.Programs[0].ServiceId; }, nullptr},
    {1141, [](DeviceConfig& c) -> int32_t& { return c.Programs[1].ServiceId; }, nullptr},
    {1019, nullptr, [](DeviceConfig& c) -> std::string& { return c.Programs[0].Name; }},
    {1145, nullptr, [](DeviceConfig& c) -> std::string& { return c.Programs[1].Name; }},
    {1026, [](DeviceConfig& c) -> int32_t& { return c.Programs[0].Lcn; }, nullptr},
    {1155, [](DeviceConfig& c) -> int32_t& { return c.Programs[1].Lcn; }, nullptr},
    {1030, [](DeviceConfig& c) -> int32_t& { return c.HdLcn; }, nullptr},
    {1024, [](DeviceConfig& c) -> int32_t& { return c.Programs[0].PmtPid; }, nullptr},
    {1152, [](DeviceConfig& c) -> int32_t& { return c.Programs[1].PmtPid; }, nullptr},
    {1020, [](DeviceConfig& c) -> int32_t& { return c.Programs[0].VideoPid; }, nullptr},
    {1147, [](DeviceConfig& c) -> int32_t& { return c.Programs[1].VideoPid; }, nullptr},
    {1022, [](DeviceConfig& c) -> int32_t& { return c.Programs[0].VideoKbps; }, nullptr},
    {1150, [](DeviceConfig& c) -> int32_t& { return c.Programs[1].VideoKbps; }, nullptr},
    {1021, [](DeviceConfig& c) -> int32_t& { return c.Programs[0].AudioPid; }, nullptr},
    {1149, [](DeviceConfig& c) -> int32_t& { return c.Programs[1].AudioPid; }, nullptr},
    {1060, nullptr, [](DeviceConfig& c) -> std::string& { return c.Reference; }},
    {1085, nullptr, [](DeviceConfig& c) -> std::string& { return c.IpAddress; }},
    {1089, nullptr, [](DeviceConfig& c) -> std::string& { return c.IpMask; }},
    {1090, nullptr, [](DeviceConfig& c) -> std::string& { return c.IpGateway; }},
    {1102, nullptr, [](DeviceConfig& c) -> std::string& { return c.Programs[0].EitName; }},
    {1105, nullptr, [](DeviceConfig& c) -> std::string& { return c.Programs[0].EitText; }},
    {1165, nullptr, [](DeviceConfig& c) -> std::string& { return c.Programs[1].EitName; }},
    {1167, nullptr, [](DeviceConfig& c) -> std::string& { return c.Programs[1].EitText; }},
};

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
    ++begin;
  }
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  int32_t parsed = 0;
  const auto [stop, error] = std::from_chars(first, last, parsed);
  if (error != std::errc() || stop != last) {
    return false;
  }
  value = parsed;
  return true;
}

void PutExchangeList(const DeviceConfig& shown, PageControls& controls) {
  DeviceConfig config = shown;  // the field accessors give writable references
  for (const ExchangeListField& list : ExchangeLists()) {
    controls.SetSelection(list.id, list.field(config));
  }
  controls.SetPosition(kTrackBar, config.LevelAttenuationDb);
  for (const EditEntry& edit : kEdits) {
    controls.SetText(edit.id,
                     edit.number ? std::to_string(edit.number(config)) : edit.text(config));
  }
  controls.SetChecked(kPlayRecUsbBox, config.PlayRecUsb != 0);
}

namespace {

// The lists, the track bar and the edits in the exchange's order. An edit that does not parse
// keeps its field; with stopAtBadInteger it ends the taking there, and the result is false.
bool TakeValues(const PageControls& controls, DeviceConfig& config, bool stopAtBadInteger) {
  for (const ExchangeListField& list : ExchangeLists()) {
    list.field(config) = controls.Selection(list.id);
  }
  config.LevelAttenuationDb = controls.Position(kTrackBar);
  for (const EditEntry& edit : kEdits) {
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
  config.PlayRecUsb = controls.Checked(kPlayRecUsbBox) ? 1 : 0;
  return true;
}
