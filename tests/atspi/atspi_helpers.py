"""Finding and driving a running Tessarine window from outside, through AT-SPI.

What a screen reader sees is what these helpers read: accessible roles, names,
states and the accessible ids that carry the controls' numbers. Everything
that waits polls until a deadline (TIMEOUT) and then fails with a message that
says what it waited for.

An action that opens a modal dialog may not answer on the connection that
sent it until the dialog closes, so actions that may open one are sent from a
helper process with a connection of its own (`click_apart`; this file is also
that helper's program). Keys and mouse clicks go through the X server
(xdotool), as a user's do.

Runs under Debian's /usr/bin/python3, which has pyatspi, on a private session
bus (tests/atspi/run.sh sets one up).
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0
POLL_SECONDS = 0.1


# --- waiting ---

def wait_for(what, probe, timeout=TIMEOUT):
    """Calls probe until it returns something true and returns that.

    An accessible object may vanish while it is read (a dialog closing); such
    errors count as "not yet".
    """
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = probe()
        except GLib.Error:
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(POLL_SECONDS)


def wait_for_value(what, read, expected, timeout=TIMEOUT):
    """Calls read until it returns expected; a timeout names the last value read."""
    last = []

    def probe():
        last[:] = [read()]
        return last[0] == expected

    try:
        wait_for(f"{what} to be {expected!r}", probe, timeout)
    except AssertionError as error:
        raise AssertionError(f"{error}; it was {last[0]!r}" if last else str(error)) from None


# --- reading accessible objects ---

def states(accessible):
    """The object's states as names: {"enabled", "checked", ...}."""
    return {pyatspi.stateToString(state) for state in accessible.getState().getStates()}


def children(accessible):
    return [child for child in (accessible.getChildAtIndex(index)
                                for index in range(accessible.childCount)) if child is not None]


def descendants(accessible):
    """Every object below accessible, depth first, in the order shown."""
    for child in children(accessible):
        yield child
        yield from descendants(child)


def accessible_id(accessible):
    try:
        return accessible.accessibleId or ""
    except AttributeError:  # pyatspi older than AT-SPI 2.34
        return ""


def describe(role=None, name=None, ident=None, state=None):
    parts = [f"role {role!r}" if role else "", f"name {name!r}" if name is not None else "",
             f"accessible id {ident!r}" if ident else "", f"state {state!r}" if state else ""]
    return " and ".join(part for part in parts if part) or "anything"


def matches(accessible, role=None, name=None, ident=None, state=None):
    return ((role is None or accessible.getRoleName() == role)
            and (name is None or accessible.name == name)
            and (ident is None or accessible_id(accessible) == ident)
            and (state is None or state in states(accessible)))


def find_all(root, role=None, name=None, ident=None, state=None):
    """Every object below root with the given role, name, accessible id and state."""
    return [node for node in descendants(root) if matches(node, role, name, ident, state)]


def find(root, role=None, name=None, ident=None, state=None, timeout=TIMEOUT):
    """The first object below root that find_all would list, once there is one."""
    return wait_for(f"an object with {describe(role, name, ident, state)}",
                    lambda: next(iter(find_all(root, role, name, ident, state)), None), timeout)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def extents(accessible):
    """(x, y, width, height) on the screen."""
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def key_binding(accessible):
    """(mnemonic, shortcut) of a menu item, e.g. ("n", "<Primary>n"); "" where none."""
    parts = accessible.queryAction().getKeyBinding(0).split(";")
    parts += [""] * (3 - len(parts))
    return parts[0], parts[2]


def click(accessible):
    """Runs the object's first action; only for actions that open no modal dialog."""
    accessible.queryAction().doAction(0)


# --- trees ---
# GTK shows a tree as a flat table: one row per item shown, an item's
# children right after it; each row holds a nameless picture cell and the
# cell with the item's text.

def tree_rows(tree):
    return [row for row in children(tree) if row.getRoleName() == "table cell"]


def row_text(row):
    return next((cell.name for cell in children(row) if cell.name), "")


def tree_items(tree):
    """The texts of the items shown, from the top down."""
    return [row_text(row) for row in tree_rows(tree)]


def row_picture(row):
    """The row's picture cell, the one without a name."""
    return next(cell for cell in children(row) if not cell.name)


def selected_tree_items(tree):
    selection = tree.querySelection()
    return [row_text(selection.getSelectedChild(index))
            for index in range(selection.nSelectedChildren)]


def select_tree_item(tree, text):
    """Selects the item with this text as a screen reader does, through the
    tree's selection, and waits until the tree shows it selected."""
    row = wait_for(f"a tree item {text!r}", lambda: next(
        (row for row in tree_rows(tree) if row_text(row) == text), None))
    tree.querySelection().selectChild(row.getIndexInParent())
    wait_for_value("the selected tree items", lambda: selected_tree_items(tree), [text])


# --- keys and mouse, through the X server ---

