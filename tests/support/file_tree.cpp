#include "support/file_tree.h"

#include "support/temp_folder.h"

#include <filesystem>

namespace fs = std::filesystem;

std::map<std::string, std::string> FileTree(const std::string& folder)
{
    std::map<std::string, std::string> tree;
    std::error_code error;
    const fs::path root = fs::u8path(folder);
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const std::string relative = fs::relative(it->path(), root).generic_u8string();
        if (it->is_symlink())
            tree[relative] = "-> " + fs::read_symlink(it->path()).u8string();
        else if (it->is_directory())
            tree[relative + "/"] = "";
        else
            tree[relative] = ReadBytes(it->path().u8string());
    }
    return tree;
}

std::vector<std::string> FileList(const std::string& folder)
{
    std::vector<std::string> paths;
    for (const auto& entry : FileTree(folder))
        paths.push_back(entry.first);
    return paths;
}
