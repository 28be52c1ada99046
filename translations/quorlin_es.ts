<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Modo de empleo: quorlin [ARCHIVO]
            o:  quorlin --check LISTA
            o:  quorlin --make-list CARPETA
Abre la ventana de Quorlin para calcular sumas de comprobación de un texto
escrito o de un archivo, verificar los archivos que nombra una lista de sumas,
o crear una lista para una carpeta.

Con ARCHIVO, la ventana se abre con la fuente «Archivo» elegida y ARCHIVO en su
campo, como cuando se suelta el archivo sobre ella; no se calcula nada hasta
pulsar «Calcular». De varios archivos se toma el primero. Cuando ARCHIVO es una
lista de sumas (SHA256SUMS, *.sha256, *.md5, b2sums.txt, *.sfv... o un archivo
pequeño cuyas primeras líneas son líneas de sumas), se abre en su lugar la
ventana de listas y comprueba cada archivo que nombra, desde la carpeta de la
lista.

      --check LISTA       comprueba los archivos que nombra LISTA, se llame
                          como se llame
      --make-list CARPETA  crea una lista de sumas para los archivos de CARPETA
                          y sus subcarpetas
      --help     muestra esta ayuda y termina
      --version  muestra la información de versión y termina

Para sumas de comprobación en una terminal, véase quorsum(1).
</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>write error</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Try &apos;quorlin --help&apos; for more information.</source>
        <translation>Pruebe &apos;quorlin --help&apos; para más información.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opción no reconocida «%1»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--check and --make-list cannot be used together</source>
        <translation>--check y --make-list no se pueden usar juntas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--check needs a checksum list</source>
        <translation>--check necesita una lista de sumas de comprobación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--make-list needs a folder</source>
        <translation>--make-list necesita una carpeta</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset).</source>
        <translation>no hay pantalla en la que abrir la ventana (DISPLAY y WAYLAND_DISPLAY no están definidas).</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::ListRowsModel</name>
    <message>
        <location filename="../ui/list_rows.cpp" line="+39"/>
        <source>Quorlin has no %1</source>
        <translation>Quorlin no tiene %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no algorithm it may be makes a digest of %1 hex digits</source>
        <translation>ningún algoritmo posible produce un resumen de %1 dígitos hexadecimales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not covered by the signature</source>
        <translation>no está cubierta por la firma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no good signature vouches for it</source>
        <translation>ninguna firma válida la respalda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the list&apos;s signature does not vouch for it</source>
        <translation>la firma de la lista no lo respalda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>matches only as %1, weaker than the usual algorithms of its lengths</source>
        <translation>coincide solo como %1, más débiles que los algoritmos habituales de esas longitudes</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FAILED: does not match as %1</source>
        <translation>La suma no coincide: no coincide como %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; not tried as %1, which are weaker: a list named after its algorithm (such as SUMS.%2) is checked with it</source>
        <translation>; no se probó como %1, que son más débiles: una lista con el nombre de su algoritmo (como SUMS.%2) se comprueba con él</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; not tried as %1, which are slow to compute: a list named after its algorithm (such as SUMS.%2) is checked with it</source>
        <translation>; no se probó como %1, que son lentos de calcular: una lista con el nombre de su algoritmo (como SUMS.%2) se comprueba con él</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Not listed</source>
        <translation>No listado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/list_window.cpp" line="+166"/>
        <source>Not checked</source>
        <translation>No comprobado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Listed</source>
        <translation>Listado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not listed: %1</source>
        <translation>No listado: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>La suma coincide</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/list_window.cpp" line="-1"/>
        <source>FAILED: the file has changed</source>
        <translation>La suma no coincide: el archivo ha cambiado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/list_window.cpp" line="+0"/>
        <source>Missing (ignored)</source>
        <translation>Ausente (ignorado)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Missing</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unreadable: %1</source>
        <translation>Ilegible: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot be checked: %1</source>
        <translation>No se puede comprobar: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot be checked: not a checksum line</source>
        <translation>No se puede comprobar: no es una línea de suma de comprobación</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Expected: %1</source>
        <translation>Esperado: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Computed: %1</source>
        <translation>Calculado: %1</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Reading</source>
        <translation>Leyendo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <location line="+254"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::ListWindow</name>
    <message>
        <location filename="../ui/list_window.cpp" line="-110"/>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 files</source>
        <translation>%1 archivos</translation>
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
        <translation>Archivos</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Checksum List - Quorlin</source>
        <translation>Lista de sumas de comprobación - Quorlin</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Selected file</source>
        <translation>Archivo seleccionado</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+3"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show &amp;problems only</source>
        <translation>Mostrar solo los &amp;problemas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New List...</source>
        <translation>&amp;Nueva lista...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the results as quorsum -c prints them</source>
        <translation>Copiar los resultados tal como los muestra quorsum -c</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check &amp;Again</source>
        <translation>Comprobar de &amp;nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cl&amp;ose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Checking the files listed in %1</source>
        <translation>Comprobando los archivos listados en %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Checking the signature of %1</source>
        <translation>Comprobando la firma de %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 - Quorlin</source>
        <translation>%1 - Quorlin</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Making %1 for the files in %2</source>
        <translation>Creando %1 para los archivos de %2</translation>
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
            <numerusform>%1, y %n más</numerusform>
            <numerusform>%1, y %n más</numerusform>
        </translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+11"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+11"/>
        <source>, about %1 left</source>
        <translation>, quedan unos %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading %1 - %2</source>
        <translation>Leyendo %1 - %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Checking %1 - %2</source>
        <translation>Comprobando %1 - %2</translation>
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
            <numerusform>%n correcto</numerusform>
            <numerusform>%n correctos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n FAILED</source>
        <translation>
            <numerusform>%n no coincide</numerusform>
            <numerusform>%n no coinciden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n missing</source>
        <translation>
            <numerusform>%n ausente</numerusform>
            <numerusform>%n ausentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n unreadable</source>
        <translation>
            <numerusform>%n ilegible</numerusform>
            <numerusform>%n ilegibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n cannot be checked</source>
        <translation>
            <numerusform>%n no se puede comprobar</numerusform>
            <numerusform>%n no se pueden comprobar</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Making the list...</source>
        <translation>Creando la lista...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped: no list was written</source>
        <translation>Detenido: no se escribió ninguna lista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The list could not be written: %1</source>
        <translation>No se pudo escribir la lista: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>List written: %1</source>
        <translation>Lista escrita: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; %1 could not be read and are not in it</source>
        <translation>; %1 no se pudieron leer y no están en ella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 waiting</source>
        <translation>, %1 en espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped: </source>
        <translation>Detenido: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, %1 not checked</source>
        <translation>, %1 sin comprobar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The list could not be read: %1</source>
        <translation>No se pudo leer la lista: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list could not be read to its end</source>
        <translation>No se pudo leer la lista hasta el final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No checksum lines were found in this file</source>
        <translation>No se encontraron líneas de sumas de comprobación en este archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 - the list cannot be trusted: its signature is not good</source>
        <translation>%1 - no se puede confiar en la lista: su firma no es válida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 - the list proves nothing until its signer&apos;s key is checked</source>
        <translation>%1 - la lista no prueba nada hasta que se compruebe la clave del firmante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is OK</source>
        <translation>El archivo está bien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All %1 files OK</source>
        <translation>Los %1 archivos están bien</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Copy &amp;Line</source>
        <translation>Copiar &amp;línea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy &amp;Expected Digest</source>
        <translation>Copiar resumen &amp;esperado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy C&amp;omputed Digest</source>
        <translation>Copiar resumen &amp;calculado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Containing &amp;Folder</source>
        <translation>Abrir la &amp;carpeta contenedora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check This File &amp;Again</source>
        <translation>Comprobar este archivo de &amp;nuevo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Sort By</source>
        <translation>&amp;Ordenar por</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The &amp;List&apos;s Order</source>
        <translation>El orden de la &amp;lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Algorithm</source>
        <translation>A&amp;lgoritmo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;tatus</source>
        <translation>&amp;Estado</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open Containing Folder</source>
        <translation>Abrir la carpeta contenedora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file manager opened %1.</source>
        <translation>Ningún gestor de archivos abrió %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>xdg-open ended with status %1.</source>
        <translation>xdg-open terminó con el estado %1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No problems so far</source>
        <translation>Ningún problema por ahora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No problems</source>
        <translation>Ningún problema</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::NewListDialog</name>
    <message>
        <location filename="../ui/new_list_dialog.cpp" line="+44"/>
        <source>New Checksum List</source>
        <translation>Nueva lista de sumas de comprobación</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Carpeta:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Browse... for the folder</source>
        <translation>Elegir la carpeta...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Algorithm:</source>
        <translation>&amp;Algoritmo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Lines:</source>
        <translation>&amp;Líneas:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>List f&amp;ile:</source>
        <translation>Arc&amp;hivo de la lista:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>List file</source>
        <translation>Archivo de la lista</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Browse... for the list file</source>
        <translation>Elegir el archivo de la lista...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Create</source>
        <translation>C&amp;rear</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>GNU lines, as %1 writes them</source>
        <translation>Líneas GNU, como las escribe %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GNU lines: digest  name</source>
        <translation>Líneas GNU: suma  nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BSD lines: %1 (name) = digest</source>
        <translation>Líneas BSD: %1 (nombre) = resumen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFV</source>
        <translation>SFV</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Folder to List</source>
        <translation>Carpeta que listar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save the List As</source>
        <translation>Guardar la lista como</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose the file the list is written to.</source>
        <translation>Elija el archivo en el que se escribe la lista.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Ya existe un archivo llamado «%1». ¿Quiere reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::SignaturePanel</name>
    <message>
        <location filename="../ui/signature_panel.cpp" line="+37"/>
        <source>Fingerprint: %1</source>
        <translation>Huella: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>This is %1, as Debian&apos;s %2 package ships it.</source>
        <translation>Esta es %1, tal como la trae el paquete %2 de Debian.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is %1.</source>
        <translation>Esta es %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not %1, whatever its name says.</source>
        <translation>Esta no es %1, diga lo que diga su nombre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is no key of a publisher Quorlin knows.</source>
        <translation>No es la clave de ningún editor que Quorlin conozca.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Signature verdict</source>
        <translation>Veredicto sobre la firma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import Key...</source>
        <translation>&amp;Importar clave...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the signer&apos;s public key, from a file, to your keyring, and check the list again</source>
        <translation>Añadir la clave pública del firmante, desde un archivo, a su anillo de claves, y comprobar la lista de nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Key &amp;Online...</source>
        <translation>&amp;Buscar clave en línea...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask the keyserver for the signer&apos;s key by the fingerprint the signature names; nothing else is sent, and nothing is imported before you say so</source>
        <translation>Pedir al servidor de claves la clave del firmante por la huella que nombra la firma; no se envía nada más y no se importa nada hasta que usted lo diga</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Signed by %1 (%2), %3</source>
        <translation>Firmada por %1 (%2), %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Signed by %1</source>
        <translation>Firmada por %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Key: %1</source>
        <translation>Clave: %1</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Its trusted comment: %1</source>
        <translation>Su comentario de confianza: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The key expired on %1, after the list was signed</source>
        <translation>La clave caducó el %1, después de firmarse la lista</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BAD signature: the list or its signature was changed after it was signed</source>
        <translation>Firma INCORRECTA: la lista o su firma cambió después de firmarse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Signed by a key you do not have: %1</source>
        <translation>Firmada con una clave que usted no tiene: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import the signer&apos;s public key, from a file its makers publish, to know who signed the list.</source>
        <translation>Importe la clave pública del firmante, desde un archivo que publiquen sus autores, para saber quién firmó la lista.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed by %1, which is not %2</source>
        <translation>Firmada por %1, que no es %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Signed with a revoked key: %1</source>
        <translation>Firmada con una clave revocada: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed with a key you disabled or trust never: %1</source>
        <translation>Firmada con una clave que usted desactivó o en la que nunca confía: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The signature has expired: %1</source>
        <translation>La firma ha caducado: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The signature could not be checked: %1</source>
        <translation>No se pudo comprobar la firma: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The list is not signed</source>
        <translation>La lista no está firmada</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not to be trusted</source>
        <translation>No es de fiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good signature</source>
        <translation>Firma correcta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not signed</source>
        <translation>Sin firmar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proves nothing yet</source>
        <translation>Aún no prueba nada</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The Signer&apos;s Public Key</source>
        <translation>La clave pública del firmante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public keys (*.asc *.gpg *.key *.pub *.pgp);;All files (*)</source>
        <translation>Claves públicas (*.asc *.gpg *.key *.pub *.pgp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+17"/>
        <location line="+6"/>
        <source>Import Key</source>
        <translation>Importar clave</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>%1 holds no public key.</source>
        <translation>%1 no contiene ninguna clave pública.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Import this key into your keyring, and trust it to say who signed lists?</source>
        <translation>¿Importar esta clave en su anillo y confiar en ella para saber quién firmó las listas?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This key did not sign the list. Import it all the same?</source>
        <translation>Esta clave no firmó la lista. ¿Importarla de todos modos?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+43"/>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>&amp;Import Anyway</source>
        <translation>&amp;Importar de todos modos</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The key could not be imported: %1</source>
        <translation>No se pudo importar la clave: %1</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+8"/>
        <location line="+7"/>
        <source>Find Key Online</source>
        <translation>Buscar clave en línea</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>No key to import: %1</source>
        <translation>No hay ninguna clave que importar: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 has the key that made the list&apos;s signature. Import it into your keyring, and trust it to say who signed lists?</source>
        <translation>%1 tiene la clave con la que se firmó la lista. ¿Importarla a su anillo y confiar en ella para saber quién firmó las listas?</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::TForm1</name>
    <message>
        <location filename="../ui/form_description.cpp" line="+11"/>
        <source>Source file or text</source>
        <translation>Archivo de origen o texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/form_building.cpp" line="+157"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <location filename="../ui/clipboard_match.cpp" line="+31"/>
        <location line="+159"/>
        <location line="+23"/>
        <source>Compare with Clipboard</source>
        <translation>Comparar con el portapapeles</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clipboard:</source>
        <translation>Portapapeles:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First difference: digit %1 of %2.</source>
        <translation>Primera diferencia: dígito %1 de %2.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The clipboard holds no digest.</source>
        <translation>El portapapeles no contiene ningún resumen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It holds: %1</source>
        <translation>Contiene: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The clipboard says its digest is %1; this result is %2.</source>
        <translation>El portapapeles dice que su resumen es %1; este resultado es %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not the algorithm the clipboard names.</source>
        <translation>%1 no es el algoritmo que nombra el portapapeles.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 matches the clipboard.</source>
        <translation>%1 coincide con el portapapeles.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 does NOT match the clipboard.</source>
        <translation>%1 NO coincide con el portapapeles.</translation>
    </message>
    <message>
        <location filename="../ui/form_building.cpp" line="-4"/>
        <source>Home page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location filename="../ui/message_boxes.cpp" line="+18"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../check/calculation_run.cpp" line="+119"/>
        <source>Please enter filename!</source>
        <translation>¡Introduzca un nombre de archivo!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed opening file &quot;%1&quot;!</source>
        <translation>¡No se pudo abrir el archivo «%1»!</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Failed reading file &quot;%1&quot;: %2</source>
        <translation>No se pudo leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed reading file &quot;%1&quot;!</source>
        <translation>¡No se pudo leer el archivo «%1»!</translation>
    </message>
    <message>
        <location filename="../ui/main_window.h" line="+173"/>
        <source>Matches the digest on the clipboard</source>
        <translation>Coincide con el resumen del portapapeles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Does not match the digest on the clipboard</source>
        <translation>No coincide con el resumen del portapapeles</translation>
    </message>
</context>
</TS>
