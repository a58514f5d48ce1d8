// The rule tables: six maps that attach the user's choices to node keys, and
// six arrays of folder names and extensions that decide what is exposed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class tnArchive;

enum MapId : int {
    OrderMap = 0,
    TitleMap = 1,
    HeaderMap = 2,
    VisibilityMap = 3,
    SpareMap = 4,
    ExpansionMap = 5,
};

enum ArrayId : int {
    IgnoredExtensions = 0,
    IgnoredFolders = 1,
    RecognizedExtensions = 2,
    RecognizedFolders = 3,
    SeenExtensions = 4,
    SeenFolders = 5,
};

// A string map held in a real hash map, which also knows the order in which
// the original 17-bucket table visits its entries: bucket 0 to 16, each
// bucket from the most recently inserted key. That order is the order of the
// project file and of the snapshot.
class tnRuleMap {
public:
    static std::uint32_t Hash(const std::string& key);
    static unsigned Bucket(const std::string& key) { return Hash(key) % 17; }

    void Set(const std::string& key, const std::string& value);
    void Remove(const std::string& key);
    const std::string* Find(const std::string& key) const;
    void Clear();
    std::size_t Size() const { return entries.size(); }

    // Key and value pairs in the table's iteration order.
    std::vector<std::pair<std::string, std::string>> Ordered() const;

private:
    struct Entry {
        std::string value;
        std::uint64_t inserted;
    };
    std::unordered_map<std::string, Entry> entries;
    std::uint64_t insertions = 0;
};

// A list of names that keeps its order, as the project file stores it, and
// is looked up through an index, as large sites need.
class tnRuleArray {
public:
    tnRuleArray() = default;
    tnRuleArray(std::vector<std::string> items);
    tnRuleArray(std::initializer_list<std::string> items)
        : tnRuleArray(std::vector<std::string>(items)) {}

    operator const std::vector<std::string>&() const { return items; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }

    bool Contains(const std::string& item) const { return counts.count(item) != 0; }
    void Append(const std::string& item);
    void RemoveLast(const std::string& item);
    void Clear();

    friend bool operator==(const tnRuleArray& a, const std::vector<std::string>& b)
    {
        return a.items == b;
    }
    friend bool operator==(const tnRuleArray& a, const tnRuleArray& b) { return a.items == b.items; }

private:
    std::vector<std::string> items;
    // How often each item occurs.
    std::unordered_map<std::string, std::size_t> counts;
};

inline constexpr const char* UnrecognizedMapId = "Unrecognized mapId in tnMapRules::xGetMap()";
inline constexpr const char* UnrecognizedArrayId =
    "Unrecognized arrayId in tnMapRules::xGetArray()";

class tnMapRules {
public:
    // The map or array of that number. A number outside 0 to 5 is a fault
    // of the program, never of the user: std::out_of_range, its message
    // UnrecognizedMapId or UnrecognizedArrayId, and nothing changes.
    tnRuleMap* xGetMap(int mapId);
    tnRuleArray* xGetArray(int arrayId);

    void SetRule(int mapId, const std::string& key, const std::string& value);
    void RemoveRule(int mapId, const std::string& key);

    bool ArrayContains(int arrayId, const std::string& text);
    // Appends text when absent, else removes its last occurrence.
    void ArrayToggle(int arrayId, const std::string& text);

    void PruneVisibilityRules();
    void ClearSeen();
    void ResetRules();
    void SerializeRules(tnArchive& archive);

    // The items of the first array that the second also holds, in the order
    // of the first: what a rule list box of the form shows.
    std::vector<std::string> FillListBox(int shownArrayId, int presentArrayId);

    std::string RulesSnapshot() const;
    const std::string& SavedSnapshot() const { return savedSnapshot; }
    void TakeSavedSnapshot() { savedSnapshot = RulesSnapshot(); }
    // Puts back a saved snapshot taken earlier, when a save did not complete.
    void RestoreSavedSnapshot(const std::string& snapshot) { savedSnapshot = snapshot; }

private:
    tnRuleMap maps[6];
    tnRuleArray arrays[6];
    std::string savedSnapshot;
};
