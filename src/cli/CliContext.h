#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/CXmit.h"
#include "link/Identify.h"
#include "link/Notices.h"
#include "link/StatusStrip.h"

// Exit codes of velmora-cli.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoBox = 3;

// What every command shares: the ports given, the trace switch and, once connected, the link.
struct CliContext {
  std::vector<std::string> ports;  // explicit --port values; empty means discovery
  bool trace = false;
  std::optional<std::string> startFolder;  // --folder; unset: the configurator's own rule
  int waitSeconds = 0;  // --wait: how long the first connection waits for a box to appear
  bool raw = false;     // --raw: field values as the record's numbers, not the page's words
  bool quiet = false;   // --quiet: no line saying what a change left on the box
  CXmit link;
  BoxIdentity identity;
  std::string connectedPort;  // the port the box answered on
  // Set when the command runs for one box of many: the box's line of progress, and the label
  // its trace lines carry.
  StatusStrip* boxProgress = nullptr;
  std::string traceLabel;
  // Names the box in the files it gets (configuration, logs, backup) when several are served.
  std::string boxTag;
  // --strict of config set and config put: an error of the signal plan refuses the write.
  bool strictPlan = false;

  // Finds and identifies the box, the first time within waitSeconds when set; on failure
  // prints one line on stderr (unless quiet) and returns false.
  bool Connect(bool quiet = false);
  // "<box tag>_<model name>": what the box's files are named by when several boxes are served.
  std::string BoxFileStem() const;
  // Where a box's files go when several boxes are served: folder itself when only one box
  // is, else the box's own file or folder inside it.
  std::string BoxPathIn(const std::string& folder) const;
  // The strip a transfer reports to: the box's line when one is set, else own.
  StatusStrip& ProgressStrip(StatusStrip& own) const {
    return boxProgress != nullptr ? *boxProgress : own;
  }
};

// One line "velmora-cli: <text>" on stderr.
void PrintError(const std::string& text);

// The line a command that changed the box ends with, "clock set: the box's clock is ...", on
// stdout unless the context is quiet.
void PrintChange(const CliContext& context, const std::string& text);

// Why an input file that is a folder, FIFO or device is not read.
constexpr const char* kNotRegularFileText = "not a regular file (a folder, FIFO or device)";

// The tool runs without a window: notices become lines on stderr.
class StderrNotices : public Notices {
 public:
  void MessageBox(const std::string& text, const std::string& caption) override;
  void Beep(int, int) override {}
};
