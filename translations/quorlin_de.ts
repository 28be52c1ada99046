<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>main</name>
    <message>
        <location filename="../app/main.cpp" line="+47"/>
        <source>Usage: quorlin [FILE]
  or:  quorlin --check LIST
  or:  quorlin --make-list FOLDER
Open the Quorlin window to compute checksums of a typed text or a file,
to verify the files a checksum list names, or to make a list for a folder.

With FILE, the window opens with the File source chosen and FILE in its
field, as when the file is dropped on it; nothing is calculated until
Calculate is pressed. Of several files, the first is taken. When FILE is
a checksum list (SHA256SUMS, *.sha256, *.md5, b2sums.txt, *.sfv..., or a
small file whose first lines are checksum lines), the list window opens
instead and checks every file it names, from the list&apos;s folder.

      --check LIST        check the files LIST names, whatever its name
      --make-list FOLDER  make a checksum list for the files in FOLDER and
                          its subfolders
      --help     display this help and exit
      --version  output version information and exit

For checksums in a terminal, see quorsum(1).
</source>
        <translation>Aufruf: quorlin [DATEI]
  oder: quorlin --check LISTE
  oder: quorlin --make-list ORDNER
Das Quorlin-Fenster öffnen, um Prüfsummen eines eingegebenen Textes oder einer
Datei zu berechnen, die in einer Prüfsummenliste genannten Dateien zu
überprüfen oder eine Liste für einen Ordner zu erstellen.

Mit DATEI öffnet sich das Fenster mit der Quelle „Datei“ gewählt und DATEI in
ihrem Feld, wie wenn die Datei darauf gezogen wird; berechnet wird erst, wenn
„Berechnen“ gedrückt wird. Von mehreren Dateien wird die erste genommen. Ist
DATEI eine Prüfsummenliste (SHA256SUMS, *.sha256, *.md5, b2sums.txt, *.sfv...
oder eine kleine Datei, deren erste Zeilen Prüfsummenzeilen sind), öffnet sich
stattdessen das Listenfenster und prüft jede darin genannte Datei, vom Ordner
der Liste aus.

      --check LISTE       die in LISTE genannten Dateien prüfen, egal wie sie
                          heißt
      --make-list ORDNER  eine Prüfsummenliste für die Dateien in ORDNER und
                          seinen Unterordnern erstellen
      --help     diese Hilfe anzeigen und beenden
      --version  Versionsinformation anzeigen und beenden

