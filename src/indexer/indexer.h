// The indexer: the content folder on disk becomes the sorted site tree.
#pragma once

#include <string>

class tnNode;

// Rebuilds the whole tree under root from the content folder.
void Reindex(tnNode& root);
// Fills a folder node's children from disk, recursively.
void Index(tnNode& folder);
// Caches titles, sorts children and sets the exposed-child flags, recursively.
void Profile(tnNode& node);

// The model's share of a form refresh: REFRESH_REINDEX rebuilds the tree and
// sets ReservedFlag to 0; REFRESH_TREE re-anchors the home page and profiles.
void RefreshModel(tnNode& root, unsigned flags);
