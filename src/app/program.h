// The start shared by Tessarine's two executables. `tessarine` holds the
// core only, so that an unattended run starts without loading the window's
// libraries; where a display is named it hands the start to
// `tessarine-window`, which holds the window as well.
#pragma once

#include "app/command_line.h"

#include <optional>

// Runs the window and returns the program's exit code; nullopt when no
// window could be shown, for the run without one to take over.
using WindowRun = std::optional<int> (*)(int argc, char** argv,
                                         const CTessarineCommandLineInfo& commandLine);

// Returns the exit code of the program.
int RunProgram(int argc, char** argv, WindowRun runWindow);

// DISPLAY or WAYLAND_DISPLAY names a display to try; always on Windows.
bool DisplayNamed();

// Replaces this process with the window program, found beside this one or
// where it is installed, with the same arguments. Returns only when that
// fails: after saying why, with nullopt for a -b start, which publishes
// without the window, and ExitNoDisplay otherwise. On Windows a -b start
// returns nullopt at once, and any other runs the window program and
// returns its exit code.
std::optional<int> StartWindowProgram(int argc, char** argv,
                                      const CTessarineCommandLineInfo& commandLine);
