#pragma once

// The converter's version, shown in its window title and by --version.
constexpr int kNorvaneMajorVersion = 1;
constexpr int kNorvaneMinorVersion = 1;
