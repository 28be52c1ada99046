"""The built quorlin in each shipped language, started as its own process and
read as a screen reader reads it, through AT-SPI: the main window's captions
are the translations of its English ones, the list window's verdict words
are the ones sha256sum -c says in the same language, and, run in a
pseudo-language where every translation carries a mark, every name and text
a person can read carries it: a text shown without it was never marked for
translation.

Run by CTest on Xvfb with openbox (run_on_desktop.sh) on an accessibility bus
of its own (atspi_session.sh). QUORLIN_EXECUTABLE names the program,
QUORLIN_SOURCE_DIR the sources (po/LINGUAS, translations/), QUORLIN_POT the
build's message template and QUORLIN_LRELEASE Qt's lrelease."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET

import pyatspi

from list_window_test import Quorlin, descendants, wait_for

SOURCE = os.environ["QUORLIN_SOURCE_DIR"]
QUORLIN = os.environ["QUORLIN_EXECUTABLE"]
POT = os.environ["QUORLIN_POT"]
LRELEASE = os.environ["QUORLIN_LRELEASE"]
MAIN = "quorlin::ui::TForm1"
ROWS = "quorlin::ui::ListRowsModel"
LIST = "quorlin::ui::ListWindow"
OPEN, CLOSE = "\u27e6", "\u27e7"  # the pseudo-language's mark


def languages():
    with open(os.path.join(SOURCE, "po", "LINGUAS"), encoding="utf-8") as linguas:
        return [line.strip() for line in linguas if line.strip() and not line.startswith("#")]


def locale_of(language):
    """The UTF-8 locale the tests run a language in: de is de_DE."""
    country = language if "_" in language else "%s_%s" % (language, language.upper())
    return country + ".UTF-8"


def translations(language):
    """{(context, source): translation} of the window's .ts file."""
    tree = ET.parse(os.path.join(SOURCE, "translations", "quorlin_%s.ts" % language))
    found = {}
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message.findtext("translation")
    return found


def qt_translation(language, context, source):
    """Qt's own translation of `source`, from Debian's qtbase_LANG.qm (read
    back into text by lconvert, from the Qt tools lrelease is one of)."""
    tools = os.path.dirname(LRELEASE)
    folder = subprocess.run([os.path.join(tools, "qtpaths6"), "--query", "QT_INSTALL_TRANSLATIONS"], check=True,
                            capture_output=True, text=True).stdout.strip()
    text = subprocess.run([os.path.join(tools, "lconvert"), "-i", os.path.join(folder, "qtbase_%s.qm" % language),
                           "-of", "ts"], check=True, capture_output=True).stdout
    for node in ET.fromstring(text).iter("context"):
        if node.findtext("name") == context:
            for message in node.iter("message"):
                if message.findtext("source") == source:
                    return message.findtext("translation")
    raise AssertionError("qtbase_%s.qm has no %s %r" % (language, context, source))


def environment(locale):
    env = dict(os.environ, LANG=locale)
    for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        env.pop(name, None)
    return env


def names(program, role):
    return [node.name for node in descendants(program.app) if node.getRoleName() == role]


def plain(caption):
    """A caption as a screen reader says it: without its mnemonic's &."""
    return caption.replace("&", "")


def mark_catalogue(text):
    """A catalogue whose every translation is marked: msgen's English texts
    between the marks, inside any newlines they start or end with (msgfmt
    wants those kept); the header made fit for msgfmt."""
    entries = []
    for entry in text.split("\n\n"):
        lines, out, i = entry.split("\n"), [], 0
        while i < len(lines):
            start = re.match(r'^(msgstr(?:\[\d+\])?) "(.*)"$', lines[i])
            if not start:
                out.append(lines[i])
                i += 1
                continue
            value, i = start.group(2), i + 1
            while i < len(lines) and lines[i].startswith('"'):
                value += lines[i][1:-1]
                i += 1
            if "Project-Id-Version" in value:  # the header
                value = value.replace("charset=CHARSET", "charset=UTF-8")
                value = re.sub(r"Plural-Forms: [^\\]*", "Plural-Forms: nplurals=2; plural=(n != 1);", value)
            else:
                core = value
                lead = re.match(r"^(?:\\n)*", core).group(0)
                core = core[len(lead):]
                trail = re.search(r"(?:\\n)*$", core).group(0)
                core = core[:len(core) - len(trail)]
                value = lead + OPEN + core + CLOSE + trail
            out.append('%s "%s"' % (start.group(1), value))
        entries.append("\n".join(out))
    return "\n\n".join(entries)