Für Prüfsummen im Terminal siehe quorsum(1).
</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Try &apos;quorlin --help&apos; for more information.</source>
        <translation>„quorlin --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nicht erkannte Option „%1“</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--check and --make-list cannot be used together</source>
        <translation>--check und --make-list können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--check needs a checksum list</source>
        <translation>--check braucht eine Prüfsummenliste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--make-list needs a folder</source>
        <translation>--make-list braucht einen Ordner</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset).</source>
        <translation>keine Anzeige, auf der das Fenster geöffnet werden kann (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::ListRowsModel</name>
    <message>
        <location filename="../ui/list_rows.cpp" line="+39"/>
        <source>Quorlin has no %1</source>
        <translation>Quorlin kennt kein %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no algorithm it may be makes a digest of %1 hex digits</source>
        <translation>kein Algorithmus, der infrage kommt, erzeugt eine Prüfsumme aus %1 Hexadezimalziffern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not covered by the signature</source>
        <translation>nicht von der Signatur abgedeckt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no good signature vouches for it</source>
        <translation>keine korrekte Signatur bürgt dafür</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the list&apos;s signature does not vouch for it</source>
        <translation>die Signatur der Liste bürgt nicht dafür</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>matches only as %1, weaker than the usual algorithms of its lengths</source>
        <translation>passt nur als %1, schwächer als die üblichen Algorithmen dieser Längen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FAILED: does not match as %1</source>
        <translation>FEHLSCHLAG: passt nicht als %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; not tried as %1, which are weaker: a list named after its algorithm (such as SUMS.%2) is checked with it</source>
        <translation>; nicht als %1 versucht, die schwächer sind: Eine nach ihrem Algorithmus benannte Liste (etwa SUMS.%2) wird mit ihm geprüft</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; not tried as %1, which are slow to compute: a list named after its algorithm (such as SUMS.%2) is checked with it</source>
        <translation>; nicht als %1 versucht, die langsam zu berechnen sind: Eine nach ihrem Algorithmus benannte Liste (etwa SUMS.%2) wird damit geprüft</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Not listed</source>
        <translation>Nicht aufgeführt</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/list_window.cpp" line="+166"/>
        <source>Not checked</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Listed</source>
        <translation>Aufgeführt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not listed: %1</source>
        <translation>Nicht aufgeführt: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/list_window.cpp" line="-1"/>
        <source>FAILED: the file has changed</source>
        <translation>FEHLSCHLAG: Die Datei wurde verändert</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/list_window.cpp" line="+0"/>
        <source>Missing (ignored)</source>
        <translation>Fehlt (ignoriert)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Missing</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unreadable: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot be checked: %1</source>
        <translation>Kann nicht geprüft werden: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot be checked: not a checksum line</source>
        <translation>Kann nicht geprüft werden: keine Prüfsummenzeile</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Expected: %1</source>
        <translation>Erwartet: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Computed: %1</source>
        <translation>Berechnet: %1</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Reading</source>
        <translation>Wird gelesen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Checking</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <location line="+254"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::ListWindow</name>
    <message>
        <location filename="../ui/list_window.cpp" line="-110"/>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Checksum List - Quorlin</source>
        <translation>Prüfsummenliste - Quorlin</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Selected file</source>
        <translation>Ausgewählte Datei</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+3"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show &amp;problems only</source>
        <translation>Nur &amp;Probleme anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New List...</source>
        <translation>&amp;Neue Liste...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the results as quorsum -c prints them</source>
        <translation>Die Ergebnisse so kopieren, wie quorsum -c sie ausgibt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check &amp;Again</source>
        <translation>&amp;Erneut prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Checking the files listed in %1</source>
        <translation>Die in %1 aufgeführten Dateien werden geprüft</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Checking the signature of %1</source>
        <translation>Die Signatur von %1 wird geprüft</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 - Quorlin</source>
        <translation>%1 - Quorlin</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Making %1 for the files in %2</source>
        <translation>%1 wird für die Dateien in %2 erstellt</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1, and %n more</source>
        <translation>
            <numerusform>%1, und %n weiteres</numerusform>
            <numerusform>%1, und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+11"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+11"/>
        <source>, about %1 left</source>
        <translation>, noch etwa %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading %1 - %2</source>
        <translation>%1 wird gelesen - %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Checking %1 - %2</source>
        <translation>%1 wird geprüft - %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1% - %2</source>
        <translation>%1 % - %2</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>%n OK</source>
        <translation>
            <numerusform>%n OK</numerusform>
            <numerusform>%n OK</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n FAILED</source>
        <translation>
            <numerusform>%n FEHLSCHLAG</numerusform>
            <numerusform>%n FEHLSCHLAG</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n missing</source>
        <translation>
            <numerusform>%n fehlt</numerusform>
            <numerusform>%n fehlen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n unreadable</source>
        <translation>
            <numerusform>%n nicht lesbar</numerusform>
            <numerusform>%n nicht lesbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n cannot be checked</source>
        <translation>
            <numerusform>%n nicht prüfbar</numerusform>
            <numerusform>%n nicht prüfbar</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Making the list...</source>
        <translation>Die Liste wird erstellt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped: no list was written</source>
        <translation>Angehalten: Es wurde keine Liste geschrieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The list could not be written: %1</source>
        <translation>Die Liste konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>List written: %1</source>
        <translation>Liste geschrieben: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; %1 could not be read and are not in it</source>
        <translation>; %1 konnten nicht gelesen werden und fehlen darin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 waiting</source>
        <translation>, %1 wartend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped: </source>
        <translation>Angehalten: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, %1 not checked</source>
        <translation>, %1 nicht geprüft</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The list could not be read: %1</source>
        <translation>Die Liste konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list could not be read to its end</source>
        <translation>Die Liste konnte nicht bis zum Ende gelesen werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No checksum lines were found in this file</source>
        <translation>In dieser Datei wurden keine Prüfsummenzeilen gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 - the list cannot be trusted: its signature is not good</source>
        <translation>%1 - der Liste kann nicht vertraut werden: ihre Signatur ist nicht korrekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 - the list proves nothing until its signer&apos;s key is checked</source>
        <translation>%1 - die Liste beweist nichts, solange der Schlüssel des Signierenden nicht geprüft ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is OK</source>
        <translation>Die Datei ist OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All %1 files OK</source>
        <translation>Alle %1 Dateien OK</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Copy &amp;Line</source>
        <translation>&amp;Zeile kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy &amp;Expected Digest</source>
        <translation>&amp;Erwartete Prüfsumme kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy C&amp;omputed Digest</source>
        <translation>&amp;Berechnete Prüfsumme kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Containing &amp;Folder</source>
        <translation>Enthaltenden &amp;Ordner öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check This File &amp;Again</source>
        <translation>Diese Datei erneut &amp;prüfen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Sort By</source>
        <translation>&amp;Sortieren nach</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The &amp;List&apos;s Order</source>
        <translation>&amp;Reihenfolge der Liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Algorithm</source>
        <translation>&amp;Algorithmus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;tatus</source>
        <translation>S&amp;tatus</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open Containing Folder</source>
        <translation>Enthaltenden Ordner öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file manager opened %1.</source>
        <translation>Kein Dateimanager hat %1 geöffnet.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>xdg-open ended with status %1.</source>
        <translation>xdg-open endete mit Status %1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No problems so far</source>
        <translation>Bisher keine Probleme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No problems</source>
        <translation>Keine Probleme</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::NewListDialog</name>
    <message>
        <location filename="../ui/new_list_dialog.cpp" line="+44"/>
        <source>New Checksum List</source>
        <translation>Neue Prüfsummenliste</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Browse... for the folder</source>
        <translation>Ordner auswählen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Algorithm:</source>
        <translation>&amp;Algorithmus:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Lines:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>List f&amp;ile:</source>
        <translation>Listen&amp;datei:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>List file</source>
        <translation>Listendatei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Browse... for the list file</source>
        <translation>Listendatei auswählen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Create</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>GNU lines, as %1 writes them</source>
        <translation>GNU-Zeilen, wie %1 sie schreibt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GNU lines: digest  name</source>
        <translation>GNU-Zeilen: Prüfsumme  Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BSD lines: %1 (name) = digest</source>
        <translation>BSD-Zeilen: %1 (Name) = Prüfsumme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFV</source>
        <translation>SFV</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Folder to List</source>
        <translation>Aufzulistender Ordner</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save the List As</source>
        <translation>Liste speichern unter</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose the file the list is written to.</source>
        <translation>Wählen Sie die Datei, in die die Liste geschrieben wird.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Eine Datei namens „%1“ existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::SignaturePanel</name>
    <message>
        <location filename="../ui/signature_panel.cpp" line="+37"/>
        <source>Fingerprint: %1</source>
        <translation>Fingerabdruck: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>This is %1, as Debian&apos;s %2 package ships it.</source>
        <translation>Das ist %1, wie ihn Debians Paket %2 mitbringt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is %1.</source>
        <translation>Das ist %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not %1, whatever its name says.</source>
        <translation>Das ist nicht %1, was auch immer sein Name sagt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is no key of a publisher Quorlin knows.</source>
        <translation>Das ist kein Schlüssel eines Herausgebers, den Quorlin kennt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Signature verdict</source>
        <translation>Urteil über die Signatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import Key...</source>
        <translation>Schlüssel &amp;importieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the signer&apos;s public key, from a file, to your keyring, and check the list again</source>
        <translation>Den öffentlichen Schlüssel des Signierenden aus einer Datei Ihrem Schlüsselbund hinzufügen und die Liste erneut prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Key &amp;Online...</source>
        <translation>Schlüssel &amp;online suchen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask the keyserver for the signer&apos;s key by the fingerprint the signature names; nothing else is sent, and nothing is imported before you say so</source>
        <translation>Den Schlüsselserver nach dem Schlüssel des Signierers fragen, mit dem Fingerabdruck, den die Signatur nennt; sonst wird nichts gesendet, und nichts wird importiert, bevor Sie es sagen</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Signed by %1 (%2), %3</source>
        <translation>Signiert von %1 (%2), %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Signed by %1</source>
        <translation>Signiert von %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Key: %1</source>
        <translation>Schlüssel: %1</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Its trusted comment: %1</source>
        <translation>Ihr vertrauenswürdiger Kommentar: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The key expired on %1, after the list was signed</source>
        <translation>Der Schlüssel ist am %1 abgelaufen, nachdem die Liste signiert wurde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BAD signature: the list or its signature was changed after it was signed</source>
        <translation>FALSCHE Signatur: Die Liste oder ihre Signatur wurde nach dem Signieren verändert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Signed by a key you do not have: %1</source>
        <translation>Signiert mit einem Schlüssel, den Sie nicht haben: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import the signer&apos;s public key, from a file its makers publish, to know who signed the list.</source>
        <translation>Importieren Sie den öffentlichen Schlüssel des Signierenden aus einer Datei, die seine Herausgeber veröffentlichen, um zu wissen, wer die Liste signiert hat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed by %1, which is not %2</source>
        <translation>Signiert von %1, und das ist nicht %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Signed with a revoked key: %1</source>
        <translation>Signiert mit einem widerrufenen Schlüssel: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed with a key you disabled or trust never: %1</source>
        <translation>Signiert mit einem Schlüssel, den Sie deaktiviert haben oder dem Sie nie vertrauen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The signature has expired: %1</source>
        <translation>Die Signatur ist abgelaufen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The signature could not be checked: %1</source>
        <translation>Die Signatur konnte nicht geprüft werden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The list is not signed</source>
        <translation>Die Liste ist nicht signiert</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not to be trusted</source>
        <translation>Nicht vertrauenswürdig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good signature</source>
        <translation>Korrekte Signatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not signed</source>
        <translation>Nicht signiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proves nothing yet</source>
        <translation>Beweist noch nichts</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The Signer&apos;s Public Key</source>
        <translation>Der öffentliche Schlüssel des Signierenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public keys (*.asc *.gpg *.key *.pub *.pgp);;All files (*)</source>
        <translation>Öffentliche Schlüssel (*.asc *.gpg *.key *.pub *.pgp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+17"/>
        <location line="+6"/>
        <source>Import Key</source>
        <translation>Schlüssel importieren</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>%1 holds no public key.</source>
        <translation>%1 enthält keinen öffentlichen Schlüssel.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Import this key into your keyring, and trust it to say who signed lists?</source>
        <translation>Diesen Schlüssel in Ihren Schlüsselbund importieren und ihn künftig als Nachweis gelten lassen, wer Listen signiert hat?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This key did not sign the list. Import it all the same?</source>
        <translation>Dieser Schlüssel hat die Liste nicht signiert. Trotzdem importieren?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+43"/>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>&amp;Import Anyway</source>
        <translation>&amp;Trotzdem importieren</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The key could not be imported: %1</source>
        <translation>Der Schlüssel konnte nicht importiert werden: %1</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+8"/>
        <location line="+7"/>
        <source>Find Key Online</source>
        <translation>Schlüssel online suchen</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>No key to import: %1</source>
        <translation>Kein Schlüssel zum Importieren: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 has the key that made the list&apos;s signature. Import it into your keyring, and trust it to say who signed lists?</source>
        <translation>%1 hat den Schlüssel, mit dem die Liste signiert wurde. Ihn in Ihren Schlüsselbund importieren und künftig als Nachweis gelten lassen, wer Listen signiert hat?</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::TForm1</name>
    <message>
        <location filename="../ui/form_description.cpp" line="+11"/>
        <source>Source file or text</source>
        <translation>Quelldatei oder Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/form_building.cpp" line="+157"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <location filename="../ui/clipboard_match.cpp" line="+31"/>
        <location line="+159"/>
        <location line="+23"/>
        <source>Compare with Clipboard</source>
        <translation>Mit Zwischenablage vergleichen</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clipboard:</source>
        <translation>Zwischenablage:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First difference: digit %1 of %2.</source>
        <translation>Erster Unterschied: Ziffer %1 von %2.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The clipboard holds no digest.</source>
        <translation>Die Zwischenablage enthält keine Prüfsumme.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It holds: %1</source>
        <translation>Sie enthält: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The clipboard says its digest is %1; this result is %2.</source>
        <translation>Laut Zwischenablage ist ihre Prüfsumme %1; dieses Ergebnis ist %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not the algorithm the clipboard names.</source>
        <translation>%1 ist nicht der Algorithmus, den die Zwischenablage nennt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 matches the clipboard.</source>
        <translation>%1 stimmt mit der Zwischenablage überein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 does NOT match the clipboard.</source>
        <translation>%1 stimmt NICHT mit der Zwischenablage überein.</translation>
    </message>
    <message>
        <location filename="../ui/form_building.cpp" line="-4"/>
        <source>Home page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location filename="../ui/message_boxes.cpp" line="+18"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../check/calculation_run.cpp" line="+119"/>
        <source>Please enter filename!</source>
        <translation>Bitte einen Dateinamen eingeben!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed opening file &quot;%1&quot;!</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Failed reading file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed reading file &quot;%1&quot;!</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <location filename="../ui/main_window.h" line="+173"/>
        <source>Matches the digest on the clipboard</source>
        <translation>Stimmt mit der Prüfsumme in der Zwischenablage überein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Does not match the digest on the clipboard</source>
        <translation>Stimmt nicht mit der Prüfsumme in der Zwischenablage überein</translation>
    </message>
</context>
</TS>
