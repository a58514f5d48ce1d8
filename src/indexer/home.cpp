#include "indexer/home.h"

#include "model/node.h"
#include "model/site.h"

namespace {

bool IsExposed(const tnNode& node, const MeetNode& meet)
{
    if (meet)
        meet(node);
    return node.IsExposed();
}

// Whether key names homePage or one of the folders on its path. Whole path
// parts only: the folder "products" does not lead to "products.htm".
bool KeyLeadsTo(const std::string& key, const std::string& homePage)
{
    if (homePage.compare(0, key.size(), key) != 0)
        return false;
    return homePage.size() == key.size() || homePage[key.size()] == '\\';
}

} // namespace

bool IsReachable(const tnNode& node, const MeetNode& meet)
{
    for (const tnNode* level = &node; level->Parent; level = level->Parent) {
        if (!IsExposed(*level, meet))
            return false;
    }
    return true;
}

bool ContainsHome(const tnNode& node, const MeetNode& meet)
{
    if (!IsExposed(node, meet) && node.Parent)
        return false;
    if (node.IsHome())
        return true;
    if (!node.IsFolder)
        return false;
    for (const auto& child : node.Children) {
        if (ContainsHome(*child, meet))
            return true;
    }
    return false;
}

void ChooseDefaultHome(const tnNode& root, const MeetNode& meet)
{
    if (root.Parent)
        return;
    for (const auto& child : root.Children) {
        if (IsExposed(*child, meet)) {
            child->SetAsHome();
            return;
        }
    }
}

bool RetargetHome(const tnNode& node, const MeetNode& meet)
{
    for (const auto& child : node.Children) {
        if (RetargetHome(*child, meet))
            return true;
    }
    if (!node.Parent || !IsReachable(node, meet))
        return false;
    if (!KeyLeadsTo(node.GetKey(), node.Site->Settings.HomePage))
        return false;
    node.SetAsHome();
    return true;
}

void AnchorHome(const tnNode& root, const MeetNode& meet)
{
    RetargetHome(root, meet);
    if (!ContainsHome(root, meet))
        ChooseDefaultHome(root, meet);
}
