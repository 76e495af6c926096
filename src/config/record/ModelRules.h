#pragma once

#include <cstdint>

class Notices;

// What the model code decides about the configuration and status records. Codes outside
// the fifteen known ones are treated like a schedule model, after a notice.

constexpr uint8_t kMultiModeModel = 121;
constexpr uint8_t kTwoProgramModel = 142;
constexpr uint8_t kModelWithoutSchedule = 128;

bool IsKnownModelCode(uint8_t modelCode);
bool UsesMultiModeLayout(uint8_t modelCode);
// 2 for the two-program model, 1 for every other.
int ProgramCountOf(uint8_t modelCode);
// Whether a terrestrial record carries the schedule part and the infra-red carrier.
bool HasSchedulePart(uint8_t modelCode);
// The models whose page shows the box's clock and edits the play/record schedule.
bool HasClockAndScheduleEditor(uint8_t modelCode);
// Whether the status record carries the automatic-mode byte.
bool HasAutoModeByte(uint8_t modelCode);

// The highest level attenuation the page's track bar offers on this model, in dB.
int LevelAttenuationMaxDb(uint8_t modelCode);

// One model of each record layout: multi-mode, no schedule part, one program with the
// schedule part, two programs.
constexpr uint8_t kOneModelPerLayout[] = {kMultiModeModel, kModelWithoutSchedule, 131,
                                          kTwoProgramModel};

// Shows "UNDEFINED VALUE" / "ERROR" for a code outside the known ones.
void NoticeIfUnknownModel(uint8_t modelCode, Notices& notices);