def missing_locales():
    """The languages' locales this system lacks (locale -a lists them as de_DE.utf8)."""
    have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower().split()
    return [locale_of(language) for language in languages()
            if locale_of(language).lower().replace(".utf-8", ".utf8") not in have]


@unittest.skipIf(missing_locales(), "locales not installed (package locales, scripts/setup.sh): %s"
                 % " ".join(missing_locales()))
class Languages(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="quorlin-languages-")
        self.programs = []

    def tearDown(self):
        for program in self.programs:
            program.close()
        shutil.rmtree(self.dir, ignore_errors=True)

    def start(self, args, env, executable=QUORLIN):
        program = Quorlin(args, self.dir, env, executable)
        self.programs.append(program)
        return program

    def write(self, name, data):
        with open(os.path.join(self.dir, name), "wb") as out:
            out.write(data)

    def a_list_with_every_verdict(self):
        """SHA256SUMS as sha256sum writes it: one file intact, one changed,
        one gone."""
        for name in ("intact.iso", "changed.iso", "gone.iso"):
            self.write(name, name.encode() * 100)
        listed = subprocess.run(["sha256sum", "intact.iso", "changed.iso", "gone.iso"], cwd=self.dir, check=True,
                                capture_output=True).stdout
        self.write("SHA256SUMS", listed)
        self.write("changed.iso", b"not what was published")
        os.remove(os.path.join(self.dir, "gone.iso"))

    def coreutils_words(self, locale):
        """{file: word} of sha256sum -c on SHA256SUMS in `locale`."""
        out = subprocess.run(["sha256sum", "-c", "SHA256SUMS"], cwd=self.dir, env=environment(locale),
                             capture_output=True, text=True).stdout
        return dict(line.split(": ", 1) for line in out.splitlines())

    def test_the_window_speaks_each_language(self):
        for language in languages():
            with self.subTest(language=language):
                tr = translations(language)
                program = self.start([], environment(locale_of(language)))
                wait_for("the Calculate button", lambda: program.find("push button", plain(tr[(MAIN, "Calculate")])))
                expected = {
                    "panel": ["Source file or text"],
                    "radio button": ["File", "Text"],
                    "push button": ["Choose...", "Calculate"],
                    "text": ["File name", "Text"],
                    "progress bar": ["Progress"],
                    "image": ["Home page"],
                }
                for role, sources in expected.items():
                    shown = names(program, role)
                    for source in sources:
                        self.assertIn(plain(tr[(MAIN, source)]), shown, "%s %s" % (role, source))
                        if tr[(MAIN, source)] != source:
                            self.assertNotIn(source, shown, "%s %s is still English" % (role, source))
                program.close()

    def test_the_list_window_says_coreutils_words(self):
        self.a_list_with_every_verdict()
        for language in languages():
            with self.subTest(language=language):
                tr = translations(language)
                locale = locale_of(language)
                program = self.start(["--check", "SHA256SUMS"], environment(locale))
                files = plain(tr[(ROWS, "File")])
                status = plain(tr[(ROWS, "Status")])

                def rows():
                    table = program.find("table", plain(tr[(LIST, "Files")])).queryTable()
                    heads = [table.getColumnHeader(c).name for c in range(table.nColumns)]
                    found = {}
                    for r in range(table.nRows):
                        cells = {heads[c]: table.getAccessibleAt(r, c).name for c in range(table.nColumns)}
                        found[cells[files]] = cells[status]
                    waiting = plain(tr[(ROWS, "Waiting")])
                    return found if len(found) == 3 and waiting not in found.values() else None

                shown = wait_for("three verdicts", rows)
                words = self.coreutils_words(locale)
                # One word for one verdict across tools: the window's OK is
                # sha256sum's, and its FAILED starts with sha256sum's.
                self.assertEqual(shown["intact.iso"], words["intact.iso"])
                self.assertRegex(shown["changed.iso"], "^" + re.escape(words["changed.iso"]) + "[ \u00a0]?:")
                self.assertEqual(shown["gone.iso"], plain(tr[(ROWS, "Missing")]))
                self.assertIn(plain(tr[(LIST, "Cl&ose")]), names(program, "push button"))
                program.close()

    def test_qt_speaks_the_same_language(self):
        """The New List dialog: Quorlin's Create beside Qt's own Cancel, both
        in the user's language."""
        os.makedirs(os.path.join(self.dir, "photos"))
        for language in languages():
            with self.subTest(language=language):
                tr = translations(language)
                program = self.start(["--make-list", "photos"], environment(locale_of(language)))
                create = plain(tr[("quorlin::ui::NewListDialog", "&Create")])
                cancel = plain(qt_translation(language, "QPlatformTheme", "Cancel"))
                wait_for("the New List dialog", lambda: program.find("push button", create))
                self.assertIn(cancel, names(program, "push button"))
                program.close()

    def pseudo_language(self):
        """A copy of quorlin beside a pseudo-language's catalogues under
        German's name: every translation is its English text between
        marks, the window's (.qm) and the checking core's (.mo)."""
        root = os.path.join(self.dir, "pseudo")
        os.makedirs(os.path.join(root, "bin"))
        qm_dir = os.path.join(root, "share", "quorlin", "translations")
        mo_dir = os.path.join(root, "share", "locale", "de", "LC_MESSAGES")
        os.makedirs(qm_dir)
        os.makedirs(mo_dir)
        executable = os.path.join(root, "bin", "quorlin")
        shutil.copy2(QUORLIN, executable)
        tree = ET.parse(os.path.join(SOURCE, "translations", "quorlin_de.ts"))
        for message in tree.getroot().iter("message"):
            translation = message.find("translation")
            translation.attrib.pop("type", None)
            marked = OPEN + message.findtext("source") + CLOSE
            forms = list(translation.iter("numerusform"))  # a counted message's forms
            for form in forms:
                form.text = marked
            if not forms:
                translation.text = marked
        pseudo_ts = os.path.join(root, "pseudo.ts")
        tree.write(pseudo_ts, encoding="utf-8", xml_declaration=True)
        subprocess.run([LRELEASE, "-silent", pseudo_ts, "-qm", os.path.join(qm_dir, "quorlin_de.qm")], check=True)
        # msgen gives every message its English text; the marks go round it.
        english = subprocess.run(["msgen", POT], check=True, capture_output=True, text=True).stdout
        marked = mark_catalogue(english)
        pseudo_po = os.path.join(root, "pseudo.po")
        with open(pseudo_po, "w", encoding="utf-8") as out:
            out.write(marked)
        subprocess.run(["msgfmt", "-o", os.path.join(mo_dir, "quorsum.mo"), pseudo_po], check=True)
        return executable

    def unmarked(self, program, exempt):
        """What the program shows a person that carries no mark."""
        found = []
        captions = set(names(program, "check box"))  # the algorithms' own names
        for node in descendants(program.app):
            role = node.getRoleName()
            if role in ("application", "scroll bar") or node.getRole() == 0:
                continue
            texts = [node.name, node.description]
            if role in ("label", "table cell"):
                try:
                    text = node.queryText()
                    texts.append(text.getText(0, text.characterCount))
                except NotImplementedError:
                    pass
            for text in texts:
                if not text or OPEN in text or text in captions or exempt(text):
                    continue
                found.append("%s %r" % (role, text))
        return found

    def test_every_text_a_person_reads_is_marked(self):
        executable = self.pseudo_language()
        env = environment("de_DE.UTF-8")

        def data(text):
            # The program's name and title (no words), its home page, and
            # what the user's files and digests are.
            return (re.fullmatch(r"Quorlin( \d+\.\d+ \(.*\))?", text) or text.startswith("https://")
                    or re.fullmatch(r"[0-9A-Fa-f\s]+", text) or text.endswith(".iso") or text == "SHA256SUMS")

        # The main window after a calculation, its result marked as equal
        # to the digest on the clipboard.
        self.write("download.iso", b"published bytes")
        program = self.start(["download.iso"], env, executable)
        wait_for("the main window", lambda: len(names(program, "check box")) == 16)
        box = program.need("check box", "SHA-256")
        if not box.getState().contains(pyatspi.STATE_CHECKED):
            box.queryAction().doAction(0)
        program.press(OPEN + "Calculate" + CLOSE)
        field = program.need("text", "SHA-256")
        digest = subprocess.run(["sha256sum", "download.iso"], cwd=self.dir, check=True, capture_output=True,
                                text=True).stdout[:64]
        wait_for("the result", lambda: field.queryText().getText(0, -1).lower() == digest)
        subprocess.run("printf '%s  download.iso' | xclip -i -selection clipboard" % digest, shell=True,
                       cwd=self.dir, check=True, timeout=60)
        wait_for("the match said", lambda: not re.fullmatch(r"[0-9A-Fa-f\s]*", field.description))
        self.assertEqual(self.unmarked(program, data), [])
        program.close()

        self.a_list_with_every_verdict()
        program = self.start(["--check", "SHA256SUMS"], env, executable)
        again = OPEN + "Check Again" + CLOSE
        wait_for("the run's end", lambda: program.enabled(again))
        self.assertEqual(self.unmarked(program, lambda text: data(text) or text == "SHA-256"), [])
        program.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
