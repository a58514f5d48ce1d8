#include "publish/page_file.h"

#include "platform/ui.h"

#include <algorithm>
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
            QueuedPage page{queuedPages++, path, what, TakeSpareBuffer()};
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

void PageWriter::Flush()
{
    if (!worker.joinable())
        return;
    if (!filling.empty())
        HandOver();
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [this] { return handed.empty() && !storing; });
}

std::vector<std::string> PageWriter::Finish()
{
    Flush();
    StopWorker();
    return ReportFailures();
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

// Hands the batch being filled to the background thread while it has none
// waiting; otherwise it has fallen behind, and the batch is stored here.
// Takes back the buffers the background thread has finished with.
void PageWriter::HandOver()
{
    bool handedOver = false;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (handed.empty()) {
            handed.swap(filling);
            handedOver = true;
        }
        for (std::string& buffer : returnedBuffers)
            spareBuffers.push_back(std::move(buffer));
        returnedBuffers.clear();
    }
    if (handedOver)
        changed.notify_all();
    else
        StoreHere(filling);
    fillingBytes = 0;
}

namespace {

bool Store(TextFileWriter& writer, const std::string& path, const std::string& text) noexcept
{
    try {
        return writer.Write(path, text) == WriteOutcome::Written;
    } catch (...) {
        // Out of memory for the line ends, say: the page is lost, not the run.
        return false;
    }
}

} // namespace

// Stores the pages, clearing the batch: the buffers of those stored go to
// buffers, those that could not be stored are returned.
PageWriter::Batch PageWriter::StoreBatch(Batch& pages, TextFileWriter& writer,
                                         std::vector<std::string>& buffers)
{
    Batch lost;
    for (QueuedPage& page : pages) {
        if (Store(writer, page.path, page.text))
            buffers.push_back(std::move(page.text));
        else
            lost.push_back(std::move(page));
    }
    pages.clear();
    return lost;
}

// Under lock.
void PageWriter::KeepFailed(Batch lost)
{
    for (QueuedPage& page : lost)
        failed.push_back(std::move(page));
}

void PageWriter::StoreHere(Batch& pages)
{
    Batch lost = StoreBatch(pages, file, spareBuffers);
    if (lost.empty())
        return;
    std::lock_guard<std::mutex> guard(lock);
    KeepFailed(std::move(lost));
}

// The background thread: stores the batches handed to it until Finish.
void PageWriter::StoreHandedPages()
{
    Batch writing;
    std::vector<std::string> buffers;
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        changed.wait(guard, [this] { return !handed.empty() || finishing; });
        if (handed.empty())
            return;
        writing.swap(handed);
        storing = true;
        guard.unlock();
        Batch lost = StoreBatch(writing, workerFile, buffers);
        guard.lock();
        for (std::string& buffer : buffers)
            returnedBuffers.push_back(std::move(buffer));
        buffers.clear();
        KeepFailed(std::move(lost));
        storing = false;
        changed.notify_all();
    }
}

// On the main thread, where messages may be shown: the pages of both
// threads in the order they were written. Returns their paths.
std::vector<std::string> PageWriter::ReportFailures()
{
    std::sort(failed.begin(), failed.end(),
              [](const QueuedPage& a, const QueuedPage& b) { return a.number < b.number; });
    std::vector<std::string> paths;
    for (QueuedPage& page : failed) {
        ReportFailure(page.path, page.what);
        paths.push_back(std::move(page.path));
    }
    failed.clear();
    return paths;
}
