<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Uso: quorlin [ARQUIVO]
 ou: quorlin --check LISTA
 ou: quorlin --make-list PASTA
Abre a janela do Quorlin para calcular somas de verificação de um texto
digitado ou de um arquivo, verificar os arquivos que uma lista de somas nomeia
ou criar uma lista para uma pasta.

Com ARQUIVO, a janela abre com a fonte &quot;Arquivo&quot; escolhida e ARQUIVO no seu
campo, como quando o arquivo é solto nela; nada é calculado até que se clique
em &quot;Calcular&quot;. De vários arquivos, o primeiro é tomado. Quando ARQUIVO é uma
lista de somas (SHA256SUMS, *.sha256, *.md5, b2sums.txt, *.sfv... ou um arquivo
pequeno cujas primeiras linhas são linhas de somas), abre-se em vez disso a
janela de listas, que verifica cada arquivo que ela nomeia, a partir da pasta
da lista.

      --check LISTA       verifica os arquivos que LISTA nomeia, seja qual for
                          o nome dela
      --make-list PASTA   cria uma lista de somas para os arquivos de PASTA e
                          suas subpastas
      --help     mostra esta ajuda e sai
      --version  mostra informações de versão e sai

Para somas de verificação num terminal, veja quorsum(1).
</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>write error</source>
        <translation>erro de escrita</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Try &apos;quorlin --help&apos; for more information.</source>
        <translation>Tente &quot;quorlin --help&quot; para mais informações.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opção não reconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--check and --make-list cannot be used together</source>
        <translation>--check e --make-list não podem ser usadas juntas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--check needs a checksum list</source>
        <translation>--check precisa de uma lista de somas de verificação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--make-list needs a folder</source>
        <translation>--make-list precisa de uma pasta</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset).</source>
        <translation>nenhuma tela onde abrir a janela (DISPLAY e WAYLAND_DISPLAY não estão definidas).</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::ListRowsModel</name>
    <message>
        <location filename="../ui/list_rows.cpp" line="+39"/>
        <source>Quorlin has no %1</source>
        <translation>O Quorlin não tem %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no algorithm it may be makes a digest of %1 hex digits</source>
        <translation>nenhum algoritmo possível produz um resumo de %1 dígitos hexadecimais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not covered by the signature</source>
        <translation>não coberta pela assinatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no good signature vouches for it</source>
        <translation>nenhuma assinatura válida a garante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the list&apos;s signature does not vouch for it</source>
        <translation>a assinatura da lista não responde por ele</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>matches only as %1, weaker than the usual algorithms of its lengths</source>
        <translation>coincide só como %1, mais fracos que os algoritmos usuais desses tamanhos</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FAILED: does not match as %1</source>
        <translation>FALHOU: não coincide como %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; not tried as %1, which are weaker: a list named after its algorithm (such as SUMS.%2) is checked with it</source>
        <translation>; não tentada como %1, que são mais fracos: uma lista com o nome do seu algoritmo (como SUMS.%2) é verificada com ele</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; not tried as %1, which are slow to compute: a list named after its algorithm (such as SUMS.%2) is checked with it</source>
        <translation>; não tentada como %1, que são lentos de calcular: uma lista com o nome do seu algoritmo (como SUMS.%2) é verificada com ele</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Not listed</source>
        <translation>Não listado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/list_window.cpp" line="+166"/>
        <source>Not checked</source>
        <translation>Não verificado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Listed</source>
        <translation>Listado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not listed: %1</source>
        <translation>Não listado: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>SUCESSO</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/list_window.cpp" line="-1"/>
        <source>FAILED: the file has changed</source>
        <translation>FALHOU: o arquivo foi alterado</translation>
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
        <translation>Ilegível: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot be checked: %1</source>
        <translation>Não pode ser verificado: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot be checked: not a checksum line</source>
        <translation>Não pode ser verificado: não é uma linha de soma de verificação</translation>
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
        <translation>Lendo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <location line="+254"/>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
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
        <translation>1 arquivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 files</source>
        <translation>%1 arquivos</translation>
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
        <translation>Arquivos</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Checksum List - Quorlin</source>
        <translation>Lista de somas de verificação - Quorlin</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Selected file</source>
        <translation>Arquivo selecionado</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+3"/>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show &amp;problems only</source>
        <translation>Mostrar só os &amp;problemas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New List...</source>
        <translation>&amp;Nova lista...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the results as quorsum -c prints them</source>
        <translation>Copiar os resultados como o quorsum -c os mostra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check &amp;Again</source>
        <translation>Verificar de &amp;novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Checking the files listed in %1</source>
        <translation>Verificando os arquivos listados em %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Checking the signature of %1</source>
        <translation>Verificando a assinatura de %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 - Quorlin</source>
        <translation>%1 - Quorlin</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Making %1 for the files in %2</source>
        <translation>Criando %1 para os arquivos de %2</translation>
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
            <numerusform>%1, e mais %n</numerusform>
            <numerusform>%1, e mais %n</numerusform>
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
        <translation>, faltam cerca de %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading %1 - %2</source>
        <translation>Lendo %1 - %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Checking %1 - %2</source>
        <translation>Verificando %1 - %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1% - %2</source>
        <translation>%1% - %2</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>%n OK</source>
        <translation>
            <numerusform>%n com sucesso</numerusform>
            <numerusform>%n com sucesso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n FAILED</source>
        <translation>
            <numerusform>%n falhou</numerusform>
            <numerusform>%n falharam</numerusform>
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
            <numerusform>%n ilegível</numerusform>
            <numerusform>%n ilegíveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n cannot be checked</source>
        <translation>
            <numerusform>%n não pode ser verificado</numerusform>
            <numerusform>%n não podem ser verificados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Making the list...</source>
        <translation>Criando a lista...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped: no list was written</source>
        <translation>Parado: nenhuma lista foi escrita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The list could not be written: %1</source>
        <translation>Não foi possível escrever a lista: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>List written: %1</source>
        <translation>Lista escrita: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; %1 could not be read and are not in it</source>
        <translation>; %1 não puderam ser lidos e não estão nela</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 waiting</source>
        <translation>, %1 aguardando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped: </source>
        <translation>Parado: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, %1 not checked</source>
        <translation>, %1 não verificados</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The list could not be read: %1</source>
        <translation>Não foi possível ler a lista: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list could not be read to its end</source>
        <translation>Não foi possível ler a lista até o fim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No checksum lines were found in this file</source>
        <translation>Nenhuma linha de soma de verificação foi encontrada neste arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 - the list cannot be trusted: its signature is not good</source>
        <translation>%1 - a lista não é confiável: sua assinatura não é válida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 - the list proves nothing until its signer&apos;s key is checked</source>
        <translation>%1 - a lista não prova nada até que a chave de quem assinou seja verificada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is OK</source>
        <translation>O arquivo está correto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All %1 files OK</source>
        <translation>Todos os %1 arquivos corretos</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Copy &amp;Line</source>
        <translation>Copiar &amp;linha</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy &amp;Expected Digest</source>
        <translation>Copiar resumo &amp;esperado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy C&amp;omputed Digest</source>
        <translation>Copiar resumo &amp;calculado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Containing &amp;Folder</source>
        <translation>Abrir &amp;pasta que o contém</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check This File &amp;Again</source>
        <translation>Verificar este arquivo de &amp;novo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Sort By</source>
        <translation>&amp;Ordenar por</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The &amp;List&apos;s Order</source>
        <translation>A ordem da &amp;lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Algorithm</source>
        <translation>A&amp;lgoritmo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;tatus</source>
        <translation>S&amp;tatus</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open Containing Folder</source>
        <translation>Abrir pasta que o contém</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file manager opened %1.</source>
        <translation>Nenhum gerenciador de arquivos abriu %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>xdg-open ended with status %1.</source>
        <translation>xdg-open terminou com o status %1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No problems so far</source>
        <translation>Nenhum problema até agora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No problems</source>
        <translation>Nenhum problema</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::NewListDialog</name>
    <message>
        <location filename="../ui/new_list_dialog.cpp" line="+44"/>
        <source>New Checksum List</source>
        <translation>Nova lista de somas de verificação</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Pasta:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Browse... for the folder</source>
        <translation>Escolher a pasta...</translation>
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
        <translation>Linhas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Lines:</source>
        <translation>&amp;Linhas:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>List f&amp;ile:</source>
        <translation>Arqu&amp;ivo da lista:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>List file</source>
        <translation>Arquivo da lista</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Browse... for the list file</source>
        <translation>Escolher o arquivo da lista...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Create</source>
        <translation>&amp;Criar</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>GNU lines, as %1 writes them</source>
        <translation>Linhas GNU, como o %1 as escreve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GNU lines: digest  name</source>
        <translation>Linhas GNU: soma  nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BSD lines: %1 (name) = digest</source>
        <translation>Linhas BSD: %1 (nome) = resumo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFV</source>
        <translation>SFV</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Folder to List</source>
        <translation>Pasta a listar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save the List As</source>
        <translation>Salvar a lista como</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>&quot;%1&quot; não é uma pasta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose the file the list is written to.</source>
        <translation>Escolha o arquivo em que a lista é escrita.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Já existe um arquivo chamado &quot;%1&quot;. Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::SignaturePanel</name>
    <message>
        <location filename="../ui/signature_panel.cpp" line="+37"/>
        <source>Fingerprint: %1</source>
        <translation>Impressão digital: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>This is %1, as Debian&apos;s %2 package ships it.</source>
        <translation>Esta é %1, como o pacote %2 do Debian a traz.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is %1.</source>
        <translation>Esta é %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not %1, whatever its name says.</source>
        <translation>Esta não é %1, diga o nome o que disser.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is no key of a publisher Quorlin knows.</source>
        <translation>Não é a chave de nenhum editor que o Quorlin conheça.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Signature</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Signature verdict</source>
        <translation>Veredito sobre a assinatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import Key...</source>
        <translation>&amp;Importar chave...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the signer&apos;s public key, from a file, to your keyring, and check the list again</source>
        <translation>Adicionar a chave pública de quem assinou, de um arquivo, ao seu chaveiro, e verificar a lista de novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Key &amp;Online...</source>
        <translation>Buscar chave &amp;online...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask the keyserver for the signer&apos;s key by the fingerprint the signature names; nothing else is sent, and nothing is imported before you say so</source>
        <translation>Pedir ao servidor de chaves a chave de quem assinou, pela impressão digital que a assinatura nomeia; nada mais é enviado, e nada é importado antes que você diga</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Signed by %1 (%2), %3</source>
        <translation>Assinada por %1 (%2), %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Signed by %1</source>
        <translation>Assinada por %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Key: %1</source>
        <translation>Chave: %1</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Its trusted comment: %1</source>
        <translation>Seu comentário confiável: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The key expired on %1, after the list was signed</source>
        <translation>A chave expirou em %1, depois de a lista ser assinada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BAD signature: the list or its signature was changed after it was signed</source>
        <translation>Assinatura INCORRETA: a lista ou a sua assinatura foi alterada depois de assinada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Signed by a key you do not have: %1</source>
        <translation>Assinada por uma chave que você não tem: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import the signer&apos;s public key, from a file its makers publish, to know who signed the list.</source>
        <translation>Importe a chave pública de quem assinou, de um arquivo que seus autores publicam, para saber quem assinou a lista.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed by %1, which is not %2</source>
        <translation>Assinada por %1, que não é %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Signed with a revoked key: %1</source>
        <translation>Assinada com uma chave revogada: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed with a key you disabled or trust never: %1</source>
        <translation>Assinada com uma chave que você desativou ou em que nunca confia: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The signature has expired: %1</source>
        <translation>A assinatura expirou: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The signature could not be checked: %1</source>
        <translation>Não foi possível verificar a assinatura: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The list is not signed</source>
        <translation>A lista não está assinada</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not to be trusted</source>
        <translation>Não é confiável</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good signature</source>
        <translation>Assinatura correta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not signed</source>
        <translation>Não assinada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proves nothing yet</source>
        <translation>Ainda não prova nada</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The Signer&apos;s Public Key</source>
        <translation>A chave pública de quem assinou</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public keys (*.asc *.gpg *.key *.pub *.pgp);;All files (*)</source>
        <translation>Chaves públicas (*.asc *.gpg *.key *.pub *.pgp);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+17"/>
        <location line="+6"/>
        <source>Import Key</source>
        <translation>Importar chave</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>%1 holds no public key.</source>
        <translation>%1 não contém nenhuma chave pública.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Import this key into your keyring, and trust it to say who signed lists?</source>
        <translation>Importar esta chave no seu chaveiro e confiar nela para dizer quem assinou listas?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This key did not sign the list. Import it all the same?</source>
        <translation>Esta chave não assinou a lista. Importar mesmo assim?</translation>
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
        <translation>&amp;Importar mesmo assim</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The key could not be imported: %1</source>
        <translation>Não foi possível importar a chave: %1</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+8"/>
        <location line="+7"/>
        <source>Find Key Online</source>
        <translation>Buscar chave online</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>No key to import: %1</source>
        <translation>Nenhuma chave para importar: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 has the key that made the list&apos;s signature. Import it into your keyring, and trust it to say who signed lists?</source>
        <translation>%1 tem a chave que fez a assinatura da lista. Importá-la para o seu chaveiro e confiar nela para dizer quem assinou listas?</translation>
    </message>
