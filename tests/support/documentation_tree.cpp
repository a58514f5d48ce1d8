#include "support/documentation_tree.h"

namespace {

std::string Page(const std::string& head)
{
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\" />\n" + head +
           "\n<link rel=\"stylesheet\" href=\"_static/style.css\" />\n</head>\n"
           "<body><p>text</p></body>\n</html>\n";
}

} // namespace

void MakeDocumentationTree(const TempFolder& folder, const std::string& name)
{
    const std::string at = name + "/";
    folder.MakeFile(at + "index.html", Page("<title>Widget 3 manual</title>"));
    folder.MakeFile(at + "intro.html", Page("<title>Getting started &mdash; Widget 3 manual</title>"));
    folder.MakeFile(at + "api.html",
                    Page("<TITLE lang=\"en\">The &lt;widget&gt; API \xE2\x80\x94 Widget 3 manual</TITLE>"));
    folder.MakeFile(at + "faq.html", Page("<title>Q&amp;A &#x2014; Widget 3 manual</title>"));
    folder.MakeFile(at + "untitled.html", Page(""));
    folder.MakeFile(at + "blank.html", Page("<title>\n  </title>"));
    folder.MakeFile(at + "guide/index.html", Page("<title>User guide &#8212; Widget 3 manual</title>"));
    folder.MakeFile(at + "guide/install.html",
                    Page("<title>\n  Installing\n  &mdash; Widget 3 manual\n</title>"));
    folder.MakeFile(at + "_static/style.css", "body { color: black }\n");
    folder.MakeFile(at + "_images/logo.png", "PNG");
    folder.MakeFile(at + "_sources/intro.txt", "Getting started\n");
    folder.MakeFile(at + "_sources/guide/install.txt", "Installing\n");
}

std::vector<std::pair<std::string, std::string>> DocumentationTitles(const std::string& name)
{
    const std::string at = name + "\\";
    return {
        {name, "Widget 3 manual"},
        {at + "api.html", "The &lt;widget> API"},
        {at + "faq.html", "Q&A"},
        {at + "guide", "User guide"},
        {at + "guide\\index.html", "User guide"},
        {at + "guide\\install.html", "Installing"},
        {at + "index.html", "Widget 3 manual"},
        {at + "intro.html", "Getting started"},
    };
}
