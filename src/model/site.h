// What a site tree is read against: the project's settings and rule tables.
// Every node of a tree reaches them through its Site.
#pragma once

#include "model/rules.h"
#include "model/settings.h"

struct tnSite {
    tnSettings Settings;
    tnMapRules Rules;
    // Set for a project created here rather than read from a file, until it
    // is saved: where it has no home page of its own, its content folder's
    // index page is the one a visitor expects first.
    bool IndexPageIsDefaultHome = false;
};
