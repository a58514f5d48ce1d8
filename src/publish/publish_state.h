// What the publisher holds while it writes pages, and the fixed web
// addresses that generated pages carry.
#pragma once

#include "publish/page_file.h"

#include <string>
#include <unordered_set>

struct tnPublishState {
    // Leads from the folder of the page being written to ContentFolderParent.
    std::string RelativePrefix;
    // Full path of the last home frameset written.
    std::string HomeFramesetPath;
    // Every page of the output folder written by this run: the pages of the
    // previous run that are not among them are the ones to delete.
    std::unordered_set<std::string> WrittenPages;
    PageWriter Pages;

    // A page of the output folder: written, and kept from the sweep.
    bool WriteOutputPage(const std::string& target, const std::string& what,
                         const PageWriter::Compose& compose)
    {
        // Pages are stored by two threads, in no fixed order: a page written
        // again in a run waits for the first text, so that the later one
        // stays, as when pages were stored one after the other.
        const bool again = !WrittenPages.insert(target).second;
        if (again)
            Pages.Flush();
        const bool written = Pages.Write(target, what, compose);
        if (!written && !again)
            WrittenPages.erase(target);
        return written;
    }
};

// Target of the sitemap picture's link while LinkToProductSite is on.
inline constexpr const char* ProductSiteAddress = "https://tessarine.org/";
// Download pages of the two browser vendors named in every frameset's
// NOFRAMES text.
inline constexpr const char* BrowserVendorAddress1 = "https://www.mozilla.org/firefox/new/";
inline constexpr const char* BrowserVendorAddress2 = "https://www.microsoft.com/edge/download";
