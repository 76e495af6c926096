#pragma once

// The converter window's own texts; the converter speaks English only. An ampersand marks the
// letter that, with Alt, presses the button; no two buttons of the window share one.
inline constexpr const char* kConvertLabel = "&CONVERT";
inline constexpr const char* kQuitLabel = "&QUIT";
inline constexpr const char* kStopLabel = "&STOP";
inline constexpr const char* kBrowseLabel = "...";
inline constexpr const char* kSourceLabel = "Source (*.avi; *.mp4...) :";
inline constexpr const char* kDestinationLabel = "Destination (*.ts) :";
inline constexpr const char* kBitRateLabel = "Bit rate :";

// The title of the window's questions.
inline constexpr const char* kQuestionTitle = "Norvane";
// Followed by a line with the destination.
inline constexpr const char* kReplaceDestinationQuestion =
    "The destination exists already. Replace it?";
inline constexpr const char* kStopAndCloseQuestion = "A conversion is running. Stop it and close?";
