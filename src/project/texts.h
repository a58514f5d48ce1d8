// Texts of the project layer that the views show as well.
#pragma once

// The status bar between commands: every refresh and publish ends with it.
inline constexpr const char* IdleStatusText = "Press F1 for help...";

// --- the whole site's commands, in the window and with -b ---
// %1: how many titles were set.
inline constexpr const char* TitlesTaken = "Took %1 titles from the pages.";
inline constexpr const char* OneTitleTaken = "Took 1 title from the pages.";
// %1: the tail, as the titles showed it.
inline constexpr const char* TailDropped = "Dropped \"%1\" from their end.";
// %1: the site's name that ends most titles.
inline constexpr const char* OfferCompanyName =
    "Most page titles end in the name \"%1\".\n"
    "Use it as the organisation name in every page head?";
// %1: the names, one a line.
inline constexpr const char* FoldersIgnored =
    "Ignored these folders, which hold no page:\n%1";
inline constexpr const char* NoFolderWithoutPages = "Every folder holds a page.";