def x_window(title):
    """The X id of the visible top-level window with exactly this title."""
    pattern = "^" + "".join("\\" + letter if letter in ".^$*+?()[]{}|\\" else letter
                            for letter in title) + "$"
    return wait_for(f"an X window titled {title!r}", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", pattern],
        capture_output=True, text=True).stdout.split())[0]


def focus_window(title):
    subprocess.run(["xdotool", "windowfocus", "--sync", x_window(title)], check=True)


def press_keys(title, *keys):
    """Gives the window the keyboard focus and presses keys ("F1", "shift+F1")."""
    focus_window(title)
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def type_text(title, text):
    """Gives the window the keyboard focus and types text into its focused control."""
    focus_window(title)
    subprocess.run(["xdotool", "type", "--clearmodifiers", text], check=True)


def click_at(title, x, y):
    """Clicks the left mouse button at (x, y) inside the window."""
    subprocess.run(["xdotool", "mousemove", "--window", x_window(title), str(x), str(y),
                    "click", "1"], check=True)


def click_on(accessible):
    """Clicks the left mouse button in the middle of the object on the screen.

    A modal dialog opened by an action (click, click_apart) runs inside that
    action's call, and while it does the program stops answering once keys
    are typed into the dialog; one opened by a click of the mouse takes keys
    as it should.
    """
    x, y, width, height = extents(accessible)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2),
                    "click", "1"], check=True)


# --- the program ---

def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in children(desktop) if app.get_process_id() == pid), None)


class Program:
    """One run of the program, seen through AT-SPI; a context manager that
    ends the program (and any helper it started) on the way out."""

    def __init__(self, command, cwd, log_path):
        # Joining the accessibility bus first starts its registry, so the
        # program finds it when it starts.
        pyatspi.Registry.getDesktop(0)
        self.log = open(log_path, "wb")
        self.process = subprocess.Popen(command, cwd=cwd, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.helpers = []
        self.app = wait_for("the program on the accessibility bus", self._application)

    def _application(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with exit code {self.process.returncode} "
                                 f"before its window showed; its output is in {self.log.name}")
        app = application(self.process.pid)
        return app if app is not None and app.childCount else None

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        for process in [self.process] + self.helpers:
            if process.poll() is None:
                process.kill()
            process.wait()
        self.log.close()

    def window(self, name, role=None, timeout=TIMEOUT):
        """The top-level window of the given name (and role), once it is shown.

        GTK gives dialogs of our own the role "frame", like the main window.
        """
        return wait_for(f"a window with {describe(role, name)}",
                        lambda: next((window for window in children(self.app)
                                      if matches(window, role, name) and "showing" in states(window)),
                                     None), timeout)

    def window_gone(self, window, timeout=TIMEOUT):
        try:
            what = f"the {window.getRoleName()} {window.name!r} to close"
        except GLib.Error:  # closed and gone from the bus already
            return

        def closed():
            try:
                current = states(window)
            except GLib.Error:  # the object is gone from the bus
                return True
            return "showing" not in current or "defunct" in current

        wait_for(what, closed, timeout)

    def exit_code(self, timeout=TIMEOUT):
        wait_for("the program to end", lambda: self.process.poll() is not None, timeout)
        return self.process.returncode

    # --- menus ---

    def menu(self, name):
        return find(self.app, role="menu", name=name)

    def open_menu(self, name):
        """Opens a menu of the menu bar and returns it once its items show.

        The items' enabled and checked states are brought up to date only
        while their menu opens.
        """
        menu = self.menu(name)
        click(menu)
        wait_for(f"menu {name!r} to open",
                 lambda: "selected" in states(menu) and all("showing" in states(item)
                                                             for item in children(menu)))
        return menu

    def close_menus(self):
        find(self.app, role="menu bar").querySelection().clearSelection()

    def choose(self, menu_name, item_name):
        """Opens a menu and chooses one of its items, as a user does.

        The choice is sent apart, because it may open a modal dialog.
        """
        menu = self.open_menu(menu_name)
        self.click_apart(find(menu, name=item_name))
        # The menu closes when the choice arrives: from then on the window
        # shows what the command did.
        wait_for(f"menu {menu_name!r} to close", lambda: "selected" not in states(menu))

    def click_apart(self, accessible):
        """Runs the object's first action from a helper process of its own."""
        path = []
        node = accessible
        while node is not None and node != self.app:
            parent = node.parent
            path.append(str(node.getIndexInParent()))
            node = parent
        self.helpers.append(subprocess.Popen(
            [sys.executable, os.path.abspath(__file__), "click", str(self.process.pid)]
            + list(reversed(path))))


def click_path(pid, path):
    """The helper process: follows child indices from the application and clicks."""
    node = application(pid)
    for index in path:
        node = node.getChildAtIndex(index)
    click(node)


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] != "click":
        sys.exit(f"usage: {sys.argv[0]} click PID CHILD-INDEX...")
    click_path(int(sys.argv[2]), [int(index) for index in sys.argv[3:]])
