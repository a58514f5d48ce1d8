// One open project: its settings, rule tables and site tree, the views that
// show it, the modified flag, and saving and opening its ".tne" file. Nothing of a project lives outside this object.
#pragma once

#include "indexer/indexer.h"
#include "model/node.h"
#include "model/site.h"

#include <string>
#include <system_error>
#include <vector>

class tnArchive;
class UserInterface;
enum class OpenResult;
enum class SaveResult;

// Something that shows the project: the window's tree pane and form. A run
// without a display has none.
class tnView {
public:
    virtual ~tnView() = default;
    // Moves what the user has typed but not yet handed over into the
    // project (the form: its controls into the settings store).
    virtual void CommitEdits() {}
    // The settings store was reset or read from a file: show it, so that the
    // next CommitEdits hands back these values and not the old ones.
    virtual void OnSettingsReplaced() {}
    // The node tree is about to be rebuilt: forget every handle into it.
    virtual void OnRebuilding() {}
    // The work of flags is done: show what it changed.
    virtual void OnRefreshed(unsigned /*flags*/, bool /*focusTree*/) {}
};

class tnProject : public tnSite {
public:
    // ui: whom the project's work tells what happens, for its lifetime.
    explicit tnProject(UserInterface& ui);
    tnProject(const tnProject&) = delete;
    tnProject& operator=(const tnProject&) = delete;

    tnNode Root;

    UserInterface& Ui() const { return ui; }

    // Set by the modified rule; only a new project, an open and a save
    // clear it.
    bool IsModified() const { return modified; }
    // The last file read was of another version and left the defaults: it
    // is not to be overwritten without asking where to save.
    bool ReadOtherVersion() const { return readOtherVersion; }

    // The views, once their first initial update has run.
    void AddView(tnView& view);
    void RemoveView(tnView& view);
    bool HasViews() const { return !views.empty(); }
    // The window's views join the project at its next initial update, so
    // that a load before it refreshes no view that has shown nothing yet,
    // and a -b start's views first show the index its publish takes.
    void AttachViews(std::vector<tnView*> windowViews);
    void DetachViews();

    // Defaults for settings and rules, root marked not present.
    void OnNewDocument();
    // The views' initial update: the attached views join, defaults if still
    // pending, then a full refresh. What the refresh notes in the rule lists is not a change.
    void InitialUpdate();
    // Writes or reads the whole project file through archive.
    void Serialize(tnArchive& archive);

    // The views hand over their edits, then the modified rule runs.
    void CommitEdits();
    // An operation changed the settings store: the views show it, so that
    // their next CommitEdits hands back the new values.
    void ShowSettings();
    // The hub of every change: commits the views' edits, does the model work
    // of flags under the wait cursor, then tells every view what changed.
    void Refresh(unsigned flags, bool focusTree = true);

    // Marks the project modified when either snapshot differs from its saved
    // copy; never clears the mark.
    void ApplyModifiedRule();
    // The Save command's state update: with views, commits their edits and
    // applies the modified rule; never clears the mark.
    void RefreshModifiedFlag();

private:
    friend OpenResult OpenProject(tnProject&, const std::string&, std::error_code*);
    friend SaveResult SaveProject(tnProject&, const std::string&, std::error_code*);

    void ResetToDefaults();
    // The project is the file's just opened or saved: unmodified, and no
    // longer one made here.
    void TakeFileAsOwn();

    UserInterface& ui;
    // The settings and rules have not been set to their defaults yet: a
    // project just constructed, that no new project or load has touched.
    bool defaultsPending = true;
    bool modified = false;
    bool readOtherVersion = false;
    std::vector<tnView*> views;
    std::vector<tnView*> attached;
};

enum class OpenResult { Opened, NotFound, AccessDenied, BadFormat, Failed };

// The Open flow's load. A file of length zero loads nothing; anything but a
// regular file, or a file larger than any project, fails at once. After a
// failure that began reading, the project is a new one with the defaults.
// why tells the system's reason for a failure when it is wanted.
OpenResult OpenProject(tnProject& project, const std::string& path,
                       std::error_code* why = nullptr);
// The message the user sees for a failed open: the system's description of
// the error where there is one, else the reason's own text.
std::string OpenFailureMessage(OpenResult result, const std::string& path,
                               const std::error_code& why = {});

// The project a start names. fileName: a project file, a content folder to
// publish with the default settings and rules, or "" for the new default
// project. False, with the reason shown, when it could not be opened.
bool OpenStartProject(tnProject& project, const std::string& fileName);
// Whether a start's fileName names a project file: neither "" nor a folder.
bool IsProjectFile(const std::string& fileName);

enum class SaveResult { Saved, AccessDenied, DiskFull, Failed };

// Saves beside the old file and replaces it only when complete. why tells
// the system's reason for a failure when it is wanted.
SaveResult SaveProject(tnProject& project, const std::string& path,
                       std::error_code* why = nullptr);
// The message the user sees for a failed save, as for a failed open.
std::string SaveFailureMessage(SaveResult result, const std::string& path,
                               const std::error_code& why = {});
