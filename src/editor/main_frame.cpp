#include "editor/main_frame.h"

#include "app/program_files.h"
#include "editor/accessibility.h"
#include "editor/commands.h"
#include "editor/dialogs.h"
#include "editor/document.h"
#include "editor/file_tree_view.h"
#include "editor/form/pane.h"
#include "editor/form/tessarine_view.h"
#include "editor/frame_geometry.h"
#include "editor/help.h"
#include "editor/program_icon.h"
#include "editor/texts.h"
#include "editor/wx_strings.h"
#include "platform/shown_names.h"
#include "platform/ui.h"
#include "project/operations.h"
#include "project/publish_commands.h"

#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/eventfilter.h>
#include <wx/icon.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>

namespace {

constexpr long frameStyle = wxDEFAULT_FRAME_STYLE & ~(wxRESIZE_BORDER | wxMAXIMIZE_BOX);
// No size grip: the window cannot be resized.
constexpr long statusBarStyle = wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE;
constexpr int treeColumnWidth = 160;
constexpr int statusBarDesignId = 59393;
constexpr int splitterDesignId = 59648;

class ProjectDropTarget : public wxFileDropTarget {
public:
    explicit ProjectDropTarget(CMainFrame& frame) : frame(frame) {}

    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override
    {
        std::vector<std::string> paths;
        for (const wxString& file : files)
            paths.push_back(FromWx(file));
        frame.OpenFilesLater(std::move(paths));
        return true;
    }

private:
    CMainFrame& frame;
};

// While a window holds the mouse, wxGTK sends no key to any key hook, and
// context help mode holds it: Esc is taken here, from whichever control has
// the focus.
class EscapeFilter : public wxEventFilter {
public:
    explicit EscapeFilter(CMainFrame& frame) : frame(frame) {}

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_KEY_DOWN
            || static_cast<wxKeyEvent&>(event).GetKeyCode() != WXK_ESCAPE)
            return Event_Skip;
        frame.LeaveContextHelp();
        return Event_Processed;
    }

private:
    CMainFrame& frame;
};

// The design's place on the screen, kept inside the work area (the screen
// without the desktop's panels).
wxRect FrameRectOnPrimaryDisplay()
{
    const wxDisplay display;
    const wxRect screen = display.GetGeometry();
    const wxRect work = display.GetClientArea();
    const FrameRectangle rect =
        FitToWorkArea(MainFrameRect(screen.width, screen.height),
                      {work.x - screen.x, work.y - screen.y, work.width, work.height});
    return wxRect(screen.x + rect.x, screen.y + rect.y, rect.width, rect.height);
}

} // namespace

CMainFrame::CMainFrame(CTessarineDoc& document)
    : wxFrame(nullptr, wxID_ANY, ToWx(document.Caption()), wxDefaultPosition, wxDefaultSize,
              frameStyle),
      document(document), escapeFilter(std::make_unique<EscapeFilter>(*this))
{
    SetSize(FrameRectOnPrimaryDisplay());
    wxIcon icon;
    icon.CopyFromBitmap(ProgramIcon());
    SetIcon(icon);
    BuildMenuBar();
    BuildClient();
    wxStatusBar* bar = CreateStatusBar(1, statusBarStyle);
    SetAccessibleId(*bar, statusBarDesignId);
    MakeStatusBarRole(*bar);
    SetDropTarget(new ProjectDropTarget(*this));

    document.AttachViews({treeView, formView});
    document.StateChanged = [this] { ShowDocumentState(); };
    ShowDocumentState();

    Bind(wxEVT_MENU, &CMainFrame::OnMenu, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this);
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_LEFT_DOWN, &CMainFrame::OnLeftDown, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CMainFrame::OnCaptureLost, this);
}

CMainFrame::~CMainFrame()
{
    if (contextHelp)
        wxEvtHandler::RemoveFilter(escapeFilter.get());
    if (HasCapture())
        ReleaseMouse();
    document.StateChanged = nullptr;
    document.DetachViews();
}

