// One publish run: the pages it writes, in the order the walk meets them,
// the walk's marks, and what it leaves to report. Publish makes one for each
// run; nothing of it outlives the run.
#pragma once

#include "platform/ui.h"
#include "publish/digest.h"
#include "publish/page_file.h"
#include "publish/page_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class tnNode;

enum class PublishOutcome {
    Published,   // every page written
    PagesFailed, // published, but some page could not be written
    Cancelled,   // at the display-page question
    Refused,     // before anything was deleted or written
};

// Whether a run with that outcome went ahead and wrote the site.
inline bool WentAhead(PublishOutcome outcome)
{
    return outcome == PublishOutcome::Published || outcome == PublishOutcome::PagesFailed;
}

// What a run tells its caller when it ends.
struct PublishReport {
    PublishOutcome outcome = PublishOutcome::Published;
    // Pages in place after the run, the home frameset among them: written,
    // or found up to date and left untouched.
    std::size_t pagesInPlace = 0;
    std::size_t pagesUnchanged = 0;
    // Every page that could not be composed or stored, in the order the
    // walk met them; each has been reported.
    std::vector<PageFailure> failures;
    // The home frameset written, "" when none was.
    std::string homeFrameset;
    // "Nothing is published: ..." when the site has no page or folder to
    // publish, else ""; the folder's name in it marked (shown_names.h).
    std::string nothingPublished;
};

// "Published 10,603 pages (12 changed)": how many pages are in place and how
// many of them this run changed.
std::string PublishedPagesText(const PublishReport& report);

// The rows of a folder's children as a table of contents shows them while
// none of them is opened, for one prefix of the addresses and one target of
// the pages' links: one text, and where each child's row ends in it.
struct TocRowsText {
    std::string prefix;
    bool linkPagesToContent = false;
    std::string text;
    std::vector<std::size_t> ends; // by child
};

// What the tables of contents of a run share about one folder: the digest
// of its children's rows and their texts.
struct TocLevel {
    const tnNode* folder = nullptr;
    std::optional<DigestValue> rowsDigest;
    std::vector<TocRowsText> rows;
};

class PublishRun {
public:
    // ui: who is told of the run's progress and of every page that failed;
    // store: where pages go; by default, to the disk. last: the record of
    // the last run on the site, if any; it must outlive the run.
    explicit PublishRun(UserInterface& ui, PageStore* store = nullptr,
                        const PageRecord* last = nullptr);
    PublishRun(const PublishRun&) = delete;
    PublishRun& operator=(const PublishRun&) = delete;
    // A run that ends early stores and reports every page it composed.
    ~PublishRun();

    // --- the walk's marks ---
    // The walk is at node: node and the folders above it are on its path.
    // The user is told so.
    void Enter(const tnNode& node);
    bool OnPublishPath(const tnNode& node) const;
    // The table of contents being written is opened at folder: it and the
    // folders above it, but the root, are drawn emphasized.
    void OpenTocAt(const tnNode& folder);
    bool OnTocPath(const tnNode& node) const;
    // What the tables of contents of the run share about folder, kept
    // while the walk is in it: one level of the run's.
    TocLevel& TocLevelOf(const tnNode& folder);

    // --- the pages ---
    // Pages stored from here on go to disk on a second thread.
    void WriteInBackground() { pages.WriteInBackground(); }
    // The mirror of a folder in the output folder, the output folder itself
    // first. A path this run wrote a page at stays that page: the folder is
    // not made, nor any folder below it, and their pages fail.
    void MakeOutputFolder(const std::string& path);
    // A page of the output folder, in a folder made with MakeOutputFolder.
    // An earlier run's folder at its path is swept out of its way first; a
    // path written twice keeps the later text. inputs: a digest of all that
    // compose puts in the page but its path and the run's (RunDigest). A
    // page that the last record vouches for is neither composed nor read.
    void WriteOutputPage(const std::string& path, const std::string& what, Digest inputs,
                         const PageWriter::Compose& compose);
    // The home frameset, among the user's files: written beside its path and
    // moved over it once complete.
    void WriteHomeFrameset(const std::string& path, Digest inputs,
                           const PageWriter::Compose& compose);

    // Stores what is left, reports every failure in the order written, and
    // returns the report (its outcome Published or PagesFailed).
    PublishReport Finish();
    // The pages of the output folder in place after Finish: the pages of an
    // earlier run that are not among them are the ones to delete.
    const std::unordered_set<std::string>& PagesToKeep() const { return keep; }
    // After Finish: the record of this run, every page in place with its
    // inputs and stamp.
    PageRecord Record() const;

private:
    // A page's last write in the run: its number, or Vouched where the last
    // record vouched for the file as it is, with that file's stamp.
    struct WrittenPage {
        static constexpr std::size_t Vouched = SIZE_MAX;
        std::size_t number = Vouched;
        DigestValue inputs;
        FileStamp stamp;
    };

    bool InUnmadeFolder(const std::string& path) const;
    void NoteStaleFolders(const std::string& folder);
    // Writes page at path, unless the last record vouches for its file.
    void WritePage(WrittenPage& page, const std::string& path, const std::string& what,
                   Digest& inputs, const PageWriter::Compose& compose, WriteMode mode);
    bool IsLost(std::size_t number) const;
    void AddToRecord(std::vector<RecordedPage>& record, const std::string& path,
                     const WrittenPage& page) const;

    UserInterface& ui;
    PassProgress progress;
    PageWriter pages;
    const PageRecord* last;
    // Every page of the output folder written by the run, with its last
    // write; the folders it made, those it could not make, and the folders
    // of earlier runs found in its folders and not cleared yet.
    std::unordered_map<std::string, WrittenPage> written;
    std::unordered_set<std::string> folders;
    std::unordered_set<std::string> unmade;
    std::unordered_set<std::string> staleFolders;
    std::unordered_set<std::string> keep;
    std::string homeFrameset;
    WrittenPage homePage;
    std::vector<std::size_t> lost; // the numbers of the pages that failed
    bool finished = false;
    // The nodes entered, and the opened folders of the table of contents,
    // each at its depth.
    std::vector<const tnNode*> walk;
    std::vector<const tnNode*> tocPath;
    std::vector<TocLevel> tocLevels; // by depth
};

// Deletes the ".htm" and ".html" pages below folder but those to keep, never
// following a link, and removes the folders left empty, telling ui where it
// is.
void RemoveGeneratedPages(const std::string& folder, const std::unordered_set<std::string>& keep,
                          UserInterface& ui);

// Target of the sitemap picture's link while LinkToProductSite is on.
inline constexpr const char* ProductSiteAddress = "https://tessarine.org/";
// Download pages of the two browser vendors named in every frameset's
// NOFRAMES text.
inline constexpr const char* BrowserVendorAddress1 = "https://www.mozilla.org/firefox/new/";
inline constexpr const char* BrowserVendorAddress2 = "https://www.microsoft.com/edge/download";
