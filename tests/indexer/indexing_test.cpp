/*
 * Builds small folder trees in a temp folder, indexes them into nodes under root and compares the
 * outcome with values written out by hand. Index reads the disk into child nodes, Profile then
 * sorts them and notes folder names and extensions in the rule arrays; Reindex runs both, and
 * RefreshModel picks the work by its flags. The fixture's root, rules, settings and ui are shared
 * by the steps of one test, so a second refresh starts from what the first left behind. Tests that
 * need links, permissions or unusual names skip or shorten themselves where the platform lacks
 * them.
 */
#include "indexer/indexer.h"
#include "model/settings.h"
#include "model/site.h"
#include "support/as_nobody.h"
#include "support/content_folder_test.h"
#include "support/posix_steps.h"
#include "support/recording_ui.h"
#include "support/tree_text.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/vfs.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace {

using Items = std::vector<std::string>;

using IndexingTest = ContentFolderTest;

// --- the three passes ---

TEST_F(IndexingTest, SubfoldersComeFirstThenFilesUntilProfileSortsThem)
{
    folder.MakeFile("content/news/today.htm");
    folder.MakeFile("content/logo.gif");
    folder.MakeFile("content/about.htm");
    // Index is called alone here, so the root has to be set up by hand first; the tests that call
    // Reindex have no such step.
    MakePresentRoot(root);
    Index(root, ui);
    EXPECT_EQ(ChildNames(root), (Items{"news", "about.htm", "logo.gif"}));
    // Depth counts from 0 at the root, so news has 1 and today.htm has 2.
    const tnNode& today = *root.Children[0]->Children.at(0);
    EXPECT_EQ(today.Parent, root.Children[0].get());
    EXPECT_EQ(today.Depth, 2);
    EXPECT_EQ(today.IsFolder, 0);
    EXPECT_EQ(today.Present, 1);

    // The names serve as sort keys now, and the folder loses its place in front: a, l, n.
    Profile(root, ui);
    EXPECT_EQ(ChildNames(root), (Items{"about.htm", "logo.gif", "news"}));
}

TEST_F(IndexingTest, FileNamesSplitAtTheirLastDot)
{
    std::vector<std::string> files = {"a.b.htm", "README", ".htaccess"};
    // In listing order: the folder first, then the files by byte value, '.' before 'R' before 'a'.
    // A leading dot counts as the last dot too, so .htaccess is all extension, while the folder
    // v1.2 is not split.
    std::vector<std::pair<std::string, std::string>> expected = {
        {"v1.2", ""}, {"", ".htaccess"}, {"README", ""}, {"a.b", ".htm"}};
    // Windows drops a dot at the end of a name, so this file is tried only where such names can
    // exist. Its 't' sorts behind 'a', which lets both lists grow at their end.
    if (!WhyWithout(PosixStep::AnyName)) {
        files.push_back("trailing.");
        expected.push_back({"trailing", "."});
    }
    for (const std::string& file : files)
        folder.MakeFile("content/" + file);
    folder.MakeFolder("content/v1.2");
    MakePresentRoot(root);
    Index(root, ui);
    // The loop below reads the children by position, so a wrong count has to end the test here.
    ASSERT_EQ(root.Children.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(root.Children[n]->Name, expected[n].first);
        EXPECT_EQ(root.Children[n]->Extension, expected[n].second);
    }
}

