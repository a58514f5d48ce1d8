// What the rule tables hold under a key, for tests that check what an
// action stored.
#pragma once

#include "model/rules.h"

#include <string>

// Whether the map of that number holds key; false for a number outside 0 to
// 5, after xGetMap's message.
inline bool HasStoredRule(tnMapRules& rules, int mapId, const std::string& key)
{
    const tnRuleMap* map = rules.xGetMap(mapId);
    return map && map->Find(key);
}

// The value the map of that number holds for key, "" when it holds none.
inline std::string StoredRule(tnMapRules& rules, int mapId, const std::string& key)
{
    const tnRuleMap* map = rules.xGetMap(mapId);
    const std::string* value = map ? map->Find(key) : nullptr;
    return value ? *value : std::string();
}
