#!/usr/bin/python3
"""Whole-program tests of Tessarine's window, read and driven through AT-SPI.

    tests/atspi/run.sh path/to/tessarine

run.sh provides what these tests need: a 1024 x 768 X display, a private
session bus with the accessibility bus, and TESSARINE_PROGRAM. Each test
starts the program on its own copy of the example workspace and uses the
window as a user would: it opens menus, chooses commands, fills in the file
chooser and answers message boxes.
"""

import os
import shutil
import subprocess
import tempfile
import unittest
import urllib.parse

import atspi_helpers as atspi

HERE = os.path.dirname(os.path.abspath(__file__))
WORKSPACE = os.path.join(HERE, "..", "..", "examples", "workspace")

SCREEN = (1024, 768)
# The window is docked to the right edge and as tall as the screen allows.
FRAME_ON_SCREEN = (466, 0, 558, 740)
FINISHED = ("Finished!\n\nThe navigation frames that wrap \naround your content pages are located in:\n"
            "{output}\n\nThe file:\n{home}\nmay be used as a home page \nfor the generated web site.")
PROJECT_VERSION = b"\x051.0.0"
HOME_MARK = "<HOME> "

# Accessible ids: the form's controls and the title dialog's.
SELECTED_PATH, SELECTED_TITLE = "1004", "1029"
OVERRIDE_TITLE, RAISE, HOME_PAGE = "1027", "1047", "1112"
TITLE_EDIT, DIALOG_OK = "1046", "1"
DIALOG_CAPTION = "Tessarine"

# Every item of the menu bar right after start-up on a content folder, without
# a project file: (name, mnemonic, shortcut, enabled, checked). The new
# project differs from the defaults in its content folder, so it has changes
# to save.
MENUS = {
    "File": [
        ("New", "n", "<Primary>n", True, False),
        ("Open...", "o", "<Primary>o", True, False),
        ("Save", "s", "<Primary>s", True, False),
        ("Save As...", "a", "", True, False),
        ("Recent File", "", "", False, False),
        ("Exit", "x", "", True, False),
    ],
    "Publish": [
        ("Check Completeness", "c", "", True, False),
        ("Publish Web Site", "p", "", True, False),
        ("View Web Site", "v", "", False, False),
        ("Link to TNE", "l", "", True, True),
        ("Take Titles from Pages", "t", "", True, False),
        ("Ignore Folders Without Pages", "i", "", True, False),
    ],
    "Help": [
        ("Help Contents", "h", "", True, False),
        ("About Tessarine...", "a", "", True, False),
    ],
}


def caption(title):
    return f"{title} - Tessarine"


def short_string(text):
    """A string of the project file, for texts shorter than 255 bytes."""
    data = text.encode()
    return bytes([len(data)]) + data


class ProgramTest(unittest.TestCase):
    """Starts the program in a fresh copy of the example workspace, as a user
    who has not run it before."""

    @staticmethod
    def copy_workspace():
        # Forgets what earlier tests left in the program's own settings (the
        # recent file); run.sh keeps them in its scratch folder.
        shutil.rmtree(os.path.join(os.environ["XDG_CONFIG_HOME"], "Tessarine"), ignore_errors=True)
        scratch = os.path.realpath(tempfile.mkdtemp(prefix="workspace."))
        # tnImages is a link into resources/: copy the images themselves. The
        # example's project file stays behind: the tests save their own.
        shutil.copytree(WORKSPACE, scratch, dirs_exist_ok=True,
                        ignore=shutil.ignore_patterns("*.tne"))
        return scratch

    def setUp(self):
        self.workspace = self.copy_workspace()

    @staticmethod
    def program(workspace, argument):
        return atspi.Program([os.environ["TESSARINE_PROGRAM"], argument], cwd=workspace,
                             log_path=os.path.join(workspace, "tessarine.log"))

    def start(self, argument="content"):
        """Starts the program on the workspace's content folder, or on argument."""
        return self.enterContext(self.program(self.workspace, os.path.join(self.workspace, argument)))

    def item_states(self, program, menu_name, item_name):
        item = atspi.find(program.open_menu(menu_name), name=item_name)
        shown = atspi.states(item)
        program.close_menus()
        return shown

    def save_as(self, program, path):
        program.choose("File", "Save As...")
        chooser = program.window("Save As", role="file chooser")
        name = atspi.find(chooser, role="text", state="showing")
        name.queryEditableText().setTextContents(path)
        program.click_apart(atspi.find(chooser, role="push button", name="Save"))
        program.window_gone(chooser)

    @staticmethod
    def publish(program):
        """Publish > Publish Web Site, then OK on the closing box; returns the box's texts."""
        program.choose("Publish", "Publish Web Site")
        box = program.window("Information", role="alert")
        texts = [atspi.text_of(label) for label in atspi.find_all(box, role="label")]
        program.click_apart(atspi.find(box, role="push button", name="OK"))
        program.window_gone(box)
        return texts

    def exit_unasked(self, program):
        """File > Exit on a project without changes: the program ends at once."""
        program.choose("File", "Exit")
        self.assertEqual(program.exit_code(), 0)


