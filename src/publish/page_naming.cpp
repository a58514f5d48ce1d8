// What a node is called in each rule map, with the defaults the generated web
// uses, and which node is the site's home page.
#include "model/node.h"

#include "indexer/title.h"
#include "model/rules.h"
#include "model/settings.h"
#include "platform/ui.h"

namespace {

// Display pages and banners carry fixed titles and sort keys; the sort keys
// put them after every ordinary sibling, the banner last.
const std::string* FixedName(int mapId, int kind)
{
    static const std::string displayTitle = "Folder Definition";
    static const std::string bannerTitle = "Banner";
    static const std::string displayKey = "zzzzzzy";
    static const std::string bannerKey = "zzzzzzz";
    if (kind == Kind::DisplayPage)
        return mapId == TitleMap ? &displayTitle : &displayKey;
    if (kind == Kind::Banner)
        return mapId == TitleMap ? &bannerTitle : &bannerKey;
    return nullptr;
}

std::string PageHead(const std::string& title)
{
    const std::string& company = Settings().CompanyName;
    return "<HEAD>\r\n"
           "<TITLE>" + company + " -- " + title + "</TITLE>\r\n"
           "<META NAME=\"description\" CONTENT=\"" + company + " web page defines " + title +
           "\">\r\n"
           "<META NAME=\"keywords\" CONTENT=\"" + company + ", " + title + ", smart\">\r\n"
           "</HEAD>";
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

std::string tnNode::GetName(int mapId) const
{
    if (mapId == TitleMap || mapId == OrderMap) {
        if (const std::string* fixed = FixedName(mapId, GetKind()))
            return *fixed;
    }
    if (const tnRuleMap* map = Rules().xGetMap(mapId)) {
        if (const std::string* stored = map->Find(GetKey()))
            return *stored;
    }
    switch (mapId) {
    case OrderMap:
        return Name + Extension;
    case TitleMap:
        return DeriveTitle(Name);
    case HeaderMap:
        return PageHead(GetName(TitleMap));
    case VisibilityMap:
    case SpareMap:
    case ExpansionMap:
        return "UNLISTED";
    default:
        MessageBox("Unrecognized mapId in tnNode::GetName()", BoxKind::Plain);
        return "";
    }
}

// --- home page ---

bool tnNode::IsHome() const
{
    return GetKey() == Settings().HomePage;
}

void tnNode::SetAsHome() const
{
    for (const tnNode* node = this; node->Parent; node = node->Parent) {
        if (Kind::IsPageOrFolder(node->GetKind())) {
            Settings().HomePage = node->GetKey();
            return;
        }
    }
}

bool tnNode::ContainsHome() const
{
    if (!IsExposed() && Parent)
        return false;
    if (IsHome())
        return true;
    if (!IsFolder)
        return false;
    for (const auto& child : Children) {
        if (child->ContainsHome())
            return true;
    }
    return false;
}

void tnNode::ChooseDefaultHome() const
{
    if (Parent)
        return;
    for (const auto& child : Children) {
        if (child->IsExposed()) {
            child->SetAsHome();
            return;
        }
    }
}

bool tnNode::IsReachable() const
{
    for (const tnNode* node = this; node->Parent; node = node->Parent) {
        if (!node->IsExposed())
            return false;
    }
    return true;
}

bool tnNode::RetargetHome() const
{
    for (const auto& child : Children) {
        if (child->RetargetHome())
            return true;
    }
    if (!Parent || !IsReachable())
        return false;
    if (!KeyLeadsTo(GetKey(), Settings().HomePage))
        return false;
    SetAsHome();
    return true;
}
