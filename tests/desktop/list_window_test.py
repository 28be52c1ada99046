"""The list window of the built quorlin, started as its own process and read
as a screen reader reads it, through AT-SPI: every row's verdict must be what
the tool that wrote the list says with -c; Stop, Close, Copy, the problems
filter; lists made for a folder pass sha256sum -c, a stopped one is not
written, and a file is never replaced without a yes.

Run by CTest on Xvfb with openbox (run_on_desktop.sh) on an accessibility bus
of its own (atspi_session.sh); QUORLIN_EXECUTABLE names the program."""

import http.server
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import unittest

import pyatspi
from gi.repository import GLib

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

    def __init__(self, args, cwd, env=None, executable=QUORLIN):
        self.process = subprocess.Popen([executable] + args, cwd=cwd, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, env=env)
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
        return self.need("status bar", description="Summary").name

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


# gpg in batch, with no passphrase: keys made by the tests.
GPG = "gpg --batch --quiet --passphrase '' --pinentry-mode loopback "


def shell_in(folder, command, env):
    subprocess.run(command, shell=True, cwd=folder, env=env, check=True, capture_output=True, timeout=PATIENCE)


def fingerprint_of(who, env):
    """The key's fingerprint (its primary key's), and in groups of four."""
    fingerprint = subprocess.run("gpg --with-colons --fingerprint %s | awk -F: '/^fpr/ {print $10; exit}'" % who,
                                 shell=True, env=env, capture_output=True, text=True).stdout.strip()
    return fingerprint, " ".join(fingerprint[i:i + 4] for i in range(0, len(fingerprint), 4))


def signature_of(program):
    """The signature banner as a listener hears it: the fingerprint's groups
    are joined by no-break spaces, so that it never wraps inside."""
    return program.need("label", description="Signature").name.replace("\xa0", " ")


def focused(program, role=None):
    """The accessible of `role` that has the keyboard focus, if any (a
    table's focus is on the table and on its current cell both: a role is
    asked for)."""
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