class NewProjectWindow(ProgramTest):
    """The window as it first shows for a content folder without a project file."""

    @classmethod
    def setUpClass(cls):
        # One program serves every test here: they only read the window.
        workspace = cls.copy_workspace()
        cls.app = cls.enterClassContext(cls.program(workspace, os.path.join(workspace, "content")))
        cls.frame = cls.app.window(caption("Untitled"), role="frame")

    def setUp(self):
        pass

    def test_frame_docks_to_the_right_edge_and_keeps_its_size(self):
        desktop = atspi.pyatspi.Registry.getDesktop(0)
        self.assertEqual(atspi.extents(desktop)[2:], SCREEN, "run the tests on a 1024 x 768 screen")
        self.assertEqual(atspi.extents(self.frame), FRAME_ON_SCREEN)
        self.assertNotIn("resizable", atspi.states(self.frame))

    def test_menus_list_their_items_with_keys_and_states(self):
        for menu_name, expected in MENUS.items():
            with self.subTest(menu=menu_name):
                menu = self.app.open_menu(menu_name)
                items = [item for item in atspi.children(menu) if item.getRoleName() != "separator"]
                shown = [(item.name, *atspi.key_binding(item), "enabled" in atspi.states(item),
                          "checked" in atspi.states(item)) for item in items]
                self.app.close_menus()
                self.assertEqual(shown, expected)


class LinkToTne(ProgramTest):
    def test_link_to_tne_toggles_its_check_mark(self):
        program = self.start()
        for checked in (False, True):
            program.choose("Publish", "Link to TNE")
            self.assertEqual("checked" in self.item_states(program, "Publish", "Link to TNE"), checked)


class AboutBox(ProgramTest):
    def test_about_shows_the_version_and_closes_on_ok(self):
        program = self.start()
        program.choose("Help", "About Tessarine...")
        about = program.window("About Tessarine")
        labels = [label.name for label in atspi.find_all(about, role="label")]
        self.assertIn("Tessarine, Version 3.33333", labels)
        ok = atspi.find(about, ident="1")
        self.assertEqual((ok.getRoleName(), ok.name), ("push button", "OK"))
        program.click_apart(ok)
        program.window_gone(about)


def opened_pages():
    """What the test browser (record_browser.sh) was asked to open, as paths."""
    try:
        with open(os.environ["TESSARINE_BROWSER_LOG"], encoding="utf-8") as log:
            lines = log.read().splitlines()
    except FileNotFoundError:
        return []
    return [urllib.parse.unquote(line.removeprefix("file://")) for line in lines]


def ask_in_help_mode(program, title):
    atspi.press_keys(title, "shift+F1")
    atspi.click_at(title, 300, 300)


