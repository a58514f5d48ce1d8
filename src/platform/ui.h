// The core's only way to the user: message boxes, the status-bar text and the
// wait cursor. The GUI, the unattended run and the tests each install their
// own UserInterface; the core never knows which one it talks to.
#pragma once

#include <functional>
#include <string>

// The kinds of box the program shows: OK alone without icon, OK with the
// information icon, OK/Cancel with the exclamation icon, Yes/No with the
// question icon; Stop and Exclamation are OK boxes with those icons (refusals,
// and the file errors of opening and saving); YesNoCancel with the question
// icon is the save prompt.
enum class BoxKind { Plain, Information, OkCancel, YesNo, Stop, Exclamation, YesNoCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No };

class UserInterface {
public:
    virtual ~UserInterface() = default;
    virtual BoxAnswer ShowMessage(const std::string& text, BoxKind kind) = 0;
    virtual void ShowStatus(const std::string& text) = 0;
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
    // Opens the help book at the given page (a file path).
    virtual void OpenHelp(const std::string& page) = 0;
    // MessageBox's way in: text holds its names marked (shown_names.h).
    // Shown with the names' bytes as they are unless the interface shows
    // them otherwise, as a terminal does.
    virtual BoxAnswer ShowMarkedMessage(const std::string& text, BoxKind kind);
    // Opens a published page (a file path) in the desktop's web browser.
    virtual void OpenInBrowser(const std::string& page) = 0;
    // Something this run needs is held by another: shows text (its names
    // marked, as for ShowMarkedMessage) and waits, asking ready now and
    // then, until it answers true. False when the user gave up waiting. By
    // default the text goes to the status bar and the wait cannot be given up.
    virtual bool WaitUntil(const std::string& text, const std::function<bool()>& ready);
    // A failure (text as for ShowMarkedMessage) and the system's reason for
    // it ("No space left on device"), "" where it told none. By default a
    // plain box with the text alone.
    virtual void ShowFailure(const std::string& text, const std::string& reason);
};

// Installs the interface that receives every call below; nullptr restores the
// fallback, which prints to standard error and answers Cancel or No.
void SetUserInterface(UserInterface* ui);

// text holds each name and path it shows as MarkedName made it.
BoxAnswer MessageBox(const std::string& text, BoxKind kind);

// text with its first placeholder ("%1", "%2") replaced by value, as
// messages take the names and numbers they report.
inline std::string WithValue(std::string text, const char* placeholder, const std::string& value)
{
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, std::char_traits<char>::length(placeholder), value);
    return text;
}
void ShowFailure(const std::string& text, const std::string& reason);
void SetStatusText(const std::string& text);
void OpenHelp(const std::string& page);
void OpenInBrowser(const std::string& page);
// text holds its names as MarkedName made them.
bool WaitUntil(const std::string& text, const std::function<bool()>& ready);

// Shows the wait cursor for its lifetime.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