def clipboard(cwd):
    """The clipboard's bytes, as another program pastes them."""
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], cwd=cwd, capture_output=True).stdout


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
        # Snefru-128, slow to compute, is left out too, and said to be.
        self.assertIn("not tried as SNEFRU-128, which are slow to compute", statuses["intact"])

    def test_the_keyboard_leaves_the_table_and_closes_the_window(self):
        self.downloads("sha256sum", "SHA256SUMS")
        program = self.start("SHA256SUMS")
        wait_for("the check to end", program.finished)
        table = program.need("table", "Files")
        table.queryComponent().grabFocus()
        wait_for("the table focused", lambda: focused(program, "table cell") or focused(program, "table"))
        # Tab leaves the table for the summary, which a keyboard user reads
        # there, then for the next control.
        keys(program, "Tab")
        wait_for("Tab to leave the table for the summary", lambda: focused(program, "status bar") is not None)
        self.assertEqual(focused(program, "status bar").name, program.summary())
        keys(program, "Tab")
        wait_for("Tab to go on to the next control", lambda: focused(program, "check box") is not None)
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
        # With problems only, what sha256sum -c --quiet prints on both its
        # outputs, its messages named for quorsum.
        run = subprocess.run(["sha256sum", "-c", "--quiet", "SHA256SUMS"], cwd=self.dir, capture_output=True)
        copied = wait_for("the copied lines", lambda: clipboard(self.dir) or None).splitlines(keepends=True)
        self.assertEqual([line for line in copied if not line.startswith(b"quorsum: ")],
                         run.stdout.splitlines(keepends=True))
        self.assertEqual([line for line in copied if line.startswith(b"quorsum: ")],
                         [b"quorsum: " + line[len(b"sha256sum: "):] for line in run.stderr.splitlines(keepends=True)])
        before = clipboard(self.dir)
        # With no problem at all: said in the table's place, and Copy has
        # nothing to copy: the clipboard stays.
        shell("sha256sum intact 'with space' > SHA256SUMS", self.dir)
        program.press("Check Again")
        wait_for("the check to end", program.finished)
        wait_for("no problem shown", lambda: program.rows() == [])
        none = program.need("label", "No problems")
        self.assertTrue(none.getState().contains(pyatspi.STATE_SHOWING))
        program.press("Copy")  # the action's call returns once the button has been clicked
        self.assertEqual(clipboard(self.dir), before)

    def test_copy_keeps_the_bytes_of_a_name(self):
        """A name that is not UTF-8 is pasted as sha256sum -c prints it."""
        self.write(b"caf\xe9.iso".decode("utf-8", "surrogateescape"), b"x" * 100)
        self.write("plain", b"y")
        subprocess.run("sha256sum * > SHA256SUMS", shell=True, cwd=self.dir, check=True)
        program = self.start("SHA256SUMS")
        wait_for("the check to end", program.finished)
        self.assertEqual(sorted(row[0] for row in program.rows()), ["caf\\xE9.iso", "plain"])
        program.press("Copy")
        expected = subprocess.run(["sha256sum", "-c", "SHA256SUMS"], cwd=self.dir, capture_output=True).stdout
        self.assertIn(b"caf\xe9.iso: OK", expected)
        wait_for("the bytes copied", lambda: clipboard(self.dir) == expected)

    def test_the_row_menu(self):
        """Shift+F10 and the Menu key open a row's menu, which a screen reader
        sees: Copy Line gives sha256sum -c's line; Check This File Again
        checks that file alone anew; Open Containing Folder hands its folder
        to the desktop's opener; Ctrl+C copies the chosen rows' lines."""
        self.downloads("sha256sum", "SHA256SUMS")
        opener = os.path.join(self.dir, "bin")
        os.makedirs(opener)
        with open(os.path.join(opener, "xdg-open"), "w") as f:
            f.write('#!/bin/sh\nprintf "%s\\n" "$@" > "$0.asked"\n')
        os.chmod(os.path.join(opener, "xdg-open"), 0o755)
        program = Quorlin(["SHA256SUMS"], self.dir, env=dict(os.environ, PATH=opener + ":" + os.environ["PATH"]))
        self.programs.append(program)
        wait_for("the check to end", program.finished)
        self.assertEqual(program.rows()[2], ("changed", "SHA-256", "FAILED: the file has changed"))
        program.need("table", "Files").queryComponent().grabFocus()
        keys(program, "ctrl+Home", "Down", "Down")
        wait_for("the changed file's row chosen", lambda: "changed" in program.need("label", description="Selected file").name)

        def menu_item(name):
            return wait_for("the menu's %s" % name, lambda: next(
                (node for node in descendants(program.app)
                 if node.getRoleName() == "menu item" and node.name == name
                 and node.getState().contains(pyatspi.STATE_SHOWING)), None))

        def menu_closed():
            return not any(node.getRoleName() == "popup menu" for node in descendants(program.app))

        # Each item is chosen as a keyboard user chooses it: its mnemonic.
        keys(program, "shift+F10")
        menu_item("Copy Line")
        self.assertTrue(menu_item("Copy Expected Digest").getState().contains(pyatspi.STATE_ENABLED))
        keys(program, "l")
        wait_for("the menu closed", menu_closed)
        expected = subprocess.run(["sha256sum", "-c", "SHA256SUMS"], cwd=self.dir, capture_output=True).stdout
        self.assertIn(b"changed: FAILED\n", expected)
        wait_for("the row's line copied", lambda: clipboard(self.dir) == b"changed: FAILED\n")
        # The digests: the one the list holds for the file, and the one
        # sha256sum computes of it now.
        listed = next(line.split()[0] for line in open(os.path.join(self.dir, "SHA256SUMS"))
                      if line.rstrip().endswith(" changed"))
        computed = subprocess.run(["sha256sum", "changed"], cwd=self.dir, capture_output=True, text=True,
                                  check=True).stdout.split()[0]
        self.assertNotEqual(listed, computed)
        for item, key, digest in (("Copy Expected Digest", "e", listed), ("Copy Computed Digest", "o", computed)):
            wait_for("the menu closed", menu_closed)
            keys(program, "shift+F10")
            menu_item(item)
            keys(program, key)
            wait_for("the %s" % item, lambda: clipboard(self.dir) == digest.upper().encode())

        # The file put back as it was listed, then checked again alone.
        self.write("changed", b"changed" * 100)
        keys(program, "Menu")
        menu_item("Check This File Again")
        keys(program, "a")
        wait_for("the row checked again", lambda: program.rows()[2] == ("changed", "SHA-256", "OK"))
        wait_for("the run to end", program.finished)
        self.assertEqual(program.summary(), "3 OK, 1 missing")

        keys(program, "shift+F10")
        menu_item("Open Containing Folder")
        keys(program, "f")
        asked = os.path.join(opener, "xdg-open.asked")
        wait_for("the folder opened", lambda: os.path.exists(asked) and os.path.getsize(asked) > 0)
        with open(asked) as f:
            self.assertEqual(f.read().strip(), "file://" + self.dir)
        # No file manager answers: said, not left silent.
        with open(os.path.join(opener, "xdg-open"), "w") as f:
            f.write('#!/bin/sh\necho "no method available for opening" >&2\nexit 3\n')
        wait_for("the menu closed", menu_closed)
        keys(program, "shift+F10")
        menu_item("Open Containing Folder")
        keys(program, "f")
        told = "No file manager opened %s." % self.dir
        wait_for("the failure told", lambda: program.find("label", told))
        self.assertTrue(program.find("label", "no method available for opening"))
        program.press("OK")
        wait_for("the message closed", lambda: not program.find("label", told))

        # Two rows chosen, Ctrl+C: their lines, in the table's order.
        wait_for("the menu closed", menu_closed)
        program.need("table", "Files").queryComponent().grabFocus()
        keys(program, "ctrl+Home", "shift+Down", "ctrl+c")
        wait_for("two lines copied", lambda: clipboard(self.dir) == b"intact: OK\nwith space: OK\n")

    def test_a_column_head_sorts_by_it(self):
        self.downloads("sha256sum", "SHA256SUMS")
        program = self.start("SHA256SUMS")
        wait_for("the check to end", program.finished)
        table = program.need("table", "Files").queryTable()

        def click_head(column):
            x, y, width, height = table.getColumnHeader(column).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "1"],
                           check=True, timeout=PATIENCE)

        def names():
            return [row[0] for row in program.rows()]

        listed = ["intact", "with space", "changed", "gone"]
        self.assertEqual(names(), listed)
        click_head(2)  # Status: failures first, the list's order among equals
        wait_for("sorted by status", lambda: names() == ["changed", "gone", "intact", "with space"])
        click_head(0)
        wait_for("sorted by name", lambda: names() == ["changed", "gone", "intact", "with space"]
                 and table.getColumnHeader(0) is not None)
        click_head(0)
        wait_for("sorted by name, backwards", lambda: names() == ["with space", "intact", "gone", "changed"])
        click_head(0)
        wait_for("the list's own order again", lambda: names() == listed)

        # Sorted by name, then checked again from the keyboard: the new run
        # comes in the list's own order, and the focus goes back to the table,
        # not to the next control the disabled button hands it to.
        click_head(0)
        wait_for("sorted by name", lambda: names() == sorted(listed))
        again = program.need("push button", "Check Again")
        again.queryComponent().grabFocus()
        wait_for("Check Again focused", lambda: focused(program, "push button") is not None)
        keys(program, "space")
        wait_for("the run started and ended", program.finished)
        wait_for("the rows again", lambda: len(names()) == len(listed))
        self.assertEqual(names(), listed)
        self.assertIsNone(focused(program, "check box"))
        self.assertIsNone(focused(program, "push button"))

    def test_the_lists_people_have(self):
        """A Windows-made .md5 (comments, CR LF, backslashes) as rhash -c reads
        it; a download page's bare digest; a name of 100 characters read
        whole by a screen reader."""
        os.makedirs(os.path.join(self.dir, "sub"))
        self.write("sub/file.txt", b"kept")
        self.write("sub/edited.txt", b"before")
        sums = {name: shell("md5sum < sub/%s" % name, self.dir)[:32] for name in ("file.txt", "edited.txt")}
        self.write("backup.md5", ("; made on Windows\r\n%s *sub\\file.txt\r\n%s *sub\\edited.txt\r\n"
                                  % (sums["file.txt"], sums["edited.txt"])).encode())
        self.write("sub/edited.txt", b"after")
        expected = rhash_verdicts("backup.md5", self.dir)
        self.assertEqual(expected, {"sub\\file.txt": "ok", "sub\\edited.txt": "failed"})
        program = self.start("backup.md5")
        self.assertEqual(self.window_verdicts(program), expected)
        program.close()

        self.write("disk.iso", b"an image" * 1000)
        self.write("disk.iso.sha256", shell("sha256sum disk.iso", self.dir)[:64].encode() + b"\n")
        program = self.start("disk.iso.sha256")
        wait_for("the check to end", program.finished)
        self.assertEqual(program.rows(), [("disk.iso", "SHA-256", "OK")])
        program.close()

        long_name = "n" * 96 + ".iso"
        self.write(long_name, b"z")
        shell("sha256sum %s > SHA256SUMS" % long_name, self.dir)
        program = self.start("SHA256SUMS")
        wait_for("the check to end", program.finished)
        cell = program.need("table", "Files").queryTable().getAccessibleAt(0, 0)
        self.assertIn(long_name, cell.description)
        self.assertIn("OK", cell.description)

    def test_rhash_lists_of_its_own_algorithms(self):
        """rhash's lines of several algorithms without tags, and its BSD lines of
        TTH (base32) and Streebog, each verdict as rhash -c gives it."""
        self.write("kept.bin", b"kept" * 5000)
        self.write("edited.bin", b"before" * 5000)
        shell("rhash --md5 --sha1 --ed2k kept.bin edited.bin > photos.txt", self.dir)
        shell("rhash --bsd --tth --gost12-256 kept.bin edited.bin > more.txt", self.dir)
        self.write("edited.bin", b"after!" * 5000)
        self.assertEqual(rhash_verdicts("photos.txt", self.dir), {"kept.bin": "ok", "edited.bin": "failed"})
        verdicts = lambda program: [(name, algorithm, status.split(":")[0]) for name, algorithm, status in program.rows()]
        program = self.start("photos.txt")
        wait_for("the check to end", program.finished)
        self.assertEqual(verdicts(program), [("kept.bin", "MD5", "OK"), ("edited.bin", "MD5", "FAILED")])
        program.close()
        program = self.start("more.txt")
        wait_for("the check to end", program.finished)
        self.assertEqual(verdicts(program), [("kept.bin", "TTH", "OK"), ("kept.bin", "GOST12-256", "OK"),
                                             ("edited.bin", "TTH", "FAILED"), ("edited.bin", "GOST12-256", "FAILED")])

    def test_a_result_that_differs_from_the_clipboard(self):
        """The main window: SHA-256's result of a file against a digest on the
        clipboard with one digit changed, then against the right one."""
        self.write("download.iso", b"published bytes")
        program = self.start("download.iso")
        program.need("check box", "SHA-256")
        box = program.need("check box", "SHA-256")
        if not box.getState().contains(pyatspi.STATE_CHECKED):
            box.queryAction().doAction(0)
        program.press("Calculate")
        field = program.need("text", "SHA-256")
        right = shell("sha256sum download.iso", self.dir)[:64]
        wait_for("the result", lambda: field.queryText().getText(0, -1).lower() == right)
        wrong = right[:10] + ("0" if right[10] != "0" else "1") + right[11:]
        subprocess.run("printf 'SHA256 (download.iso) = %s' | xclip -i -selection clipboard" % wrong,
                       shell=True, cwd=self.dir, check=True, timeout=PATIENCE)
        wait_for("the mismatch said", lambda: field.description == "Does not match the digest on the clipboard")
        subprocess.run("printf '%s  download.iso' | xclip -i -selection clipboard" % right,
                       shell=True, cwd=self.dir, check=True, timeout=PATIENCE)
        wait_for("the match said", lambda: field.description == "Matches the digest on the clipboard")

    def test_who_signed_the_list(self):
        """Good, bad, unknown key (then Import Key... with a real key file),
        a clearsigned list with a line outside its signed text, and none."""
        home = os.path.join(self.dir, "gnupg")
        os.makedirs(home, mode=0o700)
        env = dict(os.environ, GNUPGHOME=home)
        gpg = GPG

        def run(command):
            shell_in(self.dir, command, env)

        run(gpg + "--quick-gen-key 'Release Team <release@example.org>' ed25519 sign never")
        run("gpg --armor --export release@example.org > release.asc")
        self.write("disk.iso", b"image" * 100)
        self.write("notes.txt", b"notes")
        run("sha256sum disk.iso notes.txt > SHA256SUMS && " + gpg + "--armor --detach-sign -o SHA256SUMS.sign SHA256SUMS")
        fingerprint, grouped = fingerprint_of("release@example.org", env)

        signature = signature_of

        def verdict(program):
            return program.need("image", description="Signature verdict").name

        questions = ("Import this key into your keyring, and trust it to say who signed lists?",
                     "This key did not sign the list. Import it all the same?")

        def question(program):
            return next((node.name for node in descendants(program.app)
                         if node.getRoleName() == "label" and node.name in questions), None)

        def import_key(program, key_file):
            """Import Key..., the file chosen by name; the question it asks.
            (A question closed before is waited out first: its accessible
            may linger a moment after the box is gone.)"""
            wait_for("no question open", lambda: question(program) is None)
            program.press("Import Key...")
            wait_for("the key file chooser", lambda: program.find("push button", "Open"))
            keys(program, "ctrl+a")
            subprocess.run(["xdotool", "type", "--delay", "5", os.path.join(self.dir, key_file)], check=True,
                           timeout=PATIENCE)
            keys(program, "Return")
            return wait_for("the key shown before it is imported", lambda: question(program))

        def start(*args, home_dir=home):
            program = Quorlin(list(args), self.dir, env=dict(os.environ, GNUPGHOME=home_dir))
            self.programs.append(program)
            wait_for("the check to end", program.finished)
            return program

        program = start("SHA256SUMS")
        self.assertEqual(signature(program), "Signed by Release Team <release@example.org>\nKey: " + grouped)
        self.assertEqual(program.summary(), "All 2 files OK")
        # Copy: who signed it first, as quorsum -c says it.
        program.press("Copy")
        wait_for("the copied lines", lambda: clipboard(self.dir) == (
            'quorsum: SHA256SUMS: good signature by "Release Team <release@example.org>", key %s\n'
            "disk.iso: OK\nnotes.txt: OK\n" % grouped).encode())
        program.close()

        # An expired signature (made in 2020, valid a day), then a revoked key.
        run(gpg + "--faked-system-time 20200101T000000 --quick-gen-key 'Old <old@example.org>' ed25519 sign never")
        run(gpg + "--yes --faked-system-time 20200601T000000 --default-sig-expire 1d -u old@example.org "
                  "--armor --detach-sign -o SHA256SUMS.sign SHA256SUMS")
        program = start("SHA256SUMS")
        self.assertEqual(signature(program), "The signature has expired: Old <old@example.org>")
        program.close()
        run(gpg + "--quick-gen-key 'Gone <gone@example.org>' ed25519 sign never")
        run(gpg + "--yes -u gone@example.org --armor --detach-sign -o SHA256SUMS.sign SHA256SUMS")
        gone = fingerprint_of("gone@example.org", env)[0]
        run("sed 's/^:-----BEGIN/-----BEGIN/' gnupg/openpgp-revocs.d/%s.rev > revocation.asc && "
            "gpg --batch --quiet --import revocation.asc" % gone)
        program = start("SHA256SUMS")
        self.assertEqual(signature(program), "Signed with a revoked key: Gone <gone@example.org>")
        self.assertIn("cannot be trusted", program.summary())
        program.close()
        run(gpg + "--yes -u release@example.org --armor --detach-sign -o SHA256SUMS.sign SHA256SUMS")

        # Changed after signing: the files may match, but no row says OK, as
        # gpgv SHA256SUMS.sign SHA256SUMS && sha256sum -c SHA256SUMS prints none.
        run("sha256sum disk.iso > SHA256SUMS")
        program = start("SHA256SUMS")
        self.assertEqual(signature(program), "BAD signature: the list or its signature was changed after it was signed")
        self.assertEqual(verdict(program), "Not to be trusted")
        self.assertEqual([row[2] for row in program.rows()],
                         ["Cannot be checked: the list's signature does not vouch for it"])
        self.assertNotIn("All", program.summary())
        self.assertIn("cannot be trusted", program.summary())
        program.close()
        # A signature that cannot be read is shown as one that refutes the list.
        self.write("SHA256SUMS.sign", b"garbage\n")
        program = start("SHA256SUMS")
        self.assertTrue(signature(program).startswith("The signature could not be checked: "), signature(program))
        self.assertEqual(verdict(program), "Not to be trusted")
        self.assertEqual([row[2] for row in program.rows()],
                         ["Cannot be checked: the list's signature does not vouch for it"])
        program.close()

        # A keyring without the key: said, and the key imported from its file.
        run("sha256sum disk.iso notes.txt > SHA256SUMS && " + gpg + "--yes --armor --detach-sign -o SHA256SUMS.sign SHA256SUMS")
        empty = os.path.join(self.dir, "empty-keyring")
        os.makedirs(empty, mode=0o700)
        program = start("SHA256SUMS", home_dir=empty)
        self.assertTrue(signature(program).startswith("Signed by a key you do not have: "), signature(program))
        # The files match, but nothing says who vouches for them.
        self.assertEqual(verdict(program), "Proves nothing yet")
        self.assertIn("proves nothing until its signer's key is checked", program.summary())
        # A key that did not sign the list is said to be one, and is not
        # imported unless asked again.
        run(gpg + "--quick-gen-key 'Other <other@example.org>' ed25519 sign never")
        run("gpg --armor --export other@example.org > other.asc")
        self.assertEqual(import_key(program, "other.asc"), "This key did not sign the list. Import it all the same?")
        program.press("Cancel")
        self.assertNotEqual(subprocess.run(["gpg", "--list-keys", "other@example.org"],
                                           env=dict(os.environ, GNUPGHOME=empty), capture_output=True).returncode, 0)
        self.assertEqual(import_key(program, "release.asc"),
                         "Import this key into your keyring, and trust it to say who signed lists?")
        program.press("Import")
        wait_for("the list checked again", lambda: signature(program).startswith("Signed by Release Team"))
        subprocess.run(["gpg", "--list-keys", "release@example.org"], env=dict(os.environ, GNUPGHOME=empty),
                       check=True, capture_output=True)
        program.close()

        # Signed by two keys, one of them known: Import Key is offered for
        # the other, and knows which one that is.
        run(gpg + "--yes -u release@example.org -u other@example.org --armor --detach-sign -o SHA256SUMS.sign SHA256SUMS")
        program = start("SHA256SUMS", home_dir=empty)
        wait_for("both signatures", lambda: "Signed by a key you do not have" in signature(program))
        self.assertTrue(signature(program).startswith("Signed by Release Team"), signature(program))
        self.assertTrue(program.need("push button", "Import Key...").getState().contains(pyatspi.STATE_SHOWING))
        self.assertEqual(import_key(program, "release.asc"), "This key did not sign the list. Import it all the same?")
        program.press("Cancel")
        program.close()
        run(gpg + "--yes -u release@example.org --armor --detach-sign -o SHA256SUMS.sign SHA256SUMS")

        # A verification that would never end (GnuPG told to log into a pipe
        # nobody reads) ends when the window is closed.
        stuck = os.path.join(self.dir, "stuck-keyring")
        os.makedirs(stuck, mode=0o700)
        shutil.copy(os.path.join(home, "pubring.kbx"), stuck)
        os.mkfifo(os.path.join(stuck, "log"))
        self.write("stuck-keyring/gpg.conf", ("logger-file %s\n" % os.path.join(stuck, "log")).encode())
        program = Quorlin(["SHA256SUMS"], self.dir, env=dict(os.environ, GNUPGHOME=stuck))
        self.programs.append(program)
        def gpg_waiting():
            # GPGME detaches GnuPG from the program: it is known by its home.
            for pid in filter(str.isdigit, os.listdir("/proc")):
                try:
                    with open("/proc/%s/environ" % pid, "rb") as environ:
                        if open("/proc/%s/comm" % pid).read().strip() == "gpg" and \
                                ("GNUPGHOME=%s" % stuck).encode() in environ.read().split(b"\0"):
                            return True
                except OSError:
                    pass
            return False

        wait_for("GnuPG started by the check", gpg_waiting)
        program.press("Close")
        self.assertEqual(program.wait_exit(patience=10), 0)
        # The GnuPG left waiting for a reader of its log ends once it has one.
        subprocess.run("timeout 5 cat '%s' > /dev/null" % os.path.join(stuck, "log"), shell=True, timeout=PATIENCE)

        # Clearsigned, with a line put after the signed text.
        run(gpg + "--clearsign -o CHECKSUM SHA256SUMS && sha256sum release.asc >> CHECKSUM")
        program = start("CHECKSUM")
        self.assertTrue(signature(program).startswith("Signed by Release Team"))
        self.assertEqual(program.rows()[-1][2], "Cannot be checked: not covered by the signature")
        self.assertEqual([row[2] for row in program.rows()[:-1]], ["OK", "OK"])
        self.assertNotIn("All", program.summary())
        program.close()

        os.remove(os.path.join(self.dir, "SHA256SUMS.sign"))
        program = start("SHA256SUMS")
        self.assertEqual(signature(program), "The list is not signed")
        program.close()

        # A signed download opened by its signature: one row, the file's.
        run(gpg + "--detach-sign -o disk.iso.sig disk.iso")
        program = start("disk.iso.sig")
        self.assertTrue(signature(program).startswith("Signed by Release Team"))
        self.assertEqual(program.rows(), [("disk.iso", "openpgp", "OK")])
        self.assertEqual(program.summary(), "The file is OK")

    def test_who_ought_to_have_signed_it(self):
        """A list beside a Debian image, signed by a key whose user ID copies
        Debian's: never shown as Debian's, nor as a good signature; the
        same key in a test copy of the table is the publisher's, and Import
        Key says whose a key is before importing it."""
        home = os.path.join(self.dir, "gnupg")
        os.makedirs(home, mode=0o700)
        os.makedirs(os.path.join(self.dir, "system"))
        env = dict(os.environ, GNUPGHOME=home, QUORLIN_SYSTEM_KEYS=os.path.join(self.dir, "system"))
        env.pop("QUORLIN_TEST_SIGNERS", None)
        gpg = GPG

        def run(command):
            shell_in(self.dir, command, env)

        run(gpg + "--quick-gen-key 'Debian CD signing key <debian-cd@lists.debian.org>' ed25519 sign never")
        run("gpg --armor --export debian-cd@lists.debian.org > forged.asc")
        self.write("debian-12.8.0-amd64-netinst.iso", b"image" * 100)
        run("sha256sum debian-12.8.0-amd64-netinst.iso > SHA256SUMS && " + gpg +
            "--armor --detach-sign -o SHA256SUMS.sign SHA256SUMS")
        fingerprint, grouped = fingerprint_of("debian-cd@lists.debian.org", env)

        def start(environment):
            program = Quorlin(["SHA256SUMS"], self.dir, env=environment)
            self.programs.append(program)
            wait_for("the check to end", program.finished)
            return program

        signature = signature_of

        program = start(env)
        self.assertEqual(signature(program), "Signed by Debian CD signing key <debian-cd@lists.debian.org>, which is "
                                             "not a key Debian signs its images with\nKey: " + grouped)
        self.assertEqual(program.need("image", description="Signature verdict").name, "Proves nothing yet")
        self.assertIn("proves nothing until its signer's key is checked", program.summary())
        # The fingerprint never wraps inside: its groups joined by no-break
        # spaces.
        self.assertIn("Key: " + grouped.replace(" ", "\xa0"), program.need("label", description="Signature").name)
        program.close()

        # The key put into a test copy of the table: the publisher's.
        self.write("signers.tsv", ("Example Linux\t%s\tdebian-*.iso\n" % fingerprint).encode())
        table = dict(env, QUORLIN_TEST_SIGNERS=os.path.join(self.dir, "signers.tsv"))
        program = start(table)
        self.assertEqual(signature(program), "Signed by Example Linux (Debian CD signing key <debian-cd@lists.debian.org>), "
                                             "the key Example Linux signs its images with\nKey: " + grouped)
        self.assertEqual(program.need("image", description="Signature verdict").name, "Good signature")
        program.close()

        # Import Key, from a keyring without the key: says whose the key is.
        empty = os.path.join(self.dir, "empty-keyring")
        os.makedirs(empty, mode=0o700)
        run(gpg + "--quick-gen-key 'Other <other@example.org>' ed25519 sign never")
        run("gpg --armor --export other@example.org > other.asc")
        whose = ("This is the key Example Linux signs its images with.",
                 "This is not a key Example Linux signs its images with, whatever its name says.")

        def told(program):
            return next((line for node in descendants(program.app) if node.getRoleName() == "label"
                         for line in node.name.split("\n") if line in whose), None)

        program = start(dict(table, GNUPGHOME=empty))
        for key_file, expected in (("other.asc", whose[1]), ("forged.asc", whose[0])):
            wait_for("no question open", lambda: told(program) is None)
            program.press("Import Key...")
            wait_for("the key file chooser", lambda: program.find("push button", "Open"))
            keys(program, "ctrl+a")
            subprocess.run(["xdotool", "type", "--delay", "5", os.path.join(self.dir, key_file)], check=True,
                           timeout=PATIENCE)
            keys(program, "Return")
            self.assertEqual(wait_for("whose the key is", lambda: told(program)), expected)
            program.press("Cancel")
        program.close()

    def test_find_key_online_only_when_pressed(self):
        """A keyserver of the test's own on 127.0.0.1, named in the user's
        dirmngr.conf and gpg.conf (auto-key-retrieve): opening a list signed
        by an unknown key sends it nothing; Find Key Online... asks it for
        that key, shows it, and imports it when told to."""
        maker = os.path.join(self.dir, "maker")
        home = os.path.join(self.dir, "gnupg")
        os.makedirs(maker, mode=0o700)
        os.makedirs(home, mode=0o700)
        gpg = GPG.replace("gpg ", "gpg --homedir '%s' " % maker, 1)
        subprocess.run(gpg + "--quick-gen-key 'Release Team <release@example.org>' ed25519 sign never && " + gpg +
                       "--armor --export release@example.org > release.asc && "
                       "echo image > disk.iso && sha256sum disk.iso > SHA256SUMS && " + gpg +
                       "--detach-sign -o SHA256SUMS.sig SHA256SUMS", shell=True, cwd=self.dir, check=True,
                       capture_output=True, timeout=PATIENCE)
        self.addCleanup(subprocess.run, ["gpgconf", "--homedir", maker, "--kill", "all"], capture_output=True)
        key = open(os.path.join(self.dir, "release.asc"), "rb").read()
        requests = []

        class Keyserver(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                requests.append(self.path)
                self.send_response(200)
                self.send_header("Content-Type", "application/pgp-keys")
                self.send_header("Content-Length", str(len(key)))
                self.end_headers()
                self.wfile.write(key)

            def log_message(self, *args):
                pass

        server = http.server.HTTPServer(("127.0.0.1", 0), Keyserver)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.shutdown)
        url = "hkp://127.0.0.1:%d" % server.server_port
        self.write("gnupg/dirmngr.conf", ("keyserver %s\n" % url).encode())
        self.write("gnupg/gpg.conf", ("keyserver %s\nauto-key-retrieve\n" % url).encode())
        env = dict(os.environ, GNUPGHOME=home, QUORLIN_SYSTEM_KEYS=os.path.join(self.dir, "gnupg"))
        env.pop("QUORLIN_TEST_SIGNERS", None)
        program = Quorlin(["SHA256SUMS"], self.dir, env=env)
        self.programs.append(program)
        wait_for("the check to end", program.finished)
        signature = lambda: signature_of(program)
        self.assertTrue(signature().startswith("Signed by a key you do not have: "), signature())
        self.assertEqual(requests, [], "nothing is sent before the button is pressed")

        question = "%s has the key that made the list's signature. Import it into your keyring, and trust it to " \
                   "say who signed lists?" % url
        program.press("Find Key Online...")
        wait_for("the key found, shown", lambda: program.find("label", question))
        self.assertEqual(len(requests), 1)
        self.assertIn("search=0x", requests[0])
        program.press("Import")
        wait_for("the list checked again", lambda: signature().startswith("Signed by Release Team"))
        subprocess.run(["gpg", "--list-keys", "release@example.org"], env=env, check=True, capture_output=True)
        self.assertEqual(len(requests), 1)
        program.close()

    def test_a_screen_reader_hears_the_check(self):
        """What a screen reader gets while a list with a FAILED and a missing
        file is checked (its events, logged as Orca receives them): each
        problem said as it happens, the summary when the run ends, the
        progress's words no more than once a second; the window a frame,
        its first row chosen, the verdict and the summary reached by Tab,
        the table described by them; sorting from the row's menu."""
        self.downloads("sha256sum", "SHA256SUMS")
        # Files read slowly (150 ms a read) between the two problems and
        # after them, so that the run lasts and each problem comes on its own.
        for name in ("read-slowly.iso", "read-slowly.img"):
            self.write(name, b"x" * (8 * 1024 * 1024))
        shell("sha256sum read-slowly.iso > slow.line && sed -i '/ gone$/e cat slow.line' SHA256SUMS && "
              "sha256sum read-slowly.img >> SHA256SUMS", self.dir)
        names = []

        def heard(event):
            try:
                # The name as a screen reader reads it on the event: the
                # object's own, then.
                names.append((time.monotonic(), event.source.getRoleName(), event.source.description,
                              event.source.name))
            except Exception:
                pass

        pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, heard, "object:property-change:accessible-name")
        context = GLib.MainContext.default()

        def pumped(predicate):
            def check():
                while context.pending():
                    context.iteration(False)
                return predicate()
            return check

        env = dict(os.environ, LD_PRELOAD=os.environ["QUORLIN_SLOW_READ"])
        program = Quorlin(["SHA256SUMS"], self.dir, env=env)
        self.programs.append(program)
        started = time.monotonic()
        # The file being read says so, in its cell and in the row's
        # description a screen reader gets on any of its cells.
        wait_for("the slow file being checked", pumped(lambda: ("read-slowly.iso", "SHA-256", "Checking") in program.rows()))
        grid = program.need("table", "Files").queryTable()
        at = [row[0] for row in program.rows()].index("read-slowly.iso")
        self.assertIn("\nChecking\n", grid.getAccessibleAt(at, 0).description)
        wait_for("the check to end", pumped(program.finished))
        wait_for("the summary said", pumped(lambda: any(n[1] == "status bar" and n[3] == program.summary()
                                                         for n in names)))
        elapsed = time.monotonic() - started
        summary = program.summary()
        said = [n[3] for n in names if n[1] == "status bar" and n[2] == "Summary"]
        self.assertIn("changed: FAILED: the file has changed", said)
        self.assertIn("gone: Missing", said)
        self.assertEqual(said[-1], summary)
        progress = [n for n in names if n[2] == "Progress"]
        self.assertLessEqual(len(progress), elapsed + 2, "the progress's words, once a second at most")

        # A frame, opened on its first row, chosen.
        frame = next(node for node in program.app if node.name.endswith("SHA256SUMS - Quorlin"))
        self.assertEqual(frame.getRoleName(), "frame")
        table = program.need("table", "Files")
        self.assertTrue(table.queryTable().isRowSelected(0))
        self.assertIn(summary, table.description)

        # Tab reaches the summary after the table, Shift+Tab the verdict
        # before it.
        table.queryComponent().grabFocus()
        wait_for("the table focused", lambda: focused(program, "table") is not None)
        keys(program, "Tab")
        wait_for("the summary reached", lambda: focused(program, "status bar") is not None)
        # One object focused at a time: the table's current cell no longer
        # says it is once the focus has left the table.
        self.assertEqual([node.getRoleName() for node in descendants(program.app)
                          if node.getState().contains(pyatspi.STATE_FOCUSED)], ["status bar"])
        keys(program, "shift+Tab", "shift+Tab")
        wait_for("the verdict reached", lambda: focused(program, "label") is not None)
        self.assertEqual(focused(program, "label").description, "Signature")

        # Sorting from the keyboard: the row's menu, by status, then back.
        keys(program, "Tab")
        wait_for("the table focused again", lambda: focused(program, "label") is None)

        def menu_item(name):
            return wait_for("the menu's %s" % name, lambda: next(
                (node for node in descendants(program.app)
                 if node.getRoleName() == "menu item" and node.name == name
                 and node.getState().contains(pyatspi.STATE_SHOWING)), None))

        listed = [row[0] for row in program.rows()]
        keys(program, "shift+F10")
        menu_item("Copy Line")
        menu = next(node for node in descendants(program.app) if node.getRoleName() == "popup menu")
        self.assertEqual(menu.name, program.rows()[0][0], "the menu is named for its row")
        self.assertFalse(any("\t" in node.name for node in descendants(menu)))
        keys(program, "s")
        menu_item("Status")
        keys(program, "t")
        wait_for("sorted by status", lambda: program.rows()[0][2].startswith("FAILED"))
        keys(program, "shift+F10")
        menu_item("Copy Line")
        keys(program, "s")
        menu_item("The List's Order")
        keys(program, "l")
        wait_for("the list's order again", lambda: [row[0] for row in program.rows()] == listed)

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

    def test_a_list_fills_as_it_is_made_and_a_stopped_one_is_not_written(self):
        self.write("a", b"a")
        self.write("b", b"b")
        shell("truncate -s 1T huge", self.dir)
        program = self.start("--make-list", self.dir)
        self.make_list_dialog(program)
        program.press("Create")
        # Every file shows at once; each is listed as it is hashed, with the
        # progress of a check: the file being read, in the rows and the title.
        wait_for("the small files listed, the huge one being read",
                 lambda: program.rows() == [("a", "SHA-256", "Listed"), ("b", "SHA-256", "Listed"),
                                            ("huge", "SHA-256", "Reading")])
        wait_for("the file being read", lambda: "Reading huge" in program.need("label", description="Progress").name)
        wait_for("the progress in the title", lambda: re.match(r"^\d+% - SHA256SUMS - Quorlin$", program.title()))
        program.press("Stop")
        wait_for("the stopped summary", lambda: program.summary() == "Stopped: no list was written")
        self.assertEqual([row[2] for row in program.rows()], ["Not listed"] * 3)
        self.assertEqual(sorted(os.listdir(self.dir)), ["a", "b", "huge"])

    def test_a_list_kept_outside_its_folder(self):
        """Made for photos/ into out/: sha256sum -c run in out/ passes it."""
        os.makedirs(os.path.join(self.dir, "photos"))
        os.makedirs(os.path.join(self.dir, "out"))
        for name in ("a.jpg", "b.jpg"):
            self.write("photos/" + name, name.encode() * 100)
        program = self.start("--make-list", os.path.join(self.dir, "photos"))
        field = self.make_list_dialog(program)
        field.queryEditableText().setTextContents(os.path.join(self.dir, "out", "photos.sha256"))
        program.press("Create")
        wait_for("the list written", lambda: program.summary() == "List written: 2 files")
        self.assertEqual(shell("sha256sum -c --strict photos.sha256", os.path.join(self.dir, "out")),
                         "../photos/a.jpg: OK\n../photos/b.jpg: OK\n")
        program.press("Check Again")
        wait_for("checked where it lies", lambda: program.finished() and program.summary() == "All 2 files OK")

if __name__ == "__main__":
    unittest.main(verbosity=2)
