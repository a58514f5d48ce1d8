// The main window: menu 128 with its enabling rules, the accelerator table,
// the locked split between the tree pane and the form, the one-pane status
// bar, help and context help, and files dropped onto the window.
#pragma once

#include <wx/frame.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CFileTreeView;
struct PublishReport;
class CTessarineDoc;
class CTessarineView;
class wxEventFilter;

class CMainFrame : public wxFrame {
public:
    // Sized and placed on the primary display, not yet shown. The document
    // must outlive the frame.
    explicit CMainFrame(CTessarineDoc& document);
    ~CMainFrame() override;

    CFileTreeView& TreeView() { return *treeView; }
    CTessarineView& FormView() { return *formView; }

    // Runs a command of the design (menu or key) when its enabling rule
    // allows; false when it did not run.
    bool RunCommand(int command);
    // Opens each file in turn with the Open flow, once the event that
    // brought them has returned: a save prompt inside a drop or a socket
    // callback would block them.
    void OpenFilesLater(std::vector<std::string> paths);
    void ShowIdleText();
    // Ends context help mode without help, as Esc does.
    void LeaveContextHelp();

    // Menu prompts while an item is highlighted; the idle text once the
    // menu closes.
    void DoGiveHelp(const wxString& text, bool show) override;

private:
    struct CommandState {
        bool enabled = true;
        std::optional<bool> checked;
    };

    void BuildMenuBar();
    void BuildClient();
    // Save's rule first brings the modified flag up to date.
    CommandState EvaluateCommand(int command);
    void Execute(int command);
    void ShowDocumentState();
    void FocusOtherPane();
    void ShowHelpContents();
    void EnterContextHelp();

    void ShowPublished(const PublishReport& report);
    void OnMenu(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    CTessarineDoc& document;
    CFileTreeView* treeView = nullptr;
    CTessarineView* formView = nullptr;
    bool contextHelp = false;
    // Takes Esc while in context help mode, before any window sees it.
    std::unique_ptr<wxEventFilter> escapeFilter;
};
