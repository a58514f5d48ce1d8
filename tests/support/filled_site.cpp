#include "support/filled_site.h"

#include "model/rules.h"

#include <string>

void FillEverything(tnSite& site)
{
    tnSettings& s = site.Settings;
    s.SetContentFolder("/srv/www/site");
    s.HomeFileName = "start.html";
    s.DefaultExtension = ".html";
    s.FolderBackground = "#000001";
    s.TreeElementWidth = "13";
    s.TreeElementHeight = "21";
    s.SitemapHeight = "41";
    s.SitemapWidth = "121";
    s.BannerFrameAttributes = std::string(300, 'B');
    s.ContentFrameAttributes = "SCROLLING=yes";
    s.EmphasizedCloseTag = "</I>";
    s.RegularCloseTag = "</S>";
    s.RegularOpenTag = "<S>";
    s.EmphasizedOpenTag = "<I>";
    s.InnerFramesetAttributes = "ROWS=\"90,*\"";
    s.OuterFramesetAttributes = "COLS=\"30%,70%\"";
    s.TocBackground = "#000002";
    s.BannerBackground = "#000003";
    s.TocFrameAttributes = "SCROLLING=no";
    s.ReservedFlag = -7;
    s.HideIgnoredFiles = 1;
    s.HideDefinitions = 1;
    s.SpaceProxy = "__";
    s.Proxy1 = "~";
    s.Proxy2 = "^^";
    s.Proxy1Becomes = "-";
    s.Proxy2Becomes = "&";
    s.OrderingChars = 70000;
    s.CompanyName = "Caf\xE9 Ltd";
    s.HomePage = "site\\index.htm";

    tnMapRules& r = site.Rules;
    r.SetRule(OrderMap, "site\\b.htm", "0002");
    r.SetRule(OrderMap, "site\\a.htm", "0001");
    r.SetRule(TitleMap, "site\\caf\xE9.htm", "Caf\xE9");
    r.SetRule(TitleMap, "a", "same bucket as r");
    r.SetRule(TitleMap, "r", "same bucket as a");
    r.SetRule(HeaderMap, "site\\a.htm", std::string(400, 'H'));
    r.SetRule(VisibilityMap, "site\\images", "VISIBLE");
    r.SetRule(VisibilityMap, "site\\a.txt", "INVISIBLE");
    r.SetRule(SpareMap, "spare", "");
    r.SetRule(ExpansionMap, "site", "COLLAPSED");
    *r.xGetArray(IgnoredExtensions) = {".txt", ""};
    *r.xGetArray(IgnoredFolders) = {"images", "cgi-bin"};
    *r.xGetArray(RecognizedExtensions) = {".htm", ".html", ".pdf"};
    *r.xGetArray(RecognizedFolders) = {"docs", "docs"};
    *r.xGetArray(SeenExtensions) = {".htm", ".txt"};
    *r.xGetArray(SeenFolders) = {"images"};
}