class HelpBook(ProgramTest):
    WAYS_TO_ASK = {
        "Help > Help Contents": lambda program, title: program.choose("Help", "Help Contents"),
        "F1": lambda program, title: atspi.press_keys(title, "F1"),
        "Shift+F1, then a click": ask_in_help_mode,
    }

    def test_every_way_of_asking_opens_the_contents_page_beside_the_program(self):
        contents = os.path.join(os.path.dirname(os.path.realpath(os.environ["TESSARINE_PROGRAM"])),
                                "help", "index.html")
        self.assertTrue(os.path.isfile(contents), "the build puts the help book beside the program")
        program = self.start()
        title = program.window(caption("Untitled")).name
        for way, ask in self.WAYS_TO_ASK.items():
            with self.subTest(way=way):
                already = len(opened_pages())
                ask(program, title)
                self.assertEqual(atspi.wait_for("a page to open", lambda: opened_pages()[already:]),
                                 [contents])


class SavingAndOpening(ProgramTest):
    def test_save_as_names_the_window_after_the_file_and_the_file_opens_again(self):
        program = self.start()
        program.window(caption("Untitled"))
        project = os.path.join(self.workspace, "club.tne")
        self.save_as(program, project)
        program.window(caption("club.tne"))
        start = PROJECT_VERSION + short_string(self.workspace) + short_string("content")
        with open(project, "rb") as saved:
            self.assertEqual(saved.read(len(start)), start,
                             "the project file starts with its version and the content folder")
        self.assertNotIn("enabled", self.item_states(program, "File", "Save"),
                         "a project just saved has no changes to save")
        self.exit_unasked(program)

        reopened = self.start("club.tne")
        reopened.window(caption("club.tne"))
        self.assertNotIn("enabled", self.item_states(reopened, "File", "Save"),
                         "a project just opened has no changes to save")
        self.assertIn("enabled", self.item_states(reopened, "Publish", "Publish Web Site"),
                      "the opened project found its content folder")


class Publishing(ProgramTest):
    def test_publish_reports_where_the_site_is_and_writes_it(self):
        program = self.start()
        program.window(caption("Untitled"))
        texts = self.publish(program)
        home = os.path.join(self.workspace, "index.htm")
        self.assertIn(FINISHED.format(output=os.path.join(self.workspace, "tLoom"), home=home), texts)

        self.assertTrue(os.path.isfile(home))
        self.assertTrue(os.path.isfile(os.path.join(self.workspace, "tLoom", "toc1.htm")))

        self.assertIn("enabled", self.item_states(program, "Publish", "View Web Site"))
        already = len(opened_pages())
        program.choose("Publish", "View Web Site")
        self.assertEqual(atspi.wait_for("the site to open", lambda: opened_pages()[already:]),
                         [home])


