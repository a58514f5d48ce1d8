// Every text the window shows of its own: captions, menus, status prompts,
// the document's dialogs and prompts, the small dialogs. The core's messages
// live with the core; tests name these instead of copying them.
#pragma once

namespace Texts {

// --- application and document ---
inline constexpr char AppTitle[] = "Tessarine";
inline constexpr char CaptionSeparator[] = " - ";
inline constexpr char Untitled[] = "Untitled";
inline constexpr char SaveChanges[] = "Save changes to %1?";
inline constexpr char OpenDialogTitle[] = "Open";
inline constexpr char SaveAsDialogTitle[] = "Save As";
// GTK's "*.*" would hide names without a dot.
inline constexpr char ProjectFileWildcard[] = "Tessarine Files (*.tne)|*.tne|All Files (*.*)|*";
inline constexpr char ProjectFileExtension[] = ".tne";
inline constexpr char RecentFilePlaceholder[] = "Recent File";

// --- menu 128 ---
inline constexpr char FileMenu[] = "&File";
inline constexpr char NewItem[] = "&New\tCtrl+N";
inline constexpr char OpenItem[] = "&Open...\tCtrl+O";
inline constexpr char SaveItem[] = "&Save\tCtrl+S";
inline constexpr char SaveAsItem[] = "Save &As...";
inline constexpr char ExitItem[] = "E&xit";
inline constexpr char PublishMenu[] = "&Publish";
inline constexpr char CheckCompletenessItem[] = "&Check Completeness";
inline constexpr char PublishWebSiteItem[] = "&Publish Web Site";
inline constexpr char LinkToTneItem[] = "&Link to TNE";
inline constexpr char ViewWebSiteItem[] = "&View Web Site";
inline constexpr char TakeTitlesItem[] = "Take &Titles from Pages";
inline constexpr char IgnoreEmptyFoldersItem[] = "&Ignore Folders Without Pages";
inline constexpr char HelpMenu[] = "&Help";
inline constexpr char HelpContentsItem[] = "&Help Contents";
inline constexpr char AboutItem[] = "&About Tessarine...";

// --- status bar ---
inline constexpr char IdleStatus[] = "For Help, press F1";
inline constexpr char ContextHelpStatus[] = "Select an object on which to get Help";
inline constexpr char NewPrompt[] = "Create a new document";
inline constexpr char OpenPrompt[] = "Open an existing document";
inline constexpr char SavePrompt[] = "Save the active document";
inline constexpr char SaveAsPrompt[] = "Save the active document with a new name";
inline constexpr char RecentFilePrompt[] = "Open this document";
inline constexpr char ExitPrompt[] = "Quit the application; prompts to save documents";
inline constexpr char HelpContentsPrompt[] = "List Help topics";
inline constexpr char ViewWebSitePrompt[] = "Open the published web site in your web browser";
inline constexpr char TakeTitlesPrompt[] =
    "Give every page without a title of its own the title it carries";
inline constexpr char IgnoreEmptyFoldersPrompt[] =
    "Ignore the folders that hold no page, such as folders of pictures or styles";
inline constexpr char AboutPrompt[] = "Display the program's name and version";

// --- title, header and About dialogs ---
inline constexpr char DialogCaption[] = "Tessarine";
inline constexpr char TitleDialogLabel[] = "Enter the title you wish to assign to this file:";
inline constexpr char HeaderDialogLabel[] = "Enter the header you wish to assign to this file:";
inline constexpr char OkButton[] = "OK";
inline constexpr char CancelButton[] = "Cancel";
inline constexpr char AboutCaption[] = "About Tessarine";
inline constexpr char AboutLine[] = "Tessarine, Version 3.33333";

// --- the tree pane ---
// What a screen reader says of each picture of the tree (tree_images.h), in
// the pictures' order; no row shows the pictures without one.
inline constexpr const char* TreePictureDescriptions[] = {
    "ignored file",
    "folder",
    "display page",
    "banner",
    nullptr,
    "page",
    "hidden folder",
    nullptr,
    "folder with display page",
    "folder with display page and banner",
    "folder with banner",
    nullptr,
    nullptr,
};

} // namespace Texts
