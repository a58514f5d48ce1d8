// How the document asks the user for a project file: the Open and Save As
// dialogs in the window, answers given in advance in tests.
#pragma once

#include <optional>
#include <string>

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // An existing file, or nullopt when the user cancels.
    virtual std::optional<std::string> ChooseFileToOpen() = 0;
    // proposal: a path or a bare file name. The chosen path as typed (the
    // document adds the extension), or nullopt when the user cancels.
    virtual std::optional<std::string> ChooseFileToSave(const std::string& proposal) = 0;
};

// The GTK file dialogs, over the application's top window.
class WxFileChooser : public FileChooser {
public:
    std::optional<std::string> ChooseFileToOpen() override;
    std::optional<std::string> ChooseFileToSave(const std::string& proposal) override;
};
