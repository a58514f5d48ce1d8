// A window's accessible object as a screen reader gets it from Windows'
// accessibility interface (MSAA): from the window itself, through the
// system, whatever the window's toolkit answers with.
#pragma once

#include <wx/msw/wrapwin.h>

#include <oleacc.h>

#include <string>

class AccessibleObject {
public:
    explicit AccessibleObject(HWND window);
    ~AccessibleObject();
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    bool Found() const { return accessible != nullptr; }
    long ChildCount() const;
    // The name of child (CHILDID_SELF for the object itself), "" for none.
    std::string Name(long child) const;

private:
    IAccessible* accessible = nullptr;
};
