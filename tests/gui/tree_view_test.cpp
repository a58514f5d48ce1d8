// The tree pane: which nodes get items, their texts, pictures and expansion,
// the two hide options, the selection record, and the expansions that are
// the user's choice as opposed to the program's own.
#include "editor/commands.h"
#include "editor/file_tree_view.h"
#include "editor/tree_images.h"
#include "model/rules.h"
#include "support/node_lookup.h"
#include "support/recording_ui.h"
#include "support/stored_rules.h"
#include "support/temp_folder.h"
#include "tree_rows.h"
#include "window_test.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// site/
//   a_page.htm              an exposed page
//   b_notes.txt             an ignored file
//   club/                   display page and banner
//   events/                 banner only
//   images/logo.png         a hidden folder (ignored folder name)
//   news/                   display page only
//   plain/                  neither; its only children are ignored files
class TreeViewTest : public ::testing::Test {
protected:
    // The files exist before the content folder is set, and the view is attached before the first
    // update, so that update fills the tree with the whole fixture. The selection callback is in
    // place by then too: tests compare the counter with a value they took themselves, not with
    // zero.
    TreeViewTest()
    {
        for (const char* file :
             {"a_page.htm", "b_notes.txt", "club/tnFolder.htm", "club/tnBanner.htm",
              "club/first.htm", "club/second.htm", "club/third.htm", "events/tnBanner.htm",
              "events/race.htm", "images/logo.png", "news/tnFolder.htm", "news/today.htm",
              "plain/readme.txt", "plain/todo.txt"})
            folder.MakeFile("site/" + std::string(file), "<p>x</p>");
        frame->Show();
        view = new CFileTreeView(frame, project);
        project.OnNewDocument();
        project.Settings.SetContentFolder(folder / "site");
        project.AddView(*view);
        view->SelectionChanged = [this] { ++selectionChanges; };
        project.InitialUpdate();
        // Saved: from here on, only what a test does is a change.
        EXPECT_EQ(SaveProject(project, folder / "site.tne"), SaveResult::Saved);
    }

    // The view is a child of the frame and goes with it, so the project must let go of it first.
    // Destroy puts off the deletion of a top-level window until idle time. ProcessIdle brings that
    // about here, while the project and the folder still exist.
    ~TreeViewTest() override
    {
        project.RemoveView(*view);
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    tnNode& Node(const std::string& relative) { return NodeBelow(project.Root, relative); }

    wxDataViewItem Item(const std::string& relative) { return view->ItemOf(Node(relative)); }

    std::string Text(const std::string& relative)
    {
        return view->GetItemText(Item(relative)).utf8_string();
    }

    // The relative paths of every node with an item, walking the control.
    std::set<std::string> Shown()
    {
        std::set<std::string> paths;
        // An invalid item stands for the invisible parent of the top rows, so the walk begins
        // above the site's root.
        CollectShown(wxDataViewItem(), "", paths);
        return paths;
    }

    // Walks the control's store, so items below collapsed folders are found too. The root's path
    // is empty and adds no slash: its child gives "club", whose child gives "club/" + "first.htm".
    // Comparing the resulting set says nothing about order, which RowNodes is for.
    void CollectShown(const wxDataViewItem& parent, const std::string& prefix,
                      std::set<std::string>& paths)
    {
        CFileTreeView& tree = *view;
        for (int index = 0; index < tree.GetChildCount(parent); ++index) {
            const wxDataViewItem item = tree.GetNthChild(parent, index);
            const tnNode* node = view->NodeOf(item);
            const std::string path =
                node == &project.Root ? "" : prefix + node->Name + node->Extension;
            paths.insert(path);
            CollectShown(item, path.empty() ? "" : path + "/", paths);
        }
    }

    // The index of the picture the item shows, -1 for none of them.
    int Picture(const std::string& relative)
    {
        // The shown icon and the candidates take the same way from icon to bitmap to image, so
        // equal pictures give equal pixels. The first match wins, which is unambiguous as long as
        // AllPicturesDiffer holds.
        const wxImage shown = wxBitmap(view->GetItemIcon(Item(relative))).ConvertToImage();
        const wxVector<wxBitmapBundle> pictures = TreePictures();
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            const wxIcon icon = pictures[index].GetIcon(wxSize(16, 16));
            const wxImage picture = wxBitmap(icon).ConvertToImage();
            if (SamePixels(shown, picture))
                return static_cast<int>(index);
        }
        return -1;
    }

