// How the form asks the user for a node's title or header and for the
// content folder: the window's dialogs, answers given in advance in tests.
#pragma once

#include <optional>
#include <string>

class wxWindow;

class FormDialogs {
public:
    virtual ~FormDialogs() = default;
    // Opens with text; on OK true and text holds what the user typed, on
    // Cancel false and text is left as it was.
    virtual bool EditTitle(std::string& text) = 0;
    virtual bool EditHeader(std::string& text) = 0;
    // The folder the user chose, starting at current; nullopt on Cancel.
    virtual std::optional<std::string> ChooseContentFolder(const std::string& current) = 0;
};

// The modal title and header dialogs and the folder chooser, over the main
// window that owner lies in.
class WxFormDialogs : public FormDialogs {
public:
    explicit WxFormDialogs(wxWindow& owner) : owner(owner) {}
    bool EditTitle(std::string& text) override;
    bool EditHeader(std::string& text) override;
    std::optional<std::string> ChooseContentFolder(const std::string& current) override;

private:
    wxWindow& owner;
};
