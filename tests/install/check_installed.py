#!/usr/bin/env python3
"""Checks that the files Tessarine installs under a prefix agree with each other.

    check_installed.py PREFIX

The desktop entry must name the installed program, MIME type and icon; the
MIME package must be well-formed and claim ".tne" files; every PNG icon must
have the size of the folder it lies in; the help book must be self-contained
(every link resolves inside it, nothing is fetched from elsewhere, no scripts).
Prints one line per fault and exits 1 when there is any.
"""

import configparser
import html.parser
import os
import struct
import sys
import urllib.parse
import xml.etree.ElementTree as ElementTree

MIME_TYPE = "application/x-tessarine"
MIME_NAMESPACE = "{http://www.freedesktop.org/standards/shared-mime-info}"
MIME_GLOBS = {"*.tne", "*.TNE"}
MIME_COMMENT = "Tessarine Document"
PROGRAM = "tessarine"


class Faults(list):
    def check(self, condition, text):
        if not condition:
            self.append(text)


# --- desktop entry and MIME type ---

def desktop_entry(prefix):
    entry = configparser.ConfigParser(interpolation=None, delimiters=("=",))
    entry.optionxform = str  # keys are case-sensitive
    entry.read(os.path.join(prefix, "share", "applications", "tessarine.desktop"), encoding="utf-8")
    return entry["Desktop Entry"] if entry.has_section("Desktop Entry") else {}


def check_desktop_entry(prefix, faults):
    entry = desktop_entry(prefix)
    faults.check(entry.get("Type") == "Application", "desktop entry: Type is not Application")
    program = entry.get("Exec", "").split(" ")[0]
    faults.check(os.path.isfile(os.path.join(prefix, "bin", program)),
                 f"desktop entry: Exec names {program!r}, which is not installed in bin/")
    faults.check(MIME_TYPE in entry.get("MimeType", "").split(";"),
                 f"desktop entry: MimeType does not list {MIME_TYPE}")
    icon = entry.get("Icon", "")
    faults.check(os.path.isfile(os.path.join(prefix, "share", "icons", "hicolor", "scalable",
                                             "apps", icon + ".svg")),
                 f"desktop entry: Icon {icon!r} has no scalable icon in the hicolor theme")


def check_mime_package(prefix, faults):
    path = os.path.join(prefix, "share", "mime", "packages", "tessarine.xml")
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        faults.append(f"MIME package: {error}")
        return
    types = {node.get("type"): node for node in root.iter(MIME_NAMESPACE + "mime-type")}
    node = types.get(MIME_TYPE)
    if node is None:
        faults.append(f"MIME package: no mime-type {MIME_TYPE}")
        return
    globs = {glob.get("pattern") for glob in node.iter(MIME_NAMESPACE + "glob")}
    faults.check(MIME_GLOBS <= globs, f"MIME package: globs {sorted(globs)} lack {sorted(MIME_GLOBS)}")
    comments = [comment.text for comment in node.iter(MIME_NAMESPACE + "comment")]
    faults.check(MIME_COMMENT in comments, f"MIME package: comment is not {MIME_COMMENT!r}")


# --- icons ---

def png_size(path):
    with open(path, "rb") as png:
        header = png.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", header[16:24])


def check_icons(prefix, faults):
    theme = os.path.join(prefix, "share", "icons", "hicolor")
    names = {"apps": PROGRAM + ".png", "mimetypes": MIME_TYPE.replace("/", "-") + ".png"}
    sizes = [folder for folder in sorted(os.listdir(theme)) if folder != "scalable"]
    faults.check(sizes, "icons: no bitmap sizes installed")
    for folder in sizes:
        width = int(folder.split("x")[0])
        for context, name in names.items():
            path = os.path.join(theme, folder, context, name)
            size = png_size(path) if os.path.isfile(path) else None
            faults.check(size == (width, width), f"icons: {folder}/{context}/{name} is {size}, not {folder}")
    try:
        ElementTree.parse(os.path.join(theme, "scalable", "apps", PROGRAM + ".svg"))
    except (OSError, ElementTree.ParseError) as error:
        faults.append(f"icons: scalable icon: {error}")


# --- help book ---

class PageReferences(html.parser.HTMLParser):
    """Collects what a page links to or loads, its anchors, and whether it runs scripts."""

    def __init__(self):
        super().__init__()
        self.references, self.anchors, self.has_script = [], set(), False

    def handle_starttag(self, tag, attributes):
        self.has_script |= tag == "script" or any(name.startswith("on") for name, _ in attributes)
        self.references += [value for name, value in attributes if name in ("href", "src") and value]
        self.anchors |= {value for name, value in attributes if name == "id"}


def read_pages(book):
    pages = {}
    for name in sorted(os.listdir(book)):
        if name.endswith(".html"):
            pages[name] = PageReferences()
            with open(os.path.join(book, name), encoding="utf-8") as text:
                pages[name].feed(text.read())
    return pages


def check_reference(book, pages, page, reference, faults):
    address = urllib.parse.urlsplit(reference)
    target = address.path or page
    if address.scheme or address.netloc:
        faults.append(f"help: {page} refers outside the book: {reference}")
    elif not os.path.isfile(os.path.join(book, target)):
        faults.append(f"help: {page} links to a missing file: {reference}")
    elif address.fragment and target in pages and address.fragment not in pages[target].anchors:
        faults.append(f"help: {page} links to a missing anchor: {reference}")


def check_help_book(prefix, faults):
    book = os.path.join(prefix, "share", "tessarine", "help")
    if not os.path.isfile(os.path.join(book, "index.html")):
        faults.append("help: no index.html")
        return
    pages = read_pages(book)
    for page, parser in pages.items():
        faults.check(not parser.has_script, f"help: {page} runs a script")
        for reference in parser.references:
            check_reference(book, pages, page, reference, faults)


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} PREFIX")
    prefix = sys.argv[1]
    faults = Faults()
    for check in (check_desktop_entry, check_mime_package, check_icons, check_help_book):
        check(prefix, faults)
    for fault in faults:
        print(f"FAIL: {fault}", file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
