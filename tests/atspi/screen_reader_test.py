#!/usr/bin/python3
"""What a screen reader hears of Tessarine's window, read through AT-SPI.

    tests/atspi/run.sh path/to/tessarine screen_reader_test.py

Controls that show no text of their own are named by the label beside them
and point to it; the up-down control is a spin button with its value; the
title and header dialogs' field is named by its prompt; the picture of each
tree row is described by the kind of node it stands for.
"""

import os
import unittest

import pyatspi

import atspi_helpers as atspi
from window_test import DIALOG_CAPTION, HOME_MARK, OVERRIDE_TITLE, TITLE_EDIT, ProgramTest, caption

ORDERING_SPIN, ORDERING_LABEL = "1037", "1061"
# Each rule list and the label above it.
RULE_LISTS = {
    "1006": ("1055", "Recognized Folders"),
    "1007": ("1056", "Ignored Folders"),
    "1008": ("1057", "Recognized Extensions"),
    "1009": ("1058", "Ignored Extensions"),
}
TITLE_PROMPT = "Enter the title you wish to assign to this file:"
HIDE_DEFINITIONS = "1039"
RAISE, LOWER = "1047", "1048"
STATUS_BAR = "59393"
# Each field of both pages: the name it is read by, alone, and the label that
# names its row (None for none).
FIELDS = {
    "1025": ("Organization or company", "1053"),
    "1024": ("Content folder", "1052"),
    "1004": ("Selected path", "1067"),
    "1029": ("Selected title", "1068"),
    "1117": ("Selected header", "1118"),
    "1015": ("Space proxy", "1060"),
    "1036": ("Ordering characters", "1061"),
    "1016": ("First proxy", "1062"),
    "1019": ("First proxy becomes", "1063"),
    "1017": ("Second proxy", "1062"),
    "1030": ("Second proxy becomes", "1065"),
    "1078": ("TOC background color", "1072"),
    "1081": ("Folders background color", "1072"),
    "1113": ("Banners background color", "1072"),
    "1082": ("Outer frameset attributes", "1073"),
    "1083": ("Inner frameset attributes", "1074"),
    "1084": ("TOC frame attributes", "1075"),
    "1085": ("Banner frame attributes", "1076"),
    "1086": ("Content frame attributes", "1077"),
    "1090": ("Emphasized nodes: open tag", "1088"),
    "1091": ("Emphasized nodes: close tag", "1088"),
    "1092": ("Regular nodes: open tag", "1089"),
    "1093": ("Regular nodes: close tag", "1089"),
    "1099": ("Tree element width", "1097"),
    "1100": ("Tree element height", "1097"),
    "1101": ("Sitemap image width", "1098"),
    "1102": ("Sitemap image height", "1098"),
}
# The buttons that show a symbol, by what they do.
SYMBOL_BUTTONS = {
    "1010": "Ignore selected folders",
    "1011": "Recognize selected folders",
    "1012": "Ignore selected extensions",
    "1013": "Recognize selected extensions",
    "1031": "Choose content folder",
}
# What the picture of each row is said to be, by row, for the example less
# some of its display pages and banners (LEFT_OUT): every kind of node shows.
# With the display pages and banners hidden, each folder's picture tells
# which of them it has.
LEFT_OUT = ["content/1_The_club/3_Boathouse/3_Boat_fleet/tnBanner.htm",
            "content/2_Rowing/3_Racing/tnBanner.htm", "content/2_Rowing/3_Racing/tnFolder.htm"]
PICTURES = {
    "content": "folder",
    HOME_MARK + "1 The club": "folder",
    "Folder Definition": "display page",
    "Banner": "banner",
    "1 Our history": "page",
    "4 Club rules": "ignored file",
    "images": "hidden folder",
}
PICTURES_WITHOUT_DEFINITIONS = {
    "content": "folder with banner",
    HOME_MARK + "1 The club": "folder with display page and banner",
    "3 Boat fleet": "folder with display page",
    "3 Racing": "folder",
    "1 Our history": "page",
    "4 Club rules": "ignored file",
    "images": "hidden folder",
}


