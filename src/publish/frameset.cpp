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
std::string FramePagePath(PublishRun& run, const tnNode& node)
{
    const tnNode& folder = node.IsFolder ? node : *node.Parent;
    return run.LevelOf(folder).outputPath + PathSeparator + node.GetFramePageName();
}

// All that a frameset shows of its node but its head, and all that it shows
// besides the settings.
struct FramesetParts {
    std::string toc;
    std::string banner; // "" where its folder has no banner
    std::string content;
};

FramesetParts PartsOf(PublishRun& run, const tnNode& node, const std::string& tocAddress,
                      bool asHome, const std::string& relativePrefix)
{
    const tnNode& listing = *node.Parent;
    const std::string& ext = node.Site->Settings.DefaultExtension;
    const std::string& listingAddress = run.LevelOf(listing).relativePath;
    std::string nodeAddress;
    nodeAddress.reserve(relativePrefix.size() + listingAddress.size() + 1 + node.Name.size() +
                        node.Extension.size());
    nodeAddress.append(relativePrefix).append(listingAddress).append(1, '/');
    nodeAddress.append(node.Name).append(node.Extension);
    FramesetParts parts;
    if (!listing.BannerName.empty())
        parts.banner = relativePrefix + listingAddress + "/" + listing.BannerName;
    if (node.IsFolder) {
        parts.toc = "toc1" + ext;
        parts.content = nodeAddress + "/" + node.DisplayPageName;
    } else {
        parts.toc = "toc2" + ext;
        parts.content = std::move(nodeAddress);
    }
    if (asHome)
        parts.toc = tocAddress;
    return parts;
}

// The page's inputs. Its head is the user's own, or the default one made of
// its title (the settings are the run's): what it is made of stands for it,
// so that a page the record vouches for needs no head made.
Digest InputsOf(const tnNode& node, const FramesetParts& parts)
{
    Digest inputs;
    inputs.Add("frameset");
    if (const std::string* head = node.FindNodeRule(HeaderMap))
        inputs.Add("own head").Add(*head);
    else
        inputs.Add("default head").Add(node.Title).Add(node.HasNodeRule(TitleMap));
    return inputs.Add(parts.toc).Add(parts.banner).Add(parts.content);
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

void AppendFrameset(const tnNode& node, const FramesetParts& parts, std::string& out)
{
    const tnSettings& settings = node.Site->Settings;
    const bool banner = !parts.banner.empty();
    out += "<HTML>\n";
    out += node.GetName(HeaderMap);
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
    const FramesetParts parts = PartsOf(run, node, tocAddress, asHome, relativePrefix);
    const tnSettings& settings = node.Site->Settings;
    const auto compose = [&](std::string& out) { AppendFrameset(node, parts, out); };
    if (asHome)
        run.WriteHomeFrameset(HomeFramesetFile(settings, settings.DefaultExtension),
                              InputsOf(node, parts), compose);
    else
        run.WriteOutputPage(FramePagePath(run, node), "frame", InputsOf(node, parts), compose);
}
