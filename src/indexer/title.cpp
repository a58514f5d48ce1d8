#include "indexer/title.h"

#include "model/settings.h"

std::string ReplaceAll(const std::string& search, const std::string& replacement,
                       const std::string& text)
{
    if (search.empty())
        return text;
    std::string result;
    std::size_t segmentStart = 0;
    for (std::size_t found = text.find(search); found != std::string::npos;
         found = text.find(search, segmentStart)) {
        result.append(text, segmentStart, found - segmentStart);
        result += replacement;
        segmentStart = found + search.size();
    }
    result.append(text, segmentStart, std::string::npos);
    return result;
}

std::string DeriveTitle(const std::string& name, const tnSettings& settings)
{
    // The leading ordering characters only steer the order on disk. A
    // negative count can come from an edited project file and drops nothing.
    const std::size_t dropped =
        settings.OrderingChars < 0 ? 0 : static_cast<std::size_t>(settings.OrderingChars);
    std::string title = dropped >= name.size() ? "" : name.substr(dropped);
    title = ReplaceAll(settings.SpaceProxy, " ", title);
    title = ReplaceAll(settings.Proxy1, settings.Proxy1Becomes, title);
    return ReplaceAll(settings.Proxy2, settings.Proxy2Becomes, title);
}
