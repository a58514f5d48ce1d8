// What the program writes to a Windows console: the UTF-8 it holds reaches
// the console as UTF-16 through the console's own call, which shows every
// character whatever the console's code page, and leaves that code page as
// the user had it.
#pragma once

#include <functional>
#include <streambuf>
#include <string>

class ConsoleBuffer : public std::streambuf {
public:
    // show takes each piece of text that is ready, in UTF-16.
    explicit ConsoleBuffer(std::function<void(const std::wstring&)> show);
    ~ConsoleBuffer() override;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    // Shows what is written so far, but a character cut at its end, which
    // waits for the rest of its bytes.
    int sync() override;

private:
    std::function<void(const std::wstring&)> show;
    std::string pending;
};

// Makes standard output and standard error, where each is a console, write
// through a ConsoleBuffer for the rest of the program's life, and take the
// escape sequences with which the progress line writes over itself.
void WriteToConsolesAsUtf16();
