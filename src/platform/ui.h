// The core's only way to the user. Whoever runs the core (the window, the
// unattended run, a test) hands it a UserInterface, and the core tells it
// what happens through typed calls: a message, a question with its list,
// the progress of a long pass, the wait cursor. Each interface shows them
// its own way; none reads back a text the core formatted.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The kinds of box the program shows: OK alone without icon, OK with the
// information icon, OK/Cancel with the exclamation icon, Yes/No with the
// question icon; Stop and Exclamation are OK boxes with those icons (refusals,
// and the file errors of opening and saving); YesNoCancel with the question
// icon is the save prompt.
enum class BoxKind { Plain, Information, OkCancel, YesNo, Stop, Exclamation, YesNoCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No };

// The long passes over a site whose progress the user follows.
enum class Pass { Indexing, Profiling, Publishing, Removing };

// The word a pass's progress begins with: "Indexing", "Publishing" ...
const char* PassName(Pass pass);

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // A message box; text holds its names marked (shown_names.h). Shown with
    // the names' bytes as they are unless the interface shows them
    // otherwise, as a terminal does.
    virtual BoxAnswer Message(const std::string& text, BoxKind kind);
    // A question about the names in list, one a line, marked as for Message;
    // question holds "%1" where the list goes.
    virtual BoxAnswer Ask(const std::string& question, const std::string& list, BoxKind kind);
    // The count-th step of a pass (from 1), at name: a node's output path or
    // a folder's disk path.
    virtual void Progress(Pass pass, std::size_t count, const std::string& name);
    // A status text of the program's own, no step of a pass.
    virtual void ShowStatus(const std::string& text) = 0;
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
    // Opens the help book at the given page (a file path).
    virtual void OpenHelp(const std::string& page) = 0;
    // Opens a published page (a file path) in the desktop's web browser.
    virtual void OpenInBrowser(const std::string& page) = 0;
    // Something this run needs is held by another: shows text (its names
    // marked, as for Message) and waits, asking ready now and then, until it
    // answers true. False when the user gave up waiting. By default the text
    // goes to the status bar and the wait cannot be given up.
    virtual bool WaitUntil(const std::string& text, const std::function<bool()>& ready);
    // A failure (text as for Message) and the system's reason for it ("No
    // space left on device"), "" where it told none. By default a plain box
    // with the text alone.
    virtual void ShowFailure(const std::string& text, const std::string& reason);

protected:
    // Shows a box whose text holds its names' bytes as they are.
    virtual BoxAnswer ShowMessage(const std::string& text, BoxKind kind) = 0;
};

// Counts the steps of one pass as it tells the user of each.
class PassProgress {
public:
    PassProgress(UserInterface& ui, Pass pass) : ui(ui), pass(pass) {}
    void Step(const std::string& name) { ui.Progress(pass, ++count, name); }

private:
    UserInterface& ui;
    Pass pass;
    std::size_t count = 0;
};

// text with its first placeholder ("%1", "%2") replaced by value, as
// messages take the names and numbers they report.
inline std::string WithValue(std::string text, const char* placeholder, const std::string& value)
{
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, std::char_traits<char>::length(placeholder), value);
    return text;
}

// Shows ui's wait cursor for its lifetime.
class WaitCursor {
public:
    explicit WaitCursor(UserInterface& ui) : ui(ui) { ui.BeginWait(); }
    ~WaitCursor() { ui.EndWait(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    UserInterface& ui;
};