    static bool SamePixels(const wxImage& a, const wxImage& b)
    {
        // The sizes must agree before the bytes are compared, as std::equal reads as many bytes
        // from b as a has.
        if (a.GetSize() != b.GetSize())
            return false;
        // An image keeps three bytes a pixel, red, green and blue: 16 x 16 gives 768. Transparency
        // is stored apart and is not compared.
        const std::size_t bytes = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3;
        return std::equal(a.GetData(), a.GetData() + bytes, b.GetData());
    }

    bool Expanded(const std::string& relative) { return view->IsExpanded(Item(relative)); }

    // The nodes of parent's child rows, as the view draws them.
    std::vector<const tnNode*> RowNodes(const wxDataViewItem& parent)
    {
        // Holds the nodes' addresses, so comparing with ChildNodes checks both the identity and
        // the order of the rows.
        std::vector<const tnNode*> nodes;
        for (const wxDataViewItem& row : RowsShown(*view, parent))
            nodes.push_back(view->NodeOf(row));
        return nodes;
    }

    static std::vector<const tnNode*> ChildNodes(const tnNode& parent)
    {
        std::vector<const tnNode*> nodes;
        for (const auto& child : parent.Children)
            nodes.push_back(child.get());
        return nodes;
    }

    // Sets both options at each call, so Hide(false, false) undoes any earlier one. It refreshes
    // the tree without a re-index, so the nodes stay and just their items come and go.
    void Hide(bool ignoredFiles, bool definitions)
    {
        project.Settings.HideIgnoredFiles = ignoredFiles;
        project.Settings.HideDefinitions = definitions;
        project.Refresh(REFRESH_TREE);
    }

    // What the user does with the mouse: GTK raises the same events.
    void UserCollapses(const std::string& relative) { view->Collapse(Item(relative)); }
    void UserExpands(const std::string& relative) { view->Expand(Item(relative)); }
    // wxGTK raises no event for its own Select: send the one a click raises.
    void UserSelects(const std::string& relative)
    {
        CFileTreeView& tree = *view;
        tree.Select(Item(relative));
        wxDataViewEvent event(wxEVT_DATAVIEW_SELECTION_CHANGED, &tree, Item(relative));
        tree.HandleWindowEvent(event);
        // Work that waits for idle time is done before the test looks at the selection.
        wxTheApp->ProcessIdle();
    }

    // Reads the stored rule and not the control's state. The tests take an empty string as no
    // choice of the user, and otherwise expect COLLAPSED or EXPANDED.
    std::string ExpansionEntry(const std::string& relative)
    {
        return StoredRule(project.Rules, ExpansionMap, Node(relative).GetKey());
    }

    // Members go in reverse order: the project before the ui it was given, and the folder on disk
    // last of all. The frame and the view are plain pointers because wx deletes windows itself, so
    // the destructor above sees to them.
    TempFolder folder;
    RecordingUi ui;
    tnProject project{ui};
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "tree");
    CFileTreeView* view = nullptr;
    int selectionChanges = 0;
};