void CMainFrame::BuildMenuBar()
{
    auto* menuBar = new wxMenuBar;
    for (const MenuDef& menuDef : MainMenu()) {
        auto* menu = new wxMenu;
        for (const MenuItemDef& item : menuDef.items) {
            if (item.command == Command::None)
                menu->AppendSeparator();
            else
                menu->Append(WxIdOf(item.command), ToWx(item.text), ToWx(item.prompt),
                             item.checkable ? wxITEM_CHECK : wxITEM_NORMAL);
        }
        menuBar->Append(menu, ToWx(menuDef.title));
    }
    SetMenuBar(menuBar);
}

// The split bar never moves: no sash to drag, no resize cursor, no unsplit
// on a double click.
void CMainFrame::BuildClient()
{
    auto* splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxSP_NOSASH);
    SetAccessibleId(*splitter, splitterDesignId);
    treeView = new CFileTreeView(splitter, document.Project());
    auto* formPane = new FormPane(splitter);
    formView = new CTessarineView(formPane, document.Project(), *treeView);
    formPane->Hold(*formView);
    treeView->SelectionChanged = [form = formView] { form->OnTreeSelChanged(); };
    splitter->SetMinimumPaneSize(0);
    splitter->SetSashGravity(0);
    splitter->SplitVertically(treeView, formPane, treeColumnWidth);
}

// --- commands ---

bool CMainFrame::RunCommand(int command)
{
    if (!EvaluateCommand(command).enabled)
        return false;
    Execute(command);
    return true;
}

CMainFrame::CommandState CMainFrame::EvaluateCommand(int command)
{
    tnProject& project = document.Project();
    const bool rootPresent = MayActOn(&project.Root);
    switch (command) {
    case Command::Save:
        project.RefreshModifiedFlag();
        return {project.IsModified(), std::nullopt};
    case Command::RecentFile:
        return {document.Recent().Path().has_value(), std::nullopt};
    case Command::CheckCompleteness:
    case Command::PublishWebSite:
    case Command::TakeTitles:
    case Command::IgnoreEmptyFolders:
        return {rootPresent, std::nullopt};
    case Command::LinkToTne:
        return {rootPresent, project.Settings.LinkToProductSite};
    case Command::ViewWebSite:
        return {!PublishedHomeFrameset(project).empty(), std::nullopt};
    default:
        return {};
    }
}

void CMainFrame::Execute(int command)
{
    tnProject& project = document.Project();
    switch (command) {
    case Command::New:
        document.New();
        break;
    case Command::Open:
        document.Open();
        break;
    case Command::Save:
        document.Save();
        break;
    case Command::SaveAs:
        document.SaveAs();
        break;
    case Command::RecentFile:
        document.OpenRecent();
        break;
    case Command::Exit:
        Close();
        break;
    case Command::CheckCompleteness:
        CheckCompleteness(project);
        break;
    case Command::PublishWebSite:
        ShowPublished(Publish(project, true));
        break;
    case Command::LinkToTne:
        ToggleLinkToProductSite(project);
        break;
    case Command::TakeTitles:
        TakeTitles(project, BoxKind::Information);
        break;
    case Command::IgnoreEmptyFolders:
        IgnoreEmptyFolders(project, BoxKind::Information);
        break;
    case Command::ViewWebSite:
        project.Ui().OpenInBrowser(PublishedHomeFrameset(project));
        break;
    case Command::HelpContents:
    case Command::Help:
        ShowHelpContents();
        break;
    case Command::ContextHelp:
        EnterContextHelp();
        break;
    case Command::NextPane:
    case Command::PreviousPane:
        FocusOtherPane();
        break;
    case Command::About:
        CAboutDlg(this).ShowModal();
        break;
    default:
        // Undo, cut, copy and paste have no handler: their keys do nothing.
        break;
    }
}

