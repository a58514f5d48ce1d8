// How the window reads on a Linux desktop: the tree's labels in its narrow
// pane, a form that scrolls on a small screen, the title and header dialogs
// over the main window, and a start that writes no diagnostics.
#include "editor/dialogs.h"
#include "editor/file_tree_view.h"
#include "editor/form/controls.h"
#include "editor/form/dialogs.h"
#include "editor/form/tessarine_view.h"
#include "editor/frame_geometry.h"
#include "gtk_steps.h"
#include "support/node_lookup.h"
#include "toolkit.h"
#include "tree_rows.h"
#include "window_test.h"

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class ReadableWindowTest : public WindowTest {
protected:
    // The window as it is placed on a screen 1024 pixels wide and height tall.
    void PlaceOnScreen(int height)
    {
        const ScreenRect rect = MainFrameRect(1024, height);
        frame->SetSize(rect.x, rect.y, rect.width, rect.height);
        LayOut();
    }
};

// --- the tree ---

TEST_F(ReadableWindowTest, TreeLabelsReadWholeAtTheExamplesDeepestLevel)
{
    SKIP_WITHOUT(GtkStep::TreeCells);
    Start(WriteProjectFile("club.tne", CopyExampleContent()));
    LayOut();

    // The example opens with every folder expanded, down to the pages of
    // "Boat fleet" four levels below the root.
    const ShownColumn shown = MeasureColumn(frame->TreeView());
    EXPECT_EQ(shown.deepest, 5);
    // The column is as wide as its widest row needs, and no wider than that
    // or the pane: every label reads whole, scrolled where the pane is too
    // narrow for it.
    EXPECT_GE(shown.width, shown.widest);
    EXPECT_LE(shown.width, std::max(shown.widest, shown.visible)) << shown.widest;
}

// --- small screens ---

TEST(FitToWorkAreaTest, TheWindowMovesAndShrinksOnlyWhereTheWorkAreaIsSmaller)
{
    struct Case {
        const char* name;
        ScreenRect work;
        ScreenRect fitted;
    };
    const ScreenRect design = MainFrameRect(1024, 768); // 466, 0, 558 x 740
    const Case cases[] = {
        {"whole screen", {0, 0, 1024, 768}, design},
        {"panel at the bottom", {0, 0, 1024, 740}, design},
        {"panel at the top", {0, 32, 1024, 736}, {466, 32, 558, 736}},
        {"panels at the top and the bottom", {0, 27, 1024, 700}, {466, 27, 558, 700}},
        {"panel at the right", {0, 0, 990, 768}, {432, 0, 558, 740}},
        {"narrow work area", {100, 0, 500, 768}, {100, 0, 500, 740}},
    };
    for (const Case& c : cases) {
        const ScreenRect fitted = FitToWorkArea(design, c.work);
        EXPECT_EQ(std::tie(fitted.x, fitted.y, fitted.width, fitted.height),
                  std::tie(c.fitted.x, c.fitted.y, c.fitted.width, c.fitted.height))
            << c.name;
    }
}

// The lowest control of each page.
constexpr std::pair<int, int> lowestControls[] = {{0, 1017}, {1, 1102}};

TEST_F(ReadableWindowTest, OnASmallScreenTheFormScrollsToEveryControl)
{
    Start(WriteProjectFile("club.tne", CopyExampleContent()));
    CTessarineView& form = frame->FormView();
    auto* scrolling = dynamic_cast<wxScrolledWindow*>(form.GetParent());
    ASSERT_NE(scrolling, nullptr) << "the form lies in a pane that scrolls";
    wxScrolledWindow& pane = *scrolling;
    // 1024 x 600 cuts off the groups' lower edges, a netbook's 1024 x 520
    // whole rows of controls.
    PlaceOnScreen(600);
    EXPECT_GT(pane.GetVirtualSize().y, pane.GetClientSize().y);
    PlaceOnScreen(520);
    for (const auto& [page, id] : lowestControls) {
        SCOPED_TRACE(id);
        form.Tabs().SetSelection(page);
        LayOut();
        wxWindow& control = *form.Control(id);
        EXPECT_FALSE(pane.GetScreenRect().Contains(control.GetScreenRect()));
        pane.Scroll(0, pane.GetScrollRange(wxVERTICAL));
        LayOut();
        EXPECT_TRUE(pane.GetScreenRect().Contains(control.GetScreenRect()))
            << control.GetScreenRect().GetBottom() << " below " << pane.GetScreenRect().GetBottom();
        pane.Scroll(0, 0);
    }
}

