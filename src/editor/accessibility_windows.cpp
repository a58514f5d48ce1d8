#include "editor/accessibility.h"

#include "editor/wx_strings.h"

#include <wx/access.h>
#include <wx/control.h>
#include <wx/dataview.h>
#include <wx/msw/wrapwin.h>
#include <wx/window.h>

namespace {

// What the native control does not tell of itself: a name, or the role and
// value of a spin button. Everything else is the native control's own.
class FormAccessible : public wxAccessible {
public:
    explicit FormAccessible(wxWindow* window) : wxAccessible(window) {}

    void SetName(const wxString& text) { name = text; }
    void SetSpin(std::function<int()> read) { value = std::move(read); }

    wxAccStatus GetName(int childId, wxString* text) override
    {
        if (childId != wxACC_SELF || name.empty())
            return wxACC_NOT_IMPLEMENTED;
        *text = name;
        return wxACC_OK;
    }

    wxAccStatus GetRole(int childId, wxAccRole* role) override
    {
        if (childId != wxACC_SELF || !value)
            return wxACC_NOT_IMPLEMENTED;
        *role = wxROLE_SYSTEM_SPINBUTTON;
        return wxACC_OK;
    }

    wxAccStatus GetValue(int childId, wxString* text) override
    {
        if (childId != wxACC_SELF || !value)
            return wxACC_NOT_IMPLEMENTED;
        *text = wxString::Format("%d", value());
        return wxACC_OK;
    }

private:
    wxString name;
    std::function<int()> value;
};

FormAccessible& AccessibleOf(wxWindow& window)
{
    if (auto* own = dynamic_cast<FormAccessible*>(window.GetAccessible()))
        return *own;
    auto* made = new FormAccessible(&window);
    window.SetAccessible(made);
    return *made;
}

} // namespace

// Screen readers and UI Automation read a Windows control's id from the
// control: it takes the design's id where wx knows the control by one of its
// own (wxID_OK for the design's OK, 1). wx finds a control by its window,
// never by this id.
void SetAccessibleId(wxWindow& window, int designId)
{
    ::SetWindowLongPtrW(static_cast<HWND>(window.GetHWND()), GWLP_ID, designId);
}

// wx's tree has an accessible object of its own, which tells its rows and
// takes the tree's window name as its name: an object of ours would hide
// the rows.
void SetAccessibleName(wxWindow& window, const std::string& name)
{
    if (dynamic_cast<wxDataViewCtrl*>(&window))
        window.SetName(ToWx(name));
    else
        AccessibleOf(window).SetName(ToWx(name));
}

// Windows relates no label to its control; the control takes the label's
// text as its name.
// Windows' own status bar has that role already.
void MakeStatusBarRole(wxWindow&) {}

void LabelBy(wxWindow& control, wxWindow& label)
{
    AccessibleOf(control).SetName(wxControl::RemoveMnemonics(label.GetLabel()));
}

void MakeSpinButtonAccessible(wxWindow& control, int, int, std::function<int()> value)
{
    AccessibleOf(control).SetSpin(std::move(value));
}

void AnnounceValueChanged(wxWindow& control)
{
    wxAccessible::NotifyEvent(wxACC_EVENT_OBJECT_VALUECHANGE, &control, wxOBJID_CLIENT,
                              wxACC_SELF);
}

// wx's tree on Windows tells each row's text; its accessible object has no
// place for a row's picture.
void DescribeRowPictures(wxDataViewCtrl&, std::function<const char*(const wxDataViewItem&)>) {}
