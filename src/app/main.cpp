#include "app/batch_run.h"
#include "app/command_line.h"
#include "editor/app.h"
#include "platform/console_ui.h"

#include <iostream>

int main(int argc, char* argv[])
{
    CTessarineCommandLineInfo info;
    ParseCommandLine(argc, argv, info);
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
    ConsoleUi console;
    return RunBatch(info.FileName);
}
