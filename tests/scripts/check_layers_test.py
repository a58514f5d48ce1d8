#!/usr/bin/env python3
"""The layer check on small source trees: each include it must let pass and
each it must reject, up or sideways."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_layers.py"
sys.path.insert(0, str(SCRIPT.parent))
sys.dont_write_bytecode = True
import check_layers  # noqa: E402


def check(files, run=False):
    """Checks a tree of src/ holding files (path: text): the lines the check
    prints, or with run the script's exit code and output."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            file = pathlib.Path(root, "src", path)
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)
        if run:
            done = subprocess.run([sys.executable, str(SCRIPT), root],
                                  capture_output=True, text=True, check=False)
            return done.returncode, done.stdout
        return "\n".join(check_layers.stray_includes(pathlib.Path(root, "src")))


class CheckLayersTest(unittest.TestCase):
    def test_includes_down_the_layers_pass(self):
        for file, included in [
            ("model/rules.cpp", "platform/ui.h"),
            ("indexer/indexer.cpp", "model/node.h"),
            ("publish/toc.cpp", "model/node.h"),
            ("project/project.cpp", "indexer/indexer.h"),
            ("project/publish_commands.cpp", "publish/publish.h"),
            ("editor/app.cpp", "platform/ui.h"),
            ("publish/toc.cpp", "publish/toc.h"),
        ]:
            with self.subTest(file=file, included=included):
                self.assertEqual(check({file: f'#include "{included}"\n'}), "")

    def test_includes_up_or_sideways_are_rejected_with_their_line(self):
        for file, included in [
            ("publish/toc.cpp", "indexer/indexer.h"),
            ("indexer/indexer.cpp", "publish/publish.h"),
            ("model/rules.cpp", "project/project.h"),
            ("platform/ui.cpp", "model/node.h"),
            ("app/batch_run.cpp", "editor/app.h"),
        ]:
            with self.subTest(file=file, included=included):
                out = check({file: f'#include <string>\n  #  include "{included}"\n'})
                self.assertIn(f"{file}:2: {file.split('/')[0]}/ includes {included.split('/')[0]}/",
                              out)

    def test_files_outside_the_layers_are_not_read(self):
        self.assertEqual(check({"tools/gen.cpp": '#include "editor/app.h"\n',
                                "model/notes.txt": '#include "editor/app.h"\n'}), "")

    def test_the_script_fails_only_on_a_stray_include(self):
        self.assertEqual(check({"publish/toc.cpp": '#include "model/node.h"\n'}, run=True)[0], 0)
        code, out = check({"publish/toc.cpp": '#include "indexer/indexer.h"\n'}, run=True)
        self.assertEqual(code, 1)
        self.assertIn("publish/toc.cpp:1: publish/ includes indexer/", out)


if __name__ == "__main__":
    unittest.main()
