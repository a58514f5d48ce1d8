// What a publish run checks before it deletes or writes anything, and the
// test by which it knows a home frameset as its own.
#include "publish/safety.h"

#include "model/node.h"
#include "model/site.h"
#include "platform/files.h"
#include "platform/shown_names.h"
#include "platform/ui.h"
#include "publish/frameset.h"
#include "publish/messages.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A refusal naming path, and other where its text has a second path.
std::string Refusal(const char* text, const std::string& path, const std::string& other = "")
{
    return WithValue(WithValue(text, "%2", MarkedName(other)), "%1", MarkedName(path)) +
           PublishMessages::NothingDone;
}

// The node whose home frameset the walk of PublishNode will write, if any.
const tnNode* PublishedHome(const tnNode& node)
{
    if (!node.IsExposed())
        return nullptr;
    if (node.Parent && node.IsHome())
        return &node;
    for (const auto& child : node.Children) {
        if (const tnNode* home = PublishedHome(*child))
            return home;
    }
    return nullptr;
}

// Whether inner is outer or lies inside it. Links are resolved first and each
// folder on the way up is compared with outer as the same file on disk, so
// that links, and file systems that ignore the case of names, cannot hide an
// overlap.
bool LiesWithin(const std::string& inner, const std::string& outer)
{
    std::error_code error;
    fs::path folder = fs::weakly_canonical(fs::u8path(inner), error);
    if (error)
        folder = fs::absolute(fs::u8path(inner), error).lexically_normal();
    while (true) {
        if (fs::equivalent(folder, fs::u8path(outer), error))
            return true;
        if (folder == folder.parent_path())
            return false;
        folder = folder.parent_path();
    }
}

bool FoldersOverlap(const std::string& first, const std::string& second)
{
    return LiesWithin(first, second) || LiesWithin(second, first);
}

// A folder of the content tree that a link leads into the output folder: its
// pages would be swept away, and what is published there would come back as
// content at the next run.
// Only a folder reached through a link can lead there, the content folder
// and the output folder being apart; the others are not resolved.
const tnNode* FolderLeadingInto(const tnNode& node, const std::string& output,
                                bool throughLink = false)
{
    if (!node.IsFolder || !node.Present)
        return nullptr;
    throughLink = throughLink || (node.Parent && KindAt(node.GetDiskPath()) == PathKind::Link);
    if (throughLink && LiesWithin(node.GetDiskPath(), output))
        return &node;
    for (const auto& child : node.Children) {
        if (const tnNode* folder = FolderLeadingInto(*child, output, throughLink))
            return folder;
    }
    return nullptr;
}

// A folder mirror inside the output folder that is a link would carry the
// pages written into it to wherever it leads: the user's own pages, or the
// content folder. The output folder itself may be a link.
const tnNode* MirrorThatIsALink(const tnNode& node)
{
    if (!node.IsFolder || !node.IsExposed())
        return nullptr;
    if (node.Parent && KindAt(node.GetOutputPath()) == PathKind::Link)
        return &node;
    for (const auto& child : node.Children) {
        if (const tnNode* mirror = MirrorThatIsALink(*child))
            return mirror;
    }
    return nullptr;
}

std::string LinkTarget(const std::string& link)
{
    const std::string target = LinkText(link);
    return target.empty() ? "?" : target;
}

} // namespace

bool IsTessarineFrameset(const std::string& path)
{
    if (KindAt(path) != PathKind::File)
        return false;
    std::string bytes;
    if (ReadWholeFile(path, bytes) != ReadStatus::Ok)
        return false;
    const std::string tocFrame = "<FRAME name = \"toc\"";
    const std::size_t frame = bytes.find("<FRAME ");
    return frame != std::string::npos && bytes.compare(frame, tocFrame.size(), tocFrame) == 0;
}

// Why the run must not go ahead, or "" when it may. Checked before anything
// is deleted or written.
std::string RefusalReason(const tnNode& root)
{
    using namespace PublishMessages;
    const tnSettings& settings = root.Site->Settings;
    const std::string content = settings.GetContentFolder();
    const std::string output = settings.GetOutputFolder();
    std::error_code error;
    if (!root.Present || !fs::is_directory(fs::u8path(content), error))
        return Refusal(ContentFolderMissing, content);
    if (FoldersOverlap(content, output))
        return Refusal(ContentAndOutputOverlap, content, output);
    if (const tnNode* folder = FolderLeadingInto(root, output))
        return Refusal(FolderLeadsIntoOutput, folder->GetDiskPath(), output);
    if (const tnNode* mirror = MirrorThatIsALink(root)) {
        const std::string link = mirror->GetOutputPath();
        return Refusal(MirrorIsALink, link, LinkTarget(link));
    }
    const std::string home = HomeFramesetFile(settings, settings.DefaultExtension);
    if (PublishedHome(root) && KindAt(home) != PathKind::Nothing &&
        !IsTessarineFrameset(home))
        return Refusal(HomeFramesetTaken, home);
    return "";
}


namespace {

void ListUnreadableFolders(const tnNode& node, std::string& list)
{
    if (!node.IsFolder || !node.IsExposed())
        return;
    if (node.ListError)
        list += MarkedName(node.GetDiskPath()) + " (" + node.ListError.message() + ")\n";
    for (const auto& child : node.Children)
        ListUnreadableFolders(*child, list);
}

} // namespace

bool ReportUnreadableFolders(const tnNode& root, UserInterface& ui)
{
    std::string list;
    ListUnreadableFolders(root, list);
    if (list.empty())
        return false;
    ui.Message(WithValue(PublishMessages::UnreadableFolders, "%1", list), BoxKind::Exclamation);
    return true;
}
