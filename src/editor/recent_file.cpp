#include "editor/recent_file.h"

#include "editor/texts.h"
#include "editor/wx_strings.h"

#include <wx/config.h>
#include <wx/filename.h>

namespace {

constexpr char section[] = "/Recent File List";
constexpr size_t menuTextLength = 30;
constexpr char ellipsis[] = "...";

// Points config at the recent-file section for its lifetime.
class InSection {
public:
    explicit InSection(wxConfigBase& config) : config(config), previous(config.GetPath())
    {
        config.SetPath(section);
    }
    ~InSection() { config.SetPath(previous); }
    InSection(const InSection&) = delete;
    InSection& operator=(const InSection&) = delete;

private:
    wxConfigBase& config;
    wxString previous;
};

} // namespace

RecentFile::RecentFile(wxConfigBase& config) : config(config), history(1, wxID_FILE1)
{
    InSection here(config);
    history.Load(config);
}

std::optional<std::string> RecentFile::Path() const
{
    if (history.GetCount() == 0)
        return std::nullopt;
    return FromWx(history.GetHistoryFile(0));
}

void RecentFile::Remember(const std::string& path)
{
    history.AddFileToHistory(ToWx(path));
    Store();
}

void RecentFile::Forget()
{
    if (history.GetCount() > 0)
        history.RemoveFileFromHistory(0);
    Store();
}

wxString RecentFile::MenuText() const
{
    const std::optional<std::string> path = Path();
    if (!path)
        return ToWx(Texts::RecentFilePlaceholder);
    wxString shown = AbbreviatePath(ToWx(*path), menuTextLength);
    // A "&" of the path is no mnemonic.
    shown.Replace("&", "&&");
    return "&1 " + shown;
}

void RecentFile::Store()
{
    {
        InSection here(config);
        history.Save(config);
    }
    config.Flush();
}

wxString AbbreviatePath(const wxString& path, size_t maxLength)
{
    if (path.length() <= maxLength)
        return path;
    const wxString separator(wxFileName::GetPathSeparator());
    const wxString root = path.StartsWith(separator) ? separator : wxString();
    const wxArrayString parts = wxSplit(path.Mid(root.length()), separator[0], '\0');
    const wxString& name = parts.Last();
    const wxString head = root + ellipsis + separator;
    if (head.length() + name.length() > maxLength)
        return name.length() <= maxLength ? name : name.Left(maxLength - 3) + ellipsis;
    wxString tail = name;
    // The first component never fits: with it the text would be longer
    // than the whole path.
    for (size_t i = parts.size() - 1; i-- > 1;) {
        const wxString longer = parts[i] + separator + tail;
        if (head.length() + longer.length() > maxLength)
            break;
        tail = longer;
    }
    return head + tail;
}
