// Every generated page goes through WritePage: the text is composed in
// memory, then stored with "\n" as "\r\n". A page that cannot be composed or
// written is reported with its path, and the run goes on.
#pragma once

#include "platform/files.h"

#include <functional>
#include <string>

// what names the page in the failure message: "frame", "TOC" or "default",
// as in "Generation of frame content for \r\n" + path + "\r\nhas failed.".
// Returns whether the page was written.
bool WritePage(const std::string& path, const std::string& what,
               const std::function<void(std::string&)>& compose,
               WriteMode mode = WriteMode::Truncate);

// A page written only where nothing is: an existing file is left as it is
// and is no failure.
WriteOutcome CreatePage(const std::string& path, const std::string& what,
                        const std::function<void(std::string&)>& compose);
