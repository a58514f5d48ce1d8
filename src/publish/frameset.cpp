#include "publish/frameset.h"

#include "model/node.h"
#include "model/site.h"
#include "platform/files.h"
#include "model/html_text.h"
#include "publish/digest.h"
#include "publish/page_file.h"
#include "publish/publish_run.h"

namespace {

// A folder's frame page lies in the folder's mirror, a file's in the mirror
// of the folder that holds it.
std::string FramePagePath(const tnNode& node)
{
    const tnNode& folder = node.IsFolder ? node : *node.Parent;
    return folder.GetOutputPath() + PathSeparator + node.GetFramePageName();
}

// All that a frameset shows of its node, and all that it shows besides the
// settings: the page's inputs.
struct FramesetParts {
    std::string head;
    std::string toc;
    std::string banner; // "" where its folder has no banner
    std::string content;
};

FramesetParts PartsOf(const tnNode& node, const std::string& tocAddress, bool asHome,
                      const std::string& relativePrefix)
{
    const tnNode& listing = *node.Parent;
    const std::string& ext = node.Site->Settings.DefaultExtension;
    const std::string nodeAddress = relativePrefix + node.GetRelativePath("/");
    FramesetParts parts;
    parts.head = node.GetName(HeaderMap);
    if (!listing.BannerName.empty())
        parts.banner = relativePrefix + listing.GetRelativePath("/") + "/" + listing.BannerName;
    if (node.IsFolder) {
        parts.toc = "toc1" + ext;
        parts.content = nodeAddress + "/" + node.DisplayPageName;
    } else {
        parts.toc = "toc2" + ext;
        parts.content = nodeAddress;
    }
    if (asHome)
        parts.toc = tocAddress;
    return parts;
}

Digest InputsOf(const FramesetParts& parts)
{
    return Digest().Add("frameset").Add(parts.head).Add(parts.toc).Add(parts.banner).Add(
        parts.content);
}


// One FRAME element: its name, its address and the attributes the user set.
// address holds the names as they are on disk; it is encoded here, once
// for every frame.
void AppendFrame(std::string& out, const char* name, const std::string& address,
                 const std::string& attributes)
{
    out += "<FRAME name = \"";
    out += name;
    out += "\"\nSRC=\"";
    AppendUrlPath("", address, out);
    out += "\"\n";
    out += attributes;
    out += ">\n";
}

// The same text on every page, put together once.
const std::string& NoFrames()
{
    static const std::string text = std::string("<NOFRAMES><BODY><CENTER><H4>\n"
                                                "Your browser does not support frames.<BR>\n"
                                                "You can download a free frames compatible<BR>\n"
                                                "browser from <a href=\"") +
                                    BrowserVendorAddress1 + "\"> Netscape</a><BR>\n" +
                                    " or <a href=\"" + BrowserVendorAddress2 +
                                    "\"> Microsoft</a>.<BR>\n" + "</BODY></NOFRAMES>\n";
    return text;
}

void AppendFrameset(const tnSettings& settings, const FramesetParts& parts, std::string& out)
{
    const bool banner = !parts.banner.empty();
    out += "<HTML>\n";
    out += parts.head;
    out += "\n<FRAMESET ";
    out += settings.OuterFramesetAttributes;
    out += ">\n";
    AppendFrame(out, "toc", parts.toc, settings.TocFrameAttributes);
    if (banner) {
        out += "<FRAMESET ";
        out += settings.InnerFramesetAttributes;
        out += ">\n";
        AppendFrame(out, "banner", parts.banner, settings.BannerFrameAttributes);
    }
    AppendFrame(out, "content", parts.content, settings.ContentFrameAttributes);
    if (banner)
        out += "</FRAMESET>\n";
    out += "</FRAMESET>\n";
    out += NoFrames();
}

} // namespace

std::string HomeFramesetFile(const tnSettings& settings, const std::string& extension)
{
    return settings.ContentFolderParent + PathSeparator + "index" + extension;
}

void WriteFramePage(PublishRun& run, const tnNode& node, bool asHome,
                    const std::string& tocAddress, const std::string& relativePrefix)
{
    if (!node.Parent)
        return;
    const FramesetParts parts = PartsOf(node, tocAddress, asHome, relativePrefix);
    const tnSettings& settings = node.Site->Settings;
    const auto compose = [&](std::string& out) { AppendFrameset(settings, parts, out); };
    if (asHome)
        run.WriteHomeFrameset(HomeFramesetFile(settings, settings.DefaultExtension),
                              InputsOf(parts), compose);
    else
        run.WriteOutputPage(FramePagePath(node), "frame", InputsOf(parts), compose);
}
