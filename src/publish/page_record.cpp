#include "publish/page_record.h"

#include "model/settings.h"
#include "publish/composer_id.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The first bytes of a record file; a change of layout changes them.
constexpr std::string_view Magic = "Tessarine page record 1\n";
constexpr std::size_t EntryBytes = 8 + 16 + 3 * 8;
constexpr std::size_t HeaderBytes = Magic.size() + 16 + 8;
constexpr std::size_t TrailerBytes = 16;

void Put(std::string& out, std::uint64_t number)
{
    char bytes[8];
    std::memcpy(bytes, &number, 8);
    out.append(bytes, 8);
}

std::uint64_t Take(const char*& at)
{
    std::uint64_t number;
    std::memcpy(&number, at, 8);
    at += 8;
    return number;
}

void Put(std::string& out, const DigestValue& value)
{
    Put(out, value.high);
    Put(out, value.low);
}

DigestValue TakeDigest(const char*& at)
{
    DigestValue value;
    value.high = Take(at);
    value.low = Take(at);
    return value;
}

bool ByKey(const RecordedPage& a, const RecordedPage& b)
{
    return a.key < b.key;
}

// The site's folder, the same however the run was started on it.
std::string SiteFolder(const tnSettings& settings)
{
    const std::string resolved = ResolvedPath(settings.ContentFolderParent);
    if (!resolved.empty())
        return resolved;
    std::error_code error;
    return fs::absolute(fs::u8path(settings.ContentFolderParent), error).lexically_normal().u8string();
}

char HexDigit(unsigned value)
{
    return "0123456789abcdef"[value & 15];
}

} // namespace

PageRecord PageRecord::Load(const std::string& file, const DigestValue& runDigest)
{
    PageRecord record;
    std::string bytes;
    // After a stop without a flush, pages that the record vouches for may
    // not be on the disk as it says.
    if (file.empty() || !WrittenSinceSystemStart(file) ||
        ReadWholeFile(file, bytes) != ReadStatus::Ok ||
        bytes.size() < HeaderBytes + TrailerBytes ||
        bytes.compare(0, Magic.size(), Magic) != 0)
        return record;
    const char* at = bytes.data() + Magic.size();
    const std::size_t body = bytes.size() - TrailerBytes;
    if (TakeDigest(at) != runDigest)
        return record;
    const std::uint64_t count = Take(at);
    if (count > (body - HeaderBytes) / EntryBytes || HeaderBytes + count * EntryBytes != body)
        return record;
    const char* trailer = bytes.data() + body;
    if (TakeDigest(trailer) != Digest().Add(std::string_view(bytes.data(), body)).Value())
        return record;
    record.pages.resize(count);
    for (RecordedPage& page : record.pages) {
        page.key = Take(at);
        page.inputs = TakeDigest(at);
        page.stamp.size = Take(at);
        page.stamp.modified = static_cast<std::int64_t>(Take(at));
        page.stamp.changed = static_cast<std::int64_t>(Take(at));
    }
    // Saved in order; a record out of order is no record.
    if (!std::is_sorted(record.pages.begin(), record.pages.end(), ByKey))
        record.pages.clear();
    return record;
}

PageRecord::PageRecord(std::vector<RecordedPage> pages) : pages(std::move(pages))
{
    std::sort(this->pages.begin(), this->pages.end(), ByKey);
}

const RecordedPage* PageRecord::Find(std::uint64_t key) const
{
    const auto found = std::lower_bound(pages.begin(), pages.end(), RecordedPage{key, {}, {}}, ByKey);
    return found != pages.end() && found->key == key ? &*found : nullptr;
}

bool PageRecord::Save(const std::string& file, const DigestValue& runDigest) const
{
    if (file.empty())
        return false;
    std::string bytes;
    bytes.reserve(HeaderBytes + pages.size() * EntryBytes + TrailerBytes);
    bytes += Magic;
    Put(bytes, runDigest);
    Put(bytes, pages.size());
    for (const RecordedPage& page : pages) {
        Put(bytes, page.key);
        Put(bytes, page.inputs);
        Put(bytes, page.stamp.size);
        Put(bytes, static_cast<std::uint64_t>(page.stamp.modified));
        Put(bytes, static_cast<std::uint64_t>(page.stamp.changed));
    }
    Put(bytes, Digest().Add(bytes).Value());
    std::error_code error;
    fs::create_directories(fs::u8path(file).parent_path(), error);
    // Written beside the record and moved over it, and never flushed: Load
    // trusts no record written before the system last started, so that a
    // power cut costs the next run time, never a byte, and no run waits for
    // the disk. Runs on one site take turns (LockSite): one name serves.
    const fs::path beside = fs::u8path(file + ".saving~");
    {
        std::ofstream out(beside, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            fs::remove(beside, error);
            return false;
        }
    }
    fs::rename(beside, fs::u8path(file), error);
    if (!error)
        return true;
    fs::remove(beside, error);
    return false;
}

std::string PageRecordFile(const tnSettings& settings)
{
    const std::string cache = UserCacheFolder();
    if (cache.empty())
        return {};
    std::uint64_t key = Digest().Add(SiteFolder(settings)).Value().high;
    std::string name(16, '0');
    for (auto digit = name.rbegin(); digit != name.rend(); ++digit, key >>= 4)
        *digit = HexDigit(static_cast<unsigned>(key));
    return cache + PathSeparator + "tessarine" + PathSeparator + "sites" + PathSeparator + name;
}

DigestValue RunDigest(const tnSettings& settings)
{
    Digest run;
    run.Add(ComposerId).Add(SiteFolder(settings)).Add(settings.LinkToProductSite);
    for (const std::string& value : settings.StoredValues())
        run.Add(value);
    return run.Value();
}

DigestValue PathDigest(const std::string& path)
{
    return Digest().Add(path).Value();
}

std::uint64_t PageKey(const std::string& path)
{
    return PathDigest(path).high;
}
