#include "publish/completeness.h"

#include "model/node.h"
#include "model/site.h"
#include "platform/shown_names.h"
#include "platform/ui.h"
#include "publish/messages.h"
#include "publish/placeholders.h"


namespace {

void AppendLine(const tnNode& node, const std::string& suffix, std::string& list)
{
    list += "..\\" + MarkedName(node.GetKey()) + suffix + "\n";
}

bool IsExposedFolder(const tnNode& node)
{
    return node.IsFolder && node.IsExposed();
}

void ReportNamesWithSpaces(const tnNode& root, UserInterface& ui)
{
    std::string list;
    ListNamesWithSpaces(root, list);
    if (list.empty())
        return;
    ui.Message(WithValue(PublishMessages::NamesWithSpaces, "%1", list), BoxKind::Information);
}

// One offer of the check: placeholders for the folders that list names.
struct PlaceholderOffer {
    void (*list)(const tnNode&, std::string&);
    const char* allPresent;
    const char* question;
    bool (*generate)(tnNode&, UserInterface&);
};

const PlaceholderOffer folderPagesOffer = {
    ListMissingFolderPages,
    PublishMessages::AllFolderPagesPresent,
    PublishMessages::OfferFolderPages,
    GenerateMissingFolderPages,
};

const PlaceholderOffer bannersOffer = {
    ListMissingBanners,
    PublishMessages::AllBannersPresent,
    PublishMessages::OfferBanners,
    GenerateMissingBanners,
};

// True when the user let the placeholders be written. A page that could not
// be written has been reported by its writer.
bool MakeOffer(tnNode& root, const PlaceholderOffer& offer, UserInterface& ui)
{
    std::string list;
    offer.list(root, list);
    if (list.empty()) {
        ui.Message(offer.allPresent, BoxKind::Plain);
        return false;
    }
    if (ui.Ask(offer.question, list, BoxKind::YesNo) != BoxAnswer::Yes)
        return false;
    offer.generate(root, ui);
    return true;
}

} // namespace

void ListNamesWithSpaces(const tnNode& node, std::string& list)
{
    if (!node.IsExposed())
        return;
    if (node.Name.find(' ') != std::string::npos ||
        node.Extension.find(' ') != std::string::npos)
        AppendLine(node, "", list);
    for (const auto& child : node.Children)
        ListNamesWithSpaces(*child, list);
}

void ListMissingFolderPages(const tnNode& node, std::string& list)
{
    if (!IsExposedFolder(node))
        return;
    if (node.Parent && NeedsPlaceholder(node, node.DisplayPageName))
        AppendLine(node, "\\tnFolder" + node.Site->Settings.DefaultExtension, list);
    for (const auto& child : node.Children)
        ListMissingFolderPages(*child, list);
}

void ListMissingBanners(const tnNode& node, std::string& list)
{
    if (!IsExposedFolder(node))
        return;
    if (NeedsPlaceholder(node, node.BannerName))
        AppendLine(node, "\\tnBanner" + node.Site->Settings.DefaultExtension, list);
    for (const auto& child : node.Children)
        ListMissingBanners(*child, list);
}

bool CheckTreeCompleteness(tnNode& root, UserInterface& ui)
{
    ReportNamesWithSpaces(root, ui);
    // Both offers are made whatever the first answer was.
    const bool foldersCreated = MakeOffer(root, folderPagesOffer, ui);
    const bool bannersCreated = MakeOffer(root, bannersOffer, ui);
    return foldersCreated || bannersCreated;
}

DisplayPageCheck CheckDisplayPagesForPublish(tnNode& root, UserInterface& ui, bool& allWritten)
{
    std::string list;
    ListMissingFolderPages(root, list);
    if (list.empty())
        return DisplayPageCheck::NothingMissing;
    if (ui.Ask(PublishMessages::RequireFolderPages, list, BoxKind::OkCancel) != BoxAnswer::Ok)
        return DisplayPageCheck::Cancelled;
    if (!GenerateMissingFolderPages(root, ui))
        allWritten = false;
    return DisplayPageCheck::PagesCreated;
}
