#include "publish/placeholders.h"

#include "model/node.h"
#include "model/site.h"
#include "platform/files.h"
#include "model/html_text.h"
#include "publish/page_file.h"
#include "platform/ui.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using PlaceholderBody = std::string (*)(const std::string& title, const std::string& hint,
                                        const tnNode& folder);

std::string FolderPageBody(const std::string& title, const std::string& hint, const tnNode& folder)
{
    return "<HTML><HEAD></HEAD><BODY bgcolor=\"" + folder.Site->Settings.FolderBackground +
           "\"><H1><IMG SRC=\"" + folder.GetUpPath() + "../tnImages/folder.gif\"" +
           "height=\"72\" width=\"80\"><br>&nbsp;" + TitleHtml(folder, title) +
           " Folder</H1><h5>&nbsp;&nbsp;&nbsp;Edit " + hint +
           "to change the content of this frame.</H5></BODY></HTML>";
}

std::string BannerBody(const std::string& title, const std::string& hint, const tnNode& folder)
{
    return "<HTML><HEAD></HEAD><BODY bgcolor=\"" + folder.Site->Settings.BannerBackground + "\">\n" +
           "<CENTER><B><FONT SIZE=+3>" + TitleHtml(folder, title) + "</FONT></B>\n" +
           "<BR><I><FONT SIZE=+1>Edit " + hint +
           "<BR>to change the content of this frame.</FONT></I>\n" + "</BODY></HTML>\n";
}

// Sets field only once the page is on disk, so that a folder whose page is
// missing is still found lacking one. The hint names the file from the
// content folder's parent with the key's separators on every platform.
bool WritePlaceholder(tnNode& folder, const char* stem, std::string tnNode::*field,
                      PlaceholderBody body, UserInterface& ui)
{
    const std::string fileName = stem + folder.Site->Settings.DefaultExtension;
    const std::string target = folder.GetDiskPath() + PathSeparator + fileName;
    // Never over a file: the check works from the tree as last indexed, and a
    // page made since, or hidden in a folder that could not be read, is the
    // user's. Whatever stands there is what the next re-index finds.
    PageWriter writer;
    const WriteOutcome outcome = writer.Create(target, [&](std::string& out) {
        const std::string hint = HtmlText("..\\" + folder.GetKey() + "\\" + fileName);
        out += body(folder.GetName(TitleMap), hint, folder);
    });
    if (outcome == WriteOutcome::Failed) {
        ReportPageFailure({0, target, "default", writer.LastCreateFailure()}, ui);
        return false;
    }
    folder.*field = fileName;
    return true;
}

// Walks the exposed folders below node, the root only when includeRoot, and
// writes a placeholder wherever field is empty. Everything inside a folder
// that is not exposed is left alone.
bool GenerateMissing(tnNode& node, bool includeRoot, std::string tnNode::*field,
                     bool (*write)(tnNode&, UserInterface&), UserInterface& ui)
{
    if (!node.IsFolder || !node.IsExposed())
        return true;
    bool allWritten = true;
    if ((node.Parent || includeRoot) && NeedsPlaceholder(node, node.*field))
        allWritten = write(node, ui);
    for (auto& child : node.Children)
        allWritten = GenerateMissing(*child, includeRoot, field, write, ui) && allWritten;
    return allWritten;
}

// Whether folder, every link on its way followed, is the content folder or
// lies below it.
bool LiesInsideTheSite(const tnNode& folder)
{
    const tnNode* root = &folder;
    while (root->Parent)
        root = root->Parent;
    const std::string resolvedSite = ResolvedPath(root->GetDiskPath());
    std::string resolved = ResolvedPath(folder.GetDiskPath());
    std::error_code error;
    // A folder gone since the index is resolved as far as it is there.
    if (resolved.empty())
        resolved = fs::weakly_canonical(fs::u8path(folder.GetDiskPath()), error).u8string();
    if (resolvedSite.empty() || error)
        return false;
    const fs::path site = fs::u8path(resolvedSite);
    const fs::path real = fs::u8path(resolved);
    return std::mismatch(site.begin(), site.end(), real.begin(), real.end()).first == site.end();
}

} // namespace

bool NeedsPlaceholder(const tnNode& folder, const std::string& pageName)
{
    return pageName.empty() && !folder.ListError && LiesInsideTheSite(folder);
}

bool WriteDefaultFolderPage(tnNode& folder, UserInterface& ui)
{
    return WritePlaceholder(folder, "tnFolder", &tnNode::DisplayPageName, FolderPageBody, ui);
}

bool WriteDefaultBanner(tnNode& folder, UserInterface& ui)
{
    return WritePlaceholder(folder, "tnBanner", &tnNode::BannerName, BannerBody, ui);
}

bool GenerateMissingFolderPages(tnNode& node, UserInterface& ui)
{
    return GenerateMissing(node, false, &tnNode::DisplayPageName, WriteDefaultFolderPage, ui);
}

bool GenerateMissingBanners(tnNode& node, UserInterface& ui)
{
    // The root's banner tops the frame pages of the files directly in the
    // content folder; the root itself is never shown in the content frame.
    return GenerateMissing(node, true, &tnNode::BannerName, WriteDefaultBanner, ui);
}