// The fixture's 14 files, its five folders and the root, whose path is empty: 20 paths. A test
// that adds a file to the fixture must add it here, too. Being a set, it is sorted whatever order
// it is written in.
const std::set<std::string> everyNode = {
    "", "a_page.htm", "b_notes.txt", "club", "club/first.htm", "club/second.htm",
    "club/third.htm", "club/tnFolder.htm", "club/tnBanner.htm", "events", "events/race.htm",
    "events/tnBanner.htm", "images", "images/logo.png", "news", "news/today.htm",
    "news/tnFolder.htm", "plain", "plain/readme.txt", "plain/todo.txt"};

// --- which nodes are shown, with what ---

TEST_F(TreeViewTest, EveryNodeShowsItsTitleAndTheKindsPicture)
{
    EXPECT_EQ(Shown(), everyNode);
    // A kind's value serves as the index of its picture, so it can be compared with what Picture
    // returns.
    const std::map<std::string, int> pictures = {
        {"", Kind::ExposedFolder},          {"a_page.htm", Kind::ExposedFile},
        {"b_notes.txt", Kind::IgnoredFile}, {"images", Kind::Hidden},
        {"club/tnFolder.htm", Kind::DisplayPage}, {"club/tnBanner.htm", Kind::Banner},
        {"news", Kind::ExposedFolder}};
    for (const auto& [path, picture] : pictures) {
        EXPECT_EQ(Picture(path), picture) << path;
        EXPECT_EQ(Text(path), Node(path).Title) << path;
    }
    // Definition files have fixed titles, which do not come from their file names.
    EXPECT_EQ(Text("club/tnFolder.htm"), "Folder Definition");
    EXPECT_EQ(Text("club/tnBanner.htm"), "Banner");
}

TEST_F(TreeViewTest, RowsFollowTheChildrenOrderWithFoldersAndFilesMixed)
{
    for (const char* folderPath : {"", "club"}) {
        const tnNode& parent = Node(folderPath);
        // The root has folders between its files and club has files alone, so a view that sorted
        // folders apart from files would fail at the root.
        EXPECT_EQ(RowNodes(Item(folderPath)), ChildNodes(parent)) << folderPath;
    }
    EXPECT_EQ(RowsShown(*view, wxDataViewItem()).size(), 1u) << "the root is the only top row";
}

TEST_F(TreeViewTest, HideOptionsRemoveItemsAndBringThemBackInPlace)
{
    struct Case {
        bool ignoredFiles, definitions;
        std::set<std::string> hidden;
    };
    // With 20 nodes in all, these cases leave 15, 16 and 11. The folder plain stays in each of
    // them, even where both of its files are hidden. The images folder is ignored itself and takes
    // its file along.
    const Case cases[] = {
        {true, false, {"b_notes.txt", "images", "images/logo.png", "plain/readme.txt",
                       "plain/todo.txt"}},
        {false, true, {"club/tnFolder.htm", "club/tnBanner.htm", "events/tnBanner.htm",
                       "news/tnFolder.htm"}},
        {true, true, {"b_notes.txt", "images", "images/logo.png", "plain/readme.txt",
                      "plain/todo.txt", "club/tnFolder.htm", "club/tnBanner.htm",
                      "events/tnBanner.htm", "news/tnFolder.htm"}},
    };
    // Taken before the first change and compared by id later. This page is in none of the hidden
    // lists, so its item has to survive all the refreshes.
    const wxDataViewItem kept = Item("club/second.htm");
    for (const Case& c : cases) {
        Hide(c.ignoredFiles, c.definitions);
        std::set<std::string> expected;
        // The algorithm needs both ranges sorted, which sets are.
        std::set_difference(everyNode.begin(), everyNode.end(), c.hidden.begin(), c.hidden.end(),
                            std::inserter(expected, expected.end()));
        EXPECT_EQ(Shown(), expected) << c.ignoredFiles << c.definitions;
        EXPECT_EQ(Item("club/second.htm"), kept) << "an item that stays is never rebuilt";

        Hide(false, false);
        EXPECT_EQ(Shown(), everyNode) << c.ignoredFiles << c.definitions;
        // Shown compares sets and would miss an item put back at the end, so the order of the
        // drawn rows is checked as well.
        EXPECT_EQ(RowNodes(Item("")), ChildNodes(project.Root));
        EXPECT_TRUE(Expanded("club"));
        // The images folder lost its own item in two of the cases, so this new item must have been
        // expanded again.
        EXPECT_TRUE(Expanded("images"));
    }
}