TEST_F(IndexingTest, DisplayPageAndBannerAreFoundIgnoringLetterCase)
{
    // Names that match but for letter case also differ in their extension, so a file system that
    // ignores case still keeps them apart.
    for (const char* file : {"news/TNFOLDER.HTML", "news/tnFolder.htm", "news/TnBanner.Html",
                             "news/page.htm", "news/tnFolder.htm.bak", "other/TNFOLDER.htm",
                             "other/tnfolder.html", "other/tnbanner.htmx"})
        folder.MakeFile(std::string("content/") + file);
    Reindex(root, ui);
    const tnNode& news = *root.Children.at(0);
    const tnNode& other = *root.Children.at(1);
    // The last match in byte order of the names wins.
    EXPECT_EQ(news.DisplayPageName, "tnFolder.htm");
    EXPECT_EQ(news.BannerName, "TnBanner.Html");
    EXPECT_EQ(other.DisplayPageName, "tnfolder.html");
    // The extension .htmx is neither .htm nor .html, so this folder has no banner.
    EXPECT_EQ(other.BannerName, "");
    // The number is the node's kind: 1 folder, 2 display page, 3 banner, 5 page, 0 other file. The
    // match that loses is judged by its extension, letter case included: TNFOLDER.htm becomes a
    // page, TNFOLDER.HTML does not. The chosen display page does not sort by its name, which is
    // why tnFolder.htm follows tnFolder.htm.bak.
    EXPECT_EQ(TreeText(root), "content 1\n"
                              "  news 1\n"
                              "    TNFOLDER.HTML 0\n"
                              "    page.htm 5\n"
                              "    tnFolder.htm.bak 0\n"
                              "    tnFolder.htm 2\n"
                              "    TnBanner.Html 3\n"
                              "  other 1\n"
                              "    TNFOLDER.htm 5\n"
                              "    tnbanner.htmx 0\n"
                              "    tnfolder.html 2\n");
}

TEST_F(IndexingTest, IgnoredFoldersAreIndexedWithAllTheirFiles)
{
    folder.MakeFile("content/images/a.gif");
    folder.MakeFile("content/images/deep/b.htm");
    Reindex(root, ui);
    // Kind 6 marks the ignored folder alone. What lies inside keeps the kind it would have
    // elsewhere, so b.htm is still a page.
    EXPECT_EQ(TreeText(root), "content 1\n"
                              "  images 6\n"
                              "    a.gif 0\n"
                              "    deep 1\n"
                              "      b.htm 5\n");
}

// --- the content folder ---

