/*
 * Keeps one fixed table of relative paths and bytes, from which the tree is written to disk, and
 * maps such a path to its node key by prefix and separator alone, without looking it up in the
 * table.
 */
#include "publish_site.h"

#include "support/temp_folder.h"

#include <algorithm>

const std::vector<std::pair<std::string, std::string>>& PublishSiteFiles()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and repeated calls do not build it again.
    static const std::vector<std::pair<std::string, std::string>> files = {
        {"home.htm", "<HTML><BODY>Home</BODY></HTML>"},
        {"news.html", "<HTML><BODY>News</BODY></HTML>"},
        {"notes.txt", "not a page"},
        {"tnBanner.htm", "<HTML><BODY>Banner</BODY></HTML>"},
        {"1_club/tnFolder.htm", "<HTML><BODY>The club</BODY></HTML>"},
        {"1_club/tnBanner.html", "<HTML><BODY>Club banner</BODY></HTML>"},
        {"1_club/history.htm", "<HTML><BODY>History</BODY></HTML>"},
        {"1_club/committee.html", "<HTML><BODY>Committee</BODY></HTML>"},
        // No display page and no banner: the run offers a placeholder.
        {"1_club/boats/fleet.htm", "<HTML><BODY>Fleet</BODY></HTML>"},
        {"2_rowing/tnFolder.html", "<HTML><BODY>Rowing</BODY></HTML>"},
        {"2_rowing/learn to row.htm", "<HTML><BODY>Learn</BODY></HTML>"},
        {"images/logo.gif", "GIF89a"},
    };
    return files;
}

void MakePublishSite(const TempFolder& folder, const std::string& contentFolder)
{
    for (const auto& [relative, bytes] : PublishSiteFiles())
        folder.MakeFile(contentFolder + "/" + relative, bytes);
}

std::string PublishSiteKey(const std::string& relative)
{
    std::string key = std::string(PublishSiteName) + "\\" + relative;
    // With the prefix, "1_club/boats/fleet.htm" becomes "content\1_club\boats\fleet.htm".
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}
