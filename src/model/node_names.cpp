// What a node is called in each rule map, with the defaults the generated web
// uses, and which node is the site's home page.
#include "model/node.h"

#include "model/html_text.h"
#include "model/site.h"
#include "model/title.h"

#include <stdexcept>
#include <string_view>

namespace {

// Display pages and banners carry fixed titles and sort keys; the sort keys
// put them after every ordinary sibling, the banner last.
const std::string* FixedName(int mapId, int kind)
{
    static const std::string displayTitle = "Folder Definition";
    static const std::string bannerTitle = "Banner";
    static const std::string displayKey = "zzzzzzy";
    static const std::string bannerKey = "zzzzzzz";
    if (mapId != TitleMap && mapId != OrderMap)
        return nullptr;
    if (kind == Kind::DisplayPage)
        return mapId == TitleMap ? &displayTitle : &displayKey;
    if (kind == Kind::Banner)
        return mapId == TitleMap ? &bannerTitle : &bannerKey;
    return nullptr;
}

std::string PageHead(const std::string& company, const std::string& title)
{
    return "<HEAD>\r\n"
           "<TITLE>" + company + " -- " + title + "</TITLE>\r\n"
           "<META NAME=\"description\" CONTENT=\"" + company + " web page defines " + title +
           "\">\r\n"
           "<META NAME=\"keywords\" CONTENT=\"" + company + ", " + title + ", smart\">\r\n"
           "</HEAD>";
}

} // namespace

std::string tnNode::GetName(int mapId) const
{
    // Only the sort key and the title depend on the kind.
    if (mapId == TitleMap || mapId == OrderMap)
        return GetName(mapId, GetKind());
    return StoredOrDefaultName(mapId);
}

std::string tnNode::GetName(int mapId, int kind) const
{
    if (const std::string* fixed = FixedName(mapId, kind))
        return *fixed;
    return StoredOrDefaultName(mapId);
}

std::string tnNode::StoredOrDefaultName(int mapId) const
{
    if (const std::string* stored = FindNodeRule(mapId))
        return *stored;
    switch (mapId) {
    case OrderMap:
        return Name + Extension;
    case TitleMap:
        return DeriveTitle(Name, Site->Settings);
    case HeaderMap:
        return PageHead(Site->Settings.CompanyName, TitleHtml(*this, GetName(TitleMap)));
    case VisibilityMap:
    case SpareMap:
    case ExpansionMap:
        return "UNLISTED";
    default:
        throw std::out_of_range(UnrecognizedNameMapId);
    }
}

// --- home page ---

bool tnNode::IsHome() const
{
    // A key ends in the node's own name: most nodes tell that they are not
    // the home node before their key is built, as walks over the whole tree
    // ask each one.
    const std::string_view home = Site->Settings.HomePage;
    const std::size_t own = Name.size() + Extension.size();
    if (home.size() < own || home.substr(home.size() - own, Name.size()) != Name ||
        home.substr(home.size() - Extension.size()) != Extension)
        return false;
    return GetKey() == home;
}

void tnNode::SetAsHome()
{
    for (const tnNode* node = this; node->Parent; node = node->Parent) {
        if (Kind::IsPageOrFolder(node->GetKind())) {
            Site->Settings.HomePage = node->GetKey();
            return;
        }
    }
}
