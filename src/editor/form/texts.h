// Every text of the site editor form: tab captions, labels and captions of
// its controls, the tool tips, the names that screen readers read for the
// picture buttons, and the messages of reading the controls.
#pragma once

#include <cstddef>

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

struct IdText {
    int id;
    const char* text;
};

// Captions of labels, group boxes, buttons, check boxes and radio buttons.
inline constexpr IdText Captions[] = {
    // Basic page
    {1051, "General"},
    {1053, "Organization or Company:"},
    {1052, "Content Folder:"},
    {1031, "..."},
    {1105, "Default Extension For Generated Files:"},
    {1106, ".htm"},
    {1107, ".html"},
    {1054, "Visibility"},
    {1038, "Hide Ignored Files"},
    {1039, "Hide Banners and Folder Definitions"},
    {1055, "Recognized Folders"},
    {1056, "Ignored Folders"},
    {1010, "=>"},
    {1011, "<="},
    {1057, "Recognized Extensions"},
    {1058, "Ignored Extensions"},
    {1012, "=>"},
    {1013, "<="},
    {1066, "Selection"},
    {1067, "Path:"},
    {1068, "Title:"},
    {1027, "Override..."},
    {1028, "Revert"},
    {1118, "Header:"},
    {1115, "Override..."},
    {1116, "Revert"},
    {1069, "Placement:"},
    {1047, "Raise"},
    {1048, "Lower"},
    {1070, "Visibility:"},
    {1050, "Ignore"},
    {1049, "Recognize"},
    {1059, "Title Controls"},
    {1060, "Space Proxy:"},
    {1061, "Ordering Chars:"},
    {1062, "Additional Proxies:"},
    {1063, "becomes"},
    {1064, "and"},
    {1065, "becomes"},
    // Advanced page
    {1119, "Color Settings"},
    {1072, "Background Color:"},
    {1079, "TOC"},
    {1080, "Folders"},
    {1114, "Banners"},
    {1071, "Frame Attributes"},
    {1073, "Outer Frameset Attributes:"},
    {1074, "Inner Frameset Attributes:"},
    {1075, "TOC Frame Attributes:"},
    {1076, "Banner Frame Attributes:"},
    {1077, "Content Frame Attributes:"},
    {1087, "TOC Font Attributes"},
    {1088, "Font For Emphasized Nodes:"},
    {1094, "Open Tag"},
    {1095, "Close Tag"},
    {1089, "Font For Regular Nodes:"},
    {1096, "TOC Image Proportions"},
    {1097, "Display Size For Tree Elements:"},
    {1104, "Width"},
    {1103, "Height"},
    {1098, "Display Size For Sitemap Image:"},
};

// The picture buttons show no text of their own.
inline constexpr IdText AccessibleNames[] = {
    {1044, "Refresh"},
    {1112, "Home Page"},
    {1031, "..."},
};

// The tool tip of each control that has one.
inline constexpr IdText ToolTips[] = {
    {1004, "Absolute path for the selected file or folder."},
    {1006, "These folders WILL be exposed by the generated web site."},
    {1007, "These folders WILL NOT be exposed by the generated web site."},
    {1008, "Files with these extensions WILL be exposed by the generated web site."},
    {1009, "Files with these extensions WILL NOT be exposed by the generated web site."},
    {1010, "Move selected folder to 'ignored' list."},
    {1011, "Move selected folder to 'recognized' list."},
    {1012, "Move selected file type to 'ignored' list."},
    {1013, "Move selected file type to 'recognized' list."},
    {1015, "Enter an alphabetic character sequence ('_' permitted)."},
    {1016, "Enter an alphabetic character sequence."},
    {1017, "Enter an alphabetic character sequence."},
    {1019, "Enter a symbolic character."},
    {1024, "Enter the file path for your home page."},
    {1025, "Enter a preface for the title tag."},
    {1027, "Override the title for this file."},
    {1028, "Revert to the default title for this file."},
    {1029, "Title for the selected file or folder."},
    {1030, "Enter a symbolic character."},
    {1031, "Select the folder containing content for your web site."},
    {1036, "Enter the number of characters prepended to filenames to control sorting?"},
    {1037, "Enter the number of characters prepended to filenames to control sorting?"},
    {1038, "Adjust tree-view so ignored files are hidden."},
    {1039, "Adjust tree-view so definitions are hidden."},
    {1044, "Refresh the page index."},
    {1047, "Raise this file in the ordering."},
    {1048, "Lower this file in the ordering."},
    {1049, "Expose this file in your site"},
    {1050, "Protect this file from exposure."},
    {1078, "Use '#RGB' format. E.g. Red='#FF0000', Green='#00FF00', Blue='#0000FF'"},
    {1081, "Use '#RGB' format. E.g. White='#FFFFFF', Black='#000000', Gray='#808080'"},
    {1082, "Adjust the 'COLS' attribute to change the size of the table of contents."},
    {1083, "Adjust the 'ROWS' attribute to change the size of the banner."},
    {1084, "Remove the 'NORESIZE' attribute to let users resize the table of contents."},
    {1085, "Set 'SCROLLING=auto' to add a scrollbar to the banner frame."},
    {1086, "Create a 'FRAMEBORDER' attribute to widen the borders between frames."},
    {1090, "Use '<B>' or '<STRONG>' to publish TOC words in bold."},
    {1091, "Terminate your font setting here."},
    {1092, "Use 'FACE=Arial' to set the font in the TOC, and 'SIZE=3' to control the size."},
    {1093, "Terminate your font setting here."},
    {1099, "Widen the body of the TOC graphic."},
    {1100, "Lengthen the body of the TOC graphic."},
    {1101, "Widen the top of the TOC graphic."},
    {1102, "Lengthen the top of the TOC graphic."},
    {1106, "Set default extension for generated pages."},
    {1107, "Set default extension for generated pages."},
    {1112, "Choose the selected file or folder as the home page."},
    {1113, "Use '#RGB' format. E.g. Red='#FF0000', Green='#00FF00', Blue='#0000FF'"},
    {1115, "Override the header for this frame."},
    {1116, "Revert to the default header for this frame."},
    {1117, "Header info for the selected folder."},
};

// The text for id in table, nullptr when it has none.
template <std::size_t N>
constexpr const char* TextOf(const IdText (&table)[N], int id)
{
    for (const IdText& entry : table) {
        if (entry.id == id)
            return entry.text;
    }
    return nullptr;
}

} // namespace FormTexts
