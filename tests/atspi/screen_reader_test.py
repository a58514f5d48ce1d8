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