class EditedPage(ProgramTest):
    """A page retitled, raised and made the home page in the window keeps all
    three in the saved project and in the published site."""

    PAGE = "content/3_Membership/2_Fees.htm"
    FOLDER = "3 Membership"
    DERIVED_TITLE = "2 Fees"
    PREVIOUS_SIBLING = "1 Join us"
    NEW_TITLE = "Fees and subscriptions"

    def folder_items(self, tree):
        """The first two items of the page's folder in the tree."""
        items = atspi.tree_items(tree)
        first = items.index(self.FOLDER) + 1
        return items[first:first + 2]

    def wait_for_folder_items(self, tree, expected):
        atspi.wait_for_value(f"the first items of {self.FOLDER!r} in the tree",
                             lambda: self.folder_items(tree), expected)

    def select_page(self, frame, tree):
        atspi.select_tree_item(tree, self.DERIVED_TITLE)
        path = atspi.find(frame, ident=SELECTED_PATH)
        shown = "..\\" + self.PAGE.replace("/", "\\")
        atspi.wait_for_value("the path in the panel", lambda: atspi.text_of(path), shown)

    def override_title(self, program, frame, title):
        """Override..., then the title typed over the one shown and OK."""
        atspi.click_on(atspi.find(frame, ident=OVERRIDE_TITLE))
        dialog = program.window(DIALOG_CAPTION)
        edit = atspi.find(dialog, ident=TITLE_EDIT)
        self.assertEqual(atspi.text_of(edit), self.DERIVED_TITLE, "the dialog opens on the title")
        atspi.press_keys(DIALOG_CAPTION, "ctrl+a")
        atspi.type_text(DIALOG_CAPTION, title)
        atspi.wait_for_value("the dialog's text", lambda: atspi.text_of(edit), title)
        atspi.click_on(atspi.find(dialog, ident=DIALOG_OK))
        program.window_gone(dialog)
        panel_title = atspi.find(frame, ident=SELECTED_TITLE)
        atspi.wait_for_value("the title in the panel", lambda: atspi.text_of(panel_title), title)

    def edit_page(self, program, frame):
        tree = atspi.find(frame, role="tree table")
        self.select_page(frame, tree)
        self.override_title(program, frame, self.NEW_TITLE)
        self.wait_for_folder_items(tree, [self.PREVIOUS_SIBLING, self.NEW_TITLE])

        atspi.click(atspi.find(frame, ident=RAISE))
        self.wait_for_folder_items(tree, [self.NEW_TITLE, self.PREVIOUS_SIBLING])
        self.assertEqual(atspi.selected_tree_items(tree), [self.NEW_TITLE],
                         "the raised page stays selected")

        atspi.click(atspi.find(frame, ident=HOME_PAGE))
        self.wait_for_folder_items(tree, [HOME_MARK + self.NEW_TITLE, self.PREVIOUS_SIBLING])
        self.assertEqual([item for item in atspi.tree_items(tree) if item.startswith(HOME_MARK)],
                         [HOME_MARK + self.NEW_TITLE], "the site has one home page")

    def check_in_browser(self):
        check = subprocess.run(
            [os.environ["TESSARINE_NODE"], os.environ["TESSARINE_EDITED_SITE_TEST"], self.workspace,
             self.PAGE, self.NEW_TITLE, self.PREVIOUS_SIBLING, self.DERIVED_TITLE],
            capture_output=True, text=True)
        self.assertEqual(check.returncode, 0, check.stdout + check.stderr)

    def test_edits_survive_saving_and_reach_the_published_site(self):
        program = self.start()
        self.edit_page(program, program.window(caption("Untitled")))
        self.save_as(program, os.path.join(self.workspace, "club.tne"))
        self.exit_unasked(program)

        reopened = self.start("club.tne")
        frame = reopened.window(caption("club.tne"))
        self.wait_for_folder_items(atspi.find(frame, role="tree table"),
                                   [HOME_MARK + self.NEW_TITLE, self.PREVIOUS_SIBLING])
        self.assertNotIn("enabled", self.item_states(reopened, "File", "Save"),
                         "a project just opened has no changes to save")
        self.publish(reopened)
        self.exit_unasked(reopened)
        self.check_in_browser()


class Exiting(ProgramTest):
    def answer_exit_question(self, program, answer):
        program.choose("File", "Exit")
        box = program.window("Question", role="alert")
        texts = [atspi.text_of(label) for label in atspi.find_all(box, role="label")]
        self.assertIn("Save changes to Untitled?", texts)
        program.click_apart(atspi.find(box, role="push button", name=answer))
        program.window_gone(box)

    def test_exit_asks_about_changes_cancel_stays_and_no_leaves_without_saving(self):
        program = self.start()
        program.window(caption("Untitled"))
        self.answer_exit_question(program, "Cancel")
        self.assertIn("enabled", self.item_states(program, "File", "Save"),
                      "Cancel keeps the program and the project's changes")
        self.answer_exit_question(program, "No")
        self.assertEqual(program.exit_code(), 0)
        self.assertFalse([name for name in os.listdir(self.workspace) if name.endswith(".tne")])


if __name__ == "__main__":
    unittest.main(verbosity=2)
