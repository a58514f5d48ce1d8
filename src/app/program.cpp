#include "app/program.h"

#include "app/batch_run.h"
#include "app/console_run.h"
#include "app/process.h"
#include "app/texts.h"
#include "platform/shown_names.h"
#include "platform/ui.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// The displays the environment names, as the user would set them again.
std::string NamedDisplays()
{
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (IsSet(variable))
            named += (named.empty() ? "" : " or ") + std::string(variable) + "=" +
                     EscapedName(std::getenv(variable));
    }
    return named;
}

} // namespace

bool DisplayNamed()
{
#ifdef _WIN32
    // Every Windows session has its desktop (under Wine, DISPLAY is Wine's
    // own business).
    return true;
#else
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
#endif
}

int RunProgram(int argc, char** argv, WindowRun runWindow)
{
    PrepareStandardStreams();
    const std::vector<std::string> arguments = ProgramArguments(argc, argv);
    std::vector<const char*> words;
    for (const std::string& argument : arguments)
        words.push_back(argument.c_str());
    CTessarineCommandLineInfo info;
    ParseCommandLine(static_cast<int>(words.size()), words.data(), info);
    if (info.ShowHelp || info.ShowVersion) {
        std::cout << (info.ShowHelp ? UsageText : VersionText);
        return 0;
    }
    if (DisplayNamed()) {
        if (const std::optional<int> exitCode = runWindow(argc, argv, info))
            return *exitCode;
    }
    if (!info.BatchPublish) {
        // A display was named only when it could not be opened.
        std::cerr << (DisplayNamed() ? WithValue(AppTexts::CannotOpenDisplay, "%1", NamedDisplays())
                                     : std::string(AppTexts::NeedsDisplay))
                  << AppTexts::StartUnattended;
        return ExitNoDisplay;
    }
    return RunFromConsole(info);
}
