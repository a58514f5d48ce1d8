#include "editor/form/style.h"

#include "editor/compact_style.h"

#include <wx/window.h>

void FitPictureToButton(wxWindow& button)
{
    AddWidgetCss(button.GetHandle(), "button { padding: 0; min-width: 0; min-height: 0; }");
}

void UseSmallIndicator(wxWindow& button)
{
    AddWidgetCss(button.GetHandle(),
                 "checkbutton, radiobutton { padding: 0; min-height: 0; }"
                 " check, radio { min-width: 10px; min-height: 10px;"
                 " margin: 0 3px 0 0; -gtk-icon-transform: scale(0.75); }");
}
