/*
 * Converts between the number strings the record's table stores and the words the command line
 * shows and accepts, choosing each conversion by the field's kind and items. ValueInWords shows a
 * stored number as an item text, a date, a time, a weekday column or a number with its unit.
 * ValueFromWords turns typed words back into a number string and leaves range checks to the
 * record's table, refusing only words it cannot read. AllowedValuesText describes what a field
 * takes and fills those refusals.
 */
#include "page/FieldWords.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>

#include "service/Calendar.h"
#include "service/ScheduleEditor.h"
#include "service/ScheduleWords.h"

namespace {

// The command line reads and writes the page's English texts.
constexpr int kEnglish = 0;
// A minute of the day must be below 1440.
constexpr uint32_t kMinutesPerDay = 24 * 60;
// All seven weekday bits; a larger mask has no words.
constexpr uint32_t kEveryWeekday = 0x7F;
// Shown in refusals and in AllowedValuesText.
constexpr char kDateExample[] = "2026/12/18";
constexpr char kTimeExample[] = "07:30";

// Only spaces are trimmed; an all-space text becomes empty. "  8 MHz " gives "8 MHz".
std::string_view Trimmed(std::string_view text) {
  const size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) {
    return {};
  }
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// Case and spaces do not tell items apart: "8MHz" is "8 Mhz", "high" is " HIGH".
std::string Folded(std::string_view text) {
  std::string folded;
  for (const char c : text) {
    if (c != ' ') {
      folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return folded;
}

// A decimal number as the record's table takes it, a sign allowed: it is judged there.
bool IsPlainNumber(std::string_view text) {
  // One leading minus is allowed; "-" alone fails because nothing is left after it.
  if (text.starts_with('-')) {
    text.remove_prefix(1);
  }
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Unsigned: a sign, an empty text, trailing characters or a value above the uint32_t range give
// nullopt, so ValueInWords shows such values unchanged.
std::optional<uint32_t> NumberOf(const std::string& value) {
  uint32_t number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
    return std::nullopt;
  }
  return number;
}

std::string DateText(uint32_t packed) {
  const int year = static_cast<int>(packed >> 16);
  const int month = static_cast<int>((packed >> 8) & 0xFF);
  const int day = static_cast<int>(packed & 0xFF);
  // Repacking refuses a number whose parts PackScheduleDate would not give back unchanged, as well
  // as the no-date value.
  if (packed == kNoScheduleDate || PackScheduleDate(year, month, day) != packed) {
    return "";
  }
  return CalendarDateText(year, month, day);
}

// Room for any number a record may hold, not only a minute of the day.
std::string MinuteText(uint32_t minute) {
  char text[16];
  // 450 gives "07:30".
  std::snprintf(text, sizeof text, "%02u:%02u", minute / 60, minute % 60);
  return text;
}

std::string ItemWords(const CatalogueField& field, uint32_t number) {
  for (const FieldItem& item : field.items) {
    // The comparison is made as uint32_t, so a stored number matches an item only by its unsigned
    // value.
    if (static_cast<uint32_t>(item.value) == number) {
      return std::string(Trimmed(item.text));
    }
  }
  return "";
}

// The words of a number, or empty when the page has none for it.
std::string NumberInWords(const CatalogueField& field, uint32_t number) {
  switch (field.kind) {
    case FieldKind::kList:
    case FieldKind::kCheckBox:
      return ItemWords(field, number);
    case FieldKind::kDate:
      return DateText(number);
    case FieldKind::kMinuteOfDay:
      // Numbers outside a day, or a mask above all seven weekdays, get no words and are shown as
      // stored.
      return number < kMinutesPerDay ? MinuteText(number) : "";
    case FieldKind::kWeekdays:
      return number <= kEveryWeekday ? WeekdayColumn(static_cast<uint8_t>(number), kEnglish) : "";
    case FieldKind::kInteger:
      // Only an integer with a unit gets words: 12 with "dB" gives "12dB".
      return field.unit.empty() ? "" : std::to_string(number) + std::string(field.unit);
    default:
      return "";
  }
}

// An empty value with the reason for the refusal.
TypedFieldValue Refused(std::string refusal) {
  return {"", std::move(refusal)};
}

TypedFieldValue ItemFromWords(const CatalogueField& field, std::string_view typed) {
  // Both sides are folded, so "8 mhz" matches "8MHz"; the first item that matches wins.
  const std::string folded = Folded(typed);
  for (const FieldItem& item : field.items) {
    if (Folded(item.text) == folded) {
      return {std::to_string(item.value), ""};
    }
  }
  return Refused("not one of " + AllowedValuesText(field));
}

TypedFieldValue DateFromWords(std::string_view typed) {
  // The '/' form is tried first, then '-'.
  for (const char separator : {'/', '-'}) {
    if (const uint32_t date = ParseScheduleDate(typed, separator); date != kNoScheduleDate) {
      return {std::to_string(date), ""};
    }
  }
  return Refused(std::string("not a date of the calendar like ") + kDateExample + " or 2026-12-18");
}

TypedFieldValue MinuteFromWords(std::string_view typed) {
  if (const uint16_t minute = ParseScheduleMinute(typed); minute != kNoScheduleMinute) {
    return {std::to_string(minute), ""};
  }
  return Refused(std::string("not a time of day like ") + kTimeExample);
}

TypedFieldValue WeekdaysFromWords(std::string_view typed) {
  if (const auto weekdays = ParseTypedWeekdays(typed)) {
    return {std::to_string(*weekdays), ""};
  }
  return Refused("not weekdays: " + TypedWeekdayForms());
}

// "12dB" and "12 dB" are 12; what is left is judged as a number.
std::string WithoutUnit(const CatalogueField& field, std::string_view typed) {
  const std::string folded = Folded(typed);
  const std::string unit = Folded(field.unit);
  // The unit is cut from the folded text, so the spaces are gone as well: "12 dB" gives "12".
  // Without the unit the typed text is returned as it was.
  if (unit.empty() || !folded.ends_with(unit)) {
    return std::string(typed);
  }
  return folded.substr(0, folded.size() - unit.size());
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    text += (text.empty() ? "" : ", ") + part;
  }
  return text;
}

}  // namespace

// Texts, addresses, MAC addresses and numbers without words come back as stored.
std::string ValueInWords(const CatalogueField& field, const std::string& value) {
  const std::optional<uint32_t> number = NumberOf(value);
  if (!number) {
    return value;
  }
  const std::string words = NumberInWords(field, *number);
  return words.empty() ? value : words;
}

TypedFieldValue ValueFromWords(const CatalogueField& field, std::string_view typed) {
  const std::string_view trimmed = Trimmed(typed);
  const bool numberKind = field.kind != FieldKind::kText && field.kind != FieldKind::kAddress &&
                          field.kind != FieldKind::kMac;
  // A plain number passes through for any numeric kind, so "3" for a list is taken as item 3 and
  // judged later by the record's table.
  if (numberKind && IsPlainNumber(trimmed)) {
    return {std::string(trimmed), ""};
  }
  switch (field.kind) {
    case FieldKind::kList:
    case FieldKind::kCheckBox:
      return ItemFromWords(field, trimmed);
    case FieldKind::kDate:
      return DateFromWords(trimmed);
    case FieldKind::kMinuteOfDay:
      return MinuteFromWords(trimmed);
    case FieldKind::kWeekdays:
      return WeekdaysFromWords(trimmed);
    case FieldKind::kInteger:
      return {WithoutUnit(field, trimmed), ""};
    case FieldKind::kMac: {
      // The untrimmed text is used, with dashes turned into colons so "00-1a-…" reads like
      // "00:1a:…".
      std::string mac(typed);
      std::replace(mac.begin(), mac.end(), '-', ':');
      return {mac, ""};
    }
    case FieldKind::kText:
    case FieldKind::kAddress:
      break;
  }
  // Texts and addresses keep the typed text untrimmed, so leading and trailing spaces stay in the
  // value.
  return {std::string(typed), ""};
}

std::string AllowedValuesText(const CatalogueField& field) {
  switch (field.kind) {
    case FieldKind::kList:
    case FieldKind::kCheckBox: {
      std::vector<std::string> items;
      for (const FieldItem& item : field.items) {
        items.push_back("\"" + std::string(Trimmed(item.text)) + "\" (" +
                        std::to_string(item.value) + ")");
      }
      return Joined(items);
    }
    case FieldKind::kInteger:
      // Uses the catalogue's low and high, which already hold the page's rule for the model.
      return std::to_string(field.low) + " to " + std::to_string(field.high) +
             (field.unit.empty() ? "" : " " + std::string(field.unit));
    case FieldKind::kText:
    case FieldKind::kAddress:
      return field.high > 0 ? "at most " + std::to_string(field.high) + " characters"
             : field.kind == FieldKind::kAddress ? "a dotted address, 192.168.1.10"
                                                 : "any text";
    case FieldKind::kMac:
      return "six hex pairs, 00:1a:2b:3c:4d:5e";
    case FieldKind::kDate:
      return kDateExample;
    case FieldKind::kMinuteOfDay:
      return std::string("00:00 to 23:59");
    case FieldKind::kWeekdays:
      return TypedWeekdayForms();
  }
  return "";
}
