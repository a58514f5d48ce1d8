// Every control of the site editor form, one row each: its design id, its
// page, what kind of control it is, its rectangle in dialog units of the
// whole form (the pages overlap; each control is placed on its own page),
// its caption, its tool tip and the setting it shows.
#pragma once

#include <wx/gdicmn.h>

#include <string>
#include <vector>

class tnSettings;

enum class FormPage { Basic = 0, Advanced = 1 };

enum class ControlKind {
    GroupBox,
    Label,
    RightLabel,
    CentredLabel,
    Edit,
    CentredEdit,
    ReadOnlyEdit,
    MultiLineEdit,
    CheckBox,
    FirstRadio,
    Radio,
    ListBox,
    PushButton,
    PictureButton,
    Spin,
};

// What a control shows of the settings store and hands back to it: a text
// or a number setting; for a radio button, the text that checking it puts
// into its setting; the content folder, which its field holds whole; or
// nothing of the store (the form fills its lists and the selection panel
// itself).
struct ShownSetting {
    enum class Kind { None, Text, Number, Choice, ContentFolder };
    Kind kind = Kind::None;
    std::string tnSettings::*text = nullptr;
    int tnSettings::*number = nullptr;
    const char* choice = nullptr;
};

struct FormControl {
    int id;
    FormPage page;
    ControlKind kind;
    wxRect units;
    // The text it shows, nullptr for none; a picture button's is read out by
    // screen readers only.
    const char* caption = nullptr;
    // nullptr for none.
    const char* tip = nullptr;
    ShownSetting setting = {};
};

namespace FormId {
enum : int {
    Tabs = 1026,
    GeneralGroup = 1051,
    VisibilityGroup = 1054,
    SelectionGroup = 1066,
    TitleControlsGroup = 1059,
    CompanyNameLabel = 1053,
    CompanyName = 1025,
    RefreshIndex = 1044,
    HomePage = 1112,
    ContentFolderLabel = 1052,
    ContentFolder = 1024,
    ChooseFolder = 1031,
    DefaultExtensionLabel = 1105,
    Htm = 1106,
    Html = 1107,
    HideIgnoredFiles = 1038,
    HideDefinitions = 1039,
    RecognizedFoldersLabel = 1055,
    RecognizedFolders = 1006,
    IgnoredFoldersLabel = 1056,
    IgnoredFolders = 1007,
    IgnoreFolder = 1010,
    RecognizeFolder = 1011,
    RecognizedExtensionsLabel = 1057,
    RecognizedExtensions = 1008,
    IgnoredExtensionsLabel = 1058,
    IgnoredExtensions = 1009,
    IgnoreExtension = 1012,
    RecognizeExtension = 1013,
    PathLabel = 1067,
    SelectedPath = 1004,
    TitleLabel = 1068,
    SelectedTitle = 1029,
    OverrideTitle = 1027,
    RevertTitle = 1028,
    HeaderLabel = 1118,
    SelectedHeader = 1117,
    OverrideHeader = 1115,
    RevertHeader = 1116,
    PlacementLabel = 1069,
    Raise = 1047,
    Lower = 1048,
    VisibilityLabel = 1070,
    Ignore = 1050,
    Recognize = 1049,
    SpaceProxyLabel = 1060,
    SpaceProxy = 1015,
    OrderingCharsLabel = 1061,
    OrderingChars = 1036,
    OrderingSpin = 1037,
    AdditionalProxiesLabel = 1062,
    Proxy1 = 1016,
    Proxy1BecomesLabel = 1063,
    Proxy1Becomes = 1019,
    AndLabel = 1064,
    Proxy2 = 1017,
    Proxy2BecomesLabel = 1065,
    Proxy2Becomes = 1030,
    ColorGroup = 1119,
    FrameAttributesGroup = 1071,
    TocFontGroup = 1087,
    TocImageGroup = 1096,
    BackgroundColorLabel = 1072,
    TocBackgroundLabel = 1079,
    TocBackground = 1078,
    FolderBackgroundLabel = 1080,
    FolderBackground = 1081,
    BannerBackgroundLabel = 1114,
    BannerBackground = 1113,
    OuterFramesetLabel = 1073,
    OuterFramesetAttributes = 1082,
    InnerFramesetLabel = 1074,
    InnerFramesetAttributes = 1083,
    TocFrameLabel = 1075,
    TocFrameAttributes = 1084,
    BannerFrameLabel = 1076,
    BannerFrameAttributes = 1085,
    ContentFrameLabel = 1077,
    ContentFrameAttributes = 1086,
    EmphasizedFontLabel = 1088,
    OpenTagLabel = 1094,
    EmphasizedOpenTag = 1090,
    CloseTagLabel = 1095,
    EmphasizedCloseTag = 1091,
    RegularFontLabel = 1089,
    RegularOpenTag = 1092,
    RegularCloseTag = 1093,
    TreeElementSizeLabel = 1097,
    WidthLabel = 1104,
    TreeElementWidth = 1099,
    HeightLabel = 1103,
    TreeElementHeight = 1100,
    SitemapSizeLabel = 1098,
    SitemapWidth = 1101,
    SitemapHeight = 1102,
};
}

