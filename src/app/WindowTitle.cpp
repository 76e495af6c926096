/*
 * Builds the window's title from the program's version and maker's mark, then appends the
 * connected box's versions and, in demo mode, the demo mark in the chosen language.
 */
#include "app/WindowTitle.h"

#include <cstdio>

#include "lang/AddedTexts.h"
#include "link/ModelTable.h"
#include "link/ProgramVersion.h"

namespace {

constexpr const char* kMakersMark = "by the Velmora team";

}  // namespace

std::string BoxVersionText(const BoxIdentity& box) {
  int first = box.FirmwareVersion;
  int second = box.HardwareVersion;
  // For these models both numbers come from the firmware version, so firmware 53 reads " (5.3)"
  // and the hardware version is not shown.
  if (ShowsReleaseInTenths(box.ModelCode)) {
    first = box.FirmwareVersion / 10;
    second = box.FirmwareVersion % 10;
  }
  char text[32];
  std::snprintf(text, sizeof text, " (%d.%d)", first, second);
  return text;
}

std::string WindowTitle(const BoxIdentity* connectedBox, bool demo, int languageIndex) {
  std::string title = "Velmora " + ProgramVersionText() + " " + kMakersMark;
  if (connectedBox) {
    title += BoxVersionText(*connectedBox);
  }
  if (demo) {
    title += GetAddedText(languageIndex, AddedText::kDemoTitleMark);
  }
  return title;
}
