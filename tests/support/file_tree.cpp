#include "support/file_tree.h"

#include "support/temp_folder.h"

#include <filesystem>

namespace fs = std::filesystem;

std::map<std::string, std::string> FileTree(const std::string& folder)
{
    std::map<std::string, std::string> tree;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const std::string relative = fs::relative(it->path(), folder).generic_string();
        if (it->is_symlink())
            tree[relative] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_directory())
            tree[relative + "/"] = "";
        else
            tree[relative] = ReadBytes(it->path().string());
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
