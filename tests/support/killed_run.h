// A step of a test run in a process of its own that ends at a chosen file
// call as a kill would end it, whatever the machine's timing, so that the
// test sees what the kill left in its folders and what the next run makes
// of it.
#pragma once

#include "platform/file_hook.h"

#include <functional>
#include <string>

struct KillPoint {
    FileCall call;
    int count; // the count-th call of that kind, from 1
};

// How a kill point reads in a test's trace.
std::string Named(const KillPoint& kill);

// Runs step in a process of its own, ended at the kill point, and expects
// that end. step reaches the test's files through the folder it is given
// only: on Windows the process is the test program started anew, which runs
// the test from its start up to this call in scratch folders of its own
// (inside a temp folder of this call's, removed with it), and is given
// folder, named to it in its environment.
void RunKilledAt(const KillPoint& kill, const std::string& folder,
                 const std::function<void(const std::string& folder)>& step);
