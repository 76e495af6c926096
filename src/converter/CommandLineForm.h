#pragma once

// The converter's batch form:
//   norvane --source FILE --destination FILE.ts [--bitrate 2500|4000] [--overwrite].
// Converts in the current folder's sense of relative paths, exactly as the window would, and
// returns the program's exit code: 0 on a successful conversion, 1 on a failed one, 2 when the
// options are wrong or the destination refuses the job before anything runs: its folder is
// missing, it is the source itself, or it exists and --overwrite was not given.
int RunCommandLineForm(int argc, char** argv);
