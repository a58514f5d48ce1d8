// The window's commands by their design numbers, the one table that maps
// them to wx ids, the layout of menu 128 and the accelerator table.
#pragma once

#include <vector>

namespace Command {
enum : int {
    None = 0,
    New = 57600,
    Open = 57601,
    Save = 57603,
    SaveAs = 57604,
    RecentFile = 57616,
    Exit = 57665,
    CheckCompleteness = 32773,
    PublishWebSite = 32771,
    LinkToTne = 32775,
    // Ours, not the design's: the published site in the browser.
    ViewWebSite = 32777,
    // Ours too: choices of the project taken from the content folder.
    TakeTitles = 32778,
    IgnoreEmptyFolders = 32779,
    HelpContents = 57667,
    About = 57664,
    // Keys only: the editing commands have no handler, so their keys do
    // nothing at all, even in a text field.
    Undo = 57643,
    Cut = 57635,
    Copy = 57634,
    Paste = 57637,
    NextPane = 57680,
    PreviousPane = 57681,
    ContextHelp = 57669,
    Help = 57670,
};
} // namespace Command

// The wx id of a menu command (wx asserts on menu ids above 32767), and the
// command of a wx id; 0 when there is none.
int WxIdOf(int command);
int CommandOfWxId(int wxId);

struct MenuItemDef {
    int command = Command::None; // None: a separator
    const char* text = nullptr;
    const char* prompt = ""; // status text while highlighted
    bool checkable = false;
};

struct MenuDef {
    const char* title;
    std::vector<MenuItemDef> items;
};

const std::vector<MenuDef>& MainMenu();

// The command of a key with its modifiers (wxMOD_* and WXK_* or an upper-case
// letter), or None.
int AcceleratorCommand(int modifiers, int keyCode);
