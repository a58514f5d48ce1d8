// Every generated page goes through a PageWriter: the text is composed in
// memory, then stored with "\n" as "\r\n". A page that cannot be composed or
// written is reported with its path, and the run goes on.
#pragma once

#include "platform/files.h"

#include <functional>
#include <string>

// what names the page in the failure message: "frame", "TOC" or "default",
// as in "Generation of frame content for \r\n" + path + "\r\nhas failed.".
// A writer keeps its buffers from page to page: one serves a whole run.
class PageWriter {
public:
    using Compose = std::function<void(std::string&)>;

    // Returns whether the page was written.
    bool Write(const std::string& path, const std::string& what, const Compose& compose,
               WriteMode mode = WriteMode::Truncate);
    // A page written only where nothing is: an existing file is left as it
    // is and is no failure.
    WriteOutcome Create(const std::string& path, const std::string& what, const Compose& compose);

private:
    WriteOutcome ComposeAndWrite(const std::string& path, const std::string& what,
                                 const Compose& compose, WriteMode mode);

    std::string text;
    TextFileWriter file;
};