TEST_F(IndexingTest, AContentFolderThatIsAFileGivesAPresentRootWithoutChildren)
{
    folder.MakeFile("content", "not a folder");
    Reindex(root, ui);
    // Something named content exists, so the root keeps that name and Present 1, unlike the root
    // of a missing folder in the next test.
    EXPECT_EQ(root.Name, "content");
    EXPECT_EQ(root.Present, 1);
    EXPECT_TRUE(root.Children.empty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(IndexingTest, AMissingContentFolderLeavesAnEmptyRootAndStillProfiles)
{
    // The first pass notes .gif, so that the second can show which lists outlive a reindex.
    folder.MakeFile("content/page.gif");
    Reindex(root, ui);
    fs::remove_all(folder / "content");
    // Only the statuses of the second pass are to be compared below.
    ui.statuses.clear();

    Reindex(root, ui);
    EXPECT_EQ(root.Name, "empty");
    EXPECT_EQ(root.Extension, "");
    EXPECT_EQ(root.Present, 0);
    EXPECT_TRUE(root.Children.empty());
    EXPECT_EQ(root.Title, "empty");
    // The seen list starts afresh with a Reindex, while .gif stays ignored although no file has it
    // any longer.
    EXPECT_EQ(ArrayItems(rules, SeenExtensions), Items{});
    EXPECT_EQ(ArrayItems(rules, IgnoredExtensions), Items{".gif"});
    // With no folder to list there is no Indexing text; Profile still reports the root.
    EXPECT_EQ(ui.statuses, Items{"Profiling " + folder / "tLoom"});
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(IndexingTest, ProgressTextsNameTheOutputFolderMirror)
{
    folder.MakeFile("content/news/today.htm");
    folder.MakeFile("content/about.htm");
    Reindex(root, ui);
    // Index reports folders only, Profile reports files as well. Profiling runs in sorted order,
    // so about.htm comes before news. The paths name tLoom although the files lie in content.
    EXPECT_EQ(ui.statuses, (Items{
                               "Indexing " + folder / "tLoom",
                               "Indexing " + folder / "tLoom/news",
                               "Profiling " + folder / "tLoom",
                               "Profiling " + folder / "tLoom/about.htm",
                               "Profiling " + folder / "tLoom/news",
                               "Profiling " + folder / "tLoom/news/today.htm",
                           }));
}

// --- the same site on every file system ---

struct SiteResult {
    // The three members are plain values, since the site they are taken from ends with IndexSite.
    std::string tree;
    std::string homePage;
    std::vector<Items> arrays;
};

// Makes the entries in the given order and indexes them with a site of its own, so no rule array
// or setting carries over from an earlier call or from the fixture.
SiteResult IndexSite(const TempFolder& folder, const Items& entries)
{
    for (const std::string& entry : entries)
        folder.MakeFile("content/" + entry);
    // The root is built on the site, so the site is declared first and destroyed last.
    tnSite site;
    tnNode root(site);
    ResetSiteTo(site, folder / "content");
    RecordingUi ui;
    Reindex(root, ui);
    return {TreeText(root), site.Settings.HomePage, AllArrays(site.Rules)};
}

// A temp folder on tmpfs, whose listing order differs from the disk's; none
// when /dev/shm is not a tmpfs.
std::unique_ptr<TempFolder> TempFolderOnTmpfs()
{
#ifdef _WIN32
    // The caller takes a null pointer as the sign to skip.
    return nullptr;
#else
    struct statfs info {};
    // The path may be missing or may be a plain folder on the disk, and then the comparison would
    // prove nothing new.
    if (statfs("/dev/shm", &info) != 0 || info.f_type != 0x01021994) // TMPFS_MAGIC
        return nullptr;
    const char* previous = std::getenv("TMPDIR");
    // Copied, because the setenv below may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    // TMPDIR points to /dev/shm just while the folder is made. It is then restored, or removed if
    // it was not set, so that later temp folders lie where they did before.
    setenv("TMPDIR", "/dev/shm", 1);
    auto folder = std::make_unique<TempFolder>();
    if (previous)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    return folder;
#endif
}

TEST_F(IndexingTest, TheSameNamesGiveTheSameSiteInAnyCreationOrderOnAnyFileSystem)
{
    const Items entries = {"images/beta/tnFolder.htm", "images/beta/TNFOLDER.HTML",
                           "images/zoo/p.htm", "images/zoo/q.txt", "images/x.gif", "m.htm",
                           "c.htm", "b.pdf", "a.gif", "E.JPG", "README"};
    // Neither this order nor its reverse is the sorted one, so an index that kept the order of
    // creation would show up.
    const Items reversed(entries.rbegin(), entries.rend());
    // The tree comes first, then the home page and the six arrays. Extensions are noted on the
    // tree as listed, subfolders before files: images/beta gives .HTML and .htm, images/zoo .txt,
    // x.gif .gif, and the content folder's own files .JPG, the empty one of README and .pdf. The
    // home page is c.htm because the four sorted before it have kind 0.
    const SiteResult expected = {
        "content 1\n"
        "  E.JPG 0\n"
        "  README 0\n"
        "  a.gif 0\n"
        "  b.pdf 0\n"
        "  c.htm 5\n"
        "  images 6\n"
        "    beta 1\n"
        "      TNFOLDER.HTML 0\n"
        "      tnFolder.htm 2\n"
        "    x.gif 0\n"
        "    zoo 1\n"
        "      p.htm 5\n"
        "      q.txt 0\n"
        "  m.htm 5\n",
        "content\\c.htm",
        {
            {".HTML", ".txt", ".gif", ".JPG", "", ".pdf"},
            {"images"},
            {".htm", ".html"},
            {"beta", "zoo", "content"},
            {".HTML", ".htm", ".txt", ".gif", ".JPG", "", ".pdf"},
            {"beta", "images", "zoo", "content"},
        }};
    // These are EXPECT and not ASSERT, so one run shows each part that differs.
    auto expectSite = [&expected](const SiteResult& site) {
        EXPECT_EQ(site.tree, expected.tree);
        EXPECT_EQ(site.homePage, expected.homePage);
        EXPECT_EQ(site.arrays, expected.arrays);
    };

    // Each order gets a new temp folder, since files left from the first would hide the creation
    // order of the second.
    for (const Items* order : {&entries, &reversed}) {
        TempFolder onDisk;
        expectSite(IndexSite(onDisk, *order));
    }
    // One folder for each order. The disk comparisons have run by now, so skipping loses only the
    // tmpfs half.
    const std::unique_ptr<TempFolder> onTmpfs[2] = {TempFolderOnTmpfs(), TempFolderOnTmpfs()};
    if (!onTmpfs[0] || !onTmpfs[1])
        GTEST_SKIP() << "no tmpfs at /dev/shm";
    expectSite(IndexSite(*onTmpfs[0], entries));
    expectSite(IndexSite(*onTmpfs[1], reversed));
}

// --- symbolic links and unreadable folders ---

TEST_F(IndexingTest, ALinkToItselfOrToNothingIsAnEntryThatIsNoFolder)
{
    SKIP_WITHOUT(PosixStep::SymbolicLinks);
    folder.MakeFolder("content");
    // Link targets are relative to the folder that holds the link. Following self leads back to
    // self and broken leads to nothing, so neither resolves to a folder; both stay in the tree
    // with kind 0.
    fs::create_symlink("self", folder / "content/self");
    fs::create_symlink("missing", folder / "content/broken");
    Reindex(root, ui);
    EXPECT_EQ(TreeText(root), "content 1\n"
                              "  broken 0\n"
                              "  self 0\n");
}

TEST_F(IndexingTest, ALinkBackToAFolderOnThePathBecomesAnAbsentFolder)
{
    SKIP_WITHOUT(PosixStep::SymbolicLinks);
    folder.MakeFile("content/news/today.htm");
    fs::create_symlink(folder / "content", folder / "content/news/up");
    // The parent of the content folder is no loop itself, but its
    // subfolder content is.
    fs::create_symlink("../..", folder / "content/news/parent");
    Reindex(root, ui);
    // The walk enters parent, which leads to the temp folder, and meets content there, a folder it
    // has entered before. That node stays in the tree without children, as does up, and both get
    // kind 6 instead of 1.
    EXPECT_EQ(TreeText(root), "content 1\n"
                              "  news 1\n"
                              "    parent 1\n"
                              "      content 6 absent\n"
                              "    today.htm 5\n"
                              "    up 6 absent\n");
    // Sorted, the children of news are parent, today.htm and up.
    const tnNode& up = *root.Children.at(0)->Children.at(2);
    EXPECT_EQ(up.IsFolder, 1);
    EXPECT_FALSE(up.IsExposed());
    EXPECT_TRUE(up.Children.empty());
}

TEST_F(IndexingTest, ALinkToAFolderEnteredAlreadyAnywhereBecomesAnAbsentFolder)
{
    SKIP_WITHOUT(PosixStep::SymbolicLinks);
    folder.MakeFile("content/a/pa.htm");
    folder.MakeFile("content/b/pb.htm");
    fs::create_symlink("../b", folder / "content/a/toB");
    fs::create_symlink("../a", folder / "content/b/toA");
    Reindex(root, ui);
    // The folder a is read first, so its link toB enters b, and toA inside that leads back to a.
    // The real folder b is then read again although toB got there first; just its link toA is
    // refused, now without a lying on the path.
    EXPECT_EQ(TreeText(root), "content 1\n"
                              "  a 1\n"
                              "    pa.htm 5\n"
                              "    toB 1\n"
                              "      pb.htm 5\n"
                              "      toA 6 absent\n"
                              "  b 1\n"
                              "    pb.htm 5\n"
                              "    toA 6 absent\n");
}

TEST_F(IndexingTest, FoldersLinkedToEachOtherAreEachEnteredOnce)
{
    SKIP_WITHOUT(PosixStep::SymbolicLinks);
    const Items names = {"a", "b", "c", "d", "e", "f", "g"};
    for (const std::string& name : names) {
        folder.MakeFile("content/" + name + "/page.htm");
        // Seven folders with six links each make 42 links, far more than may be entered.
        for (const std::string& other : names) {
            if (other != name)
                fs::create_symlink("../" + other, folder / ("content/" + name + "/to" + other));
        }
    }
    Reindex(root, ui);
    std::size_t entered = 0;
    // A std::function, since a lambda held by auto cannot call itself by name in its own body.
    std::function<void(const tnNode&)> count = [&](const tnNode& node) {
        // A refused link is a folder with Present 0, so it does not count.
        entered += node.IsFolder && node.Present ? 1 : 0;
        for (const auto& child : node.Children)
            count(*child);
    };
    // The first walk goes from a through tob, toc, tod, toe, tof and tog, and the links met after
    // that are refused. With the root and the seven real folders that makes 1 + 7 + 6 = 14.
    count(root);
    // The root, each real folder, and in a the links to the six others that
    // no walk had entered before them.
    EXPECT_EQ(entered, 1 + names.size() + names.size() - 1);
}

TEST_F(IndexingTest, FoldersNamedWithALeadingDotAreIgnoredWhenFirstMet)
{
    SKIP_WITHOUT(PosixStep::DotNamesHidden);
    folder.MakeFile("content/.git/config");
    folder.MakeFile("content/.cache/old.htm");
    folder.MakeFile("content/news/.drafts/draft.htm");
    folder.MakeFile("content/news/today.htm");
    RefreshModel(root, REFRESH_REINDEX, ui);
    EXPECT_EQ(TreeText(root), "content 1\n"
                              "  .cache 6\n"
                              "    old.htm 5\n"
                              "  .git 6\n"
                              "    config 0\n"
                              "  news 1\n"
                              "    .drafts 6\n"
                              "      draft.htm 5\n"
                              "    today.htm 5\n");
    // The item images is there from the start. The others follow in the order met: .cache and .git
    // in the content folder, then .drafts inside news.
    EXPECT_EQ(ArrayItems(rules, IgnoredFolders), (Items{"images", ".cache", ".git", ".drafts"}));
    EXPECT_EQ(ArrayItems(rules, RecognizedFolders), (Items{"news", "content"}));

    // The user may still recognize such a folder.
    rules.ArrayToggle(IgnoredFolders, ".drafts");
    // The toggle before this one took .drafts out of the ignored list, where the first refresh had
    // put it; this one adds it to the recognized list.
    rules.ArrayToggle(RecognizedFolders, ".drafts");
    // The rule about dots is for names not yet in a list, so this refresh leaves the new choice
    // alone.
    RefreshModel(root, REFRESH_REINDEX, ui);
    EXPECT_TRUE(NodeByKey("content\\news\\.drafts").IsExposed());
    EXPECT_FALSE(NodeByKey("content\\.git").IsExposed());
}

// The user named the content folder: its own leading dot hides nothing,
// while folders met inside it still follow the rule.
TEST_F(IndexingTest, AContentFolderNamedWithALeadingDotIsPublished)
{
    SKIP_WITHOUT(PosixStep::DotNamesHidden);
    // The site must be pointed at .site before anything is indexed, as the other tests use
    // content.
    ResetSiteTo(site, folder / ".site");
    folder.MakeFile(".site/index.html");
    folder.MakeFile(".site/.git/config");
    folder.MakeFile(".site/news/today.htm");
    RefreshModel(root, REFRESH_REINDEX | REFRESH_TREE, ui);
    // The root has kind 1 despite its dot, while .git below it gets 6.
    EXPECT_EQ(TreeText(root), ".site 1\n"
                              "  .git 6\n"
                              "    config 0\n"
                              "  index.html 5\n"
                              "  news 1\n"
                              "    today.htm 5\n");
    EXPECT_EQ(ArrayItems(rules, IgnoredFolders), (Items{"images", ".git"}));
}

// Indexes the content folder as the user nobody, so that permissions apply
// even when the tests run as root. Returns the tree text, or nothing when the
// rights could not be dropped or the folder stays readable.
std::optional<std::string> TreeTextAsNobody(tnNode& root, const std::string& lockedFolder)
{
    return AsNobody([&]() -> std::optional<std::string> {
        // The function access asks for the rights of the real user, so the question belongs in
        // here, after the change of user.
        if (access(lockedFolder.c_str(), R_OK) == 0)
            return std::nullopt;
        RecordingUi ui;
        Reindex(root, ui);
        return TreeText(root);
    });
}

TEST_F(IndexingTest, AnUnreadableFolderHasNoChildrenAndStopsNothingElse)
{
    SKIP_WITHOUT(PosixStep::PermissionBits);
    folder.MakeFile("content/locked/secret.htm");
    folder.MakeFile("content/open/page.htm");
    folder.MakeFile("content/zz.htm");
    const std::string locked = folder / "content/locked";
    // The user nobody has to pass through the temp folder to reach content, so group and others
    // may read and enter it.
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    // This comes after the files are made, since an ordinary user could create nothing in the
    // folder afterwards.
    fs::permissions(locked, fs::perms::none);
    // The locked folder stays a present folder of kind 1 and merely lacks its page.
    const std::string expected = "content 1\n"
                                 "  locked 1\n"
                                 "  open 1\n"
                                 "    page.htm 5\n"
                                 "  zz.htm 5\n";
    // Permission bits bind an ordinary user, who can index directly and check ListError too. Root
    // passes over them and goes on to the run as nobody.
    if (access(locked.c_str(), R_OK) != 0) {
        Reindex(root, ui);
        EXPECT_EQ(TreeText(root), expected);
        EXPECT_EQ(NodeByKey("content\\locked").ListError, std::errc::permission_denied);
        EXPECT_FALSE(NodeByKey("content\\open").ListError);
        return;
    }
    // Only text comes back from this run, so ListError is not compared here.
    const std::optional<std::string> text = TreeTextAsNobody(root, locked);
    if (!text)
        GTEST_SKIP() << "the folder stays readable and the rights cannot be dropped";
    EXPECT_EQ(*text, expected);
}

// A chain of folders "d" one inside the next, levels deep below the
// content folder, with a page in each: the relative path of the deepest.
std::string MakeFolderChain(const TempFolder& folder, std::size_t levels)
{
    std::string chain;
    for (std::size_t level = 1; level <= levels; ++level) {
        // Level 2 makes content/d/d/p2.htm. The number in the page's name tells which level a
        // listing belongs to.
        chain += "d/";
        folder.MakeFile("content/" + chain + "p" + std::to_string(level) + ".htm");
    }
    return chain;
}

TEST_F(IndexingTest, FoldersTooDeepAreNotEnteredAndTellWhy)
{
    // Six levels more than the limit of 64.
    MakeFolderChain(folder, 70);
    folder.MakeFile("content/zz.htm");
    Reindex(root, ui);

    std::string key = "content";
    // The key ends at level 64, the last folder whose contents are read.
    for (std::size_t level = 1; level <= MaxFolderDepth; ++level)
        key += "\\d";
    const tnNode& deepestRead = NodeByKey(key);
    // Level 65 is listed by its parent but not entered, so it is present, has no children and
    // carries the error.
    const tnNode& tooDeep = NodeByKey(key + "\\d");
    EXPECT_FALSE(deepestRead.ListError);
    EXPECT_EQ(ChildNames(deepestRead), (Items{"d", "p64.htm"}));
    EXPECT_EQ(tooDeep.ListError, TooDeepError());
    EXPECT_TRUE(tooDeep.Children.empty());
    EXPECT_EQ(tooDeep.Present, 1);
    EXPECT_EQ(TooDeepError().message(), "more than 64 levels below the content folder");
    // Nothing else is left out.
    EXPECT_EQ(root.Children.back()->Name, "zz");
}

// --- the model's share of a refresh ---

TEST_F(IndexingTest, RefreshModelDoesTheWorkItsFlagsName)
{
    folder.MakeFile("content/b.htm");
    folder.MakeFile("content/c.htm");
    // The 7 is a mark: a refresh that reindexes sets the flag to 0, one that does not leaves it
    // alone.
    settings.ReservedFlag = 7;
    RefreshModel(root, REFRESH_REINDEX, ui);
    EXPECT_EQ(settings.ReservedFlag, 0);
    EXPECT_EQ(ChildNames(root), (Items{"b.htm", "c.htm"}));
    EXPECT_EQ(settings.HomePage, "content\\b.htm");

    // Without REFRESH_REINDEX the disk is not read again.
    folder.MakeFile("content/a.htm");
    settings.ReservedFlag = 7;
    // No such page exists, so the value shows whether a refresh touched the home page.
    settings.HomePage = "content\\gone.htm";
    // Key z puts b.htm behind c.htm, whose key is its name, but only once the children are sorted
    // again.
    rules.SetRule(OrderMap, "content\\b.htm", "z");
    ui.statuses.clear();
    // None of these three flags reads the disk, sorts or checks the home page: a.htm stays out,
    // b.htm stays first and no status is reported.
    RefreshModel(root, REFRESH_SELECTION | REFRESH_FOLDER_LISTS | REFRESH_EXTENSION_LISTS, ui);
    EXPECT_EQ(ChildNames(root), (Items{"b.htm", "c.htm"}));
    EXPECT_EQ(settings.HomePage, "content\\gone.htm");
    EXPECT_TRUE(ui.statuses.empty());

    // The home page is anchored before the children are sorted again.
    RefreshModel(root, REFRESH_TREE, ui);
    // The missing gone.htm gives way to b.htm, the first child at that moment, and only then does
    // key z move b.htm to the end.
    EXPECT_EQ(ChildNames(root), (Items{"c.htm", "b.htm"}));
    EXPECT_EQ(settings.HomePage, "content\\b.htm");
    EXPECT_EQ(settings.ReservedFlag, 7);
}

TEST_F(IndexingTest, ATreeRefreshNotesTheNamesAgainInTheSortedTreesOrder)
{
    folder.MakeFile("content/zeta/x.doc");
    folder.MakeFile("content/a.pdf");
    RefreshModel(root, REFRESH_REINDEX | REFRESH_TREE, ui);
    // First met on the tree as listed, the subfolder before the files.
    EXPECT_EQ(ArrayItems(rules, SeenExtensions), (Items{".doc", ".pdf"}));
    EXPECT_EQ(ArrayItems(rules, SeenFolders), (Items{"zeta", "content"}));

    // Names noted already would keep their places, so the lists are emptied to have the next
    // refresh note them from the start.
    rules.ClearSeen();
    RefreshModel(root, REFRESH_TREE, ui);
    // The tree is sorted by now and a.pdf comes before zeta, so .pdf is met before .doc.
    EXPECT_EQ(ArrayItems(rules, SeenExtensions), (Items{".pdf", ".doc"}));
    EXPECT_EQ(ArrayItems(rules, SeenFolders), (Items{"zeta", "content"}));
    // Though a.pdf sorts first, it is no page; the folder zeta is the first child that can be the
    // home page.
    EXPECT_EQ(settings.HomePage, "content\\zeta");
}

} // namespace
