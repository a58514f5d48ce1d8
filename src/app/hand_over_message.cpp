#include "app/hand_over.h"

namespace {

constexpr std::string_view Header = "tessarine open ";
// Enough digits for MaxHandOverPath, not one more: no length can overflow.
constexpr std::size_t MaxLengthDigits = 4;

} // namespace

bool IsHandOverPath(std::string_view path)
{
    return !path.empty() && path.size() <= MaxHandOverPath &&
           path.find('\0') == std::string_view::npos;
}

std::string HandOverMessage(const std::string& path)
{
    return std::string(Header) + std::to_string(path.size()) + "\n" + path;
}

std::optional<std::string> ParseHandOverMessage(std::string_view message)
{
    if (message.size() > MaxHandOverMessage || message.substr(0, Header.size()) != Header)
        return std::nullopt;
    message.remove_prefix(Header.size());
    const std::size_t lineEnd = message.find('\n');
    // The length as HandOverMessage writes it: no sign, no leading zero.
    if (lineEnd == std::string_view::npos || lineEnd == 0 || lineEnd > MaxLengthDigits ||
        (lineEnd > 1 && message[0] == '0'))
        return std::nullopt;
    std::size_t length = 0;
    for (const char digit : message.substr(0, lineEnd)) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        length = length * 10 + static_cast<std::size_t>(digit - '0');
    }
    const std::string_view path = message.substr(lineEnd + 1);
    if (path.size() != length || !IsHandOverPath(path))
        return std::nullopt;
    return std::string(path);
}
