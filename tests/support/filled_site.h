// A site with everything a project file holds away from its defaults: what
// the project-file tests save and open, and the fuzzers' richest seed.
#pragma once

#include "model/site.h"

// Every setting off its default, every map and array filled, strings long
// enough for the 3-byte prefix, negative and large integers.
void FillEverything(tnSite& site);
