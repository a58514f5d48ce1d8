// Any bytes as a project file: opening never crashes and ends in a defined
// result, a file that fails leaves the defaults behind, and a file that opens
// is saved and opened again without losing or changing anything.
#include "fuzz_check.h"
#include "project/project.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace {

std::string SavedBytes(tnProject& project, const std::string& path)
{
    Require(SaveProject(project, path) == SaveResult::Saved);
    return ReadBytes(path);
}

void Reopen(tnProject& project, const std::string& path)
{
    Require(OpenProject(project, path) == OpenResult::Opened);
}

using Snapshots = std::pair<std::string, std::string>;

Snapshots SnapshotsOf(const tnProject& project)
{
    return {project.Settings.SettingsSnapshot(), project.Rules.RulesSnapshot()};
}

const Snapshots& NewProjectSnapshots()
{
    static const Snapshots snapshots = [] {
        RecordingUi ui;
        tnProject project{ui};
        project.OnNewDocument();
        return SnapshotsOf(project);
    }();
    return snapshots;
}

// Reading puts each map key at the head of its bucket, so the order of keys
// that share a bucket flips at every load and comes back after two: the
// third save must repeat the first byte for byte.
void CheckRoundTrip(tnProject& first, const TempFolder& folder)
{
    const std::string path = folder / "saved.tne";
    const std::string firstSave = SavedBytes(first, path);
    tnProject second{first.Ui()};
    Reopen(second, path);
    Require(second.Settings.SettingsSnapshot() == first.Settings.SettingsSnapshot());
    SavedBytes(second, path);
    tnProject third{first.Ui()};
    Reopen(third, path);
    Require(SnapshotsOf(third) == SnapshotsOf(first));
    Require(SavedBytes(third, path) == firstSave);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TempFolder folder;
    RecordingUi ui;
    folder.MakeFile("input.tne", std::string(reinterpret_cast<const char*>(data), size));

    tnProject project{ui};
    const OpenResult result = OpenProject(project, folder / "input.tne");
    Require(result == OpenResult::Opened || result == OpenResult::BadFormat);
    if (size == 0) {
        // A file of length zero opens without being read: the project keeps
        // what it held, here a new store's empty values, which are not what
        // reading a file makes of them, so they do not come back unchanged.
        Require(result == OpenResult::Opened);
    } else if (result == OpenResult::Opened) {
        CheckRoundTrip(project, folder);
    } else {
        Require(SnapshotsOf(project) == NewProjectSnapshots());
    }
    Require(ui.messages.empty());
    return 0;
}
