#include "model/rules.h"

#include "model/archive.h"
#include "platform/ascii.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

// The order in which the project file holds the maps and the arrays, and the
// (different) order in which the snapshot lists them.
constexpr int fileMapOrder[] = {OrderMap, TitleMap, HeaderMap, VisibilityMap, ExpansionMap, SpareMap};
constexpr int snapshotMapOrder[] = {OrderMap, TitleMap, HeaderMap, SpareMap, VisibilityMap, ExpansionMap};
constexpr int arrayOrder[] = {IgnoredExtensions, RecognizedExtensions, SeenExtensions,
                              IgnoredFolders, RecognizedFolders, SeenFolders};

constexpr const char* visibleValue = "VISIBLE";

bool IsValidId(int id)
{
    return id >= 0 && id < 6;
}

bool EndsWithIgnoringCase(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size()
           && EqualsIgnoringAsciiCase(text.substr(text.size() - ending.size()), ending);
}

bool MatchesAny(const tnRuleArray& items, const std::string& text,
                bool (*matches)(const std::string&, const std::string&))
{
    return std::any_of(items.begin(), items.end(),
                       [&](const std::string& item) { return matches(text, item); });
}

std::string LastKeyPart(const std::string& key)
{
    const std::size_t backslash = key.rfind('\\');
    return backslash == std::string::npos ? key : key.substr(backslash + 1);
}

// Reading adds to the map, so a key listed twice keeps its later value.
void SerializeMap(tnArchive& archive, tnRuleMap& map)
{
    if (archive.IsStoring()) {
        archive.WriteCount(static_cast<std::uint32_t>(map.Size()));
        for (const auto& [key, value] : map.Ordered()) {
            archive.WriteString(key);
            archive.WriteString(value);
        }
        return;
    }
    for (std::uint32_t count = archive.ReadCount(); count > 0; --count) {
        const std::string key = archive.ReadString();
        map.Set(key, archive.ReadString());
    }
}

void SerializeArray(tnArchive& archive, tnRuleArray& array)
{
    if (archive.IsStoring()) {
        archive.WriteCount(static_cast<std::uint32_t>(array.size()));
        for (const std::string& item : array)
            archive.WriteString(item);
        return;
    }
    std::vector<std::string> items;
    for (std::uint32_t count = archive.ReadCount(); count > 0; --count)
        items.push_back(archive.ReadString());
    array = tnRuleArray(std::move(items));
}

} // namespace

// --- tnRuleArray ---

tnRuleArray::tnRuleArray(std::vector<std::string> list) : items(std::move(list))
{
    for (const std::string& item : items)
        ++counts[item];
}

void tnRuleArray::Append(const std::string& item)
{
    items.push_back(item);
    ++counts[item];
}

void tnRuleArray::RemoveLast(const std::string& item)
{
    auto count = counts.find(item);
    if (count == counts.end())
        return;
    items.erase(std::next(std::find(items.rbegin(), items.rend(), item)).base());
    if (--count->second == 0)
        counts.erase(count);
}

void tnRuleArray::Clear()
{
    items.clear();
    counts.clear();
}

// --- tnRuleMap ---

std::uint32_t tnRuleMap::Hash(const std::string& key)
{
    std::uint32_t hash = 0;
    for (char c : key) {
        // Bytes above 7F count as negative numbers, whatever char is here.
        const auto byte = static_cast<std::int32_t>(static_cast<signed char>(c));
        hash = hash * 33 + static_cast<std::uint32_t>(byte);
    }
    return hash;
}

void tnRuleMap::Set(const std::string& key, const std::string& value)
{
    auto found = entries.find(key);
    if (found != entries.end())
        found->second.value = value;
    else
        entries.emplace(key, Entry{value, insertions++});
}

void tnRuleMap::Remove(const std::string& key)
{
    entries.erase(key);
}

const std::string* tnRuleMap::Find(const std::string& key) const
{
    auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second.value;
}

void tnRuleMap::Clear()
{
    entries.clear();
}