// The form and its tab control, in dialog units.
inline constexpr int FormWidthUnits = 243;
inline constexpr int FormHeightUnits = 337;
const wxRect& TabControlUnits();

// The controls that a label beside them names for a screen reader; each
// shows no text of its own.
struct LabelledControl {
    int control;
    int label;
};
inline constexpr LabelledControl LabelledControls[] = {
    {FormId::RecognizedFolders, FormId::RecognizedFoldersLabel},
    {FormId::IgnoredFolders, FormId::IgnoredFoldersLabel},
    {FormId::RecognizedExtensions, FormId::RecognizedExtensionsLabel},
    {FormId::IgnoredExtensions, FormId::IgnoredExtensionsLabel},
    {FormId::OrderingSpin, FormId::OrderingCharsLabel},
};

// What a screen reader calls the controls whose own text or label does not
// say alone what they are: the fields, which show no text of their own, and
// the buttons that show a symbol. Each field is also related to the label
// that names its row, where there is one.
struct SpokenControl {
    int control;
    const char* name;
    int label;
};
inline constexpr SpokenControl SpokenControls[] = {
    {FormId::CompanyName, "Organization or company", FormId::CompanyNameLabel},
    {FormId::ContentFolder, "Content folder", FormId::ContentFolderLabel},
    {FormId::ChooseFolder, "Choose content folder", 0},
    {FormId::IgnoreFolder, "Ignore selected folders", 0},
    {FormId::RecognizeFolder, "Recognize selected folders", 0},
    {FormId::IgnoreExtension, "Ignore selected extensions", 0},
    {FormId::RecognizeExtension, "Recognize selected extensions", 0},
    {FormId::SelectedPath, "Selected path", FormId::PathLabel},
    {FormId::SelectedTitle, "Selected title", FormId::TitleLabel},
    {FormId::SelectedHeader, "Selected header", FormId::HeaderLabel},
    {FormId::SpaceProxy, "Space proxy", FormId::SpaceProxyLabel},
    {FormId::OrderingChars, "Ordering characters", FormId::OrderingCharsLabel},
    {FormId::Proxy1, "First proxy", FormId::AdditionalProxiesLabel},
    {FormId::Proxy1Becomes, "First proxy becomes", FormId::Proxy1BecomesLabel},
    {FormId::Proxy2, "Second proxy", FormId::AdditionalProxiesLabel},
    {FormId::Proxy2Becomes, "Second proxy becomes", FormId::Proxy2BecomesLabel},
    {FormId::TocBackground, "TOC background color", FormId::BackgroundColorLabel},
    {FormId::FolderBackground, "Folders background color", FormId::BackgroundColorLabel},
    {FormId::BannerBackground, "Banners background color", FormId::BackgroundColorLabel},
    {FormId::OuterFramesetAttributes, "Outer frameset attributes", FormId::OuterFramesetLabel},
    {FormId::InnerFramesetAttributes, "Inner frameset attributes", FormId::InnerFramesetLabel},
    {FormId::TocFrameAttributes, "TOC frame attributes", FormId::TocFrameLabel},
    {FormId::BannerFrameAttributes, "Banner frame attributes", FormId::BannerFrameLabel},
    {FormId::ContentFrameAttributes, "Content frame attributes", FormId::ContentFrameLabel},
    {FormId::EmphasizedOpenTag, "Emphasized nodes: open tag", FormId::EmphasizedFontLabel},
    {FormId::EmphasizedCloseTag, "Emphasized nodes: close tag", FormId::EmphasizedFontLabel},
    {FormId::RegularOpenTag, "Regular nodes: open tag", FormId::RegularFontLabel},
    {FormId::RegularCloseTag, "Regular nodes: close tag", FormId::RegularFontLabel},
    {FormId::TreeElementWidth, "Tree element width", FormId::TreeElementSizeLabel},
    {FormId::TreeElementHeight, "Tree element height", FormId::TreeElementSizeLabel},
    {FormId::SitemapWidth, "Sitemap image width", FormId::SitemapSizeLabel},
    {FormId::SitemapHeight, "Sitemap image height", FormId::SitemapSizeLabel},
};

// Every control of both pages, group boxes first on each page so that the
// controls inside them lie above them, then in the order in which the
// keyboard visits them.
const std::vector<FormControl>& FormControls();
// The row of id, nullptr for an id that is no control of the pages.
const FormControl* FormControlOf(int id);
