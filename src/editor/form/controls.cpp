#include "editor/form/controls.h"

namespace {

using K = ControlKind;
constexpr FormPage basic = FormPage::Basic;
constexpr FormPage advanced = FormPage::Advanced;

} // namespace

const wxRect& TabControlUnits()
{
    static const wxRect units(7, 7, 229, 324);
    return units;
}

const std::vector<ControlPlace>& FormControls()
{
    static const std::vector<ControlPlace> controls = {
        // --- Basic page ---
        {1051, basic, K::GroupBox, {14, 23, 214, 57}},
        {1054, basic, K::GroupBox, {14, 83, 214, 104}},
        {1066, basic, K::GroupBox, {14, 190, 214, 83}},
        {1059, basic, K::GroupBox, {14, 277, 214, 46}},
        // General
        {1053, basic, K::Label, {20, 34, 81, 9}},
        {1025, basic, K::Edit, {102, 32, 82, 13}},
        {1044, basic, K::PictureButton, {186, 32, 0, 0}},
        {1112, basic, K::PictureButton, {205, 32, 0, 0}},
        {1052, basic, K::Label, {20, 51, 60, 9}},
        {1024, basic, K::Edit, {70, 49, 140, 13}},
        {1031, basic, K::PictureButton, {212, 49, 9, 13}},
        {1105, basic, K::Label, {20, 66, 121, 8}},
        {1106, basic, K::FirstRadio, {144, 66, 26, 9}},
        {1107, basic, K::Radio, {173, 66, 35, 9}},
        // Visibility
        {1038, basic, K::CheckBox, {21, 94, 70, 9}},
        {1039, basic, K::CheckBox, {95, 94, 128, 9}},
        {1055, basic, K::Label, {22, 105, 67, 9}},
        {1006, basic, K::ListBox, {21, 113, 89, 27}},
        {1056, basic, K::Label, {130, 105, 50, 8}},
        {1007, basic, K::ListBox, {129, 113, 89, 27}},
        {1010, basic, K::PushButton, {114, 115, 11, 10}},
        {1011, basic, K::PushButton, {114, 128, 11, 10}},
        {1057, basic, K::Label, {22, 145, 75, 8}},
        {1008, basic, K::ListBox, {21, 153, 89, 27}},
        {1058, basic, K::Label, {130, 145, 61, 8}},
        {1009, basic, K::ListBox, {129, 153, 89, 27}},
        {1012, basic, K::PushButton, {114, 155, 11, 10}},
        {1013, basic, K::PushButton, {114, 168, 11, 10}},
        // Selection
        {1067, basic, K::RightLabel, {21, 204, 25, 8}},
        {1004, basic, K::ReadOnlyEdit, {48, 202, 172, 13}},
        {1068, basic, K::RightLabel, {21, 222, 25, 8}},
        {1029, basic, K::ReadOnlyEdit, {48, 220, 93, 13}},
        {1027, basic, K::PushButton, {142, 220, 39, 13}},
        {1028, basic, K::PushButton, {182, 220, 39, 13}},
        {1118, basic, K::RightLabel, {21, 240, 25, 8}},
        {1117, basic, K::ReadOnlyEdit, {48, 238, 93, 13}},
        {1115, basic, K::PushButton, {142, 238, 39, 13}},
        {1116, basic, K::PushButton, {182, 238, 39, 13}},
        {1069, basic, K::Label, {21, 259, 36, 8}},
        {1047, basic, K::PushButton, {58, 256, 29, 13}},
        {1048, basic, K::PushButton, {88, 256, 29, 13}},
        {1070, basic, K::Label, {124, 259, 27, 8}},
        {1050, basic, K::PushButton, {152, 256, 29, 13}},
        {1049, basic, K::PushButton, {182, 256, 39, 13}},
        // Title Controls
        {1060, basic, K::RightLabel, {32, 290, 44, 8}},
        {1015, basic, K::Edit, {78, 288, 19, 12}},
        {1061, basic, K::RightLabel, {140, 290, 56, 8}},
        {1036, basic, K::Edit, {199, 288, 23, 12}},
        {1037, basic, K::Spin, {215, 283, 11, 18}},
        {1062, basic, K::RightLabel, {17, 308, 59, 8}},
        {1016, basic, K::Edit, {78, 306, 19, 12}},
        {1063, basic, K::Label, {99, 308, 30, 8}},
        {1019, basic, K::Edit, {130, 306, 11, 12}},
        {1064, basic, K::Label, {143, 308, 14, 8}},
        {1017, basic, K::Edit, {158, 306, 19, 12}},
        {1065, basic, K::Label, {178, 308, 30, 8}},
        {1030, basic, K::Edit, {210, 306, 11, 12}},

        // --- Advanced page ---
        {1119, advanced, K::GroupBox, {14, 26, 214, 35}},
        {1071, advanced, K::GroupBox, {14, 66, 214, 142}},
        {1087, advanced, K::GroupBox, {14, 211, 214, 55}},
        {1096, advanced, K::GroupBox, {14, 270, 214, 53}},
        // Color Settings
        {1072, advanced, K::RightLabel, {21, 44, 61, 10}},
        {1079, advanced, K::CentredLabel, {84, 34, 42, 8}},
        {1078, advanced, K::CentredEdit, {84, 42, 42, 12}},
        {1080, advanced, K::CentredLabel, {131, 34, 42, 8}},
        {1081, advanced, K::CentredEdit, {131, 42, 42, 12}},
        {1114, advanced, K::CentredLabel, {178, 34, 42, 8}},
        {1113, advanced, K::CentredEdit, {178, 42, 42, 12}},
        // Frame Attributes
        {1073, advanced, K::RightLabel, {23, 80, 84, 10}},
        {1082, advanced, K::MultiLineEdit, {108, 78, 111, 21}},
        {1074, advanced, K::RightLabel, {23, 105, 84, 10}},
        {1083, advanced, K::MultiLineEdit, {108, 104, 111, 21}},
        {1075, advanced, K::RightLabel, {23, 130, 84, 10}},
        {1084, advanced, K::MultiLineEdit, {108, 129, 111, 21}},
        {1076, advanced, K::RightLabel, {23, 155, 84, 10}},
        {1085, advanced, K::MultiLineEdit, {108, 154, 111, 21}},
        {1077, advanced, K::RightLabel, {23, 179, 84, 10}},
        {1086, advanced, K::MultiLineEdit, {108, 179, 111, 21}},
        // TOC Font Attributes
        {1088, advanced, K::RightLabel, {19, 232, 91, 8}},
        {1094, advanced, K::CentredLabel, {125, 221, 40, 8}},
        {1090, advanced, K::Edit, {112, 230, 67, 12}},
        {1095, advanced, K::CentredLabel, {183, 221, 35, 8}},
        {1091, advanced, K::Edit, {183, 230, 36, 12}},
        {1089, advanced, K::RightLabel, {33, 248, 77, 8}},
        {1092, advanced, K::Edit, {112, 246, 67, 12}},
        {1093, advanced, K::Edit, {183, 246, 36, 12}},
        // TOC Image Proportions
        {1097, advanced, K::RightLabel, {28, 290, 100, 8}},
        {1104, advanced, K::CentredLabel, {132, 278, 40, 8}},
        {1099, advanced, K::Edit, {131, 288, 42, 12}},
        {1103, advanced, K::CentredLabel, {180, 278, 35, 8}},
        {1100, advanced, K::Edit, {177, 288, 42, 12}},
        {1098, advanced, K::RightLabel, {22, 305, 106, 8}},
        {1101, advanced, K::Edit, {131, 304, 42, 12}},
        {1102, advanced, K::Edit, {177, 304, 42, 12}},
    };
    return controls;
}
