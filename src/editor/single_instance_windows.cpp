#include "editor/single_instance.h"

#include "app/hand_over.h"
#include "editor/wx_strings.h"

#include <wx/app.h>

SingleInstance::SingleInstance(const std::string& place) : pipeName(place)
{
    // A mutex of the session's own namespace, named after the user.
    checker.Create(ToWx(place + ".lock"));
}

// The pipe's thread ends before the window's objects do.
SingleInstance::~SingleInstance() = default;

bool SingleInstance::AnotherIsRunning() const
{
    return checker.IsAnotherRunning();
}

bool SingleInstance::HandOver(const std::string& file) const
{
    return SendHandOver(pipeName, file);
}

void SingleInstance::Listen(std::function<void(const std::string&)> open)
{
    pipe = std::make_unique<HandOverPipe>(pipeName, [open](const std::string& path) {
        wxTheApp->CallAfter([open, path] { open(path); });
    });
}

std::optional<std::string> UserInstancePlace()
{
    return UserSessionName();
}
