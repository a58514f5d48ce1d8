#include "publish/page_file.h"

#include "platform/shown_names.h"
#include "platform/ui.h"
#include "publish/messages.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace {

// A batch is handed over when it holds this many pages or bytes: enough to
// keep the disk busy while the next batch is composed, little enough that
// the pages waiting cost little memory.
constexpr std::size_t PagesPerBatch = 32;
constexpr std::size_t BytesPerBatch = 1 << 20;

} // namespace

std::string PageFailureText(const std::string& path, const std::string& what)
{
    return WithValue(WithValue(PublishMessages::PageFailed, "%2", MarkedName(path)), "%1", what);
}

void ReportPageFailure(const PageFailure& failure, UserInterface& ui)
{
    ui.ShowFailure(PageFailureText(failure.path, failure.what),
                failure.why ? failure.why.message() : std::string());
}

WriteOutcome PageStore::Store(TextFileWriter& file, const std::string& path,
                              const std::string& text, WriteMode mode,
                              std::optional<FileStamp>& stamp)
{
    return file.Write(path, text, mode, &stamp);
}

PageWriter::PageWriter(PageStore* store) : store(store ? *store : diskStore) {}

PageWriter::~PageWriter()
{
    try {
        Flush();
    } catch (...) {
        // Whatever could not be handed over is lost with the run.
    }
    StopWorker();
}

void PageWriter::CountOutcome(WriteOutcome outcome, std::size_t number, const std::string& path,
                              const std::string& what, std::error_code why,
                              const std::optional<FileStamp>& stamp)
{
    if (outcome == WriteOutcome::Failed) {
        failures.push_back({number, path, what, why});
        return;
    }
    if (outcome == WriteOutcome::Unchanged)
        ++unchanged;
    if (stamps.size() <= number)
        stamps.resize(number + 1);
    stamps[number] = stamp;
}

std::optional<FileStamp> PageWriter::StampOf(std::size_t number) const
{
    return number < stamps.size() ? stamps[number] : std::nullopt;
}

std::size_t PageWriter::Write(const std::string& path, const std::string& what,
                              const Compose& compose, WriteMode mode)
{
    const std::size_t number = pagesWritten++;
    try {
        if (mode == WriteMode::Truncate && worker.joinable()) {
            QueuedPage page{number, path, what, TakeSpareBuffer(), {}, {}, {}};
            compose(page.text);
            ++composed;
            Queue(std::move(page));
            return number;
        }
        text.clear();
        compose(text);
        ++composed;
        std::optional<FileStamp> stamp;
        const WriteOutcome outcome = store.Store(file, path, text, mode, stamp);
        CountOutcome(outcome, number, path, what, file.LastFailure(), stamp);
    } catch (...) {
        // Whatever went wrong, this page is lost and the run goes on with the
        // next one; the user learns which page it was.
        failures.push_back({number, path, what, {}});
    }
    return number;
}

std::size_t PageWriter::Fail(const std::string& path, const std::string& what)
{
    failures.push_back({pagesWritten, path, what, {}});
    return pagesWritten++;
}

WriteOutcome PageWriter::Create(const std::string& path, const Compose& compose)
{
    try {
        text.clear();
        compose(text);
        std::optional<FileStamp> stamp;
        return store.Store(file, path, text, WriteMode::Create, stamp);
    } catch (...) {
        return WriteOutcome::Failed;
    }
}

void PageWriter::WriteInBackground()
{
    if (worker.joinable())
        return;
    try {
        worker = std::thread(&PageWriter::StoreHandedPages, this);
    } catch (const std::system_error&) {
        // Pages are then written one after the other, at once.
    }
}

void PageWriter::Flush()
{
    if (!worker.joinable())
        return;
    if (!filling.empty())
        HandOver();
    store.BeforeWaiting();
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        if (!done.empty()) {
            Batch stored;
            stored.swap(done);
            changed.notify_all();
            guard.unlock();
            TakeBack(stored);
            guard.lock();
        } else if (workerGone) {
            guard.unlock();
            TakeOverFromWorker();
            return;
        } else if (handed.empty() && !storing) {
            return;
        } else {
            changed.wait(guard);
        }
    }
}

