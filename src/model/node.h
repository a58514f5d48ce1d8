// The site tree: one tnNode per folder and file of the content folder, the
// root standing for the content folder itself. A node holds only what can be
// recomputed from disk and the rules; every user choice lives in the rule
// tables under the node's key.
#pragma once

#include <memory>
#include <string>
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

class tnNode {
public:
    tnNode();
    virtual ~tnNode();
    tnNode(const tnNode&) = delete;
    tnNode& operator=(const tnNode&) = delete;

    int RegistryIndex;
    void* TreeItem = nullptr;
    tnNode* Parent = nullptr;
    int IsFolder = 1;
    std::string Name = "empty";
    std::string Extension = ".txt";
    int Depth = 0;
    int IsLastExposedChild = 0;
    std::string Title = "name";
    int HasNoExposedChildren = 0;
    int InTree = 0;
    int Present = 0;
    std::string DisplayPageName;
    std::string BannerName;
    int OnPublishPath = 0;
    std::string TreeText;
    int TreeImage = 0;
    int TreeExpandState = 1;
    int OnTocPath = 0;
    std::vector<std::unique_ptr<tnNode>> Children;

    void SetName(const std::string& name) { Name = name; }
    void SetExtension(const std::string& extension) { Extension = extension; }

    // Appends child, making this node its parent one level up.
    tnNode& AddChild(std::unique_ptr<tnNode> child);
    void DeleteChildren();

    // The node with that registry number, or nullptr once it is destroyed.
    static tnNode* FindNode(int registryIndex);

    // --- paths and keys ---
    std::string GetRelativePath(const std::string& separator) const;
    std::string GetKey() const;          // relative path with "\\"
    std::string GetDiskPath() const;     // ContentFolderParent + separator + relative path
    std::string GetOutputPath() const;   // mirror inside the output folder
    std::string GetWebPath() const;      // "tLoom/..."
    std::string GetUpPath() const;       // "../" per level of depth
    std::string GetFramePageName() const;
    std::string GetFramePageLink() const;

    // --- kind and rules ---
    // Evaluated afresh each time; appends names and extensions met for the
    // first time to the rule arrays.
    int GetKind() const;
    bool IsExposed() const;
    // Sort key, title, page head, visibility, spare or expansion entry, with
    // their defaults; display pages and banners have fixed titles and keys.
    std::string GetName(int mapId) const;
    void SetNodeRule(int mapId, const std::string& value) const;
    void RemoveNodeRule(int mapId) const;
    bool HasNodeRule(int mapId) const;
    void SetVisible(bool visible) const;
    void SetExpanded(bool expanded) const;
    bool IsExpanded() const;
    void SetInTree(int value);

    // --- home page (the HomePage setting holds the home node's key) ---
    bool IsHome() const;
    // The nearest exposed page or folder at or above this node, below the
    // root, becomes the home page.
    void SetAsHome() const;
    bool ContainsHome() const;
    // On the root: its first exposed child, in child order, chooses.
    void ChooseDefaultHome() const;
    // This node and its ancestors below the root are exposed.
    bool IsReachable() const;
    // The deepest reachable node whose key is HomePage or a folder on its
    // path becomes the home node; true when one did.
    bool RetargetHome() const;
};
