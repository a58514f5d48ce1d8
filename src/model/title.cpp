#include "model/title.h"

#include "model/settings.h"

#include <algorithm>
#include <utility>

// Titles are derived for every node at every refresh: most names hold
// nothing to replace, or the space proxy of one character, and are then
// changed in place.
void ReplaceAllIn(std::string& text, const std::string& search, const std::string& replacement)
{
    if (search.empty())
        return;
    if (search.size() == 1 && replacement.size() == 1) {
        std::replace(text.begin(), text.end(), search[0], replacement[0]);
        return;
    }
    std::size_t found = text.find(search);
    if (found == std::string::npos)
        return;
    std::string result;
    std::size_t segmentStart = 0;
    for (; found != std::string::npos; found = text.find(search, segmentStart)) {
        result.append(text, segmentStart, found - segmentStart);
        result += replacement;
        segmentStart = found + search.size();
    }
    result.append(text, segmentStart, std::string::npos);
    text = std::move(result);
}

std::string DeriveTitle(const std::string& name, const tnSettings& settings)
{
    // The leading ordering characters only steer the order on disk. A
    // negative count can come from an edited project file and drops nothing.
    const std::size_t dropped =
        settings.OrderingChars < 0 ? 0 : static_cast<std::size_t>(settings.OrderingChars);
    return ReplaceProxies(dropped >= name.size() ? "" : name.substr(dropped), settings);
}

std::string ReplaceProxies(std::string name, const tnSettings& settings)
{
    static const std::string space = " ";
    ReplaceAllIn(name, settings.SpaceProxy, space);
    ReplaceAllIn(name, settings.Proxy1, settings.Proxy1Becomes);
    ReplaceAllIn(name, settings.Proxy2, settings.Proxy2Becomes);
    return name;
}
