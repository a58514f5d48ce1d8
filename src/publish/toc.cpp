#include "publish/toc.h"

#include "model/node.h"
#include "model/site.h"
#include "model/html_text.h"
#include "model/rules.h"
#include "publish/digest.h"
#include "publish/page_file.h"
#include "publish/publish_run.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <vector>

namespace {

void AppendSitemapRow(const std::string& relativePrefix, const tnSettings& settings,
                      std::string& out)
{
    const std::string size = settings.SitemapWidth + " height=" + settings.SitemapHeight;
    out += "<tr><td><table border=0 cellpadding=0 cellspacing=0>\n";
    out += "<tr><td width=" + size + ">";
    if (settings.LinkToProductSite) {
        out += "<a href=\"";
        out += ProductSiteAddress;
        out += "\" target=\"_top\">";
    }
    out += "<img src=\"" + relativePrefix + "tnImages/sitemap.gif";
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
// a cell like this per level and row.
void AppendImageCell(const TocRows& rows, const tnNode& row, std::string& out, const char* motif)
{
    char depth[16];
    const auto end = std::to_chars(std::begin(depth), std::end(depth), row.Depth).ptr;
    out += rows.cellStart;
    out += motif;
    out.append(depth, end);
    out += rows.cellEnd;
}

// Makes rows hold what the children of folder share.
void UseFolder(TocRows& rows, const tnNode& folder)
{
    if (rows.folder == &folder)
        return;
    rows.folder = &folder;
    rows.folderIndent.clear();
    WriteIndentCells(rows, folder, rows.folderIndent, false);
    rows.folderWebPath = folder.GetWebPath();
    rows.folderPath = folder.GetRelativePath("/");
}

// A row's link, as GetRelativePath("/") or GetFramePageLink() gives it: the
// address of its folder followed by its name.
const std::string& RowLink(TocRows& rows, const tnNode& row, bool linkToContent)
{
    std::string& link = rows.link;
    link = linkToContent ? rows.folderPath : rows.folderWebPath;
    link += '/';
    if (linkToContent || row.IsFolder) {
        link += row.Name;
        link += row.Extension;
    }
    if (!linkToContent) {
        if (row.IsFolder)
            link += '/';
        link += row.GetFramePageName();
    }
    return link;
}

// The rows of folder's children with no row opened, made once for each
// prefix of the run and target of the pages' links: most tables of
// contents of a site repeat the rows of the levels above them.
const TocRowsText& RowsText(TocRows& rows, const tnNode& folder, bool linkPagesToContent)
{
    TocLevel& level = rows.run.TocLevelOf(folder);
    for (const TocRowsText& text : level.rows)
        if (text.linkPagesToContent == linkPagesToContent && text.prefix == rows.prefix)
            return text;
    TocRowsText& made = level.rows.emplace_back();
    made.prefix = rows.prefix;
    made.linkPagesToContent = linkPagesToContent;
    for (const auto& child : folder.Children) {
        WriteTreeRow(rows, *child, made.text, false, linkPagesToContent && !child->IsFolder, false);
        made.ends.push_back(made.text.size());
    }
    return made;
}

// The rows of one level: those up to and including the opened child when
// upper, those after it when lower. The opened child's row is its own.
void WriteLevelRows(TocRows& rows, const tnNode& folder, std::string& out, bool upper,
                    bool lower)
{
    const TocRowsText& text = RowsText(rows, folder, false);
    const auto& children = folder.Children;
    const auto opened = std::find_if(children.begin(), children.end(), [&rows](const auto& child) {
        return rows.run.OnPublishPath(*child);
    });
    if (opened == children.end()) {
        if (upper)
            out += text.text;
        return;
    }
    const auto at = static_cast<std::size_t>(opened - children.begin());
    const std::size_t start = at == 0 ? 0 : text.ends[at - 1];
    if (upper) {
        out.append(text.text, 0, start);
        const tnNode& child = **opened;
        WriteTreeRow(rows, child, out, !child.HasNoExposedChildren, false,
                     rows.run.OnTocPath(child));
    }
    if (lower)
        out.append(text.text, text.ends[at], std::string::npos);
}

// What a table of contents shows of folder's children, the rows of its
// pages and folders, whatever row of them is opened: all that reaches their
// text but the run's prefix, the settings and the place of the folder.
DigestValue ComputeRowsDigest(const tnNode& folder)
{
    Digest rows;
    for (const auto& child : folder.Children) {
        const int kind = child->GetKind();
        if (!Kind::IsPageOrFolder(kind))
            continue;
        rows.Add(static_cast<std::uint64_t>(kind))
            .Add(child->Name)
            .Add(child->Extension)
            .Add(static_cast<std::uint64_t>(child->IsFolder))
            .Add(child->Title)
            .Add(child->HasNodeRule(TitleMap))
            .Add(static_cast<std::uint64_t>(child->IsLastExposedChild))
            .Add(static_cast<std::uint64_t>(child->HasNoExposedChildren))
            .Add(static_cast<std::uint64_t>(child->Depth));
    }
    return rows.Value();
}

const DigestValue& RowsDigest(PublishRun& run, const tnNode& folder)
{
    TocLevel& level = run.TocLevelOf(folder);
    if (!level.rowsDigest)
        level.rowsDigest = ComputeRowsDigest(folder);
    return *level.rowsDigest;
}

// The page's inputs: the rows of every level it shows, the folder it is
// opened at (which row of each level is opened, and the addresses of the
// levels), where it links its pages and the prefix of its addresses.
Digest TocInputs(PublishRun& run, const tnNode& folder, bool linkPagesToContent,
                 const std::string& relativePrefix)
{
    Digest inputs;
    inputs.Add("toc")
        .Add(linkPagesToContent)
        .Add(relativePrefix)
        .Add(folder.GetRelativePath("/"));
    std::vector<const tnNode*> levels;
    for (const tnNode* level = &folder; level; level = level->Parent)
        levels.push_back(level);
    for (auto level = levels.rbegin(); level != levels.rend(); ++level)
        inputs.Add(RowsDigest(run, **level));
    return inputs;
}

} // namespace

TocRows::TocRows(PublishRun& run, const tnSettings& settings, const std::string& relativePrefix)
    : run(run), prefix(relativePrefix)
{
    cellStart = "<td width=";
    AppendImageSize(settings, cellStart);
    cellStart += "><img src=\"" + prefix + "tnImages/";
    cellEnd = ".gif\" width=";
    AppendImageSize(settings, cellEnd);
    cellEnd += "></td>";
}

void WriteTocPage(PublishRun& run, const tnNode& folder, bool linkPagesToContent,
                  const std::string& target, const std::string& relativePrefix)
{
    run.WriteOutputPage(target, "TOC", TocInputs(run, folder, linkPagesToContent, relativePrefix),
                        [&](std::string& out) {
                            WriteTocBody(run, folder, out, linkPagesToContent, relativePrefix);
                        });
}

void WriteTocBody(PublishRun& run, const tnNode& folder, std::string& out,
                  bool linkPagesToContent, const std::string& relativePrefix)
{
    const tnSettings& settings = folder.Site->Settings;
    out += "<HTML><HEAD></HEAD><BODY bgcolor=\"" + settings.TocBackground + "\">\n";
    out += "<TABLE border=0 cellpadding=0 cellspacing=0>\n";
    AppendSitemapRow(relativePrefix, settings, out);
    run.OpenTocAt(folder);
    TocRows rows(run, settings, relativePrefix);
    if (folder.Parent)
        WriteSiblingRows(rows, *folder.Parent, out, true, false);
    WriteChildRows(rows, folder, out, linkPagesToContent);
    if (folder.Parent)
        WriteSiblingRows(rows, *folder.Parent, out, false, true);
    out += "</TABLE></BODY></HTML>\n";
}

void WriteSiblingRows(TocRows& rows, const tnNode& folder, std::string& out, bool upper,
                      bool lower)
{
    if (upper && folder.Parent)
        WriteSiblingRows(rows, *folder.Parent, out, true, false);
    WriteLevelRows(rows, folder, out, upper, lower);
    if (lower && folder.Parent)
        WriteSiblingRows(rows, *folder.Parent, out, false, true);
}

// No row of a folder's own children is opened: the table of contents is
// opened at the folder.
void WriteChildRows(TocRows& rows, const tnNode& folder, std::string& out,
                    bool linkPagesToContent)
{
    out += RowsText(rows, folder, linkPagesToContent).text;
}

void WriteTreeRow(TocRows& rows, const tnNode& row, std::string& out, bool childConnector,
                  bool linkToContent, bool opened)
{
    const int kind = row.GetKind();
    if (kind != Kind::ExposedFolder && kind != Kind::ExposedFile)
        return;
    const tnSettings& settings = row.Site->Settings;
    UseFolder(rows, *row.Parent);
    out += "<tr><td><table border=0 cellpadding=0 cellspacing=0>\n<tr>\n";
    WriteIndentCells(rows, row, out, true);
    AppendImageCell(rows, row, out, childConnector ? "child" : "horizontal");
    AppendImageCell(rows, row, out, "node");
    out += "<td><a href = \"";
    AppendUrlPath(rows.prefix, RowLink(rows, row, linkToContent), out);
    out += linkToContent ? "\" target=\"content\">" : "\" target=\"_top\">";
    out += opened ? settings.EmphasizedOpenTag : settings.RegularOpenTag;
    out += "<nobr>";
    AppendTitleHtml(row, row.Title, out);
    out += opened ? settings.EmphasizedCloseTag : settings.RegularCloseTag;
    out += "</a></td>\n</tr>\n</table></td></tr>\n";
}

void WriteIndentCells(TocRows& rows, const tnNode& row, std::string& out, bool own)
{
    if (!row.Parent)
        return;
    if (own) {
        UseFolder(rows, *row.Parent);
        out += rows.folderIndent;
    } else {
        WriteIndentCells(rows, *row.Parent, out, false);
    }
    const char* motif = own ? (row.IsLastExposedChild ? "elbow" : "fork")
                            : (row.IsLastExposedChild ? "empty" : "vertical");
    AppendImageCell(rows, row, out, motif);
}