TEST_F(ReadableWindowTest, OnASmallScreenAControlThatTakesTheFocusScrollsIntoView)
{
    Start(WriteProjectFile("club.tne", CopyExampleContent()));
    CTessarineView& form = frame->FormView();
    auto& pane = dynamic_cast<wxScrolledWindow&>(*form.GetParent());
    PlaceOnScreen(520);
    ASSERT_NO_FATAL_FAILURE(Activate());
    LayOut();
    // The lowest control of each page that takes the focus, then the
    // highest: the pane scrolls down and back up.
    struct Case {
        int page;
        int lowest;
        int highest;
    };
    const Case cases[] = {{0, FormId::Proxy2Becomes, FormId::CompanyName}, {1, 1102, 1078}};
    for (const auto& [page, lowest, highest] : cases) {
        form.Tabs().SetSelection(page);
        LayOut();
        for (const int id : {lowest, highest}) {
            SCOPED_TRACE(id);
            wxWindow& control = *form.Control(id);
            control.SetFocus();
            LayOut();
            EXPECT_EQ(wxWindow::FindFocus(), &control);
            EXPECT_TRUE(pane.GetScreenRect().Contains(control.GetScreenRect()))
                << control.GetScreenRect().GetTop() << ".." << control.GetScreenRect().GetBottom()
                << " in " << pane.GetScreenRect().GetTop() << ".."
                << pane.GetScreenRect().GetBottom();
        }
    }
}

// The strip of tabs: from the tab control's top to its current page's.
wxRect TabStripOnScreen(wxNotebook& tabs)
{
    const wxRect control = tabs.GetScreenRect();
    const int pageTop = tabs.GetCurrentPage()->GetScreenPosition().y;
    return wxRect(control.GetLeft(), control.GetTop(), control.GetWidth(),
                  pageTop - control.GetTop());
}

TEST_F(ReadableWindowTest, OnASmallScreenSwitchingTabsShowsTheTabStrip)
{
    Start(WriteProjectFile("club.tne", CopyExampleContent()));
    CTessarineView& form = frame->FormView();
    auto& pane = dynamic_cast<wxScrolledWindow&>(*form.GetParent());
    PlaceOnScreen(600);
    ASSERT_GT(TabStripOnScreen(form.Tabs()).GetHeight(), 0);
    // Scrolled to the foot of one page, the user switches to the other,
    // with the keyboard or by the tab control's own action.
    for (const int page : {1, 0}) {
        SCOPED_TRACE(page);
        pane.Scroll(0, pane.GetScrollRange(wxVERTICAL));
        LayOut();
        ASSERT_FALSE(pane.GetScreenRect().Contains(TabStripOnScreen(form.Tabs())));
        form.Tabs().SetSelection(page);
        LayOut();
        EXPECT_TRUE(pane.GetScreenRect().Contains(TabStripOnScreen(form.Tabs())))
            << TabStripOnScreen(form.Tabs()).GetTop() << " above " << pane.GetScreenRect().GetTop();
    }
}

TEST_F(ReadableWindowTest, AtTheDesignSizeTheWholeFormShowsAndNothingScrolls)
{
    Start(WriteProjectFile("club.tne", CopyExampleContent()));
    LayOut();
    CTessarineView& form = frame->FormView();
    auto* scrolling = dynamic_cast<wxScrolledWindow*>(form.GetParent());
    ASSERT_NE(scrolling, nullptr) << "the form lies in a pane that scrolls";
    wxScrolledWindow& pane = *scrolling;
    EXPECT_EQ(pane.GetVirtualSize(), pane.GetClientSize());
    EXPECT_EQ(form.GetSize(), pane.GetClientSize());
    for (const auto& [page, id] : lowestControls) {
        form.Tabs().SetSelection(page);
        LayOut();
        EXPECT_TRUE(pane.GetScreenRect().Contains(form.Control(id)->GetScreenRect())) << id;
    }
}

// --- the keyboard focus after Raise and Lower ---

// The form's text fields that show a selection.
std::vector<int> FieldsShowingASelection(CTessarineView& form)
{
    std::vector<int> selected;
    for (const FormControl& control : FormControls()) {
        if (ShowsASelection(*form.Control(control.id)))
            selected.push_back(control.id);
    }
    return selected;
}

