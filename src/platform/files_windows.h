// The Windows side of files.cpp's system calls, in files_windows.cpp: names
// are UTF-8 inside the program and UTF-16 at every call to the system.
#pragma once

#include "platform/files.h"

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The entries of folder as the system lists them.
std::vector<FolderEntry> ListEntries(const std::string& folder, std::error_code& error);

// Writes bytes to path as mode says (TextFileWriter::Write without the line
// ends' conversion); why tells the reason of a failure.
WriteOutcome WriteFileBytes(const std::string& path, std::string_view bytes, WriteMode mode,
                            std::error_code& why);

// Whether name cannot be a file of its own on Windows: a reserved device name
// (CON, NUL, COM1, ...), with or without an extension, or a name ending in a
// dot or a space, which the system would strip and so write somewhere else.
bool IsReservedWindowsName(std::string_view name);

// UTF-16 text from the system as the program holds it, in UTF-8.
std::string Utf8(const wchar_t* text, int length);

// Text the program holds, in UTF-8, as the system's wide calls take it.
std::wstring Wide(std::string_view text);
