// The site tree: one tnNode per folder and file of the content folder, the
// root standing for the content folder itself. A node holds only what can be
// recomputed from disk and the rules; every user choice lives in the rule
// tables under the node's key.
#pragma once

#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

// Node kinds as GetKind answers them; there is no kind 4.
namespace Kind {
enum : int {
    IgnoredFile = 0,
    ExposedFolder = 1,
    DisplayPage = 2,
    Banner = 3,
    ExposedFile = 5,
    Hidden = 6,
};

// The pages and folders of the site proper: exposed, and neither a display
// page nor a banner.
inline bool IsPageOrFolder(int kind)
{
    return kind == ExposedFolder || kind == ExposedFile;
}
} // namespace Kind

struct tnSite;
class tnMapRules;

inline constexpr const char* UnrecognizedNameMapId = "Unrecognized mapId in tnNode::GetName()";

class tnNode {
public:
    // A node made to be added to a tree: AddChild gives it the tree's site.
    tnNode() = default;
    // The root of a tree read against site.
    explicit tnNode(tnSite& site) : Site(&site) {}
    virtual ~tnNode() = default;
    tnNode(const tnNode&) = delete;
    tnNode& operator=(const tnNode&) = delete;

    tnSite* Site = nullptr;
    tnNode* Parent = nullptr;
    int IsFolder = 1;
    std::string Name = "empty";
    std::string Extension = ".txt";
    int Depth = 0;
    int IsLastExposedChild = 0;
    std::string Title = "name";
    int HasNoExposedChildren = 0;
    int Present = 0;
    std::string DisplayPageName;
    std::string BannerName;
    // Why the folder could not be listed at the last indexing; its children
    // are then unknown, not absent.
    std::error_code ListError;
    std::vector<std::unique_ptr<tnNode>> Children;

    void SetName(std::string name) { Name = std::move(name); }
    void SetExtension(std::string extension) { Extension = std::move(extension); }

    // Appends child, making this node its parent one level up, in this
    // node's site.
    tnNode& AddChild(std::unique_ptr<tnNode> child);
    void DeleteChildren();

    // --- paths and keys ---
    std::string GetRelativePath(const std::string& separator) const;
    std::string GetKey() const;          // relative path with "\\"
    std::string GetDiskPath() const;     // ContentFolderParent + separator + relative path
    std::string GetOutputPath() const;   // mirror inside the output folder
    std::string GetWebPath() const;      // "tLoom/..."
    std::string GetUpPath() const;       // "../" per level of depth
    std::string GetFramePageName() const;
    std::string GetFramePageLink() const;

    // The entry of this node's key in a rule map, or nullptr; a map without
    // entries is answered without building the key.
    const std::string* FindNodeRule(int mapId) const;

    // --- kind and rules ---
    // Evaluated afresh each time from the rules; changes nothing. A folder
    // name the lists do not know yet counts as recognized, an unknown
    // extension as ignored.
    int GetKind() const;
    bool IsExposed() const;
    // Sort key, title, page head, visibility, spare or expansion entry, with
    // their defaults; display pages and banners have fixed titles and keys.
    // A map number outside 0 to 5 is the program's fault: std::out_of_range
    // with UnrecognizedNameMapId.
    std::string GetName(int mapId) const;
    // The same for a caller that has this node's GetKind() at hand, as a
    // walk over the whole tree has.
    std::string GetName(int mapId, int kind) const;
    void SetNodeRule(int mapId, const std::string& value);
    void RemoveNodeRule(int mapId);
    bool HasNodeRule(int mapId) const;
    void SetVisible(bool visible);
    void SetExpanded(bool expanded);
    bool IsExpanded() const;

    // --- home page (the HomePage setting holds the home node's key) ---
    bool IsHome() const;
    // The nearest exposed page or folder at or above this node, below the
    // root, becomes the home page.
    void SetAsHome();

private:
    std::string StoredOrDefaultName(int mapId) const;
    const tnNode& TreeRoot() const;
    // root followed by the names of the levels below the root down to this
    // node, each after separator.
    std::string PathFrom(std::string root, const std::string& separator) const;
};

// Names and extensions met for the first time enter the rule arrays: the
// folder or extension into its seen array, and an unknown folder name into
// the recognized folders, an unknown extension into the ignored ones. Nodes
// that the lists do not decide (not present, display pages, banners, nodes
// with a visibility entry) add nothing.
void NoteNames(const tnNode& node, tnMapRules& rules);
