// A page store for the writer's tests: it stores to disk as a run does, but
// can hold the first store of one page on the background thread until the
// caller waits for that thread, fail or throw at chosen pages, and end the
// background thread itself. With it a test forces the order in which the two
// threads store, whatever the machine's timing.
#pragma once

#include "publish/page_file.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>

class ScriptedStore : public PageStore {
public:
    // The first store of path waits until the caller waits for the
    // background thread: pages written after it are stored before it.
    std::string holdFirst;
    // How many of the first stores of a path fail.
    std::map<std::string, int> failures;
    // A store of this path throws.
    std::string throwAt;
    // The background thread runs out of memory as it takes up its first
    // batch, outside the store of any page.
    bool endBackgroundThread = false;

    WriteOutcome Store(TextFileWriter& file, const std::string& path, const std::string& text,
                       WriteMode mode, std::optional<FileStamp>& stamp) override
    {
        {
            std::unique_lock<std::mutex> guard(lock);
            if (path == holdFirst && !held) {
                held = true;
                released.notify_all();
                released.wait(guard, [this] { return waiting; });
            }
            if (failures[path] > 0) {
                --failures[path];
                return WriteOutcome::Failed;
            }
        }
        if (path == throwAt)
            throw std::runtime_error("the store failed");
        return PageStore::Store(file, path, text, mode, stamp);
    }

    // Returns once the background thread is held at holdFirst.
    void WaitUntilHeld()
    {
        std::unique_lock<std::mutex> guard(lock);
        released.wait(guard, [this] { return held; });
    }

    void TakingUpBatch() override
    {
        if (!endBackgroundThread)
            return;
        {
            std::lock_guard<std::mutex> guard(lock);
            ended = true;
            released.notify_all();
        }
        throw std::bad_alloc();
    }

    // Returns once the background thread is ending.
    void WaitUntilEnded()
    {
        std::unique_lock<std::mutex> guard(lock);
        released.wait(guard, [this] { return ended; });
    }

    void BeforeWaiting() override
    {
        std::lock_guard<std::mutex> guard(lock);
        waiting = true;
        released.notify_all();
    }

private:
    std::mutex lock;
    std::condition_variable released;
    bool held = false;
    bool waiting = false;
    bool ended = false;
};

// A page's composition that is text, whatever the page.
inline PageWriter::Compose Composing(const std::string& text)
{
    return [text](std::string& out) { out += text; };
}
