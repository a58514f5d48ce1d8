// Times the profiling of one folder of many pages, of which the sort of its
// siblings is most of the work: with every key distinct, and with three keys
// equal, where the exchanges among the equal keys are replayed on the keys'
// ranks. Folders of 1,000, 4,000 and 16,000 pages, so that the growth shows;
// the fastest of five rounds counts. A tool to run by hand:
//
//   build/bench/sort_bench
#include "synthetic_site.h"

#include "indexer/indexer.h"
#include "platform/console_ui.h"
#include "model/node.h"
#include "model/rules.h"
#include "model/site.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
using GiveKeys = std::function<void(tnMapRules&, int pages)>;

constexpr int Rounds = 5;

std::string PageName(int number)
{
    char name[24];
    std::snprintf(name, sizeof name, "p%05d.htm", number);
    return name;
}

// The rule key of a page of the content folder "content".
std::string KeyOf(int number)
{
    return "content\\" + PageName(number);
}

// The first page goes last; every key stays distinct.
void OneKeyMoved(tnMapRules& rules, int)
{
    rules.SetRule(OrderMap, KeyOf(0), "p99999.htm");
}

// The first and the last page take the middle page's key.
void ThreeKeysEqual(tnMapRules& rules, int pages)
{
    const std::string middle = PageName(pages / 2);
    rules.SetRule(OrderMap, KeyOf(0), middle);
    rules.SetRule(OrderMap, KeyOf(pages - 1), middle);
}

// Each round indexes the folder afresh, in name order, then gives the keys
// and times the profiling that sorts by them.
double FastestProfile(const fs::path& content, int pages, const GiveKeys& giveKeys)
{
    double fastest = std::numeric_limits<double>::infinity();
    // Whatever the indexer says goes to standard error.
    ConsoleUi ui;
    for (int round = 0; round < Rounds; ++round) {
        tnSite site;
        site.Settings.ResetSettings();
        site.Rules.ResetRules();
        site.Settings.SetContentFolder(content.string());
        tnNode root(site);
        Reindex(root, ui);
        giveKeys(site.Rules, pages);
        const Clock::time_point start = Clock::now();
        Profile(root, ui);
        fastest = std::min(
            fastest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return fastest;
}

int RunBench(const fs::path& scratch)
{
    for (const int pages : {1000, 4000, 16000}) {
        const fs::path content = scratch / std::to_string(pages) / "content";
        fs::create_directories(content);
        for (int number = 0; number < pages; ++number)
            synthetic::WriteFile(content / PageName(number), "");
        std::printf("%6d pages, keys distinct     %9.1f ms\n", pages,
                    FastestProfile(content, pages, OneKeyMoved));
        std::printf("%6d pages, three keys equal  %9.1f ms\n", pages,
                    FastestProfile(content, pages, ThreeKeysEqual));
    }
    return 0;
}

} // namespace

int main()
{
    try {
        synthetic::ScratchFolder scratch;
        return RunBench(scratch.path);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sort_bench: %s\n", error.what());
        return 1;
    }
}
