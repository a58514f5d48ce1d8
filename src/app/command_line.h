// The command line: `tessarine [-b] [PROJECT.tne]`.
#pragma once

#include <string>

struct CTessarineCommandLineInfo {
    bool BatchPublish = false;
    // The project to open: the first parameter that is not a switch.
    std::string FileName;
    // Switches of the command-line user, which leave batch mode as it is:
    // --help (-h), --version, -q (messages only), --yes (the question
    // about missing display pages answered OK), and the commands applied to
    // the project before -b publishes it: --ignore-empty-folders and
    // --titles-from-pages.
    bool ShowHelp = false;
    bool ShowVersion = false;
    bool Quiet = false;
    bool AnswerYes = false;
    bool IgnoreEmptyFolders = false;
    bool TitlesFromPages = false;

    // One parameter, its switch character already removed when isFlag. The
    // last batch switch decides: "b" in any case turns batch publishing on,
    // any switch the program does not know turns it off again.
    void ParseParam(const std::string& param, bool isFlag, bool isLast);
};

// What --help prints.
extern const char* const UsageText;
// What --version prints.
extern const char* const VersionText;

// Whether an argument is a switch. "-" always begins one. On Windows "/" does
// too; elsewhere "/" begins one only when the rest holds no further "/" and no
// file or folder of that name exists, so that "/b" is a switch and "/srv" a
// path.
bool IsSwitch(const std::string& argument);

// Hands every argument after the program's name to info.ParseParam.
void ParseCommandLine(int argc, const char* const argv[], CTessarineCommandLineInfo& info);
