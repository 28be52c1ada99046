<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Utilisation&#xa0;: quorlin [FICHIER]
         ou&#xa0;: quorlin --check LISTE
         ou&#xa0;: quorlin --make-list DOSSIER
Ouvrir la fenêtre de Quorlin pour calculer les sommes de contrôle d&apos;un texte
saisi ou d&apos;un fichier, vérifier les fichiers que nomme une liste de sommes de
contrôle, ou créer une liste pour un dossier.

Avec FICHIER, la fenêtre s&apos;ouvre avec la source «&#xa0;Fichier&#xa0;» choisie et FICHIER
dans son champ, comme quand le fichier y est déposé&#xa0;; rien n&apos;est calculé avant
un clic sur «&#xa0;Calculer&#xa0;». De plusieurs fichiers, le premier est pris. Quand
FICHIER est une liste de sommes de contrôle (SHA256SUMS, *.sha256, *.md5,
b2sums.txt, *.sfv... ou un petit fichier dont les premières lignes sont des
lignes de sommes de contrôle), la fenêtre des listes s&apos;ouvre à la place et
vérifie chaque fichier qu&apos;elle nomme, depuis le dossier de la liste.

      --check LISTE       vérifier les fichiers que nomme LISTE, quel que soit
                          son nom
      --make-list DOSSIER  créer une liste de sommes de contrôle pour les
                          fichiers de DOSSIER et de ses sous-dossiers
      --help     afficher l&apos;aide et quitter
      --version  afficher des informations de version et quitter

