#include "publish/frameset.h"

#include "model/node.h"
#include "model/site.h"
#include "platform/files.h"
#include "model/html_text.h"
#include "publish/page_file.h"
#include "publish/publish_run.h"

#include <cassert>

namespace {

// A folder's frame page lies in the folder's mirror, a file's in the mirror
// of the folder that holds it.
std::string FramePagePath(const tnNode& node)
{
    const tnNode& folder = node.IsFolder ? node : *node.Parent;
    return folder.GetOutputPath() + PathSeparator + node.GetFramePageName();
}

struct FrameAddresses {
    std::string toc;
    std::string banner;
    std::string content;
};

FrameAddresses AddressesOf(const PublishRun& run, const tnNode& node,
                           const std::string& tocAddress, bool asHome)
{
    const tnNode& listing = *node.Parent;
    const std::string& ext = node.Site->Settings.DefaultExtension;
    const std::string nodeAddress = run.RelativePrefix + node.GetRelativePath("/");
    FrameAddresses addresses;
    addresses.banner = run.RelativePrefix + listing.GetRelativePath("/") + "/" + listing.BannerName;
    if (node.IsFolder) {
        addresses.toc = "toc1" + ext;
        addresses.content = nodeAddress + "/" + node.DisplayPageName;
    } else {
        addresses.toc = "toc2" + ext;
        addresses.content = nodeAddress;
    }
    if (asHome)
        addresses.toc = tocAddress;
    return addresses;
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

} // namespace

std::string HomeFramesetFile(const tnSettings& settings, const std::string& extension)
{
    return settings.ContentFolderParent + PathSeparator + "index" + extension;
}

void WriteFramePage(PublishRun& run, const tnNode& node, bool asHome,
                    const std::string& tocAddress)
{
    if (!node.Parent)
        return;
    const auto compose = [&](std::string& out) {
        WriteFrameset(run, node, out, tocAddress, asHome);
    };
    if (asHome)
        run.WriteHomeFrameset(
            HomeFramesetFile(node.Site->Settings, node.Site->Settings.DefaultExtension), compose);
    else
        run.WriteOutputPage(FramePagePath(node), "frame", compose);
}

void WriteFrameset(const PublishRun& run, const tnNode& node, std::string& out,
                   const std::string& tocAddress, bool asHome)
{
    assert(node.Parent && "the root has no frame page");
    const tnSettings& settings = node.Site->Settings;
    const FrameAddresses addresses = AddressesOf(run, node, tocAddress, asHome);
    const bool banner = !node.Parent->BannerName.empty();

    out += "<HTML>\n";
    out += node.GetName(HeaderMap);
    out += "\n<FRAMESET ";
    out += settings.OuterFramesetAttributes;
    out += ">\n";
    AppendFrame(out, "toc", addresses.toc, settings.TocFrameAttributes);
    if (banner) {
        out += "<FRAMESET ";
        out += settings.InnerFramesetAttributes;
        out += ">\n";
        AppendFrame(out, "banner", addresses.banner, settings.BannerFrameAttributes);
    }
    AppendFrame(out, "content", addresses.content, settings.ContentFrameAttributes);
    if (banner)
        out += "</FRAMESET>\n";
    out += "</FRAMESET>\n";
    out += NoFrames();
}
