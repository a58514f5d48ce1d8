// A whole publish of a content folder whose names are markup, end an
// attribute, or hold the characters that an address gives a meaning to, in a
// content folder named like a script address. Every page is read as a
// browser splits it into tags, and every address is followed to its file.
#include "model/rules.h"
#include "project/project.h"
#include "project/publish_commands.h"
#include "publish/completeness.h"
#include "publish/publish.h"
#include "publish/publish_run.h"
#include "support/file_tree.h"
#include "support/posix_steps.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string ContentName = "javascript:alert(1)";

// Pages of the content folder, relative to it.
const std::vector<std::string> ContentPages = {
    "<img src=x onerror=alert(1)>.htm",
    "\"autofocus onfocus=alert(1) x=\".htm",
    "<svg onload=alert(1)>/inner.htm",
    "<svg onload=alert(1)>/<marquee>deeper/page.htm",
    "a#b?c\\d.htm",
    "100%41.htm",
    "a&amp;b.htm",
    "&copy.htm",
    "&#38;.htm",
    "tab\tname.htm",
    "Q&A.htm",
    "50%.htm",
    "my page.htm",
    // A Latin-1 name beside UTF-8 ones: the page that lists them is no valid
    // UTF-8, and a browser may read it in a legacy encoding.
    "caf\xE9.htm",
    "\xC3\xA9t\xC3\xA9.htm",
};

// --- reading pages as a browser does ---

struct Tag {
    std::string name; // lower case; "/name" for an end tag
    std::vector<std::pair<std::string, std::string>> attributes;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string Lower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Reads up to the first of the stop characters (or a blank) from at.
std::string ReadUntil(const std::string& html, std::size_t& at, const std::string& stops)
{
    const std::size_t start = at;
    while (at < html.size() && !IsBlank(html[at]) && stops.find(html[at]) == std::string::npos)
        ++at;
    return html.substr(start, at - start);
}

void SkipBlanks(const std::string& html, std::size_t& at)
{
    while (at < html.size() && IsBlank(html[at]))
        ++at;
}

std::string ReadValue(const std::string& html, std::size_t& at)
{
    const char quote = at < html.size() ? html[at] : '\0';
    if (quote != '"' && quote != '\'')
        return ReadUntil(html, at, ">");
    const std::size_t end = html.find(quote, at + 1);
    std::string value = html.substr(at + 1, end - at - 1);
    at = end == std::string::npos ? html.size() : end + 1;
    return value;
}

// at is just after the tag's name; reads its attributes and the closing ">".
void ReadAttributes(const std::string& html, std::size_t& at, Tag& tag)
{
    while (true) {
        while (at < html.size() && (IsBlank(html[at]) || html[at] == '/'))
            ++at;
        if (at >= html.size() || html[at] == '>')
            break;
        // The first character belongs to the name whatever it is, "=" too.
        const std::size_t start = at++;
        ReadUntil(html, at, "/>=");
        std::string name = Lower(html.substr(start, at - start));
        SkipBlanks(html, at);
        std::string value;
        if (at < html.size() && html[at] == '=') {
            SkipBlanks(html, ++at);
            value = ReadValue(html, at);
        }
        tag.attributes.emplace_back(std::move(name), std::move(value));
    }
    ++at;
}

// Every start and end tag, the way an HTML tokenizer opens them: "<" before
// a letter, or "</" before one. Text between tags is passed over.
std::vector<Tag> Tags(const std::string& html)
{
    std::vector<Tag> tags;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at)) {
        ++at;
        const bool end = at < html.size() && html[at] == '/';
        if (at + end >= html.size() || !IsLetter(html[at + end]))
            continue;
        at += end;
        Tag tag;
        tag.name = (end ? "/" : "") + Lower(ReadUntil(html, at, "/>"));
        ReadAttributes(html, at, tag);
        tags.push_back(std::move(tag));
    }
    return tags;
}

