// The unattended publish as a terminal user or a script meets it: progress on
// one line that is written over on a terminal, only the messages elsewhere,
// and a closing line that says what was done and where to look.
#pragma once

#include "app/batch_run.h"
#include "app/command_line.h"
#include "platform/console_ui.h"

#include <chrono>

// Returns the exit code of the run.
int RunFromConsole(const CTessarineCommandLineInfo& info);

// What the switches of a -b run ask of the console: progress on a terminal
// unless -q, and the question answered by --yes.
ConsoleOptions ConsoleOptionsFor(const CTessarineCommandLineInfo& info);
// The commands a -b run applies to its project before publishing it.
BatchCommands BatchCommandsFor(const CTessarineCommandLineInfo& info);

// The last lines of a -b run that started at start: what became of the
// image set, and unless -q the closing line of a run that published.
void ReportBatchEnd(ConsoleUi& console, const CTessarineCommandLineInfo& info, int exitCode,
                    const BatchReport& report, std::chrono::steady_clock::time_point start);
