// What the user does to the project from the window, one operation per
// action: moving a name between the rule lists, giving a node a title or a
// header, raising, lowering, ignoring and recognizing it, opening or
// closing its row, choosing the home page, switching the link. Each changes
// the rules or the settings and answers with the refresh flags of the work
// to redo, where there is any; the view that asked runs that refresh,
// because only it knows what of its own it keeps in step around it (the
// tree's rows around a raise or a lower).
//
// A node's operation acts on the project whose tree holds the node.
#pragma once

#include "indexer/indexer.h"

#include <cstddef>
#include <string>
#include <vector>

class tnNode;
class tnProject;

// --- the rule lists ---

// The name leaves the one list of its kind and joins the other; a name
// that a stale project file holds in both ends up in the list it was moved
// to only. A visibility entry that the lists then give anyway is dropped.
unsigned IgnoreFolder(tnProject& project, const std::string& name);
unsigned RecognizeFolder(tnProject& project, const std::string& name);
unsigned IgnoreExtension(tnProject& project, const std::string& name);
unsigned RecognizeExtension(tnProject& project, const std::string& name);

// --- the selected node ---

// A title the user typed, and back to the one derived from the name.
unsigned OverrideTitle(tnNode& node, const std::string& title);
unsigned RevertTitle(tnNode& node);
// A page head the user typed, and back to the derived one. Only the
// selection panel and the published pages show it: nothing is redone.
void OverrideHeader(tnNode& node, const std::string& header);
void RevertHeader(tnNode& node);
// Raise and Lower: the node and its neighbour among the tree's rows
// exchange their sort keys, and both keep an entry from then on. No name on
// disk changes.
unsigned SwapPlaces(tnNode& node, tnNode& neighbour);
// The node's own visibility entry, dropped again where the folder or
// extension lists give the node that visibility already.
unsigned RecognizeNode(tnNode& node);
unsigned IgnoreNode(tnNode& node);
// The nearest exposed page or folder at or above the node, below the root,
// becomes the home page.
unsigned MakeHome(tnNode& node);
// The user opened or closed the node's row: so it is shown after a
// re-index, and in the project saved.
void RememberExpansion(tnNode& node, bool expanded);

// --- the whole site ---

// "Take Titles from Pages": every page reached through exposed folders that
// has no title of its own in the project takes the text of its <title>, and
// every such folder (the content folder too) its index page's, each stored
// as the title dialog stores a typed title. A tail that most pages' titles
// share is the site's name: it is dropped from every title taken, and
// offered as the organisation name while that is still the default.
struct TakenTitles {
    std::size_t count = 0;
    std::string droppedTail; // "" when none was
    unsigned flags = 0;
};
TakenTitles TakeTitlesFromPages(tnProject& project);

// "Ignore Folders Without Pages": the name of every folder reached through
// exposed folders, below the content folder, that has no exposed page
// anywhere below it joins the ignored folders, unless a folder of that name
// holds pages. A folder ignored hides its subfolders: their names are left
// as they are.
struct IgnoredNames {
    std::vector<std::string> names; // in the order the tree shows them
    unsigned flags = 0;
};
IgnoredNames IgnoreFoldersWithoutPages(tnProject& project);

// What the window and the run without a display tell of them, the names
// marked (shown_names.h).
std::string TakenTitlesText(const TakenTitles& taken);
std::string IgnoredNamesText(const IgnoredNames& ignored);

// --- settings ---

// The refresh after a setting that the tree's titles follow changed (which
// files the tree hides, the title characters, the ordering characters): the
// titles of the tree and the selection panel are derived again.
inline constexpr unsigned TitleSettingsChanged = REFRESH_TREE | REFRESH_SELECTION;

// The sitemap picture of the tables of contents links to the product's
// site, or stops doing so. The setting is not stored: nothing is redone.
void ToggleLinkToProductSite(tnProject& project);

// --- the tree's rule ---

// Whether an action may act on node (nullptr for none): the index last
// found it on disk. The whole site's commands act on the root, the form's
// buttons on the row selected.
bool MayActOn(const tnNode* node);

// An ignored file or a hidden folder cannot be the home page: where the tree
// shows one (ignored files not hidden), the home page setting is cleared
// before any row is labelled. Hidden from the tree, it stays, for the
// anchoring of a later refresh to move on. True when it was cleared.
bool DropIgnoredHome(tnProject& project);
