// What the program asks of the system it runs on: its standard streams, the
// terminal behind them, and (in program.h) the start of the window program.
// One side for POSIX (process.cpp), one for Windows (process_windows.cpp).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The program's name and its arguments as the program holds text: UTF-8 on
// Windows, whose argv is in the ANSI code page and would lose any name
// beyond it.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes the standard streams fit for a run that writes to them.
void PrepareStandardStreams();

// Whether standard error is a terminal (a console on Windows), where
// progress is written over on one line.
bool StandardErrorIsTerminal();

// The terminal's width in columns, when standard error is a terminal; 80
// otherwise.
std::size_t TerminalWidth();

// The path of the running program's file; "" when the system does not tell.
std::string RunningProgramFile();
