// Windows' own message box, read from its child controls: the buttons by
// their command ids, the icon by the system's icon it shows.
#include "box_reader.h"

#include <wx/msw/wrapwin.h>
#include <wx/string.h>
#include <wx/timer.h>

#include <utility>

namespace {

// The visible dialog box of the system's own class that the tests' thread
// shows, nullptr while there is none.
HWND OpenMessageBox()
{
    HWND found = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM result) -> BOOL {
            wchar_t name[16] = L"";
            ::GetClassNameW(window, name, 16);
            if (::IsWindowVisible(window) && std::wstring(name) == L"#32770") {
                *reinterpret_cast<HWND*>(result) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

const std::pair<BoxButton, int> commands[] = {
    {BoxButton::Ok, IDOK},
    {BoxButton::Cancel, IDCANCEL},
    {BoxButton::Yes, IDYES},
    {BoxButton::No, IDNO},
};

// The icon a picture control of the box shows, nullptr for none.
HICON IconShown(HWND box)
{
    HICON icon = nullptr;
    ::EnumChildWindows(
        box,
        [](HWND child, LPARAM result) -> BOOL {
            wchar_t name[16] = L"";
            ::GetClassNameW(child, name, 16);
            const LONG_PTR style = ::GetWindowLongPtrW(child, GWL_STYLE);
            if (_wcsicmp(name, L"Static") != 0 || (style & SS_TYPEMASK) != SS_ICON)
                return TRUE;
            *reinterpret_cast<HICON*>(result) =
                reinterpret_cast<HICON>(::SendMessageW(child, STM_GETICON, 0, 0));
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&icon));
    return icon;
}

BoxIcon IconOf(HICON shown)
{
    const std::pair<BoxIcon, LPCWSTR> systemIcons[] = {
        {BoxIcon::Information, IDI_ASTERISK},
        {BoxIcon::Warning, IDI_EXCLAMATION},
        {BoxIcon::Error, IDI_HAND},
        {BoxIcon::Question, IDI_QUESTION},
    };
    for (const auto& [icon, name] : systemIcons) {
        if (shown && shown == ::LoadIconW(nullptr, name))
            return icon;
    }
    return BoxIcon::None;
}

ShownBox Read(HWND box)
{
    ShownBox shown;
    shown.icon = IconOf(IconShown(box));
    wchar_t caption[256] = L"";
    ::GetWindowTextW(box, caption, 256);
    shown.caption = wxString(caption).utf8_string();
    for (const auto& [button, command] : commands) {
        if (::GetDlgItem(box, command))
            shown.buttons.push_back(button);
    }
    return shown;
}

// As a click on the button does: the box hears its command.
void Press(HWND box, BoxButton press)
{
    for (const auto& [button, command] : commands) {
        if (button == press)
            ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(box, command)));
    }
}

} // namespace

void AnswerMessageBox(const std::function<void()>& show, BoxButton press, ShownBox& shown)
{
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (HWND box = OpenMessageBox()) {
            poll.Stop();
            shown = Read(box);
            Press(box, press);
        }
    });
    poll.Start(10);
    show();
}