def related(accessible, relation_type):
    """The objects that accessible has a relation of this type with."""
    return [relation.getTarget(index) for relation in accessible.getRelationSet()
            if relation.getRelationType() == relation_type
            for index in range(relation.getNTargets())]


def labelled_by(accessible):
    """The accessible ids of the objects that label accessible."""
    return [atspi.accessible_id(label) for label in related(accessible, pyatspi.RELATION_LABELLED_BY)]


def labels_for(accessible):
    return [atspi.accessible_id(target) for target in related(accessible, pyatspi.RELATION_LABEL_FOR)]


class FormControls(ProgramTest):
    def test_rule_lists_are_named_and_labelled_by_their_labels(self):
        frame = self.start().window(caption("Untitled"))
        for list_id, (label_id, name) in RULE_LISTS.items():
            with self.subTest(list=list_id):
                rule_list = atspi.find(frame, ident=list_id)
                label = atspi.find(frame, ident=label_id)
                self.assertEqual((rule_list.getRoleName(), rule_list.name), ("table", name))
                self.assertEqual(label.name, name)
                self.assertEqual(labelled_by(rule_list), [label_id])
                self.assertEqual(labels_for(label), [list_id])

    def test_up_down_control_is_a_spin_button_with_its_label_and_value(self):
        program = self.start()
        frame = program.window(caption("Untitled"))
        spin = atspi.find(frame, ident=ORDERING_SPIN)
        label = atspi.find(frame, ident=ORDERING_LABEL)
        self.assertEqual((spin.getRoleName(), spin.name), ("spin button", label.name))
        self.assertEqual(labelled_by(spin), [ORDERING_LABEL])
        value = spin.queryValue()
        self.assertEqual((value.minimumValue, value.maximumValue, value.currentValue), (0, 3, 0))

        spin.queryComponent().grabFocus()
        atspi.wait_for("the up-down control to take the focus", lambda: "focused" in atspi.states(spin))
        for keys, expected in (("Up", 1), ("Up Up Up", 3), ("Down", 2)):
            atspi.press_keys(caption("Untitled"), *keys.split())
            atspi.wait_for_value(f"the value after {keys}", lambda: spin.queryValue().currentValue,
                                 expected)
        self.assertEqual(atspi.text_of(atspi.find(frame, ident="1036")), "2",
                         "the field beside it shows the same value")


def picture_descriptions(tree):
    """(row text, what its picture is said to be) for each row shown, from the
    top down; the picture's accessible description must say the same as its
    image description."""
    shown = []
    for row in atspi.tree_rows(tree):
        picture = atspi.row_picture(row)
        description = picture.queryImage().imageDescription
        if picture.description != description:
            raise AssertionError(f"the picture of {atspi.row_text(row)!r} is described as "
                                 f"{picture.description!r} and {description!r}")
        shown.append((atspi.row_text(row), description))
    return shown


class TreePictures(ProgramTest):
    def assert_pictures(self, shown, expected):
        self.assertTrue(all(description for _, description in shown), shown)
        self.assertEqual({text for text, _ in shown} & set(expected), set(expected))
        for text, description in shown:
            if text in expected:
                self.assertEqual(description, expected[text], text)

    def test_each_rows_picture_is_described_by_its_kind(self):
        for path in LEFT_OUT:
            os.remove(os.path.join(self.workspace, path))
        frame = self.start().window(caption("Untitled"))
        tree = atspi.find(frame, role="tree table")
        self.assert_pictures(picture_descriptions(tree), PICTURES)

        # The folders' pictures change, and rows come and go, while the rows
        # are read.
        hide_definitions = atspi.find(frame, ident=HIDE_DEFINITIONS)
        atspi.click(hide_definitions)
        atspi.wait_for("the display pages and banners to leave the tree",
                       lambda: "Banner" not in atspi.tree_items(tree))
        self.assert_pictures(picture_descriptions(tree), PICTURES_WITHOUT_DEFINITIONS)
        atspi.click(hide_definitions)
        atspi.wait_for("the display pages and banners to come back",
                       lambda: "Banner" in atspi.tree_items(tree))
        self.assert_pictures(picture_descriptions(tree), PICTURES)