TEST_F(TreeViewTest, FoldersTellTheirHiddenDefinitionsByPicture)
{
    // With the definitions out of sight, the folder's picture is what still tells which of them it
    // has: news a display page, events a banner, club both and plain neither.
    Hide(false, true);

    EXPECT_EQ(Picture("news"), TreePicture::FolderWithDisplayPage);
    EXPECT_EQ(Picture("club"), TreePicture::FolderWithDisplayPageAndBanner);
    EXPECT_EQ(Picture("events"), TreePicture::FolderWithBanner);
    EXPECT_EQ(Picture("plain"), Kind::ExposedFolder);

    Hide(false, false);
    // With the definitions back in the tree, the four folders share the plain picture again.
    for (const char* path : {"news", "club", "events", "plain"})
        EXPECT_EQ(Picture(path), Kind::ExposedFolder) << path;
}

TEST_F(TreeViewTest, MissingContentFolderIsOneHiddenRootOrNothing)
{
    project.Settings.SetContentFolder(folder / "gone");
    // The re-index makes the model notice the missing folder. A refresh of the tree alone would
    // still work on the nodes read before.
    project.Refresh(REFRESH_REINDEX | REFRESH_TREE);
    EXPECT_EQ(Shown(), std::set<std::string>{""});
    EXPECT_EQ(Picture(""), Kind::Hidden);

    // The lone root now counts as hidden, so this option takes it away too: an empty set, not a
    // set with the empty path.
    Hide(true, false);
    EXPECT_EQ(Shown(), std::set<std::string>{});
}

TEST_F(TreeViewTest, AllPicturesDiffer)
{
    const wxVector<wxBitmapBundle> pictures = TreePictures();
    // The indexes that the other tests compare come from TreePicture, so the list must have
    // exactly one picture for each value.
    ASSERT_EQ(pictures.size(), static_cast<std::size_t>(TreePicture::Count));
    for (std::size_t a = 0; a < pictures.size(); ++a) {
        EXPECT_EQ(pictures[a].GetBitmap(wxSize(32, 32)).GetSize(), wxSize(32, 32));
        // Starting at a + 1 compares each pair once and no picture with itself. The comparison is
        // done at 16 x 16, the size Picture uses, where two drawings are most easily alike.
        for (std::size_t b = a + 1; b < pictures.size(); ++b) {
            EXPECT_FALSE(SamePixels(pictures[a].GetBitmap(wxSize(16, 16)).ConvertToImage(),
                                    pictures[b].GetBitmap(wxSize(16, 16)).ConvertToImage()))
                << a << " " << b;
        }
    }
}

TEST_F(TreeViewTest, RootRowShowsTheContentFolderNameWholeUnderAnyOrderingChars)
{
    // The setting cuts characters off the front of a title: 0 gives "a page", 1 " page", 2 "page"
    // and 3 "age". The root has to stay "site" throughout.
    for (int orderingChars = 0; orderingChars <= 3; ++orderingChars) {
        project.Settings.OrderingChars = orderingChars;
        project.Refresh(REFRESH_TREE);
        EXPECT_EQ(Text(""), "site") << orderingChars;
        EXPECT_EQ(Text("a_page.htm"), std::string("a page").substr(orderingChars))
            << orderingChars;
    }
    // The other title settings and an override reach the root as any row.
    project.Settings.SpaceProxy = "i";
    // The proxy character is shown as a space, so "site" becomes "s te". The ordering characters
    // are still 3 from the loop and still cut nothing from the root.
    project.Refresh(REFRESH_TREE);
    EXPECT_EQ(Text(""), "s te");
    // A title rule replaces the derived title, so neither the proxy "i" nor the cutting touches
    // "Our site".
    project.Rules.SetRule(TitleMap, project.Root.GetKey(), "Our site");
    project.Refresh(REFRESH_TREE);
    EXPECT_EQ(Text(""), "Our site");
}

