// A scratch folder for one test, removed with everything in it afterwards.
// Paths are held as the program holds them (UTF-8 on Windows).
#pragma once

#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    // InFolder(Path(), relative).
    std::string operator/(const std::string& relative) const;

    // Creates the folders along relative.
    void MakeFolder(const std::string& relative) const;
    // Creates the file (and its folders) with the given bytes.
    void MakeFile(const std::string& relative, const std::string& bytes = "") const;

private:
    std::string path;
};

// folder + the platform's separator + relative, whose "/" become the
// platform's separators as well.
std::string InFolder(const std::string& folder, const std::string& relative);

// The whole file, or "" when it cannot be read.
std::string ReadBytes(const std::string& path);
bool Exists(const std::string& path);

