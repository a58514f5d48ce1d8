#include "app/batch_run.h"
#include "app/command_line.h"
#include "app/console_run.h"
#include "editor/app.h"

#include <csignal>
#include <iostream>

int main(int argc, char* argv[])
{
    // A closed standard error, such as progress piped into head, must never
    // end a run half-way: a text that cannot be written is no error of it.
    std::signal(SIGPIPE, SIG_IGN);
    CTessarineCommandLineInfo info;
    ParseCommandLine(argc, argv, info);
    if (info.ShowHelp || info.ShowVersion) {
        std::cout << (info.ShowHelp ? UsageText : VersionText);
        return 0;
    }
    if (DisplayNamed()) {
        if (const std::optional<int> exitCode = RunWindow(argc, argv, info))
            return *exitCode;
    }
    if (!info.BatchPublish) {
        std::cerr << "Tessarine needs a display to show its window.\n"
                     "Start it as `tessarine -b [PROJECT.tne | CONTENT-FOLDER]` to publish a "
                     "web site unattended.\n";
        return ExitNoDisplay;
    }
    return RunFromConsole(info);
}