// --- the home page ---

TEST_F(TreeViewTest, HomePageIsMarkedAndLosesTheTitleAsAnIgnoredFile)
{
    // The home page is set by the node's key. The mark belongs to the row's text alone; the node's
    // title stays without it.
    project.Settings.HomePage = Node("news/today.htm").GetKey();
    project.Refresh(REFRESH_TREE);
    EXPECT_EQ(Text("news/today.htm"), "<HOME> " + Node("news/today.htm").Title);

    // The model moves such a home on; the tree alone, hidden, leaves it and,
    // shown, takes it away.
    const std::string ignored = Node("b_notes.txt").GetKey();
    project.Settings.HomePage = ignored;
    project.Settings.HideIgnoredFiles = 1;
    // The view is refreshed directly and not through the project, which would give the model its
    // chance to move the home page before the tree is tested.
    view->RefreshTree();
    EXPECT_EQ(project.Settings.HomePage, ignored);
    project.Settings.HideIgnoredFiles = 0;
    view->RefreshTree();
    EXPECT_EQ(project.Settings.HomePage, "");
    EXPECT_EQ(Text("b_notes.txt"), Node("b_notes.txt").Title);
    // The mark must also be gone from the row that was home before, so the texts of both rows are
    // checked.
    EXPECT_EQ(Text("news/today.htm"), Node("news/today.htm").Title);
}

// --- expansion ---

TEST_F(TreeViewTest, OpeningRecordsNoExpansionAndLeavesTheProjectUnmodified)
{
    EXPECT_TRUE(Expanded("") && Expanded("club") && Expanded("plain"));
    // Equal snapshots mean that expanding the folders on opening wrote no rule of any kind. The
    // loop below then names the path, should an expansion entry be the cause.
    EXPECT_TRUE(project.Rules.RulesSnapshot() == project.Rules.SavedSnapshot());
    for (const std::string& path : everyNode)
        EXPECT_EQ(ExpansionEntry(path), "") << path;
    EXPECT_FALSE(project.IsModified());
}

TEST_F(TreeViewTest, CollapsedFolderStaysCollapsedAcrossReindexAndSaveAndOpen)
{
    UserCollapses("club");
    EXPECT_EQ(ExpansionEntry("club"), "COLLAPSED");
    // The collapse puts its entry in the rules at once; the project is asked whether it is
    // modified after the rule has been applied.
    project.ApplyModifiedRule();
    EXPECT_TRUE(project.IsModified());

    // The re-index makes new nodes and items, so the collapsed state can come back only through
    // the entry stored under the folder's key. The news folder shows that the others are still
    // expanded.
    project.Refresh(REFRESH_REINDEX | REFRESH_TREE);
    EXPECT_FALSE(Expanded("club"));
    EXPECT_TRUE(Expanded("news"));

    const std::string file = folder / "site.tne";
    ASSERT_EQ(SaveProject(project, file), SaveResult::Saved);
    // Empties the project between saving and opening, so that what is collapsed afterwards comes
    // from the file and not from a state left in the view.
    project.OnNewDocument();
    project.InitialUpdate();
    ASSERT_EQ(OpenProject(project, file), OpenResult::Opened);
    project.InitialUpdate();
    EXPECT_FALSE(Expanded("club"));
    EXPECT_TRUE(Expanded("news"));
    EXPECT_FALSE(project.IsModified());

    // Expanding again does not remove the entry but turns it into the opposite choice.
    UserExpands("club");
    EXPECT_EQ(ExpansionEntry("club"), "EXPANDED");
}

