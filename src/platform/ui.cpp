/*
 * Supplies an interface's default behaviour: message and waiting texts get their marked names
 * turned into plain bytes before ShowMessage or ShowStatus receives them, and Ask and ShowFailure
 * go through the virtual Message, so overriding it changes them too.
 */
#include "platform/ui.h"

#include "platform/shown_names.h"

#include <chrono>
#include <thread>

const char* PassName(Pass pass)
{
    switch (pass) {
    case Pass::Indexing:
        return "Indexing";
    case Pass::Profiling:
        return "Profiling";
    case Pass::Publishing:
        return "Publishing";
    case Pass::Removing:
        return "Removing";
    }
    return "";
}

BoxAnswer UserInterface::Message(const std::string& text, BoxKind kind)
{
    return ShowMessage(WithNamesAsTheyAre(text), kind);
}

BoxAnswer UserInterface::Ask(const std::string& question, const std::string& list, BoxKind kind)
{
    // The list goes in first, so its marks are still whole when Message reads them.
    return Message(WithValue(question, "%1", list), kind);
}

// The window's status bar shows where the pass is; the count is the
// console's.
void UserInterface::Progress(Pass pass, std::size_t /*count*/, const std::string& name)
{
    ShowStatus(std::string(PassName(pass)) + " " + name);
}

bool UserInterface::WaitUntil(const std::string& text, const std::function<bool()>& ready)
{
    ShowStatus(WithNamesAsTheyAre(text));
    // ready is asked before the first sleep, so a wait already over returns at once.
    while (!ready())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return true;
}

void UserInterface::ShowFailure(const std::string& text, const std::string&)
{
    Message(text, BoxKind::Plain);
}
