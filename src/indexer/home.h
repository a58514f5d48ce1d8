// Which node is the site's home page after the tree changed: the walks that
// keep the stored home page, or choose a new one.
#pragma once

#include <functional>

class tnNode;

// Called with a node just before a walk asks for its kind, so that
// profiling can note the names in the order the walks meet them. It must not
// change any node's kind: RetargetHome then meets each node once, where its
// walks up from the nodes below would come to it again and again.
using MeetNode = std::function<void(const tnNode&)>;

// The node and its ancestors below the root are exposed.
bool IsReachable(const tnNode& node, const MeetNode& meet = {});
// The home page lies at or below node, seen through exposed nodes only. Only
// node and the nodes whose keys lead to the home page are met.
bool ContainsHome(const tnNode& node, const MeetNode& meet = {});
// Some node at or below node whose key is HomePage is an ignored file or a
// hidden folder. Only the nodes whose keys lead to the home page are asked.
bool IgnoredNodeIsHome(const tnNode& node);
// The exposed regular file directly in folder whose name comes first among
// "index.html", "index.htm", "default.html" and "default.htm", the order in
// which a web server tries them, ASCII case ignored; null when there is none.
tnNode* FindIndexPage(const tnNode& folder, const MeetNode& meet = {});
// On the root: its first exposed child, in child order, chooses; for a
// project that takes its index page as the default home, that page first.
void ChooseDefaultHome(tnNode& root, const MeetNode& meet = {});
// The deepest reachable node whose key is HomePage or a folder on its path
// becomes the home node; true when one did.
bool RetargetHome(tnNode& node, const MeetNode& meet = {});
// Keeps the stored home page where it can, else chooses the default.
void AnchorHome(tnNode& root, const MeetNode& meet = {});