Pour des sommes de contrôle dans un terminal, voir quorsum(1).
</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>write error</source>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Try &apos;quorlin --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;quorlin --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option non reconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--check and --make-list cannot be used together</source>
        <translation>--check et --make-list ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--check needs a checksum list</source>
        <translation>--check a besoin d&apos;une liste de sommes de contrôle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--make-list needs a folder</source>
        <translation>--make-list a besoin d&apos;un dossier</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset).</source>
        <translation>aucun affichage où ouvrir la fenêtre (DISPLAY et WAYLAND_DISPLAY ne sont pas définis).</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::ListRowsModel</name>
    <message>
        <location filename="../ui/list_rows.cpp" line="+39"/>
        <source>Quorlin has no %1</source>
        <translation>Quorlin n&apos;a pas %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no algorithm it may be makes a digest of %1 hex digits</source>
        <translation>aucun algorithme possible ne produit une empreinte de %1 chiffres hexadécimaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not covered by the signature</source>
        <translation>pas couverte par la signature</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no good signature vouches for it</source>
        <translation>aucune bonne signature ne la garantit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the list&apos;s signature does not vouch for it</source>
        <translation>la signature de la liste ne s&apos;en porte pas garante</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>matches only as %1, weaker than the usual algorithms of its lengths</source>
        <translation>correspond seulement en %1, plus faibles que les algorithmes habituels de ces longueurs</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FAILED: does not match as %1</source>
        <translation>Échec&#xa0;: ne correspond pas en %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; not tried as %1, which are weaker: a list named after its algorithm (such as SUMS.%2) is checked with it</source>
        <translation>; pas essayée en %1, plus faibles&#xa0;: une liste nommée d&apos;après son algorithme (comme SUMS.%2) est vérifiée avec lui</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; not tried as %1, which are slow to compute: a list named after its algorithm (such as SUMS.%2) is checked with it</source>
        <translation>; pas essayée en %1, lents à calculer&#xa0;: une liste nommée d&apos;après son algorithme (comme SUMS.%2) est vérifiée avec lui</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Not listed</source>
        <translation>Pas listé</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/list_window.cpp" line="+166"/>
        <source>Not checked</source>
        <translation>Pas vérifié</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Listed</source>
        <translation>Listé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not listed: %1</source>
        <translation>Pas listé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/list_window.cpp" line="-1"/>
        <source>FAILED: the file has changed</source>
        <translation>Échec&#xa0;: le fichier a été modifié</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/list_window.cpp" line="+0"/>
        <source>Missing (ignored)</source>
        <translation>Manquant (ignoré)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Missing</source>
        <translation>Manquant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unreadable: %1</source>
        <translation>Illisible&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot be checked: %1</source>
        <translation>Impossible à vérifier&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot be checked: not a checksum line</source>
        <translation>Impossible à vérifier&#xa0;: pas une ligne de somme de contrôle</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Expected: %1</source>
        <translation>Attendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Computed: %1</source>
        <translation>Calculée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <location line="+254"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Algorithm</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::ListWindow</name>
    <message>
        <location filename="../ui/list_window.cpp" line="-110"/>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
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
        <translation>Fichiers</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Checksum List - Quorlin</source>
        <translation>Liste de sommes de contrôle - Quorlin</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Selected file</source>
        <translation>Fichier sélectionné</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+3"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show &amp;problems only</source>
        <translation>Afficher seulement les &amp;problèmes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New List...</source>
        <translation>&amp;Nouvelle liste...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the results as quorsum -c prints them</source>
        <translation>Copier les résultats tels que quorsum -c les affiche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check &amp;Again</source>
        <translation>&amp;Vérifier de nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Checking the files listed in %1</source>
        <translation>Vérification des fichiers listés dans %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Checking the signature of %1</source>
        <translation>Vérification de la signature de %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 - Quorlin</source>
        <translation>%1 - Quorlin</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Making %1 for the files in %2</source>
        <translation>Création de %1 pour les fichiers de %2</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1, and %n more</source>
        <translation>
            <numerusform>%1, et %n autre</numerusform>
            <numerusform>%1, et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+11"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+11"/>
        <source>, about %1 left</source>
        <translation>, environ %1 restant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading %1 - %2</source>
        <translation>Lecture de %1 - %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Checking %1 - %2</source>
        <translation>Vérification de %1 - %2</translation>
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
            <numerusform>%n réussi</numerusform>
            <numerusform>%n réussis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n FAILED</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n missing</source>
        <translation>
            <numerusform>%n manquant</numerusform>
            <numerusform>%n manquants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n unreadable</source>
        <translation>
            <numerusform>%n illisible</numerusform>
            <numerusform>%n illisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n cannot be checked</source>
        <translation>
            <numerusform>%n impossible à vérifier</numerusform>
            <numerusform>%n impossibles à vérifier</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Making the list...</source>
        <translation>Création de la liste...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped: no list was written</source>
        <translation>Arrêté&#xa0;: aucune liste n&apos;a été écrite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The list could not be written: %1</source>
        <translation>La liste n&apos;a pas pu être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>List written: %1</source>
        <translation>Liste écrite&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; %1 could not be read and are not in it</source>
        <translation>&#xa0;; %1 n&apos;ont pas pu être lus et n&apos;y sont pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 waiting</source>
        <translation>, %1 en attente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped: </source>
        <translation>Arrêté&#xa0;: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, %1 not checked</source>
        <translation>, %1 pas vérifié(s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The list could not be read: %1</source>
        <translation>La liste n&apos;a pas pu être lue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list could not be read to its end</source>
        <translation>La liste n&apos;a pas pu être lue jusqu&apos;au bout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No checksum lines were found in this file</source>
        <translation>Aucune ligne de somme de contrôle n&apos;a été trouvée dans ce fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 - the list cannot be trusted: its signature is not good</source>
        <translation>%1 - la liste n&apos;est pas fiable&#xa0;: sa signature n&apos;est pas bonne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 - the list proves nothing until its signer&apos;s key is checked</source>
        <translation>%1 - la liste ne prouve rien tant que la clé du signataire n&apos;est pas vérifiée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is OK</source>
        <translation>Le fichier est intact</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All %1 files OK</source>
        <translation>Les %1 fichiers sont intacts</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Copy &amp;Line</source>
        <translation>Copier la &amp;ligne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy &amp;Expected Digest</source>
        <translation>Copier l&apos;empreinte &amp;attendue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy C&amp;omputed Digest</source>
        <translation>Copier l&apos;empreinte &amp;calculée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Containing &amp;Folder</source>
        <translation>Ouvrir le &amp;dossier parent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check This File &amp;Again</source>
        <translation>&amp;Vérifier de nouveau ce fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Sort By</source>
        <translation>&amp;Trier par</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The &amp;List&apos;s Order</source>
        <translation>L&apos;ordre de la &amp;liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Algorithm</source>
        <translation>&amp;Algorithme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;tatus</source>
        <translation>É&amp;tat</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open Containing Folder</source>
        <translation>Ouvrir le dossier parent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file manager opened %1.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a ouvert %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>xdg-open ended with status %1.</source>
        <translation>xdg-open s&apos;est terminé avec le statut %1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No problems so far</source>
        <translation>Aucun problème jusqu&apos;ici</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No problems</source>
        <translation>Aucun problème</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::NewListDialog</name>
    <message>
        <location filename="../ui/new_list_dialog.cpp" line="+44"/>
        <source>New Checksum List</source>
        <translation>Nouvelle liste de sommes de contrôle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Browse... for the folder</source>
        <translation>Choisir le dossier...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Algorithm</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Algorithm:</source>
        <translation>&amp;Algorithme&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Lines:</source>
        <translation>&amp;Lignes&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>List f&amp;ile:</source>
        <translation>&amp;Fichier de la liste&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>List file</source>
        <translation>Fichier de la liste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Browse... for the list file</source>
        <translation>Choisir le fichier de la liste...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Create</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>GNU lines, as %1 writes them</source>
        <translation>Lignes GNU, comme %1 les écrit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GNU lines: digest  name</source>
        <translation>Lignes GNU&#xa0;: somme  nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BSD lines: %1 (name) = digest</source>
        <translation>Lignes BSD&#xa0;: %1 (nom) = empreinte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFV</source>
        <translation>SFV</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Folder to List</source>
        <translation>Dossier à lister</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save the List As</source>
        <translation>Enregistrer la liste sous</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose the file the list is written to.</source>
        <translation>Choisissez le fichier dans lequel la liste est écrite.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Un fichier nommé «&#xa0;%1&#xa0;» existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::SignaturePanel</name>
    <message>
        <location filename="../ui/signature_panel.cpp" line="+37"/>
        <source>Fingerprint: %1</source>
        <translation>Empreinte&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>This is %1, as Debian&apos;s %2 package ships it.</source>
        <translation>C&apos;est %1, telle que la fournit le paquet Debian %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is %1.</source>
        <translation>C&apos;est %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not %1, whatever its name says.</source>
        <translation>Ce n&apos;est pas %1, quoi qu&apos;en dise son nom.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is no key of a publisher Quorlin knows.</source>
        <translation>Ce n&apos;est la clé d&apos;aucun éditeur que Quorlin connaisse.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Signature verdict</source>
        <translation>Verdict sur la signature</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import Key...</source>
        <translation>&amp;Importer la clé...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the signer&apos;s public key, from a file, to your keyring, and check the list again</source>
        <translation>Ajouter la clé publique du signataire, depuis un fichier, à votre trousseau, puis vérifier de nouveau la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Key &amp;Online...</source>
        <translation>C&amp;hercher la clé en ligne...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask the keyserver for the signer&apos;s key by the fingerprint the signature names; nothing else is sent, and nothing is imported before you say so</source>
        <translation>Demander au serveur de clés la clé du signataire, par l&apos;empreinte que nomme la signature&#xa0;; rien d&apos;autre n&apos;est envoyé, et rien n&apos;est importé avant que vous le disiez</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Signed by %1 (%2), %3</source>
        <translation>Signée par %1 (%2), %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Signed by %1</source>
        <translation>Signée par %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Key: %1</source>
        <translation>Clé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Its trusted comment: %1</source>
        <translation>Son commentaire de confiance&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The key expired on %1, after the list was signed</source>
        <translation>La clé a expiré le %1, après la signature de la liste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BAD signature: the list or its signature was changed after it was signed</source>
        <translation>MAUVAISE signature&#xa0;: la liste ou sa signature a été modifiée après la signature</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Signed by a key you do not have: %1</source>
        <translation>Signée par une clé que vous n&apos;avez pas&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import the signer&apos;s public key, from a file its makers publish, to know who signed the list.</source>
        <translation>Importez la clé publique du signataire, depuis un fichier que ses auteurs publient, pour savoir qui a signé la liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed by %1, which is not %2</source>
        <translation>Signée par %1, qui n&apos;est pas %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Signed with a revoked key: %1</source>
        <translation>Signée avec une clé révoquée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed with a key you disabled or trust never: %1</source>
        <translation>Signée avec une clé que vous avez désactivée ou à laquelle vous ne faites jamais confiance&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The signature has expired: %1</source>
        <translation>La signature a expiré&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The signature could not be checked: %1</source>
        <translation>La signature n&apos;a pas pu être vérifiée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The list is not signed</source>
        <translation>La liste n&apos;est pas signée</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not to be trusted</source>
        <translation>Pas digne de confiance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good signature</source>
        <translation>Bonne signature</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not signed</source>
        <translation>Non signée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proves nothing yet</source>
        <translation>Ne prouve encore rien</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The Signer&apos;s Public Key</source>
        <translation>La clé publique du signataire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public keys (*.asc *.gpg *.key *.pub *.pgp);;All files (*)</source>
        <translation>Clés publiques (*.asc *.gpg *.key *.pub *.pgp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+17"/>
        <location line="+6"/>
        <source>Import Key</source>
        <translation>Importer la clé</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>%1 holds no public key.</source>
        <translation>%1 ne contient aucune clé publique.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Import this key into your keyring, and trust it to say who signed lists?</source>
        <translation>Importer cette clé dans votre trousseau, et lui faire confiance pour dire qui a signé des listes&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This key did not sign the list. Import it all the same?</source>
        <translation>Cette clé n&apos;a pas signé la liste. L&apos;importer quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+43"/>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>&amp;Import Anyway</source>
        <translation>&amp;Importer quand même</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The key could not be imported: %1</source>
        <translation>La clé n&apos;a pas pu être importée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+8"/>
        <location line="+7"/>
        <source>Find Key Online</source>
        <translation>Chercher la clé en ligne</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>No key to import: %1</source>
        <translation>Aucune clé à importer&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 has the key that made the list&apos;s signature. Import it into your keyring, and trust it to say who signed lists?</source>
        <translation>%1 a la clé avec laquelle la liste a été signée. L&apos;importer dans votre trousseau et lui faire confiance pour dire qui a signé les listes&#xa0;?</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::TForm1</name>
    <message>
        <location filename="../ui/form_description.cpp" line="+11"/>
        <source>Source file or text</source>
        <translation>Fichier source ou texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/form_building.cpp" line="+157"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <location filename="../ui/clipboard_match.cpp" line="+31"/>
        <location line="+159"/>
        <location line="+23"/>
        <source>Compare with Clipboard</source>
        <translation>Comparer au presse-papiers</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Result:</source>
        <translation>Résultat&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clipboard:</source>
        <translation>Presse-papiers&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First difference: digit %1 of %2.</source>
        <translation>Première différence&#xa0;: chiffre %1 sur %2.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The clipboard holds no digest.</source>
        <translation>Le presse-papiers ne contient aucune empreinte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It holds: %1</source>
        <translation>Il contient&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The clipboard says its digest is %1; this result is %2.</source>
        <translation>Le presse-papiers indique que son empreinte est %1&#xa0;; ce résultat est %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not the algorithm the clipboard names.</source>
        <translation>%1 n&apos;est pas l&apos;algorithme que nomme le presse-papiers.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 matches the clipboard.</source>
        <translation>%1 correspond au presse-papiers.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 does NOT match the clipboard.</source>
        <translation>%1 ne correspond PAS au presse-papiers.</translation>
    </message>
    <message>
        <location filename="../ui/form_building.cpp" line="-4"/>
        <source>Home page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location filename="../ui/message_boxes.cpp" line="+18"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../check/calculation_run.cpp" line="+119"/>
        <source>Please enter filename!</source>
        <translation>Veuillez saisir un nom de fichier&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed opening file &quot;%1&quot;!</source>
        <translation>Échec de l&apos;ouverture du fichier «&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Failed reading file &quot;%1&quot;: %2</source>
        <translation>Échec de la lecture du fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed reading file &quot;%1&quot;!</source>
        <translation>Échec de la lecture du fichier «&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <location filename="../ui/main_window.h" line="+173"/>
        <source>Matches the digest on the clipboard</source>
        <translation>Correspond à l&apos;empreinte du presse-papiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Does not match the digest on the clipboard</source>
        <translation>Ne correspond pas à l&apos;empreinte du presse-papiers</translation>
    </message>
</context>
</TS>