TEST_F(TreeViewTest, FolderCollapsedByTheProgramIsNoChoiceOfTheUser)
{
    // Both files in plain are ignored, so the folder loses its last child item and cannot stay
    // expanded. Were that taken for a collapse by the user, an entry would be stored and the
    // folder would stay shut when its files return.
    Hide(true, false);
    EXPECT_FALSE(Expanded("plain")) << "no child items left";
    Hide(false, false);
    EXPECT_TRUE(Expanded("plain"));
    EXPECT_EQ(ExpansionEntry("plain"), "");
    EXPECT_TRUE(project.Rules.RulesSnapshot() == project.Rules.SavedSnapshot());
}

TEST_F(TreeViewTest, ReexpandingAFolderRestoresItsSubfoldersOwnState)
{
    // GTK forgets which rows below a collapsed one were expanded. When the root opens again, the
    // view has to restore club, and doing so must not be recorded as the user's choice.
    UserCollapses("");
    UserExpands("");
    EXPECT_TRUE(Expanded("club"));
    EXPECT_EQ(ExpansionEntry("club"), "");
}

TEST_F(TreeViewTest, UnchangedRefreshKeepsEveryItem)
{
    // Items are kept by path and compared by id. A refresh that removed and rebuilt equal rows
    // would pass the tests of texts and order, but fail here.
    std::map<std::string, wxDataViewItem> before;
    for (const std::string& path : everyNode)
        before[path] = Item(path);
    project.Refresh(REFRESH_TREE);
    project.Refresh(REFRESH_TREE | REFRESH_SELECTION);
    for (const std::string& path : everyNode)
        EXPECT_EQ(Item(path), before[path]) << path;
}

TEST_F(TreeViewTest, ATitleChangeRenewsWhatTheRowsReadAndKeepsExpansionSelectionAndCursor)
{
    // One folder is collapsed on purpose, so that a refresh which simply expands everything does
    // not pass as one that keeps the expansion.
    UserCollapses("events");
    UserSelects("club/second.htm");
    view->SelectNode(Node("club/second.htm"));
    // Taken before the title changes, as a reader would have it. Found is asserted first, because
    // without a row Read gives an empty string and the later comparison would fail for the wrong
    // reason.
    const HeldRowText read(*view, Node("club/second.htm").Title);
    ASSERT_TRUE(read.Found());

    // With "e" shown as a space, "second" becomes "s cond". The title changes while the node, its
    // key and its file stay the same.
    project.Settings.SpaceProxy = "e";
    project.Refresh(REFRESH_TREE);
    wxTheApp->ProcessIdle();
    // Makes sure that the model's title did change; otherwise the checks of the row below would
    // mean nothing.
    ASSERT_EQ(Node("club/second.htm").Title, "s cond");
    EXPECT_EQ(read.Read(), "s cond") << "no reader goes on hearing the old title";
    EXPECT_EQ(Text("club/second.htm"), "s cond");
    EXPECT_TRUE(Expanded("club"));
    EXPECT_FALSE(Expanded("events"));
    EXPECT_EQ(view->SelectedNode(), &Node("club/second.htm"));
    EXPECT_EQ(CursorRow(*view), &Node("club/second.htm"));
}

TEST_F(TreeViewTest, RowsThatChangePlacesKeepTheSelectedRowUnderTheCursor)
{
    UserCollapses("events");
    // This page is hidden by neither option, so it keeps its item while rows around it go.
    view->SelectNode(Node("news/today.htm"));
    // Rows leave above the selected one, and come back.
    for (const bool hide : {true, false}) {
        // The first round hides nine of the 20 nodes, among them b_notes.txt, images and the
        // definitions; the second brings them back. Selection and cursor are checked apart, since
        // GTK keeps them apart and moving rows can part them.
        Hide(hide, hide);
        EXPECT_EQ(view->SelectedNode(), &Node("news/today.htm")) << hide;
        EXPECT_EQ(CursorRow(*view), &Node("news/today.htm")) << hide;
        EXPECT_FALSE(Expanded("events")) << hide;
        EXPECT_TRUE(Expanded("news")) << hide;
    }
    EXPECT_EQ(RowNodes(Item("")), ChildNodes(project.Root));
}

