#include "indexer/home.h"

#include "indexer/path_trail.h"
#include "model/node.h"
#include "model/site.h"
#include "platform/ascii.h"

#include <filesystem>
#include <iterator>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool IsExposed(const tnNode& node, const MeetNode& meet)
{
    if (meet)
        meet(node);
    return node.IsExposed();
}

// The names an index page goes by, in the order a web server tries them.
const char* const IndexPageNames[] = {"index.html", "index.htm", "default.html", "default.htm"};
constexpr int NotAnIndexPage = std::size(IndexPageNames);

int IndexPageRank(const tnNode& file)
{
    const std::string name = file.Name + file.Extension;
    int rank = 0;
    while (rank < NotAnIndexPage && !EqualsIgnoringAsciiCase(name, IndexPageNames[rank]))
        ++rank;
    return rank;
}

bool IsRegularFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(fs::u8path(path), error);
}

// Whether key names homePage or one of the folders on its path. Whole path
// parts only: the folder "products" does not lead to "products.htm".
bool KeyLeadsTo(const std::string& key, const std::string& homePage)
{
    if (homePage.compare(0, key.size(), key) != 0)
        return false;
    return homePage.size() == key.size() || homePage[key.size()] == '\\';
}

PathTrail KeyTrail(const tnNode& node)
{
    return PathTrail(node.GetKey(), '\\');
}

bool AnyNode(const tnNode&)
{
    return true;
}

// Whether some node at or below node whose key is homePage is one that
// isWanted accepts. The walk enters only the nodes whose keys lead to
// homePage and that enters lets through.
template <typename Enters, typename IsWanted>
bool FindHomeAt(const tnNode& node, PathTrail& key, const std::string& homePage,
                const Enters& enters, const IsWanted& isWanted)
{
    if (!enters(node))
        return false;
    if (key.Text() == homePage)
        return isWanted(node);
    for (const auto& child : node.Children) {
        key.Enter(*child);
        const bool found = KeyLeadsTo(key.Text(), homePage) &&
                           FindHomeAt(*child, key, homePage, enters, isWanted);
        key.Leave();
        if (found)
            return true;
    }
    return false;
}

// RetargetHome's search: children before their parent, and from each node a
// walk up that asks whether it is reachable. A walk that comes to a level an
// earlier walk has met already stops there with that walk's answer: further
// up it would meet the same nodes again and find the same.
class HomeSearch {
public:
    HomeSearch(tnNode& node, const MeetNode& meet) : key(KeyTrail(node)), meet(meet)
    {
        for (tnNode* level = &node; level; level = level->Parent)
            levels.insert(levels.begin(), Level{level});
    }

    bool Run() { return Visit(*levels.back().node); }

private:
    struct Level {
        tnNode* node;
        bool met = false;
        bool reachable = false;
    };

    bool Visit(tnNode& node)
    {
        for (const auto& child : node.Children) {
            key.Enter(*child);
            levels.push_back(Level{child.get()});
            const bool found = Visit(*child);
            levels.pop_back();
            key.Leave();
            if (found)
                return true;
        }
        if (!node.Parent || !Reachable(levels.size() - 1))
            return false;
        if (!KeyLeadsTo(key.Text(), node.Site->Settings.HomePage))
            return false;
        node.SetAsHome();
        return true;
    }

    bool Reachable(std::size_t depth)
    {
        Level& level = levels[depth];
        if (!level.node->Parent)
            return true;
        if (!level.met) {
            level.met = true;
            level.reachable = IsExposed(*level.node, meet) && Reachable(depth - 1);
        }
        return level.reachable;
    }

    PathTrail key;
    const MeetNode& meet;
    // The node being visited and its ancestors, the root first.
    std::vector<Level> levels;
};

} // namespace

bool IsReachable(const tnNode& node, const MeetNode& meet)
{
    for (const tnNode* level = &node; level->Parent; level = level->Parent) {
        if (!IsExposed(*level, meet))
            return false;
    }
    return true;
}

bool ContainsHome(const tnNode& node, const MeetNode& meet)
{
    PathTrail key = KeyTrail(node);
    // The root is passed through whatever its kind.
    const auto exposed = [&meet](const tnNode& level) {
        return IsExposed(level, meet) || !level.Parent;
    };
    return FindHomeAt(node, key, node.Site->Settings.HomePage, exposed, AnyNode);
}

bool IgnoredNodeIsHome(const tnNode& node)
{
    PathTrail key = KeyTrail(node);
    const auto ignored = [](const tnNode& home) { return !home.IsExposed(); };
    return FindHomeAt(node, key, node.Site->Settings.HomePage, AnyNode, ignored);
}

tnNode* FindIndexPage(const tnNode& folder, const MeetNode& meet)
{
    tnNode* found = nullptr;
    int foundRank = NotAnIndexPage;
    for (const auto& child : folder.Children) {
        if (child->IsFolder)
            continue;
        const int rank = IndexPageRank(*child);
        if (rank < foundRank && IsExposed(*child, meet) && IsRegularFile(child->GetDiskPath())) {
            found = child.get();
            foundRank = rank;
        }
    }
    return found;
}

void ChooseDefaultHome(tnNode& root, const MeetNode& meet)
{
    if (root.Parent)
        return;
    if (root.Site->IndexPageIsDefaultHome) {
        if (tnNode* indexPage = FindIndexPage(root, meet)) {
            indexPage->SetAsHome();
            return;
        }
    }
    for (const auto& child : root.Children) {
        if (IsExposed(*child, meet)) {
            child->SetAsHome();
            return;
        }
    }
}

bool RetargetHome(tnNode& node, const MeetNode& meet)
{
    return HomeSearch(node, meet).Run();
}

// Of the nodes that ContainsHome and ChooseDefaultHome come to, RetargetHome
// has met all but the root: all nodes when it found no home page, else all
// that come before that page, children before their parents, and so every
// node on the way down to it.
void AnchorHome(tnNode& root, const MeetNode& meet)
{
    RetargetHome(root, meet);
    if (!ContainsHome(root, meet))
        ChooseDefaultHome(root, meet);
}