</context>
<context>
    <name>quorlin::ui::TForm1</name>
    <message>
        <location filename="../ui/form_description.cpp" line="+11"/>
        <source>Source file or text</source>
        <translation>Arquivo de origem ou texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Arquivo</translation>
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
        <translation>Escolher...</translation>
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
        <translation>Comparar com a área de transferência</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clipboard:</source>
        <translation>Área de transferência:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First difference: digit %1 of %2.</source>
        <translation>Primeira diferença: dígito %1 de %2.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The clipboard holds no digest.</source>
        <translation>A área de transferência não contém nenhum resumo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It holds: %1</source>
        <translation>Ela contém: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The clipboard says its digest is %1; this result is %2.</source>
        <translation>A área de transferência diz que seu resumo é %1; este resultado é %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not the algorithm the clipboard names.</source>
        <translation>%1 não é o algoritmo que a área de transferência nomeia.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 matches the clipboard.</source>
        <translation>%1 coincide com a área de transferência.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 does NOT match the clipboard.</source>
        <translation>%1 NÃO coincide com a área de transferência.</translation>
    </message>
    <message>
        <location filename="../ui/form_building.cpp" line="-4"/>
        <source>Home page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <location filename="../ui/message_boxes.cpp" line="+18"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location filename="../check/calculation_run.cpp" line="+119"/>
        <source>Please enter filename!</source>
        <translation>Informe um nome de arquivo!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed opening file &quot;%1&quot;!</source>
        <translation>Falha ao abrir o arquivo &quot;%1&quot;!</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Failed reading file &quot;%1&quot;: %2</source>
        <translation>Falha ao ler o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed reading file &quot;%1&quot;!</source>
        <translation>Falha ao ler o arquivo &quot;%1&quot;!</translation>
    </message>
    <message>
        <location filename="../ui/main_window.h" line="+173"/>
        <source>Matches the digest on the clipboard</source>
        <translation>Coincide com o resumo da área de transferência</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Does not match the digest on the clipboard</source>
        <translation>Não coincide com o resumo da área de transferência</translation>
    </message>
</context>
</TS>
