// The unattended publish as a terminal user or a script meets it: progress on
// one line that is written over on a terminal, only the messages elsewhere,
// and a closing line that says what was done and where to look.
#pragma once

#include "app/command_line.h"

// Returns the exit code of the run.
int RunFromConsole(const CTessarineCommandLineInfo& info);
