// What a publish run checks before it deletes or writes anything.
#pragma once

#include <string>

class tnNode;
class UserInterface;

// Whether path is a home frameset that Tessarine wrote: a regular file whose
// first frame is the "toc" frame. Only such a file may be deleted or
// replaced in the user's folder beside the content folder.
bool IsTessarineFrameset(const std::string& path);

// Why the run must not go ahead, or "" when it may.
std::string RefusalReason(const tnNode& root);

// Names the exposed folders that could not be listed, in one message; true
// when there were any.
bool ReportUnreadableFolders(const tnNode& root, UserInterface& ui);
