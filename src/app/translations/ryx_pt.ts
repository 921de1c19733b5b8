<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>AudioTransportBar</name>
        <message>
            <source>Pause</source>
            <translation>Pausar</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Reproduzir</translation>
        </message>
    </context>
    <context>
        <name>DialogChrome</name>
        <message>
            <source>Not implemented yet.</source>
            <translation>Ainda não está disponível.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>MediaFileImporter</name>
        <message>
            <source>couldn't be added to the media library</source>
            <translation>não foi possível adicionar à biblioteca de mídia</translation>
        </message>
    </context>
    <context>
        <name>PasswordReveal</name>
        <message>
            <source>Show password</source>
            <translation>Mostrar senha</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Ocultar senha</translation>
        </message>
    </context>
    <context>
        <name>ProPresenterAdapter</name>
        <message>
            <source>no lyrics in it</source>
            <translation>não contém letra</translation>
        </message>
        <message>
            <source>no songs found</source>
            <translation>nenhuma canção encontrada</translation>
        </message>
        <message>
            <source>service “%1”</source>
            <translation>culto “%1”</translation>
        </message>
        <message>
            <source>“%1” in the Library</source>
            <translation>“%1” na biblioteca</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Hex colour</source>
            <translation>Cor hexadecimal</translation>
        </message>
    </context>
    <context>
        <name>RyxFileImporter</name>
        <message>
            <source>“%1” in the Library</source>
            <translation>“%1” na biblioteca</translation>
        </message>
        <message>
            <source>“%1” in the running order</source>
            <translation>“%1” no roteiro</translation>
        </message>
    </context>
    <context>
        <name>ShellWindow</name>
        <message>
            <source>STG</source>
            <translation>PLC</translation>
        </message>
        <message>
            <source>MUL</source>
            <translation>MUL</translation>
        </message>
        <message>
            <source>CNF</source>
            <translation>APO</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>PÚB</translation>
        </message>
        <message>
            <source>WINDOW</source>
            <translation>JANELA</translation>
        </message>
    </context>
    <context>
        <name>SongFileImport</name>
        <message>
            <source>Imported ProPresenter Song</source>
            <translation>Canção importada do ProPresenter</translation>
        </message>
        <message>
            <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
            <translation>Não há letra: todos os slides deste documento estão vazios (uma apresentação só de mídia ou um modelo em branco).</translation>
        </message>
        <message>
            <source>Couldn't read %1.</source>
            <translation>Não foi possível ler %1.</translation>
        </message>
        <message>
            <source>Couldn't parse as ChordPro / text</source>
            <translation>Não foi possível ler como ChordPro / texto</translation>
        </message>
        <message>
            <source>Imported %1 from SongSelect.</source>
            <translation>%1 importada do SongSelect.</translation>
        </message>
        <message>
            <source>Imported as song</source>
            <translation>Importada como canção</translation>
        </message>
        <message>
            <source>No lyrics in it</source>
            <translation>Não contém letra</translation>
        </message>
        <message>
            <source>Imported %1 slides (native)</source>
            <translation>%1 slides importados (originais)</translation>
        </message>
        <message>
            <source>Imported as ProPresenter cue</source>
            <translation>Importado como item do ProPresenter</translation>
        </message>
        <message>
            <source>No lyric text in this presentation</source>
            <translation>Esta apresentação não tem letra</translation>
        </message>
        <message>
            <source>Imported “%1”</source>
            <translation>“%1” importado</translation>
        </message>
        <message>
            <source>Imported as ProPresenter 6 cue</source>
            <translation>Importado como item do ProPresenter 6</translation>
        </message>
        <message>
            <source>LibreOffice not installed (get it free from https://www.libreoffice.org/download/)</source>
            <translation>O LibreOffice não está instalado (baixe-o grátis em https://www.libreoffice.org/download/)</translation>
        </message>
        <message>
            <source>LibreOffice conversion failed</source>
            <translation>A conversão com o LibreOffice falhou</translation>
        </message>
        <message>
            <source>Imported 1 page as “%1”</source>
            <translation>1 página importada como “%1”</translation>
        </message>
        <message>
            <source>Imported %1 pages as “%2”</source>
            <translation>%1 páginas importadas como “%2”</translation>
        </message>
        <message>
            <source>Not a ProPresenter 7 document — Kelvane can't read what is inside this file.</source>
            <translation>Não é um documento do ProPresenter 7: o Kelvane não consegue ler o conteúdo deste arquivo.</translation>
        </message>
    </context>
    <context>
        <name>ryx</name>
        <message>
            <source>General</source>
            <translation>Geral</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>Sermão</translation>
        </message>
        <message>
            <source>Conference</source>
            <translation>Conferência</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>Transmissão</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>Delete “%1” from %2?</source>
            <translation>Apagar “%1” de %2?</translation>
        </message>
        <message>
            <source>Delete %1 items from %2?</source>
            <translation>Apagar %1 itens de %2?</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Kelvane could not identify this file's audio format.</source>
            <translation>O Kelvane não conseguiu reconhecer o formato de áudio deste arquivo.</translation>
        </message>
        <message>
            <source>This file's audio is in a format this build does not handle.</source>
            <translation>O áudio deste arquivo está num formato que esta versão do programa não suporta.</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>Exportar uso de canções (CSV)…</translation>
        </message>
        <message>
            <source>Song usage</source>
            <translation>Uso de canções</translation>
        </message>
        <message>
            <source>The song usage report could not be saved to %1.</source>
            <translation>Não foi possível salvar o relatório de uso de canções em %1.</translation>
        </message>
        <message>
            <source>No song usage recorded yet.</source>
            <translation>Ainda não há uso de canções registrado.</translation>
        </message>
        <message>
            <source>Couldn't create a staging folder</source>
            <translation>Não foi possível criar uma pasta temporária</translation>
        </message>
        <message>
            <source>Imported “%1” to the running order</source>
            <translation>“%1” importado para o roteiro</translation>
        </message>
        <message>
            <source>Imported “%1” to the Library</source>
            <translation>“%1” importado para a biblioteca</translation>
        </message>
        <message>
            <source>“%1” has no songs Kelvane could read</source>
            <translation>“%1” não tem canções que o Kelvane consiga ler</translation>
        </message>
        <message>
            <source>Imported service “%1” · %2</source>
            <translation>Culto “%1” importado · %2</translation>
        </message>
        <message>
            <source>Imported theme “%1”</source>
            <translation>Tema “%1” importado</translation>
        </message>
        <message>
            <source>Imported %1 · %2 · %3 from %4</source>
            <translation>Importado: %1 · %2 · %3 de %4</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>AO VIVO</translation>
        </message>
        <message>
            <source>next slide</source>
            <translation>próximo slide</translation>
        </message>
        <message>
            <source>previous slide</source>
            <translation>slide anterior</translation>
        </message>
        <message>
            <source>black screen</source>
            <translation>tela preta</translation>
        </message>
        <message>
            <source>clear black</source>
            <translation>retirar preto</translation>
        </message>
        <message>
            <source>clear all</source>
            <translation>limpar tudo</translation>
        </message>
        <message>
            <source>go live</source>
            <translation>pôr ao vivo</translation>
        </message>
        <message>
            <source>start detection</source>
            <translation>iniciar detecção</translation>
        </message>
        <message>
            <source>stop detection</source>
            <translation>parar detecção</translation>
        </message>
        <message>
            <source>next verse</source>
            <translation>próximo versículo</translation>
        </message>
        <message>
            <source>previous verse</source>
            <translation>versículo anterior</translation>
        </message>
        <message>
            <source>jump to %1</source>
            <translation>saltar para %1</translation>
        </message>
        <message>
            <source>show %1</source>
            <translation>mostrar %1</translation>
        </message>
        <message>
            <source>start timer (%1s)</source>
            <translation>iniciar temporizador (%1 s)</translation>
        </message>
        <message>
            <source>stop timer</source>
            <translation>parar temporizador</translation>
        </message>
        <message>
            <source>go to %1</source>
            <translation>ir para %1</translation>
        </message>
        <message>
            <source>clear audience</source>
            <translation>limpar público</translation>
        </message>
        <message>
            <source>clear stage</source>
            <translation>limpar palco</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountClient</name>
        <message>
            <source>Wrong email or password.</source>
            <translation>E-mail ou senha incorretos.</translation>
        </message>
        <message>
            <source>Confirm your email first — check your inbox, then sign in.</source>
            <translation>Confirme primeiro o seu e-mail: veja a caixa de entrada e depois entre.</translation>
        </message>
        <message>
            <source>Couldn't reach the account server. Check the internet connection.</source>
            <translation>Não foi possível conectar ao servidor de contas. Verifique a conexão à internet.</translation>
        </message>
        <message>
            <source>This build has no account configuration, so it can't sign in.</source>
            <translation>Esta versão do programa não tem contas configuradas, por isso não é possível entrar.</translation>
        </message>
        <message>
            <source>Enter your email and password.</source>
            <translation>Digite o seu e-mail e a sua senha.</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountSignInDialog</name>
        <message>
            <source>This build carries no account configuration.</source>
            <translation>Esta versão do programa não tem contas configuradas.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Entrar</translation>
        </message>
        <message>
            <source>EMAIL</source>
            <translation>E-MAIL</translation>
        </message>
        <message>
            <source>PASSWORD</source>
            <translation>SENHA</translation>
        </message>
        <message>
            <source>Your Kelvane account password</source>
            <translation>A senha da sua conta Kelvane</translation>
        </message>
        <message>
            <source>Create account →</source>
            <translation>Criar conta →</translation>
        </message>
        <message>
            <source>Need help?</source>
            <translation>Precisa de ajuda?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>Entrando…</translation>
        </message>
    </context>
    <context>
        <name>ryx::AddCueDialog</name>
        <message>
            <source>Edit Cue</source>
            <translation>Editar item</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>Adicionar item</translation>
        </message>
        <message>
            <source>Edits this cue's title, kind, and slides in place.</source>
            <translation>Altera aqui mesmo o título, o tipo e os slides deste item.</translation>
        </message>
        <message>
            <source>Creates a new cue at the end of the service order.</source>
            <translation>Cria um item novo no fim do roteiro.</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>TÍTULO</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Sem título</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>TIPO</translation>
        </message>
        <message>
            <source>Announcement</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>Canção</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>Escritura</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>Sermão</translation>
        </message>
        <message>
            <source>Prayer</source>
            <translation>Oração</translation>
        </message>
        <message>
            <source>Offering</source>
            <translation>Oferta</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeo</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Temporizador</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>CONTENT TYPE</source>
            <translation>TIPO DE CONTEÚDO</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>SLIDES (OPTIONAL)</source>
            <translation>SLIDES (OPCIONAL)</translation>
        </message>
        <message>
            <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
            <translation>Um slide por cada bloco separado por uma linha em branco. As linhas de um bloco serão as linhas do slide. Deixe vazio para usar o título como único slide.</translation>
        </message>
        <message>
            <source>John 3:16</source>
            <translation>João 3:16</translation>
        </message>
        <message>
            <source>KJV</source>
            <translation>ARC</translation>
        </message>
        <message>
            <source>REFERENCE</source>
            <translation>REFERÊNCIA</translation>
        </message>
        <message>
            <source>TRANSLATION</source>
            <translation>VERSÃO</translation>
        </message>
        <message>
            <source>VERSES</source>
            <translation>VERSÍCULOS</translation>
        </message>
        <message>
            <source>One verse per line (or blank-line-separated for multiple slides).</source>
            <translation>Um versículo por linha (ou separados por linhas em branco para vários slides).</translation>
        </message>
        <message>
            <source>Auto-advance after</source>
            <translation>Avançar sozinho após</translation>
        </message>
        <message>
            <source> s</source>
            <translation> s</translation>
        </message>
        <message>
            <source>VIDEO SWITCHER</source>
            <translation>MESA DE CORTE</translation>
        </message>
        <message>
            <source>Cut the ATEM to input</source>
            <translation>Mudar o ATEM para a entrada</translation>
        </message>
        <message>
            <source>Fires when this cue goes live — the same moment its audio does.</source>
            <translation>É acionado quando este item entra ao vivo, no mesmo momento que o seu áudio.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save Cue</source>
            <translation>Salvar item</translation>
        </message>
        <message>
            <source>This cue</source>
            <translation>Este elemento</translation>
        </message>
    </context>
    <context>
        <name>ryx::ArrangementEditorDialog</name>
        <message>
            <source>Scripture</source>
            <translation>Escritura</translation>
        </message>
        <message>
            <source>▶ Video</source>
            <translation>▶ Vídeo</translation>
        </message>
        <message>
            <source>🖼 Image</source>
            <translation>🖼 Imagem</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(vazio)</translation>
        </message>
        <message>
            <source>SLIDE %1</source>
            <translation>SLIDE %1</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>Arranjos</translation>
        </message>
        <message>
            <source>ARRANGEMENTS</source>
            <translation>ARRANJOS</translation>
        </message>
        <message>
            <source>SAVED ARRANGEMENTS</source>
            <translation>ARRANJOS SALVOS</translation>
        </message>
        <message>
            <source>SECTIONS  (TAP TO ADD)</source>
            <translation>SEÇÕES  (TOQUE PARA ADICIONAR)</translation>
        </message>
        <message>
            <source>ORDER  (%1)</source>
            <translation>ORDEM  (%1)</translation>
        </message>
        <message>
            <source>Arrangement name (e.g. Short Version)</source>
            <translation>Nome do arranjo (ex.: Versão curta)</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Save Arrangement</source>
            <translation>Salvar arranjo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Tap sections on the left to build the order. Repeats are allowed.</source>
            <translation>Toque nas seções à esquerda para montar a ordem. Podem repetir-se.</translation>
        </message>
        <message>
            <source>(missing)</source>
            <translation>(em falta)</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Atualizar</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change.</source>
            <translation>Esta canção foi alterada noutro lugar enquanto Arranjos estava aberto. As seções e a ordem abaixo seguem essa alteração.</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change; %n entries of sections that are gone were taken out.</source>
            <translation>
                <numerusform>Esta canção foi alterada noutro lugar enquanto Arranjos estava aberto. As seções e a ordem abaixo seguem essa alteração; %n entrada de seções que já não existem foi retirada.</numerusform>
                <numerusform>Esta canção foi alterada noutro lugar enquanto Arranjos estava aberto. As seções e a ordem abaixo seguem essa alteração; %n entradas de seções que já não existem foram retiradas.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::BackgroundAdjustmentsDialog</name>
        <message>
            <source>Background Inspector</source>
            <translation>Inspetor de fundo</translation>
        </message>
        <message>
            <source>BACKGROUND INSPECTOR</source>
            <translation>INSPETOR DE FUNDO</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>Ajustar</translation>
        </message>
        <message>
            <source>Stretch</source>
            <translation>Esticar</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Preencher</translation>
        </message>
        <message>
            <source>Blurfill</source>
            <translation>Preencher desfocado</translation>
        </message>
        <message>
            <source>Tile</source>
            <translation>Mosaico</translation>
        </message>
        <message>
            <source>Fit governs how the source pixels map onto the canvas.</source>
            <translation>“Ajustar” define como a imagem original se encaixa na tela.</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Transformar</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>Visual</translation>
        </message>
        <message>
            <source>Color overlay</source>
            <translation>Cor sobreposta</translation>
        </message>
        <message>
            <source>Hex</source>
            <translation>Hex</translation>
        </message>
    </context>
    <context>
        <name>ryx::BibleWorkspace</name>
        <message>
            <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
            <translation>Teclado: ← → próximo versículo · ↑ ↓ uma linha · Alt+↑ Alt+↓ capítulo</translation>
        </message>
        <message>
            <source>John 3:1-36</source>
            <translation>João 3:1-36</translation>
        </message>
        <message>
            <source>Search reference or keywords…</source>
            <translation>Pesquisar referência ou palavras…</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>Comparar</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opções</translation>
        </message>
        <message>
            <source>Verse:</source>
            <translation>Versículo:</translation>
        </message>
        <message>
            <source>Reference:</source>
            <translation>Referência:</translation>
        </message>
        <message>
            <source>Grid columns</source>
            <translation>Colunas da grelha</translation>
        </message>
        <message>
            <source>%1 columns</source>
            <translation>%1 colunas</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Pré-visualização</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Recent:</source>
            <translation>Recentes:</translation>
        </message>
        <message>
            <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
            <translation>Versículos que o pregador parece parafrasear. “Mostrar” põe um ao vivo.</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>LIMPAR</translation>
        </message>
        <message>
            <source>Dismiss all suggestions</source>
            <translation>Descartar todas as sugestões</translation>
        </message>
        <message>
            <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
            <translation>Ctrl+clique adiciona um versículo; Shift+clique adiciona uma sequência de versículos. Clique duas vezes num versículo selecionado para mostrar todos.</translation>
        </message>
        <message>
            <source>Add to plan</source>
            <translation>Adicionar ao plano</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Compare translations</source>
            <translation>Comparar versões</translation>
        </message>
        <message>
            <source>Clear comparison</source>
            <translation>Remover comparação</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>Não consta nesta versão</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>Carregando…</translation>
        </message>
        <message>
            <source>Detected: %1 %2:%3</source>
            <translation>Detectado: %1 %2:%3</translation>
        </message>
        <message>
            <source>SUGGESTED VERSES (%1)</source>
            <translation>VERSÍCULOS SUGERIDOS (%1)</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Nenhum resultado</translation>
        </message>
        <message>
            <source>Take Passage Live</source>
            <translation>Pôr passagem ao vivo</translation>
        </message>
        <message>
            <source>Add Passage to Plan</source>
            <translation>Adicionar passagem ao plano</translation>
        </message>
        <message>
            <source>Preview (select)</source>
            <translation>Pré-visualização (selecionar)</translation>
        </message>
        <message>
            <source>Study %1 %2:%3…</source>
            <translation>Estudar %1 %2:%3…</translation>
        </message>
        <message>
            <source>Click to preview · double-click to go live</source>
            <translation>Clique para pré-visualizar · clique duplo para pôr ao vivo</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>AO VIVO</translation>
        </message>
        <message>
            <source>%1 verses selected</source>
            <translation>%1 versículos selecionados</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Instaladas</translation>
        </message>
        <message>
            <source>Online (licensed)</source>
            <translation>Online (com licença)</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>Baixar versões…</translation>
        </message>
        <message>
            <source>Show verse numbers</source>
            <translation>Mostrar números dos versículos</translation>
        </message>
        <message>
            <source>Show reference</source>
            <translation>Mostrar referência</translation>
        </message>
        <message>
            <source>Show translation</source>
            <translation>Mostrar versão</translation>
        </message>
        <message>
            <source>Break on new verse</source>
            <translation>Novo slide a cada versículo</translation>
        </message>
        <message>
            <source>Split long verses</source>
            <translation>Dividir versículos longos</translation>
        </message>
        <message>
            <source>Slide length</source>
            <translation>Tamanho do slide</translation>
        </message>
        <message>
            <source>Short</source>
            <translation>Curto</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Médio</translation>
        </message>
        <message>
            <source>Long</source>
            <translation>Longo</translation>
        </message>
        <message>
            <source>Reference placement</source>
            <translation>Posição da referência</translation>
        </message>
        <message>
            <source>Passage — each slide</source>
            <translation>Passagem: em cada slide</translation>
        </message>
        <message>
            <source>Passage — last slide</source>
            <translation>Passagem: no último slide</translation>
        </message>
        <message>
            <source>No reference</source>
            <translation>Sem referência</translation>
        </message>
        <message>
            <source>Numbers</source>
            <translation>Números</translation>
        </message>
        <message>
            <source>No numbers</source>
            <translation>Sem números</translation>
        </message>
        <message>
            <source>Shown</source>
            <translation>Visível</translation>
        </message>
        <message>
            <source>Hidden</source>
            <translation>Oculta</translation>
        </message>
        <message>
            <source>Chapter %1</source>
            <translation>Capítulo %1</translation>
        </message>
        <message>
            <source>Verse %1</source>
            <translation>Versículo %1</translation>
        </message>
        <message>
            <source>Verses %1–%2</source>
            <translation>Versículos %1–%2</translation>
        </message>
        <message>
            <source>%1   —   %2 VERSES</source>
            <translation>%1   —   %2 VERSÍCULOS</translation>
        </message>
        <message>
            <source>%1   —   VERSES %2–%3</source>
            <translation>%1   —   VERSÍCULOS %2–%3</translation>
        </message>
        <message>
            <source>Old Testament</source>
            <translation>Antigo Testamento</translation>
        </message>
        <message>
            <source>New Testament</source>
            <translation>Novo Testamento</translation>
        </message>
        <message>
            <source>All verses</source>
            <translation>Todos os versículos</translation>
        </message>
        <message numerus="yes">
            <source>%n result(s)</source>
            <translation>
                <numerusform>%n resultado</numerusform>
                <numerusform>%n resultados</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::CheatSheetDialog</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Atalhos de teclado</translation>
        </message>
        <message>
            <source>All bindings active when the operator panel is focused.</source>
            <translation>Todos os atalhos funcionam quando o painel do operador está em foco.</translation>
        </message>
    </context>
    <context>
        <name>ryx::CommandPalette</name>
        <message>
            <source>Search cues, library, looks, scenes…</source>
            <translation>Pesquisar itens, biblioteca, visuais, cenas…</translation>
        </message>
        <message>
            <source>navigate</source>
            <translation>navegar</translation>
        </message>
        <message>
            <source>select</source>
            <translation>selecionar</translation>
        </message>
        <message>
            <source>dismiss</source>
            <translation>fechar</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Palco</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>Canção</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Bíblia</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>Visuais</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>Roteiro</translation>
        </message>
        <message>
            <source>WORKSPACE</source>
            <translation>ÁREA DE TRABALHO</translation>
        </message>
        <message>
            <source>LAYOUT</source>
            <translation>LAYOUT</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Nenhum resultado</translation>
        </message>
        <message>
            <source>1 result</source>
            <translation>1 resultado</translation>
        </message>
        <message>
            <source>%1 results</source>
            <translation>%1 resultados</translation>
        </message>
    </context>
    <context>
        <name>ryx::CreateSongDialog</name>
        <message>
            <source>Edit Song</source>
            <translation>Editar canção</translation>
        </message>
        <message>
            <source>New Song</source>
            <translation>Nova canção</translation>
        </message>
        <message>
            <source>NEW SONG</source>
            <translation>NOVA CANÇÃO</translation>
        </message>
        <message>
            <source>Saved to Library</source>
            <translation>Salva na biblioteca</translation>
        </message>
        <message>
            <source>Song title</source>
            <translation>Título da canção</translation>
        </message>
        <message>
            <source>Artist / author (optional)</source>
            <translation>Artista / autor (opcional)</translation>
        </message>
        <message>
            <source>Lyrics — blank line between sections; "Chorus" / "Verse 2" lines are detected.</source>
            <translation>Letra: uma linha em branco entre seções; linhas como “Refrão” ou “Estrofe 2” são reconhecidas.</translation>
        </message>
        <message>
            <source>SECTIONS (%1)</source>
            <translation>SEÇÕES (%1)</translation>
        </message>
        <message>
            <source>Also add to current service</source>
            <translation>Adicionar também ao culto atual</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save Song</source>
            <translation>Salvar canção</translation>
        </message>
        <message>
            <source>Add Song</source>
            <translation>Adicionar canção</translation>
        </message>
        <message>
            <source>Section %1</source>
            <translation>Seção %1</translation>
        </message>
        <message>
            <source>Type lyrics to preview sections.</source>
            <translation>Digite a letra para ver as seções.</translation>
        </message>
        <message>
            <source>This song is no longer in the library, so it was not saved.</source>
            <translation>Esta canção já não está na biblioteca, por isso não foi salva.</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>sem título</translation>
        </message>
        <message>
            <source>the title</source>
            <translation>o título</translation>
        </message>
        <message>
            <source>the artist</source>
            <translation>o artista</translation>
        </message>
        <message>
            <source>the order of the sections</source>
            <translation>a ordem das seções</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your edits. Check it and save again.</source>
            <translation>Esta canção foi alterada noutro lugar enquanto estava aberta aqui, por isso não foi salva. O formulário mostra agora essa alteração junto com as suas edições. Verifique e salve de novo.</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your other edits; your edit of %1 gave way to it. Check it and save again.</source>
            <translation>Esta canção foi alterada noutro lugar enquanto estava aberta aqui, por isso não foi salva. O formulário mostra agora essa alteração junto com as suas outras edições; a sua edição de %1 deu lugar a ela. Verifique e salve de novo.</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanSidebar</name>
        <message>
            <source>Fire Lower Third</source>
            <translation>Lançar faixa inferior</translation>
        </message>
        <message>
            <source>Edit Lower Third…</source>
            <translation>Editar faixa inferior…</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>Pôr ao vivo</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>Editar item…</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Edit Note…</source>
            <translation>Editar nota…</translation>
        </message>
        <message>
            <source>Add Note…</source>
            <translation>Adicionar nota…</translation>
        </message>
        <message>
            <source>Clear Note</source>
            <translation>Limpar nota</translation>
        </message>
        <message>
            <source>Arrangement</source>
            <translation>Arranjo</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Padrão</translation>
        </message>
        <message>
            <source>New Arrangement…</source>
            <translation>Novo arranjo…</translation>
        </message>
        <message>
            <source>Manage Arrangements…</source>
            <translation>Gerenciar arranjos…</translation>
        </message>
        <message>
            <source>Edit Learned Timing…</source>
            <translation>Editar tempos aprendidos…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>Aprender tempos…</translation>
        </message>
        <message>
            <source>Forget Learned Timing</source>
            <translation>Esquecer tempos aprendidos</translation>
        </message>
        <message>
            <source>Assign to Plan</source>
            <translation>Atribuir ao plano</translation>
        </message>
        <message>
            <source>Unassigned</source>
            <translation>Sem plano</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Descer</translation>
        </message>
        <message>
            <source>Delete Cue</source>
            <translation>Apagar item</translation>
        </message>
        <message>
            <source>Rename Plan…</source>
            <translation>Renomear plano…</translation>
        </message>
        <message>
            <source>Rename Plan</source>
            <translation>Renomear plano</translation>
        </message>
        <message>
            <source>Plan name</source>
            <translation>Nome do plano</translation>
        </message>
        <message>
            <source>Delete Plan</source>
            <translation>Apagar plano</translation>
        </message>
        <message>
            <source>New Service Plan</source>
            <translation>Novo plano de culto</translation>
        </message>
        <message>
            <source>Service Plan</source>
            <translation>Plano de culto</translation>
        </message>
        <message>
            <source>Operator Note</source>
            <translation>Nota do operador</translation>
        </message>
        <message>
            <source>Note for "%1"</source>
            <translation>Nota para “%1”</translation>
        </message>
        <message>
            <source>the service</source>
            <translation>o culto</translation>
        </message>
        <message>
            <source>NEW SERVICE PLAN</source>
            <translation>NOVO PLANO DE CULTO</translation>
        </message>
        <message>
            <source>All Cues</source>
            <translation>Todos os itens</translation>
        </message>
        <message>
            <source>%1 SELECTED</source>
            <translation>%1 SELECIONADOS</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>  (drag cues here to add to this plan)</source>
            <translation>  (arraste itens para aqui para os adicionar a este plano)</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>Vazio</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(vazio)</translation>
        </message>
        <message>
            <source>No slides</source>
            <translation>Sem slides</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>Adicionar item</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>Novo item…</translation>
        </message>
        <message>
            <source>New Cue</source>
            <translation>Novo item</translation>
        </message>
        <message>
            <source>New Lower Third…</source>
            <translation>Nova faixa inferior…</translation>
        </message>
        <message>
            <source>Add Lower Third</source>
            <translation>Adicionar faixa inferior</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(sem título)</translation>
        </message>
        <message>
            <source>LIBRARY</source>
            <translation>BIBLIOTECA</translation>
        </message>
        <message>
            <source>New song (Ctrl+N)</source>
            <translation>Nova canção (Ctrl+N)</translation>
        </message>
        <message>
            <source>Search title or lyrics...</source>
            <translation>Pesquisar título ou letra...</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>ITEM</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanWorkspace</name>
        <message>
            <source>Nothing live yet</source>
            <translation>Ainda nada ao vivo</translation>
        </message>
        <message>
            <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use "Add Cue" at the bottom of the rail to create one.</source>
            <translation>Clique num item da barra lateral para o pôr ao vivo, arraste um da biblioteca ou use “Adicionar item” no fundo da barra para criar um.</translation>
        </message>
        <message>
            <source>PVW</source>
            <translation>PREV</translation>
        </message>
        <message>
            <source>PGM</source>
            <translation>PGM</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>AO VIVO</translation>
        </message>
        <message>
            <source>Start Media Playlist</source>
            <translation>Iniciar lista de mídia</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nenhuma</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>Agendar…</translation>
        </message>
        <message>
            <source>Schedule an automatic On Air start</source>
            <translation>Agendar uma entrada automática no ar</translation>
        </message>
        <message>
            <source>Auto-start in %1</source>
            <translation>Início automático em %1</translation>
        </message>
        <message>
            <source>Cancel scheduled auto-start</source>
            <translation>Cancelar início automático agendado</translation>
        </message>
        <message>
            <source>Schedule On Air</source>
            <translation>Agendar entrada no ar</translation>
        </message>
        <message>
            <source>SCHEDULE AUTO-START</source>
            <translation>AGENDAR INÍCIO AUTOMÁTICO</translation>
        </message>
        <message>
            <source>Start at</source>
            <translation>Começar às</translation>
        </message>
        <message>
            <source>Current order</source>
            <translation>Ordem atual</translation>
        </message>
        <message>
            <source>Plan</source>
            <translation>Plano</translation>
        </message>
        <message>
            <source>Kelvane will take this order of service On Air automatically at the chosen time.</source>
            <translation>O Kelvane vai pôr este roteiro no ar automaticamente à hora escolhida.</translation>
        </message>
        <message>
            <source>Set Auto-start</source>
            <translation>Ativar início automático</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>GO ON AIR</source>
            <translation>ENTRAR NO AR</translation>
        </message>
        <message>
            <source>Take the order of service live from the top</source>
            <translation>Pôr o roteiro ao vivo desde o início</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>PAUSA</translation>
        </message>
        <message>
            <source>Hold / resume — suspends auto-advance</source>
            <translation>Pausar / retomar: suspende o avanço automático</translation>
        </message>
        <message>
            <source>END SERVICE</source>
            <translation>FIM DO CULTO</translation>
        </message>
        <message>
            <source>Clear the live output, back to pre-service</source>
            <translation>Limpar a saída ao vivo e voltar ao pré-culto</translation>
        </message>
        <message>
            <source>RUN SHEET</source>
            <translation>ROTEIRO</translation>
        </message>
        <message>
            <source>NEXT UP</source>
            <translation>A SEGUIR</translation>
        </message>
        <message>
            <source>End of plan</source>
            <translation>Fim do plano</translation>
        </message>
        <message>
            <source>RESUME</source>
            <translation>RETOMAR</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueRowWidget</name>
        <message>
            <source>LIVE</source>
            <translation>AO VIVO</translation>
        </message>
        <message>
            <source>Delete this cue</source>
            <translation>Apagar este item</translation>
        </message>
        <message>
            <source>Hide the slides</source>
            <translation>Ocultar os slides</translation>
        </message>
        <message>
            <source>Show the slides</source>
            <translation>Mostrar os slides</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueSection</name>
        <message>
            <source>CUE</source>
            <translation>ITEM</translation>
        </message>
        <message>
            <source>Select a song cue to edit lyric presentation.</source>
            <translation>Selecione um item de canção para editar como a letra é mostrada.</translation>
        </message>
        <message>
            <source>LYRICS</source>
            <translation>LETRA</translation>
        </message>
        <message>
            <source>Slide cuts</source>
            <translation>Troca por slide</translation>
        </message>
        <message>
            <source>Scrolling</source>
            <translation>Rolagem</translation>
        </message>
        <message>
            <source>SPEED</source>
            <translation>VELOCIDADE</translation>
        </message>
        <message>
            <source>Lines per second. At 0 the lyrics follow the singing.</source>
            <translation>Linhas por segundo. Com 0, a letra segue o que é cantado.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionController</name>
        <message>
            <source>Song Bank</source>
            <translation>Banco de canções</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Bíblia</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionFollowControl</name>
        <message>
            <source>FOLLOW</source>
            <translation>SEGUIR</translation>
        </message>
        <message>
            <source>Follow — detection takes songs and verses live and follows the slides.</source>
            <translation>Seguir: a detecção põe canções e versículos ao vivo e segue os slides.</translation>
        </message>
        <message>
            <source>SUGGEST</source>
            <translation>SUGERIR</translation>
        </message>
        <message>
            <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
            <translation>Sugerir: a detecção continua em escuta e oferece o que ouviu; nunca muda as telas.</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>RETER</translation>
        </message>
        <message>
            <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
            <translation>Reter: a detecção continua em escuta mas nunca muda as telas. Ctrl+Shift+H liga ou desliga Reter.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionMicBanner</name>
        <message>
            <source>Detection microphone lost — listening stopped</source>
            <translation>O microfone de detecção foi perdido: a escuta parou</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionModelSection</name>
        <message>
            <source>Choose a detection model</source>
            <translation>Escolha um modelo de detecção</translation>
        </message>
        <message>
            <source>Whisper GGML model (*.bin)</source>
            <translation>Modelo Whisper GGML (*.bin)</translation>
        </message>
        <message>
            <source>Detection model</source>
            <translation>Modelo de detecção</translation>
        </message>
        <message>
            <source>Automatic (recommended)</source>
            <translation>Automático (recomendado)</translation>
        </message>
        <message>
            <source>Kelvane picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
            <translation>O Kelvane escolhe: Large v3 Turbo se este computador acompanhar; senão, Base</translation>
        </message>
        <message>
            <source>99 languages · most accurate, best for songs · needs a fast PC</source>
            <translation>99 idiomas · o mais preciso, o melhor para canções · precisa de um computador rápido</translation>
        </message>
        <message>
            <source>99 languages · fast on any PC</source>
            <translation>99 idiomas · rápido em qualquer computador</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>Escolher arquivo…</translation>
        </message>
        <message>
            <source>No detection model found. Reinstall Kelvane, or choose a model file.</source>
            <translation>Nenhum modelo de detecção encontrado. Reinstale o Kelvane ou escolha um arquivo de modelo.</translation>
        </message>
        <message>
            <source>On-device transcription needs a model.</source>
            <translation>A transcrição neste computador precisa de um modelo.</translation>
        </message>
        <message>
            <source>Using an included model.</source>
            <translation>É usado um modelo incluído.</translation>
        </message>
        <message>
            <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
            <translation>Este modelo só entende inglês: mude para Base — Multilingual (ou baixe um modelo multilíngue maior) para o idioma escolhido.</translation>
        </message>
        <message>
            <source>This language needs Large v3 Turbo, which is missing from this installation. Reinstall Kelvane to get it back.</source>
            <translation>Este idioma precisa do Large v3 Turbo, que falta nesta instalação. Reinstale o Kelvane para o recuperar.</translation>
        </message>
        <message>
            <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
            <translation>Para este idioma é usado o Large v3 Turbo em qualquer computador: o Base não o transcreve bem, e uma transcrição lenta é melhor que uma errada.</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo during a service, so Kelvane moved it to the faster model. You can still choose Turbo above.</source>
            <translation>Este computador ficou para trás com o Large v3 Turbo durante um culto, por isso o Kelvane mudou para o modelo mais rápido. Ainda pode escolher o Turbo acima.</translation>
        </message>
        <message>
            <source>Kelvane uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, Kelvane switches to Base by itself.</source>
            <translation>O Kelvane usa o Large v3 Turbo neste computador: com coros gravados acertou a canção muito mais vezes que o Base, e é o modelo mais preciso em todos os idiomas. Se ficar para trás durante um culto, o Kelvane muda para o Base sozinho.</translation>
        </message>
        <message>
            <source>Kelvane uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
            <translation>O Kelvane usa o Base neste computador: o Large v3 Turbo precisa de pelo menos %1 GB de memória e %2 threads de processador para acompanhar um culto ao vivo. Ainda pode escolher o Turbo acima.</translation>
        </message>
        <message>
            <source>The speech model does not know %1, so it listens for the language by itself.</source>
            <translation>O modelo de fala não conhece %1, por isso reconhece o idioma sozinho.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSettingsDialog</name>
        <message>
            <source>Generic Whisper vocabulary.</source>
            <translation>Vocabulário geral do Whisper.</translation>
        </message>
        <message>
            <source>Detection Settings</source>
            <translation>Configurações de detecção</translation>
        </message>
        <message>
            <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
            <translation>Escolha o sistema de reconhecimento de fala e como deve escutar canções e Escritura.</translation>
        </message>
        <message>
            <source>Backend</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>Deepgram Cloud</source>
            <translation>Deepgram Cloud</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Padrão do sistema</translation>
        </message>
        <message>
            <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) Kelvane should listen to. Changing this restarts detection on the new input.</source>
            <translation>Escolha o microfone, a interface de áudio ou a entrada de loopback (ex.: BlackHole) que o Kelvane deve escutar. Ao mudar, a detecção reinicia com a nova entrada.</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>Entrada de áudio</translation>
        </message>
        <message>
            <source>English (default)</source>
            <translation>Inglês (padrão)</translation>
        </message>
        <message>
            <source>Auto (multilingual)</source>
            <translation>Automático (multilíngue)</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Identify songs by sound</source>
            <translation>Reconhecer canções pelo som</translation>
        </message>
        <message>
            <source>When a recording in the bank is playing, Kelvane takes that song live and — if it has learned timing — follows it.</source>
            <translation>Quando toca uma gravação do banco, o Kelvane põe essa canção ao vivo e, se tiver tempos aprendidos, segue-a.</translation>
        </message>
        <message>
            <source>Song Bank — Acoustic ID</source>
            <translation>Banco de canções: identificação pelo som</translation>
        </message>
        <message>
            <source>Operator Voice Commands</source>
            <translation>Comandos de voz do operador</translation>
        </message>
        <message>
            <source>Show command toast</source>
            <translation>Mostrar aviso de comando</translation>
        </message>
        <message>
            <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you're confident.</source>
            <translation>Mostra por um momento os comandos reconhecidos no fundo do painel para confirmar o que foi ouvido. Desligue quando já tiver confiança.</translation>
        </message>
        <message>
            <source>Toggle the operator mic via the toolbar's microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
            <translation>Ligue o microfone do operador pelo ícone do microfone na barra de ferramentas. Os comandos são ditos em inglês: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</translation>
        </message>
        <message>
            <source>Spoken Verse Navigation</source>
            <translation>Avançar versículos por voz</translation>
        </message>
        <message>
            <source>Let the preacher move the reading</source>
            <translation>Deixar o pregador avançar a leitura</translation>
        </message>
        <message>
            <source>While a reading is live, "next verse" or "go back a verse" moves it. Quoting the passage — "the verse says…" — does not.</source>
            <translation>Enquanto uma leitura está ao vivo, frases em inglês como “next verse” ou “go back a verse” a movem. Citar a passagem (“the verse says…”) não a move.</translation>
        </message>
        <message>
            <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
            <translation>Só quando a Escritura já está na tela, só dentro dessa passagem e no máximo um passo a cada poucos segundos. O operador pode sempre corrigir.</translation>
        </message>
        <message>
            <source>Online Song ID</source>
            <translation>Identificação de canções online</translation>
        </message>
        <message>
            <source>Look up unknown songs online</source>
            <translation>Procurar online as canções desconhecidas</translation>
        </message>
        <message>
            <source>When a song isn't in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
            <translation>Se uma canção não estiver no plano nem na biblioteca, pede a um serviço online que a identifique pela letra cantada. Envia um trecho curto da transcrição para fora do seu computador.</translation>
        </message>
        <message>
            <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
            <translation>Só dá o nome da canção, nunca a letra. Se já estiver na biblioteca, é adicionada ao plano; senão, é indicado o SongSelect, onde a importa com a sua licença CCLI. Nada entra ao vivo sozinho.</translation>
        </message>
        <message>
            <source>Spoken Scripture</source>
            <translation>Escritura falada</translation>
        </message>
        <message>
            <source>Send a heard verse straight to Program</source>
            <translation>Enviar direto para o programa o versículo ouvido</translation>
        </message>
        <message>
            <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
            <translation>Uma referência que já está no roteiro salta sempre para esse item: foi você que a pôs lá, por isso é para mostrar. Isto vai um passo além: um versículo SEM item é criado e posto ao vivo na hora. Desligado por padrão, porque a maioria dos operadores quer vê-lo antes da congregação.</translation>
        </message>
        <message>
            <source>Detection Diagnostics</source>
            <translation>Diagnóstico da detecção</translation>
        </message>
        <message>
            <source>Log detection trace</source>
            <translation>Registrar o rastro da detecção</translation>
        </message>
        <message>
            <source>Reveal</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Voice-activity detection</source>
            <translation>Detecção de voz</translation>
        </message>
        <message>
            <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren't detected.</source>
            <translation>Uma correspondência de canção abaixo deste valor é ignorada. Aumente-o se for escolhida a canção errada; diminua-o se canções reais não forem detectadas.</translation>
        </message>
        <message>
            <source>Open Source Licenses</source>
            <translation>Licenças de código aberto</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Whisper recognises the spoken language as it listens. Slightly slower but useful for bilingual services.</source>
            <translation>O Whisper reconhece o idioma falado enquanto escuta. Um pouco mais lento, mas útil em cultos bilíngues.</translation>
        </message>
        <message>
            <source>Writes everything Kelvane hears, and the references it found, to a log file to help improve accuracy. Turn it off afterwards — the file keeps growing.</source>
            <translation>Grava num arquivo de registro tudo o que o Kelvane ouve e as referências que encontrou, para melhorar a precisão. Desligue depois: o arquivo não para de crescer.</translation>
        </message>
        <message>
            <source>ADVANCED — LISTENING LEVELS</source>
            <translation>AVANÇADO: NÍVEIS DE ESCUTA</translation>
        </message>
        <message>
            <source>Skip silence to spare the computer and avoid words nobody said.</source>
            <translation>Pular o silêncio para poupar o computador e evitar palavras que ninguém disse.</translation>
        </message>
        <message>
            <source>The defaults suit most rooms: change these only if quiet voices are missed or Kelvane hears words in music that has none.</source>
            <translation>Os valores padrão servem para a maioria dos ambientes: altere-os só se vozes baixas não forem ouvidas ou se o Kelvane ouvir palavras em música que não as tem.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSuggestionBanner</name>
        <message>
            <source>DETECTION SUGGESTS</source>
            <translation>A DETECÇÃO SUGERE</translation>
        </message>
        <message>
            <source>TAKE LIVE</source>
            <translation>PÔR AO VIVO</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Descartar</translation>
        </message>
    </context>
    <context>
        <name>ryx::DocumentError</name>
        <message>
            <source>“%1” isn't a Kelvane file.</source>
            <translation>“%1” não é um arquivo do Kelvane.</translation>
        </message>
        <message>
            <source>This file was made by a newer Kelvane (format %1). Update Kelvane to open it.</source>
            <translation>Este arquivo foi criado por um Kelvane mais recente (formato %1). Atualize o Kelvane para o abrir.</translation>
        </message>
        <message>
            <source>Couldn't read or write the package: %1</source>
            <translation>Não foi possível ler ou gravar o pacote: %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::DocumentWrite</name>
        <message>
            <source>Couldn't write %1</source>
            <translation>Não foi possível gravar %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::EditWorkspace</name>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>EDITAR</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>Adicionar item</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>AO VIVO</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>Editar item…</translation>
        </message>
        <message>
            <source>Label Color</source>
            <translation>Cor do rótulo</translation>
        </message>
        <message>
            <source>Pick a cue to edit</source>
            <translation>Escolha um item para editar</translation>
        </message>
        <message>
            <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
            <translation>Aqui se preparam os conteúdos. Clique em qualquer item à esquerda para rever ou reescrever os seus slides; o que está ao vivo não é afetado.</translation>
        </message>
        <message>
            <source>SKIP</source>
            <translation>SALTAR</translation>
        </message>
        <message>
            <source>TOO LONG</source>
            <translation>LONGO DEMAIS</translation>
        </message>
        <message>
            <source>Too long for a lower third. Right-click → Split in Two.</source>
            <translation>Longo demais para uma faixa inferior. Clique direito → Dividir em dois.</translation>
        </message>
        <message>
            <source>Reflow…</source>
            <translation>Redistribuir…</translation>
        </message>
        <message>
            <source>In-place lyric editor with per-section slides.</source>
            <translation>Editor de letra no próprio lugar, com slides por seção.</translation>
        </message>
        <message>
            <source>Slide Grid…</source>
            <translation>Grelha de slides…</translation>
        </message>
        <message>
            <source>Full slide-grid view — click a slide to take it live.</source>
            <translation>Vista completa da grelha: clique num slide para o pôr ao vivo.</translation>
        </message>
        <message>
            <source>Edit this cue's title, kind, and slides.</source>
            <translation>Editar o título, o tipo e os slides deste item.</translation>
        </message>
        <message>
            <source>Edit Slide</source>
            <translation>Editar slide</translation>
        </message>
        <message>
            <source>This slide was removed while you were editing it, so your edit was not saved.</source>
            <translation>Este slide foi apagado enquanto o editava, por isso a sua edição não foi salva.</translation>
        </message>
        <message>
            <source>This slide was changed elsewhere while you were editing it.</source>
            <translation>Este slide foi alterado noutro lugar enquanto o editava.</translation>
        </message>
        <message>
            <source>Save your version over that change, or keep the other change?</source>
            <translation>Salvar a sua versão por cima dessa alteração ou manter a outra alteração?</translation>
        </message>
        <message>
            <source>Save My Version</source>
            <translation>Salvar a minha versão</translation>
        </message>
        <message>
            <source>Keep the Other Change</source>
            <translation>Manter a outra alteração</translation>
        </message>
        <message>
            <source>Edit Slide…</source>
            <translation>Editar slide…</translation>
        </message>
        <message>
            <source>Split in Two</source>
            <translation>Dividir em dois</translation>
        </message>
        <message>
            <source>Enable (show live)</source>
            <translation>Ativar (mostrar ao vivo)</translation>
        </message>
        <message>
            <source>Disable (skip live)</source>
            <translation>Desativar (saltar ao vivo)</translation>
        </message>
        <message>
            <source>Apply Theme (this cue)</source>
            <translation>Aplicar tema (este item)</translation>
        </message>
        <message>
            <source>Transition (this cue)</source>
            <translation>Transição (este item)</translation>
        </message>
        <message>
            <source>Background Media…</source>
            <translation>Fundo de mídia…</translation>
        </message>
        <message>
            <source>Choose background media</source>
            <translation>Escolher fundo de mídia</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Escala</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>Limpar fundo</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExperimentalFeaturesDialog</name>
        <message>
            <source>Experimental Features</source>
            <translation>Funções experimentais</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExportText</name>
        <message>
            <source>a licensed translation</source>
            <translation>uma versão licenciada</translation>
        </message>
        <message>
            <source>[The text of %1 is licensed and was not exported. Open this document in Kelvane to display it.]</source>
            <translation>[O texto de %1 é licenciado e não foi exportado. Abra este documento no Kelvane para o mostrar.]</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasDownloadDialog</name>
        <message>
            <source>Extras Download Manager</source>
            <translation>Gerenciador de downloads de extras</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Baixar</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Falhou</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Baixado</translation>
        </message>
        <message>
            <source>Not downloaded</source>
            <translation>Não baixado</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasManager</name>
        <message>
            <source>Cannot write to %1</source>
            <translation>Não é possível gravar em %1</translation>
        </message>
        <message>
            <source>No readable Bible translation in this package.</source>
            <translation>Este pacote não tem nenhuma versão da Bíblia legível.</translation>
        </message>
    </context>
    <context>
        <name>ryx::FeedChecker</name>
        <message>
            <source>The update server answered with an error (HTTP %1).</source>
            <translation>O servidor de atualizações respondeu com um erro (HTTP %1).</translation>
        </message>
        <message>
            <source>The update server could not be reached.</source>
            <translation>Não foi possível conectar ao servidor de atualizações.</translation>
        </message>
        <message>
            <source>The update feed arrived incomplete.</source>
            <translation>A lista de atualizações chegou incompleta.</translation>
        </message>
        <message>
            <source>The update server did not answer in time.</source>
            <translation>O servidor de atualizações não respondeu a tempo.</translation>
        </message>
        <message>
            <source>The update feed is too large (over 1 MiB).</source>
            <translation>A lista de atualizações é grande demais (mais de 1 MiB).</translation>
        </message>
        <message>
            <source>The update feed moved to an address that is not secure.</source>
            <translation>A lista de atualizações mudou para um endereço que não é seguro.</translation>
        </message>
        <message>
            <source>The update feed could not be read.</source>
            <translation>Não foi possível ler a lista de atualizações.</translation>
        </message>
        <message>
            <source>The update address does not lead to an update feed.</source>
            <translation>O endereço de atualizações não leva a uma lista de atualizações.</translation>
        </message>
        <message>
            <source>The update feed offers no version this program can use.</source>
            <translation>A lista de atualizações não oferece nenhuma versão que este programa possa usar.</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>Atualização do programa</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>Não foi possível procurar atualizações.</translation>
        </message>
        <message>
            <source>%1 %2 is up to date.</source>
            <translation>O %1 %2 está atualizado.</translation>
        </message>
        <message>
            <source>%1 %2 is available; you have %3.</source>
            <translation>Já está disponível o %1 %2; você tem o %3.</translation>
        </message>
        <message>
            <source>Release notes: %1</source>
            <translation>Novidades: %1</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>Novidades</translation>
        </message>
    </context>
    <context>
        <name>ryx::HotPlugBanner</name>
        <message>
            <source>DISPLAY LOST</source>
            <translation>TELA PERDIDA</translation>
        </message>
        <message>
            <source>REASSIGN</source>
            <translation>REATRIBUIR</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Tela</translation>
        </message>
        <message>
            <source> (+%1 more)</source>
            <translation> (e mais %1)</translation>
        </message>
        <message>
            <source>%1%2 disconnected — Ctrl+Shift+, to reassign</source>
            <translation>%1%2 desconectada: Ctrl+Shift+, para reatribuir</translation>
        </message>
    </context>
    <context>
        <name>ryx::ImportWizardDialog</name>
        <message>
            <source>Import Wizard</source>
            <translation>Assistente de importação</translation>
        </message>
        <message>
            <source>IMPORT WIZARD</source>
            <translation>ASSISTENTE DE IMPORTAÇÃO</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>ORIGEM</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>PRÉ-VISUALIZAÇÃO</translation>
        </message>
        <message>
            <source>IMPORT</source>
            <translation>IMPORTAR</translation>
        </message>
        <message>
            <source>SUMMARY</source>
            <translation>RESUMO</translation>
        </message>
        <message>
            <source>Drop files here, or use “Add files…”</source>
            <translation>Solte arquivos aqui ou use “Adicionar arquivos…”</translation>
        </message>
        <message>
            <source>Add files…</source>
            <translation>Adicionar arquivos…</translation>
        </message>
        <message>
            <source>Add ProPresenter folder…</source>
            <translation>Adicionar pasta do ProPresenter…</translation>
        </message>
        <message>
            <source>Take every presentation under a folder, including a whole ProPresenter library, in one pass.</source>
            <translation>Pega de uma vez todas as apresentações de uma pasta, incluindo uma biblioteca inteira do ProPresenter.</translation>
        </message>
        <message>
            <source>Detected items — click Import to proceed.</source>
            <translation>Itens encontrados: clique em Importar para continuar.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Seguinte</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>1 file queued</source>
            <translation>1 arquivo na fila</translation>
        </message>
        <message>
            <source>%1 files queued</source>
            <translation>%1 arquivos na fila</translation>
        </message>
        <message>
            <source>Nothing found</source>
            <translation>Nada encontrado</translation>
        </message>
        <message>
            <source>No ProPresenter presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProPresenter home folder, they live under Libraries.</source>
            <translation>Não há apresentações do ProPresenter em
%1

As apresentações são arquivos .pro ou .pro7. Se esta for a pasta principal do ProPresenter, ficam dentro de Libraries.</translation>
        </message>
        <message>
            <source>Folder added</source>
            <translation>Pasta adicionada</translation>
        </message>
        <message>
            <source>Found %1 presentation(s); %2 were already on the list.</source>
            <translation>Foram encontradas %1 apresentações; %2 já estavam na lista.</translation>
        </message>
        <message>
            <source>Add files to import</source>
            <translation>Adicionar arquivos para importar</translation>
        </message>
        <message>
            <source>Choose a ProPresenter folder</source>
            <translation>Escolha uma pasta do ProPresenter</translation>
        </message>
    </context>
    <context>
        <name>ryx::KelvaneEngine</name>
        <message>
            <source>Lower Third — Static</source>
            <translation>Faixa inferior: fixa</translation>
        </message>
        <message>
            <source>Lower Third — Animated</source>
            <translation>Faixa inferior: animada</translation>
        </message>
    </context>
    <context>
        <name>ryx::LanesSection</name>
        <message>
            <source>LANES</source>
            <translation>PISTAS</translation>
        </message>
        <message>
            <source>Audience Visual</source>
            <translation>Imagem para o público</translation>
        </message>
        <message>
            <source>Stage Confidence</source>
            <translation>Apoio no palco</translation>
        </message>
        <message>
            <source>Stream Graphic</source>
            <translation>Gráfico da transmissão</translation>
        </message>
        <message>
            <source>Utility</source>
            <translation>Utilitários</translation>
        </message>
        <message>
            <source>Audio / Translation</source>
            <translation>Áudio / Tradução</translation>
        </message>
    </context>
    <context>
        <name>ryx::LaunchPromptPill</name>
        <message>
            <source>Waiting for a quiet moment so it doesn't interrupt a live service. Click to open it now.</source>
            <translation>À espera de um momento calmo para não interromper um culto ao vivo. Clique para abrir agora.</translation>
        </message>
        <message>
            <source>TOUR</source>
            <translation>TOUR</translation>
        </message>
        <message>
            <source>WHAT'S NEW</source>
            <translation>NOVIDADES</translation>
        </message>
        <message>
            <source>PRIVACY CHOICE</source>
            <translation>PRIVACIDADE</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnTimingDialog</name>
        <message>
            <source>Learn Timing</source>
            <translation>Aprender tempos</translation>
        </message>
        <message>
            <source>LEARN TIMING</source>
            <translation>APRENDER TEMPOS</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>Desfazer (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>Refazer (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>%1 / %2 slides</source>
            <translation>%1 / %2 slides</translation>
        </message>
        <message>
            <source>%1 px/s</source>
            <translation>%1 px/s</translation>
        </message>
        <message>
            <source>Mark Slide %1</source>
            <translation>Marcar slide %1</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>SEGUINTE</translation>
        </message>
        <message>
            <source>playhead %1</source>
            <translation>posição %1</translation>
        </message>
        <message>
            <source>start detection (acoustic ID on) and play the recording</source>
            <translation>inicie a detecção (com identificação pelo som) e reproduza a gravação</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide.</source>
            <translation>Esta canção foi alterada noutro lugar enquanto Aprender tempos estava aberto. Cada marca fica com o seu slide.</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide; the marks of %n slide(s) that are gone were removed.</source>
            <translation>
                <numerusform>Esta canção foi alterada noutro lugar enquanto Aprender tempos estava aberto. Cada marca fica com o seu slide; a marca de %n slide que já não existe foi retirada.</numerusform>
                <numerusform>Esta canção foi alterada noutro lugar enquanto Aprender tempos estava aberto. Cada marca fica com o seu slide; as marcas de %n slides que já não existem foram retiradas.</numerusform>
            </translation>
        </message>
        <message>
            <source>All placed</source>
            <translation>Todos colocados</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnedTranscriptionsDialog</name>
        <message>
            <source>Learned Transcriptions</source>
            <translation>Transcrições aprendidas</translation>
        </message>
        <message>
            <source>CAPTURE A CORRECTION</source>
            <translation>REGISTRAR UMA CORREÇÃO</translation>
        </message>
        <message>
            <source>Pick a cue…</source>
            <translation>Escolha um item…</translation>
        </message>
        <message>
            <source>What Whisper heard, verbatim…</source>
            <translation>O que o Whisper ouviu, palavra por palavra…</translation>
        </message>
        <message>
            <source>Confidence: 80%</source>
            <translation>Confiança: 80%</translation>
        </message>
        <message>
            <source>Clear All</source>
            <translation>Limpar tudo</translation>
        </message>
        <message>
            <source>Learning from your corrections is not available yet; Kelvane already learns from your song lyrics.</source>
            <translation>Aprender com as suas correções ainda não está disponível; o Kelvane já aprende com as letras das suas canções.</translation>
        </message>
        <message>
            <source>No corrections yet. Capture one above to help Kelvane recognise songs better.</source>
            <translation>Ainda não há correções. Registre uma acima para ajudar o Kelvane a reconhecer melhor as canções.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibraryClaim</name>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Make sure the folder is not read-only, then start Kelvane again.</source>
            <translation>O Kelvane não consegue gravar na sua pasta de dados (%1), por isso não consegue abrir a biblioteca. Verifique se a pasta não é só de leitura e abra o Kelvane de novo.</translation>
        </message>
        <message>
            <source>The disk that holds Kelvane's data folder (%1) is full, so Kelvane cannot open the library. Free some space, then start Kelvane again.</source>
            <translation>O disco que contém a pasta de dados do Kelvane (%1) está cheio, por isso o Kelvane não consegue abrir a biblioteca. Libere espaço e abra o Kelvane de novo.</translation>
        </message>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Check the folder and the disk, then start Kelvane again.</source>
            <translation>O Kelvane não consegue gravar na sua pasta de dados (%1), por isso não consegue abrir a biblioteca. Verifique a pasta e o disco e abra o Kelvane de novo.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySafetyBanner</name>
        <message>
            <source>RESTORE BACKUP</source>
            <translation>RESTAURAR CÓPIA</translation>
        </message>
        <message>
            <source>SHOW FILE</source>
            <translation>MOSTRAR ARQUIVO</translation>
        </message>
        <message>
            <source>SHOW BACKUPS</source>
            <translation>MOSTRAR CÓPIAS</translation>
        </message>
        <message>
            <source>START FRESH</source>
            <translation>COMEÇAR DO ZERO</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
            <translation>BIBLIOTECA POSTA DE LADO: GRAVAÇÃO PAUSADA</translation>
        </message>
        <message>
            <source>Your library could not be opened (%1). It was moved aside, not deleted. Restore the latest backup, or start fresh to resume saving.</source>
            <translation>Não foi possível abrir a sua biblioteca (%1). Foi posta de lado, não apagada. Restaure a cópia de segurança mais recente ou comece do zero para voltar a salvar.</translation>
        </message>
        <message>
            <source>RESTORED — RESTART TO LOAD</source>
            <translation>RESTAURADA: REINICIE PARA CARREGAR</translation>
        </message>
        <message>
            <source>The latest backup is back in place. Restart Kelvane when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
            <translation>A cópia de segurança mais recente já está no lugar. Reinicie o Kelvane quando quiser carregá-la; até lá a gravação continua pausada para que nada do que está na tela a substitua.</translation>
        </message>
        <message>
            <source>LIBRARY RESTORED FROM A BACKUP</source>
            <translation>BIBLIOTECA RESTAURADA DE UMA CÓPIA</translation>
        </message>
        <message>
            <source>Kelvane closed while it was putting a backup back; the backup is now in place and saving goes on as usual. The library it replaced was moved aside, not deleted.</source>
            <translation>O Kelvane fechou enquanto restaurava uma cópia de segurança; a cópia já está no lugar e a gravação continua normalmente. A biblioteca substituída foi posta de lado, não apagada.</translation>
        </message>
        <message>
            <source>CHANGES ARE NOT BEING SAVED</source>
            <translation>AS ALTERAÇÕES NÃO ESTÃO SENDO SALVAS</translation>
        </message>
        <message>
            <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
            <translation>Não foi encontrada nenhuma cópia de segurança legível. Use “Mostrar cópias” para escolher um arquivo manualmente.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongDelegate</name>
        <message>
            <source>Add to Cue Plan</source>
            <translation>Adicionar ao roteiro</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongList</name>
        <message>
            <source>No songs in the library yet.</source>
            <translation>Ainda não há canções na biblioteca.</translation>
        </message>
        <message>
            <source>No matches.</source>
            <translation>Nenhum resultado.</translation>
        </message>
        <message>
            <source>Preview Song</source>
            <translation>Pré-visualizar canção</translation>
        </message>
        <message>
            <source>Close preview</source>
            <translation>Fechar pré-visualização</translation>
        </message>
        <message>
            <source>Add to Cue Plan</source>
            <translation>Adicionar ao roteiro</translation>
        </message>
        <message>
            <source>Edit Song…</source>
            <translation>Editar canção…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>Aprender tempos…</translation>
        </message>
        <message>
            <source>Add this song to the cue plan first: timing is learned on its cue.</source>
            <translation>Adicione primeiro esta canção ao roteiro: os tempos são aprendidos no seu item.</translation>
        </message>
        <message>
            <source>Remove from Library</source>
            <translation>Remover da biblioteca</translation>
        </message>
        <message>
            <source>Remove %1 songs from Library</source>
            <translation>Remover %1 canções da biblioteca</translation>
        </message>
        <message>
            <source>Remove "%1" from the library? Cues already in the plan keep their words.</source>
            <translation>Remover “%1” da biblioteca? Os itens que já estão no plano mantêm a letra.</translation>
        </message>
        <message>
            <source>Remove %1 songs from the library? Cues already in the plan keep their words.</source>
            <translation>Remover %1 canções da biblioteca? Os itens que já estão no plano mantêm a letra.</translation>
        </message>
        <message>
            <source>the Library</source>
            <translation>a biblioteca</translation>
        </message>
    </context>
    <context>
        <name>ryx::LiveOutputWindow</name>
        <message>
            <source>Kelvane Output</source>
            <translation>Saída do Kelvane</translation>
        </message>
    </context>
    <context>
        <name>ryx::LookEditorDialog</name>
        <message>
            <source>Look Editor</source>
            <translation>Editor de visuais</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>VISUAIS</translation>
        </message>
        <message>
            <source>New Look</source>
            <translation>Novo visual</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Edit Look</source>
            <translation>Editar visual</translation>
        </message>
        <message>
            <source>ON SCREEN NOW</source>
            <translation>NA TELA AGORA</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>Ativar ao vivo</translation>
        </message>
        <message>
            <source>Each screen can have its own theme and visible layers under this Look.</source>
            <translation>Com este visual, cada tela pode ter o seu próprio tema e as suas camadas visíveis.</translation>
        </message>
        <message>
            <source>IDENTITY</source>
            <translation>IDENTIDADE</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Look name</source>
            <translation>Nome do visual</translation>
        </message>
        <message>
            <source>ALL SCREENS</source>
            <translation>TODAS AS TELAS</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>(per-screen)</source>
            <translation>(por tela)</translation>
        </message>
        <message>
            <source>PER-SCREEN SETTINGS</source>
            <translation>CONFIGURAÇÕES POR TELA</translation>
        </message>
        <message>
            <source>The look you were editing was deleted in another window.</source>
            <translation>O visual que você editava foi apagado noutra janela.</translation>
        </message>
        <message>
            <source>This look</source>
            <translation>Este visual</translation>
        </message>
        <message>
            <source>Every screen follows its own setting below.</source>
            <translation>Cada tela segue a sua própria configuração abaixo.</translation>
        </message>
        <message>
            <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
            <translation>Todas as telas usam este tema, seja qual for o item. Uma tela com tema próprio abaixo tem prioridade.</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>AO VIVO</translation>
        </message>
        <message>
            <source>(No screens defined in this presentation)</source>
            <translation>(Esta apresentação não tem telas definidas)</translation>
        </message>
        <message>
            <source>(no override)</source>
            <translation>(sem substituição)</translation>
        </message>
        <message>
            <source>Override</source>
            <translation>Substituir</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>Camadas</translation>
        </message>
        <message>
            <source>LAYER</source>
            <translation>CAMADA</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>OPACIDADE</translation>
        </message>
        <message>
            <source>BLEND</source>
            <translation>MESCLA</translation>
        </message>
        <message>
            <source>TRANSITION</source>
            <translation>TRANSIÇÃO</translation>
        </message>
        <message>
            <source>Delete Look</source>
            <translation>Apagar visual</translation>
        </message>
        <message>
            <source>Delete “%1”? This cannot be undone.</source>
            <translation>Apagar “%1”? Não é possível desfazer.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LooksWorkspace</name>
        <message>
            <source>LIVE</source>
            <translation>AO VIVO</translation>
        </message>
        <message>
            <source>THEMES</source>
            <translation>TEMAS</translation>
        </message>
        <message>
            <source>Edit Themes</source>
            <translation>Editar temas</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>VISUAIS</translation>
        </message>
        <message>
            <source>Edit Looks</source>
            <translation>Editar visuais</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>Ativar</translation>
        </message>
        <message>
            <source>Delete theme</source>
            <translation>Apagar tema</translation>
        </message>
        <message>
            <source>Delete %1 themes</source>
            <translation>Apagar %1 temas</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>Apagar este tema? Não é possível desfazer.</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>Apagar %1 temas? Não é possível desfazer.</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>Apagar temas</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdForm</name>
        <message>
            <source>Title Preview</source>
            <translation>Pré-visualização do título</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>Faixa inferior</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>FAIXA INFERIOR</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>TÍTULO</translation>
        </message>
        <message>
            <source>e.g. Ruth Abernathy</source>
            <translation>ex.: Ruth Abernathy</translation>
        </message>
        <message>
            <source>SUBTITLE (optional)</source>
            <translation>SUBTÍTULO (opcional)</translation>
        </message>
        <message>
            <source>e.g. Senior Pastor, Harbour Street Fellowship</source>
            <translation>ex.: Pastora titular, Comunidade da Rua do Porto</translation>
        </message>
        <message>
            <source>Theme default (%1)</source>
            <translation>Padrão do tema (%1)</translation>
        </message>
        <message>
            <source>DESIGN</source>
            <translation>DESIGN</translation>
        </message>
        <message>
            <source>Hide automatically</source>
            <translation>Ocultar automaticamente</translation>
        </message>
        <message>
            <source> s</source>
            <translation> s</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Esquerda</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Direita</translation>
        </message>
        <message>
            <source>ALIGNMENT</source>
            <translation>ALINHAMENTO</translation>
        </message>
        <message>
            <source>BOTTOM MARGIN</source>
            <translation>MARGEM INFERIOR</translation>
        </message>
        <message>
            <source>BACKGROUND OPACITY</source>
            <translation>OPACIDADE DO FUNDO</translation>
        </message>
        <message>
            <source>TITLE SIZE</source>
            <translation>TAMANHO DO TÍTULO</translation>
        </message>
        <message>
            <source>SUBTITLE SIZE</source>
            <translation>TAMANHO DO SUBTÍTULO</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>DESTAQUE</translation>
        </message>
        <message>
            <source>TEXT COLOR</source>
            <translation>COR DO TEXTO</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Accent Color</source>
            <translation>Cor de destaque</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Cor do texto</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdsDialog</name>
        <message>
            <source>Lower Thirds</source>
            <translation>Faixas inferiores</translation>
        </message>
        <message>
            <source>LOWER THIRDS</source>
            <translation>FAIXAS INFERIORES</translation>
        </message>
        <message>
            <source>New lower third</source>
            <translation>Nova faixa inferior</translation>
        </message>
        <message>
            <source>No lower thirds yet</source>
            <translation>Ainda não há faixas inferiores</translation>
        </message>
        <message>
            <source>Tap + to create one — e.g. speaker name and role.</source>
            <translation>Toque em + para criar uma, ex.: com o nome e a função de quem fala.</translation>
        </message>
        <message>
            <source>Create Lower Third</source>
            <translation>Criar faixa inferior</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(sem título)</translation>
        </message>
        <message>
            <source>hides after %1 s</source>
            <translation>oculta-se após %1 s</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>HIDE</source>
            <translation>OCULTAR</translation>
        </message>
        <message>
            <source>FIRE</source>
            <translation>LANÇAR</translation>
        </message>
        <message>
            <source>This lower third was deleted in another window. Save to keep it.</source>
            <translation>Esta faixa inferior foi apagada noutra janela. Salve para a manter.</translation>
        </message>
        <message>
            <source>This lower third</source>
            <translation>Esta faixa inferior</translation>
        </message>
    </context>
    <context>
        <name>ryx::MacrosSection</name>
        <message>
            <source>MACROS</source>
            <translation>MACROS</translation>
        </message>
        <message>
            <source>Save current state</source>
            <translation>Salvar estado atual</translation>
        </message>
        <message>
            <source>Capture cursor + look + blank + lane state as a new scene group</source>
            <translation>Salva o cursor, o visual, a tela oculta e as pistas como um novo grupo de cena</translation>
        </message>
        <message>
            <source>Scene name</source>
            <translation>Nome da cena</translation>
        </message>
        <message>
            <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
            <translation>Não há grupos de cena. Use “Salvar estado atual” para salvar o cursor ao vivo, o visual, a tela oculta e as pistas num novo grupo de cena.</translation>
        </message>
        <message numerus="yes">
            <source>Trigger %n action(s)</source>
            <translation>
                <numerusform>Executar %n comando</numerusform>
                <numerusform>Executar %n comandos</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::MediaTray</name>
        <message>
            <source>All</source>
            <translation>Tudo</translation>
        </message>
        <message>
            <source>Favorites</source>
            <translation>Favoritos</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>Recentes</translation>
        </message>
        <message>
            <source>Photo</source>
            <translation>Foto</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeo</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Animado</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Áudio</translation>
        </message>
        <message>
            <source>Slides</source>
            <translation>Slides</translation>
        </message>
        <message>
            <source>Collapse / expand the media tray</source>
            <translation>Recolher / expandir a bandeja de mídia</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>MÍDIA</translation>
        </message>
        <message>
            <source>Search media…</source>
            <translation>Pesquisar mídia…</translation>
        </message>
        <message>
            <source>Show favorites only</source>
            <translation>Mostrar só favoritos</translation>
        </message>
        <message>
            <source>ADD FILES</source>
            <translation>ADICIONAR ARQUIVOS</translation>
        </message>
        <message>
            <source>Thumbnail size</source>
            <translation>Tamanho das miniaturas</translation>
        </message>
        <message>
            <source>%1 total</source>
            <translation>%1 no total</translation>
        </message>
        <message>
            <source>PLAYLISTS</source>
            <translation>LISTAS</translation>
        </message>
        <message>
            <source>New playlist, folder or smart playlist</source>
            <translation>Nova lista, pasta ou lista inteligente</translation>
        </message>
        <message>
            <source>Add media to the library</source>
            <translation>Adicionar mídia à biblioteca</translation>
        </message>
        <message>
            <source>New Playlist</source>
            <translation>Nova lista</translation>
        </message>
        <message>
            <source>New Playlist Folder</source>
            <translation>Nova pasta de listas</translation>
        </message>
        <message>
            <source>New Smart Playlist…</source>
            <translation>Nova lista inteligente…</translation>
        </message>
        <message>
            <source>Untitled Folder</source>
            <translation>Pasta sem título</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>Lista</translation>
        </message>
        <message>
            <source>New Smart Playlist</source>
            <translation>Nova lista inteligente</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>%1 pg</source>
            <translation>%1 pág.</translation>
        </message>
        <message>
            <source>MISSING</source>
            <translation>EM FALTA</translation>
        </message>
        <message>
            <source>Media file not found: %1</source>
            <translation>Arquivo de mídia não encontrado: %1</translation>
        </message>
        <message>
            <source>On screen now</source>
            <translation>Na tela agora</translation>
        </message>
        <message>
            <source>Playing as the background</source>
            <translation>Em reprodução como fundo</translation>
        </message>
        <message>
            <source>Playing — click again to stop</source>
            <translation>Em reprodução: clique de novo para parar</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>AO VIVO</translation>
        </message>
        <message>
            <source>BG</source>
            <translation>FUNDO</translation>
        </message>
        <message>
            <source>PLAYING</source>
            <translation>EM CURSO</translation>
        </message>
        <message>
            <source>Drop files here, or click Add Files.</source>
            <translation>Solte arquivos aqui ou clique em Adicionar arquivos.</translation>
        </message>
        <message>
            <source>“%1” is empty</source>
            <translation>“%1” está vazia</translation>
        </message>
        <message>
            <source>Folders hold playlists, not media</source>
            <translation>As pastas contêm listas, não mídia</translation>
        </message>
        <message>
            <source>Select a playlist inside it, or right-click to add one.</source>
            <translation>Selecione uma lista dentro dela ou clique direito para adicionar uma.</translation>
        </message>
        <message>
            <source>This smart playlist's folder can't be found</source>
            <translation>A pasta desta lista inteligente não foi encontrada</translation>
        </message>
        <message>
            <source>This folder has no media in it</source>
            <translation>Esta pasta não tem mídia</translation>
        </message>
        <message>
            <source>Right-click the playlist to choose a folder.</source>
            <translation>Clique direito na lista para escolher uma pasta.</translation>
        </message>
        <message>
            <source>You can't add files to a smart playlist</source>
            <translation>Não é possível adicionar arquivos a uma lista inteligente</translation>
        </message>
        <message>
            <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
            <translation>Uma lista inteligente mostra o que estiver na sua pasta. Ponha os arquivos nessa pasta ou escolha outra lista.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>Abrir pasta</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>Remover dos favoritos</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>Favorito</translation>
        </message>
        <message>
            <source>Reveal in Explorer</source>
            <translation>Mostrar no Explorador</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Escala</translation>
        </message>
        <message>
            <source>Scale to Fit</source>
            <translation>Ajustar à tela</translation>
        </message>
        <message>
            <source>Scale to Fill</source>
            <translation>Preencher a tela</translation>
        </message>
        <message>
            <source>Stretch to Fill</source>
            <translation>Esticar para preencher</translation>
        </message>
        <message>
            <source>Scale + Blur</source>
            <translation>Ajustar + desfocar</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>Repetir</translation>
        </message>
        <message>
            <source>Play once</source>
            <translation>Reproduzir uma vez</translation>
        </message>
        <message>
            <source>Default (loop)</source>
            <translation>Padrão (repetir)</translation>
        </message>
        <message>
            <source>Default (play once)</source>
            <translation>Padrão (uma vez)</translation>
        </message>
        <message>
            <source>Color Tag</source>
            <translation>Etiqueta de cor</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nenhuma</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Vermelho</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Amarelo</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Roxo</translation>
        </message>
        <message>
            <source>Add to Playlist</source>
            <translation>Adicionar à lista</translation>
        </message>
        <message>
            <source>(no playlists)</source>
            <translation>(não há listas)</translation>
        </message>
        <message>
            <source>New Playlist…</source>
            <translation>Nova lista…</translation>
        </message>
        <message>
            <source>Remove from Playlist</source>
            <translation>Remover da lista</translation>
        </message>
        <message>
            <source>Layer</source>
            <translation>Camada</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Fundo</translation>
        </message>
        <message>
            <source>Foreground</source>
            <translation>Primeiro plano</translation>
        </message>
        <message>
            <source>Send to Background</source>
            <translation>Enviar para o fundo</translation>
        </message>
        <message>
            <source>Send Live</source>
            <translation>Enviar ao vivo</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>Limpar fundo</translation>
        </message>
        <message>
            <source>When Video Ends</source>
            <translation>Quando o vídeo acabar</translation>
        </message>
        <message>
            <source>Hold Last Frame</source>
            <translation>Manter o último quadro</translation>
        </message>
        <message>
            <source>Black After Last Frame</source>
            <translation>Preto após o último quadro</translation>
        </message>
        <message>
            <source>Clear After Last Frame</source>
            <translation>Limpar após o último quadro</translation>
        </message>
        <message>
            <source>Fade to Black</source>
            <translation>Esmaecer para preto</translation>
        </message>
        <message>
            <source>Fade to Clear</source>
            <translation>Esmaecer para vazio</translation>
        </message>
        <message>
            <source>Remove from library</source>
            <translation>Remover da biblioteca</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renomear</translation>
        </message>
        <message>
            <source>Smart Playlist Behavior</source>
            <translation>Comportamento da lista inteligente</translation>
        </message>
        <message>
            <source>Open File Location</source>
            <translation>Abrir local do arquivo</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>Mudar pasta…</translation>
        </message>
        <message>
            <source>Change Folder</source>
            <translation>Mudar pasta</translation>
        </message>
        <message>
            <source>Play Through</source>
            <translation>Reprodução contínua</translation>
        </message>
        <message>
            <source>Off — wait for me</source>
            <translation>Desligado: espera por você</translation>
        </message>
        <message>
            <source>In Order</source>
            <translation>Em ordem</translation>
        </message>
        <message>
            <source>Shuffle</source>
            <translation>Aleatório</translation>
        </message>
        <message>
            <source>Start Again After the Last</source>
            <translation>Recomeçar após o último</translation>
        </message>
        <message>
            <source>Show Each Picture For</source>
            <translation>Mostrar cada imagem durante</translation>
        </message>
        <message>
            <source>%1 seconds</source>
            <translation>%1 segundos</translation>
        </message>
        <message>
            <source>Start Playing</source>
            <translation>Começar a reproduzir</translation>
        </message>
        <message>
            <source>Stop Playing</source>
            <translation>Parar de reproduzir</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>Mover para</translation>
        </message>
        <message>
            <source>Top Level</source>
            <translation>Nível superior</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>the media bin</source>
            <translation>a bandeja de mídia</translation>
        </message>
        <message>
            <source>Delete “%1” and everything in it?</source>
            <translation>Apagar “%1” e todo o seu conteúdo?</translation>
        </message>
        <message>
            <source>%1 playlists and folders inside it will be deleted too. The media stays in the library.</source>
            <translation>Também serão apagadas %1 listas e pastas que estão dentro. A mídia continua na biblioteca.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Locate Missing File</source>
            <translation>Localizar arquivo em falta</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>Todos os arquivos (*)</translation>
        </message>
        <message>
            <source>Reconnected %1 files</source>
            <translation>%1 arquivos reconectados</translation>
        </message>
        <message>
            <source>Other missing files were also found in %1.</source>
            <translation>Outros arquivos em falta também foram encontrados em %1.</translation>
        </message>
        <message>
            <source>No folder chosen</source>
            <translation>Nenhuma pasta escolhida</translation>
        </message>
        <message>
            <source>Plays through on its own</source>
            <translation>Reproduz-se de seguida sozinha</translation>
        </message>
        <message>
            <source>No Photos yet</source>
            <translation>Ainda não há fotos</translation>
        </message>
        <message>
            <source>No Videos yet</source>
            <translation>Ainda não há vídeos</translation>
        </message>
        <message>
            <source>No Motions yet</source>
            <translation>Ainda não há fundos animados</translation>
        </message>
        <message>
            <source>No Audio yet</source>
            <translation>Ainda não há áudio</translation>
        </message>
        <message>
            <source>No Slides yet</source>
            <translation>Ainda não há slides</translation>
        </message>
    </context>
    <context>
        <name>ryx::MessagesSection</name>
        <message>
            <source>MESSAGES</source>
            <translation>MENSAGENS</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>LIMPAR</translation>
        </message>
        <message>
            <source>ROUTE</source>
            <translation>DESTINO</translation>
        </message>
        <message>
            <source>ALL</source>
            <translation>TUDO</translation>
        </message>
        <message>
            <source>STG</source>
            <translation>PLC</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>PÚB</translation>
        </message>
        <message>
            <source>Broadcast to every output (audience + stage)</source>
            <translation>Enviar para todas as saídas (público + palco)</translation>
        </message>
        <message>
            <source>Stage display only — operator → speaker channel</source>
            <translation>Só monitor de palco: do operador para o pregador</translation>
        </message>
        <message>
            <source>Audience only — ticker/announcement on the projector</source>
            <translation>Só público: aviso ou anúncio no projetor</translation>
        </message>
        <message>
            <source>Type a quick screen message…</source>
            <translation>Escreva uma mensagem rápida para a tela…</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>MOSTRAR</translation>
        </message>
        <message>
            <source>Save current message as a preset</source>
            <translation>Salvar esta mensagem como predefinida</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>Nome da predefinição</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Quick Screen is live</source>
            <translation>A tela rápida está ao vivo</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>PREDEFINIÇÕES</translation>
        </message>
        <message>
            <source>Delete preset</source>
            <translation>Apagar predefinição</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>RECENTES</translation>
        </message>
        <message>
            <source>CLEAR ALL</source>
            <translation>LIMPAR TUDO</translation>
        </message>
    </context>
    <context>
        <name>ryx::NDIInstallDialog</name>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>NDI NÃO INSTALADO</translation>
        </message>
        <message>
            <source>One-time setup</source>
            <translation>Configuração única</translation>
        </message>
        <message>
            <source>Kelvane ships without the NDI runtime so the binary stays small. Run the bundled fetch script once and the broadcast pipeline lights up:</source>
            <translation>O Kelvane é distribuído sem o NDI para que o programa ocupe pouco. Execute uma vez o script de download incluído e a transmissão fica ativa:</translation>
        </message>
        <message>
            <source>1.  Open the script folder (button below).</source>
            <translation>1.  Abra a pasta do script (botão abaixo).</translation>
        </message>
        <message>
            <source>2.  Run the fetch-ndi script and follow the prompts.</source>
            <translation>2.  Execute o script fetch-ndi e siga as instruções.</translation>
        </message>
        <message>
            <source>3.  Quit + relaunch Kelvane — the NDI badge turns from gray to teal once the SDK is detected.</source>
            <translation>3.  Feche e abra de novo o Kelvane: o selo do NDI passa de cinzento a turquesa quando é detectado.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>ryx::OnboardingDialog</name>
        <message>
            <source>Welcome to Kelvane</source>
            <translation>Boas-vindas ao Kelvane</translation>
        </message>
        <message>
            <source>Kelvane runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard's main areas. You can reopen it any time from Help → Welcome Tour.</source>
            <translation>O Kelvane leva o seu culto (canções, Escritura e sermão) às telas do público e do palco, e pode SEGUIR o culto sozinho, escutando. Este tour rápido mostra as áreas principais do painel. Pode reabri-lo quando quiser em Ajuda → Tour de boas-vindas.</translation>
        </message>
        <message>
            <source>Press Ctrl+K any time to open the command palette.</source>
            <translation>Pressione Ctrl+K a qualquer momento para abrir a paleta de comandos.</translation>
        </message>
        <message>
            <source>Library &amp; service plan</source>
            <translation>Biblioteca &amp; plano do culto</translation>
        </message>
        <message>
            <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song…); Kelvane auto-splits it into Verse / Chorus / Bridge.</source>
            <translation>A barra da esquerda é a sua BIBLIOTECA de canções e Escritura. Arraste um item, ou clique em +, para o adicionar ao ROTEIRO (a sequência do culto, de cima para baixo). Crie uma canção nova colando a letra (Arquivo → Nova canção…); o Kelvane divide-a sozinho em Estrofe / Refrão / Ponte.</translation>
        </message>
        <message>
            <source>Right-click a library song to edit it, or bring in ChordPro, ProPresenter and CCLI files with File → Import → File….</source>
            <translation>Clique direito numa canção da biblioteca para a editar, ou traga arquivos ChordPro, ProPresenter e CCLI com Arquivo → Importar → Arquivo….</translation>
        </message>
        <message>
            <source>Going live</source>
            <translation>Pôr ao vivo</translation>
        </message>
        <message>
            <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
            <translation>Um só clique num item ou num slide põe-no AO VIVO para o público na hora. O monitor grande de PROGRAMA à direita mostra exatamente o que a congregação vê. Use LIMPAR / PRETO para cortar uma tela, e PÚB / PLC para ativar cada saída.</translation>
        </message>
        <message>
            <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
            <translation>O monitor de programa, o sinal NDI e a gravação seguem o tema do público: o que você vê é o que eles veem.</translation>
        </message>
        <message>
            <source>AI auto-follow</source>
            <translation>Acompanhamento automático com IA</translation>
        </message>
        <message>
            <source>Press START to start detection. Kelvane transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they're spoken. Pick the engine (Whisper on-device or Deepgram) in Detection → Detection Settings….</source>
            <translation>Pressione INICIAR para começar a detecção. O Kelvane transcreve o microfone e acompanha o culto: reconhece a LETRA cantada das suas canções e avança os slides, e detecta as referências bíblicas assim que são ditas. Escolha o sistema (Whisper no computador ou Deepgram) em Detecção → Configurações de detecção….</translation>
        </message>
        <message>
            <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
            <translation>O modo automático trata canções e Escritura ao mesmo tempo; mude para CANÇÃO ou BÍBLIA para focar numa delas.</translation>
        </message>
        <message>
            <source>Acoustic song ID + tap-to-learn</source>
            <translation>Identificação pelo som + tocar para aprender</translation>
        </message>
        <message>
            <source>In Detection → Detection Settings… → Song Bank, add your own recordings so Kelvane recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing…, play the recording, and tap once at each slide — it then follows itself on playback.</source>
            <translation>Em Detecção → Configurações de detecção… → Banco de canções, adicione as suas próprias gravações para que o Kelvane reconheça uma canção pelo som (ótimo para músicas próprias e de estúdio). Para que os slides a sigam com precisão, clique direito na canção → Aprender tempos…, reproduza a gravação e toque uma vez em cada slide: depois ela segue-se sozinha na reprodução.</translation>
        </message>
        <message>
            <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
            <translation>Banda ao vivo? O acompanhamento da letra resolve isso sozinho, sem tempos.</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>Escritura</translation>
        </message>
        <message>
            <source>Say a reference ("John 3:16") and it displays; say "verse 10, verse 11" and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
            <translation>Diga uma referência (“João 3:16”) e ela aparece; diga “versículo 10, versículo 11” e avança dentro do capítulo. O separador BÍBLIA tem pesquisa, passagens e várias versões.</translation>
        </message>
        <message>
            <source>Detection → Detection Settings… → Spoken Scripture sends a heard verse straight to the output.</source>
            <translation>Detecção → Configurações de detecção… → Escritura falada envia um versículo ouvido direto para a saída.</translation>
        </message>
        <message>
            <source>Themes &amp; looks</source>
            <translation>Temas &amp; visuais</translation>
        </message>
        <message>
            <source>Style the audience output in Output → Themes… and the LOOKS tab — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme.</source>
            <translation>Defina o estilo da saída para o público em Saída → Temas… e no separador VISUAIS (fontes, cores, fundos, alinhamento) por tipo de conteúdo (letra ou Escritura). Um item pode ter o seu próprio tema.</translation>
        </message>
        <message>
            <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
            <translation>Os visuais permitem mudar uma cena visual inteira (tema + camadas) com um clique.</translation>
        </message>
        <message>
            <source>Record &amp; AI sermon notes</source>
            <translation>Gravação &amp; notas do sermão com IA</translation>
        </message>
        <message>
            <source>REC captures the sermon. Afterwards, Editors → Past Recordings… can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
            <translation>REC grava o sermão. Depois, Editores → Gravações anteriores… pode exportar a transcrição (TXT/SRT) e gerar NOTAS DO SERMÃO COM IA (tema, textos-chave, pontos principais e resumo), salvas num arquivo de texto.</translation>
        </message>
        <message>
            <source>The transcript is captured whenever detection is running during a recording.</source>
            <translation>A transcrição é guardada sempre que a detecção estiver ativa durante uma gravação.</translation>
        </message>
        <message>
            <source>Outputs, NDI &amp; streaming</source>
            <translation>Saídas, NDI &amp; transmissão</translation>
        </message>
        <message>
            <source>In Output → Screen Setup…, map physical displays to outputs (audience / stage). Kelvane can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from File → Extras Download….</source>
            <translation>Em Saída → Configuração de telas…, associe as telas físicas às saídas (público / palco). O Kelvane pode enviar o programa por NDI para o OBS/vMix, gravá-lo ou transmiti-lo por RTMP, e usar uma câmera, DeckLink SDI ou NDI como entrada de vídeo. Baixe modelos e pacotes de Bíblias opcionais em Arquivo → Baixar extras….</translation>
        </message>
        <message>
            <source>No second monitor? Disable an output and Kelvane previews it internally so you can rehearse.</source>
            <translation>Não tem um segundo monitor? Desative uma saída e o Kelvane mostra-a dentro da janela para poder ensaiar.</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Pular</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Seguinte</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
        </message>
    </context>
    <context>
        <name>ryx::OpenSourceLicensesDialog</name>
        <message>
            <source>Open Source Licenses</source>
            <translation>Licenças de código aberto</translation>
        </message>
        <message>
            <source>Kelvane includes the following third-party software.</source>
            <translation>O Kelvane inclui o seguinte software de terceiros.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorMicSession</name>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in Windows Settings ▸ Privacy &amp; security ▸ Microphone.</source>
            <translation>A permissão do microfone foi negada. Permita o Kelvane em Configurações do Windows ▸ Privacidade &amp; segurança ▸ Microfone.</translation>
        </message>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in System Settings ▸ Privacy &amp; Security ▸ Microphone.</source>
            <translation>A permissão do microfone foi negada. Permita o Kelvane em Ajustes do Sistema ▸ Privacidade &amp; Segurança ▸ Microfone.</translation>
        </message>
        <message>
            <source>The microphone could not be opened. Check that one is connected and chosen as the input in your sound settings.</source>
            <translation>Não foi possível abrir o microfone. Verifique se há um ligado e escolhido como entrada nas configurações de som.</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorVoiceController</name>
        <message>
            <source>Heard:</source>
            <translation>Ouvido:</translation>
        </message>
        <message>
            <source>Voice commands can't run here: on-device speech recognition isn't installed.</source>
            <translation>Os comandos de voz não funcionam aqui: o reconhecimento de fala no computador não está instalado.</translation>
        </message>
        <message>
            <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
            <translation>Os comandos de voz precisam de um modelo Whisper. Escolha um em Configurações de detecção.</translation>
        </message>
        <message>
            <source>The voice-command model could not be loaded.</source>
            <translation>Não foi possível carregar o modelo de comandos de voz.</translation>
        </message>
    </context>
    <context>
        <name>ryx::OutputControls</name>
        <message>
            <source>OUTPUT</source>
            <translation>SAÍDA</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>LIMPAR</translation>
        </message>
        <message>
            <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
            <translation>Parar de mostrar conteúdo: limpa o slide, a mídia, as telas ocultas e a tela rápida.</translation>
        </message>
        <message>
            <source>BLACK</source>
            <translation>PRETO</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>AO VIVO</translation>
        </message>
        <message>
            <source>TAKE</source>
            <translation>AVANÇAR</translation>
        </message>
        <message>
            <source>Advance to next slide (→)</source>
            <translation>Avançar para o próximo slide (→)</translation>
        </message>
        <message>
            <source>CLEAR TARGETS</source>
            <translation>O QUE LIMPAR</translation>
        </message>
        <message>
            <source>LAYERS</source>
            <translation>CAMADAS</translation>
        </message>
        <message>
            <source>TXT</source>
            <translation>TXT</translation>
        </message>
        <message>
            <source>Hide the slide text on the target output(s). Click again to restore.</source>
            <translation>Ocultar o texto do slide nas saídas escolhidas. Clique de novo para o repor.</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>MÍDIA</translation>
        </message>
        <message>
            <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
            <translation>Limpar a camada de mídia/vídeo nas saídas escolhidas. Clique de novo para a repor.</translation>
        </message>
        <message>
            <source>L3</source>
            <translation>FAIXA</translation>
        </message>
        <message>
            <source>Hide the lower third. Click again to bring it back.</source>
            <translation>Ocultar a faixa inferior. Clique de novo para a mostrar.</translation>
        </message>
        <message>
            <source>ALL CLR</source>
            <translation>LIMPAR TUDO</translation>
        </message>
        <message>
            <source>Clear everything on the output, and release any layer already cleared.</source>
            <translation>Limpar tudo o que está na saída e liberar as camadas já limpas.</translation>
        </message>
        <message>
            <source>OUTPUTS</source>
            <translation>SAÍDAS</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>MOSTRAR</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>LIG</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>DESL</translation>
        </message>
    </context>
    <context>
        <name>ryx::OutputPanel</name>
        <message>
            <source>TIMERS</source>
            <translation>TEMPORIZADORES</translation>
        </message>
        <message>
            <source>MESSAGES</source>
            <translation>MENSAGENS</translation>
        </message>
        <message>
            <source>MACROS</source>
            <translation>MACROS</translation>
        </message>
        <message>
            <source>LANES</source>
            <translation>PISTAS</translation>
        </message>
        <message>
            <source>ZONES</source>
            <translation>ZONAS</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>ITEM</translation>
        </message>
        <message>
            <source>0 zones</source>
            <translation>0 zonas</translation>
        </message>
        <message>
            <source>No zones yet. Open Output → Venues… (%1), Initialize a room model, Add Zone, then Switch to this venue.</source>
            <translation>Ainda não há zonas. Abra Saída → Locais… (%1), inicialize um modelo de sala, adicione uma zona e mude para este local.</translation>
        </message>
        <message>
            <source>Expand right panel</source>
            <translation>Expandir painel direito</translation>
        </message>
        <message>
            <source>Collapse right panel</source>
            <translation>Recolher painel direito</translation>
        </message>
    </context>
    <context>
        <name>ryx::PastRecordingsDialog</name>
        <message>
            <source>Past Recordings</source>
            <translation>Gravações anteriores</translation>
        </message>
        <message>
            <source>PAST RECORDINGS</source>
            <translation>GRAVAÇÕES ANTERIORES</translation>
        </message>
        <message>
            <source>0 recordings</source>
            <translation>0 gravações</translation>
        </message>
        <message>
            <source>No recordings yet.</source>
            <translation>Ainda não há gravações.</translation>
        </message>
        <message>
            <source>Hit the REC button in the toolbar to start one.</source>
            <translation>Pressione o botão REC na barra de ferramentas para começar uma.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>ryx::PixabayBrowserDialog</name>
        <message>
            <source>Stock Media</source>
            <translation>Mídia de banco</translation>
        </message>
        <message>
            <source>STOCK MEDIA · PIXABAY</source>
            <translation>MÍDIA DE BANCO · PIXABAY</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Imagens</translation>
        </message>
        <message>
            <source>Videos</source>
            <translation>Vídeos</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Pesquisar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Pixabay: %1</source>
            <translation>Pixabay: %1</translation>
        </message>
        <message>
            <source>Search or pick a category.</source>
            <translation>Pesquise ou escolha uma categoria.</translation>
        </message>
        <message>
            <source>Stock media needs a Pixabay API key, and none is set up on this computer.</source>
            <translation>A mídia de banco precisa de uma chave da API do Pixabay, e este computador não tem nenhuma configurada.</translation>
        </message>
        <message>
            <source>Searching…</source>
            <translation>Pesquisando…</translation>
        </message>
        <message>
            <source>No results.</source>
            <translation>Nenhum resultado.</translation>
        </message>
        <message>
            <source>%1 results — click to add to the media library.</source>
            <translation>%1 resultados: clique para adicionar à biblioteca de mídia.</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>Baixando…</translation>
        </message>
        <message>
            <source>Added to media library: %1</source>
            <translation>Adicionado à biblioteca de mídia: %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::PlanningCenterDialog</name>
        <message>
            <source>Import from Planning Center</source>
            <translation>Importar do Planning Center</translation>
        </message>
        <message>
            <source>Importing from Planning Center is not available yet.</source>
            <translation>Ainda não é possível importar do Planning Center.</translation>
        </message>
        <message>
            <source>Pull a plan's order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
            <translation>Traz como itens o roteiro de um plano. Só leitura: nada é gravado no Planning Center.</translation>
        </message>
        <message>
            <source>Importing service plans from Planning Center is not available yet.</source>
            <translation>Ainda não é possível importar planos de culto do Planning Center.</translation>
        </message>
        <message>
            <source>Sign in with Planning Center in your browser, then return to Kelvane. Nothing is stored but a revocable access token.</source>
            <translation>Entre com o Planning Center no navegador e volte ao Kelvane. Só é guardada uma permissão de acesso que pode revogar.</translation>
        </message>
        <message>
            <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
            <translation>USAR UM TOKEN DE ACESSO PESSOAL</translation>
        </message>
        <message>
            <source>App ID</source>
            <translation>ID da aplicação</translation>
        </message>
        <message>
            <source>Secret</source>
            <translation>Segredo</translation>
        </message>
        <message>
            <source>Use Token</source>
            <translation>Usar token</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreachingManagerDialog</name>
        <message>
            <source>Preaching Manager</source>
            <translation>Gerenciador de pregações</translation>
        </message>
        <message>
            <source>OUTLINE</source>
            <translation>ESBOÇO</translation>
        </message>
        <message>
            <source>AI ASSIST</source>
            <translation>AJUDA DE IA</translation>
        </message>
        <message>
            <source>Outline, scripture references, key points. Saved to the presentation file.</source>
            <translation>Esboço, referências bíblicas e pontos-chave. Salvo no arquivo da apresentação.</translation>
        </message>
        <message>
            <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
            <translation>Amplia o esboço com a ajuda da Anthropic. Só envia o que escrever abaixo; nada mais.</translation>
        </message>
        <message>
            <source>SCRIPTURE / TEXT</source>
            <translation>ESCRITURA / TEXTO</translation>
        </message>
        <message>
            <source>e.g. Hebrews 11:1-3</source>
            <translation>ex.: Hebreus 11:1-3</translation>
        </message>
        <message>
            <source>ANGLE / THEME</source>
            <translation>ABORDAGEM / TEMA</translation>
        </message>
        <message>
            <source>e.g. faith as confidence</source>
            <translation>ex.: a fé como confiança</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreferencesDialog</name>
        <message>
            <source>Account</source>
            <translation>Conta</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>Sem sessão iniciada</translation>
        </message>
        <message>
            <source>Sign In</source>
            <translation>Entrar</translation>
        </message>
        <message>
            <source>This Device</source>
            <translation>Este dispositivo</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Ações</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Delete Account</source>
            <translation>Apagar conta</translation>
        </message>
        <message>
            <source>Deleting your account removes your profile and data from Kelvane's servers, in line with GDPR.</source>
            <translation>Ao apagar a sua conta, o seu perfil e os seus dados são removidos dos servidores do Kelvane, de acordo com o RGPD.</translation>
        </message>
        <message>
            <source>Sign out of %1?</source>
            <translation>Sair de %1?</translation>
        </message>
        <message>
            <source>your account</source>
            <translation>a sua conta</translation>
        </message>
        <message>
            <source>Online Bibles and other account features stop on this computer until you sign in again.</source>
            <translation>As Bíblias online e outras funções da conta deixam de funcionar neste computador até entrar de novo.</translation>
        </message>
        <message>
            <source>Permanently delete your Kelvane account?</source>
            <translation>Apagar para sempre a sua conta Kelvane?</translation>
        </message>
        <message>
            <source>This permanently erases your Kelvane account and all associated data across every device.</source>
            <translation>Isto apaga para sempre a sua conta Kelvane e todos os dados associados em todos os dispositivos.</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>Não é possível desfazer.</translation>
        </message>
        <message>
            <source>Delete My Account</source>
            <translation>Apagar a minha conta</translation>
        </message>
        <message>
            <source>Deleting…</source>
            <translation>Apagando…</translation>
        </message>
        <message>
            <source>Couldn't delete your account. Check your connection and try again.</source>
            <translation>Não foi possível apagar a sua conta. Verifique a conexão e tente de novo.</translation>
        </message>
        <message>
            <source>✓ Connected</source>
            <translation>✓ Conectado</translation>
        </message>
        <message>
            <source>✗ No response</source>
            <translation>✗ Sem resposta</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>Conectando…</translation>
        </message>
        <message>
            <source>ATEM Switcher</source>
            <translation>Mesa de corte ATEM</translation>
        </message>
        <message>
            <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
            <translation>Controle do Blackmagic ATEM por UDP. Associe macros e entradas aos itens para cortar a imagem da transmissão com um clique.</translation>
        </message>
        <message>
            <source>Enable ATEM</source>
            <translation>Ativar ATEM</translation>
        </message>
        <message>
            <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
            <translation>Com isto ligado, Editar item ganha uma linha MESA DE CORTE: dê a um item um número de entrada e o ATEM corta para ela assim que esse item entra ao vivo. Não é oferecido o disparo de macros: o seu comando nunca foi confirmado com equipamento real, e um item que deixa a tela em branco em pleno culto é pior do que um que não faz nada.</translation>
        </message>
        <message>
            <source>Host</source>
            <translation>Host</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Porta</translation>
        </message>
        <message>
            <source>Test connection</source>
            <translation>Testar conexão</translation>
        </message>
        <message>
            <source>Open Detection Settings…</source>
            <translation>Abrir configurações de detecção…</translation>
        </message>
        <message>
            <source>default</source>
            <translation>padrão</translation>
        </message>
        <message>
            <source>%1 ch · %2 Hz</source>
            <translation>%1 canais · %2 Hz</translation>
        </message>
        <message>
            <source>ACTIVE</source>
            <translation>ATIVO</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Áudio</translation>
        </message>
        <message>
            <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
            <translation>A configuração detalhada do áudio está em Detecção → Configurações de detecção…</translation>
        </message>
        <message>
            <source>Transcription input device</source>
            <translation>Dispositivo de entrada da transcrição</translation>
        </message>
        <message>
            <source>Re-scan audio devices</source>
            <translation>Procurar de novo dispositivos de áudio</translation>
        </message>
        <message>
            <source>Pick the mic or interface Kelvane should listen to during transcription. Default (system input) is starred.</source>
            <translation>Escolha o microfone ou a interface que o Kelvane deve escutar durante a transcrição. O padrão (entrada do sistema) tem uma estrela.</translation>
        </message>
        <message>
            <source>No audio input devices found.</source>
            <translation>Nenhum dispositivo de entrada de áudio encontrado.</translation>
        </message>
        <message>
            <source>Detection</source>
            <translation>Detecção</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferências</translation>
        </message>
        <message>
            <source>PREFERENCES</source>
            <translation>PREFERÊNCIAS</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Geral</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Bíblia</translation>
        </message>
        <message>
            <source>ATEM</source>
            <translation>ATEM</translation>
        </message>
        <message>
            <source>Hotkeys</source>
            <translation>Atalhos</translation>
        </message>
        <message>
            <source>ADVANCED</source>
            <translation>AVANÇADO</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Rede</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Atualizações</translation>
        </message>
        <message>
            <source>Show advanced</source>
            <translation>Mostrar avançado</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Padrão do sistema</translation>
        </message>
        <message>
            <source>Send anonymous usage metrics</source>
            <translation>Enviar estatísticas de uso anónimas</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Takes effect when Kelvane restarts. This is separate from the speech language in Detection Settings.</source>
            <translation>Tem efeito quando o Kelvane reiniciar. É independente do idioma falado em Configurações de detecção.</translation>
        </message>
        <message>
            <source>Auto-start detection on launch</source>
            <translation>Iniciar a detecção ao abrir o programa</translation>
        </message>
        <message>
            <source>Sending heard scripture straight to the output is Detection → Detection Settings → Scripture to Program.</source>
            <translation>Enviar a Escritura ouvida direto para a saída fica em Detecção → Configurações de detecção → Escritura falada.</translation>
        </message>
        <message>
            <source>Manage media automatically</source>
            <translation>Gerenciar a mídia automaticamente</translation>
        </message>
        <message>
            <source>Copies imported media into the app so shows don't break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
            <translation>Copia a mídia importada para dentro do programa para que nada falhe se o arquivo original for movido, apagado ou estiver numa unidade desligada. Desligado = usar os arquivos originais onde estão.</translation>
        </message>
        <message>
            <source>CCLI license number</source>
            <translation>Número de licença CCLI</translation>
        </message>
        <message>
            <source>e.g. 1234567</source>
            <translation>ex.: 1234567</translation>
        </message>
        <message>
            <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
            <translation>Aparece em pequeno num canto dos slides de letra projetados, como a licença CCLI exige. Deixe vazio para não mostrar nada. Cada canção tem também o seu próprio número CCLI, que é outro campo da canção.</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>Exportar uso de canções (CSV)…</translation>
        </message>
        <message>
            <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
            <translation>Cada canção que entrou ao vivo, por data, com o seu número de canção CCLI, para o seu relatório de uso CCLI.</translation>
        </message>
        <message>
            <source>Active translation:  KJV</source>
            <translation>Versão ativa:  KJV</translation>
        </message>
        <message>
            <source>Available translations:</source>
            <translation>Versões disponíveis:</translation>
        </message>
        <message>
            <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so Kelvane ships public-domain Bibles and offers licensed ones through Download translations.</source>
            <translation>Não é possível carregar arquivos de versões próprios. Redistribuir a maioria das versões é uma questão de licenças, por isso o Kelvane inclui Bíblias de domínio público e oferece as licenciadas em Baixar versões.</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>Baixar versões…</translation>
        </message>
        <message>
            <source>Shortcuts are listed beside their entries in the menu bar.</source>
            <translation>Os atalhos aparecem junto às suas opções na barra de menus.</translation>
        </message>
        <message>
            <source>Read from the menu bar, so this list is whatever the app actually binds.</source>
            <translation>São lidos da barra de menus, por isso esta lista é exatamente o que o programa tem atribuído.</translation>
        </message>
        <message>
            <source>No shortcuts are bound.</source>
            <translation>Não há atalhos atribuídos.</translation>
        </message>
        <message>
            <source>Send the audience output as an NDI stream over the local network.</source>
            <translation>Enviar a saída para o público como sinal NDI pela rede local.</translation>
        </message>
        <message>
            <source>NDI runtime ready</source>
            <translation>NDI pronto</translation>
        </message>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>NDI NÃO INSTALADO</translation>
        </message>
        <message>
            <source>Kelvane sends through the NDI runtime that the free NDI Tools install. Download NDI Tools for %1 from the NDI web site, run the installer, then quit and relaunch Kelvane. The NDI badge in the top bar lights up once the runtime is found.</source>
            <translation>O Kelvane envia através do NDI, que é instalado com as NDI Tools gratuitas. Baixe as NDI Tools para %1 no site do NDI, execute o instalador e depois feche e abra de novo o Kelvane. O selo NDI na barra superior acende quando é encontrado.</translation>
        </message>
        <message>
            <source>Install NDI runtime…</source>
            <translation>Instalar NDI…</translation>
        </message>
        <message>
            <source>Local interfaces (for remote operator tablets)</source>
            <translation>Interfaces locais (para tablets de operadores remotos)</translation>
        </message>
        <message>
            <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
            <translation>Uma aplicação de operador remoto pode chegar ao painel num destes endereços.</translation>
        </message>
        <message>
            <source>Current version:  %1</source>
            <translation>Versão atual:  %1</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Procurar atualizações…</translation>
        </message>
        <message>
            <source>How Kelvane listens and recognises songs is set in Detection Settings.</source>
            <translation>Como o Kelvane escuta e reconhece as canções é ajustado em Configurações de detecção.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramStart</name>
        <message>
            <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
            <translation>O Kelvane já está aberto com esta biblioteca, mas não responde. Feche-o ou aguarde até que responda e abra o Kelvane de novo.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramTile</name>
        <message>
            <source>(empty)</source>
            <translation>(vazio)</translation>
        </message>
        <message>
            <source>PROGRAM</source>
            <translation>PROGRAMA</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>INATIVO</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>AO VIVO</translation>
        </message>
    </context>
    <context>
        <name>ryx::PropOverlayEditorDialog</name>
        <message>
            <source>Logo / Watermark</source>
            <translation>Logotipo / marca-d'água</translation>
        </message>
        <message>
            <source>LOGO / WATERMARK</source>
            <translation>LOGOTIPO / MARCA-D'ÁGUA</translation>
        </message>
        <message>
            <source>Show on output</source>
            <translation>Mostrar na saída</translation>
        </message>
        <message>
            <source>No image selected</source>
            <translation>Nenhuma imagem escolhida</translation>
        </message>
        <message>
            <source>Choose Image…</source>
            <translation>Escolher imagem…</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Posição</translation>
        </message>
        <message>
            <source>Top Left</source>
            <translation>Em cima à esquerda</translation>
        </message>
        <message>
            <source>Top Right</source>
            <translation>Em cima à direita</translation>
        </message>
        <message>
            <source>Bottom Left</source>
            <translation>Embaixo à esquerda</translation>
        </message>
        <message>
            <source>Bottom Right</source>
            <translation>Embaixo à direita</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamanho</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacidade</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>Margem</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Choose Logo Image</source>
            <translation>Escolher imagem do logotipo</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
            <translation>Imagens (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
        </message>
    </context>
    <context>
        <name>ryx::QuickScreensDialog</name>
        <message>
            <source>Quick Screen</source>
            <translation>Tela rápida</translation>
        </message>
        <message>
            <source>QUICK SCREEN</source>
            <translation>TELA RÁPIDA</translation>
        </message>
        <message>
            <source>Text to push</source>
            <translation>Texto para mostrar</translation>
        </message>
        <message>
            <source>Route</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>Público</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Palco</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tudo</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>RECENTES</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Type a message above to start a recent shelf.</source>
            <translation>Digite uma mensagem acima para começar a lista de recentes.</translation>
        </message>
        <message>
            <source>Clear screen</source>
            <translation>Limpar tela</translation>
        </message>
        <message>
            <source>Push to %1</source>
            <translation>Enviar para %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReadingPlansDialog</name>
        <message>
            <source>Reading Plans</source>
            <translation>Planos de leitura</translation>
        </message>
        <message>
            <source>READING PLANS</source>
            <translation>PLANOS DE LEITURA</translation>
        </message>
        <message>
            <source>Bible in a Year</source>
            <translation>A Bíblia num ano</translation>
        </message>
        <message>
            <source>Genesis &amp; Matthew</source>
            <translation>Gênesis &amp; Mateus</translation>
        </message>
        <message>
            <source>Psalms &amp; Proverbs (30-day)</source>
            <translation>Salmos &amp; Provérbios (30 dias)</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>TODAY · DAY %1</source>
            <translation>HOJE · DIA %1</translation>
        </message>
        <message>
            <source>Add cue</source>
            <translation>Adicionar item</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>Não consta nesta versão</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>Adicionado ✓</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReferenceScannerDialog</name>
        <message>
            <source>Reference Scanner</source>
            <translation>Localizador de referências</translation>
        </message>
        <message>
            <source>REFERENCE SCANNER</source>
            <translation>LOCALIZADOR DE REFERÊNCIAS</translation>
        </message>
        <message>
            <source>Pick a bulletin image, or skip straight to pasting its text.</source>
            <translation>Escolha uma imagem do boletim ou passe direto a colar o texto.</translation>
        </message>
        <message>
            <source>RECOGNIZED TEXT</source>
            <translation>TEXTO RECONHECIDO</translation>
        </message>
        <message>
            <source>Paste or type the bulletin text — references are detected as you edit. (OCR auto-fills this once a scanner backend is installed.)</source>
            <translation>Cole ou digite o texto do boletim: as referências são detectadas enquanto edita. (Quando houver um leitor de texto em imagens instalado, isto é preenchido sozinho.)</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.tiff *.bmp)</source>
            <translation>Imagens (*.png *.jpg *.jpeg *.tiff *.bmp)</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>Adicionado ✓</translation>
        </message>
        <message numerus="yes">
            <source>%n REF(S) DETECTED</source>
            <translation>
                <numerusform>%n REF. NO TEXTO</numerusform>
                <numerusform>%n REFS. NO TEXTO</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::ReflowEditorDialog</name>
        <message>
            <source>Reflow</source>
            <translation>Redistribuir</translation>
        </message>
        <message>
            <source>REFLOW</source>
            <translation>REDISTRIBUIR</translation>
        </message>
        <message>
            <source>(no live cue)</source>
            <translation>(nenhum item ao vivo)</translation>
        </message>
        <message>
            <source>Add section</source>
            <translation>Adicionar seção</translation>
        </message>
        <message>
            <source>Edits save as you type</source>
            <translation>As alterações são salvas enquanto digita</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>Nome da seção</translation>
        </message>
        <message>
            <source>Delete this section</source>
            <translation>Apagar esta seção</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>sem título</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change, with your edits kept.</source>
            <translation>Esta canção foi alterada noutro lugar enquanto Redistribuir estava aberto. As seções abaixo mostram agora essa alteração e mantêm as suas edições.</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change; your edit of %1 gave way to it.</source>
            <translation>Esta canção foi alterada noutro lugar enquanto Redistribuir estava aberto. As seções abaixo mostram agora essa alteração; a sua edição de %1 deu lugar a ela.</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteAccessStore</name>
        <message>
            <source>This phone isn’t allowed yet — approve it on the computer.</source>
            <translation>Este telefone ainda não tem permissão: aprove-o no computador.</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteApprovalBanner</name>
        <message>
            <source>PHONE REMOTE</source>
            <translation>CONTROLE POR TELEFONE</translation>
        </message>
        <message>
            <source>Allow ‘%1’ to control Kelvane?</source>
            <translation>Permitir que “%1” controle o Kelvane?</translation>
        </message>
        <message>
            <source>Until you answer, it can’t see or change anything.</source>
            <translation>Até responder, não pode ver nem mudar nada.</translation>
        </message>
        <message>
            <source>Deny</source>
            <translation>Negar</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Permitir</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemotePhonesPanel</name>
        <message>
            <source>Phone remote</source>
            <translation>Controle por telefone</translation>
        </message>
        <message>
            <source>Let phones connect (Kelvane Remote)</source>
            <translation>Permitir que telefones se conectem (Kelvane Remote)</translation>
        </message>
        <message>
            <source>Off closes every phone’s connection.</source>
            <translation>Desligado fecha a conexão de todos os telefones.</translation>
        </message>
        <message>
            <source>Approve new phones automatically</source>
            <translation>Aprovar telefones novos automaticamente</translation>
        </message>
        <message>
            <source>Any phone on this network could then control Kelvane.</source>
            <translation>Assim qualquer telefone desta rede poderia controlar o Kelvane.</translation>
        </message>
        <message>
            <source>A phone is recognised by the key this computer gave it — if it loses the key, it asks again.</source>
            <translation>Um telefone é reconhecido pela chave que este computador lhe deu; se a perder, pede permissão de novo.</translation>
        </message>
        <message>
            <source>Approved phones</source>
            <translation>Telefones aprovados</translation>
        </message>
        <message>
            <source>No phones approved yet.</source>
            <translation>Ainda não há telefones aprovados.</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Turned away this session</source>
            <translation>Recusados nesta sessão</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Permitir</translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxDocumentIO</name>
        <message>
            <source>Current Service</source>
            <translation>Culto atual</translation>
        </message>
        <message>
            <source>The running order at backup time</source>
            <translation>O roteiro no momento da cópia</translation>
        </message>
        <message>
            <source>Backed up %1 · %2 · %3 to Documents › Kelvane</source>
            <translation>Cópia de segurança de %1 · %2 · %3 em Documentos › Kelvane</translation>
        </message>
        <message>
            <source> — %1 couldn't be written</source>
            <translation> — não foi possível gravar %1</translation>
        </message>
        <message numerus="yes">
            <source>%n song(s)</source>
            <translation>
                <numerusform>%n canção</numerusform>
                <numerusform>%n canções</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n theme(s)</source>
            <translation>
                <numerusform>%n tema</numerusform>
                <numerusform>%n temas</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n service(s)</source>
            <translation>
                <numerusform>%n culto</numerusform>
                <numerusform>%n cultos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source> — %n media file(s) couldn't be restored</source>
            <translation>
                <numerusform>: não foi possível recuperar %n arquivo de mídia</numerusform>
                <numerusform>: não foi possível recuperar %n arquivos de mídia</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxPackage</name>
        <message>
            <source>couldn't create a temporary folder</source>
            <translation>não foi possível criar uma pasta temporária</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScreenSetupDialog</name>
        <message>
            <source>  ADVANCED — RENDERER · NDI</source>
            <translation>  AVANÇADO: RENDERIZAÇÃO · NDI</translation>
        </message>
        <message>
            <source>RENDERER</source>
            <translation>RENDERIZAÇÃO</translation>
        </message>
        <message>
            <source>Draw without the graphics card</source>
            <translation>Desenhar sem a placa gráfica</translation>
        </message>
        <message>
            <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when Kelvane restarts.</source>
            <translation>Mais lento, mas corrige uma saída que fica preta, cortada ou com cintilação num computador cujo driver gráfico não é confiável. Tem efeito quando o Kelvane reiniciar.</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Run the NDI install step, then relaunch Kelvane.</source>
            <translation>O NDI não está instalado. Faça o passo de instalação do NDI e abra de novo o Kelvane.</translation>
        </message>
        <message>
            <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen's name, stage screens included.</source>
            <translation>Qualquer tela pode ser um sinal NDI: selecione-a à esquerda, clique na caixa de destino e escolha NDI. É enviada com o nome dessa tela, incluindo as de palco.</translation>
        </message>
        <message>
            <source>Overlay source with transparency</source>
            <translation>Sinal sobreposto com transparência</translation>
        </message>
        <message>
            <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as "%1".</source>
            <translation>Só faixas inferiores e logotipo, sobre fundo transparente, para vMix, OBS, ATEM ou TriCaster. Aparece como “%1”.</translation>
        </message>
        <message>
            <source>OUTPUT ROUTING</source>
            <translation>ENCAMINHAMENTO DAS SAÍDAS</translation>
        </message>
        <message>
            <source>Congregation speakers — media and video audio.</source>
            <translation>Caixas de som da congregação: áudio de mídia e vídeo.</translation>
        </message>
        <message>
            <source>Stage wedge / IEM feed. The same cue, its own device.</source>
            <translation>Retorno de palco / fones in-ear. O mesmo item, no seu próprio dispositivo.</translation>
        </message>
        <message>
            <source>Spatial Audio</source>
            <translation>Áudio espacial</translation>
        </message>
        <message>
            <source>HRTF-rendered positioning, through the binaural device.</source>
            <translation>Posição no espaço pelo dispositivo binaural.</translation>
        </message>
        <message>
            <source>Operator headphones — spatial preview.</source>
            <translation>Fones do operador: pré-escuta espacial.</translation>
        </message>
        <message>
            <source>Spatial audio plays only on the computer's default sound output, so these headphones stay silent. To hear it, make them the default output in the system's sound settings.</source>
            <translation>O áudio espacial só toca na saída de som padrão do computador, por isso estes fones ficam em silêncio. Para o ouvir, defina-os como saída padrão nas configurações de som do sistema.</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>TRADUÇÃO</translation>
        </message>
        <message>
            <source>Routing only — no interpreter feed is captured yet, on either platform.</source>
            <translation>Só encaminhamento: ainda não é captado o sinal de nenhum intérprete.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desligado</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Padrão do sistema</translation>
        </message>
        <message>
            <source>Assigned device not connected</source>
            <translation>O dispositivo atribuído não está conectado</translation>
        </message>
        <message>
            <source>No device</source>
            <translation>Nenhum dispositivo</translation>
        </message>
        <message>
            <source>Where this voice sits around the listener.</source>
            <translation>Onde esta voz fica em volta de quem escuta.</translation>
        </message>
        <message>
            <source>Language code (es, fr, yo…)</source>
            <translation>Código de idioma (es, fr, yo…)</translation>
        </message>
        <message>
            <source>Add language</source>
            <translation>Adicionar idioma</translation>
        </message>
        <message>
            <source>Use a short language code, such as es, fr or yo.</source>
            <translation>Use um código de idioma curto, como es, fr ou yo.</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>AO VIVO</translation>
        </message>
        <message>
            <source>SDI</source>
            <translation>SDI</translation>
        </message>
        <message>
            <source>UNASSIGNED</source>
            <translation>SEM ATRIBUIÇÃO</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Renomear…</translation>
        </message>
        <message>
            <source>New screen — its own layers and theme</source>
            <translation>Tela nova: com camadas e tema próprios</translation>
        </message>
        <message>
            <source>Another output — same content, second destination</source>
            <translation>Outra saída: mesmo conteúdo, segundo destino</translation>
        </message>
        <message>
            <source>Removed “%1”</source>
            <translation>“%1” removida</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Repor</translation>
        </message>
        <message>
            <source>COLOR ADJUSTMENTS</source>
            <translation>AJUSTES DE COR</translation>
        </message>
        <message>
            <source>Reset brightness, saturation, and contrast to identity.</source>
            <translation>Repor o brilho, a saturação e o contraste nos valores normais.</translation>
        </message>
        <message>
            <source>Corner-pin keystone correction</source>
            <translation>Correção de cantos (keystone)</translation>
        </message>
        <message>
            <source>Drag the four corner handles to keystone-correct the projected image. Hold %1 while dragging for fine adjustment.</source>
            <translation>Arraste as quatro alças dos cantos para corrigir a deformação da imagem projetada. Mantenha %1 pressionado enquanto arrasta para um ajuste fino.</translation>
        </message>
        <message>
            <source>Click to choose where this screen goes</source>
            <translation>Clique para escolher para onde vai esta tela</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Palco</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>Público</translation>
        </message>
        <message>
            <source>SPLIT SLICE</source>
            <translation>FATIA</translation>
        </message>
        <message>
            <source>%1 slices — this display is slice 1 of %1. Order follows the screen list.</source>
            <translation>%1 fatias: esta tela é a fatia 1 de %1. A ordem segue a lista de telas.</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Eixo</translation>
        </message>
        <message>
            <source>HORIZONTAL</source>
            <translation>HORIZONTAL</translation>
        </message>
        <message>
            <source>VERTICAL</source>
            <translation>VERTICAL</translation>
        </message>
        <message>
            <source>Screen Color</source>
            <translation>Cor da tela</translation>
        </message>
        <message>
            <source>Not in use — nothing opens</source>
            <translation>Sem uso: nada abre</translation>
        </message>
        <message>
            <source>Windowed — a window on this PC</source>
            <translation>Em janela: uma janela neste computador</translation>
        </message>
        <message>
            <source>NDI — send over the network</source>
            <translation>NDI: enviar pela rede</translation>
        </message>
        <message>
            <source>TRANSPARENCY</source>
            <translation>TRANSPARÊNCIA</translation>
        </message>
        <message>
            <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen's Look does not draw comes through clear, so the switcher lays it over camera.</source>
            <translation>Um sinal normal é desenhado sobre preto, e a mesa de corte não o consegue recortar. Com transparência, o que o visual desta tela não desenha fica transparente, e a mesa põe-no sobre a câmera.</translation>
        </message>
        <message>
            <source>Off — draw on black</source>
            <translation>Desligado: desenhar sobre preto</translation>
        </message>
        <message>
            <source>Straight</source>
            <translation>Direta</translation>
        </message>
        <message>
            <source>Premultiplied</source>
            <translation>Pré-multiplicada</translation>
        </message>
        <message>
            <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
            <translation>A maioria dos recetores NDI espera Direta. Escolha Pré-multiplicada só se o seu pedir; senão, as bordas suaves ficam escuras demais.</translation>
        </message>
        <message>
            <source>Stage Layout</source>
            <translation>Layout do palco</translation>
        </message>
        <message>
            <source>Follow the live layout</source>
            <translation>Seguir o layout ao vivo</translation>
        </message>
        <message>
            <source>Leave this following the live layout unless this screen needs its own.</source>
            <translation>Deixe seguir o layout ao vivo, a menos que esta tela precise de um próprio.</translation>
        </message>
        <message>
            <source>Hardware</source>
            <translation>Hardware</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Cor</translation>
        </message>
        <message>
            <source>Corner Pin</source>
            <translation>Cantos</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>Camadas</translation>
        </message>
        <message>
            <source>Stage Theme</source>
            <translation>Tema do palco</translation>
        </message>
        <message>
            <source>STAGE THEME</source>
            <translation>TEMA DO PALCO</translation>
        </message>
        <message>
            <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
            <translation>Substitui o tema desta saída de palco. Útil quando o monitor de apoio do pregador precisa de letra maior, um layout mais simples ou cores diferentes das do público.</translation>
        </message>
        <message>
            <source>DISPLAY MODE</source>
            <translation>MODO DA TELA</translation>
        </message>
        <message>
            <source>Recommended for multi-display rigs.</source>
            <translation>Recomendado para montagens com várias telas.</translation>
        </message>
        <message>
            <source>Remove this output</source>
            <translation>Remover esta saída</translation>
        </message>
        <message>
            <source>Screen Setup</source>
            <translation>Configuração de telas</translation>
        </message>
        <message>
            <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
            <translation>Atribua cada saída a uma tela física, ou deixe sem atribuição para funcionar em janela.</translation>
        </message>
        <message>
            <source>Identify: Screens</source>
            <translation>Identificar: telas</translation>
        </message>
        <message>
            <source>Flash a number on each connected display.</source>
            <translation>Mostrar um número em cada tela conectada.</translation>
        </message>
        <message>
            <source>Identify: Outputs</source>
            <translation>Identificar: saídas</translation>
        </message>
        <message>
            <source>Flash each assigned output's role on its display.</source>
            <translation>Mostrar em cada tela a função da saída atribuída.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>No %1 screens.</source>
            <translation>Não há telas de %1.</translation>
        </message>
        <message>
            <source>DIAGNOSTICS</source>
            <translation>DIAGNÓSTICO</translation>
        </message>
        <message>
            <source>Test Patterns…</source>
            <translation>Padrões de teste…</translation>
        </message>
        <message>
            <source>Flashes a test pattern on the selected output's assigned display.</source>
            <translation>Mostra um padrão de teste na tela atribuída à saída selecionada.</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Desfazer</translation>
        </message>
        <message>
            <source>Mirror %1</source>
            <translation>Espelho de %1</translation>
        </message>
        <message>
            <source>%1  ·  not connected</source>
            <translation>%1  ·  não conectada</translation>
        </message>
        <message>
            <source>Remove this mirror</source>
            <translation>Remover este espelho</translation>
        </message>
        <message>
            <source>No other display is connected.</source>
            <translation>Não há outra tela conectada.</translation>
        </message>
        <message>
            <source>LAYER VISIBILITY</source>
            <translation>CAMADAS VISÍVEIS</translation>
        </message>
        <message>
            <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
            <translation>Oculta camadas nesta saída sem mexer no resto. Uso típico no monitor de palco: ocultar mídia e Bíblia para que o operador veja só a letra sobre fundo preto enquanto a tela do público mostra a cena completa.</translation>
        </message>
        <message>
            <source>Mirror program as backdrop</source>
            <translation>Programa como fundo</translation>
        </message>
        <message>
            <source>When on, the audience output's slide renders behind the stage layout so musicians can see what's live without turning around.</source>
            <translation>Se estiver ligado, o slide da saída para o público aparece atrás do layout do palco, para que os músicos vejam o que está ao vivo sem se virarem.</translation>
        </message>
        <message>
            <source>This screen is no longer configured.</source>
            <translation>Esta tela já não está configurada.</translation>
        </message>
        <message>
            <source>%1 — not connected</source>
            <translation>%1: não conectada</translation>
        </message>
        <message>
            <source>LED WALL</source>
            <translation>PAINEL LED</translation>
        </message>
        <message>
            <source>Slice %1 of %2, tiled in screen-list order. Change the order by removing and re-adding screens.</source>
            <translation>Fatia %1 de %2, na ordem da lista de telas. Para mudar a ordem, remova as telas e adicione-as de novo.</translation>
        </message>
        <message>
            <source>Every connected display is already assigned to this role.</source>
            <translation>Todas as telas conectadas já estão atribuídas a esta função.</translation>
        </message>
        <message>
            <source>DISABLED</source>
            <translation>DESATIVADA</translation>
        </message>
        <message>
            <source>ASSIGNED</source>
            <translation>ATRIBUÍDA</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Tela</translation>
        </message>
        <message>
            <source>Windowed</source>
            <translation>Em janela</translation>
        </message>
        <message>
            <source>Add to the stage role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>Adicionar à função palco: uma tela nova com conteúdo próprio, ou outro destino para a tela que já tem.</translation>
        </message>
        <message>
            <source>Add to the audience role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>Adicionar à função público: uma tela nova com conteúdo próprio, ou outro destino para a tela que já tem.</translation>
        </message>
        <message>
            <source>Turn every stage output on or off</source>
            <translation>Ligar ou desligar todas as saídas de palco</translation>
        </message>
        <message>
            <source>Turn every audience output on or off</source>
            <translation>Ligar ou desligar todas as saídas de público</translation>
        </message>
        <message>
            <source>Turned every stage output on</source>
            <translation>Todas as saídas de palco foram ligadas</translation>
        </message>
        <message>
            <source>Turned every audience output on</source>
            <translation>Todas as saídas de público foram ligadas</translation>
        </message>
        <message>
            <source>Turned every stage output off</source>
            <translation>Todas as saídas de palco foram desligadas</translation>
        </message>
        <message>
            <source>Turned every audience output off</source>
            <translation>Todas as saídas de público foram desligadas</translation>
        </message>
        <message>
            <source>Stage %1</source>
            <translation>Palco %1</translation>
        </message>
        <message>
            <source>Audience %1</source>
            <translation>Público %1</translation>
        </message>
        <message>
            <source>Drives a separate stage display. Same content as the primary.</source>
            <translation>Usa outra tela de palco. Mesmo conteúdo que a principal.</translation>
        </message>
        <message>
            <source>Drives a separate audience display. Same content as the primary.</source>
            <translation>Usa outra tela de público. Mesmo conteúdo que a principal.</translation>
        </message>
        <message>
            <source>Turn every stage output off</source>
            <translation>Desligar todas as saídas de palco</translation>
        </message>
        <message>
            <source>Turn every stage output on</source>
            <translation>Ligar todas as saídas de palco</translation>
        </message>
        <message>
            <source>Turn every audience output off</source>
            <translation>Desligar todas as saídas de público</translation>
        </message>
        <message>
            <source>Turn every audience output on</source>
            <translation>Ligar todas as saídas de público</translation>
        </message>
        <message>
            <source>Add another stage screen — mirrors the role's primary content on a second display.</source>
            <translation>Adicionar outra tela de palco: repete o conteúdo principal da função numa segunda tela.</translation>
        </message>
        <message>
            <source>Add another audience screen — mirrors the role's primary content on a second display.</source>
            <translation>Adicionar outra tela de público: repete o conteúdo principal da função numa segunda tela.</translation>
        </message>
        <message>
            <source>Pick a second stage display.</source>
            <translation>Escolha uma segunda tela de palco.</translation>
        </message>
        <message>
            <source>Pick a second audience display.</source>
            <translation>Escolha uma segunda tela de público.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScriptureStudyDialog</name>
        <message>
            <source>Scripture Study</source>
            <translation>Estudo bíblico</translation>
        </message>
        <message>
            <source>Cross-references: openbible.info (Treasury of Scripture Knowledge), CC-BY.</source>
            <translation>Referências cruzadas: openbible.info (Treasury of Scripture Knowledge), CC-BY.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>STUDY</source>
            <translation>ESTUDO</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>Comparar</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>VERSÕES</translation>
        </message>
        <message>
            <source>ONLINE</source>
            <translation>ONLINE</translation>
        </message>
        <message>
            <source>CROSS-REFERENCES  (%1)</source>
            <translation>REFERÊNCIAS CRUZADAS  (%1)</translation>
        </message>
        <message>
            <source>Display %1 live</source>
            <translation>Mostrar %1 ao vivo</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>Não consta nesta versão</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>Carregando…</translation>
        </message>
    </context>
    <context>
        <name>ryx::SetlistSuggesterDialog</name>
        <message>
            <source>Suggest Setlist</source>
            <translation>Sugerir repertório</translation>
        </message>
        <message>
            <source>BRIEF</source>
            <translation>DESCRIÇÃO</translation>
        </message>
        <message>
            <source>From recent transcript</source>
            <translation>Da transcrição recente</translation>
        </message>
        <message>
            <source>SUGGESTIONS</source>
            <translation>SUGESTÕES</translation>
        </message>
        <message>
            <source>No suggestions yet — type a brief and tap Suggest.</source>
            <translation>Ainda não há sugestões: escreva uma descrição e toque em Sugerir.</translation>
        </message>
        <message>
            <source>Sermon scripture, theme or keywords. Kelvane compares them with the tags, titles and lyrics in your library.</source>
            <translation>Texto da pregação, tema ou palavras-chave. O Kelvane compara-os com as etiquetas, os títulos e as letras da sua biblioteca.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ShellWindow</name>
        <message>
            <source>Heard scripture: %1</source>
            <translation>Escritura ouvida: %1</translation>
        </message>
        <message>
            <source>Detection: FOLLOW — it will change the screens again</source>
            <translation>Detecção: SEGUIR — vai voltar a mudar as telas</translation>
        </message>
        <message>
            <source>Detection: SUGGEST — it will only offer what it hears</source>
            <translation>Detecção: SUGERIR — só vai oferecer o que ouvir</translation>
        </message>
        <message>
            <source>Detection: HOLD — still listening, screens are yours</source>
            <translation>Detecção: RETER — continua em escuta, as telas são suas</translation>
        </message>
        <message>
            <source>Detection microphone back — listening again</source>
            <translation>O microfone de detecção voltou: a escuta recomeçou</translation>
        </message>
        <message>
            <source>%1 is in your Library — added to the plan, not taken live.</source>
            <translation>%1 está na biblioteca: foi adicionada ao plano, sem ir ao vivo.</translation>
        </message>
        <message>
            <source>Sounds like %1. It isn't in your Library — import it from SongSelect under your CCLI licence.</source>
            <translation>Parece %1. Não está na biblioteca: importe-a do SongSelect com a sua licença CCLI.</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo, so Kelvane switched to the faster model.</source>
            <translation>Este computador ficou para trás com o Large v3 Turbo, por isso o Kelvane mudou para o modelo mais rápido.</translation>
        </message>
        <message>
            <source>%1 is not in this translation.</source>
            <translation>%1 não consta nesta versão.</translation>
        </message>
        <message>
            <source>%1 is live.</source>
            <translation>%1 está ao vivo.</translation>
        </message>
        <message>
            <source>No speech model is set. Choose one in Detection Settings to start listening.</source>
            <translation>Nenhum modelo de fala escolhido. Escolha um em Configurações de detecção para começar a escutar.</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Arquivo</translation>
        </message>
        <message>
            <source>New Service</source>
            <translation>Novo culto</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>Novo item…</translation>
        </message>
        <message>
            <source>New Song…</source>
            <translation>Nova canção…</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>File…</source>
            <translation>Arquivo…</translation>
        </message>
        <message>
            <source>Planning Center…</source>
            <translation>Planning Center…</translation>
        </message>
        <message>
            <source>Public-Domain Hymns</source>
            <translation>Hinos de domínio público</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Presentation…</source>
            <translation>Apresentação…</translation>
        </message>
        <message>
            <source>Current Service as Kelvane Playlist…</source>
            <translation>Culto atual como lista do Kelvane…</translation>
        </message>
        <message>
            <source>Back Up Library to Documents</source>
            <translation>Cópia de segurança da biblioteca em Documentos</translation>
        </message>
        <message>
            <source>Show Kelvane Folder</source>
            <translation>Mostrar pasta do Kelvane</translation>
        </message>
        <message>
            <source>Extras Download…</source>
            <translation>Baixar extras…</translation>
        </message>
        <message>
            <source>Preferences…</source>
            <translation>Preferências…</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Editar</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Desfazer</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Refazer</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Recortar</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Colar</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Selecionar tudo</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>E&amp;xibir</translation>
        </message>
        <message>
            <source>Command Palette</source>
            <translation>Paleta de comandos</translation>
        </message>
        <message>
            <source>Quick Screen…</source>
            <translation>Tela rápida…</translation>
        </message>
        <message>
            <source>&amp;Output</source>
            <translation>&amp;Saída</translation>
        </message>
        <message>
            <source>Screen Setup…</source>
            <translation>Configuração de telas…</translation>
        </message>
        <message>
            <source>Venues…</source>
            <translation>Locais…</translation>
        </message>
        <message>
            <source>Translation Overlay…</source>
            <translation>Tradução sobreposta…</translation>
        </message>
        <message>
            <source>Suggest Setlist…</source>
            <translation>Sugerir repertório…</translation>
        </message>
        <message>
            <source>Stock Media…</source>
            <translation>Mídia de banco…</translation>
        </message>
        <message>
            <source>Preaching Manager…</source>
            <translation>Gerenciador de pregações…</translation>
        </message>
        <message>
            <source>Reading Plans…</source>
            <translation>Planos de leitura…</translation>
        </message>
        <message>
            <source>Reference Scanner…</source>
            <translation>Localizador de referências…</translation>
        </message>
        <message>
            <source>Themes…</source>
            <translation>Temas…</translation>
        </message>
        <message>
            <source>Stage Layout…</source>
            <translation>Layout do palco…</translation>
        </message>
        <message>
            <source>Next Slide</source>
            <translation>Próximo slide</translation>
        </message>
        <message>
            <source>Previous Slide</source>
            <translation>Slide anterior</translation>
        </message>
        <message>
            <source>Toggle Blank</source>
            <translation>Ocultar / mostrar</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Stream…</source>
            <translation>Transmissão…</translation>
        </message>
        <message>
            <source>&amp;Workspace</source>
            <translation>Área de &amp;trabalho</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Palco</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>Canção</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Bíblia</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>Visuais</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>Roteiro</translation>
        </message>
        <message>
            <source>Toggle Media Tray</source>
            <translation>Mostrar / ocultar bandeja de mídia</translation>
        </message>
        <message>
            <source>Toggle Audience Screen</source>
            <translation>Ligar / desligar tela do público</translation>
        </message>
        <message>
            <source>Toggle Stage Screen</source>
            <translation>Ligar / desligar monitor de palco</translation>
        </message>
        <message>
            <source>Start / Stop Remote Server</source>
            <translation>Iniciar / parar controle remoto</translation>
        </message>
        <message>
            <source>Logo / Watermark…</source>
            <translation>Logotipo / marca-d'água…</translation>
        </message>
        <message>
            <source>Go On Air</source>
            <translation>Entrar no ar</translation>
        </message>
        <message>
            <source>Hold / Resume Service</source>
            <translation>Pausar / retomar culto</translation>
        </message>
        <message>
            <source>End Service</source>
            <translation>Encerrar culto</translation>
        </message>
        <message>
            <source>&amp;Detection</source>
            <translation>&amp;Detecção</translation>
        </message>
        <message>
            <source>Toggle Listening</source>
            <translation>Escutar / parar de escutar</translation>
        </message>
        <message>
            <source>Hold Detection</source>
            <translation>Detecção: Reter</translation>
        </message>
        <message>
            <source>Detection Follows Live</source>
            <translation>Detecção: Seguir ao vivo</translation>
        </message>
        <message>
            <source>Detection Suggests Only</source>
            <translation>Detecção: Só sugerir</translation>
        </message>
        <message>
            <source>Detection Settings…</source>
            <translation>Configurações de detecção…</translation>
        </message>
        <message>
            <source>Learned Transcriptions…</source>
            <translation>Transcrições aprendidas…</translation>
        </message>
        <message>
            <source>Auto (songs + scripture)</source>
            <translation>Automático (canções + Escritura)</translation>
        </message>
        <message>
            <source>AUTO</source>
            <translation>AUTO</translation>
        </message>
        <message>
            <source>Songs Only</source>
            <translation>Só canções</translation>
        </message>
        <message>
            <source>SONG</source>
            <translation>CANÇÃO</translation>
        </message>
        <message>
            <source>Bible Only</source>
            <translation>Só Bíblia</translation>
        </message>
        <message>
            <source>BIBLE</source>
            <translation>BÍBLIA</translation>
        </message>
        <message>
            <source>Share anonymous usage data</source>
            <translation>Partilhar dados de uso anónimos</translation>
        </message>
        <message>
            <source>…including song titles</source>
            <translation>…incluindo os títulos das canções</translation>
        </message>
        <message>
            <source>Ed&amp;itors</source>
            <translation>Ed&amp;itores</translation>
        </message>
        <message>
            <source>Look Editor</source>
            <translation>Editor de visuais</translation>
        </message>
        <message>
            <source>Reflow</source>
            <translation>Redistribuir</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>Arranjos</translation>
        </message>
        <message>
            <source>Add a song cue first to build an arrangement.</source>
            <translation>Adicione primeiro um item de canção para montar um arranjo.</translation>
        </message>
        <message>
            <source>Lower Thirds</source>
            <translation>Faixas inferiores</translation>
        </message>
        <message>
            <source>Background Inspector</source>
            <translation>Inspetor de fundo</translation>
        </message>
        <message>
            <source>Scripture Study</source>
            <translation>Estudo bíblico</translation>
        </message>
        <message>
            <source>Past Recordings…</source>
            <translation>Gravações anteriores…</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Aj&amp;uda</translation>
        </message>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Atalhos de teclado</translation>
        </message>
        <message>
            <source>Reveal Whisper Model Folder</source>
            <translation>Mostrar pasta dos modelos Whisper</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Procurar atualizações…</translation>
        </message>
        <message>
            <source>Sign In…</source>
            <translation>Entrar…</translation>
        </message>
        <message>
            <source>What's New</source>
            <translation>Novidades</translation>
        </message>
        <message>
            <source>Welcome Tour</source>
            <translation>Tour de boas-vindas</translation>
        </message>
        <message>
            <source>Slides and output</source>
            <translation>Slides e saída</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Library backed up</source>
            <translation>Cópia de segurança da biblioteca feita</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Show in Explorer</source>
            <translation>Mostrar no Explorador</translation>
        </message>
        <message>
            <source>Output closed</source>
            <translation>Saída fechada</translation>
        </message>
        <message>
            <source>Output on external display</source>
            <translation>Saída na tela externa</translation>
        </message>
        <message>
            <source>Stage display closed</source>
            <translation>Monitor de palco fechado</translation>
        </message>
        <message>
            <source>Stage display shown</source>
            <translation>Monitor de palco visível</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>AO VIVO</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>TRANSMISSÃO</translation>
        </message>
        <message>
            <source>Your Library already has every hymn in the pack.</source>
            <translation>A sua biblioteca já tem todos os hinos do pacote.</translation>
        </message>
        <message>
            <source>Added %1 public-domain hymns to your Library.</source>
            <translation>Foram adicionados %1 hinos de domínio público à biblioteca.</translation>
        </message>
        <message>
            <source>Streaming live</source>
            <translation>Transmissão ao vivo</translation>
        </message>
        <message>
            <source>Stream stopped</source>
            <translation>Transmissão parada</translation>
        </message>
        <message>
            <source>Media error — </source>
            <translation>Erro de mídia: </translation>
        </message>
        <message>
            <source>Audio — %1: %2</source>
            <translation>Áudio — %1: %2</translation>
        </message>
        <message>
            <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
            <translation>Não foi possível reproduzir “%1”: o arquivo de áudio está em falta ou não pode ser lido.</translation>
        </message>
        <message>
            <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
            <translation>O dispositivo de áudio da sala não está conectado: o som sai pela saída padrão deste computador.</translation>
        </message>
        <message>
            <source>Remote stopped</source>
            <translation>Controle remoto parado</translation>
        </message>
        <message>
            <source>Remote: %1</source>
            <translation>Controle remoto: %1</translation>
        </message>
        <message>
            <source>Remote: failed to bind :7001</source>
            <translation>Controle remoto: não foi possível abrir a porta 7001</translation>
        </message>
        <message>
            <source>Remote: %1  ·  %2 device(s)</source>
            <translation>Controle remoto: %1  ·  %2 dispositivo(s)</translation>
        </message>
        <message>
            <source>New service started.</source>
            <translation>Culto novo iniciado.</translation>
        </message>
        <message>
            <source>The running order is empty — add songs before exporting it.</source>
            <translation>O roteiro está vazio: adicione canções antes de o exportar.</translation>
        </message>
        <message>
            <source>Service</source>
            <translation>Culto</translation>
        </message>
        <message>
            <source>Export Service</source>
            <translation>Exportar culto</translation>
        </message>
        <message>
            <source>Kelvane Playlist (*.ryxPlaylist)</source>
            <translation>Lista do Kelvane (*.ryxPlaylist)</translation>
        </message>
        <message>
            <source>Exported from Kelvane</source>
            <translation>Exportado do Kelvane</translation>
        </message>
        <message>
            <source>Exported the service to %1</source>
            <translation>Culto exportado para %1</translation>
        </message>
        <message>
            <source>Couldn't export the service: %1</source>
            <translation>Não foi possível exportar o culto: %1</translation>
        </message>
        <message>
            <source>Export Presentation</source>
            <translation>Exportar apresentação</translation>
        </message>
        <message>
            <source>Exported %1 cue(s) to %2</source>
            <translation>%1 item(ns) exportado(s) para %2</translation>
        </message>
        <message>
            <source>Export failed: could not write %1</source>
            <translation>A exportação falhou: não foi possível gravar %1</translation>
        </message>
        <message>
            <source>%1 is not available in this build.</source>
            <translation>%1 não está disponível nesta versão do programa.</translation>
        </message>
        <message>
            <source>NO VENUE</source>
            <translation>SEM LOCAL</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>Escolha um local</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Click to see install instructions.</source>
            <translation>O NDI não está instalado. Clique para ver como instalar.</translation>
        </message>
        <message>
            <source>%1 of %2 NDI screens are sending.</source>
            <translation>%1 de %2 telas NDI enviam sinal.</translation>
        </message>
        <message>
            <source>NDI ready — set a screen's destination to NDI in Screen Setup.</source>
            <translation>NDI pronto: escolha NDI como destino de uma tela em Configuração de telas.</translation>
        </message>
        <message numerus="yes">
            <source>%n screen(s) on the network.</source>
            <translation>
                <numerusform>%n tela na rede.</numerusform>
                <numerusform>%n telas na rede.</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting to the ATEM switcher…</source>
            <translation>Conectando à mesa de corte ATEM…</translation>
        </message>
        <message>
            <source>The ATEM switcher is connected.</source>
            <translation>A mesa de corte ATEM está conectada.</translation>
        </message>
        <message>
            <source>The ATEM switcher is not answering. Trying again every %1 seconds.</source>
            <translation>A mesa de corte ATEM não responde. Nova tentativa a cada %1 segundos.</translation>
        </message>
        <message>
            <source>live</source>
            <translation>ao vivo</translation>
        </message>
        <message>
            <source>blanked</source>
            <translation>oculta</translation>
        </message>
        <message>
            <source>disabled</source>
            <translation>desativada</translation>
        </message>
        <message>
            <source>no display</source>
            <translation>sem tela</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>INATIVO</translation>
        </message>
        <message>
            <source>Toggle song/scripture detection</source>
            <translation>Ligar / desligar a detecção de canções e Escritura</translation>
        </message>
        <message>
            <source>MIC LOST</source>
            <translation>SEM MIC</translation>
        </message>
        <message>
            <source>LISTENING</source>
            <translation>EM ESCUTA</translation>
        </message>
        <message>
            <source>OP MIC</source>
            <translation>MIC OP</translation>
        </message>
        <message>
            <source>MIC DENIED</source>
            <translation>MIC NEGADO</translation>
        </message>
        <message>
            <source>Operator mic — voice commands. Click to start.</source>
            <translation>Microfone do operador: comandos de voz. Clique para começar.</translation>
        </message>
        <message>
            <source>Operator mic starting…</source>
            <translation>Iniciando o microfone do operador…</translation>
        </message>
        <message>
            <source>Operator mic active — say 'next', 'blank', 'show John 3:16'. Click to stop.</source>
            <translation>Microfone do operador ativo: diga em inglês “next”, “blank”, “show John 3:16”. Clique para parar.</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>REC</translation>
        </message>
        <message>
            <source>START</source>
            <translation>INICIAR</translation>
        </message>
        <message>
            <source>Preparing speech model…</source>
            <translation>Preparando o modelo de fala…</translation>
        </message>
        <message>
            <source>Kelvane is loading its speech model so detection is ready when you start listening.</source>
            <translation>O Kelvane está carregando o modelo de fala para que a detecção esteja pronta quando começar a escutar.</translation>
        </message>
        <message>
            <source>STAGE</source>
            <translation>PALCO</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>EDITAR</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>VISUAIS</translation>
        </message>
        <message>
            <source>CUE PLAN</source>
            <translation>ROTEIRO</translation>
        </message>
        <message>
            <source>EDITORS</source>
            <translation>EDITORES</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>PARAR</translation>
        </message>
        <message>
            <source>SCENE</source>
            <translation>CENA</translation>
        </message>
        <message>
            <source>ADD</source>
            <translation>ADICIONAR</translation>
        </message>
        <message>
            <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
            <translation>Salvar o estado atual da saída (item, visual, tela oculta, faixas) como cena.</translation>
        </message>
        <message>
            <source>Inbox — %1</source>
            <translation>Caixa de entrada — %1</translation>
        </message>
        <message numerus="yes">
            <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
            <translation>
                <numerusform>Limpar o roteiro e começar um culto novo?

Será removido %n elemento. As canções da biblioteca não são afetadas.</numerusform>
                <numerusform>Limpar o roteiro e começar um culto novo?

Serão removidos %n elementos. As canções da biblioteca não são afetadas.</numerusform>
            </translation>
        </message>
        <message>
            <source>How sure Kelvane is of the lyrics it hears — green when sure enough to move on by itself.</source>
            <translation>Quanta certeza o Kelvane tem da letra que ouve: verde quando basta para avançar sozinho.</translation>
        </message>
        <message numerus="yes">
            <source>%n action(s) — click to trigger</source>
            <translation>
                <numerusform>%n comando: clique para executar</numerusform>
                <numerusform>%n comandos: clique para executar</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SignInPromptOverlay</name>
        <message>
            <source>Sign in to your Kelvane account</source>
            <translation>Entre na sua conta Kelvane</translation>
        </message>
        <message>
            <source>Unlock licensed Bibles, cloud sync, and priority support.</source>
            <translation>Acesso a Bíblias licenciadas, sincronização na nuvem e suporte prioritário.</translation>
        </message>
        <message>
            <source>SIGN IN</source>
            <translation>ENTRAR</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Descartar</translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideEditDialog</name>
        <message>
            <source>Edit Slide</source>
            <translation>Editar slide</translation>
        </message>
        <message>
            <source>Only text slides are editable from this dialog.</source>
            <translation>Aqui só é possível editar slides de texto.</translation>
        </message>
        <message>
            <source>Section label (optional)</source>
            <translation>Nome da seção (opcional)</translation>
        </message>
        <message>
            <source>e.g. Verse 1</source>
            <translation>ex.: Estrofe 1</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>Linhas</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideGridDialog</name>
        <message>
            <source>Slide Grid</source>
            <translation>Grelha de slides</translation>
        </message>
        <message>
            <source>Click a slide to take it live.</source>
            <translation>Clique num slide para o pôr ao vivo.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>These slides were changed elsewhere while the grid was open. The grid now shows them as they are.</source>
            <translation>Estes slides foram alterados noutro lugar enquanto a grelha estava aberta. Agora são mostrados como estão.</translation>
        </message>
        <message>
            <source>This cue was removed from the cue plan while the grid was open.</source>
            <translation>Este item foi removido do roteiro enquanto a grelha estava aberta.</translation>
        </message>
        <message numerus="yes">
            <source>%n slide(s)</source>
            <translation>
                <numerusform>%n slide</numerusform>
                <numerusform>%n slides</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SongBankCard</name>
        <message>
            <source>Fingerprint your OWN recordings so Kelvane recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
            <translation>Crie a impressão digital das SUAS PRÓPRIAS gravações para que o Kelvane reconheça uma canção pelo som; ideal quando toca uma música própria ou de estúdio. O áudio nunca sai deste computador: só é guardada uma impressão compacta, não a gravação.</translation>
        </message>
        <message>
            <source>Add recordings…</source>
            <translation>Adicionar gravações…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Reveal folder</source>
            <translation>Mostrar pasta</translation>
        </message>
        <message>
            <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
            <translation>As gravações são reconhecidas assim que são adicionadas. A identificação pelo som só funciona enquanto o banco tiver gravações: reconhece essas gravações exatas, nunca um coro ao vivo. Nada é enviado; é o seu próprio áudio, com a impressão criada neste computador.</translation>
        </message>
        <message>
            <source>Some recordings could not be read</source>
            <translation>Não foi possível ler algumas gravações</translation>
        </message>
        <message>
            <source>Song Bank not saved</source>
            <translation>O banco de canções não foi salvo</translation>
        </message>
        <message>
            <source>The Song Bank could not be saved. The recordings you added or removed will not be kept.</source>
            <translation>Não foi possível salvar o banco de canções. As gravações que adicionou ou removeu não serão mantidas.</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongDocument</name>
        <message>
            <source>Untitled</source>
            <translation>Sem título</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongSuggestionBanner</name>
        <message>
            <source>SONG HEARD</source>
            <translation>CANÇÃO OUVIDA</translation>
        </message>
        <message>
            <source>Find on SongSelect</source>
            <translation>Procurar no SongSelect</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Descartar</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongWorkspace</name>
        <message>
            <source>First slide</source>
            <translation>Primeiro slide</translation>
        </message>
        <message>
            <source>Last slide</source>
            <translation>Último slide</translation>
        </message>
        <message>
            <source>First and last</source>
            <translation>Primeiro e último</translation>
        </message>
        <message>
            <source>Every slide</source>
            <translation>Todos os slides</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nenhum</translation>
        </message>
    </context>
    <context>
        <name>ryx::SplashOverlay</name>
        <message>
            <source>the room speaks. the slides follow.</source>
            <translation>a sala fala. os slides seguem.</translation>
        </message>
        <message>
            <source>Starting…</source>
            <translation>Iniciando…</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Versão %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageDisplayLayoutEditor</name>
        <message>
            <source>Stage Editor</source>
            <translation>Editor de palco</translation>
        </message>
        <message>
            <source>STAGE EDITOR</source>
            <translation>EDITOR DE PALCO</translation>
        </message>
        <message>
            <source>+ Text</source>
            <translation>+ Texto</translation>
        </message>
        <message>
            <source>+ Live</source>
            <translation>+ Ao vivo</translation>
        </message>
        <message>
            <source>+ Shape</source>
            <translation>+ Forma</translation>
        </message>
        <message>
            <source>+ Image</source>
            <translation>+ Imagem</translation>
        </message>
        <message>
            <source>+ Video</source>
            <translation>+ Vídeo</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>Ativar ao vivo</translation>
        </message>
        <message>
            <source>Push this layout to the stage display.</source>
            <translation>Enviar este layout para o monitor de palco.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>PREDEFINIÇÕES</translation>
        </message>
        <message>
            <source>Pick a preset to start, drag slots to reposition, then Make Live.</source>
            <translation>Escolha uma predefinição para começar, arraste as caixas para as mover e depois clique em Ativar ao vivo.</translation>
        </message>
        <message>
            <source>SAVED LAYOUTS</source>
            <translation>LAYOUTS SALVOS</translation>
        </message>
        <message>
            <source>Save current…</source>
            <translation>Salvar atual…</translation>
        </message>
        <message>
            <source>INSPECTOR</source>
            <translation>INSPETOR</translation>
        </message>
        <message>
            <source>Choose video</source>
            <translation>Escolher vídeo</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>Escolher imagem</translation>
        </message>
        <message>
            <source>Choose %1</source>
            <translation>Escolher %1</translation>
        </message>
        <message>
            <source>Save Stage Layout</source>
            <translation>Salvar layout do palco</translation>
        </message>
        <message>
            <source>Layout name</source>
            <translation>Nome do layout</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Sem título</translation>
        </message>
        <message>
            <source>Delete Layout</source>
            <translation>Apagar layout</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>Ao vivo ✓</translation>
        </message>
        <message>
            <source>This layout</source>
            <translation>Este layout</translation>
        </message>
        <message>
            <source>Select a slot to edit</source>
            <translation>Selecione uma caixa para editar</translation>
        </message>
        <message>
            <source>LIVE TEXT</source>
            <translation>TEXTO AO VIVO</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXTO</translation>
        </message>
        <message>
            <source>OBJECT</source>
            <translation>OBJETO</translation>
        </message>
        <message>
            <source>Fill Color</source>
            <translation>Cor de preenchimento</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>PREENCHIMENTO</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>ORIGEM</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>Escolher arquivo…</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>TAMANHO</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Cor do texto</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>COR</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Negrito</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>ALINHAR</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Esquerda</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Direita</translation>
        </message>
        <message>
            <source>Text down keeps long verses inside the box instead of cutting them off.</source>
            <translation>Reduzir o texto mantém os versículos longos dentro da caixa em vez de os cortar.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>Text up or down</source>
            <translation>Aumentar ou reduzir o texto</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>Aumentar texto</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>Reduzir texto</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Escala</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Mín.</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Máx.</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>OPACIDADE</translation>
        </message>
        <message>
            <source>FRAME (1920×1080)</source>
            <translation>QUADRO (1920×1080)</translation>
        </message>
        <message>
            <source>Delete slot</source>
            <translation>Apagar caixa</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageDisplayWindow</name>
        <message>
            <source>Image</source>
            <translation>Imagem</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeo</translation>
        </message>
        <message>
            <source>Kelvane Stage Display</source>
            <translation>Monitor de palco do Kelvane</translation>
        </message>
        <message>
            <source>Slide %1 of %2</source>
            <translation>Slide %1 de %2</translation>
        </message>
        <message>
            <source>Cue %1 of %2</source>
            <translation>Item %1 de %2</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageEditorDialog</name>
        <message>
            <source>Stage Editor</source>
            <translation>Editor de palco</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>Desfazer (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>Refazer (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>Ativar ao vivo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>LAYOUTS</source>
            <translation>LAYOUTS</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Padrão</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>OBJETOS</translation>
        </message>
        <message>
            <source>Current Slide</source>
            <translation>Slide atual</translation>
        </message>
        <message>
            <source>Next Cue</source>
            <translation>Próximo item</translation>
        </message>
        <message>
            <source>Cue Title</source>
            <translation>Título do item</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Relógio</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Forma</translation>
        </message>
        <message>
            <source>INSPECTOR</source>
            <translation>INSPETOR</translation>
        </message>
        <message>
            <source>Select an object to edit, or add one from the sidebar.</source>
            <translation>Selecione um objeto para o editar ou adicione um pela barra lateral.</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXTO</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>TAMANHO</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>COR</translation>
        </message>
        <message>
            <source>Object Color</source>
            <translation>Cor do objeto</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>POSIÇÃO</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>Apagar objeto</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>Ao vivo ✓</translation>
        </message>
        <message>
            <source>This stage screen</source>
            <translation>Esta tela de palco</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageWorkspace</name>
        <message>
            <source>No cue live</source>
            <translation>Nenhum item ao vivo</translation>
        </message>
        <message>
            <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
            <translation>Escolha um item na barra lateral, ou cante: a detecção automática salta para aqui.</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>A SEGUIR</translation>
        </message>
    </context>
    <context>
        <name>ryx::StreamPanelDialog</name>
        <message>
            <source>Stream</source>
            <translation>Transmissão</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>TRANSMISSÃO</translation>
        </message>
        <message>
            <source>Live · %1 frames</source>
            <translation>Ao vivo · %1 quadros</translation>
        </message>
        <message>
            <source>Stream shows</source>
            <translation>A transmissão mostra</translation>
        </message>
        <message>
            <source>Lyrics and verses go out as lower thirds.</source>
            <translation>A letra e os versículos saem como faixas inferiores.</translation>
        </message>
        <message>
            <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
            <translation>A letra e os versículos saem em tela cheia. Ative as faixas inferiores num tema e dê esse tema a esta tela para transmitir com o visual de emissão.</translation>
        </message>
        <message>
            <source>Video Input</source>
            <translation>Entrada de vídeo</translation>
        </message>
        <message>
            <source>Show camera as program layer</source>
            <translation>Mostrar a câmera como camada de programa</translation>
        </message>
        <message>
            <source>None (slide only)</source>
            <translation>Nenhuma (só slide)</translation>
        </message>
        <message>
            <source>Camera off</source>
            <translation>Câmera desligada</translation>
        </message>
        <message>
            <source>Slide only — no camera selected</source>
            <translation>Só slide: nenhuma câmera escolhida</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>Entrada de áudio</translation>
        </message>
        <message>
            <source>None (no audio)</source>
            <translation>Nenhuma (sem áudio)</translation>
        </message>
        <message>
            <source>Mic, audio interface, mixer, or loopback (e.g. BlackHole) encoded as AAC alongside the video. None streams picture only — most platforms reject a video-only ingest.</source>
            <translation>Microfone, interface de áudio, mesa de som ou entrada de loopback (ex.: BlackHole), codificado em AAC junto com o vídeo. Com Nenhuma só é transmitida imagem, e a maioria das plataformas recusa um sinal só de vídeo.</translation>
        </message>
        <message>
            <source>RTMP Destination</source>
            <translation>Destino RTMP</translation>
        </message>
        <message>
            <source>SERVER URL</source>
            <translation>URL DO SERVIDOR</translation>
        </message>
        <message>
            <source>STREAM KEY</source>
            <translation>CHAVE DE TRANSMISSÃO</translation>
        </message>
        <message>
            <source>stream key</source>
            <translation>chave de transmissão</translation>
        </message>
        <message>
            <source>RESOLUTION</source>
            <translation>RESOLUÇÃO</translation>
        </message>
        <message>
            <source>BITRATE</source>
            <translation>TAXA DE BITS</translation>
        </message>
        <message>
            <source>%1 kbps</source>
            <translation>%1 kbps</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Inativa</translation>
        </message>
        <message>
            <source>The stream key was taken out of this address and put in the Stream Key field below.</source>
            <translation>A chave de transmissão foi retirada deste endereço e colocada no campo Chave de transmissão abaixo.</translation>
        </message>
        <message>
            <source>Stop Stream</source>
            <translation>Parar transmissão</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>Entrar ao vivo</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>Ao vivo</translation>
        </message>
        <message>
            <source>Couldn't keep the stream key in the system keychain; it is used until Kelvane closes.</source>
            <translation>Não foi possível guardar a chave de transmissão no porta-chaves do sistema; será usada até fechar o Kelvane.</translation>
        </message>
    </context>
    <context>
        <name>ryx::TelemetryConsentDialog</name>
        <message>
            <source>Help improve detection</source>
            <translation>Ajude a melhorar a detecção</translation>
        </message>
        <message>
            <source>Kelvane can send anonymous usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It's the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
            <translation>O Kelvane pode enviar dados de uso anónimos para vermos como o acompanhamento automático funciona de verdade: se acerta no slide, quão rápido reage e como se comporta em computadores como o seu. É a única forma de comparar o Whisper no computador com a detecção na nuvem em cultos reais.</translation>
        </message>
        <message>
            <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
            <translation>Nunca é enviado: áudio, transcrições, letras, texto dos slides, os seus arquivos nem nada sobre a sua igreja ou os seus membros.</translation>
        </message>
        <message>
            <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
            <translation>É enviado: que sistema funcionou, quantas vezes a detecção acertou, a versão do programa e do sistema, e os códigos de erro.</translation>
        </message>
        <message>
            <source>Also include song titles</source>
            <translation>Incluir também os títulos das canções</translation>
        </message>
        <message>
            <source>Optional. Helps us learn which songs detection struggles with.</source>
            <translation>Opcional. Ajuda-nos a saber com que canções a detecção tem mais dificuldade.</translation>
        </message>
        <message>
            <source>You can change this any time in the Detection menu.</source>
            <translation>Pode mudar isto quando quiser no menu Detecção.</translation>
        </message>
        <message>
            <source>No thanks</source>
            <translation>Não, obrigado</translation>
        </message>
        <message>
            <source>Share anonymous data</source>
            <translation>Partilhar dados anónimos</translation>
        </message>
    </context>
    <context>
        <name>ryx::ThemeEditorDialog</name>
        <message>
            <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
            <translation>Nada é pintado atrás dos objetos; para faixas inferiores e recorte (key/fill).</translation>
        </message>
        <message>
            <source>Choose…</source>
            <translation>Escolher…</translation>
        </message>
        <message>
            <source>Select an object to edit it, or add one below.</source>
            <translation>Selecione um objeto para o editar ou adicione um abaixo.</translation>
        </message>
        <message>
            <source>LYRICS &amp; SCRIPTURE</source>
            <translation>LETRA &amp; ESCRITURA</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>ALINHAR</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Esquerda</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Direita</translation>
        </message>
        <message>
            <source>MARGIN</source>
            <translation>MARGEM</translation>
        </message>
        <message>
            <source>PANEL</source>
            <translation>PAINEL</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>DESTAQUE</translation>
        </message>
        <message>
            <source>Accent colour</source>
            <translation>Cor de destaque</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXTO</translation>
        </message>
        <message>
            <source>Text colour</source>
            <translation>Cor do texto</translation>
        </message>
        <message>
            <source>Shared by every lyric, Bible and Compare design in this theme.</source>
            <translation>Partilhado por todos os designs de letra, Bíblia e comparação deste tema.</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>FAIXA INFERIOR</translation>
        </message>
        <message>
            <source>Place by this theme's alignment and margin</source>
            <translation>Posicionar pelo alinhamento e margem deste tema</translation>
        </message>
        <message>
            <source>Place by each lower third's alignment and margin</source>
            <translation>Posicionar pelo alinhamento e margem de cada faixa inferior</translation>
        </message>
        <message>
            <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
            <translation>Ligado: o design move-se para a esquerda, o centro ou a direita e fica na margem que cada faixa inferior pede. Desligado: fica exatamente onde está desenhado aqui.</translation>
        </message>
        <message>
            <source>Choose background image</source>
            <translation>Escolher imagem de fundo</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
            <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Destaque</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Text (dim)</source>
            <translation>Texto (suave)</translation>
        </message>
        <message>
            <source>Panel</source>
            <translation>Painel</translation>
        </message>
        <message>
            <source>Fixed colour</source>
            <translation>Cor fixa</translation>
        </message>
        <message>
            <source>FOLLOW</source>
            <translation>SEGUIR</translation>
        </message>
        <message>
            <source>Follow each lower third's own colours, or fix one here</source>
            <translation>Seguir as cores de cada faixa inferior, ou fixar uma aqui</translation>
        </message>
        <message>
            <source>Theme Editor</source>
            <translation>Editor de temas</translation>
        </message>
        <message>
            <source>Toggle rulers</source>
            <translation>Mostrar / ocultar réguas</translation>
        </message>
        <message>
            <source>Toggle centre + thirds guides</source>
            <translation>Mostrar / ocultar guias de centro e terços</translation>
        </message>
        <message>
            <source>Play the in, hold and out animation on a loop</source>
            <translation>Reproduzir em loop a animação de entrada, espera e saída</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>Desfazer (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>Refazer (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>Ativar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Save these changes without changing which theme is live.</source>
            <translation>Salvar estas alterações sem mudar o tema que está ao vivo.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>OBJETOS</translation>
        </message>
        <message>
            <source>Reset this theme's layout to the built-in default</source>
            <translation>Repor o layout deste tema no original</translation>
        </message>
        <message>
            <source>Z-ORDER</source>
            <translation>ORDEM DAS CAMADAS</translation>
        </message>
        <message>
            <source>ADD OBJECT</source>
            <translation>ADICIONAR OBJETO</translation>
        </message>
        <message>
            <source>Aa  Text</source>
            <translation>Aa  Texto</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Forma</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Imagem</translation>
        </message>
        <message>
            <source>Active</source>
            <translation>Ativo</translation>
        </message>
        <message>
            <source>This theme is already driving the audience output.</source>
            <translation>Este tema já é o da saída para o público.</translation>
        </message>
        <message>
            <source>Push this theme to the live audience output.</source>
            <translation>Enviar este tema para a saída para o público ao vivo.</translation>
        </message>
        <message>
            <source>1 object</source>
            <translation>1 objeto</translation>
        </message>
        <message>
            <source>%1 objects</source>
            <translation>%1 objetos</translation>
        </message>
        <message>
            <source>This theme</source>
            <translation>Este tema</translation>
        </message>
        <message>
            <source>New theme</source>
            <translation>Tema novo</translation>
        </message>
        <message>
            <source>THEMES</source>
            <translation>TEMAS</translation>
        </message>
        <message>
            <source>New lower third theme</source>
            <translation>Tema novo de faixa inferior</translation>
        </message>
        <message>
            <source>LOWER THIRD THEMES</source>
            <translation>TEMAS DE FAIXA INFERIOR</translation>
        </message>
        <message>
            <source>Add slide template</source>
            <translation>Adicionar modelo de slide</translation>
        </message>
        <message>
            <source>SLIDES</source>
            <translation>SLIDES</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Theme removed</source>
            <translation>Tema apagado</translation>
        </message>
        <message>
            <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
            <translation>O tema que você editava foi apagado na janela principal. Mostra-se o tema ativo no seu lugar; as alterações não salvas do tema apagado perderam-se.</translation>
        </message>
        <message>
            <source>New Theme %1</source>
            <translation>Tema novo %1</translation>
        </message>
        <message>
            <source>New Lower Third Theme</source>
            <translation>Tema novo de faixa inferior</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>Apagar este tema? Não é possível desfazer.</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>Apagar %1 temas? Não é possível desfazer.</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>Apagar temas</translation>
        </message>
        <message>
            <source>MOTION</source>
            <translation>ANIMAÇÃO</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nenhuma</translation>
        </message>
        <message>
            <source>Designed (keep)</source>
            <translation>Do design (manter)</translation>
        </message>
        <message>
            <source>IN</source>
            <translation>ENTRADA</translation>
        </message>
        <message>
            <source>OUT</source>
            <translation>SAÍDA</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>DURAÇÃO</translation>
        </message>
        <message>
            <source>DELAY</source>
            <translation>ATRASO</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Linear</translation>
        </message>
        <message>
            <source>Ease in</source>
            <translation>Suave no início</translation>
        </message>
        <message>
            <source>Ease out</source>
            <translation>Suave no fim</translation>
        </message>
        <message>
            <source>Ease in and out</source>
            <translation>Suave no início e no fim</translation>
        </message>
        <message>
            <source>Smooth stop</source>
            <translation>Fim suave</translation>
        </message>
        <message>
            <source>Overshoot</source>
            <translation>Ressalto</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizada</translation>
        </message>
        <message>
            <source>EASING</source>
            <translation>CURVA</translation>
        </message>
        <message>
            <source>Whole</source>
            <translation>Tudo</translation>
        </message>
        <message>
            <source>Letters</source>
            <translation>Letras</translation>
        </message>
        <message>
            <source>Words</source>
            <translation>Palavras</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>ESTILO</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>Esmaecer</translation>
        </message>
        <message>
            <source>Rise</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>Cair</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Escala</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>Desfoque</translation>
        </message>
        <message>
            <source>STAGGER</source>
            <translation>ESCALONADO</translation>
        </message>
        <message>
            <source>SCALE</source>
            <translation>ESCALA</translation>
        </message>
        <message>
            <source>This object</source>
            <translation>Este objeto</translation>
        </message>
        <message>
            <source>Whole graphic</source>
            <translation>Gráfico inteiro</translation>
        </message>
        <message>
            <source>ON NEXT</source>
            <translation>NO PRÓXIMO</translation>
        </message>
        <message>
            <source>Any</source>
            <translation>Qualquer</translation>
        </message>
        <message>
            <source>Longer words shrink to fit this many lines before they spill over</source>
            <translation>As palavras mais longas encolhem para caber neste número de linhas antes de transbordar</translation>
        </message>
        <message>
            <source>MAX LINES</source>
            <translation>MÁX. LINHAS</translation>
        </message>
        <message>
            <source>Press Play to watch the whole lower third.</source>
            <translation>Clique em Reproduzir para ver a faixa inferior inteira.</translation>
        </message>
        <message>
            <source>No objects yet</source>
            <translation>Ainda não há objetos</translation>
        </message>
        <message>
            <source>Double-click to rename</source>
            <translation>Clique duplo para renomear</translation>
        </message>
        <message>
            <source>Bring forward</source>
            <translation>Trazer para a frente</translation>
        </message>
        <message>
            <source>Send backward</source>
            <translation>Enviar para trás</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ocultar</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Rename object</source>
            <translation>Renomear objeto</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>No image chosen</source>
            <translation>Nenhuma imagem escolhida</translation>
        </message>
        <message>
            <source>IMAGE</source>
            <translation>IMAGEM</translation>
        </message>
        <message>
            <source>Choose image…</source>
            <translation>Escolher imagem…</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>Escolher imagem</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
            <translation>Imagens (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>OPACIDADE</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Frente</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Trás</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>POSIÇÃO</translation>
        </message>
        <message>
            <source>Align left</source>
            <translation>Alinhar à esquerda</translation>
        </message>
        <message>
            <source>Centre horizontally</source>
            <translation>Centrar na horizontal</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>Alinhar à direita</translation>
        </message>
        <message>
            <source>Align top</source>
            <translation>Alinhar em cima</translation>
        </message>
        <message>
            <source>Centre vertically</source>
            <translation>Centrar na vertical</translation>
        </message>
        <message>
            <source>Align bottom</source>
            <translation>Alinhar embaixo</translation>
        </message>
        <message>
            <source>X</source>
            <translation>X</translation>
        </message>
        <message>
            <source>Y</source>
            <translation>Y</translation>
        </message>
        <message>
            <source>W</source>
            <translation>L</translation>
        </message>
        <message>
            <source>H</source>
            <translation>A</translation>
        </message>
        <message>
            <source>ROTATE</source>
            <translation>GIRAR</translation>
        </message>
        <message>
            <source>BUILD (ENTRANCE)</source>
            <translation>APARIÇÃO (ENTRADA)</translation>
        </message>
        <message>
            <source>Fade in</source>
            <translation>Aparecer</translation>
        </message>
        <message>
            <source>Slide up</source>
            <translation>Deslizar para cima</translation>
        </message>
        <message>
            <source>Slide down</source>
            <translation>Deslizar para baixo</translation>
        </message>
        <message>
            <source>Slide left</source>
            <translation>Deslizar para a esquerda</translation>
        </message>
        <message>
            <source>Slide right</source>
            <translation>Deslizar para a direita</translation>
        </message>
        <message>
            <source>Scale in</source>
            <translation>Crescer</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>Apagar objeto</translation>
        </message>
        <message>
            <source>SHAPE</source>
            <translation>FORMA</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>PREENCHIMENTO</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Preenchimento</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>TIPO</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>Ret.</translation>
        </message>
        <message>
            <source>Round</source>
            <translation>Redondo</translation>
        </message>
        <message>
            <source>Pill</source>
            <translation>Pílula</translation>
        </message>
        <message>
            <source>Oval</source>
            <translation>Oval</translation>
        </message>
        <message>
            <source>Size to text</source>
            <translation>Ajustar ao texto</translation>
        </message>
        <message>
            <source>Grow and shrink with the text, so a long name never overflows its bar</source>
            <translation>Cresce e encolhe com o texto, para que um nome longo nunca saia da barra</translation>
        </message>
        <message>
            <source>SIDES</source>
            <translation>LADOS</translation>
        </message>
        <message>
            <source>TOP/BOT</source>
            <translation>CIM/BAI</translation>
        </message>
        <message>
            <source>STRIP</source>
            <translation>TIRA</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Em cima</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Embaixo</translation>
        </message>
        <message>
            <source>THICK</source>
            <translation>ESPESSURA</translation>
        </message>
        <message>
            <source>Lyrics</source>
            <translation>Letra</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Bíblia</translation>
        </message>
        <message>
            <source>Static</source>
            <translation>Fixo</translation>
        </message>
        <message>
            <source>Animated</source>
            <translation>Animado</translation>
        </message>
        <message>
            <source>Compare %1 Translations</source>
            <translation>Comparar %1 versões</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>Vazio</translation>
        </message>
        <message>
            <source>Compare 2 Translations</source>
            <translation>Comparar 2 versões</translation>
        </message>
        <message>
            <source>Compare 3 Translations</source>
            <translation>Comparar 3 versões</translation>
        </message>
        <message>
            <source>Compare 4 Translations</source>
            <translation>Comparar 4 versões</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>Faixa inferior</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renomear</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Use for %1</source>
            <translation>Usar para %1</translation>
        </message>
        <message>
            <source>Reset layout</source>
            <translation>Repor layout</translation>
        </message>
        <message>
            <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
            <translation>Substituir os objetos do modelo “%1” pelo layout original?

Fechar não desfaz isto: use Desfazer se mudar de ideias.</translation>
        </message>
        <message>
            <source>Horizontal alignment</source>
            <translation>Alinhamento horizontal</translation>
        </message>
        <message>
            <source>Vertical alignment</source>
            <translation>Alinhamento vertical</translation>
        </message>
        <message>
            <source>Stroke</source>
            <translation>Contorno</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Sombra</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacidade</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Ângulo</translation>
        </message>
        <message>
            <source>Offset</source>
            <translation>Deslocamento</translation>
        </message>
        <message>
            <source>Compare %1 — verse</source>
            <translation>Comparar %1: versículo</translation>
        </message>
        <message>
            <source>Compare %1 — translation</source>
            <translation>Comparar %1: versão</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>Nome da seção</translation>
        </message>
        <message>
            <source>Verse text</source>
            <translation>Texto do versículo</translation>
        </message>
        <message>
            <source>Reference</source>
            <translation>Referência</translation>
        </message>
        <message>
            <source>Translation</source>
            <translation>Versão</translation>
        </message>
        <message>
            <source>Reference and translation</source>
            <translation>Referência e versão</translation>
        </message>
        <message>
            <source>Subtitle</source>
            <translation>Subtítulo</translation>
        </message>
        <message>
            <source>Custom text…</source>
            <translation>Texto personalizado…</translation>
        </message>
        <message>
            <source>Text up or down</source>
            <translation>Aumentar ou reduzir o texto</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>Aumentar texto</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>Reduzir texto</translation>
        </message>
        <message>
            <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
            <translation>Preenche a caixa: tão grande quanto couber, maior ou menor que o tamanho da fonte.</translation>
        </message>
        <message>
            <source>Never smaller than the font size; grows into empty space.</source>
            <translation>Nunca menor que o tamanho da fonte; cresce no espaço livre.</translation>
        </message>
        <message>
            <source>Never larger than the font size; shrinks only when the text would overflow.</source>
            <translation>Nunca maior que o tamanho da fonte; só reduz se o texto fosse transbordar.</translation>
        </message>
        <message>
            <source>Always the font size above. Long text runs past the box.</source>
            <translation>Sempre o tamanho da fonte acima. O texto longo sai da caixa.</translation>
        </message>
        <message>
            <source>CONTENT</source>
            <translation>CONTEÚDO</translation>
        </message>
        <message>
            <source>Fixed text</source>
            <translation>Texto fixo</translation>
        </message>
        <message>
            <source>Import a font file (.ttf / .otf / .ttc)</source>
            <translation>Importar um arquivo de fonte (.ttf / .otf / .ttc)</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Negrito</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>Itálico</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>Sublinhado</translation>
        </message>
        <message>
            <source>Strikethrough</source>
            <translation>Riscado</translation>
        </message>
        <message>
            <source>Starting size — Scaling adjusts it to the box</source>
            <translation>Tamanho inicial: a escala ajusta-o à caixa</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Tamanho da fonte</translation>
        </message>
        <message>
            <source>All Caps</source>
            <translation>Maiúsculas</translation>
        </message>
        <message>
            <source>Capitalization</source>
            <translation>Maiúsculas e minúsculas</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Cor do texto</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Escala</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Mín.</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Máx.</translation>
        </message>
        <message>
            <source>Size limits</source>
            <translation>Limites de tamanho</translation>
        </message>
        <message>
            <source>One word per line</source>
            <translation>Uma palavra por linha</translation>
        </message>
        <message>
            <source>One character per line</source>
            <translation>Um carácter por linha</translation>
        </message>
        <message>
            <source>Remove line returns</source>
            <translation>Remover quebras de linha</translation>
        </message>
        <message>
            <source>Replace line returns</source>
            <translation>Substituir quebras de linha</translation>
        </message>
        <message>
            <source>Line Transform</source>
            <translation>Transformar linhas</translation>
        </message>
        <message>
            <source>Replace with</source>
            <translation>Substituir por</translation>
        </message>
        <message>
            <source>Import Fonts</source>
            <translation>Importar fontes</translation>
        </message>
        <message>
            <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
            <translation>Fontes (*.ttf *.otf *.ttc *.otc)</translation>
        </message>
    </context>
    <context>
        <name>ryx::TimersSection</name>
        <message>
            <source>TIMERS</source>
            <translation>TEMPORIZADORES</translation>
        </message>
        <message>
            <source>SPEAKER TIMER</source>
            <translation>TEMPORIZADOR DO PREGADOR</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>Parar temporizador</translation>
        </message>
        <message>
            <source>START SPEAKER TIMER</source>
            <translation>INICIAR TEMPORIZADOR</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>DURAÇÃO</translation>
        </message>
        <message>
            <source>m</source>
            <translation>min</translation>
        </message>
        <message>
            <source>s</source>
            <translation>s</translation>
        </message>
        <message>
            <source>ROUTE</source>
            <translation>DESTINO</translation>
        </message>
        <message>
            <source>Optional label (e.g. Sermon)</source>
            <translation>Rótulo opcional (ex.: Sermão)</translation>
        </message>
        <message>
            <source>START</source>
            <translation>INICIAR</translation>
        </message>
        <message>
            <source>TIMER DISPLAY</source>
            <translation>EXIBIÇÃO DO TEMPORIZADOR</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>TAMANHO</translation>
        </message>
        <message>
            <source>TIME-UP</source>
            <translation>TEMPO ESGOTADO</translation>
        </message>
        <message>
            <source>TIME UP</source>
            <translation>TEMPO ESGOTADO</translation>
        </message>
        <message>
            <source>ROUTE %1</source>
            <translation>DESTINO %1</translation>
        </message>
        <message>
            <source>CURRENT CUE — manual advance only</source>
            <translation>ITEM ATUAL: só avanço manual</translation>
        </message>
        <message>
            <source>No cue live</source>
            <translation>Nenhum item ao vivo</translation>
        </message>
        <message>
            <source>CURRENT CUE — AUTO-ADVANCING IN</source>
            <translation>ITEM ATUAL: AVANÇA SOZINHO EM</translation>
        </message>
        <message>
            <source>No cues with auto-advance set. Add one in the cue editor (per-cue "Auto Advance" seconds).</source>
            <translation>Nenhum item tem avanço automático. Adicione-o no editor de itens (segundos de “Avanço automático” em cada item).</translation>
        </message>
        <message>
            <source>AUTO-ADVANCE CUES</source>
            <translation>ITENS COM AVANÇO AUTOMÁTICO</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranscriptSection</name>
        <message>
            <source>Sermon outline, scripture references, key points…</source>
            <translation>Esboço do sermão, referências bíblicas, pontos-chave…</translation>
        </message>
        <message>
            <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
            <translation>Notas do operador: lembretes antes do culto, ajustes de itens, notas de áudio…</translation>
        </message>
        <message>
            <source>TRANSCRIPT</source>
            <translation>TRANSCRIÇÃO</translation>
        </message>
        <message>
            <source>SERMON</source>
            <translation>SERMÃO</translation>
        </message>
        <message>
            <source>NOTES</source>
            <translation>NOTAS</translation>
        </message>
        <message>
            <source>RE-ID</source>
            <translation>RE-ID</translation>
        </message>
        <message>
            <source>TRANSCRIPT IDLE</source>
            <translation>TRANSCRIÇÃO INATIVA</translation>
        </message>
        <message>
            <source>Start detection to see live transcription</source>
            <translation>Inicie a detecção para ver a transcrição ao vivo</translation>
        </message>
        <message>
            <source>TRANSCRIPT LIVE</source>
            <translation>TRANSCRIÇÃO AO VIVO</translation>
        </message>
        <message>
            <source>Listening…</source>
            <translation>Em escuta…</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranslationOverlayDialog</name>
        <message>
            <source>English</source>
            <translation>Inglês</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Espanhol</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Francês</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Alemão</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Português</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Coreano</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>Chinês</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Árabe</translation>
        </message>
        <message>
            <source>Translation Overlay</source>
            <translation>Tradução sobreposta</translation>
        </message>
        <message>
            <source>TRANSLATION OVERLAY</source>
            <translation>TRADUÇÃO SOBREPOSTA</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXTO</translation>
        </message>
        <message>
            <source>LANGUAGE</source>
            <translation>IDIOMA</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>POSIÇÃO</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>ESTILO</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>PRÉ-VISUALIZAÇÃO</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>ryx::TransportKeys</name>
        <message>
            <source>Next slide, or next verse of a scripture cue</source>
            <translation>Próximo slide, ou próximo versículo de um item de Escritura</translation>
        </message>
        <message>
            <source>Previous slide, or previous verse of a scripture cue</source>
            <translation>Slide anterior, ou versículo anterior de um item de Escritura</translation>
        </message>
        <message>
            <source>Slide row below</source>
            <translation>Linha de slides abaixo</translation>
        </message>
        <message>
            <source>Slide row above</source>
            <translation>Linha de slides acima</translation>
        </message>
        <message>
            <source>Blank or show the output</source>
            <translation>Ocultar ou mostrar a saída</translation>
        </message>
        <message>
            <source>Play or pause a live video</source>
            <translation>Reproduzir ou pausar um vídeo ao vivo</translation>
        </message>
        <message>
            <source>Delete the selection</source>
            <translation>Apagar a seleção</translation>
        </message>
    </context>
    <context>
        <name>ryx::VenuesDialog</name>
        <message>
            <source>Venues</source>
            <translation>Locais</translation>
        </message>
        <message>
            <source>VENUES</source>
            <translation>LOCAIS</translation>
        </message>
        <message>
            <source>New venue name…</source>
            <translation>Nome do novo local…</translation>
        </message>
        <message>
            <source>Create venue from current screen + output config</source>
            <translation>Criar um local com a configuração atual de telas e saídas</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>Escolha um local</translation>
        </message>
        <message>
            <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
            <translation>Ou digite um nome à esquerda para salvar a configuração atual de telas e saídas como um novo perfil de local.</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renomear</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Switch to this venue</source>
            <translation>Mudar para este local</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>%1 profiles</source>
            <translation>%1 perfis</translation>
        </message>
        <message>
            <source>No venues yet.
Use the field above to capture
the current setup.</source>
            <translation>Ainda não há locais.
Use o campo acima para salvar
a configuração atual.</translation>
        </message>
        <message>
            <source>Rename venue</source>
            <translation>Renomear local</translation>
        </message>
        <message>
            <source>Venue name</source>
            <translation>Nome do local</translation>
        </message>
        <message>
            <source>There is already a venue called “%1”.</source>
            <translation>Já existe um local chamado “%1”.</translation>
        </message>
    </context>
    <context>
        <name>ryx::VideoTransportRow</name>
        <message>
            <source>Play / pause (Space)</source>
            <translation>Reproduzir / pausar (Espaço)</translation>
        </message>
        <message>
            <source>Drag to scrub the live video</source>
            <translation>Arraste para percorrer o vídeo ao vivo</translation>
        </message>
        <message>
            <source>Output volume — click to set. This shows the volume, not the signal level.</source>
            <translation>Volume de saída: clique para ajustar. Mostra o volume, não o nível do sinal.</translation>
        </message>
        <message>
            <source>Loop this video</source>
            <translation>Repetir este vídeo</translation>
        </message>
        <message>
            <source>Mute / unmute</source>
            <translation>Silenciar / ativar som</translation>
        </message>
    </context>
    <context>
        <name>ryx::WhatsNewDialog</name>
        <message>
            <source>What's New</source>
            <translation>Novidades</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Versão %1</translation>
        </message>
        <message>
            <source>Got it</source>
            <translation>Entendi</translation>
        </message>
    </context>
</TS>