// The character references a browser decodes in an attribute value, as far
// as these names can form them.
std::string DecodeReferences(const std::string& value)
{
    static const std::pair<std::string, std::string> references[] = {
        {"&amp;", "&"}, {"&#38;", "&"}, {"&copy", "\xC2\xA9"}, {"&lt;", "<"}, {"&quot;", "\""},
    };
    std::string decoded;
    for (std::size_t at = 0; at < value.size();) {
        bool replaced = false;
        for (const auto& [reference, character] : references) {
            if (value.compare(at, reference.size(), reference) == 0) {
                decoded += character;
                at += reference.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            decoded += value[at++];
    }
    return decoded;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string PercentDecoded(const std::string& address)
{
    std::string decoded;
    for (std::size_t at = 0; at < address.size(); ++at) {
        const int high = at + 2 < address.size() ? HexValue(address[at + 1]) : -1;
        const int low = at + 2 < address.size() ? HexValue(address[at + 2]) : -1;
        if (address[at] == '%' && high >= 0 && low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            decoded += address[at];
        }
    }
    return decoded;
}

// The path a browser reads from a relative address in an attribute: the
// character references decoded, tabs and line breaks dropped, the query and
// fragment cut off, "\\" taken as "/", then the percent escapes decoded.
std::string ResolvedPath(const std::string& value)
{
    std::string address;
    for (char c : DecodeReferences(value)) {
        if (c == '?' || c == '#')
            break;
        if (c != '\t' && c != '\n' && c != '\r')
            address += c == '\\' ? '/' : c;
    }
    return PercentDecoded(address);
}

bool IsFixedWebAddress(const std::string& address)
{
    return address == ProductSiteAddress || address == BrowserVendorAddress1 ||
           address == BrowserVendorAddress2;
}

const std::set<std::string> PageTags = {
    "a",  "b",    "body", "br",   "center", "font",  "frame", "frameset", "h1", "h4",
    "h5", "head", "html", "i",    "img",    "meta",  "nobr",  "noframes", "table",
    "td", "title", "tr",
};

// --- the site ---

class HostileNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT(PosixStep::AnyName);
        fs::copy(std::string(TESSARINE_SOURCE_DIR) + "/resources/tnImages", folder / "tnImages");
        for (const std::string& page : ContentPages)
            folder.MakeFile(ContentName + "/" + page);
        project.OnNewDocument();
        project.Settings.SetContentFolder(folder / ContentName);
        project.InitialUpdate();
    }

    // As a user does: accept the completeness check's offers of display
    // pages and banners, then publish.
    void CompleteAndPublish()
    {
        ui.Answer(BoxAnswer::Yes);
        ui.Answer(BoxAnswer::Yes);
        CheckCompleteness(project);
        ASSERT_EQ(Publish(project, false).outcome, PublishOutcome::Published);
    }

    // Every written page, by its path relative to the scratch folder.
    std::map<std::string, std::string> Pages() const
    {
        std::map<std::string, std::string> pages;
        for (auto& [path, bytes] : FileTree(folder.Path())) {
            if (path.size() > 4 && path.compare(path.size() - 4, 4, ".htm") == 0)
                pages[path] = std::move(bytes);
        }
        return pages;
    }

    // The node of the page fileName directly in the content folder.
    tnNode& Page(const std::string& fileName) const
    {
        for (const auto& child : project.Root.Children) {
            if (child->Name + child->Extension == fileName)
                return *child;
        }
        throw std::runtime_error("no page " + fileName);
    }

    RecordingUi ui;
    TempFolder folder;
    tnProject project{ui};
};

TEST_F(HostileNamesTest, NoNameOpensATagOrAnAttribute)
{
    CompleteAndPublish();

    const auto pages = Pages();
    ASSERT_GT(pages.size(), ContentPages.size());
    for (const auto& [path, bytes] : pages) {
        SCOPED_TRACE(path);
        for (const Tag& tag : Tags(bytes)) {
            const std::string name = tag.name[0] == '/' ? tag.name.substr(1) : tag.name;
            EXPECT_TRUE(PageTags.count(name)) << tag.name;
            for (const auto& [attribute, value] : tag.attributes) {
                EXPECT_NE(attribute.compare(0, 2, "on"), 0) << attribute;
                EXPECT_NE(attribute, "autofocus");
            }
        }
    }
    // The names are still there to read, as text.
    const std::string rootToc = pages.at("tLoom/toc2.htm");
    for (const char* title : {"<nobr>&lt;img src=x onerror=alert(1)&gt;</FONT>",
                              "<nobr>&quot;autofocus onfocus=alert(1) x=&quot;</FONT>",
                              "<nobr>&lt;svg onload=alert(1)&gt;</FONT>",
                              "<nobr>a&amp;amp;b</FONT>", "<nobr>&amp;copy</FONT>",
                              "<nobr>Q&A</FONT>", "<nobr>50%</FONT>"})
        EXPECT_NE(rootToc.find(title), std::string::npos) << title;
    const std::string svgFolder = ContentName + "/<svg onload=alert(1)>/";
    EXPECT_NE(pages.at(svgFolder + "tnFolder.htm")
                  .find("&nbsp;&lt;svg onload=alert(1)&gt; Folder</H1><h5>&nbsp;&nbsp;&nbsp;Edit "
                        "..\\javascript:alert(1)\\&lt;svg onload=alert(1)&gt;\\tnFolder.htmto "),
              std::string::npos);
    EXPECT_NE(pages.at(svgFolder + "tnBanner.htm")
                  .find("<FONT SIZE=+3>&lt;svg onload=alert(1)&gt;</FONT></B>\r\n<BR><I><FONT "
                        "SIZE=+1>Edit ..\\javascript:alert(1)\\&lt;svg onload=alert(1)&gt;\\"
                        "tnBanner.htm<BR>"),
              std::string::npos);
    EXPECT_NE(pages.at("tLoom/<svg onload=alert(1)>/dir.htm")
                  .find("<TITLE>Company Name -- &lt;svg onload=alert(1)&gt;</TITLE>"),
              std::string::npos);
}

TEST_F(HostileNamesTest, EveryAddressLeadsToItsFile)
{
    CompleteAndPublish();

    std::set<fs::path> reached;
    for (const auto& [path, bytes] : Pages()) {
        const fs::path pageFolder = fs::path(folder / path).parent_path();
        for (const Tag& tag : Tags(bytes)) {
            for (const auto& [attribute, value] : tag.attributes) {
                if ((attribute != "href" && attribute != "src") || IsFixedWebAddress(value))
                    continue;
                SCOPED_TRACE(path + ": " + value);
                // A relative address must not read as a scheme, and must
                // read the same in any encoding a browser may guess.
                EXPECT_EQ(value.substr(0, value.find('/')).find(':'), std::string::npos);
                EXPECT_TRUE(std::all_of(value.begin(), value.end(),
                                        [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
                const fs::path target = pageFolder / ResolvedPath(value);
                EXPECT_TRUE(fs::is_regular_file(target));
                reached.insert(fs::weakly_canonical(target));
            }
        }
    }
    for (const std::string& page : ContentPages) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(reached.count(fs::weakly_canonical(folder / (ContentName + "/" + page))));
    }
}

TEST_F(HostileNamesTest, TitlesAndHeadsTheUserTypedAreWrittenAsTyped)
{
    const std::string image = "<img src=x onerror=alert(1)>.htm";
    const std::string quote = "\"autofocus onfocus=alert(1) x=\".htm";
    Page(image).SetNodeRule(TitleMap, "<i>Pictures</i>");
    Page(quote).SetNodeRule(HeaderMap, "<HEAD><TITLE>\"Quoted\" & <b>bold</b></TITLE></HEAD>");

    CompleteAndPublish();

    // The window's tree and the sort order keep the plain names.
    EXPECT_EQ(Page(quote).Title, "\"autofocus onfocus=alert(1) x=\"");
    EXPECT_EQ(Page(image).Title, "<i>Pictures</i>");
    const auto pages = Pages();
    EXPECT_NE(pages.at("tLoom/toc2.htm").find("<nobr><i>Pictures</i></FONT>"), std::string::npos);
    EXPECT_NE(pages.at("tLoom/\"autofocus onfocus=alert(1) x=\"_htm.htm")
                  .find("<HTML>\r\n<HEAD><TITLE>\"Quoted\" & <b>bold</b></TITLE></HEAD>\r\n"),
              std::string::npos);
}

} // namespace
