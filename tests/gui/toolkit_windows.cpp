#include "toolkit.h"

#include "accessible_windows.h"

#include <wx/dataview.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/msw/wrapwin.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cwctype>
#include <string>

namespace {

HWND HandleOf(wxWindow& window)
{
    return static_cast<HWND>(window.GetHWND());
}

UINT VirtualKeyOf(int key)
{
    switch (key) {
    case WXK_TAB:
        return VK_TAB;
    case WXK_RETURN:
        return VK_RETURN;
    case WXK_ESCAPE:
        return VK_ESCAPE;
    case WXK_F1:
        return VK_F1;
    }
    // A letter's or a digit's virtual key is its capital.
    return static_cast<UINT>(std::towupper(static_cast<wint_t>(key)));
}

// Where the system sends a key: the window of window's top level that has
// the keyboard focus, or the top-level window itself.
HWND KeyTarget(wxWindow& window)
{
    const HWND topLevel = HandleOf(*wxGetTopLevelParent(&window));
    const HWND focus = ::GetFocus();
    return focus && (focus == topLevel || ::IsChild(topLevel, focus)) ? focus : topLevel;
}

// Holds modifiers down in the thread's keyboard state while it lives, as the
// system does while the user holds them.
class HeldModifiers {
public:
    explicit HeldModifiers(int modifiers)
    {
        ::GetKeyboardState(saved);
        BYTE held[256];
        std::copy(saved, saved + 256, held);
        const BYTE down = 0x80;
        if (modifiers & wxMOD_SHIFT)
            held[VK_SHIFT] = held[VK_LSHIFT] = down;
        if (modifiers & wxMOD_CONTROL)
            held[VK_CONTROL] = held[VK_LCONTROL] = down;
        ::SetKeyboardState(held);
    }
    ~HeldModifiers() { ::SetKeyboardState(saved); }
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;

private:
    BYTE saved[256];
};

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = L"";
    ::GetClassNameW(window, name, 64);
    return name;
}

LONG_PTR StyleOf(HWND window)
{
    return ::GetWindowLongPtrW(window, GWL_STYLE);
}

} // namespace

// Posted as the system posts a typed key to the focused window; the loop
// that takes it from the queue gives wx and the dialog manager their turn
// (accelerators, Tab, Enter, Esc) and makes its character.
void PressKey(wxWindow& window, int key, int modifiers)
{
    const HeldModifiers held(modifiers);
    const UINT virtualKey = VirtualKeyOf(key);
    const LPARAM scanCode = static_cast<LPARAM>(::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC))
                            << 16;
    const LPARAM released = (LPARAM(1) << 30) | (LPARAM(1) << 31);
    ::PostMessageW(KeyTarget(window), WM_KEYDOWN, virtualKey, scanCode | 1);
    DispatchSystemEvents();
    ::PostMessageW(KeyTarget(window), WM_KEYUP, virtualKey, scanCode | 1 | released);
    DispatchSystemEvents();
}

// Each message goes through the event loop that runs (a modal dialog's), or
// one made for the while: wx's handling of a message comes with its loop.
void DispatchSystemEvents()
{
    wxGUIEventLoop own;
    auto* running = dynamic_cast<wxGUIEventLoop*>(wxEventLoopBase::GetActive());
    wxGUIEventLoop& loop = running ? *running : own;
    MSG message;
    // Bounded, should a window be painted over and over.
    for (int taken = 0; taken < 10000 && ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
         ++taken) {
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        loop.ProcessMessage(&message);
    }
}

void RequestActivation(wxTopLevelWindow& window)
{
    ::SetForegroundWindow(HandleOf(window));
    ::SetActiveWindow(HandleOf(window));
}

// UI Automation's automation id of a Windows control is its control id.
std::string AccessibleId(wxWindow& control)
{
    return std::to_string(::GetDlgCtrlID(HandleOf(control)));
}

std::string AccessibleName(wxWindow& control)
{
    const AccessibleObject accessible(HandleOf(control));
    return accessible.Name(CHILDID_SELF);
}

bool IsResizable(wxTopLevelWindow& window)
{
    return (StyleOf(HandleOf(window)) & WS_THICKFRAME) != 0;
}

void ClickButton(wxWindow& button)
{
    ::SendMessageW(HandleOf(button), BM_CLICK, 0, 0);
}

// The generic tree of wx takes the focus in its rows' window.
bool TreeHasFocus(wxDataViewCtrl& tree)
{
    return ::GetFocus() == HandleOf(*tree.GetMainWindow());
}

// An edit control shows its selection while it has the focus, or always
// where it is told not to hide it.
bool ShowsASelection(wxWindow& control)
{
    const HWND edit = HandleOf(control);
    if (_wcsicmp(ClassOf(edit).c_str(), L"Edit") != 0 || (StyleOf(edit) & ES_MULTILINE))
        return false;
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    return start != end && (::GetFocus() == edit || (StyleOf(edit) & ES_NOHIDESEL));
}

bool HasTheToolkitsButtonFrame(wxWindow& button)
{
    const HWND handle = HandleOf(button);
    const LONG_PTR type = StyleOf(handle) & BS_TYPEMASK;
    return _wcsicmp(ClassOf(handle).c_str(), L"Button") == 0
           && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)
           && !(StyleOf(handle) & BS_FLAT);
}

void SaveScreenshot(wxWindow& window, const std::string& path)
{
    window.Refresh();
    window.Update();
    DispatchSystemEvents();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wxRect area = window.GetScreenRect();
    wxBitmap shot(area.GetSize());
    {
        wxScreenDC screen;
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    }
    shot.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
}
