#include "platform/save_names.h"

#include "platform/files.h"

#include <random>

namespace {

constexpr const char SavingMark[] = ".saving~";
constexpr std::size_t SuffixLength = 12;
constexpr char SuffixLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// A path's separators: "/" is one on Windows as well.
constexpr const char Separators[] = {'/', PathSeparator, '\0'};

bool IsSaveName(const std::string& name, const std::string& targetName)
{
    const std::string prefix = targetName + SavingMark;
    return name.size() == prefix.size() + SuffixLength &&
           name.compare(0, prefix.size(), prefix) == 0 &&
           name.find_first_not_of(SuffixLetters, prefix.size()) == std::string::npos;
}

} // namespace

std::string UnguessableSaveName(const std::string& target)
{
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof SuffixLetters - 2);
    std::string suffix(SuffixLength, ' ');
    for (char& letter : suffix)
        letter = SuffixLetters[pick(random)];
    return target + SavingMark + suffix;
}

std::vector<std::string> SaveFilesBeside(const std::string& target)
{
    const std::size_t slash = target.find_last_of(Separators);
    // The folder's part with its separator, "" for a name alone.
    const std::string prefix = target.substr(0, slash + 1);
    // Listed without its separator, in which a Windows path of the system's
    // form (\\?\C:\...) must not end; "/" keeps it.
    const std::string folder = prefix.empty()       ? "."
                               : prefix.size() == 1 ? prefix
                                                    : prefix.substr(0, slash);
    const std::string targetName = target.substr(prefix.size());
    std::vector<std::string> paths;
    for (const FolderEntry& entry : ListFolder(folder)) {
        if (!entry.isDirectory && !entry.isLink && IsSaveName(entry.name, targetName))
            paths.push_back(prefix + entry.name);
    }
    return paths;
}
