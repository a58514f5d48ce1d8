// What a site tree is read against: the project's settings and rule tables.
// Every node of a tree reaches them through its Site.
#pragma once

#include "model/rules.h"
#include "model/settings.h"

struct tnSite {
    tnSettings Settings;
    tnMapRules Rules;
};
