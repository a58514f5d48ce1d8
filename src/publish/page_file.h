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
    // disk on a thread of their own while the next ones are composed. When
    // that thread falls behind, the caller stores a batch itself rather than
    // wait, so that composing and storing keep both cores busy. Failures are
    // reported at Finish, in the order the pages were written. Where no
    // thread can be started, pages are written at once as before.
    void WriteInBackground();
    // Waits until every page written so far is stored.
    void Flush();
    // Flushes, ends the thread and returns the paths of the pages that could
    // not be stored, each reported.
    std::vector<std::string> Finish();

private:
    struct QueuedPage {
        std::size_t number; // of the page in the run, for the order of reports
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
    static Batch StoreBatch(Batch& pages, TextFileWriter& writer,
                            std::vector<std::string>& buffers);
    void KeepFailed(Batch lost);
    void StoreHere(Batch& pages);
    void StopWorker();
    void StoreHandedPages();
    std::vector<std::string> ReportFailures();

    std::string text;
    TextFileWriter file;

    // Pages are stored in batches, so that the two threads meet a few hundred
    // times in a run rather than at every page.
    Batch filling;
    std::size_t fillingBytes = 0;
    std::size_t queuedPages = 0;
    std::vector<std::string> spareBuffers;

    // Shared with the background thread, under lock.
    std::thread worker;
    std::mutex lock;
    std::condition_variable changed;
    TextFileWriter workerFile; // the background thread's own
    Batch handed;
    bool storing = false; // a batch is being stored in the background
    std::vector<std::string> returnedBuffers;
    Batch failed;
    bool finishing = false;
};
