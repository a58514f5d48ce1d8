#include "app/console_windows.h"

#include "platform/files_windows.h"

#include <windows.h>

#include <iostream>
#include <ostream>
#include <utility>

namespace {

// How many bytes at the end of text begin a UTF-8 character whose last byte
// is still to come.
std::size_t CutCharacterLength(const std::string& text)
{
    std::size_t back = 0;
    while (back < text.size() && back < 4) {
        const unsigned char byte = static_cast<unsigned char>(text[text.size() - 1 - back]);
        ++back;
        if ((byte & 0xC0) != 0x80) {
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return length > back ? back : 0;
        }
    }
    return 0;
}

} // namespace

ConsoleBuffer::ConsoleBuffer(std::function<void(const std::wstring&)> show) : show(std::move(show))
{
}

ConsoleBuffer::~ConsoleBuffer()
{
    sync();
}

ConsoleBuffer::int_type ConsoleBuffer::overflow(int_type c)
{
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        pending += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
}

std::streamsize ConsoleBuffer::xsputn(const char* text, std::streamsize count)
{
    pending.append(text, static_cast<std::size_t>(count));
    return count;
}

int ConsoleBuffer::sync()
{
    const std::size_t ready = pending.size() - CutCharacterLength(pending);
    if (ready > 0) {
        const std::wstring wide = Wide(std::string_view(pending).substr(0, ready));
        pending.erase(0, ready);
        show(wide);
    }
    return 0;
}

namespace {

// A stream that writes to its console through a ConsoleBuffer while it
// lives, and through its own buffer again afterwards, when the standard
// library flushes it last.
class ConsoleStream {
public:
    ConsoleStream(std::ostream& stream, HANDLE console)
        : stream(stream),
          buffer([console](const std::wstring& text) {
              DWORD written = 0;
              WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &written,
                            nullptr);
          }),
          previous(stream.rdbuf(&buffer))
    {
    }
    ~ConsoleStream()
    {
        stream.flush();
        stream.rdbuf(previous);
    }
    ConsoleStream(const ConsoleStream&) = delete;
    ConsoleStream& operator=(const ConsoleStream&) = delete;

private:
    std::ostream& stream;
    ConsoleBuffer buffer;
    std::streambuf* previous;
};

// The console behind a standard handle, ready for the progress line's escape
// sequences; null where the handle is no console.
HANDLE ConsoleBehind(DWORD standardHandle)
{
    const HANDLE console = GetStdHandle(standardHandle);
    DWORD mode = 0;
    if (!GetConsoleMode(console, &mode))
        return nullptr;
    SetConsoleMode(console, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    return console;
}

} // namespace

void WriteToConsolesAsUtf16()
{
    std::cout.flush();
    if (const HANDLE console = ConsoleBehind(STD_OUTPUT_HANDLE)) {
        static const ConsoleStream output(std::cout, console);
    }
    if (const HANDLE console = ConsoleBehind(STD_ERROR_HANDLE)) {
        static const ConsoleStream errors(std::cerr, console);
    }
}
