#pragma once

#include <string>

#include "lang/Labels.h"

// Texts of the configurator's own that the label table does not hold: why a configuration
// file, a logo, a backup or a copy of the box's logs did not go as asked. Same languages and
// column order as the label table. A text followed by something (a path, a reason) ends with
// its own separator; %1 and %2 are filled in by the caller.
enum class AddedText {
  kConfigFileTooLong,
  kConfigOtherModel,
  kConfigUnreadable,
  kConfigOutsidePageQuestion,  // %1 the field, %2 the page's warning for it
  kConfigOutsidePage,          // %1 the field
  kConfigNotSaved,
  kLogoOutsideFolder,
  kLogoMissing,
  kLogoUnreadable,
  kLogoEmpty,
  kLogoTooLarge,
  kLogoNotWritten,
  kBackupSaved,   // the path follows
  kBackupFailed,  // one of the three reasons below follows
  kBackupNoRecord,
  kBackupTooLong,
  kBackupCannotWrite,  // the path, a colon and the system's reason follow
  kLogsCannotOpen,     // %1 the path
  kLogsCannotWrite,    // the path, a colon and the system's reason follow
  kLogsNoneRead,
  kLogsIncomplete,  // %1 the box's log; the path follows
  kLogsBoxSilent,   // the box stopped answering before any log arrived
  kLogButtonTip,
  // What became of the page's writes and of the clock, and the texts of the message boxes.
  kWriteFailed,  // %1 which write: one of the five below
  kWriteAfterEdit,
  kWriteOfLevel,
  kWriteOfLoadedFile,
  kWriteOfFactoryDefault,
  kWriteFinal,
  kWriteConfirmed,
  kConfigLoadedWritten,
  kLogoKeptMissing,  // %1 the logo file
  kClockGiven,       // %1 the date and time
  kClockRefused,     // %1 the date and time
  kUpgradeNotTaken,  // %1 the part (one of the two below), %2 the box's release, %3 the written one
  kUpgradeOtherRelease,  // %1 the part, %2 the box's release, %3 the one before, %4 the written one
  kHardwareNotTakenReason,
  kPartFirmware,
  kPartHardware,
  kImageDigestMismatch,  // %1 the file, %2 its digest, %3 the digest in its name
  kImageUnreadable,      // %1 the file
  kImageEmpty,           // %1 the file
  kImageNotRegular,      // %1 the file
  kImageTooLarge,        // %1 the file
  kEnterInteger,
  kEnterIntegerBetween,  // %1 and %2 the bounds
  kEnterCharacters,      // %1 the limit
  kPortsLookedAt,        // the ports follow
  kNoPortFound,
  kDemoHowTo,
  kDemoFromStartMenu,  // on Windows, in place of kDemoHowTo: the setup program's entry
  kDemoUnplugged,
  kPermissionHint,  // %1 the port
  kDemoTitleMark,
  kStopTransferQuestion,
  kBoxNotBack,              // %1 the port
  kOtherModelAfterRestart,  // %1 the port
  // The signal plan beside the output parameters, and what is wrong with it.
  kPlanRates,           // %1 the channel's capacity, %2 the programs' load
  kPlanNoChannelLimit,  // %1 the programs' load
  kPlanNoChannel,       // in place of the channel: the frequency lies in no band
  kPlanOverload,
  kPlanNearlyFull,     // %1 the percentage
  kPlanPidTwice,       // %1 the PID, %2 the streams holding it
  kPlanPidReserved,    // %1 the PID, %2 the stream
  kPlanSameServiceId,  // %1 the service id
  kPlanSameLcn,        // %1 the LCN
  kPlanOffRaster,      // %1 the nearest channel and its centre
  // The file exchange's own texts, and why the waiting window found no box on a port.
  kConfigLoaded,
  kConfigSaved,
  kConfigReadError,
  kConfigWriteError,
  kLoadConfigTitle,
  kSaveConfigTitle,
  kLogsSaved,  // the path follows
  kPortMissing,
  kPortPermission,
  kPortBusy,
  kPortNotATerminal,
  kPortCannotOpen,  // the system's reason follows
  kPortNoAnswer,
  kCount,  // not a text: how many there are
};

constexpr int kAddedTextCount = static_cast<int>(AddedText::kCount);

// The command line speaks English whatever pref.txt says: its output is read by scripts too.
constexpr int kCommandLineLanguage = 0;

struct AddedTextRow {
  AddedText id;  // the row's own id, so a row out of place shows in the tests
  const char* texts[kLanguageCount];
};

// Row i holds the texts of id i.
extern const AddedTextRow AddedTextTable[kAddedTextCount];

// The text of id in languageIndex (0..5) as UTF-8; empty for an id or language outside the
// table, as GetLabel.
std::string GetAddedText(int languageIndex, AddedText id);
