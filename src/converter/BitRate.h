#pragma once

#include <array>
#include <optional>
#include <string>

// The bit rates offered, in kb/s, index for index with the items of the bit-rate box.
inline constexpr std::array<int, 2> BitRateTable = {2500, 4000};
inline constexpr std::array<const char*, 2> kBitRateItems = {"2500 Kb/s", "4000 Kb/s"};

// The bit rate of the selected item; when no item is selected (a text typed into the editable
// box), the item whose text equals the typed one, ignoring letter case and surrounding spaces.
// Nothing when neither names an item.
std::optional<int> ChooseBitRate(int selection, const std::string& text);

// The line that refuses a job whose typed bit rate names no item.
std::string UnknownBitRateMessage(const std::string& text);
