// The one-entry recent-file list, kept in the per-user configuration under
// "Recent File List", and the text of its menu item.
#pragma once

#include <wx/filehistory.h>
#include <wx/string.h>

#include <optional>
#include <string>

class wxConfigBase;

class RecentFile {
public:
    // Reads the entry from config, which must outlive this object.
    explicit RecentFile(wxConfigBase& config);

    std::optional<std::string> Path() const;
    void Remember(const std::string& path);
    void Forget();

    // "&1 " and the path abbreviated to 30 characters, or the placeholder
    // while there is no entry.
    wxString MenuText() const;

private:
    void Store();

    wxConfigBase& config;
    wxFileHistory history;
};

// path when it has at most maxLength characters; else its root, "...", and
// as many of its last components as fit; else the file name alone, cut.
wxString AbbreviatePath(const wxString& path, size_t maxLength);
