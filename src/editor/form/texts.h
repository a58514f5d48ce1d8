// The texts of the site editor form besides those of its controls (their
// captions and tool tips are in their rows, controls.cpp): the tab captions,
// the messages of reading the controls, the folder chooser's title and what
// the selection panel shows.
#pragma once

namespace FormTexts {

inline constexpr char BasicTab[] = "Basic";
inline constexpr char AdvancedTab[] = "Advanced";

// --- reading the controls ---
inline constexpr char NotAnInteger[] = "Please enter an integer.";
inline constexpr char IntegerOutOfRange[] = "Please enter an integer between %1 and %2.";
inline constexpr char TooManyCharacters[] = "Please enter no more than %1 characters.";

// --- content folder ---
inline constexpr char ChooseFolderTitle[] = "Select the content folder for your site.";

// --- selection panel ---
inline constexpr char PathPrefix[] = "..\\";
inline constexpr char NoSelection[] = "none";
inline constexpr char UnrecognizedFile[] = "unrecognized file";
inline constexpr char NoAssociatedHeader[] = "no associated header";

} // namespace FormTexts
