#!/usr/bin/python3
"""What a screen reader hears of Tessarine's window, read through AT-SPI.

    tests/atspi/run.sh path/to/tessarine screen_reader_test.py

Controls that show no text of their own are named by the label beside them
and point to it; the up-down control is a spin button with its value; the
title and header dialogs' field is named by its prompt.
"""

import unittest

import pyatspi

import atspi_helpers as atspi
from window_test import DIALOG_CAPTION, OVERRIDE_TITLE, TITLE_EDIT, ProgramTest, caption

ORDERING_SPIN, ORDERING_LABEL = "1037", "1061"
# Each rule list and the label above it.
RULE_LISTS = {
    "1006": ("1055", "Recognized Folders"),
    "1007": ("1056", "Ignored Folders"),
    "1008": ("1057", "Recognized Extensions"),
    "1009": ("1058", "Ignored Extensions"),
}
TITLE_PROMPT = "Enter the title you wish to assign to this file:"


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
