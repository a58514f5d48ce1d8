// Which control of a pane had the keyboard focus last, so that the pane can
// give it back when it is activated again (F6). GTK reports focus changes
// inside a window even while the window itself has no keyboard focus; on
// Windows every control's focus reaches the pane as a child's focus event.
#pragma once

#include <wx/window.h>
// After the window: the weak reference needs its complete type.
#include <wx/weakref.h>

class FocusMemory {
public:
    // Watches the focus of pane's top-level window; pane must be in it.
    explicit FocusMemory(wxWindow& pane);
    ~FocusMemory();
    FocusMemory(const FocusMemory&) = delete;
    FocusMemory& operator=(const FocusMemory&) = delete;

    // The pane's control that had the focus last, nullptr for none.
    wxWindow* Last() const { return last.get(); }

private:
#ifdef __WXGTK__
    static void OnSetFocus(void* gtkWindow, void* widget, FocusMemory* memory);

    void* gtkWindow;
    unsigned long handler;
#else
    void OnChildFocus(wxChildFocusEvent& event);
#endif
    wxWindow& pane;
    wxWeakRef<wxWindow> last;
};
