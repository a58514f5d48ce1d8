#!/usr/bin/python3
"""The window on a screen smaller than its design, read through AT-SPI.

    TESSARINE_SCREEN=1024x600x24 tests/atspi/run.sh path/to/tessarine small_screen_test.py

On a 1024 x 600 screen, common on small laptops, the window keeps inside the
screen and the form scrolls in its pane: every control of both tabs can be
scrolled into view whole.
"""

import subprocess
import unittest

import atspi_helpers as atspi
from window_test import ProgramTest, caption

SCREEN = (1024, 600)
# Docked to the right edge, as tall as the screen allows.
FRAME_ON_SCREEN = (466, 0, 558, 572)


def screen_size():
    width, height = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                                   text=True, check=True).stdout.split()
    return int(width), int(height)


def lies_within(inner, outer):
    x, y, width, height = inner
    left, top, outer_width, outer_height = outer
    return (left <= x and x + width <= left + outer_width
            and top <= y and y + height <= top + outer_height)


def form_pane(tabs):
    """The pane in which the form scrolls: the scroll pane that holds the tabs."""
    pane = tabs.parent
    while pane.getRoleName() != "scroll pane":
        pane = pane.parent
    return pane


def vertical_scroll_bar(pane):
    return next(bar for bar in atspi.children(pane) if bar.getRoleName() == "scroll bar"
                and "vertical" in atspi.states(bar))


class SmallScreen(ProgramTest):
    def setUp(self):
        super().setUp()
        self.assertEqual(screen_size(), SCREEN, "run with TESSARINE_SCREEN=1024x600x24")
        self.frame = self.start().window(caption("Untitled"))
        self.tabs = atspi.find(self.frame, role="page tab list")
        self.pane = form_pane(self.tabs)
        # The form: the pane's view and, inside it, the form itself.
        self.form = atspi.children(atspi.children(self.pane)[0])[0]
        self.scroll = vertical_scroll_bar(self.pane).queryValue()

    def pages(self):
        """Selects each tab in turn, scrolled to the top, and yields its name
        and what it shows by accessible id: the page itself as "page" and
        its controls."""
        for index, tab in enumerate(atspi.children(self.tabs)):
            self.scroll_to(self.scroll.minimumValue)
            self.tabs.querySelection().selectChild(index)
            atspi.wait_for(f"the {tab.name} tab to show", lambda: "selected" in atspi.states(tab))
            shown = {atspi.accessible_id(control): control for control in atspi.descendants(tab)
                     if atspi.accessible_id(control)}
            shown["page"] = atspi.children(tab)[0]
            atspi.wait_for(f"the {tab.name} tab's controls to show",
                           lambda: all("showing" in atspi.states(each) for each in shown.values()))
            yield tab.name, shown

    def scroll_to(self, position):
        """Moves the pane's scroll bar and waits until the form has moved."""
        if self.scroll.currentValue == position:
            return
        before = atspi.extents(self.form)[1]
        self.scroll.currentValue = position
        atspi.wait_for(f"the form to scroll to {position}",
                       lambda: atspi.extents(self.form)[1] != before)

    def in_view(self, control):
        return "showing" in atspi.states(control) and lies_within(atspi.extents(control),
                                                                 atspi.extents(self.pane))

    def test_window_keeps_inside_the_screen_and_the_form_scrolls(self):
        self.assertEqual(atspi.extents(self.frame), FRAME_ON_SCREEN)
        self.assertLess(atspi.extents(self.pane)[3], atspi.extents(self.form)[3])
        self.assertGreater(self.scroll.maximumValue, self.scroll.minimumValue)

    def test_both_tabs_and_every_control_on_them_can_be_scrolled_into_view_whole(self):
        positions = range(int(self.scroll.minimumValue), int(self.scroll.maximumValue) + 1)
        for name, shown in self.pages():
            with self.subTest(tab=name):
                self.assertGreater(len(shown), 30)
                unseen = shown
                for position in positions:
                    self.scroll_to(position)
                    unseen = {ident: each for ident, each in unseen.items()
                              if not self.in_view(each)}
                self.assertEqual(sorted(unseen), [], "never whole in view")


if __name__ == "__main__":
    unittest.main(verbosity=2)
