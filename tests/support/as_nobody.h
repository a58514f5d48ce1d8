// Permissions bind root only through another user: these helpers let a test
// that runs as root see what a user without the rights sees.
#pragma once

#include <functional>
#include <optional>
#include <string>

// Whether the tests run as root, whom permissions do not bind; never on
// Windows.
bool RunningAsRoot();

// Runs body in a child process that runs as the user nobody and returns the
// text body returned; nothing when the rights could not be dropped, or when
// body returned nothing or threw.
std::optional<std::string> AsNobody(const std::function<std::optional<std::string>()>& body);

// Opens folder and everything in it to every user, so that nobody may use it
// as its owner would; the test then closes what it means to.
void OpenToEveryone(const std::string& folder);
