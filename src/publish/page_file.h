// Every generated page goes through a PageWriter: the text is composed in
// memory, then stored with "\n" as "\r\n". A page that cannot be composed or
// stored is kept as a failure, and the writer goes on with the next one; its
// owner reports the failures when the run ends, in the order the pages were
// written.
#pragma once

#include "platform/files.h"
#include "platform/ui.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

// A page that could not be composed or stored. what names the page in the
// failure message: "frame", "TOC" or "default".
struct PageFailure {
    std::size_t number; // of the page in the run: the order of the reports
    std::string path;
    std::string what;
    std::error_code why; // the system's reason, where it told one
};

// "Generation of " + what + " content for \r\n" + path + "\r\nhas failed.",
// the path marked as a name (shown_names.h).
std::string PageFailureText(const std::string& path, const std::string& what);

// Tells ui of the failure, with the system's reason where the interface
// shows one.
void ReportPageFailure(const PageFailure& failure, UserInterface& ui);

// How a page reaches the disk, on whichever thread stores it. Tests put a
// store of their own in its place to force any order of the two threads.
class PageStore {
public:
    virtual ~PageStore() = default;
    // stamp receives the file's stamp where the system tells it.
    virtual WriteOutcome Store(TextFileWriter& file, const std::string& path,
                               const std::string& text, WriteMode mode,
                               std::optional<FileStamp>& stamp);
    // Called on the caller's thread before it waits for the background
    // thread to store what it was handed.
    virtual void BeforeWaiting() {}
    // Called on the background thread as it takes up a batch, outside the
    // store of any one page: what it throws ends that thread, and the caller
    // stores the rest.
    virtual void TakingUpBatch() {}
};

// A writer keeps its buffers from page to page: one serves a whole run.
class PageWriter {
public:
    using Compose = std::function<void(std::string&)>;

    // store: where pages go; by default, to the disk.
    explicit PageWriter(PageStore* store = nullptr);
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;
    // Stores whatever was handed over and not stored yet.
    ~PageWriter();

    // Composes the page and stores it, or with WriteInBackground queues it
    // (WriteMode::Truncate only). Returns its number: pages are numbered in
    // the order they are written, from 0.
    std::size_t Write(const std::string& path, const std::string& what, const Compose& compose,
                      WriteMode mode = WriteMode::Truncate);
    // A page that is lost without being stored: it fails in its place.
    std::size_t Fail(const std::string& path, const std::string& what);
    // A page written at once and only where nothing is: an existing file is
    // left as it is and is no failure.
    WriteOutcome Create(const std::string& path, const Compose& compose);
    // The system's reason for the last page Create could not store.
    std::error_code LastCreateFailure() const { return file.LastFailure(); }

    // From here to Finish, pages written in place (WriteMode::Truncate) go to
    // disk on a thread of their own while the next ones are composed. When
    // that thread falls behind, the caller stores a batch itself rather than
    // wait, so that composing and storing keep both cores busy. Where no
    // thread can be started, pages are written at once as before.
    void WriteInBackground();
    // Waits until every page written so far is stored.
    void Flush();
    // Flushes and ends the thread. Returns every page that failed so far,
    // in the order written, and forgets them.
    std::vector<PageFailure> Finish();
    // Pages found with exactly the bytes to write and left untouched.
    std::size_t UnchangedPages() const { return unchanged; }
    // Pages whose text was composed, whether stored or not.
    std::size_t ComposedPages() const { return composed; }
    // The stamp of the file of a page stored (written or found unchanged)
    // and taken back, where the system told it.
    std::optional<FileStamp> StampOf(std::size_t number) const;

private:
    struct QueuedPage {
        std::size_t number;
        std::string path;
        std::string what;
        std::string text;
        std::optional<WriteOutcome> outcome; // none while it is queued
        std::optional<FileStamp> stamp;
        std::error_code why;
    };
    using Batch = std::vector<QueuedPage>;

    std::string TakeSpareBuffer();
    void Queue(QueuedPage page);
    void HandOver();
    void StoreBatch(Batch& pages, TextFileWriter& writer) noexcept;
    void TakeBack(Batch& pages);
    void TakeOverFromWorker();
    void StopWorker();
    void StoreHandedPages() noexcept;
    void CountOutcome(WriteOutcome outcome, std::size_t number, const std::string& path,
                      const std::string& what, std::error_code why,
                      const std::optional<FileStamp>& stamp);

    PageStore diskStore;
    PageStore& store;
    std::size_t pagesWritten = 0;
    std::size_t unchanged = 0;
    std::size_t composed = 0;
    std::vector<PageFailure> failures;
    std::vector<std::optional<FileStamp>> stamps; // by number
    std::string text;
    TextFileWriter file;

    // Pages are stored in batches, so that the two threads meet a few hundred
    // times in a run rather than at every page.
    Batch filling;
    std::size_t fillingBytes = 0;
    std::vector<std::string> spareBuffers;

    // Shared with the background thread, under lock. A batch goes from
    // handed to writing to done; the caller takes done back, with the
    // outcome of every page in it.
    std::thread worker;
    std::mutex lock;
    std::condition_variable changed;
    TextFileWriter workerFile; // the background thread's own
    Batch handed;
    Batch writing;
    Batch done;
    bool storing = false;     // the background thread is at a batch
    bool workerGone = false;  // it stopped on an error: the caller stores the rest
    bool finishing = false;
};
