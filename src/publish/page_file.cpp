#include "publish/page_file.h"

#include "platform/ui.h"

#include <system_error>
#include <utility>

namespace {

// A batch is handed over when it holds this many pages or bytes: enough to
// keep the disk busy while the next batch is composed, little enough that
// the pages waiting cost little memory.
constexpr std::size_t PagesPerBatch = 32;
constexpr std::size_t BytesPerBatch = 1 << 20;

void ReportFailure(const std::string& path, const std::string& what)
{
    MessageBox("Generation of " + what + " content for \r\n" + path + "\r\nhas failed.",
               BoxKind::Plain);
}

} // namespace

PageWriter::~PageWriter()
{
    StopWorker();
}

WriteOutcome PageWriter::ComposeAndWrite(const std::string& path, const std::string& what,
                                         const Compose& compose, WriteMode mode)
{
    WriteOutcome outcome = WriteOutcome::Failed;
    try {
        if (mode == WriteMode::Truncate && worker.joinable()) {
            QueuedPage page{path, what, TakeSpareBuffer()};
            compose(page.text);
            Queue(std::move(page));
            return WriteOutcome::Written;
        }
        text.clear();
        compose(text);
        outcome = file.Write(path, text, mode);
    } catch (...) {
        // Whatever went wrong, this page is lost and the run goes on with the
        // next one; the user learns which page it was.
    }
    if (outcome == WriteOutcome::Failed)
        ReportFailure(path, what);
    return outcome;
}

bool PageWriter::Write(const std::string& path, const std::string& what, const Compose& compose,
                       WriteMode mode)
{
    return ComposeAndWrite(path, what, compose, mode) == WriteOutcome::Written;
}

WriteOutcome PageWriter::Create(const std::string& path, const std::string& what,
                                const Compose& compose)
{
    return ComposeAndWrite(path, what, compose, WriteMode::Create);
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

std::vector<std::string> PageWriter::Finish()
{
    if (worker.joinable())
        HandOver();
    StopWorker();
    ReportFailures(std::exchange(failed, {}));
    return std::exchange(failedPaths, {});
}

// Lets the background thread store what it was handed and end.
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

// Hands the batch being filled to the background thread once it has taken
// the last one, and takes back the buffers it has finished with.
void PageWriter::HandOver()
{
    Batch failures;
    {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [this] { return handed.empty(); });
        handed.swap(filling);
        for (std::string& buffer : returnedBuffers)
            spareBuffers.push_back(std::move(buffer));
        returnedBuffers.clear();
        failures.swap(failed);
    }
    changed.notify_all();
    fillingBytes = 0;
    ReportFailures(std::move(failures));
}

// The background thread: stores the batches handed to it, in order, until
// Finish.
void PageWriter::StoreHandedPages()
{
    Batch writing;
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        changed.wait(guard, [this] { return !handed.empty() || finishing; });
        if (handed.empty())
            return;
        writing.swap(handed);
        guard.unlock();
        changed.notify_all();
        Batch lost;
        for (QueuedPage& page : writing) {
            if (!Store(page))
                lost.push_back(std::move(page));
        }
        guard.lock();
        for (QueuedPage& page : writing) {
            if (!page.text.empty())
                returnedBuffers.push_back(std::move(page.text));
        }
        for (QueuedPage& page : lost)
            failed.push_back(std::move(page));
        writing.clear();
    }
}

// On the background thread, which an exception would end with the program.
bool PageWriter::Store(const QueuedPage& page) noexcept
{
    try {
        return workerFile.Write(page.path, page.text) == WriteOutcome::Written;
    } catch (...) {
        return false;
    }
}

// On the main thread, where messages may be shown.
void PageWriter::ReportFailures(Batch pages)
{
    for (const QueuedPage& page : pages) {
        ReportFailure(page.path, page.what);
        failedPaths.push_back(page.path);
    }
}
