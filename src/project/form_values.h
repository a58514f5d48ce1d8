// The values that the site editor form holds for its controls, and their
// exchange with the settings store. The window's form and the headless form
// share this exchange, so a project publishes the same either way.
#pragma once

#include <string>

class tnProject;

struct tnFormValues {
    std::string Proxy1;
    std::string Proxy2;
    std::string SpaceProxy;
    std::string Proxy1Becomes;
    std::string Proxy2Becomes;
    int OrderingChars = 0;
    int HideIgnoredFiles = 0;
    int HideDefinitions = 0;
    std::string ContentFolder;
    std::string CompanyName;
    std::string SelectedPath;
    std::string SelectedTitle;
    std::string SelectedHeader;
    std::string BannerFrameAttributes;
    std::string ContentFrameAttributes;
    std::string FolderBackground;
    std::string BannerBackground;
    std::string EmphasizedCloseTag;
    std::string RegularCloseTag;
    std::string EmphasizedOpenTag;
    std::string RegularOpenTag;
    int ExtensionRadio = -1; // 0 ".htm", 1 ".html", -1 none checked
    std::string InnerFramesetAttributes;
    std::string OuterFramesetAttributes;
    std::string TocBackground;
    std::string TocFrameAttributes;
    std::string SitemapHeight;
    std::string SitemapWidth;
    std::string TreeElementWidth;
    std::string TreeElementHeight;
};

// toForm: settings store into values; otherwise values into the store, with
// the content-folder check. Ends with the project's modified rule.
void ExchangeSettings(tnFormValues& values, tnProject& project, bool toForm);

