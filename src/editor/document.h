// The document: the one open project with its path and title, the recent
// file, and the flows that replace or store the project (New, Open, Save,
// Save As, the recent file, the save prompt before a project is left). One
// document lives for the whole run; New and Open reuse it.
#pragma once

#include "editor/recent_file.h"
#include "project/project.h"

#include <functional>
#include <string>
#include <vector>

class FileChooser;
class wxConfigBase;

class CTessarineDoc {
public:
    // ui: whom the project and the document's flows tell what happens.
    CTessarineDoc(FileChooser& chooser, wxConfigBase& config, UserInterface& ui);
    CTessarineDoc(const CTessarineDoc&) = delete;
    CTessarineDoc& operator=(const CTessarineDoc&) = delete;

    tnProject& Project() { return project; }
    const std::string& Title() const { return title; }
    // The main window's caption: the title, " - " and the application's.
    std::string Caption() const;
    const RecentFile& Recent() const { return recent; }

    // Run after the title, the path or the recent file changed.
    std::function<void()> StateChanged;

    // The views join the project at their first initial update, so that the
    // first load does not refresh views that have shown nothing yet.
    void AttachViews(std::vector<tnView*> views);
    void DetachViews();

    // The start-up project: "" a new one, a folder a new one with that
    // content folder, else the Open flow's load. False, with the reason
    // shown, when the project could not be opened.
    bool Start(const std::string& fileName);
    // A -b start's project, opened as Start opens it and not yet indexed:
    // its publish indexes it while it holds the site's lock.
    bool StartForPublish(const std::string& fileName);

    // --- commands ---
    void New();
    void Open();
    void OpenRecent();
    // A dropped file or one handed over by a second start.
    void OpenPath(const std::string& path);
    bool Save();
    bool SaveAs();

    // The prompt before the project is left: false when the user cancels or
    // the save it asked for failed.
    bool SaveModified();

private:
    bool Load(const std::string& path);
    bool Store(const std::string& path);
    bool NeedsSaveAs() const;
    std::string ProposedFileName() const;
    // The document's file after a load or a save ("" for none): path,
    // title and the recent file.
    void SetDocumentFile(const std::string& path);
    void Changed();

    FileChooser& chooser;
    RecentFile recent;
    tnProject project;
    std::string pathName;
    std::string title;
};
