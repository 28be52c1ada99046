"""The list window of the built quorlin, started as its own process and read
as a screen reader reads it, through AT-SPI: every row's verdict must be what
the tool that wrote the list says with -c; Stop, Close, Copy, the problems
filter; lists made for a folder pass sha256sum -c, a stopped one is not
written, and a file is never replaced without a yes.

Run by CTest on Xvfb with openbox (run_on_desktop.sh) on an accessibility bus
of its own (atspi_session.sh); QUORLIN_EXECUTABLE names the program."""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

import pyatspi

QUORLIN = os.environ["QUORLIN_EXECUTABLE"]
PATIENCE = 60  # seconds any state may take to come on a loaded machine


def wait_for(what, predicate, patience=PATIENCE):
    """Polls until predicate() gives something true; fails after patience."""
    deadline = time.monotonic() + patience
    while True:
        try:
            value = predicate()
        except Exception:  # a widget gone or not there yet
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("waited %d s for %s" % (patience, what))
        time.sleep(0.1)


def descendants(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        yield from descendants(node.getChildAtIndex(i), depth + 1)


class Quorlin:
    """One quorlin process and its accessible application."""

    def __init__(self, args, cwd):
        self.process = subprocess.Popen([QUORLIN] + args, cwd=cwd, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.app = wait_for("quorlin on the accessibility bus", self._find_app)

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def find(self, role, name=None, description=None):
        for node in descendants(self.app):
            if node.getRoleName() != role:
                continue
            if name is not None and node.name != name:
                continue
            if description is not None and node.description != description:
                continue
            return node
        return None

    def need(self, role, name=None, description=None):
        return wait_for("%s %s" % (role, name or description),
                        lambda: self.find(role, name, description))

    def press(self, name):
        self.need("push button", name).queryAction().doAction(0)

    def title(self):
        """The window's title: its top-level accessible's name."""
        return self.app.getChildAtIndex(0).name

    def summary(self):
        return self.need("label", description="Summary").name

    def rows(self):
        table = self.need("table", "Files").queryTable()
        return [tuple(table.getAccessibleAt(r, c).name for c in range(table.nColumns)) for r in range(table.nRows)]

    def enabled(self, name):
        node = self.find("push button", name)
        return node is not None and node.getState().contains(pyatspi.STATE_ENABLED)

    def finished(self):
        """The run is over: Check Again can be pressed."""
        return self.enabled("Check Again")

    def wait_exit(self, patience=PATIENCE):
        try:
            return self.process.wait(timeout=patience)
        except subprocess.TimeoutExpired:
            raise AssertionError("quorlin still runs %d s after it was closed" % patience)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def focused(program, role=None):
    """The accessible of `role` that has the keyboard focus, if any. (A
    table's current cell keeps its focused state after the focus left the
    table, so a role is asked for.)"""
    for node in descendants(program.app):
        if node.getState().contains(pyatspi.STATE_FOCUSED) and role in (None, node.getRoleName()):
            return node
    return None


def keys(program, *names):
    """Real key presses, to the program's active window."""
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.process.pid)],
                            capture_output=True, text=True, timeout=PATIENCE).stdout.split()[-1]
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False, timeout=PATIENCE)
    subprocess.run(["xdotool", "key"] + list(names), check=True, timeout=PATIENCE)


def shell(command, cwd, check=True):
    return subprocess.run(["bash", "-c", command], cwd=cwd, capture_output=True, text=True, check=check).stdout


def category(status):
    """A verdict in three words, whatever the tool's spelling."""
    if status in ("OK", "OK "):
        return "ok"
    if status.startswith("FAILED open or read") or "No such file" in status or status == "Missing":
        return "missing"
    if status.startswith("FAILED") or status == "ERR":
        return "failed"
    return "other: " + status


def coreutils_verdicts(tool, listed, cwd):
    out = shell("%s -c '%s'" % (tool, listed), cwd, check=False)
    verdicts = {}
    for line in out.splitlines():
        name, _, status = line.rpartition(": ")
        verdicts[name] = category(status)
    return verdicts


def rhash_verdicts(listed, cwd):
    out = shell("rhash -c '%s' 2>&1" % listed, cwd, check=False)
    verdicts = {}
    for line in out.splitlines():
        found = re.match(r"^(.*?)\s{2,}(OK|ERR|No such file or directory)\s*$", line)
        if found:
            verdicts[found.group(1)] = category(found.group(2))
    return verdicts


class ListWindowTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="list_window_")
        self.programs = []

    def tearDown(self):
        for program in self.programs:
            program.close()
        shutil.rmtree(self.dir, ignore_errors=True)

    def start(self, *args):
        program = Quorlin(list(args), self.dir)
        self.programs.append(program)
        return program

    def write(self, name, data):
        with open(os.path.join(self.dir, name), "wb") as f:
            f.write(data)

    def downloads(self, writer, listed):
        """A folder of downloads and its list; then one file changes, one goes."""
        for name in ("intact", "with space", "changed", "gone"):
            self.write(name, name.encode() * 100)
        shell("%s intact 'with space' changed gone > '%s'" % (writer, listed), self.dir)
        self.write("changed", b"changed after the list was made")
        os.remove(os.path.join(self.dir, "gone"))

    def window_verdicts(self, program):
        wait_for("the check to end", program.finished)
        return {row[0]: category(row[2]) for row in program.rows()}

    def test_every_row_says_what_the_writing_tool_says(self):
        cases = [
            ("sha256sum", "SHA256SUMS", "sha256sum"),
            ("md5sum", "files.md5", "md5sum"),
            ("b2sum", "b2sums.txt", "b2sum"),
            ("sha512sum --tag", "sums", "sha512sum"),  # no list's name: known by its lines
            ("rhash --sfv", "files.sfv", None),
        ]
        for writer, listed, checker in cases:
            with self.subTest(writer=writer):
                self.tearDown()
                self.setUp()
                self.downloads(writer, listed)
                expected = (coreutils_verdicts(checker, listed, self.dir) if checker
                            else rhash_verdicts(listed, self.dir))
                self.assertEqual(expected, {"intact": "ok", "with space": "ok", "changed": "failed",
                                            "gone": "missing"})
                program = self.start(listed)
                self.assertEqual(self.window_verdicts(program), expected)
                self.assertEqual(program.summary(), "2 OK, 1 FAILED, 1 missing")

    def test_a_list_named_for_its_algorithm_and_one_known_by_length(self):
        """xxhsum -H2 lines: named xxh128.txt they pass; in a list of no telling
        name they are never called changed, the status says what was compared."""
        self.downloads("xxhsum -H2", "xxh128.txt")
        program = self.start("xxh128.txt")
        # xxhsum -c tells a missing file on a line of its own form.
        expected = coreutils_verdicts("xxhsum", "xxh128.txt", self.dir)
        self.assertEqual({name: expected[name] for name in ("intact", "with space", "changed")},
                         {"intact": "ok", "with space": "ok", "changed": "failed"})
        self.assertEqual(self.window_verdicts(program),
                         {"intact": "ok", "with space": "ok", "changed": "failed", "gone": "missing"})
        program.close()
        shutil.copy(os.path.join(self.dir, "xxh128.txt"), os.path.join(self.dir, "checksums.txt"))
        program = self.start("--check", "checksums.txt")
        wait_for("the check to end", program.finished)
        statuses = {row[0]: row[2] for row in program.rows()}
        self.assertNotIn("has changed", statuses["intact"])
        self.assertIn("does not match as MD5, RIPEMD-128, BLAKE2b-128 or BLAKE3-128", statuses["intact"])
        self.assertIn("XXH128", statuses["intact"])

    def test_the_keyboard_leaves_the_table_and_closes_the_window(self):
        self.downloads("sha256sum", "SHA256SUMS")
        program = self.start("SHA256SUMS")
        wait_for("the check to end", program.finished)
        table = program.need("table", "Files")
        table.queryComponent().grabFocus()
        wait_for("the table focused", lambda: focused(program, "table cell") or focused(program, "table"))
        keys(program, "Tab")
        wait_for("Tab to leave the table for the next control", lambda: focused(program, "check box") is not None)
        self.assertEqual(focused(program, "check box").name, "Show problems only")
        keys(program, "Escape")
        self.assertEqual(program.wait_exit(), 0)

    def test_a_folder_given_is_listed_or_its_list_checked(self):
        sub = os.path.join(self.dir, "photos")
        os.makedirs(sub)
        with open(os.path.join(sub, "a.jpg"), "wb") as f:
            f.write(b"a" * 1000)
        program = self.start(sub)
        self.make_list_dialog(program)
        program.close()
        shell("sha256sum a.jpg > SHA256SUMS", sub)
        program = self.start(sub)
        wait_for("the check to end", program.finished)
        self.assertEqual(program.rows(), [("a.jpg", "SHA-256", "OK")])

    def test_the_new_list_dialog_by_keyboard(self):
        for name in ("a", "b"):
            self.write(name, name.encode() * 1000)
        program = self.start("--make-list", self.dir)
        self.make_list_dialog(program)
        browse = [node.name for node in descendants(program.app)
                  if node.getRoleName() == "push button" and "Browse..." in node.name]
        self.assertEqual(len(browse), 2, "each Browse... button's name holds what it shows")
        keys(program, "alt+f")
        wait_for("Alt+F to the Folder field", lambda: (focused(program, "text") or program.app).name == "Folder")
        keys(program, "alt+i")
        wait_for("Alt+I to the List file field", lambda: (focused(program, "text") or program.app).name == "List file")
        keys(program, "Return")
        wait_for("Return to create the list", lambda: program.summary() == "List written: 2 files")
        shell("sha256sum -c --strict SHA256SUMS", self.dir)

    def test_filter_and_copy(self):
        self.downloads("sha256sum", "SHA256SUMS")
        program = self.start("SHA256SUMS")
        wait_for("the check to end", program.finished)
        program.need("check box", "Show problems only").queryAction().doAction(0)
        wait_for("problems only", lambda: len(program.rows()) == 2)
        self.assertEqual(sorted(row[0] for row in program.rows()), ["changed", "gone"])
        program.press("Copy")
        # With problems only, the lines sha256sum -c --quiet prints.
        expected = shell("sha256sum -c --quiet SHA256SUMS", self.dir, check=False)
        wait_for("the copied lines", lambda: shell("xclip -o -selection clipboard", self.dir, check=False) == expected)
        # With no problem shown, Copy has nothing to copy: the clipboard stays.
        shell("sha256sum intact 'with space' > SHA256SUMS", self.dir)
        program.press("Check Again")
        wait_for("the check to end", program.finished)
        wait_for("no problem shown", lambda: program.rows() == [])
        program.press("Copy")  # the action's call returns once the button has been clicked
        self.assertEqual(shell("xclip -o -selection clipboard", self.dir, check=False), expected)

    def test_stop_keeps_what_is_known_and_close_ends_the_program(self):
        self.write("intact", b"x")
        shell("truncate -s 1T huge && sha256sum intact > SHA256SUMS && "
              "echo \"$(printf '0%.0s' $(seq 64))  huge\" >> SHA256SUMS", self.dir)
        program = self.start("SHA256SUMS")
        wait_for("the huge file being read",
                 lambda: "Checking huge" in program.need("label", description="Progress").name)
        # Its row says it is being read, and the title carries the progress.
        wait_for("the row of the file being read", lambda: program.rows()[1] == ("huge", "SHA-256", "Checking"))
        wait_for("the progress in the title", lambda: re.match(r"^\d+% - SHA256SUMS - Quorlin$", program.title()))
        program.press("Stop")
        wait_for("the stopped summary", lambda: program.summary().startswith("Stopped"))
        self.assertEqual(program.rows(), [("intact", "SHA-256", "OK"), ("huge", "SHA-256", "Not checked")])
        self.assertEqual(program.summary(), "Stopped: 1 OK, 1 not checked")
        self.assertEqual(program.title(), "SHA256SUMS - Quorlin")
        program.press("Close")
        self.assertEqual(program.wait_exit(), 0)

        # Closed while the huge file is being read.
        again = self.start("--check", "SHA256SUMS")
        wait_for("the huge file being read",
                 lambda: "Checking huge" in again.need("label", description="Progress").name)
        again.press("Close")
        self.assertEqual(again.wait_exit(), 0)

    def make_list_dialog(self, program):
        dialog = wait_for("the New List dialog",
                          lambda: program.find("push button", "Create") and program.find("text", "List file"))
        return dialog

    def test_made_list_passes_sha256sum_and_is_not_replaced_without_a_yes(self):
        os.makedirs(os.path.join(self.dir, "sub"))
        for name in ("a", "with space", "sub/b"):
            self.write(name, name.encode() * 1000)
        program = self.start("--make-list", self.dir)
        field = self.make_list_dialog(program)
        self.assertEqual(field.queryText().getText(0, -1), os.path.join(self.dir, "SHA256SUMS"))
        program.press("Create")
        wait_for("the list written", lambda: program.summary() == "List written: 3 files")
        self.assertEqual([row[0] for row in program.rows()], ["a", "sub/b", "with space"])
        self.assertTrue(all(row[2] == "Listed" for row in program.rows()), "a made line is listed, not verified")
        shell("sha256sum -c --strict SHA256SUMS", self.dir)

        # Made again over it: the question, answered No, keeps the list.
        with open(os.path.join(self.dir, "SHA256SUMS"), "rb") as f:
            before = f.read()
        self.write("new", b"a file the old list does not name")
        program.press("New List...")
        self.make_list_dialog(program)
        program.press("Create")
        program.press("No")
        program.press("Cancel")
        with open(os.path.join(self.dir, "SHA256SUMS"), "rb") as f:
            self.assertEqual(f.read(), before)

    def test_a_stopped_list_is_not_written(self):
        shell("truncate -s 1T huge", self.dir)
        program = self.start("--make-list", self.dir)
        self.make_list_dialog(program)
        program.press("Create")
        wait_for("the run", lambda: program.enabled("Stop"))
        program.press("Stop")
        wait_for("the stopped summary", lambda: program.summary() == "Stopped: no list was written")
        self.assertEqual(sorted(os.listdir(self.dir)), ["huge"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
