"""Every shipped language translates every message, in both programs and the
desktop files, with the same places for the values as the English text.

  check_translations.py SOURCE-DIR BUILD-DIR LRELEASE LUPDATE SOURCES-FILE FILE...

SOURCES-FILE lists the window's sources and lupdate's options, one per line,
as the build gives them to lupdate; the FILEs are the built desktop entries,
AppStream data and MIME type, each of which must speak every language."""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

source_dir, build_dir, lrelease, lupdate, sources_file = sys.argv[1:6]
translated_files = sys.argv[6:]
failures = []


def fail(text):
    failures.append(text)


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


with open(os.path.join(source_dir, "po", "LINGUAS"), encoding="utf-8") as linguas:
    languages = [line.strip() for line in linguas if line.strip() and not line.startswith("#")]
po_files = sorted(name[:-3] for name in os.listdir(os.path.join(source_dir, "po")) if name.endswith(".po"))
ts_files = sorted(re.fullmatch(r"quorlin_(.*)\.ts", name).group(1)
                  for name in os.listdir(os.path.join(source_dir, "translations")) if name.endswith(".ts"))
if sorted(languages) != po_files or po_files != ts_files:
    fail("the languages differ: LINGUAS %s, po/ %s, translations/ %s" % (languages, po_files, ts_files))


def places(text):
    """The values a message shows: %1 to %99, Qt's %L1 and %n."""
    return sorted(re.findall(r"%L?\d+|%n", text))


# quorsum's and the desktop files' messages: msgfmt's count, then every
# message of this build's template present, then the places.
pot = os.path.join(build_dir, "po", "quorsum.pot")
for language in po_files:
    po = os.path.join(source_dir, "po", language + ".po")
    statistics = run(["msgfmt", "--check", "--statistics", "-o", os.devnull, po])
    if statistics.returncode != 0 or re.search(r"untranslated|fuzzy", statistics.stderr):
        fail("%s: %s" % (po, statistics.stderr.strip()))
    compared = run(["msgcmp", po, pot])
    if compared.returncode != 0:
        fail("%s lacks messages of the sources (run the update-po target): %s" % (po, compared.stderr.strip()))
    entries = run(["msgcat", "--no-wrap", po]).stdout.split("\n\n")
    for entry in entries:
        def joined(key):
            found = re.findall(r'^%s "(.*)"$' % key, entry, flags=re.M)
            return "".join(found)
        msgid = joined("msgid")
        if not msgid:
            continue
        plural = joined("msgid_plural")
        forms = re.findall(r'^msgstr(?:\[\d+\])? "(.*)"$', entry, flags=re.M)
        for form in forms:
            # A plural's forms may leave the count out (one), never add one.
            expected = places(msgid) if not plural else places(plural)
            shown = places(form)
            if shown != expected and not (plural and set(shown) <= set(expected)):
                fail("%s: %r shows %s where the English shows %s" % (language, msgid[:60], shown, expected))

# The window's messages: lrelease's count, the sources' messages all in the
# .ts files, then the places.
with open(sources_file, encoding="utf-8") as listed:
    lupdate_args = [line.strip() for line in listed if line.strip()]
with tempfile.TemporaryDirectory() as scratch:
    fresh = os.path.join(scratch, "fresh.ts")
    made = run([lupdate, "-silent"] + lupdate_args + ["-ts", fresh])
    if made.returncode != 0:
        fail("lupdate failed: %s" % made.stderr)
    wanted = {(c.findtext("name"), m.findtext("source"))
              for c in ET.parse(fresh).getroot().iter("context") for m in c.iter("message")}
    for language in ts_files:
        ts = os.path.join(source_dir, "translations", "quorlin_%s.ts" % language)
        released = run([lrelease, ts, "-qm", os.path.join(scratch, language + ".qm")])
        counts = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)", released.stdout)
        if released.returncode != 0 or not counts or counts.group(3) != "0" or "untranslated" in released.stdout:
            fail("%s: %s" % (ts, released.stdout.strip()))
        shipped = {}
        for context in ET.parse(ts).getroot().iter("context"):
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation.get("type") in ("obsolete", "vanished"):
                    continue
                # A counted message has a form per number the language tells apart.
                forms = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
                shipped[(context.findtext("name"), message.findtext("source"))] = forms
        for missing in sorted(wanted - shipped.keys()):
            fail("%s lacks %r of %s (run the update_translations target)" % (ts, missing[1][:60], missing[0]))
        for (context, source), forms in shipped.items():
            for translation in forms:
                if places(source) != places(translation):
                    fail("%s: %r shows %s where the English shows %s"
                         % (language, source[:60], places(translation), places(source)))

# The desktop files: each language's name or comment beside the English one.
for path in translated_files:
    with open(path, encoding="utf-8") as built:
        text = built.read()
    for language in languages:
        if path.endswith(".xml"):
            if 'xml:lang="%s"' % language not in text:
                fail("%s has no text in %s" % (path, language))
        elif not re.search(r"^(Name|Comment)\[%s\]=" % re.escape(language), text, flags=re.M):
            fail("%s has no Name or Comment in %s" % (path, language))

for failure in failures:
    print("FAIL:", failure)
if failures:
    sys.exit(1)
print("ok: %d languages, every message translated with its values" % len(languages))
