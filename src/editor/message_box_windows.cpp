#include "editor/message_box.h"

#include "editor/texts.h"
#include "editor/wx_strings.h"

#include <wx/msw/wrapwin.h>
#include <wx/window.h>

namespace {

UINT BoxStyle(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Plain:
        return MB_OK;
    case BoxKind::Information:
        return MB_OK | MB_ICONINFORMATION;
    case BoxKind::OkCancel:
        return MB_OKCANCEL | MB_ICONEXCLAMATION;
    case BoxKind::YesNo:
        return MB_YESNO | MB_ICONQUESTION;
    case BoxKind::Stop:
        return MB_OK | MB_ICONHAND;
    case BoxKind::Exclamation:
        return MB_OK | MB_ICONEXCLAMATION;
    case BoxKind::YesNoCancel:
        return MB_YESNOCANCEL | MB_ICONQUESTION;
    }
    return MB_OK;
}

BoxAnswer AnswerOfBox(int pressed)
{
    switch (pressed) {
    case IDYES:
        return BoxAnswer::Yes;
    case IDNO:
        return BoxAnswer::No;
    case IDCANCEL:
        return BoxAnswer::Cancel;
    default:
        return BoxAnswer::Ok;
    }
}

} // namespace

// Modal to the window it is shown over, or to the program's windows.
BoxAnswer ShowMessageBox(wxWindow* parent, const std::string& text, BoxKind kind)
{
    const HWND owner = parent ? static_cast<HWND>(parent->GetHWND()) : nullptr;
    const UINT modal = owner ? MB_APPLMODAL : MB_TASKMODAL;
    return AnswerOfBox(::MessageBoxW(owner, ToWx(text).wc_str(), ToWx(Texts::AppTitle).wc_str(),
                                     BoxStyle(kind) | modal));
}