TEST_F(TreeViewTest, StatusNamesEveryVisitedNodeButNotBelowAHiddenOne)
{
    project.Settings.HideIgnoredFiles = 1;
    // Drops the messages of the set-up, so the count covers this one refresh.
    ui.statuses.clear();
    project.Refresh(REFRESH_TREE);
    const auto saw = [&](const std::string& path) {
        // Exactly one message is expected for a visited node, so a node visited twice would fail
        // as well.
        return std::count(ui.statuses.begin(), ui.statuses.end(),
                          "Updating " + Node(path).GetOutputPath()) == 1;
    };
    // The hidden folder itself is still visited and named, but the walk does not go down into it,
    // so its file goes unnamed.
    EXPECT_TRUE(saw("images"));
    EXPECT_TRUE(saw("club/first.htm"));
    EXPECT_FALSE(saw("images/logo.png"));
}

// --- the selection record ---

TEST_F(TreeViewTest, SelectionRecordsTheSiblingsAtTheEnds)
{
    struct Case {
        const char* selected;
        const char* previous;
        const char* next;
    };
    // A null pointer stands for no sibling. In club the pages come first, then the display page
    // and the banner, so first.htm has nothing before it and tnBanner.htm nothing after it. The
    // root has no siblings at all.
    const Case cases[] = {
        {"club/first.htm", nullptr, "club/second.htm"},
        {"club/second.htm", "club/first.htm", "club/third.htm"},
        {"club/tnBanner.htm", "club/tnFolder.htm", nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const int changesBefore = selectionChanges;
        UserSelects(c.selected);
        EXPECT_EQ(view->SelectedNode(), &Node(c.selected)) << c.selected;
        EXPECT_EQ(view->PreviousSiblingNode(), c.previous ? &Node(c.previous) : nullptr)
            << c.selected;
        EXPECT_EQ(view->NextSiblingNode(), c.next ? &Node(c.next) : nullptr) << c.selected;
        // Exactly one more: a selection reported twice would fail just as one not reported.
        EXPECT_EQ(selectionChanges, changesBefore + 1) << c.selected;
    }
}

TEST_F(TreeViewTest, NoSelectionOutlivesItsItem)
{
    UserSelects("images/logo.png");
    const int changesBefore = selectionChanges;
    // The page's folder is ignored, so this takes away the selected row's item along with its
    // parent's.
    Hide(true, false);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(view->SelectedNode(), nullptr);
    EXPECT_EQ(selectionChanges, changesBefore) << "the program's own deletion";

    // A re-index destroys every node; the focus would select a new item.
    UserSelects("club/second.htm");
    project.Refresh(REFRESH_REINDEX | REFRESH_TREE, false);
    wxTheApp->ProcessIdle();
    // The old nodes are gone, so a pointer left in any of the three parts of the record would be
    // dangling.
    EXPECT_EQ(view->SelectedNode(), nullptr);
    EXPECT_EQ(view->PreviousSiblingNode(), nullptr);
    EXPECT_EQ(view->NextSiblingNode(), nullptr);
}

// --- in the window ---

using TreeInWindowTest = WindowTest;

// The titles of a folder's exposed children in its published table of
// contents: the rows one level below the folder's own.
std::vector<std::string> TocChildTitles(const std::string& tocPage, int folderDepth)
{
    const std::string page = ReadBytes(tocPage);
    // Captures the number in the picture's name, which is the row's depth, and the title up to the
    // next tag. Leaving out line breaks in between keeps a picture from being paired with a title
    // on another line.
    static const std::regex row(R"(node(\d+)\.gif[^\n]*<nobr>([^<]*))");
    std::vector<std::string> titles;
    // The iterators refer to page and row without copying them, so both have to be named variables
    // that outlive the loop.
    for (auto match = std::sregex_iterator(page.begin(), page.end(), row);
         match != std::sregex_iterator(); ++match) {
        // For a folder at depth 0 the rows with node1.gif count. Deeper rows are passed over, so
        // the titles stay in the page's order.
        if (std::stoi((*match)[1]) == folderDepth + 1)
            titles.push_back((*match)[2]);
    }
    return titles;
}

// The titles of the exposed nodes among folder's child rows, as drawn.
std::vector<std::string> RowTitles(CFileTreeView& view, const tnNode& folder)
{
    std::vector<std::string> titles;
    for (const wxDataViewItem& row : RowsShown(view, view.ItemOf(folder))) {
        const tnNode& node = *view.NodeOf(row);
        // Ignored files and definitions have rows in the tree but no place in the tables of
        // contents, so they are left out before comparing.
        if (Kind::IsPageOrFolder(node.GetKind()))
            titles.push_back(node.Title);
    }
    return titles;
}

// Compares one folder and goes on into its exposed subfolders. The count is handed through by
// reference, so the caller can tell how many folders were really compared.
void ExpectRowsInTocOrder(CFileTreeView& view, const tnNode& folder, int& foldersCompared)
{
    const std::string toc = folder.GetOutputPath() + "/toc1.htm";
    EXPECT_EQ(RowTitles(view, folder), TocChildTitles(toc, folder.Depth)) << toc;
    ++foldersCompared;
    for (const auto& child : folder.Children) {
        if (child->GetKind() == Kind::ExposedFolder)
            ExpectRowsInTocOrder(view, *child, foldersCompared);
    }
}

TEST_F(TreeInWindowTest, ExampleRowsAreInTheOrderOfThePublishedTablesOfContents)
{
    Start(WriteProjectFile("club.tne", CopyExampleContent()));
    // The tables of contents are read from disk, so the site has to be published before the rows
    // are compared; without it there is nothing to compare with.
    ASSERT_TRUE(frame->RunCommand(Command::PublishWebSite));

    CFileTreeView& view = frame->TreeView();
    int foldersCompared = 0;
    ExpectRowsInTocOrder(view, document.Project().Root, foldersCompared);
    // Guards against a walk that ends early: with fewer folders visited, the comparisons made
    // could all pass. The root counts as one of the seven.
    EXPECT_EQ(foldersCompared, 7);
    // Where folders and files meet: a page above a folder, a folder above
    // a page.
    EXPECT_EQ(RowTitles(view, NodeBelow(document.Project().Root, "1_The_club")),
              (std::vector<std::string>{"1 Our history", "2 Committee", "3 Boathouse"}));
}

TEST_F(TreeInWindowTest, OpeningAProjectShowsItsTreeUnmodified)
{
    const std::string project = WriteProjectFile("club.tne", CopyExampleContent());
    Start(project);
    // Lets work put off during the start run first, so that an expansion or a rule it brings about
    // shows in the checks below.
    RunDeferred();

    CFileTreeView& view = frame->TreeView();
    tnProject& opened = document.Project();
    const wxDataViewItem root = view.ItemOf(opened.Root);
    ASSERT_TRUE(root.IsOk());
    EXPECT_TRUE(view.IsExpanded(root));
    // The count comes from the model, so the example can gain files without a change here. It also
    // means that no child of the root is hidden on opening.
    EXPECT_EQ(view.GetChildCount(root), static_cast<int>(opened.Root.Children.size()));
    // Checked beside the modified flag, as expanding the rows on opening could write rules without
    // setting it.
    EXPECT_TRUE(opened.Rules.RulesSnapshot() == opened.Rules.SavedSnapshot());
    EXPECT_FALSE(opened.IsModified());
}

} // namespace