// The final message keeps its words; how many pages the run wrote and
// changed, and what became of the image set, are left in the status bar
// once it has been read.
void CMainFrame::ShowPublished(const PublishReport& report)
{
    if (!WentAhead(report.outcome))
        return;
    std::string told = PublishedPagesText(report) + ".";
    if (!report.nothingPublished.empty())
        told += " " + WithNamesAsTheyAre(report.nothingPublished);
    const std::string imageSet =
        ProvideShippedImageSet(report, document.Project().Settings).line;
    if (!imageSet.empty())
        told += " " + imageSet;
    document.Project().Ui().ShowStatus(told);
}

void CMainFrame::OnMenu(wxCommandEvent& event)
{
    const int command = CommandOfWxId(event.GetId());
    if (command == Command::None)
        event.Skip();
    else
        RunCommand(command);
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const int command = CommandOfWxId(event.GetId());
    if (command == Command::None) {
        event.Skip();
        return;
    }
    const CommandState state = EvaluateCommand(command);
    event.Enable(state.enabled);
    if (state.checked)
        event.Check(*state.checked);
}

// GTK hands a key to the focused field before the menu's accelerators; the
// design's table comes first, even in the form's text fields.
void CMainFrame::OnCharHook(wxKeyEvent& event)
{
    const int command = AcceleratorCommand(event.GetModifiers(), event.GetKeyCode());
    if (command == Command::None)
        event.Skip();
    else
        RunCommand(command);
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto() && !document.SaveModified()) {
        event.Veto();
        return;
    }
    Destroy();
}

void CMainFrame::OpenFilesLater(std::vector<std::string> paths)
{
    CallAfter([this, paths] {
        for (const std::string& path : paths)
            document.OpenPath(path);
    });
}

// --- document state, panes, status and help ---

void CMainFrame::ShowDocumentState()
{
    SetTitle(ToWx(document.Caption()));
    GetMenuBar()->SetLabel(WxIdOf(Command::RecentFile), document.Recent().MenuText());
}

void CMainFrame::FocusOtherPane()
{
    wxWindow* focus = FindFocus();
    const bool inForm = focus && (focus == formView || formView->IsDescendant(focus));
    if (inForm)
        treeView->SetFocus();
    else
        formView->SetFocus();
}

// The status texts of the frame go through the project's interface, like
// those of long work, so that one writer decides what the bar shows.
void CMainFrame::ShowIdleText()
{
    document.Project().Ui().ShowStatus(Texts::IdleStatus);
}

void CMainFrame::DoGiveHelp(const wxString& text, bool show)
{
    if (show)
        document.Project().Ui().ShowStatus(FromWx(text));
    else
        ShowIdleText();
}

void CMainFrame::ShowHelpContents()
{
    document.Project().Ui().OpenHelp(HelpContentsPage());
}

void CMainFrame::EnterContextHelp()
{
    if (contextHelp)
        return;
    contextHelp = true;
    SetCursor(wxCursor(wxCURSOR_QUESTION_ARROW));
    CaptureMouse();
    wxEvtHandler::AddFilter(escapeFilter.get());
    document.Project().Ui().ShowStatus(Texts::ContextHelpStatus);
}

void CMainFrame::LeaveContextHelp()
{
    if (!contextHelp)
        return;
    contextHelp = false;
    wxEvtHandler::RemoveFilter(escapeFilter.get());
    if (HasCapture())
        ReleaseMouse();
    SetCursor(wxNullCursor);
    ShowIdleText();
}

// In context help mode the frame holds the mouse: the next click anywhere
// asks for help.
void CMainFrame::OnLeftDown(wxMouseEvent& event)
{
    if (!contextHelp) {
        event.Skip();
        return;
    }
    LeaveContextHelp();
    ShowHelpContents();
}

void CMainFrame::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    LeaveContextHelp();
}