std::vector<std::pair<std::string, std::string>> tnRuleMap::Ordered() const
{
    // Bucket by bucket, the most recent insertion at the head of its chain.
    using Place = std::tuple<unsigned, std::uint64_t, const std::string*, const std::string*>;
    std::vector<Place> places;
    places.reserve(entries.size());
    for (const auto& [key, entry] : entries)
        places.emplace_back(Bucket(key), UINT64_MAX - entry.inserted, &key, &entry.value);
    std::sort(places.begin(), places.end());
    std::vector<std::pair<std::string, std::string>> ordered;
    ordered.reserve(places.size());
    for (const auto& [bucket, age, key, value] : places)
        ordered.emplace_back(*key, *value);
    return ordered;
}

// --- tnMapRules: lookups by number ---

tnRuleMap* tnMapRules::xGetMap(int mapId)
{
    if (IsValidId(mapId))
        return &maps[mapId];
    throw std::out_of_range(UnrecognizedMapId);
}

tnRuleArray* tnMapRules::xGetArray(int arrayId)
{
    if (IsValidId(arrayId))
        return &arrays[arrayId];
    throw std::out_of_range(UnrecognizedArrayId);
}

// --- maps ---

void tnMapRules::SetRule(int mapId, const std::string& key, const std::string& value)
{
    xGetMap(mapId)->Set(key, value);
}

void tnMapRules::RemoveRule(int mapId, const std::string& key)
{
    xGetMap(mapId)->Remove(key);
}

// --- arrays ---

bool tnMapRules::ArrayContains(int arrayId, const std::string& text)
{
    return xGetArray(arrayId)->Contains(text);
}

void tnMapRules::ArrayToggle(int arrayId, const std::string& text)
{
    tnRuleArray* array = xGetArray(arrayId);
    if (array->Contains(text))
        array->RemoveLast(text);
    else
        array->Append(text);
}

std::vector<std::string> tnMapRules::FillListBox(int shownArrayId, int presentArrayId)
{
    const tnRuleArray* shown = xGetArray(shownArrayId);
    const tnRuleArray* present = xGetArray(presentArrayId);
    std::vector<std::string> items;
    for (const std::string& item : *shown) {
        if (present->Contains(item))
            items.push_back(item);
    }
    return items;
}

void tnMapRules::ClearSeen()
{
    arrays[SeenExtensions].Clear();
    arrays[SeenFolders].Clear();
}

// --- the whole set ---

// An entry that the lists already imply says nothing; removing it keeps the
// map small and lets a later change of the lists take effect on that node.
void tnMapRules::PruneVisibilityRules()
{
    std::vector<std::string> removals;
    for (const auto& [key, value] : maps[VisibilityMap].Ordered()) {
        const bool visible = value == visibleValue;
        const tnRuleArray& extensions = arrays[visible ? RecognizedExtensions : IgnoredExtensions];
        const tnRuleArray& folders = arrays[visible ? RecognizedFolders : IgnoredFolders];
        if (MatchesAny(extensions, key, EndsWithIgnoringCase)
            || MatchesAny(folders, LastKeyPart(key), EqualsIgnoringAsciiCase))
            removals.push_back(key);
    }
    for (const std::string& key : removals)
        maps[VisibilityMap].Remove(key);
}

void tnMapRules::ResetRules()
{
    for (tnRuleMap& map : maps)
        map.Clear();
    for (tnRuleArray& array : arrays)
        array.Clear();
    arrays[RecognizedExtensions] = {".htm", ".html"};
    arrays[IgnoredFolders] = {"images"};
    TakeSavedSnapshot();
}

void tnMapRules::SerializeRules(tnArchive& archive)
{
    for (int mapId : fileMapOrder)
        SerializeMap(archive, maps[mapId]);
    for (int arrayId : arrayOrder)
        SerializeArray(archive, arrays[arrayId]);
    TakeSavedSnapshot();
}

std::string tnMapRules::RulesSnapshot() const
{
    std::string snapshot;
    for (int mapId : snapshotMapOrder) {
        for (const auto& entry : maps[mapId].Ordered())
            snapshot += entry.second + '\n';
    }
    for (int arrayId : arrayOrder) {
        for (const std::string& item : arrays[arrayId])
            snapshot += item + '\n';
    }
    return snapshot;
}
