// A fixed small site published under any project file: nothing crashes or
// leaks, the pages of the content folder are never rewritten, and whatever
// the run writes stays beside the content folder.
#include "fuzz_check.h"
#include "model/settings.h"
#include "platform/files.h"
#include "project/project.h"
#include "project/publish_commands.h"
#include "publish/publish.h"
#include "publish_site.h"
#include "support/file_tree.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool StartsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const FolderEntry& entry : ListFolder(folder))
        names.push_back(entry.name);
    return names;
}

// Made once: the input file beside the site's folder, which holds the
// content folder.
class Sandbox {
public:
    Sandbox()
    {
        MakePublishSite(temp, "site/" + std::string(PublishSiteName));
        original = FileTree(ContentFolder());
    }

    std::string ContentFolder() const { return temp / "site/" + PublishSiteName; }
    std::string WriteInput(const std::uint8_t* data, std::size_t size) const
    {
        temp.MakeFile("project.tne", std::string(reinterpret_cast<const char*>(data), size));
        return temp / "project.tne";
    }

    // Traps on anything written outside the site's folder and on a change to
    // the content folder other than a new display page; then removes what
    // the run wrote, so that every input meets the same tree.
    void CheckAndReset() const
    {
        Require(Names(temp.Path()) == std::vector<std::string>{"project.tne", "site"});
        for (const std::string& name : Names(temp / "site")) {
            if (name == PublishSiteName)
                continue;
            // The output folder and the home frameset.
            Require(name == OutputFolderName || StartsWith(name, "index"));
            fs::remove_all(temp / "site/" + name);
        }
        CheckAndResetContent();
    }

private:
    void CheckAndResetContent() const
    {
        const std::map<std::string, std::string> now = FileTree(ContentFolder());
        for (const auto& [relative, bytes] : original) {
            const auto found = now.find(relative);
            Require(found != now.end() && found->second == bytes);
        }
        for (const auto& [relative, bytes] : now) {
            if (original.count(relative))
                continue;
            Require(StartsWith(fs::path(relative).filename().string(), "tnFolder"));
            fs::remove(ContentFolder() + "/" + relative);
        }
    }

    TempFolder temp;
    std::map<std::string, std::string> original;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Sandbox sandbox;
    // An empty file loads nothing, and the project then takes the default
    // content folder at its initial update.
    if (size == 0)
        return 0;
    const std::string input = sandbox.WriteInput(data, size);
    RecordingUi ui;
    // Even lengths let the placeholder display pages be written, odd ones
    // cancel: both ways are fuzzed, and an input replays the same way.
    ui.Answer(size % 2 == 0 ? BoxAnswer::Ok : BoxAnswer::Cancel);
    {
        tnProject project{ui};
        if (OpenProject(project, input) != OpenResult::Opened)
            return 0;
        project.Settings.SetContentFolder(sandbox.ContentFolder());
        project.InitialUpdate();
        // The content folder exists and nothing stands in the way.
        Require(Publish(project, false).outcome != PublishOutcome::Refused);
    }
    sandbox.CheckAndReset();
    return 0;
}
