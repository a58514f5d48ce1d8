// A content folder shaped like the output of a documentation generator:
// pages whose titles end in the site's name, a sub-folder with its own
// index page, and the folders of styles, pictures and page sources that
// hold no page.
#pragma once

#include "support/temp_folder.h"

#include <string>
#include <utility>
#include <vector>

// The site's name that ends most titles, and the tail it makes.
inline const std::string DocumentationSite = "Widget 3 manual";
inline const std::string DocumentationTail = " \xE2\x80\x94 Widget 3 manual";

// Writes the tree into folder / name:
//   index.html                  "Widget 3 manual"
//   intro.html                  "Getting started — Widget 3 manual" (a named reference)
//   api.html                    "The <widget> API — …", the tag in capitals, attributes
//   faq.html                    "Q&A — …" (a numeric reference for the dash)
//   untitled.html, blank.html   no title, a title of white space
//   guide/index.html            "User guide — …"
//   guide/install.html          "Installing — …", spread over lines
//   _static/style.css, _images/logo.png, _sources/intro.txt and
//   _sources/guide/install.txt: no page
void MakeDocumentationTree(const TempFolder& folder, const std::string& name = "content");

// The titles that "Take Titles from Pages" stores, by key below name, the
// tail dropped, as typed HTML.
std::vector<std::pair<std::string, std::string>> DocumentationTitles(
    const std::string& name = "content");

// The folders that hold no page, as "Ignore Folders Without Pages" names
// them.
inline const std::vector<std::string> DocumentationFoldersWithoutPages = {"_images", "_sources",
                                                                          "_static"};
