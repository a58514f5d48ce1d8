#include "editor/form/controls.h"

#include "model/settings.h"
#include "project/form_exchange.h"

#include <algorithm>

namespace {

namespace Id = FormId;
using K = ControlKind;
using S = tnSettings;
constexpr FormPage basic = FormPage::Basic;
constexpr FormPage advanced = FormPage::Advanced;

constexpr ShownSetting Shows(std::string tnSettings::*text)
{
    return {ShownSetting::Kind::Text, text};
}

constexpr ShownSetting Shows(int tnSettings::*number)
{
    return {ShownSetting::Kind::Number, nullptr, number};
}

constexpr ShownSetting Chooses(std::string tnSettings::*text, const char* choice)
{
    return {ShownSetting::Kind::Choice, text, nullptr, choice};
}

constexpr ShownSetting ShowsContentFolder{ShownSetting::Kind::ContentFolder};

} // namespace

const wxRect& TabControlUnits()
{
    static const wxRect units(7, 7, 229, 324);
    return units;
}

const std::vector<FormControl>& FormControls()
{
    static const std::vector<FormControl> controls = {
        // --- Basic page ---
        {Id::GeneralGroup, basic, K::GroupBox, {14, 23, 214, 57}, "General"},
        {Id::VisibilityGroup, basic, K::GroupBox, {14, 83, 214, 104}, "Visibility"},
        {Id::SelectionGroup, basic, K::GroupBox, {14, 190, 214, 83}, "Selection"},
        {Id::TitleControlsGroup, basic, K::GroupBox, {14, 277, 214, 46}, "Title Controls"},
        // General
        {Id::CompanyNameLabel, basic, K::Label, {20, 34, 81, 9}, "Organization or Company:"},
        {Id::CompanyName, basic, K::Edit, {102, 32, 82, 13}, nullptr,
         "Enter a preface for the title tag.", Shows(&S::CompanyName)},
        {Id::RefreshIndex, basic, K::PictureButton, {186, 32, 0, 0}, "Refresh",
         "Refresh the page index."},
        {Id::HomePage, basic, K::PictureButton, {205, 32, 0, 0}, "Home Page",
         "Choose the selected file or folder as the home page."},
        {Id::ContentFolderLabel, basic, K::Label, {20, 51, 60, 9}, "Content Folder:"},
        {Id::ContentFolder, basic, K::Edit, {70, 49, 140, 13}, nullptr,
         "Enter the file path for your home page.", ShowsContentFolder},
        {Id::ChooseFolder, basic, K::PictureButton, {212, 49, 9, 13}, "...",
         "Select the folder containing content for your web site."},
        {Id::DefaultExtensionLabel, basic, K::Label, {20, 66, 121, 8},
         "Default Extension For Generated Files:"},
        {Id::Htm, basic, K::FirstRadio, {144, 66, 26, 9}, ".htm",
         "Set default extension for generated pages.", Chooses(&S::DefaultExtension, HtmExtension)},
        {Id::Html, basic, K::Radio, {173, 66, 35, 9}, ".html",
         "Set default extension for generated pages.",
         Chooses(&S::DefaultExtension, HtmlExtension)},
        // Visibility
        {Id::HideIgnoredFiles, basic, K::CheckBox, {21, 94, 70, 9}, "Hide Ignored Files",
         "Adjust tree-view so ignored files are hidden.", Shows(&S::HideIgnoredFiles)},
        {Id::HideDefinitions, basic, K::CheckBox, {95, 94, 128, 9},
         "Hide Banners and Folder Definitions", "Adjust tree-view so definitions are hidden.",
         Shows(&S::HideDefinitions)},
        {Id::RecognizedFoldersLabel, basic, K::Label, {22, 105, 67, 9}, "Recognized Folders"},
        {Id::RecognizedFolders, basic, K::ListBox, {21, 113, 89, 27}, nullptr,
         "These folders WILL be exposed by the generated web site."},
        {Id::IgnoredFoldersLabel, basic, K::Label, {130, 105, 50, 8}, "Ignored Folders"},
        {Id::IgnoredFolders, basic, K::ListBox, {129, 113, 89, 27}, nullptr,
         "These folders WILL NOT be exposed by the generated web site."},
        {Id::IgnoreFolder, basic, K::PushButton, {114, 115, 11, 10}, "=>",
         "Move selected folder to 'ignored' list."},
        {Id::RecognizeFolder, basic, K::PushButton, {114, 128, 11, 10}, "<=",
         "Move selected folder to 'recognized' list."},
        {Id::RecognizedExtensionsLabel, basic, K::Label, {22, 145, 75, 8}, "Recognized Extensions"},
        {Id::RecognizedExtensions, basic, K::ListBox, {21, 153, 89, 27}, nullptr,
         "Files with these extensions WILL be exposed by the generated web site."},
        {Id::IgnoredExtensionsLabel, basic, K::Label, {130, 145, 61, 8}, "Ignored Extensions"},
        {Id::IgnoredExtensions, basic, K::ListBox, {129, 153, 89, 27}, nullptr,
         "Files with these extensions WILL NOT be exposed by the generated web site."},
        {Id::IgnoreExtension, basic, K::PushButton, {114, 155, 11, 10}, "=>",
         "Move selected file type to 'ignored' list."},
        {Id::RecognizeExtension, basic, K::PushButton, {114, 168, 11, 10}, "<=",
         "Move selected file type to 'recognized' list."},
        // Selection
        {Id::PathLabel, basic, K::RightLabel, {21, 204, 25, 8}, "Path:"},
        {Id::SelectedPath, basic, K::ReadOnlyEdit, {48, 202, 172, 13}, nullptr,
         "Absolute path for the selected file or folder."},
        {Id::TitleLabel, basic, K::RightLabel, {21, 222, 25, 8}, "Title:"},
        {Id::SelectedTitle, basic, K::ReadOnlyEdit, {48, 220, 93, 13}, nullptr,
         "Title for the selected file or folder."},
        {Id::OverrideTitle, basic, K::PushButton, {142, 220, 39, 13}, "Override...",
         "Override the title for this file."},
        {Id::RevertTitle, basic, K::PushButton, {182, 220, 39, 13}, "Revert",
         "Revert to the default title for this file."},
        {Id::HeaderLabel, basic, K::RightLabel, {21, 240, 25, 8}, "Header:"},
        {Id::SelectedHeader, basic, K::ReadOnlyEdit, {48, 238, 93, 13}, nullptr,
         "Header info for the selected folder."},
        {Id::OverrideHeader, basic, K::PushButton, {142, 238, 39, 13}, "Override...",
         "Override the header for this frame."},
        {Id::RevertHeader, basic, K::PushButton, {182, 238, 39, 13}, "Revert",
         "Revert to the default header for this frame."},
        {Id::PlacementLabel, basic, K::Label, {21, 259, 36, 8}, "Placement:"},
        {Id::Raise, basic, K::PushButton, {58, 256, 29, 13}, "Raise",
         "Raise this file in the ordering."},
        {Id::Lower, basic, K::PushButton, {88, 256, 29, 13}, "Lower",
         "Lower this file in the ordering."},
        {Id::VisibilityLabel, basic, K::Label, {124, 259, 27, 8}, "Visibility:"},
        {Id::Ignore, basic, K::PushButton, {152, 256, 29, 13}, "Ignore",
         "Protect this file from exposure."},
        {Id::Recognize, basic, K::PushButton, {182, 256, 39, 13}, "Recognize",
         "Expose this file in your site"},
        // Title Controls
        {Id::SpaceProxyLabel, basic, K::RightLabel, {32, 290, 44, 8}, "Space Proxy:"},
        {Id::SpaceProxy, basic, K::Edit, {78, 288, 19, 12}, nullptr,
         "Enter an alphabetic character sequence ('_' permitted).", Shows(&S::SpaceProxy)},
        {Id::OrderingCharsLabel, basic, K::RightLabel, {140, 290, 56, 8}, "Ordering Chars:"},
        {Id::OrderingChars, basic, K::Edit, {199, 288, 23, 12}, nullptr,
         "Enter the number of characters prepended to filenames to control sorting?",
         Shows(&S::OrderingChars)},
        {Id::OrderingSpin, basic, K::Spin, {215, 283, 11, 18}, nullptr,
         "Enter the number of characters prepended to filenames to control sorting?"},
        {Id::AdditionalProxiesLabel, basic, K::RightLabel, {17, 308, 59, 8}, "Additional Proxies:"},
        {Id::Proxy1, basic, K::Edit, {78, 306, 19, 12}, nullptr,
         "Enter an alphabetic character sequence.", Shows(&S::Proxy1)},
        {Id::Proxy1BecomesLabel, basic, K::Label, {99, 308, 30, 8}, "becomes"},
        {Id::Proxy1Becomes, basic, K::Edit, {130, 306, 11, 12}, nullptr,
         "Enter a symbolic character.", Shows(&S::Proxy1Becomes)},
        {Id::AndLabel, basic, K::Label, {143, 308, 14, 8}, "and"},
        {Id::Proxy2, basic, K::Edit, {158, 306, 19, 12}, nullptr,
         "Enter an alphabetic character sequence.", Shows(&S::Proxy2)},
        {Id::Proxy2BecomesLabel, basic, K::Label, {178, 308, 30, 8}, "becomes"},
        {Id::Proxy2Becomes, basic, K::Edit, {210, 306, 11, 12}, nullptr,
         "Enter a symbolic character.", Shows(&S::Proxy2Becomes)},

        // --- Advanced page ---
        {Id::ColorGroup, advanced, K::GroupBox, {14, 26, 214, 35}, "Color Settings"},
        {Id::FrameAttributesGroup, advanced, K::GroupBox, {14, 66, 214, 142}, "Frame Attributes"},
        {Id::TocFontGroup, advanced, K::GroupBox, {14, 211, 214, 55}, "TOC Font Attributes"},
        {Id::TocImageGroup, advanced, K::GroupBox, {14, 270, 214, 53}, "TOC Image Proportions"},
        // Color Settings
        {Id::BackgroundColorLabel, advanced, K::RightLabel, {21, 44, 61, 10}, "Background Color:"},
        {Id::TocBackgroundLabel, advanced, K::CentredLabel, {84, 34, 42, 8}, "TOC"},
        {Id::TocBackground, advanced, K::CentredEdit, {84, 42, 42, 12}, nullptr,
         "Use '#RGB' format. E.g. Red='#FF0000', Green='#00FF00', Blue='#0000FF'",
         Shows(&S::TocBackground)},
        {Id::FolderBackgroundLabel, advanced, K::CentredLabel, {131, 34, 42, 8}, "Folders"},
        {Id::FolderBackground, advanced, K::CentredEdit, {131, 42, 42, 12}, nullptr,
         "Use '#RGB' format. E.g. White='#FFFFFF', Black='#000000', Gray='#808080'",
         Shows(&S::FolderBackground)},
        {Id::BannerBackgroundLabel, advanced, K::CentredLabel, {178, 34, 42, 8}, "Banners"},
        {Id::BannerBackground, advanced, K::CentredEdit, {178, 42, 42, 12}, nullptr,
         "Use '#RGB' format. E.g. Red='#FF0000', Green='#00FF00', Blue='#0000FF'",
         Shows(&S::BannerBackground)},
        // Frame Attributes
        {Id::OuterFramesetLabel, advanced, K::RightLabel, {23, 80, 84, 10},
         "Outer Frameset Attributes:"},
        {Id::OuterFramesetAttributes, advanced, K::MultiLineEdit, {108, 78, 111, 21}, nullptr,
         "Adjust the 'COLS' attribute to change the size of the table of contents.",
         Shows(&S::OuterFramesetAttributes)},
        {Id::InnerFramesetLabel, advanced, K::RightLabel, {23, 105, 84, 10},
         "Inner Frameset Attributes:"},
        {Id::InnerFramesetAttributes, advanced, K::MultiLineEdit, {108, 104, 111, 21}, nullptr,
         "Adjust the 'ROWS' attribute to change the size of the banner.",
         Shows(&S::InnerFramesetAttributes)},
        {Id::TocFrameLabel, advanced, K::RightLabel, {23, 130, 84, 10}, "TOC Frame Attributes:"},
        {Id::TocFrameAttributes, advanced, K::MultiLineEdit, {108, 129, 111, 21}, nullptr,
         "Remove the 'NORESIZE' attribute to let users resize the table of contents.",
         Shows(&S::TocFrameAttributes)},
        {Id::BannerFrameLabel, advanced, K::RightLabel, {23, 155, 84, 10},
         "Banner Frame Attributes:"},
        {Id::BannerFrameAttributes, advanced, K::MultiLineEdit, {108, 154, 111, 21}, nullptr,
         "Set 'SCROLLING=auto' to add a scrollbar to the banner frame.",
         Shows(&S::BannerFrameAttributes)},
        {Id::ContentFrameLabel, advanced, K::RightLabel, {23, 179, 84, 10},
         "Content Frame Attributes:"},
        {Id::ContentFrameAttributes, advanced, K::MultiLineEdit, {108, 179, 111, 21}, nullptr,
         "Create a 'FRAMEBORDER' attribute to widen the borders between frames.",
         Shows(&S::ContentFrameAttributes)},
        // TOC Font Attributes
        {Id::EmphasizedFontLabel, advanced, K::RightLabel, {19, 232, 91, 8},
         "Font For Emphasized Nodes:"},
        {Id::OpenTagLabel, advanced, K::CentredLabel, {125, 221, 40, 8}, "Open Tag"},
        {Id::EmphasizedOpenTag, advanced, K::Edit, {112, 230, 67, 12}, nullptr,
         "Use '<B>' or '<STRONG>' to publish TOC words in bold.", Shows(&S::EmphasizedOpenTag)},
        {Id::CloseTagLabel, advanced, K::CentredLabel, {183, 221, 35, 8}, "Close Tag"},
        {Id::EmphasizedCloseTag, advanced, K::Edit, {183, 230, 36, 12}, nullptr,
         "Terminate your font setting here.", Shows(&S::EmphasizedCloseTag)},
        {Id::RegularFontLabel, advanced, K::RightLabel, {33, 248, 77, 8},
         "Font For Regular Nodes:"},
        {Id::RegularOpenTag, advanced, K::Edit, {112, 246, 67, 12}, nullptr,
         "Use 'FACE=Arial' to set the font in the TOC, and 'SIZE=3' to control the size.",
         Shows(&S::RegularOpenTag)},
        {Id::RegularCloseTag, advanced, K::Edit, {183, 246, 36, 12}, nullptr,
         "Terminate your font setting here.", Shows(&S::RegularCloseTag)},
        // TOC Image Proportions
        {Id::TreeElementSizeLabel, advanced, K::RightLabel, {28, 290, 100, 8},
         "Display Size For Tree Elements:"},
        {Id::WidthLabel, advanced, K::CentredLabel, {132, 278, 40, 8}, "Width"},
        {Id::TreeElementWidth, advanced, K::Edit, {131, 288, 42, 12}, nullptr,
         "Widen the body of the TOC graphic.", Shows(&S::TreeElementWidth)},
        {Id::HeightLabel, advanced, K::CentredLabel, {180, 278, 35, 8}, "Height"},
        {Id::TreeElementHeight, advanced, K::Edit, {177, 288, 42, 12}, nullptr,
         "Lengthen the body of the TOC graphic.", Shows(&S::TreeElementHeight)},
        {Id::SitemapSizeLabel, advanced, K::RightLabel, {22, 305, 106, 8},
         "Display Size For Sitemap Image:"},
        {Id::SitemapWidth, advanced, K::Edit, {131, 304, 42, 12}, nullptr,
         "Widen the top of the TOC graphic.", Shows(&S::SitemapWidth)},
        {Id::SitemapHeight, advanced, K::Edit, {177, 304, 42, 12}, nullptr,
         "Lengthen the top of the TOC graphic.", Shows(&S::SitemapHeight)},
    };
    return controls;
}

const FormControl* FormControlOf(int id)
{
    const std::vector<FormControl>& controls = FormControls();
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [id](const FormControl& control) { return control.id == id; });
    return found == controls.end() ? nullptr : &*found;
}
