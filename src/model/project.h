// One open project: the site root, the form that shows it, and the modified
// flag; saving and opening its ".tne" file. The settings store and the rule
// tables are process-wide and are reset, not destroyed, by a new project.
#pragma once

#include "model/node.h"

#include <string>

class tnArchive;

// Work that a refresh of the form does, as a bit set.
enum RefreshFlags : unsigned {
    REFRESH_REINDEX = 1,
    REFRESH_TREE = 2,
    REFRESH_SELECTION = 4,
    REFRESH_FOLDER_LISTS = 8,
    REFRESH_EXTENSION_LISTS = 16,
    REFRESH_ALL = 31,
};

// What the core asks of the site editor form: the window's form, or the
// headless one of the unattended run and the tests.
class tnForm {
public:
    virtual ~tnForm() = default;
    // true: read every control into the form's values; false: write them back.
    virtual void UpdateData(bool saveAndValidate) = 0;
    // true: settings store into the form's values; false: the reverse.
    virtual void ExchangeSettings(bool toForm) = 0;
    virtual void Refresh(unsigned flags, bool focusTree) = 0;
};

class tnProject {
public:
    tnNode Root;
    bool DefaultsPending = true;
    bool Modified = false;
    // The form, once its first initial update has run; nullptr before.
    tnForm* Form = nullptr;

    // Defaults for settings and rules, root marked not present.
    void OnNewDocument();
    // Writes or reads the whole project file through archive.
    void Serialize(tnArchive& archive);

    // Marks the project modified when either snapshot differs from its saved
    // copy; never clears the mark.
    void ApplyModifiedRule();
    // The Save command's state update: pulls the form's values first.
    void RefreshModifiedFlag();
};

enum class OpenResult { Opened, NotFound, AccessDenied, BadFormat, Failed };

// The Open flow's load. A file of length zero loads nothing. After a failure
// that began reading, the project is a new one with the defaults.
OpenResult OpenProject(tnProject& project, const std::string& path);
// The message the user sees for a failed open.
std::string OpenFailureMessage(OpenResult result, const std::string& path);

// Saves beside the old file and replaces it only when complete.
bool SaveProject(tnProject& project, const std::string& path);
