/*
 * Holds one counted reference to the window's client object from construction to destruction; when
 * the system gives none, the pointer stays null and the queries answer 0 or an empty string.
 */
#include "accessible_windows.h"

#include <wx/string.h>

AccessibleObject::AccessibleObject(HWND window)
{
    void* found = nullptr;
    if (SUCCEEDED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                               __uuidof(IAccessible), &found)))
        accessible = static_cast<IAccessible*>(found);
}

AccessibleObject::~AccessibleObject()
{
    if (accessible)
        accessible->Release();
}

long AccessibleObject::ChildCount() const
{
    long count = 0;
    if (!accessible || accessible->get_accChildCount(&count) != S_OK)
        return 0;
    return count;
}

std::string AccessibleObject::Name(long child) const
{
    if (!accessible)
        return "";
    VARIANT which;
    ::VariantInit(&which);
    which.vt = VT_I4;
    which.lVal = child;
    BSTR name = nullptr;
    std::string text;
    // A success code other than S_OK, such as S_FALSE, also counts as no name.
    if (accessible->get_accName(which, &name) == S_OK && name)
        text = wxString(name).utf8_string();
    ::SysFreeString(name);
    return text;
}