std::vector<PageFailure> PageWriter::Finish()
{
    Flush();
    StopWorker();
    // What comes after the pages (the record of the run) has their memory.
    spareBuffers = {};
    text = {};
    file = {};
    workerFile = {};
    std::sort(failures.begin(), failures.end(),
              [](const PageFailure& a, const PageFailure& b) { return a.number < b.number; });
    return std::exchange(failures, {});
}

// Lets the background thread end.
void PageWriter::StopWorker()
{
    if (!worker.joinable())
        return;
    {
        std::lock_guard<std::mutex> guard(lock);
        finishing = true;
    }
    changed.notify_all();
    worker.join();
    finishing = false;
}

std::string PageWriter::TakeSpareBuffer()
{
    if (spareBuffers.empty())
        return {};
    std::string buffer = std::move(spareBuffers.back());
    spareBuffers.pop_back();
    buffer.clear();
    return buffer;
}

void PageWriter::Queue(QueuedPage page)
{
    fillingBytes += page.text.size();
    filling.push_back(std::move(page));
    if (filling.size() >= PagesPerBatch || fillingBytes >= BytesPerBatch)
        HandOver();
}

// Hands the batch being filled to the background thread while it has none
// waiting; otherwise it has fallen behind, and the batch is stored here.
// Takes back the batch the background thread has finished with.
void PageWriter::HandOver()
{
    Batch stored;
    bool handedOver = false;
    bool gone = false;
    {
        std::lock_guard<std::mutex> guard(lock);
        stored.swap(done);
        gone = workerGone;
        if (!gone && handed.empty()) {
            handed.swap(filling);
            handedOver = true;
        }
    }
    changed.notify_all();
    TakeBack(stored);
    if (gone) {
        TakeOverFromWorker();
    } else if (!handedOver) {
        StoreBatch(filling, file);
        TakeBack(filling);
    }
    fillingBytes = 0;
}

// Never throws: a page whose store fails in any way is lost, not the run.
void PageWriter::StoreBatch(Batch& pages, TextFileWriter& writer) noexcept
{
    for (QueuedPage& page : pages) {
        if (page.outcome)
            continue;
        WriteOutcome outcome = WriteOutcome::Failed;
        try {
            outcome = store.Store(writer, page.path, page.text, WriteMode::Truncate, page.stamp);
        } catch (...) {
        }
        if (outcome == WriteOutcome::Failed)
            page.why = writer.LastFailure();
        page.outcome = outcome;
    }
}

// On the caller's thread: the outcome of every page of a stored batch, and
// its buffers for the pages to come.
void PageWriter::TakeBack(Batch& pages)
{
    for (QueuedPage& page : pages) {
        CountOutcome(page.outcome.value_or(WriteOutcome::Failed), page.number, page.path,
                     page.what, page.why, page.stamp);
        spareBuffers.push_back(std::move(page.text));
    }
    pages.clear();
}

// The background thread stopped on an error: what it was handed, and what
// it had not stored yet, is stored here, in the order written.
void PageWriter::TakeOverFromWorker()
{
    if (worker.joinable())
        worker.join();
    for (Batch* pages : {&done, &writing, &handed, &filling}) {
        StoreBatch(*pages, file);
        TakeBack(*pages);
    }
    workerGone = false;
}

// The background thread: stores the batches handed to it until Finish.
void PageWriter::StoreHandedPages() noexcept
{
    try {
        std::unique_lock<std::mutex> guard(lock);
        for (;;) {
            changed.wait(guard, [this] { return !handed.empty() || finishing; });
            if (finishing)
                return;
            writing.swap(handed);
            storing = true;
            guard.unlock();
            store.TakingUpBatch();
            StoreBatch(writing, workerFile);
            guard.lock();
            // The caller takes back one batch at a time.
            changed.wait(guard, [this] { return done.empty() || finishing; });
            done.swap(writing);
            storing = false;
            changed.notify_all();
        }
    } catch (...) {
        std::lock_guard<std::mutex> guard(lock);
        workerGone = true;
        storing = false;
        changed.notify_all();
    }
}
