// Where every control of the site editor form lies: its design id, its page,
// what kind of control it is and its rectangle in dialog units of the whole
// form (the pages overlap; each control is placed on its own page).
#pragma once

#include <wx/gdicmn.h>

#include <vector>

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

struct ControlPlace {
    int id;
    FormPage page;
    ControlKind kind;
    wxRect units;
};

namespace FormId {
enum : int {
    Tabs = 1026,
    SelectedPath = 1004,
    RecognizedFolders = 1006,
    IgnoredFolders = 1007,
    RecognizedExtensions = 1008,
    IgnoredExtensions = 1009,
    IgnoreFolder = 1010,
    RecognizeFolder = 1011,
    IgnoreExtension = 1012,
    RecognizeExtension = 1013,
    SpaceProxy = 1015,
    Proxy1 = 1016,
    Proxy2 = 1017,
    Proxy1Becomes = 1019,
    Proxy2Becomes = 1030,
    ContentFolder = 1024,
    CompanyName = 1025,
    OverrideTitle = 1027,
    RevertTitle = 1028,
    SelectedTitle = 1029,
    ChooseFolder = 1031,
    OrderingChars = 1036,
    OrderingSpin = 1037,
    HideIgnoredFiles = 1038,
    HideDefinitions = 1039,
    RefreshIndex = 1044,
    Raise = 1047,
    Lower = 1048,
    Recognize = 1049,
    Ignore = 1050,
    Htm = 1106,
    Html = 1107,
    HomePage = 1112,
    OverrideHeader = 1115,
    RevertHeader = 1116,
    SelectedHeader = 1117,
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
    {FormId::RecognizedFolders, 1055},
    {FormId::IgnoredFolders, 1056},
    {FormId::RecognizedExtensions, 1057},
    {FormId::IgnoredExtensions, 1058},
    {FormId::OrderingSpin, 1061},
};

// Every control of both pages, group boxes first on each page so that the
// controls inside them lie above them.
const std::vector<ControlPlace>& FormControls();
