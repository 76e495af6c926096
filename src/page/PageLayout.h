#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every control of the settings page (template 129, 520 x 452 dialog units): its id, what
// kind of control it is, its caption and its place. The window builds itself from this
// table; the rules address the same ids.

enum class ControlKind {
  kLabel,       // right-aligned to the field after it
  kTitle,       // a section title at the page's left edge
  kText,        // left-aligned fixed text
  kIndicator,   // a text that is enabled to light and disabled to dim
  kStatusText,  // centred, hidden until a status poll shows it
  kIntEdit,
  kTextEdit,
  kHexEdit,    // two hex digits of the MAC address
  kClockEdit,  // the box's clock; focusing it opens the clock dialog
  kList,       // drop-down list holding an index
  kSortedList,
  kComboEdit,  // sorted drop-down list with an edit part (the logo)
  kRadio,
  kCheck,
  kTrackBar,
  kButton,
  kPictureButton,
  kPicture,
  kDatePicker,  // "yyyy/MM/dd"
  kTimePicker,  // "HH:mm"
  kReportList,  // the schedule list
  kSeparator,
  kFrame,  // the hidden short-layout frame
};

struct DialogBox {
  int x;
  int y;
  int width;
  int height;
};

struct PageControl {
  int id;  // 0 for the few controls without one (separators, the fixed "A" and "Kb/s")
  ControlKind kind;
  const char* caption;  // the template caption ("&" before a button's mnemonic); replaced by
                        // labelId's text when it is >= 0
  int labelId;
  DialogBox box;
  std::vector<std::string_view> items;
};

constexpr int kPageWidthDu = 520;
constexpr int kPageHeightDu = 452;
constexpr int kShortLayoutHeightDu = 373;
// The service buttons' row at the foot of the page; it stays in view when the part above it
// must scroll.
constexpr int kServiceRowTopDu = 428;

// Top to bottom and left to right, as the page's sections list them.
const std::vector<PageControl>& PageLayout();

// The sets of controls the page's enabling rules show, hide, enable or disable together.
enum class ControlGroup {
  kManufacturerButtons,  // the file, firmware-reload, EDID and clock buttons
  kBoxSettings,          // the box's own settings and the factory-default button
  kBoxSettingsEditable,  // the reference, country, hardware type and logo
  kRf,                   // the frequency, bandwidth and level of both RF modes
  kDvbT,                 // the DVB-T parameters
  kDvbC,                 // the DVB-C parameters
  kIp,                   // the IP output
  kFullHardware,         // what only the FULL hardware has: the IP radio and the source lists
  kMultiModeOnly,        // what only the multi-mode model carries
  kProgramB,             // program B
  kBoxNetwork,           // the box's own network settings
  kBoxHardwareType,      // the box's hardware type
  kFilePlayer,           // the file player and its indicators
  kClock,                // the box clock
  kScheduleEditor,       // the schedule editor
  kInfraRed,             // the infra-red carrier
  kBoxAddresses,         // the box's IP address, mask and gateway
};
std::span<const int> ControlGroupIds(ControlGroup group);

// The entry of a control id; nullptr for an id the page does not have.
const PageControl* FindPageControl(int id);

// What the control shows in the start-up language: its label's text, a weekday letter for
// the weekday boxes, else the template caption.
std::string CaptionOf(const PageControl& control, int languageIndex);
