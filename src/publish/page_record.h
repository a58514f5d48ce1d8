// What the last run on a site wrote: for every page, the digest of the
// inputs it was composed from and its file's stamp once stored. A page whose
// inputs are the same and whose file still has its stamp holds the bytes a
// run would write, and need be neither composed nor read. The record only
// ever saves work: one that is missing, damaged, of other code or other
// settings is no record at all, and every page is composed and compared.
//
// It lives in the user's cache folder, one file per site named after the
// site's absolute path, so that the site holds nothing but its pages.
#pragma once

#include "platform/files.h"
#include "publish/digest.h"

#include <cstdint>
#include <string>
#include <vector>

class tnSettings;

struct RecordedPage {
    std::uint64_t key = 0; // PageKey of its path
    DigestValue inputs;    // with the path among them
    FileStamp stamp;
};

class PageRecord {
public:
    // The record in file, if it was saved by this build under runDigest and
    // is whole; otherwise an empty one.
    static PageRecord Load(const std::string& file, const DigestValue& runDigest);

    PageRecord() = default;
    explicit PageRecord(std::vector<RecordedPage> pages);

    // The page recorded at key, or nullptr.
    const RecordedPage* Find(std::uint64_t key) const;
    std::size_t Size() const { return pages.size(); }

    // Writes the record over file at once (never a part of it), making its
    // folder where needed; false where it could not.
    bool Save(const std::string& file, const DigestValue& runDigest) const;

private:
    std::vector<RecordedPage> pages; // by key
};

// The site's record file in the user's cache folder; "" where there is none.
std::string PageRecordFile(const tnSettings& settings);
// What every page of a run depends on beyond its own inputs: the code that
// composes pages, the settings and the site's place.
DigestValue RunDigest(const tnSettings& settings);
// A page's path as a digest: a page's inputs take it whole, a record's key
// is its first half (PageKey).
DigestValue PathDigest(const std::string& path);
// A page's path as a record's key.
std::uint64_t PageKey(const std::string& path);
