// The message of a page that could not be written, as a test's interface
// records it: the path's bytes as they are.
#pragma once

#include "platform/ui.h"
#include "publish/messages.h"

#include <string>

// what: the kind of page ("frame", "TOC", "default").
inline std::string FailureText(const std::string& path, const std::string& what)
{
    return WithValue(WithValue(PublishMessages::PageFailed, "%2", path), "%1", what);
}
