#include "publish/toc.h"

#include "model/node.h"
#include "model/site.h"
#include "publish/html_text.h"
#include "publish/page_file.h"
#include "publish/publish_state.h"

namespace {

void AppendSitemapRow(const tnPublishState& state, const tnSettings& settings, std::string& out)
{
    const std::string size = settings.SitemapWidth + " height=" + settings.SitemapHeight;
    out += "<tr><td><table border=0 cellpadding=0 cellspacing=0>\n";
    out += "<tr><td width=" + size + ">";
    if (settings.LinkToProductSite) {
        out += "<a href=\"";
        out += ProductSiteAddress;
        out += "\" target=\"_top\">";
    }
    out += "<img src=\"" + state.RelativePrefix + "tnImages/sitemap.gif";
    // Keep the blank after "width=": pages stay byte for byte what every
    // earlier version wrote.
    out += "\" BORDER=0 width= " + size + ">";
    if (settings.LinkToProductSite)
        out += "</a>";
    out += "</td></tr></table></td></tr>\n";
}

void AppendImageSize(const tnSettings& settings, std::string& out)
{
    out += settings.TreeElementWidth;
    out += " height=";
    out += settings.TreeElementHeight;
}

// One picture of the tree: its motif followed by the row's depth. Pages have
// a cell like this per level, so it is appended piece by piece.
void AppendImageCell(const tnPublishState& state, const tnNode& row, std::string& out,
                     const char* motif)
{
    const tnSettings& settings = row.Site->Settings;
    out += "<td width=";
    AppendImageSize(settings, out);
    out += "><img src=\"";
    out += state.RelativePrefix;
    out += "tnImages/";
    out += motif;
    out += std::to_string(row.Depth);
    out += ".gif\" width=";
    AppendImageSize(settings, out);
    out += "></td>";
}

// The rows of one level: those up to and including the opened child when
// upper, those after it when lower.
void WriteLevelRows(const tnPublishState& state, const tnNode& folder, std::string& out,
                    bool upper, bool lower)
{
    bool passedOpened = false;
    for (const auto& child : folder.Children) {
        if (child->OnPublishPath) {
            passedOpened = true;
            if (upper)
                WriteTreeRow(state, *child, out, !child->HasNoExposedChildren, false);
        } else if (passedOpened ? lower : upper) {
            WriteTreeRow(state, *child, out, false, false);
        }
    }
}

} // namespace

bool WriteTocPage(tnPublishState& state, tnNode& folder, bool linkPagesToContent,
                  const std::string& target)
{
    return state.WriteOutputPage(target, "TOC", [&](std::string& out) {
        WriteTocBody(state, folder, out, linkPagesToContent);
    });
}

void WriteTocBody(const tnPublishState& state, tnNode& folder, std::string& out,
                  bool linkPagesToContent)
{
    const tnSettings& settings = folder.Site->Settings;
    out += "<HTML><HEAD></HEAD><BODY bgcolor=\"" + settings.TocBackground + "\">\n";
    out += "<TABLE border=0 cellpadding=0 cellspacing=0>\n";
    AppendSitemapRow(state, settings, out);
    MarkPathTo(folder);
    ClearChildMarks(folder);
    if (folder.Parent)
        WriteSiblingRows(state, *folder.Parent, out, true, false);
    WriteChildRows(state, folder, out, linkPagesToContent);
    if (folder.Parent)
        WriteSiblingRows(state, *folder.Parent, out, false, true);
    out += "</TABLE></BODY></HTML>\n";
}

void MarkPathTo(tnNode& node)
{
    if (!node.Parent)
        return;
    ClearChildMarks(*node.Parent);
    MarkPathTo(*node.Parent);
    node.OnTocPath = 1;
}

void ClearChildMarks(tnNode& node)
{
    for (auto& child : node.Children)
        child->OnTocPath = 0;
}

void WriteSiblingRows(const tnPublishState& state, const tnNode& folder, std::string& out,
                      bool upper, bool lower)
{
    if (upper && folder.Parent)
        WriteSiblingRows(state, *folder.Parent, out, true, false);
    WriteLevelRows(state, folder, out, upper, lower);
    if (lower && folder.Parent)
        WriteSiblingRows(state, *folder.Parent, out, false, true);
}

void WriteChildRows(const tnPublishState& state, const tnNode& folder, std::string& out,
                    bool linkPagesToContent)
{
    for (const auto& child : folder.Children) {
        const int kind = child->GetKind();
        if (kind == Kind::ExposedFolder)
            WriteTreeRow(state, *child, out, false, false);
        else if (kind == Kind::ExposedFile)
            WriteTreeRow(state, *child, out, false, linkPagesToContent);
    }
}

void WriteTreeRow(const tnPublishState& state, const tnNode& row, std::string& out,
                  bool childConnector, bool linkToContent)
{
    const int kind = row.GetKind();
    if (kind != Kind::ExposedFolder && kind != Kind::ExposedFile)
        return;
    const tnSettings& settings = row.Site->Settings;
    out += "<tr><td><table border=0 cellpadding=0 cellspacing=0>\n";
    out += "<tr>\n";
    WriteIndentCells(state, row, out, true);
    AppendImageCell(state, row, out, childConnector ? "child" : "horizontal");
    AppendImageCell(state, row, out, "node");
    out += "<td><a href = \"";
    AppendUrlPath(state.RelativePrefix,
                  linkToContent ? row.GetRelativePath("/") : row.GetFramePageLink(), out);
    out += linkToContent ? "\" target=\"content\">" : "\" target=\"_top\">";
    out += row.OnTocPath ? settings.EmphasizedOpenTag : settings.RegularOpenTag;
    out += "<nobr>";
    AppendTitleHtml(row, row.Title, out);
    out += row.OnTocPath ? settings.EmphasizedCloseTag : settings.RegularCloseTag;
    out += "</a></td>\n";
    out += "</tr>\n";
    out += "</table></td></tr>\n";
}

void WriteIndentCells(const tnPublishState& state, const tnNode& row, std::string& out, bool own)
{
    if (!row.Parent)
        return;
    WriteIndentCells(state, *row.Parent, out, false);
    const char* motif = own ? (row.IsLastExposedChild ? "elbow" : "fork")
                            : (row.IsLastExposedChild ? "empty" : "vertical");
    AppendImageCell(state, row, out, motif);
}