class NamedControls(ProgramTest):
    def test_every_field_is_named_for_what_it_is_and_labelled_by_its_row(self):
        frame = self.start().window(caption("Untitled"))
        fields = [field for field in atspi.find_all(frame, role="text") if atspi.accessible_id(field)]
        self.assertEqual(sorted(atspi.accessible_id(field) for field in fields), sorted(FIELDS))
        for field in fields:
            name, label = FIELDS[atspi.accessible_id(field)]
            with self.subTest(field=name):
                self.assertEqual(field.name, name)
                self.assertIn(label, labelled_by(field))

    def test_symbol_buttons_the_tree_and_the_radio_buttons_are_named_for_themselves(self):
        frame = self.start().window(caption("Untitled"))
        for ident, name in SYMBOL_BUTTONS.items():
            with self.subTest(button=name):
                self.assertEqual(atspi.find(frame, ident=ident).name, name)
        self.assertEqual(atspi.find(frame, role="tree table").name, "Site tree")
        for ident, name in (("1106", ".htm"), ("1107", ".html")):
            with self.subTest(radio=name):
                radio = atspi.find(frame, ident=ident)
                self.assertEqual((radio.getRoleName(), radio.name), ("radio button", name))

    def test_the_status_bar_is_one_a_reader_finds_with_its_text(self):
        frame = self.start().window(caption("Untitled"))
        bar = atspi.find(frame, ident=STATUS_BAR)
        self.assertEqual(bar.getRoleName(), "status bar")
        atspi.wait_for_value("the status bar's name", lambda: bar.name, "For Help, press F1")


def focused_rows(tree):
    """The texts of the rows where the tree's keyboard cursor is."""
    return [atspi.row_text(row) for row in atspi.tree_rows(tree)
            if "focused" in atspi.states(row)
            or any("focused" in atspi.states(cell) for cell in atspi.children(row))]


class MovedRow(ProgramTest):
    def test_after_raise_and_lower_the_keyboard_goes_on_from_the_moved_row(self):
        frame = self.start().window(caption("Untitled"))
        tree = atspi.find(frame, role="tree table")
        atspi.select_tree_item(tree, "2 Committee")
        for button, neighbour in ((RAISE, "1 Our history"), (LOWER, "3 Boathouse")):
            with self.subTest(button=button):
                atspi.click(atspi.find(frame, ident=button))
                atspi.wait_for_value("the selected row", lambda: atspi.selected_tree_items(tree),
                                     ["2 Committee"])
                atspi.wait_for_value("the row under the keyboard cursor",
                                     lambda: focused_rows(tree), ["2 Committee"])
                self.assertIn(neighbour, atspi.tree_items(tree))


class TitleDialog(ProgramTest):
    def test_edit_field_is_named_and_labelled_by_its_prompt(self):
        program = self.start()
        frame = program.window(caption("Untitled"))
        tree = atspi.find(frame, role="tree table")
        atspi.select_tree_item(tree, atspi.tree_items(tree)[1])
        atspi.click_on(atspi.find(frame, ident=OVERRIDE_TITLE))
        dialog = program.window(DIALOG_CAPTION)
        edit = atspi.find(dialog, ident=TITLE_EDIT)
        prompt = atspi.find(dialog, role="label", name=TITLE_PROMPT)
        self.assertEqual(edit.name, TITLE_PROMPT)
        self.assertEqual(related(edit, pyatspi.RELATION_LABELLED_BY), [prompt])
        self.assertEqual(related(prompt, pyatspi.RELATION_LABEL_FOR), [edit])
        atspi.press_keys(DIALOG_CAPTION, "Escape")
        program.window_gone(dialog)


if __name__ == "__main__":
    unittest.main(verbosity=2)
