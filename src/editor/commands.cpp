#include "editor/commands.h"

#include "editor/texts.h"

#include <wx/defs.h>

namespace {

enum OwnId : int {
    ID_SAVE_AS = wxID_HIGHEST + 1,
    ID_EXIT,
    ID_CHECK_COMPLETENESS,
    ID_PUBLISH_WEB_SITE,
    ID_LINK_TO_TNE,
    ID_VIEW_WEB_SITE,
    ID_TAKE_TITLES,
    ID_IGNORE_EMPTY_FOLDERS,
    ID_HELP_CONTENTS,
};

struct IdPair {
    int command;
    int wxId;
};

// Stock ids only where GTK's stock accelerator is the design's own; Save As,
// Exit and Help Contents would get Shift+Ctrl+S, Ctrl+Q and F1 from theirs.
constexpr IdPair idTable[] = {
    {Command::New, wxID_NEW},
    {Command::Open, wxID_OPEN},
    {Command::Save, wxID_SAVE},
    {Command::SaveAs, ID_SAVE_AS},
    {Command::RecentFile, wxID_FILE1},
    {Command::Exit, ID_EXIT},
    {Command::CheckCompleteness, ID_CHECK_COMPLETENESS},
    {Command::PublishWebSite, ID_PUBLISH_WEB_SITE},
    {Command::LinkToTne, ID_LINK_TO_TNE},
    {Command::ViewWebSite, ID_VIEW_WEB_SITE},
    {Command::TakeTitles, ID_TAKE_TITLES},
    {Command::IgnoreEmptyFolders, ID_IGNORE_EMPTY_FOLDERS},
    {Command::HelpContents, ID_HELP_CONTENTS},
    {Command::About, wxID_ABOUT},
};

struct Accelerator {
    int modifiers;
    int keyCode;
    int command;
};

constexpr Accelerator accelerators[] = {
    {wxMOD_CONTROL, 'N', Command::New},
    {wxMOD_CONTROL, 'O', Command::Open},
    {wxMOD_CONTROL, 'S', Command::Save},
    {wxMOD_CONTROL, 'Z', Command::Undo},
    {wxMOD_ALT, WXK_BACK, Command::Undo},
    {wxMOD_CONTROL, 'X', Command::Cut},
    {wxMOD_SHIFT, WXK_DELETE, Command::Cut},
    {wxMOD_CONTROL, 'C', Command::Copy},
    {wxMOD_CONTROL, WXK_INSERT, Command::Copy},
    {wxMOD_CONTROL, 'V', Command::Paste},
    {wxMOD_SHIFT, WXK_INSERT, Command::Paste},
    {wxMOD_NONE, WXK_F6, Command::NextPane},
    {wxMOD_SHIFT, WXK_F6, Command::PreviousPane},
    {wxMOD_SHIFT, WXK_F1, Command::ContextHelp},
    {wxMOD_NONE, WXK_F1, Command::Help},
};

// The keypad's Insert and Delete are the same keys to the design's table.
int MainKeyOf(int keyCode)
{
    switch (keyCode) {
    case WXK_NUMPAD_INSERT:
        return WXK_INSERT;
    case WXK_NUMPAD_DELETE:
        return WXK_DELETE;
    default:
        return keyCode;
    }
}

} // namespace

int WxIdOf(int command)
{
    for (const IdPair& pair : idTable) {
        if (pair.command == command)
            return pair.wxId;
    }
    return 0;
}

int CommandOfWxId(int wxId)
{
    for (const IdPair& pair : idTable) {
        if (pair.wxId == wxId)
            return pair.command;
    }
    return Command::None;
}

const std::vector<MenuDef>& MainMenu()
{
    static const std::vector<MenuDef> menu = {
        {Texts::FileMenu,
         {
             {Command::New, Texts::NewItem, Texts::NewPrompt},
             {Command::Open, Texts::OpenItem, Texts::OpenPrompt},
             {Command::Save, Texts::SaveItem, Texts::SavePrompt},
             {Command::SaveAs, Texts::SaveAsItem, Texts::SaveAsPrompt},
             {},
             {Command::RecentFile, Texts::RecentFilePlaceholder, Texts::RecentFilePrompt},
             {},
             {Command::Exit, Texts::ExitItem, Texts::ExitPrompt},
         }},
        {Texts::PublishMenu,
         {
             {Command::CheckCompleteness, Texts::CheckCompletenessItem},
             {Command::PublishWebSite, Texts::PublishWebSiteItem},
             {Command::ViewWebSite, Texts::ViewWebSiteItem, Texts::ViewWebSitePrompt},
             {Command::LinkToTne, Texts::LinkToTneItem, "", true},
             {},
             {Command::TakeTitles, Texts::TakeTitlesItem, Texts::TakeTitlesPrompt},
             {Command::IgnoreEmptyFolders, Texts::IgnoreEmptyFoldersItem,
              Texts::IgnoreEmptyFoldersPrompt},
         }},
        {Texts::HelpMenu,
         {
             {Command::HelpContents, Texts::HelpContentsItem, Texts::HelpContentsPrompt},
             {},
             {Command::About, Texts::AboutItem, Texts::AboutPrompt},
         }},
    };
    return menu;
}

int AcceleratorCommand(int modifiers, int keyCode)
{
    const int key = MainKeyOf(keyCode);
    for (const Accelerator& accelerator : accelerators) {
        if (accelerator.modifiers == modifiers && accelerator.keyCode == key)
            return accelerator.command;
    }
    return Command::None;
}