TEST_F(ReadableWindowTest, AfterRaiseAndLowerTheTreeHasTheFocusAndNoFieldShowsASelection)
{
    Start(WriteProjectFile("club.tne", CopyExampleContent()));
    ASSERT_NO_FATAL_FAILURE(Activate());
    LayOut();
    CFileTreeView& tree = frame->TreeView();
    CTessarineView& form = frame->FormView();
    const wxDataViewItem item = tree.ItemOf(
        NodeBelow(document.Project().Root, "1_The_club/2_Committee.htm"));
    tree.Select(item);
    wxDataViewEvent changed(wxEVT_DATAVIEW_SELECTION_CHANGED, &tree, item);
    tree.ProcessWindowEvent(changed);
    // Clicked with the mouse, each button takes the focus; raised to the
    // top, the page's Raise turns grey while it has it.
    for (const int button : {FormId::Raise, FormId::Lower, FormId::Lower}) {
        SCOPED_TRACE(button);
        ClickButton(*form.Control(button));
        LayOut();
        EXPECT_TRUE(TreeHasFocus(tree));
        EXPECT_EQ(FieldsShowingASelection(form), std::vector<int>());
    }
}

// --- picture buttons ---

TEST_F(ReadableWindowTest, PictureButtonsAreTheToolkitsButtonsAroundTheSymbolAlone)
{
    LayOut();
    const std::pair<int, wxSize> cases[] = {
        {FormId::RefreshIndex, {27, 23}},
        {FormId::HomePage, {27, 23}},
        {FormId::ChooseFolder, {16, 23}},
    };
    for (const auto& [id, size] : cases) {
        SCOPED_TRACE(id);
        auto* button = dynamic_cast<wxBitmapButton*>(frame->FormView().Control(id));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetSize(), size) << "as large as the design's picture";
        EXPECT_TRUE(HasTheToolkitsButtonFrame(*button));
        // The picture's own raised edge and face are left to the toolkit's
        // frame.
        const wxImage symbol = button->GetBitmapLabel().ConvertToImage();
        EXPECT_EQ(symbol.GetSize(), size - wxSize(3, 3));
        EXPECT_TRUE(symbol.IsTransparent(0, 0));
        int opaque = 0;
        for (int y = 0; y < symbol.GetHeight(); ++y) {
            for (int x = 0; x < symbol.GetWidth(); ++x)
                opaque += symbol.IsTransparent(x, y) ? 0 : 1;
        }
        EXPECT_GT(opaque, 0) << "the symbol itself shows";
    }
}

// --- dialogs ---

struct ShownDialog {
    wxWindow* parent = nullptr;
    wxRect rect;
};

// Opens a dialog with open and records where it showed, then cancels it.
ShownDialog ShowAndCancel(const std::function<void()>& open)
{
    ShownDialog shown;
    wxTheApp->CallAfter([&shown] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            if (!dialog || !dialog->IsModal())
                continue;
            shown = {dialog->GetParent(), dialog->GetScreenRect()};
            dialog->EndModal(wxID_CANCEL);
        }
    });
    open();
    return shown;
}

TEST_F(ReadableWindowTest, TitleAndHeaderDialogsOpenCentredOverTheMainWindow)
{
    LayOut();
    WxFormDialogs dialogs(frame->FormView());
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"title", [&dialogs] {
             std::string title = "Our history";
             dialogs.EditTitle(title);
         }},
        {"header", [&dialogs] {
             std::string header = "<HEAD>";
             dialogs.EditHeader(header);
         }},
    };
    const wxPoint windowCentre = frame->GetScreenRect().GetPosition() +
                                 frame->GetScreenRect().GetSize() / 2;
    for (const auto& [name, open] : cases) {
        SCOPED_TRACE(name);
        const ShownDialog shown = ShowAndCancel(open);
        EXPECT_EQ(shown.parent, frame.get());
        const wxPoint centre = shown.rect.GetPosition() + shown.rect.GetSize() / 2;
        EXPECT_LE(std::abs(centre.x - windowCentre.x), 1) << centre.x;
        EXPECT_LE(std::abs(centre.y - windowCentre.y), 1) << centre.y;
    }
}

// --- start-up ---

class RecordingLog : public wxLog {
public:
    std::vector<std::string> messages;

protected:
    void DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&) override
    {
        messages.push_back(message.utf8_string());
    }
};

TEST_F(ReadableWindowTest, StartingAWindowLogsNothing)
{
    RecordingLog log;
    wxLog* previous = wxLog::SetActiveTarget(&log);
    CTessarineDoc startedDocument(chooser, config, ui);
    auto* started = new CMainFrame(startedDocument);
    EXPECT_TRUE(startedDocument.Start(CopyExampleContent()));
    started->Show();
    LayOut();
    started->Destroy();
    RunDeferred();
    wxLog::SetActiveTarget(previous);
    EXPECT_EQ(log.messages, std::vector<std::string>());
}

} // namespace
