#include "toolkit.h"

#include "accessible_windows.h"

#include <wx/dataview.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/msw/wrapwin.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cwctype>
#include <string>
#include <vector>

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

INPUT KeyInput(UINT virtualKey, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(virtualKey);
    input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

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

// Typed through the system's input, as the keyboard types: the window of
// the foreground window that has the focus gets it, and wx's keyboard hook
// (which makes its char-hook events), the dialog manager and the control
// see it as they see the user's keys.
void PressKey(wxWindow& window, int key, int modifiers)
{
    const HWND topLevel = HandleOf(*wxGetTopLevelParent(&window));
    if (::GetForegroundWindow() != topLevel)
        ::SetForegroundWindow(topLevel);
    std::vector<UINT> held;
    if (modifiers & wxMOD_SHIFT)
        held.push_back(VK_SHIFT);
    if (modifiers & wxMOD_CONTROL)
        held.push_back(VK_CONTROL);
    std::vector<INPUT> inputs;
    for (const UINT modifier : held)
        inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(VirtualKeyOf(key), false));
    inputs.push_back(KeyInput(VirtualKeyOf(key), true));
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier)
        inputs.push_back(KeyInput(*modifier, true));
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    DispatchSystemEvents();
}

std::string TextIn(wxTextCtrl& control)
{
    const HWND edit = HandleOf(control);
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(edit, text.data(),
                                                          static_cast<int>(text.size()))));
    return wxString(text).utf8_string();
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

// A push button of the system; without visual styles (as under Wine) wx
// draws a button with a picture itself, with the system's push-button frame
// unless it has no border.
bool HasTheToolkitsButtonFrame(wxWindow& button)
{
    const HWND handle = HandleOf(button);
    const LONG_PTR type = StyleOf(handle) & BS_TYPEMASK;
    const bool pushButton = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
    const bool drawnByWx = type == BS_OWNERDRAW && !button.HasFlag(wxBORDER_NONE);
    return _wcsicmp(ClassOf(handle).c_str(), L"Button") == 0 && (pushButton || drawnByWx)
           && !(StyleOf(handle) & BS_FLAT);
}

wxPoint OuterScreenPosition(wxWindow& window)
{
    RECT outer;
    ::GetWindowRect(HandleOf(window), &outer);
    return wxPoint(outer.left, outer.top);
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
