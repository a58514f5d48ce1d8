// Every generated page goes through a PageWriter: the text is composed in
// memory, then stored with "\n" as "\r\n". A page that cannot be composed or
// written is reported with its path, and the run goes on.
#pragma once

#include "platform/files.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// what names the page in the failure message: "frame", "TOC" or "default",
// as in "Generation of frame content for \r\n" + path + "\r\nhas failed.".
// A writer keeps its buffers from page to page: one serves a whole run.
class PageWriter {
public:
    using Compose = std::function<void(std::string&)>;

    PageWriter() = default;
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;
    ~PageWriter();

    // Returns whether the page was written: in the background (below),
    // whether it was composed and queued.
    bool Write(const std::string& path, const std::string& what, const Compose& compose,
               WriteMode mode = WriteMode::Truncate);
    // A page written only where nothing is: an existing file is left as it
    // is and is no failure.
    WriteOutcome Create(const std::string& path, const std::string& what, const Compose& compose);

    // From here to Finish, pages written in place (WriteMode::Truncate) go to
    // disk on a thread of their own while the next one is composed, so that a
    // run takes about as long as the longer of the two, not their sum. A page
    // that cannot be stored is reported at a later Write or at Finish. Where
    // no thread can be started, pages are written at once as before.
    void WriteInBackground();
    // Waits until every queued page is stored; returns the paths of the
    // queued pages that could not be, each reported.
    std::vector<std::string> Finish();

private:
    struct QueuedPage {
        std::string path;
        std::string what;
        std::string text;
    };
    using Batch = std::vector<QueuedPage>;

    WriteOutcome ComposeAndWrite(const std::string& path, const std::string& what,
                                 const Compose& compose, WriteMode mode);
    std::string TakeSpareBuffer();
    void Queue(QueuedPage page);
    void HandOver();
    void StopWorker();
    void StoreHandedPages();
    bool Store(const QueuedPage& page) noexcept;
    void ReportFailures(Batch pages);

    std::string text;
    TextFileWriter file;

    // Pages go to the background thread in batches, so that the two threads
    // meet a few hundred times in a run rather than at every page.
    Batch filling;
    std::size_t fillingBytes = 0;
    std::vector<std::string> spareBuffers;
    // Failures reported since WriteInBackground.
    std::vector<std::string> failedPaths;

    // Shared with the background thread, under lock.
    std::thread worker;
    std::mutex lock;
    std::condition_variable changed;
    TextFileWriter workerFile; // the background thread's own
    Batch handed;
    std::vector<std::string> returnedBuffers;
    Batch failed;
    bool finishing = false;
};
