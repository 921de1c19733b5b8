<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>AudioTransportBar</name>
        <message>
            <source>Pause</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Reproducir</translation>
        </message>
    </context>
    <context>
        <name>DialogChrome</name>
        <message>
            <source>Not implemented yet.</source>
            <translation>Todavía no está disponible.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>MediaFileImporter</name>
        <message>
            <source>couldn't be added to the media library</source>
            <translation>no se pudo añadir a la biblioteca multimedia</translation>
        </message>
    </context>
    <context>
        <name>PasswordReveal</name>
        <message>
            <source>Show password</source>
            <translation>Mostrar contraseña</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Ocultar contraseña</translation>
        </message>
    </context>
    <context>
        <name>ProPresenterAdapter</name>
        <message>
            <source>no lyrics in it</source>
            <translation>no contiene letra</translation>
        </message>
        <message>
            <source>no songs found</source>
            <translation>no se encontraron canciones</translation>
        </message>
        <message>
            <source>service “%1”</source>
            <translation>culto «%1»</translation>
        </message>
        <message>
            <source>“%1” in the Library</source>
            <translation>«%1» en la biblioteca</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Hex colour</source>
            <translation>Color hexadecimal</translation>
        </message>
    </context>
    <context>
        <name>RyxFileImporter</name>
        <message>
            <source>“%1” in the Library</source>
            <translation>«%1» en la biblioteca</translation>
        </message>
        <message>
            <source>“%1” in the running order</source>
            <translation>«%1» en el orden del culto</translation>
        </message>
    </context>
    <context>
        <name>ShellWindow</name>
        <message>
            <source>STG</source>
            <translation>ESC</translation>
        </message>
        <message>
            <source>MUL</source>
            <translation>MUL</translation>
        </message>
        <message>
            <source>CNF</source>
            <translation>APY</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>PÚB</translation>
        </message>
        <message>
            <source>WINDOW</source>
            <translation>VENTANA</translation>
        </message>
    </context>
    <context>
        <name>SongFileImport</name>
        <message>
            <source>Imported ProPresenter Song</source>
            <translation>Canción importada de ProPresenter</translation>
        </message>
        <message>
            <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
            <translation>No hay letra: todas las diapositivas de este documento están vacías (una presentación solo de multimedia o una plantilla en blanco).</translation>
        </message>
        <message>
            <source>Couldn't read %1.</source>
            <translation>No se pudo leer %1.</translation>
        </message>
        <message>
            <source>Couldn't parse as ChordPro / text</source>
            <translation>No se pudo leer como ChordPro / texto</translation>
        </message>
        <message>
            <source>Imported %1 from SongSelect.</source>
            <translation>%1 importada de SongSelect.</translation>
        </message>
        <message>
            <source>Imported as song</source>
            <translation>Importada como canción</translation>
        </message>
        <message>
            <source>No lyrics in it</source>
            <translation>No contiene letra</translation>
        </message>
        <message>
            <source>Imported %1 slides (native)</source>
            <translation>%1 diapositivas importadas (originales)</translation>
        </message>
        <message>
            <source>Imported as ProPresenter cue</source>
            <translation>Importado como elemento de ProPresenter</translation>
        </message>
        <message>
            <source>No lyric text in this presentation</source>
            <translation>Esta presentación no tiene letra</translation>
        </message>
        <message>
            <source>Imported “%1”</source>
            <translation>«%1» importado</translation>
        </message>
        <message>
            <source>Imported as ProPresenter 6 cue</source>
            <translation>Importado como elemento de ProPresenter 6</translation>
        </message>
        <message>
            <source>LibreOffice not installed (get it free from https://www.libreoffice.org/download/)</source>
            <translation>LibreOffice no está instalado (descárgalo gratis en https://www.libreoffice.org/download/)</translation>
        </message>
        <message>
            <source>LibreOffice conversion failed</source>
            <translation>Falló la conversión con LibreOffice</translation>
        </message>
        <message>
            <source>Imported 1 page as “%1”</source>
            <translation>1 página importada como «%1»</translation>
        </message>
        <message>
            <source>Imported %1 pages as “%2”</source>
            <translation>%1 páginas importadas como «%2»</translation>
        </message>
        <message>
            <source>Not a ProPresenter 7 document — Kelvane can't read what is inside this file.</source>
            <translation>No es un documento de ProPresenter 7: Kelvane no puede leer el contenido de este archivo.</translation>
        </message>
    </context>
    <context>
        <name>ryx</name>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>Sermón</translation>
        </message>
        <message>
            <source>Conference</source>
            <translation>Conferencia</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>Transmisión</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>Delete “%1” from %2?</source>
            <translation>¿Eliminar «%1» de %2?</translation>
        </message>
        <message>
            <source>Delete %1 items from %2?</source>
            <translation>¿Eliminar %1 elementos de %2?</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Kelvane could not identify this file's audio format.</source>
            <translation>Kelvane no pudo reconocer el formato de audio de este archivo.</translation>
        </message>
        <message>
            <source>This file's audio is in a format this build does not handle.</source>
            <translation>El audio de este archivo está en un formato que esta versión del programa no admite.</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>Exportar uso de canciones (CSV)…</translation>
        </message>
        <message>
            <source>Song usage</source>
            <translation>Uso de canciones</translation>
        </message>
        <message>
            <source>The song usage report could not be saved to %1.</source>
            <translation>No se pudo guardar el informe de uso de canciones en %1.</translation>
        </message>
        <message>
            <source>No song usage recorded yet.</source>
            <translation>Todavía no hay uso de canciones registrado.</translation>
        </message>
        <message>
            <source>Couldn't create a staging folder</source>
            <translation>No se pudo crear una carpeta temporal</translation>
        </message>
        <message>
            <source>Imported “%1” to the running order</source>
            <translation>«%1» importado al orden del culto</translation>
        </message>
        <message>
            <source>Imported “%1” to the Library</source>
            <translation>«%1» importado a la biblioteca</translation>
        </message>
        <message>
            <source>“%1” has no songs Kelvane could read</source>
            <translation>«%1» no tiene canciones que Kelvane pueda leer</translation>
        </message>
        <message>
            <source>Imported service “%1” · %2</source>
            <translation>Culto «%1» importado · %2</translation>
        </message>
        <message>
            <source>Imported theme “%1”</source>
            <translation>Tema «%1» importado</translation>
        </message>
        <message>
            <source>Imported %1 · %2 · %3 from %4</source>
            <translation>Importado: %1 · %2 · %3 de %4</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>EN VIVO</translation>
        </message>
        <message>
            <source>next slide</source>
            <translation>diapositiva siguiente</translation>
        </message>
        <message>
            <source>previous slide</source>
            <translation>diapositiva anterior</translation>
        </message>
        <message>
            <source>black screen</source>
            <translation>pantalla en negro</translation>
        </message>
        <message>
            <source>clear black</source>
            <translation>quitar negro</translation>
        </message>
        <message>
            <source>clear all</source>
            <translation>limpiar todo</translation>
        </message>
        <message>
            <source>go live</source>
            <translation>poner en vivo</translation>
        </message>
        <message>
            <source>start detection</source>
            <translation>iniciar detección</translation>
        </message>
        <message>
            <source>stop detection</source>
            <translation>detener detección</translation>
        </message>
        <message>
            <source>next verse</source>
            <translation>versículo siguiente</translation>
        </message>
        <message>
            <source>previous verse</source>
            <translation>versículo anterior</translation>
        </message>
        <message>
            <source>jump to %1</source>
            <translation>saltar a %1</translation>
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
            <translation>detener temporizador</translation>
        </message>
        <message>
            <source>go to %1</source>
            <translation>ir a %1</translation>
        </message>
        <message>
            <source>clear audience</source>
            <translation>limpiar público</translation>
        </message>
        <message>
            <source>clear stage</source>
            <translation>limpiar escenario</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountClient</name>
        <message>
            <source>Wrong email or password.</source>
            <translation>Correo o contraseña incorrectos.</translation>
        </message>
        <message>
            <source>Confirm your email first — check your inbox, then sign in.</source>
            <translation>Primero confirma tu correo: revisa tu bandeja de entrada y luego inicia sesión.</translation>
        </message>
        <message>
            <source>Couldn't reach the account server. Check the internet connection.</source>
            <translation>No se pudo conectar con el servidor de cuentas. Revisa la conexión a internet.</translation>
        </message>
        <message>
            <source>This build has no account configuration, so it can't sign in.</source>
            <translation>Esta versión del programa no tiene cuentas configuradas, así que no puede iniciar sesión.</translation>
        </message>
        <message>
            <source>Enter your email and password.</source>
            <translation>Escribe tu correo y tu contraseña.</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountSignInDialog</name>
        <message>
            <source>This build carries no account configuration.</source>
            <translation>Esta versión del programa no tiene cuentas configuradas.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Iniciar sesión</translation>
        </message>
        <message>
            <source>EMAIL</source>
            <translation>CORREO</translation>
        </message>
        <message>
            <source>PASSWORD</source>
            <translation>CONTRASEÑA</translation>
        </message>
        <message>
            <source>Your Kelvane account password</source>
            <translation>La contraseña de tu cuenta de Kelvane</translation>
        </message>
        <message>
            <source>Create account →</source>
            <translation>Crear cuenta →</translation>
        </message>
        <message>
            <source>Need help?</source>
            <translation>¿Necesitas ayuda?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>Iniciando sesión…</translation>
        </message>
    </context>
    <context>
        <name>ryx::AddCueDialog</name>
        <message>
            <source>Edit Cue</source>
            <translation>Editar elemento</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>Añadir elemento</translation>
        </message>
        <message>
            <source>Edits this cue's title, kind, and slides in place.</source>
            <translation>Cambia aquí mismo el título, el tipo y las diapositivas de este elemento.</translation>
        </message>
        <message>
            <source>Creates a new cue at the end of the service order.</source>
            <translation>Crea un elemento nuevo al final del orden del culto.</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>TÍTULO</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>TIPO</translation>
        </message>
        <message>
            <source>Announcement</source>
            <translation>Anuncio</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>Canción</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>Escritura</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>Sermón</translation>
        </message>
        <message>
            <source>Prayer</source>
            <translation>Oración</translation>
        </message>
        <message>
            <source>Offering</source>
            <translation>Ofrenda</translation>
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
            <translation>TIPO DE CONTENIDO</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>SLIDES (OPTIONAL)</source>
            <translation>DIAPOSITIVAS (OPCIONAL)</translation>
        </message>
        <message>
            <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
            <translation>Una diapositiva por cada bloque separado por una línea en blanco. Las líneas de un bloque serán las líneas de la diapositiva. Déjalo vacío para usar el título como única diapositiva.</translation>
        </message>
        <message>
            <source>John 3:16</source>
            <translation>Juan 3:16</translation>
        </message>
        <message>
            <source>KJV</source>
            <translation>RVR1960</translation>
        </message>
        <message>
            <source>REFERENCE</source>
            <translation>REFERENCIA</translation>
        </message>
        <message>
            <source>TRANSLATION</source>
            <translation>VERSIÓN</translation>
        </message>
        <message>
            <source>VERSES</source>
            <translation>VERSÍCULOS</translation>
        </message>
        <message>
            <source>One verse per line (or blank-line-separated for multiple slides).</source>
            <translation>Un versículo por línea (o separados por líneas en blanco para varias diapositivas).</translation>
        </message>
        <message>
            <source>Auto-advance after</source>
            <translation>Avanzar solo después de</translation>
        </message>
        <message>
            <source> s</source>
            <translation> s</translation>
        </message>
        <message>
            <source>VIDEO SWITCHER</source>
            <translation>MEZCLADOR DE VÍDEO</translation>
        </message>
        <message>
            <source>Cut the ATEM to input</source>
            <translation>Cambiar el ATEM a la entrada</translation>
        </message>
        <message>
            <source>Fires when this cue goes live — the same moment its audio does.</source>
            <translation>Se activa cuando este elemento sale en vivo, en el mismo momento que su audio.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save Cue</source>
            <translation>Guardar elemento</translation>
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
            <translation>🖼 Imagen</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(vacío)</translation>
        </message>
        <message>
            <source>SLIDE %1</source>
            <translation>DIAPOSITIVA %1</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>Arreglos</translation>
        </message>
        <message>
            <source>ARRANGEMENTS</source>
            <translation>ARREGLOS</translation>
        </message>
        <message>
            <source>SAVED ARRANGEMENTS</source>
            <translation>ARREGLOS GUARDADOS</translation>
        </message>
        <message>
            <source>SECTIONS  (TAP TO ADD)</source>
            <translation>SECCIONES  (TOCA PARA AÑADIR)</translation>
        </message>
        <message>
            <source>ORDER  (%1)</source>
            <translation>ORDEN  (%1)</translation>
        </message>
        <message>
            <source>Arrangement name (e.g. Short Version)</source>
            <translation>Nombre del arreglo (p. ej., Versión corta)</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <source>Save Arrangement</source>
            <translation>Guardar arreglo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Tap sections on the left to build the order. Repeats are allowed.</source>
            <translation>Toca las secciones de la izquierda para armar el orden. Se pueden repetir.</translation>
        </message>
        <message>
            <source>(missing)</source>
            <translation>(falta)</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Actualizar</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change.</source>
            <translation>Esta canción se cambió en otro lugar mientras Arreglos estaba abierto. Las secciones y el orden de abajo siguen ese cambio.</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change; %n entries of sections that are gone were taken out.</source>
            <translation>
                <numerusform>Esta canción se cambió en otro lugar mientras Arreglos estaba abierto. Las secciones y el orden de abajo siguen ese cambio; se quitó %n entrada de secciones que ya no existen.</numerusform>
                <numerusform>Esta canción se cambió en otro lugar mientras Arreglos estaba abierto. Las secciones y el orden de abajo siguen ese cambio; se quitaron %n entradas de secciones que ya no existen.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::BackgroundAdjustmentsDialog</name>
        <message>
            <source>Background Inspector</source>
            <translation>Inspector de fondo</translation>
        </message>
        <message>
            <source>BACKGROUND INSPECTOR</source>
            <translation>INSPECTOR DE FONDO</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>Ajustar</translation>
        </message>
        <message>
            <source>Stretch</source>
            <translation>Estirar</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Rellenar</translation>
        </message>
        <message>
            <source>Blurfill</source>
            <translation>Relleno difuminado</translation>
        </message>
        <message>
            <source>Tile</source>
            <translation>Mosaico</translation>
        </message>
        <message>
            <source>Fit governs how the source pixels map onto the canvas.</source>
            <translation>«Ajustar» decide cómo se coloca la imagen original sobre el lienzo.</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Transformar</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>Aspecto</translation>
        </message>
        <message>
            <source>Color overlay</source>
            <translation>Color superpuesto</translation>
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
            <translation>Teclado: ← → versículo siguiente · ↑ ↓ una fila · Alt+↑ Alt+↓ capítulo</translation>
        </message>
        <message>
            <source>John 3:1-36</source>
            <translation>Juan 3:1-36</translation>
        </message>
        <message>
            <source>Search reference or keywords…</source>
            <translation>Buscar referencia o palabras…</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>Comparar</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opciones</translation>
        </message>
        <message>
            <source>Verse:</source>
            <translation>Versículo:</translation>
        </message>
        <message>
            <source>Reference:</source>
            <translation>Referencia:</translation>
        </message>
        <message>
            <source>Grid columns</source>
            <translation>Columnas de la cuadrícula</translation>
        </message>
        <message>
            <source>%1 columns</source>
            <translation>%1 columnas</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vista previa</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Recent:</source>
            <translation>Recientes:</translation>
        </message>
        <message>
            <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
            <translation>Versículos que el predicador parece estar parafraseando. «Mostrar» pone uno en vivo.</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>LIMPIAR</translation>
        </message>
        <message>
            <source>Dismiss all suggestions</source>
            <translation>Descartar todas las sugerencias</translation>
        </message>
        <message>
            <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
            <translation>Ctrl+clic añade un versículo; Shift+clic añade una serie de versículos. Haz doble clic en un versículo seleccionado para mostrarlos todos.</translation>
        </message>
        <message>
            <source>Add to plan</source>
            <translation>Añadir al plan</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <source>Compare translations</source>
            <translation>Comparar versiones</translation>
        </message>
        <message>
            <source>Clear comparison</source>
            <translation>Quitar comparación</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>No está en esta versión</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>Cargando…</translation>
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
            <translation>Sin resultados</translation>
        </message>
        <message>
            <source>Take Passage Live</source>
            <translation>Poner pasaje en vivo</translation>
        </message>
        <message>
            <source>Add Passage to Plan</source>
            <translation>Añadir pasaje al plan</translation>
        </message>
        <message>
            <source>Preview (select)</source>
            <translation>Vista previa (seleccionar)</translation>
        </message>
        <message>
            <source>Study %1 %2:%3…</source>
            <translation>Estudiar %1 %2:%3…</translation>
        </message>
        <message>
            <source>Click to preview · double-click to go live</source>
            <translation>Clic para vista previa · doble clic para poner en vivo</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>EN VIVO</translation>
        </message>
        <message>
            <source>%1 verses selected</source>
            <translation>%1 versículos seleccionados</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Instaladas</translation>
        </message>
        <message>
            <source>Online (licensed)</source>
            <translation>En línea (con licencia)</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>Descargar versiones…</translation>
        </message>
        <message>
            <source>Show verse numbers</source>
            <translation>Mostrar números de versículo</translation>
        </message>
        <message>
            <source>Show reference</source>
            <translation>Mostrar referencia</translation>
        </message>
        <message>
            <source>Show translation</source>
            <translation>Mostrar versión</translation>
        </message>
        <message>
            <source>Break on new verse</source>
            <translation>Nueva diapositiva en cada versículo</translation>
        </message>
        <message>
            <source>Split long verses</source>
            <translation>Dividir versículos largos</translation>
        </message>
        <message>
            <source>Slide length</source>
            <translation>Largo de diapositiva</translation>
        </message>
        <message>
            <source>Short</source>
            <translation>Corta</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Media</translation>
        </message>
        <message>
            <source>Long</source>
            <translation>Larga</translation>
        </message>
        <message>
            <source>Reference placement</source>
            <translation>Posición de la referencia</translation>
        </message>
        <message>
            <source>Passage — each slide</source>
            <translation>Pasaje: en cada diapositiva</translation>
        </message>
        <message>
            <source>Passage — last slide</source>
            <translation>Pasaje: en la última diapositiva</translation>
        </message>
        <message>
            <source>No reference</source>
            <translation>Sin referencia</translation>
        </message>
        <message>
            <source>Numbers</source>
            <translation>Números</translation>
        </message>
        <message>
            <source>No numbers</source>
            <translation>Sin números</translation>
        </message>
        <message>
            <source>Shown</source>
            <translation>Visible</translation>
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
            <translation>Antiguo Testamento</translation>
        </message>
        <message>
            <source>New Testament</source>
            <translation>Nuevo Testamento</translation>
        </message>
        <message>
            <source>All verses</source>
            <translation>Todos los versículos</translation>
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
            <translation>Atajos de teclado</translation>
        </message>
        <message>
            <source>All bindings active when the operator panel is focused.</source>
            <translation>Todos los atajos funcionan cuando el panel del operador tiene el foco.</translation>
        </message>
    </context>
    <context>
        <name>ryx::CommandPalette</name>
        <message>
            <source>Search cues, library, looks, scenes…</source>
            <translation>Buscar elementos, biblioteca, aspectos, escenas…</translation>
        </message>
        <message>
            <source>navigate</source>
            <translation>navegar</translation>
        </message>
        <message>
            <source>select</source>
            <translation>seleccionar</translation>
        </message>
        <message>
            <source>dismiss</source>
            <translation>cerrar</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Escenario</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>Canción</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Biblia</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>Aspectos</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>Orden del culto</translation>
        </message>
        <message>
            <source>WORKSPACE</source>
            <translation>ÁREA DE TRABAJO</translation>
        </message>
        <message>
            <source>LAYOUT</source>
            <translation>DISPOSICIÓN</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Sin resultados</translation>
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
            <translation>Editar canción</translation>
        </message>
        <message>
            <source>New Song</source>
            <translation>Nueva canción</translation>
        </message>
        <message>
            <source>NEW SONG</source>
            <translation>NUEVA CANCIÓN</translation>
        </message>
        <message>
            <source>Saved to Library</source>
            <translation>Guardada en la biblioteca</translation>
        </message>
        <message>
            <source>Song title</source>
            <translation>Título de la canción</translation>
        </message>
        <message>
            <source>Artist / author (optional)</source>
            <translation>Artista / autor (opcional)</translation>
        </message>
        <message>
            <source>Lyrics — blank line between sections; "Chorus" / "Verse 2" lines are detected.</source>
            <translation>Letra: una línea en blanco entre secciones; se reconocen líneas como «Coro» o «Estrofa 2».</translation>
        </message>
        <message>
            <source>SECTIONS (%1)</source>
            <translation>SECCIONES (%1)</translation>
        </message>
        <message>
            <source>Also add to current service</source>
            <translation>Añadir también al culto actual</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save Song</source>
            <translation>Guardar canción</translation>
        </message>
        <message>
            <source>Add Song</source>
            <translation>Añadir canción</translation>
        </message>
        <message>
            <source>Section %1</source>
            <translation>Sección %1</translation>
        </message>
        <message>
            <source>Type lyrics to preview sections.</source>
            <translation>Escribe la letra para ver las secciones.</translation>
        </message>
        <message>
            <source>This song is no longer in the library, so it was not saved.</source>
            <translation>Esta canción ya no está en la biblioteca, así que no se guardó.</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>sin título</translation>
        </message>
        <message>
            <source>the title</source>
            <translation>el título</translation>
        </message>
        <message>
            <source>the artist</source>
            <translation>el artista</translation>
        </message>
        <message>
            <source>the order of the sections</source>
            <translation>el orden de las secciones</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your edits. Check it and save again.</source>
            <translation>Esta canción se cambió en otro lugar mientras estaba abierta aquí, así que no se guardó. El formulario muestra ahora ese cambio junto con tus cambios. Revísalo y vuelve a guardar.</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your other edits; your edit of %1 gave way to it. Check it and save again.</source>
            <translation>Esta canción se cambió en otro lugar mientras estaba abierta aquí, así que no se guardó. El formulario muestra ahora ese cambio junto con tus otros cambios; tu cambio en %1 cedió ante él. Revísalo y vuelve a guardar.</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanSidebar</name>
        <message>
            <source>Fire Lower Third</source>
            <translation>Lanzar rótulo inferior</translation>
        </message>
        <message>
            <source>Edit Lower Third…</source>
            <translation>Editar rótulo inferior…</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>Poner en vivo</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>Editar elemento…</translation>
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
            <translation>Añadir nota…</translation>
        </message>
        <message>
            <source>Clear Note</source>
            <translation>Limpiar nota</translation>
        </message>
        <message>
            <source>Arrangement</source>
            <translation>Arreglo</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Predeterminado</translation>
        </message>
        <message>
            <source>New Arrangement…</source>
            <translation>Nuevo arreglo…</translation>
        </message>
        <message>
            <source>Manage Arrangements…</source>
            <translation>Gestionar arreglos…</translation>
        </message>
        <message>
            <source>Edit Learned Timing…</source>
            <translation>Editar tiempos aprendidos…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>Aprender tiempos…</translation>
        </message>
        <message>
            <source>Forget Learned Timing</source>
            <translation>Olvidar tiempos aprendidos</translation>
        </message>
        <message>
            <source>Assign to Plan</source>
            <translation>Asignar al plan</translation>
        </message>
        <message>
            <source>Unassigned</source>
            <translation>Sin asignar</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Bajar</translation>
        </message>
        <message>
            <source>Delete Cue</source>
            <translation>Eliminar elemento</translation>
        </message>
        <message>
            <source>Rename Plan…</source>
            <translation>Cambiar nombre del plan…</translation>
        </message>
        <message>
            <source>Rename Plan</source>
            <translation>Cambiar nombre del plan</translation>
        </message>
        <message>
            <source>Plan name</source>
            <translation>Nombre del plan</translation>
        </message>
        <message>
            <source>Delete Plan</source>
            <translation>Eliminar plan</translation>
        </message>
        <message>
            <source>New Service Plan</source>
            <translation>Nuevo plan de culto</translation>
        </message>
        <message>
            <source>Service Plan</source>
            <translation>Plan de culto</translation>
        </message>
        <message>
            <source>Operator Note</source>
            <translation>Nota del operador</translation>
        </message>
        <message>
            <source>Note for "%1"</source>
            <translation>Nota para «%1»</translation>
        </message>
        <message>
            <source>the service</source>
            <translation>el culto</translation>
        </message>
        <message>
            <source>NEW SERVICE PLAN</source>
            <translation>NUEVO PLAN DE CULTO</translation>
        </message>
        <message>
            <source>All Cues</source>
            <translation>Todos los elementos</translation>
        </message>
        <message>
            <source>%1 SELECTED</source>
            <translation>%1 SELECCIONADOS</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <source>  (drag cues here to add to this plan)</source>
            <translation>  (arrastra elementos aquí para añadirlos a este plan)</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>Vacía</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(vacío)</translation>
        </message>
        <message>
            <source>No slides</source>
            <translation>Sin diapositivas</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>Añadir elemento</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>Nuevo elemento…</translation>
        </message>
        <message>
            <source>New Cue</source>
            <translation>Nuevo elemento</translation>
        </message>
        <message>
            <source>New Lower Third…</source>
            <translation>Nuevo rótulo inferior…</translation>
        </message>
        <message>
            <source>Add Lower Third</source>
            <translation>Añadir rótulo inferior</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(sin título)</translation>
        </message>
        <message>
            <source>LIBRARY</source>
            <translation>BIBLIOTECA</translation>
        </message>
        <message>
            <source>New song (Ctrl+N)</source>
            <translation>Nueva canción (Ctrl+N)</translation>
        </message>
        <message>
            <source>Search title or lyrics...</source>
            <translation>Buscar por título o letra...</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>ELEMENTO</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanWorkspace</name>
        <message>
            <source>Nothing live yet</source>
            <translation>Todavía no hay nada en vivo</translation>
        </message>
        <message>
            <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use "Add Cue" at the bottom of the rail to create one.</source>
            <translation>Haz clic en un elemento de la barra lateral para ponerlo en vivo, arrastra uno desde la biblioteca o usa «Añadir elemento» al pie de la barra para crear uno.</translation>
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
            <translation>EN VIVO</translation>
        </message>
        <message>
            <source>Start Media Playlist</source>
            <translation>Iniciar lista de multimedia</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguna</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>Programar…</translation>
        </message>
        <message>
            <source>Schedule an automatic On Air start</source>
            <translation>Programar un inicio automático al aire</translation>
        </message>
        <message>
            <source>Auto-start in %1</source>
            <translation>Inicio automático en %1</translation>
        </message>
        <message>
            <source>Cancel scheduled auto-start</source>
            <translation>Cancelar inicio automático programado</translation>
        </message>
        <message>
            <source>Schedule On Air</source>
            <translation>Programar salida al aire</translation>
        </message>
        <message>
            <source>SCHEDULE AUTO-START</source>
            <translation>PROGRAMAR INICIO AUTOMÁTICO</translation>
        </message>
        <message>
            <source>Start at</source>
            <translation>Empezar a las</translation>
        </message>
        <message>
            <source>Current order</source>
            <translation>Orden actual</translation>
        </message>
        <message>
            <source>Plan</source>
            <translation>Plan</translation>
        </message>
        <message>
            <source>Kelvane will take this order of service On Air automatically at the chosen time.</source>
            <translation>Kelvane pondrá este orden del culto al aire automáticamente a la hora elegida.</translation>
        </message>
        <message>
            <source>Set Auto-start</source>
            <translation>Activar inicio automático</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>GO ON AIR</source>
            <translation>SALIR AL AIRE</translation>
        </message>
        <message>
            <source>Take the order of service live from the top</source>
            <translation>Poner en vivo el orden del culto desde el principio</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>PAUSA</translation>
        </message>
        <message>
            <source>Hold / resume — suspends auto-advance</source>
            <translation>Pausar / reanudar: detiene el avance automático</translation>
        </message>
        <message>
            <source>END SERVICE</source>
            <translation>FIN DEL CULTO</translation>
        </message>
        <message>
            <source>Clear the live output, back to pre-service</source>
            <translation>Limpiar la salida en vivo y volver a antes del culto</translation>
        </message>
        <message>
            <source>RUN SHEET</source>
            <translation>ORDEN</translation>
        </message>
        <message>
            <source>NEXT UP</source>
            <translation>A CONTINUACIÓN</translation>
        </message>
        <message>
            <source>End of plan</source>
            <translation>Fin del plan</translation>
        </message>
        <message>
            <source>RESUME</source>
            <translation>REANUDAR</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueRowWidget</name>
        <message>
            <source>LIVE</source>
            <translation>EN VIVO</translation>
        </message>
        <message>
            <source>Delete this cue</source>
            <translation>Eliminar este elemento</translation>
        </message>
        <message>
            <source>Hide the slides</source>
            <translation>Ocultar las diapositivas</translation>
        </message>
        <message>
            <source>Show the slides</source>
            <translation>Mostrar las diapositivas</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueSection</name>
        <message>
            <source>CUE</source>
            <translation>ELEMENTO</translation>
        </message>
        <message>
            <source>Select a song cue to edit lyric presentation.</source>
            <translation>Selecciona un elemento de canción para editar cómo se muestra la letra.</translation>
        </message>
        <message>
            <source>LYRICS</source>
            <translation>LETRA</translation>
        </message>
        <message>
            <source>Slide cuts</source>
            <translation>Cambio por diapositiva</translation>
        </message>
        <message>
            <source>Scrolling</source>
            <translation>Desplazamiento</translation>
        </message>
        <message>
            <source>SPEED</source>
            <translation>VELOCIDAD</translation>
        </message>
        <message>
            <source>Lines per second. At 0 the lyrics follow the singing.</source>
            <translation>Líneas por segundo. Con 0, la letra sigue lo que se canta.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionController</name>
        <message>
            <source>Song Bank</source>
            <translation>Banco de canciones</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Biblia</translation>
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
            <translation>Seguir: la detección pone en vivo canciones y versículos y sigue las diapositivas.</translation>
        </message>
        <message>
            <source>SUGGEST</source>
            <translation>SUGERIR</translation>
        </message>
        <message>
            <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
            <translation>Sugerir: la detección sigue escuchando y ofrece lo que oyó; nunca cambia las pantallas.</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>RETENER</translation>
        </message>
        <message>
            <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
            <translation>Retener: la detección sigue escuchando pero nunca cambia las pantallas. Ctrl+Shift+H activa o desactiva Retener.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionMicBanner</name>
        <message>
            <source>Detection microphone lost — listening stopped</source>
            <translation>Se perdió el micrófono de detección: ya no se escucha</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionModelSection</name>
        <message>
            <source>Choose a detection model</source>
            <translation>Elige un modelo de detección</translation>
        </message>
        <message>
            <source>Whisper GGML model (*.bin)</source>
            <translation>Modelo Whisper GGML (*.bin)</translation>
        </message>
        <message>
            <source>Detection model</source>
            <translation>Modelo de detección</translation>
        </message>
        <message>
            <source>Automatic (recommended)</source>
            <translation>Automático (recomendado)</translation>
        </message>
        <message>
            <source>Kelvane picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
            <translation>Kelvane elige: Large v3 Turbo si este equipo da abasto; si no, Base</translation>
        </message>
        <message>
            <source>99 languages · most accurate, best for songs · needs a fast PC</source>
            <translation>99 idiomas · el más preciso, el mejor para canciones · necesita un equipo rápido</translation>
        </message>
        <message>
            <source>99 languages · fast on any PC</source>
            <translation>99 idiomas · rápido en cualquier equipo</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>Elegir archivo…</translation>
        </message>
        <message>
            <source>No detection model found. Reinstall Kelvane, or choose a model file.</source>
            <translation>No se encontró ningún modelo de detección. Reinstala Kelvane o elige un archivo de modelo.</translation>
        </message>
        <message>
            <source>On-device transcription needs a model.</source>
            <translation>La transcripción en este equipo necesita un modelo.</translation>
        </message>
        <message>
            <source>Using an included model.</source>
            <translation>Se usa un modelo incluido.</translation>
        </message>
        <message>
            <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
            <translation>Este modelo solo entiende inglés: cambia a Base — Multilingual (o descarga un modelo multilingüe más grande) para el idioma que elegiste.</translation>
        </message>
        <message>
            <source>This language needs Large v3 Turbo, which is missing from this installation. Reinstall Kelvane to get it back.</source>
            <translation>Este idioma necesita Large v3 Turbo, que falta en esta instalación. Reinstala Kelvane para recuperarlo.</translation>
        </message>
        <message>
            <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
            <translation>Para este idioma se usa Large v3 Turbo en cualquier equipo: Base no lo transcribe bien, y una transcripción lenta es mejor que una equivocada.</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo during a service, so Kelvane moved it to the faster model. You can still choose Turbo above.</source>
            <translation>Este equipo se quedó atrás con Large v3 Turbo durante un culto, así que Kelvane pasó al modelo más rápido. Aún puedes elegir Turbo arriba.</translation>
        </message>
        <message>
            <source>Kelvane uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, Kelvane switches to Base by itself.</source>
            <translation>Kelvane usa Large v3 Turbo en este equipo: con coros grabados acertó la canción muchas más veces que Base, y es el modelo más preciso en todos los idiomas. Si se queda atrás durante un culto, Kelvane pasa a Base por sí solo.</translation>
        </message>
        <message>
            <source>Kelvane uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
            <translation>Kelvane usa Base en este equipo: Large v3 Turbo necesita al menos %1 GB de memoria y %2 hilos de procesador para seguir un culto en vivo. Aún puedes elegir Turbo arriba.</translation>
        </message>
        <message>
            <source>The speech model does not know %1, so it listens for the language by itself.</source>
            <translation>El modelo de voz no conoce el %1, así que reconoce el idioma por sí solo.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSettingsDialog</name>
        <message>
            <source>Generic Whisper vocabulary.</source>
            <translation>Vocabulario general de Whisper.</translation>
        </message>
        <message>
            <source>Detection Settings</source>
            <translation>Ajustes de detección</translation>
        </message>
        <message>
            <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
            <translation>Elige el sistema de reconocimiento de voz y cómo debe escuchar canciones y Escritura.</translation>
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
            <translation>Predeterminado del sistema</translation>
        </message>
        <message>
            <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) Kelvane should listen to. Changing this restarts detection on the new input.</source>
            <translation>Elige el micrófono, la interfaz de audio o la entrada de bucle (p. ej., BlackHole) que Kelvane debe escuchar. Al cambiarlo, la detección se reinicia con la nueva entrada.</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>Entrada de audio</translation>
        </message>
        <message>
            <source>English (default)</source>
            <translation>Inglés (predeterminado)</translation>
        </message>
        <message>
            <source>Auto (multilingual)</source>
            <translation>Automático (multilingüe)</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Identify songs by sound</source>
            <translation>Reconocer canciones por el sonido</translation>
        </message>
        <message>
            <source>When a recording in the bank is playing, Kelvane takes that song live and — if it has learned timing — follows it.</source>
            <translation>Cuando suena una grabación del banco, Kelvane pone esa canción en vivo y, si tiene tiempos aprendidos, la sigue.</translation>
        </message>
        <message>
            <source>Song Bank — Acoustic ID</source>
            <translation>Banco de canciones: identificación por sonido</translation>
        </message>
        <message>
            <source>Operator Voice Commands</source>
            <translation>Comandos de voz del operador</translation>
        </message>
        <message>
            <source>Show command toast</source>
            <translation>Mostrar aviso de comando</translation>
        </message>
        <message>
            <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you're confident.</source>
            <translation>Muestra un momento los comandos reconocidos al pie del panel para que confirmes lo que se oyó. Desactívalo cuando ya tengas confianza.</translation>
        </message>
        <message>
            <source>Toggle the operator mic via the toolbar's microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
            <translation>Activa el micrófono del operador con el icono del micrófono de la barra de herramientas. Los comandos se dicen en inglés: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</translation>
        </message>
        <message>
            <source>Spoken Verse Navigation</source>
            <translation>Avanzar versículos por voz</translation>
        </message>
        <message>
            <source>Let the preacher move the reading</source>
            <translation>Dejar que el predicador avance la lectura</translation>
        </message>
        <message>
            <source>While a reading is live, "next verse" or "go back a verse" moves it. Quoting the passage — "the verse says…" — does not.</source>
            <translation>Mientras una lectura está en vivo, frases en inglés como «next verse» o «go back a verse» la mueven. Citar el pasaje («the verse says…») no la mueve.</translation>
        </message>
        <message>
            <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
            <translation>Solo cuando la Escritura ya está en pantalla, solo dentro de ese pasaje y como mucho un paso cada pocos segundos. El operador siempre puede corregirlo.</translation>
        </message>
        <message>
            <source>Online Song ID</source>
            <translation>Identificación de canciones en línea</translation>
        </message>
        <message>
            <source>Look up unknown songs online</source>
            <translation>Buscar en línea las canciones desconocidas</translation>
        </message>
        <message>
            <source>When a song isn't in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
            <translation>Si una canción no está en tu plan ni en la biblioteca, pide a un servicio en línea que la identifique por la letra que se canta. Envía un fragmento breve de la transcripción fuera de tu equipo.</translation>
        </message>
        <message>
            <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
            <translation>Solo da el nombre de la canción, nunca la letra. Si ya está en tu biblioteca, se añade a tu plan; si no, se te lleva a SongSelect, donde la importas con tu licencia CCLI. Nada sale en vivo por sí solo.</translation>
        </message>
        <message>
            <source>Spoken Scripture</source>
            <translation>Escritura hablada</translation>
        </message>
        <message>
            <source>Send a heard verse straight to Program</source>
            <translation>Enviar directo al programa el versículo oído</translation>
        </message>
        <message>
            <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
            <translation>Una referencia que ya está en tu orden del culto siempre salta a ese elemento: tú la pusiste allí, así que es para mostrarse. Esto va un paso más allá: un versículo SIN elemento se crea y se pone en vivo al momento. Desactivado de forma predeterminada, porque la mayoría de los operadores quieren verlo antes que la congregación.</translation>
        </message>
        <message>
            <source>Detection Diagnostics</source>
            <translation>Diagnóstico de la detección</translation>
        </message>
        <message>
            <source>Log detection trace</source>
            <translation>Registrar el rastro de detección</translation>
        </message>
        <message>
            <source>Reveal</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Voice-activity detection</source>
            <translation>Detección de voz</translation>
        </message>
        <message>
            <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren't detected.</source>
            <translation>Una coincidencia de canción por debajo de este valor se ignora. Súbelo si se elige la canción equivocada; bájalo si no se detectan canciones reales.</translation>
        </message>
        <message>
            <source>Open Source Licenses</source>
            <translation>Licencias de código abierto</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Whisper recognises the spoken language as it listens. Slightly slower but useful for bilingual services.</source>
            <translation>Whisper reconoce el idioma hablado mientras escucha. Algo más lento, pero útil en cultos bilingües.</translation>
        </message>
        <message>
            <source>Writes everything Kelvane hears, and the references it found, to a log file to help improve accuracy. Turn it off afterwards — the file keeps growing.</source>
            <translation>Guarda en un archivo de registro todo lo que Kelvane oye y las referencias que encontró, para mejorar la precisión. Desactívalo después: el archivo no deja de crecer.</translation>
        </message>
        <message>
            <source>ADVANCED — LISTENING LEVELS</source>
            <translation>AVANZADO: NIVELES DE ESCUCHA</translation>
        </message>
        <message>
            <source>Skip silence to spare the computer and avoid words nobody said.</source>
            <translation>Saltar el silencio para aliviar el equipo y no captar palabras que nadie dijo.</translation>
        </message>
        <message>
            <source>The defaults suit most rooms: change these only if quiet voices are missed or Kelvane hears words in music that has none.</source>
            <translation>Los valores predeterminados sirven para la mayoría de las salas: cámbialos solo si no se oyen las voces suaves o si Kelvane oye palabras en música que no las tiene.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSuggestionBanner</name>
        <message>
            <source>DETECTION SUGGESTS</source>
            <translation>LA DETECCIÓN SUGIERE</translation>
        </message>
        <message>
            <source>TAKE LIVE</source>
            <translation>PONER EN VIVO</translation>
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
            <translation>«%1» no es un archivo de Kelvane.</translation>
        </message>
        <message>
            <source>This file was made by a newer Kelvane (format %1). Update Kelvane to open it.</source>
            <translation>Este archivo se creó con un Kelvane más reciente (formato %1). Actualiza Kelvane para abrirlo.</translation>
        </message>
        <message>
            <source>Couldn't read or write the package: %1</source>
            <translation>No se pudo leer o escribir el paquete: %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::DocumentWrite</name>
        <message>
            <source>Couldn't write %1</source>
            <translation>No se pudo escribir %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::EditWorkspace</name>
        <message>
            <source>Clear</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>EDITAR</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>Añadir elemento</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>EN VIVO</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>Editar elemento…</translation>
        </message>
        <message>
            <source>Label Color</source>
            <translation>Color de etiqueta</translation>
        </message>
        <message>
            <source>Pick a cue to edit</source>
            <translation>Elige un elemento para editar</translation>
        </message>
        <message>
            <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
            <translation>Aquí se preparan los contenidos. Haz clic en cualquier elemento de la izquierda para revisar o reescribir sus diapositivas; lo que está en vivo no se toca.</translation>
        </message>
        <message>
            <source>SKIP</source>
            <translation>SALTAR</translation>
        </message>
        <message>
            <source>TOO LONG</source>
            <translation>DEMASIADO LARGO</translation>
        </message>
        <message>
            <source>Too long for a lower third. Right-click → Split in Two.</source>
            <translation>Demasiado largo para un rótulo inferior. Clic derecho → Dividir en dos.</translation>
        </message>
        <message>
            <source>Reflow…</source>
            <translation>Redistribuir…</translation>
        </message>
        <message>
            <source>In-place lyric editor with per-section slides.</source>
            <translation>Editor de letra en el sitio, con diapositivas por sección.</translation>
        </message>
        <message>
            <source>Slide Grid…</source>
            <translation>Cuadrícula de diapositivas…</translation>
        </message>
        <message>
            <source>Full slide-grid view — click a slide to take it live.</source>
            <translation>Vista completa de la cuadrícula: haz clic en una diapositiva para ponerla en vivo.</translation>
        </message>
        <message>
            <source>Edit this cue's title, kind, and slides.</source>
            <translation>Editar el título, el tipo y las diapositivas de este elemento.</translation>
        </message>
        <message>
            <source>Edit Slide</source>
            <translation>Editar diapositiva</translation>
        </message>
        <message>
            <source>This slide was removed while you were editing it, so your edit was not saved.</source>
            <translation>Esta diapositiva se eliminó mientras la editabas, así que tu cambio no se guardó.</translation>
        </message>
        <message>
            <source>This slide was changed elsewhere while you were editing it.</source>
            <translation>Esta diapositiva se cambió en otro lugar mientras la editabas.</translation>
        </message>
        <message>
            <source>Save your version over that change, or keep the other change?</source>
            <translation>¿Guardar tu versión encima de ese cambio o conservar el otro cambio?</translation>
        </message>
        <message>
            <source>Save My Version</source>
            <translation>Guardar mi versión</translation>
        </message>
        <message>
            <source>Keep the Other Change</source>
            <translation>Conservar el otro cambio</translation>
        </message>
        <message>
            <source>Edit Slide…</source>
            <translation>Editar diapositiva…</translation>
        </message>
        <message>
            <source>Split in Two</source>
            <translation>Dividir en dos</translation>
        </message>
        <message>
            <source>Enable (show live)</source>
            <translation>Activar (mostrar en vivo)</translation>
        </message>
        <message>
            <source>Disable (skip live)</source>
            <translation>Desactivar (saltar en vivo)</translation>
        </message>
        <message>
            <source>Apply Theme (this cue)</source>
            <translation>Aplicar tema (este elemento)</translation>
        </message>
        <message>
            <source>Transition (this cue)</source>
            <translation>Transición (este elemento)</translation>
        </message>
        <message>
            <source>Background Media…</source>
            <translation>Fondo multimedia…</translation>
        </message>
        <message>
            <source>Choose background media</source>
            <translation>Elegir fondo multimedia</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Escala</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>Quitar fondo</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExperimentalFeaturesDialog</name>
        <message>
            <source>Experimental Features</source>
            <translation>Funciones experimentales</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExportText</name>
        <message>
            <source>a licensed translation</source>
            <translation>una versión con licencia</translation>
        </message>
        <message>
            <source>[The text of %1 is licensed and was not exported. Open this document in Kelvane to display it.]</source>
            <translation>[El texto de %1 tiene licencia y no se exportó. Abre este documento en Kelvane para mostrarlo.]</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasDownloadDialog</name>
        <message>
            <source>Extras Download Manager</source>
            <translation>Gestor de descargas de extras</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Descargar</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Descargado</translation>
        </message>
        <message>
            <source>Not downloaded</source>
            <translation>Sin descargar</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasManager</name>
        <message>
            <source>Cannot write to %1</source>
            <translation>No se puede escribir en %1</translation>
        </message>
        <message>
            <source>No readable Bible translation in this package.</source>
            <translation>Este paquete no tiene ninguna versión de la Biblia legible.</translation>
        </message>
    </context>
    <context>
        <name>ryx::FeedChecker</name>
        <message>
            <source>The update server answered with an error (HTTP %1).</source>
            <translation>El servidor de actualizaciones respondió con un error (HTTP %1).</translation>
        </message>
        <message>
            <source>The update server could not be reached.</source>
            <translation>No se pudo conectar con el servidor de actualizaciones.</translation>
        </message>
        <message>
            <source>The update feed arrived incomplete.</source>
            <translation>La lista de actualizaciones llegó incompleta.</translation>
        </message>
        <message>
            <source>The update server did not answer in time.</source>
            <translation>El servidor de actualizaciones no respondió a tiempo.</translation>
        </message>
        <message>
            <source>The update feed is too large (over 1 MiB).</source>
            <translation>La lista de actualizaciones es demasiado grande (más de 1 MiB).</translation>
        </message>
        <message>
            <source>The update feed moved to an address that is not secure.</source>
            <translation>La lista de actualizaciones se movió a una dirección que no es segura.</translation>
        </message>
        <message>
            <source>The update feed could not be read.</source>
            <translation>No se pudo leer la lista de actualizaciones.</translation>
        </message>
        <message>
            <source>The update address does not lead to an update feed.</source>
            <translation>La dirección de actualizaciones no lleva a una lista de actualizaciones.</translation>
        </message>
        <message>
            <source>The update feed offers no version this program can use.</source>
            <translation>La lista de actualizaciones no ofrece ninguna versión que este programa pueda usar.</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>Actualización del programa</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>No se pudo buscar actualizaciones.</translation>
        </message>
        <message>
            <source>%1 %2 is up to date.</source>
            <translation>%1 %2 está al día.</translation>
        </message>
        <message>
            <source>%1 %2 is available; you have %3.</source>
            <translation>Ya está disponible %1 %2; tienes la %3.</translation>
        </message>
        <message>
            <source>Release notes: %1</source>
            <translation>Novedades: %1</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>Novedades</translation>
        </message>
    </context>
    <context>
        <name>ryx::HotPlugBanner</name>
        <message>
            <source>DISPLAY LOST</source>
            <translation>PANTALLA PERDIDA</translation>
        </message>
        <message>
            <source>REASSIGN</source>
            <translation>REASIGNAR</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Pantalla</translation>
        </message>
        <message>
            <source> (+%1 more)</source>
            <translation> (y %1 más)</translation>
        </message>
        <message>
            <source>%1%2 disconnected — Ctrl+Shift+, to reassign</source>
            <translation>%1%2 desconectada: Ctrl+Shift+, para reasignar</translation>
        </message>
    </context>
    <context>
        <name>ryx::ImportWizardDialog</name>
        <message>
            <source>Import Wizard</source>
            <translation>Asistente de importación</translation>
        </message>
        <message>
            <source>IMPORT WIZARD</source>
            <translation>ASISTENTE DE IMPORTACIÓN</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>ORIGEN</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>VISTA PREVIA</translation>
        </message>
        <message>
            <source>IMPORT</source>
            <translation>IMPORTAR</translation>
        </message>
        <message>
            <source>SUMMARY</source>
            <translation>RESUMEN</translation>
        </message>
        <message>
            <source>Drop files here, or use “Add files…”</source>
            <translation>Suelta archivos aquí o usa «Añadir archivos…»</translation>
        </message>
        <message>
            <source>Add files…</source>
            <translation>Añadir archivos…</translation>
        </message>
        <message>
            <source>Add ProPresenter folder…</source>
            <translation>Añadir carpeta de ProPresenter…</translation>
        </message>
        <message>
            <source>Take every presentation under a folder, including a whole ProPresenter library, in one pass.</source>
            <translation>Toma de una vez todas las presentaciones de una carpeta, incluso una biblioteca completa de ProPresenter.</translation>
        </message>
        <message>
            <source>Detected items — click Import to proceed.</source>
            <translation>Elementos encontrados: haz clic en Importar para continuar.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Siguiente</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>1 file queued</source>
            <translation>1 archivo en cola</translation>
        </message>
        <message>
            <source>%1 files queued</source>
            <translation>%1 archivos en cola</translation>
        </message>
        <message>
            <source>Nothing found</source>
            <translation>No se encontró nada</translation>
        </message>
        <message>
            <source>No ProPresenter presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProPresenter home folder, they live under Libraries.</source>
            <translation>No hay presentaciones de ProPresenter en
%1

Las presentaciones son archivos .pro o .pro7. Si esta es la carpeta de inicio de ProPresenter, están dentro de Libraries.</translation>
        </message>
        <message>
            <source>Folder added</source>
            <translation>Carpeta añadida</translation>
        </message>
        <message>
            <source>Found %1 presentation(s); %2 were already on the list.</source>
            <translation>Se encontraron %1 presentaciones; %2 ya estaban en la lista.</translation>
        </message>
        <message>
            <source>Add files to import</source>
            <translation>Añadir archivos para importar</translation>
        </message>
        <message>
            <source>Choose a ProPresenter folder</source>
            <translation>Elige una carpeta de ProPresenter</translation>
        </message>
    </context>
    <context>
        <name>ryx::KelvaneEngine</name>
        <message>
            <source>Lower Third — Static</source>
            <translation>Rótulo inferior: fijo</translation>
        </message>
        <message>
            <source>Lower Third — Animated</source>
            <translation>Rótulo inferior: animado</translation>
        </message>
    </context>
    <context>
        <name>ryx::LanesSection</name>
        <message>
            <source>LANES</source>
            <translation>CARRILES</translation>
        </message>
        <message>
            <source>Audience Visual</source>
            <translation>Imagen para el público</translation>
        </message>
        <message>
            <source>Stage Confidence</source>
            <translation>Apoyo en escenario</translation>
        </message>
        <message>
            <source>Stream Graphic</source>
            <translation>Gráfico de transmisión</translation>
        </message>
        <message>
            <source>Utility</source>
            <translation>Utilidades</translation>
        </message>
        <message>
            <source>Audio / Translation</source>
            <translation>Audio / Traducción</translation>
        </message>
    </context>
    <context>
        <name>ryx::LaunchPromptPill</name>
        <message>
            <source>Waiting for a quiet moment so it doesn't interrupt a live service. Click to open it now.</source>
            <translation>Esperando un momento tranquilo para no interrumpir un culto en vivo. Haz clic para abrirlo ya.</translation>
        </message>
        <message>
            <source>TOUR</source>
            <translation>RECORRIDO</translation>
        </message>
        <message>
            <source>WHAT'S NEW</source>
            <translation>NOVEDADES</translation>
        </message>
        <message>
            <source>PRIVACY CHOICE</source>
            <translation>PRIVACIDAD</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnTimingDialog</name>
        <message>
            <source>Learn Timing</source>
            <translation>Aprender tiempos</translation>
        </message>
        <message>
            <source>LEARN TIMING</source>
            <translation>APRENDER TIEMPOS</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>Deshacer (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>Rehacer (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>%1 / %2 slides</source>
            <translation>%1 / %2 diapositivas</translation>
        </message>
        <message>
            <source>%1 px/s</source>
            <translation>%1 px/s</translation>
        </message>
        <message>
            <source>Mark Slide %1</source>
            <translation>Marcar diapositiva %1</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>SIGUIENTE</translation>
        </message>
        <message>
            <source>playhead %1</source>
            <translation>posición %1</translation>
        </message>
        <message>
            <source>start detection (acoustic ID on) and play the recording</source>
            <translation>inicia la detección (con identificación por sonido) y reproduce la grabación</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide.</source>
            <translation>Esta canción se cambió en otro lugar mientras Aprender tiempos estaba abierto. Cada marca sigue con su diapositiva.</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide; the marks of %n slide(s) that are gone were removed.</source>
            <translation>
                <numerusform>Esta canción se cambió en otro lugar mientras Aprender tiempos estaba abierto. Cada marca sigue con su diapositiva; se quitó la marca de %n diapositiva que ya no existe.</numerusform>
                <numerusform>Esta canción se cambió en otro lugar mientras Aprender tiempos estaba abierto. Cada marca sigue con su diapositiva; se quitaron las marcas de %n diapositivas que ya no existen.</numerusform>
            </translation>
        </message>
        <message>
            <source>All placed</source>
            <translation>Todas colocadas</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnedTranscriptionsDialog</name>
        <message>
            <source>Learned Transcriptions</source>
            <translation>Transcripciones aprendidas</translation>
        </message>
        <message>
            <source>CAPTURE A CORRECTION</source>
            <translation>GUARDAR UNA CORRECCIÓN</translation>
        </message>
        <message>
            <source>Pick a cue…</source>
            <translation>Elige un elemento…</translation>
        </message>
        <message>
            <source>What Whisper heard, verbatim…</source>
            <translation>Lo que oyó Whisper, palabra por palabra…</translation>
        </message>
        <message>
            <source>Confidence: 80%</source>
            <translation>Confianza: 80 %</translation>
        </message>
        <message>
            <source>Clear All</source>
            <translation>Limpiar todo</translation>
        </message>
        <message>
            <source>Learning from your corrections is not available yet; Kelvane already learns from your song lyrics.</source>
            <translation>Aprender de tus correcciones aún no está disponible; Kelvane ya aprende de las letras de tus canciones.</translation>
        </message>
        <message>
            <source>No corrections yet. Capture one above to help Kelvane recognise songs better.</source>
            <translation>Todavía no hay correcciones. Guarda una arriba para que Kelvane reconozca mejor las canciones.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibraryClaim</name>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Make sure the folder is not read-only, then start Kelvane again.</source>
            <translation>Kelvane no puede escribir en su carpeta de datos (%1), así que no puede abrir la biblioteca. Comprueba que la carpeta no sea de solo lectura y vuelve a abrir Kelvane.</translation>
        </message>
        <message>
            <source>The disk that holds Kelvane's data folder (%1) is full, so Kelvane cannot open the library. Free some space, then start Kelvane again.</source>
            <translation>El disco que contiene la carpeta de datos de Kelvane (%1) está lleno, así que Kelvane no puede abrir la biblioteca. Libera espacio y vuelve a abrir Kelvane.</translation>
        </message>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Check the folder and the disk, then start Kelvane again.</source>
            <translation>Kelvane no puede escribir en su carpeta de datos (%1), así que no puede abrir la biblioteca. Revisa la carpeta y el disco y vuelve a abrir Kelvane.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySafetyBanner</name>
        <message>
            <source>RESTORE BACKUP</source>
            <translation>RESTAURAR COPIA</translation>
        </message>
        <message>
            <source>SHOW FILE</source>
            <translation>MOSTRAR ARCHIVO</translation>
        </message>
        <message>
            <source>SHOW BACKUPS</source>
            <translation>MOSTRAR COPIAS</translation>
        </message>
        <message>
            <source>START FRESH</source>
            <translation>EMPEZAR DE CERO</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
            <translation>BIBLIOTECA APARTADA: GUARDADO EN PAUSA</translation>
        </message>
        <message>
            <source>Your library could not be opened (%1). It was moved aside, not deleted. Restore the latest backup, or start fresh to resume saving.</source>
            <translation>No se pudo abrir tu biblioteca (%1). Se apartó, no se eliminó. Restaura la copia de seguridad más reciente o empieza de cero para volver a guardar.</translation>
        </message>
        <message>
            <source>RESTORED — RESTART TO LOAD</source>
            <translation>RESTAURADA: REINICIA PARA CARGARLA</translation>
        </message>
        <message>
            <source>The latest backup is back in place. Restart Kelvane when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
            <translation>La copia de seguridad más reciente ya está en su sitio. Reinicia Kelvane cuando quieras cargarla; hasta entonces el guardado sigue en pausa para que nada de lo que hay en pantalla la sobrescriba.</translation>
        </message>
        <message>
            <source>LIBRARY RESTORED FROM A BACKUP</source>
            <translation>BIBLIOTECA RESTAURADA DESDE UNA COPIA</translation>
        </message>
        <message>
            <source>Kelvane closed while it was putting a backup back; the backup is now in place and saving goes on as usual. The library it replaced was moved aside, not deleted.</source>
            <translation>Kelvane se cerró mientras restauraba una copia de seguridad; la copia ya está en su sitio y el guardado sigue con normalidad. La biblioteca que reemplazó se apartó, no se eliminó.</translation>
        </message>
        <message>
            <source>CHANGES ARE NOT BEING SAVED</source>
            <translation>LOS CAMBIOS NO SE ESTÁN GUARDANDO</translation>
        </message>
        <message>
            <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
            <translation>No se encontró ninguna copia de seguridad legible. Usa «Mostrar copias» para elegir un archivo a mano.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongDelegate</name>
        <message>
            <source>Add to Cue Plan</source>
            <translation>Añadir al orden del culto</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongList</name>
        <message>
            <source>No songs in the library yet.</source>
            <translation>Todavía no hay canciones en la biblioteca.</translation>
        </message>
        <message>
            <source>No matches.</source>
            <translation>Sin resultados.</translation>
        </message>
        <message>
            <source>Preview Song</source>
            <translation>Vista previa de la canción</translation>
        </message>
        <message>
            <source>Close preview</source>
            <translation>Cerrar vista previa</translation>
        </message>
        <message>
            <source>Add to Cue Plan</source>
            <translation>Añadir al orden del culto</translation>
        </message>
        <message>
            <source>Edit Song…</source>
            <translation>Editar canción…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>Aprender tiempos…</translation>
        </message>
        <message>
            <source>Add this song to the cue plan first: timing is learned on its cue.</source>
            <translation>Primero añade esta canción al orden del culto: los tiempos se aprenden en su elemento.</translation>
        </message>
        <message>
            <source>Remove from Library</source>
            <translation>Quitar de la biblioteca</translation>
        </message>
        <message>
            <source>Remove %1 songs from Library</source>
            <translation>Quitar %1 canciones de la biblioteca</translation>
        </message>
        <message>
            <source>Remove "%1" from the library? Cues already in the plan keep their words.</source>
            <translation>¿Quitar «%1» de la biblioteca? Los elementos que ya están en el plan conservan su letra.</translation>
        </message>
        <message>
            <source>Remove %1 songs from the library? Cues already in the plan keep their words.</source>
            <translation>¿Quitar %1 canciones de la biblioteca? Los elementos que ya están en el plan conservan su letra.</translation>
        </message>
        <message>
            <source>the Library</source>
            <translation>la biblioteca</translation>
        </message>
    </context>
    <context>
        <name>ryx::LiveOutputWindow</name>
        <message>
            <source>Kelvane Output</source>
            <translation>Salida de Kelvane</translation>
        </message>
    </context>
    <context>
        <name>ryx::LookEditorDialog</name>
        <message>
            <source>Look Editor</source>
            <translation>Editor de aspectos</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>ASPECTOS</translation>
        </message>
        <message>
            <source>New Look</source>
            <translation>Nuevo aspecto</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Edit Look</source>
            <translation>Editar aspecto</translation>
        </message>
        <message>
            <source>ON SCREEN NOW</source>
            <translation>EN PANTALLA AHORA</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>Activar en vivo</translation>
        </message>
        <message>
            <source>Each screen can have its own theme and visible layers under this Look.</source>
            <translation>Con este aspecto, cada pantalla puede tener su propio tema y sus capas visibles.</translation>
        </message>
        <message>
            <source>IDENTITY</source>
            <translation>IDENTIDAD</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Look name</source>
            <translation>Nombre del aspecto</translation>
        </message>
        <message>
            <source>ALL SCREENS</source>
            <translation>TODAS LAS PANTALLAS</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>(per-screen)</source>
            <translation>(por pantalla)</translation>
        </message>
        <message>
            <source>PER-SCREEN SETTINGS</source>
            <translation>AJUSTES POR PANTALLA</translation>
        </message>
        <message>
            <source>The look you were editing was deleted in another window.</source>
            <translation>El aspecto que editabas se eliminó en otra ventana.</translation>
        </message>
        <message>
            <source>This look</source>
            <translation>Este aspecto</translation>
        </message>
        <message>
            <source>Every screen follows its own setting below.</source>
            <translation>Cada pantalla sigue su propio ajuste de abajo.</translation>
        </message>
        <message>
            <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
            <translation>Todas las pantallas usan este tema, diga lo que diga el elemento. Una pantalla con su propio tema abajo tiene prioridad.</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>EN VIVO</translation>
        </message>
        <message>
            <source>(No screens defined in this presentation)</source>
            <translation>(Esta presentación no tiene pantallas definidas)</translation>
        </message>
        <message>
            <source>(no override)</source>
            <translation>(sin cambio)</translation>
        </message>
        <message>
            <source>Override</source>
            <translation>Sustituir</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>Capas</translation>
        </message>
        <message>
            <source>LAYER</source>
            <translation>CAPA</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>OPACIDAD</translation>
        </message>
        <message>
            <source>BLEND</source>
            <translation>FUSIÓN</translation>
        </message>
        <message>
            <source>TRANSITION</source>
            <translation>TRANSICIÓN</translation>
        </message>
        <message>
            <source>Delete Look</source>
            <translation>Eliminar aspecto</translation>
        </message>
        <message>
            <source>Delete “%1”? This cannot be undone.</source>
            <translation>¿Eliminar «%1»? No se puede deshacer.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LooksWorkspace</name>
        <message>
            <source>LIVE</source>
            <translation>EN VIVO</translation>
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
            <translation>ASPECTOS</translation>
        </message>
        <message>
            <source>Edit Looks</source>
            <translation>Editar aspectos</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>Activar</translation>
        </message>
        <message>
            <source>Delete theme</source>
            <translation>Eliminar tema</translation>
        </message>
        <message>
            <source>Delete %1 themes</source>
            <translation>Eliminar %1 temas</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>¿Eliminar este tema? No se puede deshacer.</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>¿Eliminar %1 temas? No se puede deshacer.</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>Eliminar temas</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdForm</name>
        <message>
            <source>Title Preview</source>
            <translation>Vista previa del título</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>Rótulo inferior</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>RÓTULO INFERIOR</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>TÍTULO</translation>
        </message>
        <message>
            <source>e.g. Ruth Abernathy</source>
            <translation>p. ej., Ruth Abernathy</translation>
        </message>
        <message>
            <source>SUBTITLE (optional)</source>
            <translation>SUBTÍTULO (opcional)</translation>
        </message>
        <message>
            <source>e.g. Senior Pastor, Harbour Street Fellowship</source>
            <translation>p. ej., Pastora principal, Comunidad Calle del Puerto</translation>
        </message>
        <message>
            <source>Theme default (%1)</source>
            <translation>Predeterminado del tema (%1)</translation>
        </message>
        <message>
            <source>DESIGN</source>
            <translation>DISEÑO</translation>
        </message>
        <message>
            <source>Hide automatically</source>
            <translation>Ocultar automáticamente</translation>
        </message>
        <message>
            <source> s</source>
            <translation> s</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Izquierda</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Derecha</translation>
        </message>
        <message>
            <source>ALIGNMENT</source>
            <translation>ALINEACIÓN</translation>
        </message>
        <message>
            <source>BOTTOM MARGIN</source>
            <translation>MARGEN INFERIOR</translation>
        </message>
        <message>
            <source>BACKGROUND OPACITY</source>
            <translation>OPACIDAD DEL FONDO</translation>
        </message>
        <message>
            <source>TITLE SIZE</source>
            <translation>TAMAÑO DEL TÍTULO</translation>
        </message>
        <message>
            <source>SUBTITLE SIZE</source>
            <translation>TAMAÑO DEL SUBTÍTULO</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>ACENTO</translation>
        </message>
        <message>
            <source>TEXT COLOR</source>
            <translation>COLOR DEL TEXTO</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Accent Color</source>
            <translation>Color de acento</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Color del texto</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdsDialog</name>
        <message>
            <source>Lower Thirds</source>
            <translation>Rótulos inferiores</translation>
        </message>
        <message>
            <source>LOWER THIRDS</source>
            <translation>RÓTULOS INFERIORES</translation>
        </message>
        <message>
            <source>New lower third</source>
            <translation>Nuevo rótulo inferior</translation>
        </message>
        <message>
            <source>No lower thirds yet</source>
            <translation>Todavía no hay rótulos inferiores</translation>
        </message>
        <message>
            <source>Tap + to create one — e.g. speaker name and role.</source>
            <translation>Toca + para crear uno, p. ej., con el nombre y el cargo de quien habla.</translation>
        </message>
        <message>
            <source>Create Lower Third</source>
            <translation>Crear rótulo inferior</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(sin título)</translation>
        </message>
        <message>
            <source>hides after %1 s</source>
            <translation>se oculta a los %1 s</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>HIDE</source>
            <translation>OCULTAR</translation>
        </message>
        <message>
            <source>FIRE</source>
            <translation>LANZAR</translation>
        </message>
        <message>
            <source>This lower third was deleted in another window. Save to keep it.</source>
            <translation>Este rótulo inferior se eliminó en otra ventana. Guárdalo para conservarlo.</translation>
        </message>
        <message>
            <source>This lower third</source>
            <translation>Este rótulo inferior</translation>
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
            <translation>Guardar estado actual</translation>
        </message>
        <message>
            <source>Capture cursor + look + blank + lane state as a new scene group</source>
            <translation>Guarda el cursor, el aspecto, la pantalla oculta y los carriles como un nuevo grupo de escena</translation>
        </message>
        <message>
            <source>Scene name</source>
            <translation>Nombre de la escena</translation>
        </message>
        <message>
            <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
            <translation>No hay grupos de escena. Usa «Guardar estado actual» para guardar el cursor en vivo, el aspecto, la pantalla oculta y los carriles en un nuevo grupo de escena.</translation>
        </message>
        <message numerus="yes">
            <source>Trigger %n action(s)</source>
            <translation>
                <numerusform>Ejecutar %n comando</numerusform>
                <numerusform>Ejecutar %n comandos</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::MediaTray</name>
        <message>
            <source>All</source>
            <translation>Todo</translation>
        </message>
        <message>
            <source>Favorites</source>
            <translation>Favoritos</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>Recientes</translation>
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
            <translation>Audio</translation>
        </message>
        <message>
            <source>Slides</source>
            <translation>Diapositivas</translation>
        </message>
        <message>
            <source>Collapse / expand the media tray</source>
            <translation>Contraer / expandir la bandeja multimedia</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>MULTIMEDIA</translation>
        </message>
        <message>
            <source>Search media…</source>
            <translation>Buscar multimedia…</translation>
        </message>
        <message>
            <source>Show favorites only</source>
            <translation>Mostrar solo favoritos</translation>
        </message>
        <message>
            <source>ADD FILES</source>
            <translation>AÑADIR ARCHIVOS</translation>
        </message>
        <message>
            <source>Thumbnail size</source>
            <translation>Tamaño de miniaturas</translation>
        </message>
        <message>
            <source>%1 total</source>
            <translation>%1 en total</translation>
        </message>
        <message>
            <source>PLAYLISTS</source>
            <translation>LISTAS</translation>
        </message>
        <message>
            <source>New playlist, folder or smart playlist</source>
            <translation>Nueva lista, carpeta o lista inteligente</translation>
        </message>
        <message>
            <source>Add media to the library</source>
            <translation>Añadir multimedia a la biblioteca</translation>
        </message>
        <message>
            <source>New Playlist</source>
            <translation>Nueva lista</translation>
        </message>
        <message>
            <source>New Playlist Folder</source>
            <translation>Nueva carpeta de listas</translation>
        </message>
        <message>
            <source>New Smart Playlist…</source>
            <translation>Nueva lista inteligente…</translation>
        </message>
        <message>
            <source>Untitled Folder</source>
            <translation>Carpeta sin título</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>Lista</translation>
        </message>
        <message>
            <source>New Smart Playlist</source>
            <translation>Nueva lista inteligente</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>%1 pg</source>
            <translation>%1 pág.</translation>
        </message>
        <message>
            <source>MISSING</source>
            <translation>FALTA</translation>
        </message>
        <message>
            <source>Media file not found: %1</source>
            <translation>No se encontró el archivo multimedia: %1</translation>
        </message>
        <message>
            <source>On screen now</source>
            <translation>En pantalla ahora</translation>
        </message>
        <message>
            <source>Playing as the background</source>
            <translation>Reproduciéndose como fondo</translation>
        </message>
        <message>
            <source>Playing — click again to stop</source>
            <translation>Reproduciéndose: haz clic otra vez para detenerlo</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>EN VIVO</translation>
        </message>
        <message>
            <source>BG</source>
            <translation>FONDO</translation>
        </message>
        <message>
            <source>PLAYING</source>
            <translation>EN CURSO</translation>
        </message>
        <message>
            <source>Drop files here, or click Add Files.</source>
            <translation>Suelta archivos aquí o haz clic en Añadir archivos.</translation>
        </message>
        <message>
            <source>“%1” is empty</source>
            <translation>«%1» está vacía</translation>
        </message>
        <message>
            <source>Folders hold playlists, not media</source>
            <translation>Las carpetas contienen listas, no multimedia</translation>
        </message>
        <message>
            <source>Select a playlist inside it, or right-click to add one.</source>
            <translation>Selecciona una lista dentro de ella o haz clic derecho para añadir una.</translation>
        </message>
        <message>
            <source>This smart playlist's folder can't be found</source>
            <translation>No se encuentra la carpeta de esta lista inteligente</translation>
        </message>
        <message>
            <source>This folder has no media in it</source>
            <translation>Esta carpeta no tiene multimedia</translation>
        </message>
        <message>
            <source>Right-click the playlist to choose a folder.</source>
            <translation>Haz clic derecho en la lista para elegir una carpeta.</translation>
        </message>
        <message>
            <source>You can't add files to a smart playlist</source>
            <translation>No se pueden añadir archivos a una lista inteligente</translation>
        </message>
        <message>
            <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
            <translation>Una lista inteligente muestra lo que haya en su carpeta. Pon los archivos en esa carpeta o elige otra lista.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>Abrir carpeta</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>Quitar de favoritos</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>Favorito</translation>
        </message>
        <message>
            <source>Reveal in Explorer</source>
            <translation>Mostrar en el Explorador</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Escala</translation>
        </message>
        <message>
            <source>Scale to Fit</source>
            <translation>Ajustar a la pantalla</translation>
        </message>
        <message>
            <source>Scale to Fill</source>
            <translation>Rellenar la pantalla</translation>
        </message>
        <message>
            <source>Stretch to Fill</source>
            <translation>Estirar para rellenar</translation>
        </message>
        <message>
            <source>Scale + Blur</source>
            <translation>Ajustar + difuminar</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>Repetir</translation>
        </message>
        <message>
            <source>Play once</source>
            <translation>Reproducir una vez</translation>
        </message>
        <message>
            <source>Default (loop)</source>
            <translation>Predeterminado (repetir)</translation>
        </message>
        <message>
            <source>Default (play once)</source>
            <translation>Predeterminado (una vez)</translation>
        </message>
        <message>
            <source>Color Tag</source>
            <translation>Etiqueta de color</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguna</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rojo</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Amarillo</translation>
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
            <translation>Morado</translation>
        </message>
        <message>
            <source>Add to Playlist</source>
            <translation>Añadir a la lista</translation>
        </message>
        <message>
            <source>(no playlists)</source>
            <translation>(no hay listas)</translation>
        </message>
        <message>
            <source>New Playlist…</source>
            <translation>Nueva lista…</translation>
        </message>
        <message>
            <source>Remove from Playlist</source>
            <translation>Quitar de la lista</translation>
        </message>
        <message>
            <source>Layer</source>
            <translation>Capa</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Fondo</translation>
        </message>
        <message>
            <source>Foreground</source>
            <translation>Primer plano</translation>
        </message>
        <message>
            <source>Send to Background</source>
            <translation>Enviar al fondo</translation>
        </message>
        <message>
            <source>Send Live</source>
            <translation>Enviar en vivo</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>Quitar fondo</translation>
        </message>
        <message>
            <source>When Video Ends</source>
            <translation>Al terminar el vídeo</translation>
        </message>
        <message>
            <source>Hold Last Frame</source>
            <translation>Mantener el último fotograma</translation>
        </message>
        <message>
            <source>Black After Last Frame</source>
            <translation>Negro tras el último fotograma</translation>
        </message>
        <message>
            <source>Clear After Last Frame</source>
            <translation>Limpiar tras el último fotograma</translation>
        </message>
        <message>
            <source>Fade to Black</source>
            <translation>Fundido a negro</translation>
        </message>
        <message>
            <source>Fade to Clear</source>
            <translation>Fundido a vacío</translation>
        </message>
        <message>
            <source>Remove from library</source>
            <translation>Quitar de la biblioteca</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Cambiar nombre</translation>
        </message>
        <message>
            <source>Smart Playlist Behavior</source>
            <translation>Comportamiento de la lista inteligente</translation>
        </message>
        <message>
            <source>Open File Location</source>
            <translation>Abrir ubicación del archivo</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>Cambiar carpeta…</translation>
        </message>
        <message>
            <source>Change Folder</source>
            <translation>Cambiar carpeta</translation>
        </message>
        <message>
            <source>Play Through</source>
            <translation>Reproducción continua</translation>
        </message>
        <message>
            <source>Off — wait for me</source>
            <translation>Desactivado: espera a que avances</translation>
        </message>
        <message>
            <source>In Order</source>
            <translation>En orden</translation>
        </message>
        <message>
            <source>Shuffle</source>
            <translation>Aleatorio</translation>
        </message>
        <message>
            <source>Start Again After the Last</source>
            <translation>Volver a empezar tras el último</translation>
        </message>
        <message>
            <source>Show Each Picture For</source>
            <translation>Mostrar cada imagen durante</translation>
        </message>
        <message>
            <source>%1 seconds</source>
            <translation>%1 segundos</translation>
        </message>
        <message>
            <source>Start Playing</source>
            <translation>Empezar a reproducir</translation>
        </message>
        <message>
            <source>Stop Playing</source>
            <translation>Dejar de reproducir</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>Mover a</translation>
        </message>
        <message>
            <source>Top Level</source>
            <translation>Nivel superior</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>the media bin</source>
            <translation>la bandeja multimedia</translation>
        </message>
        <message>
            <source>Delete “%1” and everything in it?</source>
            <translation>¿Eliminar «%1» y todo su contenido?</translation>
        </message>
        <message>
            <source>%1 playlists and folders inside it will be deleted too. The media stays in the library.</source>
            <translation>También se eliminarán %1 listas y carpetas que contiene. La multimedia sigue en la biblioteca.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Locate Missing File</source>
            <translation>Buscar archivo que falta</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Reconnected %1 files</source>
            <translation>Se reconectaron %1 archivos</translation>
        </message>
        <message>
            <source>Other missing files were also found in %1.</source>
            <translation>También se encontraron otros archivos que faltaban en %1.</translation>
        </message>
        <message>
            <source>No folder chosen</source>
            <translation>No se eligió ninguna carpeta</translation>
        </message>
        <message>
            <source>Plays through on its own</source>
            <translation>Se reproduce de corrido por sí sola</translation>
        </message>
        <message>
            <source>No Photos yet</source>
            <translation>Todavía no hay fotos</translation>
        </message>
        <message>
            <source>No Videos yet</source>
            <translation>Todavía no hay vídeos</translation>
        </message>
        <message>
            <source>No Motions yet</source>
            <translation>Todavía no hay fondos animados</translation>
        </message>
        <message>
            <source>No Audio yet</source>
            <translation>Todavía no hay audio</translation>
        </message>
        <message>
            <source>No Slides yet</source>
            <translation>Todavía no hay diapositivas</translation>
        </message>
    </context>
    <context>
        <name>ryx::MessagesSection</name>
        <message>
            <source>MESSAGES</source>
            <translation>MENSAJES</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>LIMPIAR</translation>
        </message>
        <message>
            <source>ROUTE</source>
            <translation>DESTINO</translation>
        </message>
        <message>
            <source>ALL</source>
            <translation>TODO</translation>
        </message>
        <message>
            <source>STG</source>
            <translation>ESC</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>PÚB</translation>
        </message>
        <message>
            <source>Broadcast to every output (audience + stage)</source>
            <translation>Enviar a todas las salidas (público + escenario)</translation>
        </message>
        <message>
            <source>Stage display only — operator → speaker channel</source>
            <translation>Solo pantalla de escenario: del operador al predicador</translation>
        </message>
        <message>
            <source>Audience only — ticker/announcement on the projector</source>
            <translation>Solo público: aviso o anuncio en el proyector</translation>
        </message>
        <message>
            <source>Type a quick screen message…</source>
            <translation>Escribe un mensaje rápido para la pantalla…</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>MOSTRAR</translation>
        </message>
        <message>
            <source>Save current message as a preset</source>
            <translation>Guardar este mensaje como predefinido</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>Nombre del predefinido</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Quick Screen is live</source>
            <translation>La pantalla rápida está en vivo</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>PREDEFINIDOS</translation>
        </message>
        <message>
            <source>Delete preset</source>
            <translation>Eliminar predefinido</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>RECIENTES</translation>
        </message>
        <message>
            <source>CLEAR ALL</source>
            <translation>LIMPIAR TODO</translation>
        </message>
    </context>
    <context>
        <name>ryx::NDIInstallDialog</name>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>NDI NO ESTÁ INSTALADO</translation>
        </message>
        <message>
            <source>One-time setup</source>
            <translation>Configuración única</translation>
        </message>
        <message>
            <source>Kelvane ships without the NDI runtime so the binary stays small. Run the bundled fetch script once and the broadcast pipeline lights up:</source>
            <translation>Kelvane se distribuye sin NDI para que el programa ocupe poco. Ejecuta una vez el script de descarga incluido y la transmisión se activará:</translation>
        </message>
        <message>
            <source>1.  Open the script folder (button below).</source>
            <translation>1.  Abre la carpeta del script (botón de abajo).</translation>
        </message>
        <message>
            <source>2.  Run the fetch-ndi script and follow the prompts.</source>
            <translation>2.  Ejecuta el script fetch-ndi y sigue las indicaciones.</translation>
        </message>
        <message>
            <source>3.  Quit + relaunch Kelvane — the NDI badge turns from gray to teal once the SDK is detected.</source>
            <translation>3.  Cierra y vuelve a abrir Kelvane: la insignia de NDI pasa de gris a turquesa cuando se detecta.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>ryx::OnboardingDialog</name>
        <message>
            <source>Welcome to Kelvane</source>
            <translation>Te damos la bienvenida a Kelvane</translation>
        </message>
        <message>
            <source>Kelvane runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard's main areas. You can reopen it any time from Help → Welcome Tour.</source>
            <translation>Kelvane lleva tu culto (canciones, Escritura y sermón) a las pantallas del público y del escenario, y puede SEGUIR el culto por sí solo escuchando. Este recorrido breve muestra las zonas principales del panel. Puedes volver a abrirlo cuando quieras desde Ayuda → Recorrido de bienvenida.</translation>
        </message>
        <message>
            <source>Press Ctrl+K any time to open the command palette.</source>
            <translation>Pulsa Ctrl+K en cualquier momento para abrir la paleta de comandos.</translation>
        </message>
        <message>
            <source>Library &amp; service plan</source>
            <translation>Biblioteca &amp; plan del culto</translation>
        </message>
        <message>
            <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song…); Kelvane auto-splits it into Verse / Chorus / Bridge.</source>
            <translation>La barra de la izquierda es tu BIBLIOTECA de canciones y Escritura. Arrastra un elemento, o haz clic en +, para añadirlo al ORDEN DEL CULTO (tu guion, de arriba abajo). Crea una canción nueva pegando la letra (Archivo → Nueva canción…); Kelvane la divide sola en Estrofa / Coro / Puente.</translation>
        </message>
        <message>
            <source>Right-click a library song to edit it, or bring in ChordPro, ProPresenter and CCLI files with File → Import → File….</source>
            <translation>Haz clic derecho en una canción de la biblioteca para editarla, o trae archivos de ChordPro, ProPresenter y CCLI con Archivo → Importar → Archivo….</translation>
        </message>
        <message>
            <source>Going live</source>
            <translation>Poner en vivo</translation>
        </message>
        <message>
            <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
            <translation>Un solo clic en un elemento o en una diapositiva la pone EN VIVO para el público al instante. El monitor grande de PROGRAMA a la derecha muestra justo lo que ve la congregación. Usa LIMPIAR / NEGRO para cortar una pantalla, y PÚB / ESC para activar cada salida.</translation>
        </message>
        <message>
            <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
            <translation>El monitor de programa, la señal NDI y la grabación siguen el tema del público: lo que ves es lo que ven ellos.</translation>
        </message>
        <message>
            <source>AI auto-follow</source>
            <translation>Seguimiento automático con IA</translation>
        </message>
        <message>
            <source>Press START to start detection. Kelvane transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they're spoken. Pick the engine (Whisper on-device or Deepgram) in Detection → Detection Settings….</source>
            <translation>Pulsa INICIAR para empezar la detección. Kelvane transcribe el micrófono y sigue el culto: reconoce la LETRA cantada de tus canciones y avanza las diapositivas, y detecta las citas bíblicas en cuanto se dicen. Elige el sistema (Whisper en el equipo o Deepgram) en Detección → Ajustes de detección….</translation>
        </message>
        <message>
            <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
            <translation>El modo automático atiende canciones y Escritura a la vez; cambia a CANCIÓN o BIBLIA para centrarte en una.</translation>
        </message>
        <message>
            <source>Acoustic song ID + tap-to-learn</source>
            <translation>Identificación por sonido + tocar para aprender</translation>
        </message>
        <message>
            <source>In Detection → Detection Settings… → Song Bank, add your own recordings so Kelvane recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing…, play the recording, and tap once at each slide — it then follows itself on playback.</source>
            <translation>En Detección → Ajustes de detección… → Banco de canciones, añade tus propias grabaciones para que Kelvane reconozca una canción por el sonido (ideal para temas propios y de estudio). Para que las diapositivas la sigan con precisión, haz clic derecho en la canción → Aprender tiempos…, reproduce la grabación y toca una vez en cada diapositiva: después se sigue sola al reproducirla.</translation>
        </message>
        <message>
            <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
            <translation>¿Canta una banda en vivo? El seguimiento de la letra lo resuelve solo, sin tiempos.</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>Escritura</translation>
        </message>
        <message>
            <source>Say a reference ("John 3:16") and it displays; say "verse 10, verse 11" and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
            <translation>Di una referencia («Juan 3:16») y aparece; di «versículo 10, versículo 11» y avanza dentro del capítulo. La pestaña BIBLIA tiene búsqueda, pasajes y varias versiones.</translation>
        </message>
        <message>
            <source>Detection → Detection Settings… → Spoken Scripture sends a heard verse straight to the output.</source>
            <translation>Detección → Ajustes de detección… → Escritura hablada envía un versículo oído directo a la salida.</translation>
        </message>
        <message>
            <source>Themes &amp; looks</source>
            <translation>Temas &amp; aspectos</translation>
        </message>
        <message>
            <source>Style the audience output in Output → Themes… and the LOOKS tab — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme.</source>
            <translation>Da estilo a la salida al público en Salida → Temas… y en la pestaña ASPECTOS (fuentes, colores, fondos, alineación) según el tipo de contenido (letra o Escritura). Un elemento puede llevar su propio tema.</translation>
        </message>
        <message>
            <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
            <translation>Los aspectos te permiten cambiar una escena visual completa (tema + capas) con un clic.</translation>
        </message>
        <message>
            <source>Record &amp; AI sermon notes</source>
            <translation>Grabación &amp; notas del sermón con IA</translation>
        </message>
        <message>
            <source>REC captures the sermon. Afterwards, Editors → Past Recordings… can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
            <translation>REC graba el sermón. Después, Editores → Grabaciones anteriores… puede exportar la transcripción (TXT/SRT) y generar NOTAS DEL SERMÓN CON IA (tema, textos clave, puntos principales y resumen), guardadas como archivo de texto.</translation>
        </message>
        <message>
            <source>The transcript is captured whenever detection is running during a recording.</source>
            <translation>La transcripción se guarda siempre que la detección esté activa durante una grabación.</translation>
        </message>
        <message>
            <source>Outputs, NDI &amp; streaming</source>
            <translation>Salidas, NDI &amp; transmisión</translation>
        </message>
        <message>
            <source>In Output → Screen Setup…, map physical displays to outputs (audience / stage). Kelvane can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from File → Extras Download….</source>
            <translation>En Salida → Configuración de pantallas…, asigna las pantallas físicas a las salidas (público / escenario). Kelvane puede enviar el programa por NDI a OBS/vMix, grabarlo o transmitirlo por RTMP, y usar una cámara, DeckLink SDI o NDI como entrada de vídeo. Descarga modelos y paquetes de Biblias opcionales en Archivo → Descargar extras….</translation>
        </message>
        <message>
            <source>No second monitor? Disable an output and Kelvane previews it internally so you can rehearse.</source>
            <translation>¿No tienes un segundo monitor? Desactiva una salida y Kelvane la muestra dentro de la ventana para que puedas ensayar.</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Omitir</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Siguiente</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Listo</translation>
        </message>
    </context>
    <context>
        <name>ryx::OpenSourceLicensesDialog</name>
        <message>
            <source>Open Source Licenses</source>
            <translation>Licencias de código abierto</translation>
        </message>
        <message>
            <source>Kelvane includes the following third-party software.</source>
            <translation>Kelvane incluye el siguiente software de terceros.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Listo</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorMicSession</name>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in Windows Settings ▸ Privacy &amp; security ▸ Microphone.</source>
            <translation>Se denegó el permiso del micrófono. Permite Kelvane en Configuración de Windows ▸ Privacidad &amp; seguridad ▸ Micrófono.</translation>
        </message>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in System Settings ▸ Privacy &amp; Security ▸ Microphone.</source>
            <translation>Se denegó el permiso del micrófono. Permite Kelvane en Ajustes del Sistema ▸ Privacidad &amp; seguridad ▸ Micrófono.</translation>
        </message>
        <message>
            <source>The microphone could not be opened. Check that one is connected and chosen as the input in your sound settings.</source>
            <translation>No se pudo abrir el micrófono. Comprueba que haya uno conectado y elegido como entrada en los ajustes de sonido.</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorVoiceController</name>
        <message>
            <source>Heard:</source>
            <translation>Oído:</translation>
        </message>
        <message>
            <source>Voice commands can't run here: on-device speech recognition isn't installed.</source>
            <translation>Los comandos de voz no funcionan aquí: el reconocimiento de voz en el equipo no está instalado.</translation>
        </message>
        <message>
            <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
            <translation>Los comandos de voz necesitan un modelo Whisper. Elige uno en Ajustes de detección.</translation>
        </message>
        <message>
            <source>The voice-command model could not be loaded.</source>
            <translation>No se pudo cargar el modelo de comandos de voz.</translation>
        </message>
    </context>
    <context>
        <name>ryx::OutputControls</name>
        <message>
            <source>OUTPUT</source>
            <translation>SALIDA</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>LIMPIAR</translation>
        </message>
        <message>
            <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
            <translation>Dejar de mostrar contenido: limpia la diapositiva, la multimedia, las pantallas ocultas y la pantalla rápida.</translation>
        </message>
        <message>
            <source>BLACK</source>
            <translation>NEGRO</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>EN VIVO</translation>
        </message>
        <message>
            <source>TAKE</source>
            <translation>AVANZAR</translation>
        </message>
        <message>
            <source>Advance to next slide (→)</source>
            <translation>Pasar a la diapositiva siguiente (→)</translation>
        </message>
        <message>
            <source>CLEAR TARGETS</source>
            <translation>QUÉ LIMPIAR</translation>
        </message>
        <message>
            <source>LAYERS</source>
            <translation>CAPAS</translation>
        </message>
        <message>
            <source>TXT</source>
            <translation>TXT</translation>
        </message>
        <message>
            <source>Hide the slide text on the target output(s). Click again to restore.</source>
            <translation>Ocultar el texto de la diapositiva en las salidas elegidas. Vuelve a hacer clic para recuperarlo.</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>MULTI</translation>
        </message>
        <message>
            <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
            <translation>Limpiar la capa de multimedia/vídeo en las salidas elegidas. Vuelve a hacer clic para recuperarla.</translation>
        </message>
        <message>
            <source>L3</source>
            <translation>RÓT</translation>
        </message>
        <message>
            <source>Hide the lower third. Click again to bring it back.</source>
            <translation>Ocultar el rótulo inferior. Vuelve a hacer clic para mostrarlo.</translation>
        </message>
        <message>
            <source>ALL CLR</source>
            <translation>LIMPIAR TODO</translation>
        </message>
        <message>
            <source>Clear everything on the output, and release any layer already cleared.</source>
            <translation>Limpiar todo lo que hay en la salida y liberar las capas ya limpiadas.</translation>
        </message>
        <message>
            <source>OUTPUTS</source>
            <translation>SALIDAS</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>MOSTRAR</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>SÍ</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>NO</translation>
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
            <translation>MENSAJES</translation>
        </message>
        <message>
            <source>MACROS</source>
            <translation>MACROS</translation>
        </message>
        <message>
            <source>LANES</source>
            <translation>CARRILES</translation>
        </message>
        <message>
            <source>ZONES</source>
            <translation>ZONAS</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>ELEMENTO</translation>
        </message>
        <message>
            <source>0 zones</source>
            <translation>0 zonas</translation>
        </message>
        <message>
            <source>No zones yet. Open Output → Venues… (%1), Initialize a room model, Add Zone, then Switch to this venue.</source>
            <translation>Todavía no hay zonas. Abre Salida → Lugares… (%1), inicializa un modelo de sala, añade una zona y cambia a este lugar.</translation>
        </message>
        <message>
            <source>Expand right panel</source>
            <translation>Expandir panel derecho</translation>
        </message>
        <message>
            <source>Collapse right panel</source>
            <translation>Contraer panel derecho</translation>
        </message>
    </context>
    <context>
        <name>ryx::PastRecordingsDialog</name>
        <message>
            <source>Past Recordings</source>
            <translation>Grabaciones anteriores</translation>
        </message>
        <message>
            <source>PAST RECORDINGS</source>
            <translation>GRABACIONES ANTERIORES</translation>
        </message>
        <message>
            <source>0 recordings</source>
            <translation>0 grabaciones</translation>
        </message>
        <message>
            <source>No recordings yet.</source>
            <translation>Todavía no hay grabaciones.</translation>
        </message>
        <message>
            <source>Hit the REC button in the toolbar to start one.</source>
            <translation>Pulsa el botón REC de la barra de herramientas para empezar una.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>ryx::PixabayBrowserDialog</name>
        <message>
            <source>Stock Media</source>
            <translation>Multimedia de archivo</translation>
        </message>
        <message>
            <source>STOCK MEDIA · PIXABAY</source>
            <translation>MULTIMEDIA DE ARCHIVO · PIXABAY</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Imágenes</translation>
        </message>
        <message>
            <source>Videos</source>
            <translation>Vídeos</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Pixabay: %1</source>
            <translation>Pixabay: %1</translation>
        </message>
        <message>
            <source>Search or pick a category.</source>
            <translation>Busca o elige una categoría.</translation>
        </message>
        <message>
            <source>Stock media needs a Pixabay API key, and none is set up on this computer.</source>
            <translation>La multimedia de archivo necesita una clave de la API de Pixabay, y este equipo no tiene ninguna configurada.</translation>
        </message>
        <message>
            <source>Searching…</source>
            <translation>Buscando…</translation>
        </message>
        <message>
            <source>No results.</source>
            <translation>Sin resultados.</translation>
        </message>
        <message>
            <source>%1 results — click to add to the media library.</source>
            <translation>%1 resultados: haz clic para añadir a la biblioteca multimedia.</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>Descargando…</translation>
        </message>
        <message>
            <source>Added to media library: %1</source>
            <translation>Añadido a la biblioteca multimedia: %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::PlanningCenterDialog</name>
        <message>
            <source>Import from Planning Center</source>
            <translation>Importar de Planning Center</translation>
        </message>
        <message>
            <source>Importing from Planning Center is not available yet.</source>
            <translation>Todavía no se puede importar de Planning Center.</translation>
        </message>
        <message>
            <source>Pull a plan's order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
            <translation>Trae como elementos el orden del culto de un plan. Solo lectura: no se escribe nada en Planning Center.</translation>
        </message>
        <message>
            <source>Importing service plans from Planning Center is not available yet.</source>
            <translation>Todavía no se pueden importar planes de culto de Planning Center.</translation>
        </message>
        <message>
            <source>Sign in with Planning Center in your browser, then return to Kelvane. Nothing is stored but a revocable access token.</source>
            <translation>Inicia sesión con Planning Center en tu navegador y vuelve a Kelvane. Solo se guarda un permiso de acceso que puedes revocar.</translation>
        </message>
        <message>
            <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
            <translation>USAR UN TOKEN DE ACCESO PERSONAL</translation>
        </message>
        <message>
            <source>App ID</source>
            <translation>ID de la aplicación</translation>
        </message>
        <message>
            <source>Secret</source>
            <translation>Secreto</translation>
        </message>
        <message>
            <source>Use Token</source>
            <translation>Usar token</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreachingManagerDialog</name>
        <message>
            <source>Preaching Manager</source>
            <translation>Gestor de predicaciones</translation>
        </message>
        <message>
            <source>OUTLINE</source>
            <translation>ESQUEMA</translation>
        </message>
        <message>
            <source>AI ASSIST</source>
            <translation>AYUDA DE IA</translation>
        </message>
        <message>
            <source>Outline, scripture references, key points. Saved to the presentation file.</source>
            <translation>Esquema, citas bíblicas y puntos clave. Se guarda en el archivo de la presentación.</translation>
        </message>
        <message>
            <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
            <translation>Amplía el esquema con ayuda de Anthropic. Solo envía lo que escribas abajo; nada más.</translation>
        </message>
        <message>
            <source>SCRIPTURE / TEXT</source>
            <translation>ESCRITURA / TEXTO</translation>
        </message>
        <message>
            <source>e.g. Hebrews 11:1-3</source>
            <translation>p. ej., Hebreos 11:1-3</translation>
        </message>
        <message>
            <source>ANGLE / THEME</source>
            <translation>ENFOQUE / TEMA</translation>
        </message>
        <message>
            <source>e.g. faith as confidence</source>
            <translation>p. ej., la fe como confianza</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreferencesDialog</name>
        <message>
            <source>Account</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>Sin iniciar sesión</translation>
        </message>
        <message>
            <source>Sign In</source>
            <translation>Iniciar sesión</translation>
        </message>
        <message>
            <source>This Device</source>
            <translation>Este equipo</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Acciones</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Cerrar sesión</translation>
        </message>
        <message>
            <source>Delete Account</source>
            <translation>Eliminar cuenta</translation>
        </message>
        <message>
            <source>Deleting your account removes your profile and data from Kelvane's servers, in line with GDPR.</source>
            <translation>Al eliminar tu cuenta se borran tu perfil y tus datos de los servidores de Kelvane, conforme al RGPD.</translation>
        </message>
        <message>
            <source>Sign out of %1?</source>
            <translation>¿Cerrar la sesión de %1?</translation>
        </message>
        <message>
            <source>your account</source>
            <translation>tu cuenta</translation>
        </message>
        <message>
            <source>Online Bibles and other account features stop on this computer until you sign in again.</source>
            <translation>Las Biblias en línea y otras funciones de la cuenta dejan de funcionar en este equipo hasta que vuelvas a iniciar sesión.</translation>
        </message>
        <message>
            <source>Permanently delete your Kelvane account?</source>
            <translation>¿Eliminar para siempre tu cuenta de Kelvane?</translation>
        </message>
        <message>
            <source>This permanently erases your Kelvane account and all associated data across every device.</source>
            <translation>Esto borra para siempre tu cuenta de Kelvane y todos sus datos en todos los dispositivos.</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>No se puede deshacer.</translation>
        </message>
        <message>
            <source>Delete My Account</source>
            <translation>Eliminar mi cuenta</translation>
        </message>
        <message>
            <source>Deleting…</source>
            <translation>Eliminando…</translation>
        </message>
        <message>
            <source>Couldn't delete your account. Check your connection and try again.</source>
            <translation>No se pudo eliminar tu cuenta. Revisa la conexión y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>✓ Connected</source>
            <translation>✓ Conectado</translation>
        </message>
        <message>
            <source>✗ No response</source>
            <translation>✗ Sin respuesta</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>Conectando…</translation>
        </message>
        <message>
            <source>ATEM Switcher</source>
            <translation>Mezclador ATEM</translation>
        </message>
        <message>
            <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
            <translation>Control de Blackmagic ATEM por UDP. Vincula macros y entradas a los elementos para cambiar la imagen de la transmisión con un clic.</translation>
        </message>
        <message>
            <source>Enable ATEM</source>
            <translation>Activar ATEM</translation>
        </message>
        <message>
            <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
            <translation>Con esto activado, Editar elemento tiene una fila MEZCLADOR DE VÍDEO: da a un elemento un número de entrada y el ATEM cambia a ella en cuanto ese elemento sale en vivo. No se ofrece lanzar macros: su orden nunca se ha probado con un equipo real, y un elemento que deja la pantalla en blanco en pleno culto es peor que uno que no hace nada.</translation>
        </message>
        <message>
            <source>Host</source>
            <translation>Host</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Puerto</translation>
        </message>
        <message>
            <source>Test connection</source>
            <translation>Probar conexión</translation>
        </message>
        <message>
            <source>Open Detection Settings…</source>
            <translation>Abrir ajustes de detección…</translation>
        </message>
        <message>
            <source>default</source>
            <translation>predeterminado</translation>
        </message>
        <message>
            <source>%1 ch · %2 Hz</source>
            <translation>%1 canales · %2 Hz</translation>
        </message>
        <message>
            <source>ACTIVE</source>
            <translation>ACTIVO</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
            <translation>La configuración detallada del audio está en Detección → Ajustes de detección…</translation>
        </message>
        <message>
            <source>Transcription input device</source>
            <translation>Dispositivo de entrada para la transcripción</translation>
        </message>
        <message>
            <source>Re-scan audio devices</source>
            <translation>Volver a buscar dispositivos de audio</translation>
        </message>
        <message>
            <source>Pick the mic or interface Kelvane should listen to during transcription. Default (system input) is starred.</source>
            <translation>Elige el micrófono o la interfaz que Kelvane debe escuchar durante la transcripción. El predeterminado (entrada del sistema) lleva una estrella.</translation>
        </message>
        <message>
            <source>No audio input devices found.</source>
            <translation>No se encontraron dispositivos de entrada de audio.</translation>
        </message>
        <message>
            <source>Detection</source>
            <translation>Detección</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferencias</translation>
        </message>
        <message>
            <source>PREFERENCES</source>
            <translation>PREFERENCIAS</translation>
        </message>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Biblia</translation>
        </message>
        <message>
            <source>ATEM</source>
            <translation>ATEM</translation>
        </message>
        <message>
            <source>Hotkeys</source>
            <translation>Atajos</translation>
        </message>
        <message>
            <source>ADVANCED</source>
            <translation>AVANZADO</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Red</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Actualizaciones</translation>
        </message>
        <message>
            <source>Show advanced</source>
            <translation>Mostrar avanzado</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Predeterminado del sistema</translation>
        </message>
        <message>
            <source>Send anonymous usage metrics</source>
            <translation>Enviar estadísticas de uso anónimas</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Takes effect when Kelvane restarts. This is separate from the speech language in Detection Settings.</source>
            <translation>Se aplica al reiniciar Kelvane. Es independiente del idioma hablado de Ajustes de detección.</translation>
        </message>
        <message>
            <source>Auto-start detection on launch</source>
            <translation>Iniciar la detección al abrir el programa</translation>
        </message>
        <message>
            <source>Sending heard scripture straight to the output is Detection → Detection Settings → Scripture to Program.</source>
            <translation>Enviar la Escritura oída directo a la salida está en Detección → Ajustes de detección → Escritura hablada.</translation>
        </message>
        <message>
            <source>Manage media automatically</source>
            <translation>Gestionar la multimedia automáticamente</translation>
        </message>
        <message>
            <source>Copies imported media into the app so shows don't break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
            <translation>Copia la multimedia importada dentro del programa para que nada falle si el archivo original se mueve, se elimina o está en una unidad desconectada. Desactivado = usar los archivos originales donde están.</translation>
        </message>
        <message>
            <source>CCLI license number</source>
            <translation>Número de licencia CCLI</translation>
        </message>
        <message>
            <source>e.g. 1234567</source>
            <translation>p. ej., 1234567</translation>
        </message>
        <message>
            <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
            <translation>Aparece en pequeño en una esquina de las diapositivas de letra proyectadas, como exige la licencia CCLI. Déjalo vacío para no mostrar nada. Cada canción tiene además su propio número CCLI, que es otro campo de la canción.</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>Exportar uso de canciones (CSV)…</translation>
        </message>
        <message>
            <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
            <translation>Cada canción que salió en vivo, por fecha, con su número de canción CCLI, para tu informe de uso de CCLI.</translation>
        </message>
        <message>
            <source>Active translation:  KJV</source>
            <translation>Versión activa:  KJV</translation>
        </message>
        <message>
            <source>Available translations:</source>
            <translation>Versiones disponibles:</translation>
        </message>
        <message>
            <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so Kelvane ships public-domain Bibles and offers licensed ones through Download translations.</source>
            <translation>No se pueden cargar archivos de versiones propios. Redistribuir la mayoría de las versiones es cuestión de licencias, así que Kelvane incluye Biblias de dominio público y ofrece las que tienen licencia en Descargar versiones.</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>Descargar versiones…</translation>
        </message>
        <message>
            <source>Shortcuts are listed beside their entries in the menu bar.</source>
            <translation>Los atajos aparecen junto a sus opciones en la barra de menús.</translation>
        </message>
        <message>
            <source>Read from the menu bar, so this list is whatever the app actually binds.</source>
            <translation>Se leen de la barra de menús, así que esta lista es justo lo que el programa tiene asignado.</translation>
        </message>
        <message>
            <source>No shortcuts are bound.</source>
            <translation>No hay atajos asignados.</translation>
        </message>
        <message>
            <source>Send the audience output as an NDI stream over the local network.</source>
            <translation>Enviar la salida al público como señal NDI por la red local.</translation>
        </message>
        <message>
            <source>NDI runtime ready</source>
            <translation>NDI listo</translation>
        </message>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>NDI NO ESTÁ INSTALADO</translation>
        </message>
        <message>
            <source>Kelvane sends through the NDI runtime that the free NDI Tools install. Download NDI Tools for %1 from the NDI web site, run the installer, then quit and relaunch Kelvane. The NDI badge in the top bar lights up once the runtime is found.</source>
            <translation>Kelvane envía a través de NDI, que se instala con las NDI Tools gratuitas. Descarga NDI Tools para %1 desde el sitio web de NDI, ejecuta el instalador y luego cierra y vuelve a abrir Kelvane. La insignia NDI de la barra superior se enciende cuando se encuentra.</translation>
        </message>
        <message>
            <source>Install NDI runtime…</source>
            <translation>Instalar NDI…</translation>
        </message>
        <message>
            <source>Local interfaces (for remote operator tablets)</source>
            <translation>Interfaces locales (para tabletas de operadores remotos)</translation>
        </message>
        <message>
            <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
            <translation>Una aplicación de operador remoto puede llegar al panel en una de estas direcciones.</translation>
        </message>
        <message>
            <source>Current version:  %1</source>
            <translation>Versión actual:  %1</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Buscar actualizaciones…</translation>
        </message>
        <message>
            <source>How Kelvane listens and recognises songs is set in Detection Settings.</source>
            <translation>Cómo escucha Kelvane y reconoce las canciones se ajusta en Ajustes de detección.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramStart</name>
        <message>
            <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
            <translation>Kelvane ya está abierto con esta biblioteca, pero no responde. Ciérralo o espera a que responda, y vuelve a abrir Kelvane.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramTile</name>
        <message>
            <source>(empty)</source>
            <translation>(vacío)</translation>
        </message>
        <message>
            <source>PROGRAM</source>
            <translation>PROGRAMA</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>INACTIVO</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>EN VIVO</translation>
        </message>
    </context>
    <context>
        <name>ryx::PropOverlayEditorDialog</name>
        <message>
            <source>Logo / Watermark</source>
            <translation>Logotipo / marca de agua</translation>
        </message>
        <message>
            <source>LOGO / WATERMARK</source>
            <translation>LOGOTIPO / MARCA DE AGUA</translation>
        </message>
        <message>
            <source>Show on output</source>
            <translation>Mostrar en la salida</translation>
        </message>
        <message>
            <source>No image selected</source>
            <translation>Ninguna imagen elegida</translation>
        </message>
        <message>
            <source>Choose Image…</source>
            <translation>Elegir imagen…</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Posición</translation>
        </message>
        <message>
            <source>Top Left</source>
            <translation>Arriba a la izquierda</translation>
        </message>
        <message>
            <source>Top Right</source>
            <translation>Arriba a la derecha</translation>
        </message>
        <message>
            <source>Bottom Left</source>
            <translation>Abajo a la izquierda</translation>
        </message>
        <message>
            <source>Bottom Right</source>
            <translation>Abajo a la derecha</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacidad</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>Margen</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Choose Logo Image</source>
            <translation>Elegir imagen del logotipo</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
            <translation>Imágenes (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
        </message>
    </context>
    <context>
        <name>ryx::QuickScreensDialog</name>
        <message>
            <source>Quick Screen</source>
            <translation>Pantalla rápida</translation>
        </message>
        <message>
            <source>QUICK SCREEN</source>
            <translation>PANTALLA RÁPIDA</translation>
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
            <translation>Escenario</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Todo</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>RECIENTES</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <source>Type a message above to start a recent shelf.</source>
            <translation>Escribe un mensaje arriba para empezar la lista de recientes.</translation>
        </message>
        <message>
            <source>Clear screen</source>
            <translation>Limpiar pantalla</translation>
        </message>
        <message>
            <source>Push to %1</source>
            <translation>Enviar a %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReadingPlansDialog</name>
        <message>
            <source>Reading Plans</source>
            <translation>Planes de lectura</translation>
        </message>
        <message>
            <source>READING PLANS</source>
            <translation>PLANES DE LECTURA</translation>
        </message>
        <message>
            <source>Bible in a Year</source>
            <translation>La Biblia en un año</translation>
        </message>
        <message>
            <source>Genesis &amp; Matthew</source>
            <translation>Génesis &amp; Mateo</translation>
        </message>
        <message>
            <source>Psalms &amp; Proverbs (30-day)</source>
            <translation>Salmos &amp; Proverbios (30 días)</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>TODAY · DAY %1</source>
            <translation>HOY · DÍA %1</translation>
        </message>
        <message>
            <source>Add cue</source>
            <translation>Añadir elemento</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>No está en esta versión</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>Añadido ✓</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReferenceScannerDialog</name>
        <message>
            <source>Reference Scanner</source>
            <translation>Buscador de citas</translation>
        </message>
        <message>
            <source>REFERENCE SCANNER</source>
            <translation>BUSCADOR DE CITAS</translation>
        </message>
        <message>
            <source>Pick a bulletin image, or skip straight to pasting its text.</source>
            <translation>Elige una imagen del boletín o pasa directamente a pegar su texto.</translation>
        </message>
        <message>
            <source>RECOGNIZED TEXT</source>
            <translation>TEXTO RECONOCIDO</translation>
        </message>
        <message>
            <source>Paste or type the bulletin text — references are detected as you edit. (OCR auto-fills this once a scanner backend is installed.)</source>
            <translation>Pega o escribe el texto del boletín: las citas se detectan mientras editas. (Cuando se instale un lector de texto en imágenes, esto se rellenará solo).</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.tiff *.bmp)</source>
            <translation>Imágenes (*.png *.jpg *.jpeg *.tiff *.bmp)</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>Añadido ✓</translation>
        </message>
        <message numerus="yes">
            <source>%n REF(S) DETECTED</source>
            <translation>
                <numerusform>%n REF. EN EL TEXTO</numerusform>
                <numerusform>%n REFS. EN EL TEXTO</numerusform>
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
            <translation>(ningún elemento en vivo)</translation>
        </message>
        <message>
            <source>Add section</source>
            <translation>Añadir sección</translation>
        </message>
        <message>
            <source>Edits save as you type</source>
            <translation>Los cambios se guardan mientras escribes</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>Nombre de la sección</translation>
        </message>
        <message>
            <source>Delete this section</source>
            <translation>Eliminar esta sección</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>sin título</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change, with your edits kept.</source>
            <translation>Esta canción se cambió en otro lugar mientras Redistribuir estaba abierto. Las secciones de abajo muestran ahora ese cambio y conservan tus cambios.</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change; your edit of %1 gave way to it.</source>
            <translation>Esta canción se cambió en otro lugar mientras Redistribuir estaba abierto. Las secciones de abajo muestran ahora ese cambio; tu cambio en %1 cedió ante él.</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteAccessStore</name>
        <message>
            <source>This phone isn’t allowed yet — approve it on the computer.</source>
            <translation>Este teléfono todavía no tiene permiso: apruébalo en el equipo.</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteApprovalBanner</name>
        <message>
            <source>PHONE REMOTE</source>
            <translation>CONTROL DESDE TELÉFONO</translation>
        </message>
        <message>
            <source>Allow ‘%1’ to control Kelvane?</source>
            <translation>¿Permitir que «%1» controle Kelvane?</translation>
        </message>
        <message>
            <source>Until you answer, it can’t see or change anything.</source>
            <translation>Hasta que respondas, no puede ver ni cambiar nada.</translation>
        </message>
        <message>
            <source>Deny</source>
            <translation>Denegar</translation>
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
            <translation>Control desde teléfono</translation>
        </message>
        <message>
            <source>Let phones connect (Kelvane Remote)</source>
            <translation>Permitir que se conecten teléfonos (Kelvane Remote)</translation>
        </message>
        <message>
            <source>Off closes every phone’s connection.</source>
            <translation>Desactivado cierra la conexión de todos los teléfonos.</translation>
        </message>
        <message>
            <source>Approve new phones automatically</source>
            <translation>Aprobar teléfonos nuevos automáticamente</translation>
        </message>
        <message>
            <source>Any phone on this network could then control Kelvane.</source>
            <translation>Así cualquier teléfono de esta red podría controlar Kelvane.</translation>
        </message>
        <message>
            <source>A phone is recognised by the key this computer gave it — if it loses the key, it asks again.</source>
            <translation>Un teléfono se reconoce por la clave que le dio este equipo; si la pierde, vuelve a pedir permiso.</translation>
        </message>
        <message>
            <source>Approved phones</source>
            <translation>Teléfonos aprobados</translation>
        </message>
        <message>
            <source>No phones approved yet.</source>
            <translation>Todavía no hay teléfonos aprobados.</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Turned away this session</source>
            <translation>Rechazados en esta sesión</translation>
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
            <translation>Culto actual</translation>
        </message>
        <message>
            <source>The running order at backup time</source>
            <translation>El orden del culto en el momento de la copia</translation>
        </message>
        <message>
            <source>Backed up %1 · %2 · %3 to Documents › Kelvane</source>
            <translation>Copia de seguridad de %1 · %2 · %3 en Documentos › Kelvane</translation>
        </message>
        <message>
            <source> — %1 couldn't be written</source>
            <translation> — no se pudo escribir %1</translation>
        </message>
        <message numerus="yes">
            <source>%n song(s)</source>
            <translation>
                <numerusform>%n canción</numerusform>
                <numerusform>%n canciones</numerusform>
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
                <numerusform>: no se pudo recuperar %n archivo multimedia</numerusform>
                <numerusform>: no se pudieron recuperar %n archivos multimedia</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxPackage</name>
        <message>
            <source>couldn't create a temporary folder</source>
            <translation>no se pudo crear una carpeta temporal</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScreenSetupDialog</name>
        <message>
            <source>  ADVANCED — RENDERER · NDI</source>
            <translation>  AVANZADO: RENDERIZADO · NDI</translation>
        </message>
        <message>
            <source>RENDERER</source>
            <translation>RENDERIZADO</translation>
        </message>
        <message>
            <source>Draw without the graphics card</source>
            <translation>Dibujar sin la tarjeta gráfica</translation>
        </message>
        <message>
            <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when Kelvane restarts.</source>
            <translation>Más lento, pero arregla una salida que se ve negra, cortada o parpadeante en un equipo cuyo controlador gráfico no es fiable. Se aplica al reiniciar Kelvane.</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Run the NDI install step, then relaunch Kelvane.</source>
            <translation>NDI no está instalado. Haz el paso de instalación de NDI y vuelve a abrir Kelvane.</translation>
        </message>
        <message>
            <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen's name, stage screens included.</source>
            <translation>Cualquier pantalla puede ser una señal NDI: selecciónala a la izquierda, haz clic en su casilla de destino y elige NDI. Se envía con el nombre de esa pantalla, también las de escenario.</translation>
        </message>
        <message>
            <source>Overlay source with transparency</source>
            <translation>Señal superpuesta con transparencia</translation>
        </message>
        <message>
            <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as "%1".</source>
            <translation>Solo rótulos inferiores y logotipo, sobre fondo transparente, para vMix, OBS, ATEM o TriCaster. Aparece como «%1».</translation>
        </message>
        <message>
            <source>OUTPUT ROUTING</source>
            <translation>ENRUTAMIENTO DE SALIDAS</translation>
        </message>
        <message>
            <source>Congregation speakers — media and video audio.</source>
            <translation>Altavoces de la congregación: audio de multimedia y vídeo.</translation>
        </message>
        <message>
            <source>Stage wedge / IEM feed. The same cue, its own device.</source>
            <translation>Monitores de escenario / auriculares in-ear. El mismo elemento, por su propio dispositivo.</translation>
        </message>
        <message>
            <source>Spatial Audio</source>
            <translation>Audio espacial</translation>
        </message>
        <message>
            <source>HRTF-rendered positioning, through the binaural device.</source>
            <translation>Posición en el espacio por el dispositivo binaural.</translation>
        </message>
        <message>
            <source>Operator headphones — spatial preview.</source>
            <translation>Auriculares del operador: escucha previa espacial.</translation>
        </message>
        <message>
            <source>Spatial audio plays only on the computer's default sound output, so these headphones stay silent. To hear it, make them the default output in the system's sound settings.</source>
            <translation>El audio espacial solo suena por la salida de sonido predeterminada del equipo, así que estos auriculares quedan en silencio. Para oírlo, ponlos como salida predeterminada en los ajustes de sonido del sistema.</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>TRADUCCIÓN</translation>
        </message>
        <message>
            <source>Routing only — no interpreter feed is captured yet, on either platform.</source>
            <translation>Solo enrutamiento: todavía no se capta la señal de ningún intérprete.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Predeterminado del sistema</translation>
        </message>
        <message>
            <source>Assigned device not connected</source>
            <translation>El dispositivo asignado no está conectado</translation>
        </message>
        <message>
            <source>No device</source>
            <translation>Ningún dispositivo</translation>
        </message>
        <message>
            <source>Where this voice sits around the listener.</source>
            <translation>Dónde se sitúa esta voz alrededor de quien escucha.</translation>
        </message>
        <message>
            <source>Language code (es, fr, yo…)</source>
            <translation>Código de idioma (es, fr, yo…)</translation>
        </message>
        <message>
            <source>Add language</source>
            <translation>Añadir idioma</translation>
        </message>
        <message>
            <source>Use a short language code, such as es, fr or yo.</source>
            <translation>Usa un código de idioma corto, como es, fr o yo.</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>EN VIVO</translation>
        </message>
        <message>
            <source>SDI</source>
            <translation>SDI</translation>
        </message>
        <message>
            <source>UNASSIGNED</source>
            <translation>SIN ASIGNAR</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Cambiar nombre…</translation>
        </message>
        <message>
            <source>New screen — its own layers and theme</source>
            <translation>Pantalla nueva: con sus propias capas y tema</translation>
        </message>
        <message>
            <source>Another output — same content, second destination</source>
            <translation>Otra salida: mismo contenido, segundo destino</translation>
        </message>
        <message>
            <source>Removed “%1”</source>
            <translation>Se quitó «%1»</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Restablecer</translation>
        </message>
        <message>
            <source>COLOR ADJUSTMENTS</source>
            <translation>AJUSTES DE COLOR</translation>
        </message>
        <message>
            <source>Reset brightness, saturation, and contrast to identity.</source>
            <translation>Devolver el brillo, la saturación y el contraste a sus valores normales.</translation>
        </message>
        <message>
            <source>Corner-pin keystone correction</source>
            <translation>Corrección de esquinas (keystone)</translation>
        </message>
        <message>
            <source>Drag the four corner handles to keystone-correct the projected image. Hold %1 while dragging for fine adjustment.</source>
            <translation>Arrastra los cuatro tiradores de las esquinas para corregir la deformación de la imagen proyectada. Mantén %1 mientras arrastras para ajustar con precisión.</translation>
        </message>
        <message>
            <source>Click to choose where this screen goes</source>
            <translation>Haz clic para elegir adónde va esta pantalla</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Escenario</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>Público</translation>
        </message>
        <message>
            <source>SPLIT SLICE</source>
            <translation>PORCIÓN</translation>
        </message>
        <message>
            <source>%1 slices — this display is slice 1 of %1. Order follows the screen list.</source>
            <translation>%1 porciones: esta pantalla es la porción 1 de %1. El orden sigue la lista de pantallas.</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Eje</translation>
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
            <translation>Color de pantalla</translation>
        </message>
        <message>
            <source>Not in use — nothing opens</source>
            <translation>Sin uso: no se abre nada</translation>
        </message>
        <message>
            <source>Windowed — a window on this PC</source>
            <translation>En ventana: una ventana en este equipo</translation>
        </message>
        <message>
            <source>NDI — send over the network</source>
            <translation>NDI: enviar por la red</translation>
        </message>
        <message>
            <source>TRANSPARENCY</source>
            <translation>TRANSPARENCIA</translation>
        </message>
        <message>
            <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen's Look does not draw comes through clear, so the switcher lays it over camera.</source>
            <translation>Una señal normal se dibuja sobre negro, y un mezclador no puede recortarla. Con transparencia, lo que el aspecto de esta pantalla no dibuja queda transparente, y el mezclador lo pone sobre la cámara.</translation>
        </message>
        <message>
            <source>Off — draw on black</source>
            <translation>Desactivado: dibujar sobre negro</translation>
        </message>
        <message>
            <source>Straight</source>
            <translation>Directa</translation>
        </message>
        <message>
            <source>Premultiplied</source>
            <translation>Premultiplicada</translation>
        </message>
        <message>
            <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
            <translation>La mayoría de los receptores NDI esperan Directa. Elige Premultiplicada solo si el tuyo la pide; si no, los bordes suaves salen demasiado oscuros.</translation>
        </message>
        <message>
            <source>Stage Layout</source>
            <translation>Disposición de escenario</translation>
        </message>
        <message>
            <source>Follow the live layout</source>
            <translation>Seguir la disposición en vivo</translation>
        </message>
        <message>
            <source>Leave this following the live layout unless this screen needs its own.</source>
            <translation>Deja que siga la disposición en vivo, salvo que esta pantalla necesite una propia.</translation>
        </message>
        <message>
            <source>Hardware</source>
            <translation>Hardware</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Corner Pin</source>
            <translation>Esquinas</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>Capas</translation>
        </message>
        <message>
            <source>Stage Theme</source>
            <translation>Tema de escenario</translation>
        </message>
        <message>
            <source>STAGE THEME</source>
            <translation>TEMA DE ESCENARIO</translation>
        </message>
        <message>
            <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
            <translation>Sustituye el tema de esta salida de escenario. Útil cuando el monitor de apoyo del predicador necesita letra más grande, una disposición más simple u otros colores que los del público.</translation>
        </message>
        <message>
            <source>DISPLAY MODE</source>
            <translation>MODO DE PANTALLA</translation>
        </message>
        <message>
            <source>Recommended for multi-display rigs.</source>
            <translation>Recomendado para montajes con varias pantallas.</translation>
        </message>
        <message>
            <source>Remove this output</source>
            <translation>Quitar esta salida</translation>
        </message>
        <message>
            <source>Screen Setup</source>
            <translation>Configuración de pantallas</translation>
        </message>
        <message>
            <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
            <translation>Asigna cada salida a una pantalla física, o déjala sin asignar para que funcione en ventana.</translation>
        </message>
        <message>
            <source>Identify: Screens</source>
            <translation>Identificar: pantallas</translation>
        </message>
        <message>
            <source>Flash a number on each connected display.</source>
            <translation>Mostrar un número en cada pantalla conectada.</translation>
        </message>
        <message>
            <source>Identify: Outputs</source>
            <translation>Identificar: salidas</translation>
        </message>
        <message>
            <source>Flash each assigned output's role on its display.</source>
            <translation>Mostrar en cada pantalla la función de la salida asignada.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>No %1 screens.</source>
            <translation>No hay pantallas de %1.</translation>
        </message>
        <message>
            <source>DIAGNOSTICS</source>
            <translation>DIAGNÓSTICO</translation>
        </message>
        <message>
            <source>Test Patterns…</source>
            <translation>Patrones de prueba…</translation>
        </message>
        <message>
            <source>Flashes a test pattern on the selected output's assigned display.</source>
            <translation>Muestra un patrón de prueba en la pantalla asignada a la salida seleccionada.</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Deshacer</translation>
        </message>
        <message>
            <source>Mirror %1</source>
            <translation>Espejo de %1</translation>
        </message>
        <message>
            <source>%1  ·  not connected</source>
            <translation>%1  ·  no conectada</translation>
        </message>
        <message>
            <source>Remove this mirror</source>
            <translation>Quitar este espejo</translation>
        </message>
        <message>
            <source>No other display is connected.</source>
            <translation>No hay otra pantalla conectada.</translation>
        </message>
        <message>
            <source>LAYER VISIBILITY</source>
            <translation>CAPAS VISIBLES</translation>
        </message>
        <message>
            <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
            <translation>Oculta capas en esta salida sin tocar el resto. Uso típico en la pantalla de escenario: ocultar multimedia y Biblia para que el operador vea solo la letra sobre fondo negro mientras la pantalla del público muestra la escena completa.</translation>
        </message>
        <message>
            <source>Mirror program as backdrop</source>
            <translation>Programa de fondo</translation>
        </message>
        <message>
            <source>When on, the audience output's slide renders behind the stage layout so musicians can see what's live without turning around.</source>
            <translation>Si está activado, la diapositiva de la salida al público se ve detrás de la disposición de escenario, para que los músicos vean lo que está en vivo sin darse la vuelta.</translation>
        </message>
        <message>
            <source>This screen is no longer configured.</source>
            <translation>Esta pantalla ya no está configurada.</translation>
        </message>
        <message>
            <source>%1 — not connected</source>
            <translation>%1: no conectada</translation>
        </message>
        <message>
            <source>LED WALL</source>
            <translation>PANTALLA LED</translation>
        </message>
        <message>
            <source>Slice %1 of %2, tiled in screen-list order. Change the order by removing and re-adding screens.</source>
            <translation>Porción %1 de %2, en el orden de la lista de pantallas. Para cambiar el orden, quita las pantallas y vuelve a añadirlas.</translation>
        </message>
        <message>
            <source>Every connected display is already assigned to this role.</source>
            <translation>Todas las pantallas conectadas ya están asignadas a esta función.</translation>
        </message>
        <message>
            <source>DISABLED</source>
            <translation>DESACTIVADA</translation>
        </message>
        <message>
            <source>ASSIGNED</source>
            <translation>ASIGNADA</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Pantalla</translation>
        </message>
        <message>
            <source>Windowed</source>
            <translation>En ventana</translation>
        </message>
        <message>
            <source>Add to the stage role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>Añadir a la función escenario: una pantalla nueva con su propio contenido, u otro destino para la pantalla que ya tienes.</translation>
        </message>
        <message>
            <source>Add to the audience role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>Añadir a la función público: una pantalla nueva con su propio contenido, u otro destino para la pantalla que ya tienes.</translation>
        </message>
        <message>
            <source>Turn every stage output on or off</source>
            <translation>Encender o apagar todas las salidas de escenario</translation>
        </message>
        <message>
            <source>Turn every audience output on or off</source>
            <translation>Encender o apagar todas las salidas de público</translation>
        </message>
        <message>
            <source>Turned every stage output on</source>
            <translation>Se encendieron todas las salidas de escenario</translation>
        </message>
        <message>
            <source>Turned every audience output on</source>
            <translation>Se encendieron todas las salidas de público</translation>
        </message>
        <message>
            <source>Turned every stage output off</source>
            <translation>Se apagaron todas las salidas de escenario</translation>
        </message>
        <message>
            <source>Turned every audience output off</source>
            <translation>Se apagaron todas las salidas de público</translation>
        </message>
        <message>
            <source>Stage %1</source>
            <translation>Escenario %1</translation>
        </message>
        <message>
            <source>Audience %1</source>
            <translation>Público %1</translation>
        </message>
        <message>
            <source>Drives a separate stage display. Same content as the primary.</source>
            <translation>Usa otra pantalla de escenario. Mismo contenido que la principal.</translation>
        </message>
        <message>
            <source>Drives a separate audience display. Same content as the primary.</source>
            <translation>Usa otra pantalla de público. Mismo contenido que la principal.</translation>
        </message>
        <message>
            <source>Turn every stage output off</source>
            <translation>Apagar todas las salidas de escenario</translation>
        </message>
        <message>
            <source>Turn every stage output on</source>
            <translation>Encender todas las salidas de escenario</translation>
        </message>
        <message>
            <source>Turn every audience output off</source>
            <translation>Apagar todas las salidas de público</translation>
        </message>
        <message>
            <source>Turn every audience output on</source>
            <translation>Encender todas las salidas de público</translation>
        </message>
        <message>
            <source>Add another stage screen — mirrors the role's primary content on a second display.</source>
            <translation>Añadir otra pantalla de escenario: repite el contenido principal de la función en una segunda pantalla.</translation>
        </message>
        <message>
            <source>Add another audience screen — mirrors the role's primary content on a second display.</source>
            <translation>Añadir otra pantalla de público: repite el contenido principal de la función en una segunda pantalla.</translation>
        </message>
        <message>
            <source>Pick a second stage display.</source>
            <translation>Elige una segunda pantalla de escenario.</translation>
        </message>
        <message>
            <source>Pick a second audience display.</source>
            <translation>Elige una segunda pantalla de público.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScriptureStudyDialog</name>
        <message>
            <source>Scripture Study</source>
            <translation>Estudio bíblico</translation>
        </message>
        <message>
            <source>Cross-references: openbible.info (Treasury of Scripture Knowledge), CC-BY.</source>
            <translation>Referencias cruzadas: openbible.info (Treasury of Scripture Knowledge), CC-BY.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>STUDY</source>
            <translation>ESTUDIO</translation>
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
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>VERSIONES</translation>
        </message>
        <message>
            <source>ONLINE</source>
            <translation>EN LÍNEA</translation>
        </message>
        <message>
            <source>CROSS-REFERENCES  (%1)</source>
            <translation>REFERENCIAS CRUZADAS  (%1)</translation>
        </message>
        <message>
            <source>Display %1 live</source>
            <translation>Mostrar %1 en vivo</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>No está en esta versión</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>Cargando…</translation>
        </message>
    </context>
    <context>
        <name>ryx::SetlistSuggesterDialog</name>
        <message>
            <source>Suggest Setlist</source>
            <translation>Sugerir repertorio</translation>
        </message>
        <message>
            <source>BRIEF</source>
            <translation>DESCRIPCIÓN</translation>
        </message>
        <message>
            <source>From recent transcript</source>
            <translation>De la transcripción reciente</translation>
        </message>
        <message>
            <source>SUGGESTIONS</source>
            <translation>SUGERENCIAS</translation>
        </message>
        <message>
            <source>No suggestions yet — type a brief and tap Suggest.</source>
            <translation>Todavía no hay sugerencias: escribe una descripción y toca Sugerir.</translation>
        </message>
        <message>
            <source>Sermon scripture, theme or keywords. Kelvane compares them with the tags, titles and lyrics in your library.</source>
            <translation>Texto de la predicación, tema o palabras clave. Kelvane los compara con las etiquetas, los títulos y las letras de tu biblioteca.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ShellWindow</name>
        <message>
            <source>Heard scripture: %1</source>
            <translation>Escritura oída: %1</translation>
        </message>
        <message>
            <source>Detection: FOLLOW — it will change the screens again</source>
            <translation>Detección: SEGUIR — volverá a cambiar las pantallas</translation>
        </message>
        <message>
            <source>Detection: SUGGEST — it will only offer what it hears</source>
            <translation>Detección: SUGERIR — solo ofrecerá lo que oiga</translation>
        </message>
        <message>
            <source>Detection: HOLD — still listening, screens are yours</source>
            <translation>Detección: RETENER — sigue escuchando, las pantallas son tuyas</translation>
        </message>
        <message>
            <source>Detection microphone back — listening again</source>
            <translation>Volvió el micrófono de detección: se escucha de nuevo</translation>
        </message>
        <message>
            <source>%1 is in your Library — added to the plan, not taken live.</source>
            <translation>%1 está en tu biblioteca: se añadió al plan, sin ponerla en vivo.</translation>
        </message>
        <message>
            <source>Sounds like %1. It isn't in your Library — import it from SongSelect under your CCLI licence.</source>
            <translation>Parece %1. No está en tu biblioteca: impórtala desde SongSelect con tu licencia CCLI.</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo, so Kelvane switched to the faster model.</source>
            <translation>Este equipo se quedó atrás con Large v3 Turbo, así que Kelvane pasó al modelo más rápido.</translation>
        </message>
        <message>
            <source>%1 is not in this translation.</source>
            <translation>%1 no está en esta versión.</translation>
        </message>
        <message>
            <source>%1 is live.</source>
            <translation>%1 está en vivo.</translation>
        </message>
        <message>
            <source>No speech model is set. Choose one in Detection Settings to start listening.</source>
            <translation>No hay ningún modelo de voz elegido. Elige uno en Ajustes de detección para empezar a escuchar.</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>New Service</source>
            <translation>Nuevo culto</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>Nuevo elemento…</translation>
        </message>
        <message>
            <source>New Song…</source>
            <translation>Nueva canción…</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>File…</source>
            <translation>Archivo…</translation>
        </message>
        <message>
            <source>Planning Center…</source>
            <translation>Planning Center…</translation>
        </message>
        <message>
            <source>Public-Domain Hymns</source>
            <translation>Himnos de dominio público</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Presentation…</source>
            <translation>Presentación…</translation>
        </message>
        <message>
            <source>Current Service as Kelvane Playlist…</source>
            <translation>Culto actual como lista de Kelvane…</translation>
        </message>
        <message>
            <source>Back Up Library to Documents</source>
            <translation>Copia de seguridad de la biblioteca en Documentos</translation>
        </message>
        <message>
            <source>Show Kelvane Folder</source>
            <translation>Mostrar carpeta de Kelvane</translation>
        </message>
        <message>
            <source>Extras Download…</source>
            <translation>Descargar extras…</translation>
        </message>
        <message>
            <source>Preferences…</source>
            <translation>Preferencias…</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Editar</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Deshacer</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rehacer</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Seleccionar todo</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ver</translation>
        </message>
        <message>
            <source>Command Palette</source>
            <translation>Paleta de comandos</translation>
        </message>
        <message>
            <source>Quick Screen…</source>
            <translation>Pantalla rápida…</translation>
        </message>
        <message>
            <source>&amp;Output</source>
            <translation>&amp;Salida</translation>
        </message>
        <message>
            <source>Screen Setup…</source>
            <translation>Configuración de pantallas…</translation>
        </message>
        <message>
            <source>Venues…</source>
            <translation>Lugares…</translation>
        </message>
        <message>
            <source>Translation Overlay…</source>
            <translation>Traducción superpuesta…</translation>
        </message>
        <message>
            <source>Suggest Setlist…</source>
            <translation>Sugerir repertorio…</translation>
        </message>
        <message>
            <source>Stock Media…</source>
            <translation>Multimedia de archivo…</translation>
        </message>
        <message>
            <source>Preaching Manager…</source>
            <translation>Gestor de predicaciones…</translation>
        </message>
        <message>
            <source>Reading Plans…</source>
            <translation>Planes de lectura…</translation>
        </message>
        <message>
            <source>Reference Scanner…</source>
            <translation>Buscador de citas…</translation>
        </message>
        <message>
            <source>Themes…</source>
            <translation>Temas…</translation>
        </message>
        <message>
            <source>Stage Layout…</source>
            <translation>Disposición de escenario…</translation>
        </message>
        <message>
            <source>Next Slide</source>
            <translation>Diapositiva siguiente</translation>
        </message>
        <message>
            <source>Previous Slide</source>
            <translation>Diapositiva anterior</translation>
        </message>
        <message>
            <source>Toggle Blank</source>
            <translation>Ocultar / mostrar</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <source>Stream…</source>
            <translation>Transmisión…</translation>
        </message>
        <message>
            <source>&amp;Workspace</source>
            <translation>Es&amp;pacio de trabajo</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Escenario</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>Canción</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Biblia</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>Aspectos</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>Orden del culto</translation>
        </message>
        <message>
            <source>Toggle Media Tray</source>
            <translation>Mostrar / ocultar bandeja multimedia</translation>
        </message>
        <message>
            <source>Toggle Audience Screen</source>
            <translation>Activar / desactivar pantalla del público</translation>
        </message>
        <message>
            <source>Toggle Stage Screen</source>
            <translation>Activar / desactivar pantalla de escenario</translation>
        </message>
        <message>
            <source>Start / Stop Remote Server</source>
            <translation>Iniciar / detener control remoto</translation>
        </message>
        <message>
            <source>Logo / Watermark…</source>
            <translation>Logotipo / marca de agua…</translation>
        </message>
        <message>
            <source>Go On Air</source>
            <translation>Salir al aire</translation>
        </message>
        <message>
            <source>Hold / Resume Service</source>
            <translation>Pausar / reanudar culto</translation>
        </message>
        <message>
            <source>End Service</source>
            <translation>Terminar culto</translation>
        </message>
        <message>
            <source>&amp;Detection</source>
            <translation>&amp;Detección</translation>
        </message>
        <message>
            <source>Toggle Listening</source>
            <translation>Escuchar / dejar de escuchar</translation>
        </message>
        <message>
            <source>Hold Detection</source>
            <translation>Detección: Retener</translation>
        </message>
        <message>
            <source>Detection Follows Live</source>
            <translation>Detección: Seguir en vivo</translation>
        </message>
        <message>
            <source>Detection Suggests Only</source>
            <translation>Detección: Solo sugerir</translation>
        </message>
        <message>
            <source>Detection Settings…</source>
            <translation>Ajustes de detección…</translation>
        </message>
        <message>
            <source>Learned Transcriptions…</source>
            <translation>Transcripciones aprendidas…</translation>
        </message>
        <message>
            <source>Auto (songs + scripture)</source>
            <translation>Automático (canciones + Escritura)</translation>
        </message>
        <message>
            <source>AUTO</source>
            <translation>AUTO</translation>
        </message>
        <message>
            <source>Songs Only</source>
            <translation>Solo canciones</translation>
        </message>
        <message>
            <source>SONG</source>
            <translation>CANCIÓN</translation>
        </message>
        <message>
            <source>Bible Only</source>
            <translation>Solo Biblia</translation>
        </message>
        <message>
            <source>BIBLE</source>
            <translation>BIBLIA</translation>
        </message>
        <message>
            <source>Share anonymous usage data</source>
            <translation>Compartir datos de uso anónimos</translation>
        </message>
        <message>
            <source>…including song titles</source>
            <translation>…incluidos los títulos de las canciones</translation>
        </message>
        <message>
            <source>Ed&amp;itors</source>
            <translation>Edi&amp;tores</translation>
        </message>
        <message>
            <source>Look Editor</source>
            <translation>Editor de aspectos</translation>
        </message>
        <message>
            <source>Reflow</source>
            <translation>Redistribuir</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>Arreglos</translation>
        </message>
        <message>
            <source>Add a song cue first to build an arrangement.</source>
            <translation>Primero añade un elemento de canción para armar un arreglo.</translation>
        </message>
        <message>
            <source>Lower Thirds</source>
            <translation>Rótulos inferiores</translation>
        </message>
        <message>
            <source>Background Inspector</source>
            <translation>Inspector de fondo</translation>
        </message>
        <message>
            <source>Scripture Study</source>
            <translation>Estudio bíblico</translation>
        </message>
        <message>
            <source>Past Recordings…</source>
            <translation>Grabaciones anteriores…</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Ay&amp;uda</translation>
        </message>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Atajos de teclado</translation>
        </message>
        <message>
            <source>Reveal Whisper Model Folder</source>
            <translation>Mostrar carpeta de modelos Whisper</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Buscar actualizaciones…</translation>
        </message>
        <message>
            <source>Sign In…</source>
            <translation>Iniciar sesión…</translation>
        </message>
        <message>
            <source>What's New</source>
            <translation>Novedades</translation>
        </message>
        <message>
            <source>Welcome Tour</source>
            <translation>Recorrido de bienvenida</translation>
        </message>
        <message>
            <source>Slides and output</source>
            <translation>Diapositivas y salida</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Library backed up</source>
            <translation>Copia de seguridad de la biblioteca hecha</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Show in Explorer</source>
            <translation>Mostrar en el Explorador</translation>
        </message>
        <message>
            <source>Output closed</source>
            <translation>Salida cerrada</translation>
        </message>
        <message>
            <source>Output on external display</source>
            <translation>Salida en pantalla externa</translation>
        </message>
        <message>
            <source>Stage display closed</source>
            <translation>Pantalla de escenario cerrada</translation>
        </message>
        <message>
            <source>Stage display shown</source>
            <translation>Pantalla de escenario visible</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>EN VIVO</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>TRANSMISIÓN</translation>
        </message>
        <message>
            <source>Your Library already has every hymn in the pack.</source>
            <translation>Tu biblioteca ya tiene todos los himnos del paquete.</translation>
        </message>
        <message>
            <source>Added %1 public-domain hymns to your Library.</source>
            <translation>Se añadieron %1 himnos de dominio público a tu biblioteca.</translation>
        </message>
        <message>
            <source>Streaming live</source>
            <translation>Transmitiendo en vivo</translation>
        </message>
        <message>
            <source>Stream stopped</source>
            <translation>Transmisión detenida</translation>
        </message>
        <message>
            <source>Media error — </source>
            <translation>Error de multimedia: </translation>
        </message>
        <message>
            <source>Audio — %1: %2</source>
            <translation>Audio — %1: %2</translation>
        </message>
        <message>
            <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
            <translation>No se pudo reproducir «%1»: el archivo de audio falta o no se puede leer.</translation>
        </message>
        <message>
            <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
            <translation>El dispositivo de audio de la sala no está conectado: el sonido sale por la salida predeterminada de este equipo.</translation>
        </message>
        <message>
            <source>Remote stopped</source>
            <translation>Control remoto detenido</translation>
        </message>
        <message>
            <source>Remote: %1</source>
            <translation>Control remoto: %1</translation>
        </message>
        <message>
            <source>Remote: failed to bind :7001</source>
            <translation>Control remoto: no se pudo abrir el puerto 7001</translation>
        </message>
        <message>
            <source>Remote: %1  ·  %2 device(s)</source>
            <translation>Control remoto: %1  ·  %2 dispositivo(s)</translation>
        </message>
        <message>
            <source>New service started.</source>
            <translation>Se empezó un culto nuevo.</translation>
        </message>
        <message>
            <source>The running order is empty — add songs before exporting it.</source>
            <translation>El orden del culto está vacío: añade canciones antes de exportarlo.</translation>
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
            <translation>Lista de Kelvane (*.ryxPlaylist)</translation>
        </message>
        <message>
            <source>Exported from Kelvane</source>
            <translation>Exportado desde Kelvane</translation>
        </message>
        <message>
            <source>Exported the service to %1</source>
            <translation>Se exportó el culto a %1</translation>
        </message>
        <message>
            <source>Couldn't export the service: %1</source>
            <translation>No se pudo exportar el culto: %1</translation>
        </message>
        <message>
            <source>Export Presentation</source>
            <translation>Exportar presentación</translation>
        </message>
        <message>
            <source>Exported %1 cue(s) to %2</source>
            <translation>Se exportaron %1 elemento(s) a %2</translation>
        </message>
        <message>
            <source>Export failed: could not write %1</source>
            <translation>Falló la exportación: no se pudo escribir %1</translation>
        </message>
        <message>
            <source>%1 is not available in this build.</source>
            <translation>%1 no está disponible en esta versión del programa.</translation>
        </message>
        <message>
            <source>NO VENUE</source>
            <translation>SIN LUGAR</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>Elige un lugar</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Click to see install instructions.</source>
            <translation>NDI no está instalado. Haz clic para ver cómo instalarlo.</translation>
        </message>
        <message>
            <source>%1 of %2 NDI screens are sending.</source>
            <translation>%1 de %2 pantallas NDI están enviando.</translation>
        </message>
        <message>
            <source>NDI ready — set a screen's destination to NDI in Screen Setup.</source>
            <translation>NDI listo: elige NDI como destino de una pantalla en Configuración de pantallas.</translation>
        </message>
        <message numerus="yes">
            <source>%n screen(s) on the network.</source>
            <translation>
                <numerusform>%n pantalla en la red.</numerusform>
                <numerusform>%n pantallas en la red.</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting to the ATEM switcher…</source>
            <translation>Conectando con el mezclador ATEM…</translation>
        </message>
        <message>
            <source>The ATEM switcher is connected.</source>
            <translation>El mezclador ATEM está conectado.</translation>
        </message>
        <message>
            <source>The ATEM switcher is not answering. Trying again every %1 seconds.</source>
            <translation>El mezclador ATEM no responde. Se vuelve a intentar cada %1 segundos.</translation>
        </message>
        <message>
            <source>live</source>
            <translation>en vivo</translation>
        </message>
        <message>
            <source>blanked</source>
            <translation>oculta</translation>
        </message>
        <message>
            <source>disabled</source>
            <translation>desactivada</translation>
        </message>
        <message>
            <source>no display</source>
            <translation>sin pantalla</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>INACTIVO</translation>
        </message>
        <message>
            <source>Toggle song/scripture detection</source>
            <translation>Activar / desactivar la detección de canciones y Escritura</translation>
        </message>
        <message>
            <source>MIC LOST</source>
            <translation>SIN MIC</translation>
        </message>
        <message>
            <source>LISTENING</source>
            <translation>ESCUCHANDO</translation>
        </message>
        <message>
            <source>OP MIC</source>
            <translation>MIC OP</translation>
        </message>
        <message>
            <source>MIC DENIED</source>
            <translation>MIC DENEGADO</translation>
        </message>
        <message>
            <source>Operator mic — voice commands. Click to start.</source>
            <translation>Micrófono del operador: comandos de voz. Haz clic para empezar.</translation>
        </message>
        <message>
            <source>Operator mic starting…</source>
            <translation>Iniciando el micrófono del operador…</translation>
        </message>
        <message>
            <source>Operator mic active — say 'next', 'blank', 'show John 3:16'. Click to stop.</source>
            <translation>Micrófono del operador activo: di en inglés «next», «blank», «show John 3:16». Haz clic para detenerlo.</translation>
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
            <translation>Preparando el modelo de voz…</translation>
        </message>
        <message>
            <source>Kelvane is loading its speech model so detection is ready when you start listening.</source>
            <translation>Kelvane está cargando su modelo de voz para que la detección esté lista cuando empieces a escuchar.</translation>
        </message>
        <message>
            <source>STAGE</source>
            <translation>ESCENARIO</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>EDITAR</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>ASPECTOS</translation>
        </message>
        <message>
            <source>CUE PLAN</source>
            <translation>ORDEN</translation>
        </message>
        <message>
            <source>EDITORS</source>
            <translation>EDITORES</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>DETENER</translation>
        </message>
        <message>
            <source>SCENE</source>
            <translation>ESCENA</translation>
        </message>
        <message>
            <source>ADD</source>
            <translation>AÑADIR</translation>
        </message>
        <message>
            <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
            <translation>Guardar el estado actual de la salida (elemento, aspecto, pantalla oculta, carriles) como escena.</translation>
        </message>
        <message>
            <source>Inbox — %1</source>
            <translation>Bandeja de entrada — %1</translation>
        </message>
        <message numerus="yes">
            <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
            <translation>
                <numerusform>¿Vaciar el orden del culto y empezar un culto nuevo?

Se quitará %n elemento. Las canciones de tu biblioteca no cambian.</numerusform>
                <numerusform>¿Vaciar el orden del culto y empezar un culto nuevo?

Se quitarán %n elementos. Las canciones de tu biblioteca no cambian.</numerusform>
            </translation>
        </message>
        <message>
            <source>How sure Kelvane is of the lyrics it hears — green when sure enough to move on by itself.</source>
            <translation>Qué tan seguro está Kelvane de la letra que oye: verde cuando lo está lo bastante para avanzar solo.</translation>
        </message>
        <message numerus="yes">
            <source>%n action(s) — click to trigger</source>
            <translation>
                <numerusform>%n comando: haz clic para ejecutar</numerusform>
                <numerusform>%n comandos: haz clic para ejecutar</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SignInPromptOverlay</name>
        <message>
            <source>Sign in to your Kelvane account</source>
            <translation>Inicia sesión en tu cuenta de Kelvane</translation>
        </message>
        <message>
            <source>Unlock licensed Bibles, cloud sync, and priority support.</source>
            <translation>Accede a Biblias con licencia, sincronización en la nube y soporte prioritario.</translation>
        </message>
        <message>
            <source>SIGN IN</source>
            <translation>INICIAR SESIÓN</translation>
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
            <translation>Editar diapositiva</translation>
        </message>
        <message>
            <source>Only text slides are editable from this dialog.</source>
            <translation>Desde aquí solo se pueden editar diapositivas de texto.</translation>
        </message>
        <message>
            <source>Section label (optional)</source>
            <translation>Nombre de la sección (opcional)</translation>
        </message>
        <message>
            <source>e.g. Verse 1</source>
            <translation>p. ej., Estrofa 1</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>Líneas</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideGridDialog</name>
        <message>
            <source>Slide Grid</source>
            <translation>Cuadrícula de diapositivas</translation>
        </message>
        <message>
            <source>Click a slide to take it live.</source>
            <translation>Haz clic en una diapositiva para ponerla en vivo.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>These slides were changed elsewhere while the grid was open. The grid now shows them as they are.</source>
            <translation>Estas diapositivas se cambiaron en otro lugar mientras la cuadrícula estaba abierta. Ahora se muestran tal como están.</translation>
        </message>
        <message>
            <source>This cue was removed from the cue plan while the grid was open.</source>
            <translation>Este elemento se quitó del orden del culto mientras la cuadrícula estaba abierta.</translation>
        </message>
        <message numerus="yes">
            <source>%n slide(s)</source>
            <translation>
                <numerusform>%n diapositiva</numerusform>
                <numerusform>%n diapositivas</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SongBankCard</name>
        <message>
            <source>Fingerprint your OWN recordings so Kelvane recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
            <translation>Crea la huella de TUS PROPIAS grabaciones para que Kelvane reconozca una canción por el sonido; ideal cuando suena un tema propio o de estudio. El audio nunca sale de este equipo: solo se guarda una huella compacta, no la grabación.</translation>
        </message>
        <message>
            <source>Add recordings…</source>
            <translation>Añadir grabaciones…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Reveal folder</source>
            <translation>Mostrar carpeta</translation>
        </message>
        <message>
            <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
            <translation>Las grabaciones se reconocen en cuanto se añaden. La identificación por sonido solo funciona mientras el banco tenga grabaciones: reconoce esas grabaciones exactas, nunca un coro cantando en vivo. No se sube nada; es tu propio audio, con su huella creada en este equipo.</translation>
        </message>
        <message>
            <source>Some recordings could not be read</source>
            <translation>No se pudieron leer algunas grabaciones</translation>
        </message>
        <message>
            <source>Song Bank not saved</source>
            <translation>No se guardó el banco de canciones</translation>
        </message>
        <message>
            <source>The Song Bank could not be saved. The recordings you added or removed will not be kept.</source>
            <translation>No se pudo guardar el banco de canciones. Las grabaciones que añadiste o quitaste no se conservarán.</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongDocument</name>
        <message>
            <source>Untitled</source>
            <translation>Sin título</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongSuggestionBanner</name>
        <message>
            <source>SONG HEARD</source>
            <translation>CANCIÓN OÍDA</translation>
        </message>
        <message>
            <source>Find on SongSelect</source>
            <translation>Buscar en SongSelect</translation>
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
            <translation>Primera diapositiva</translation>
        </message>
        <message>
            <source>Last slide</source>
            <translation>Última diapositiva</translation>
        </message>
        <message>
            <source>First and last</source>
            <translation>Primera y última</translation>
        </message>
        <message>
            <source>Every slide</source>
            <translation>Todas las diapositivas</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguna</translation>
        </message>
    </context>
    <context>
        <name>ryx::SplashOverlay</name>
        <message>
            <source>the room speaks. the slides follow.</source>
            <translation>la sala habla. las diapositivas siguen.</translation>
        </message>
        <message>
            <source>Starting…</source>
            <translation>Iniciando…</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Versión %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageDisplayLayoutEditor</name>
        <message>
            <source>Stage Editor</source>
            <translation>Editor de escenario</translation>
        </message>
        <message>
            <source>STAGE EDITOR</source>
            <translation>EDITOR DE ESCENARIO</translation>
        </message>
        <message>
            <source>+ Text</source>
            <translation>+ Texto</translation>
        </message>
        <message>
            <source>+ Live</source>
            <translation>+ En vivo</translation>
        </message>
        <message>
            <source>+ Shape</source>
            <translation>+ Forma</translation>
        </message>
        <message>
            <source>+ Image</source>
            <translation>+ Imagen</translation>
        </message>
        <message>
            <source>+ Video</source>
            <translation>+ Vídeo</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>Activar en vivo</translation>
        </message>
        <message>
            <source>Push this layout to the stage display.</source>
            <translation>Enviar esta disposición a la pantalla de escenario.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>PREDEFINIDOS</translation>
        </message>
        <message>
            <source>Pick a preset to start, drag slots to reposition, then Make Live.</source>
            <translation>Elige un predefinido para empezar, arrastra las casillas para moverlas y luego pulsa Activar en vivo.</translation>
        </message>
        <message>
            <source>SAVED LAYOUTS</source>
            <translation>DISPOSICIONES GUARDADAS</translation>
        </message>
        <message>
            <source>Save current…</source>
            <translation>Guardar actual…</translation>
        </message>
        <message>
            <source>INSPECTOR</source>
            <translation>INSPECTOR</translation>
        </message>
        <message>
            <source>Choose video</source>
            <translation>Elegir vídeo</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>Elegir imagen</translation>
        </message>
        <message>
            <source>Choose %1</source>
            <translation>Elegir %1</translation>
        </message>
        <message>
            <source>Save Stage Layout</source>
            <translation>Guardar disposición de escenario</translation>
        </message>
        <message>
            <source>Layout name</source>
            <translation>Nombre de la disposición</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>Delete Layout</source>
            <translation>Eliminar disposición</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>En vivo ✓</translation>
        </message>
        <message>
            <source>This layout</source>
            <translation>Esta disposición</translation>
        </message>
        <message>
            <source>Select a slot to edit</source>
            <translation>Selecciona una casilla para editarla</translation>
        </message>
        <message>
            <source>LIVE TEXT</source>
            <translation>TEXTO EN VIVO</translation>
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
            <translation>Color de relleno</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>RELLENO</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>ORIGEN</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>Elegir archivo…</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>TAMAÑO</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Color del texto</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>COLOR</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Negrita</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>ALINEAR</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Izquierda</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Derecha</translation>
        </message>
        <message>
            <source>Text down keeps long verses inside the box instead of cutting them off.</source>
            <translation>Reducir el texto mantiene los versículos largos dentro del cuadro en lugar de cortarlos.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Text up or down</source>
            <translation>Ampliar o reducir el texto</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>Ampliar texto</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>Reducir texto</translation>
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
            <translation>OPACIDAD</translation>
        </message>
        <message>
            <source>FRAME (1920×1080)</source>
            <translation>MARCO (1920×1080)</translation>
        </message>
        <message>
            <source>Delete slot</source>
            <translation>Eliminar casilla</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageDisplayWindow</name>
        <message>
            <source>Image</source>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeo</translation>
        </message>
        <message>
            <source>Kelvane Stage Display</source>
            <translation>Pantalla de escenario de Kelvane</translation>
        </message>
        <message>
            <source>Slide %1 of %2</source>
            <translation>Diapositiva %1 de %2</translation>
        </message>
        <message>
            <source>Cue %1 of %2</source>
            <translation>Elemento %1 de %2</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageEditorDialog</name>
        <message>
            <source>Stage Editor</source>
            <translation>Editor de escenario</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>Deshacer (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>Rehacer (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>Activar en vivo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>LAYOUTS</source>
            <translation>DISPOSICIONES</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Predeterminada</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>OBJETOS</translation>
        </message>
        <message>
            <source>Current Slide</source>
            <translation>Diapositiva actual</translation>
        </message>
        <message>
            <source>Next Cue</source>
            <translation>Elemento siguiente</translation>
        </message>
        <message>
            <source>Cue Title</source>
            <translation>Título del elemento</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Reloj</translation>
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
            <translation>INSPECTOR</translation>
        </message>
        <message>
            <source>Select an object to edit, or add one from the sidebar.</source>
            <translation>Selecciona un objeto para editarlo o añade uno desde la barra lateral.</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXTO</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>TAMAÑO</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>COLOR</translation>
        </message>
        <message>
            <source>Object Color</source>
            <translation>Color del objeto</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>POSICIÓN</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>Eliminar objeto</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>En vivo ✓</translation>
        </message>
        <message>
            <source>This stage screen</source>
            <translation>Esta pantalla de escenario</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageWorkspace</name>
        <message>
            <source>No cue live</source>
            <translation>Ningún elemento en vivo</translation>
        </message>
        <message>
            <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
            <translation>Elige un elemento de la barra lateral, o canta: la detección automática saltará aquí.</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>SIGUIENTE</translation>
        </message>
    </context>
    <context>
        <name>ryx::StreamPanelDialog</name>
        <message>
            <source>Stream</source>
            <translation>Transmisión</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>TRANSMISIÓN</translation>
        </message>
        <message>
            <source>Live · %1 frames</source>
            <translation>En vivo · %1 fotogramas</translation>
        </message>
        <message>
            <source>Stream shows</source>
            <translation>La transmisión muestra</translation>
        </message>
        <message>
            <source>Lyrics and verses go out as lower thirds.</source>
            <translation>La letra y los versículos salen como rótulos inferiores.</translation>
        </message>
        <message>
            <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
            <translation>La letra y los versículos salen a pantalla completa. Activa los rótulos inferiores en un tema y asigna ese tema a esta pantalla para transmitir con el aspecto de emisión.</translation>
        </message>
        <message>
            <source>Video Input</source>
            <translation>Entrada de vídeo</translation>
        </message>
        <message>
            <source>Show camera as program layer</source>
            <translation>Mostrar la cámara como capa de programa</translation>
        </message>
        <message>
            <source>None (slide only)</source>
            <translation>Ninguna (solo diapositiva)</translation>
        </message>
        <message>
            <source>Camera off</source>
            <translation>Cámara apagada</translation>
        </message>
        <message>
            <source>Slide only — no camera selected</source>
            <translation>Solo diapositiva: no hay cámara elegida</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>Entrada de audio</translation>
        </message>
        <message>
            <source>None (no audio)</source>
            <translation>Ninguna (sin audio)</translation>
        </message>
        <message>
            <source>Mic, audio interface, mixer, or loopback (e.g. BlackHole) encoded as AAC alongside the video. None streams picture only — most platforms reject a video-only ingest.</source>
            <translation>Micrófono, interfaz de audio, mesa de mezclas o entrada de bucle (p. ej., BlackHole), codificado en AAC junto con el vídeo. Con Ninguna solo se transmite imagen, y la mayoría de las plataformas rechazan una señal solo de vídeo.</translation>
        </message>
        <message>
            <source>RTMP Destination</source>
            <translation>Destino RTMP</translation>
        </message>
        <message>
            <source>SERVER URL</source>
            <translation>URL DEL SERVIDOR</translation>
        </message>
        <message>
            <source>STREAM KEY</source>
            <translation>CLAVE DE TRANSMISIÓN</translation>
        </message>
        <message>
            <source>stream key</source>
            <translation>clave de transmisión</translation>
        </message>
        <message>
            <source>RESOLUTION</source>
            <translation>RESOLUCIÓN</translation>
        </message>
        <message>
            <source>BITRATE</source>
            <translation>TASA DE BITS</translation>
        </message>
        <message>
            <source>%1 kbps</source>
            <translation>%1 kbps</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Inactiva</translation>
        </message>
        <message>
            <source>The stream key was taken out of this address and put in the Stream Key field below.</source>
            <translation>La clave de transmisión se sacó de esta dirección y se puso en el campo Clave de transmisión de abajo.</translation>
        </message>
        <message>
            <source>Stop Stream</source>
            <translation>Detener transmisión</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>Salir en vivo</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>En vivo</translation>
        </message>
        <message>
            <source>Couldn't keep the stream key in the system keychain; it is used until Kelvane closes.</source>
            <translation>No se pudo guardar la clave de transmisión en el llavero del sistema; se usará hasta que cierres Kelvane.</translation>
        </message>
    </context>
    <context>
        <name>ryx::TelemetryConsentDialog</name>
        <message>
            <source>Help improve detection</source>
            <translation>Ayuda a mejorar la detección</translation>
        </message>
        <message>
            <source>Kelvane can send anonymous usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It's the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
            <translation>Kelvane puede enviar datos de uso anónimos para que veamos qué tan bien funciona de verdad el seguimiento automático: si acierta la diapositiva, qué tan rápido reacciona y cómo se comporta en equipos como el tuyo. Es la única forma de comparar Whisper en el equipo con la detección en la nube en cultos reales.</translation>
        </message>
        <message>
            <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
            <translation>Nunca se envía: audio, transcripciones, letras, texto de diapositivas, tus archivos ni nada sobre tu iglesia o sus miembros.</translation>
        </message>
        <message>
            <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
            <translation>Se envía: qué sistema funcionó, cuántas veces acertó la detección, la versión del programa y del sistema, y los códigos de error.</translation>
        </message>
        <message>
            <source>Also include song titles</source>
            <translation>Incluir también los títulos de las canciones</translation>
        </message>
        <message>
            <source>Optional. Helps us learn which songs detection struggles with.</source>
            <translation>Opcional. Nos ayuda a saber con qué canciones le cuesta más a la detección.</translation>
        </message>
        <message>
            <source>You can change this any time in the Detection menu.</source>
            <translation>Puedes cambiarlo cuando quieras en el menú Detección.</translation>
        </message>
        <message>
            <source>No thanks</source>
            <translation>No, gracias</translation>
        </message>
        <message>
            <source>Share anonymous data</source>
            <translation>Compartir datos anónimos</translation>
        </message>
    </context>
    <context>
        <name>ryx::ThemeEditorDialog</name>
        <message>
            <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
            <translation>No se pinta nada detrás de los objetos; para rótulos inferiores y recorte (key/fill).</translation>
        </message>
        <message>
            <source>Choose…</source>
            <translation>Elegir…</translation>
        </message>
        <message>
            <source>Select an object to edit it, or add one below.</source>
            <translation>Selecciona un objeto para editarlo o añade uno abajo.</translation>
        </message>
        <message>
            <source>LYRICS &amp; SCRIPTURE</source>
            <translation>LETRA &amp; ESCRITURA</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>ALINEAR</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Izquierda</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Derecha</translation>
        </message>
        <message>
            <source>MARGIN</source>
            <translation>MARGEN</translation>
        </message>
        <message>
            <source>PANEL</source>
            <translation>PANEL</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>ACENTO</translation>
        </message>
        <message>
            <source>Accent colour</source>
            <translation>Color de acento</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXTO</translation>
        </message>
        <message>
            <source>Text colour</source>
            <translation>Color del texto</translation>
        </message>
        <message>
            <source>Shared by every lyric, Bible and Compare design in this theme.</source>
            <translation>Lo comparten todos los diseños de letra, Biblia y comparación de este tema.</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>RÓTULO INFERIOR</translation>
        </message>
        <message>
            <source>Place by this theme's alignment and margin</source>
            <translation>Colocar según la alineación y el margen de este tema</translation>
        </message>
        <message>
            <source>Place by each lower third's alignment and margin</source>
            <translation>Colocar según la alineación y el margen de cada rótulo inferior</translation>
        </message>
        <message>
            <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
            <translation>Activado: el diseño se mueve a la izquierda, al centro o a la derecha y se coloca en el margen que pide cada rótulo inferior. Desactivado: se queda exactamente donde está dibujado aquí.</translation>
        </message>
        <message>
            <source>Choose background image</source>
            <translation>Elegir imagen de fondo</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
            <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Acento</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Text (dim)</source>
            <translation>Texto (tenue)</translation>
        </message>
        <message>
            <source>Panel</source>
            <translation>Panel</translation>
        </message>
        <message>
            <source>Fixed colour</source>
            <translation>Color fijo</translation>
        </message>
        <message>
            <source>FOLLOW</source>
            <translation>SEGUIR</translation>
        </message>
        <message>
            <source>Follow each lower third's own colours, or fix one here</source>
            <translation>Seguir los colores de cada rótulo inferior, o fijar uno aquí</translation>
        </message>
        <message>
            <source>Theme Editor</source>
            <translation>Editor de temas</translation>
        </message>
        <message>
            <source>Toggle rulers</source>
            <translation>Mostrar / ocultar reglas</translation>
        </message>
        <message>
            <source>Toggle centre + thirds guides</source>
            <translation>Mostrar / ocultar guías de centro y tercios</translation>
        </message>
        <message>
            <source>Play the in, hold and out animation on a loop</source>
            <translation>Reproducir en bucle la animación de entrada, espera y salida</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>Deshacer (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>Rehacer (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>Activar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Save these changes without changing which theme is live.</source>
            <translation>Guardar estos cambios sin cambiar qué tema está en vivo.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>OBJETOS</translation>
        </message>
        <message>
            <source>Reset this theme's layout to the built-in default</source>
            <translation>Restablecer la disposición de este tema a la original</translation>
        </message>
        <message>
            <source>Z-ORDER</source>
            <translation>ORDEN DE CAPAS</translation>
        </message>
        <message>
            <source>ADD OBJECT</source>
            <translation>AÑADIR OBJETO</translation>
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
            <translation>Imagen</translation>
        </message>
        <message>
            <source>Active</source>
            <translation>Activo</translation>
        </message>
        <message>
            <source>This theme is already driving the audience output.</source>
            <translation>Este tema ya se está usando en la salida al público.</translation>
        </message>
        <message>
            <source>Push this theme to the live audience output.</source>
            <translation>Enviar este tema a la salida al público en vivo.</translation>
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
            <translation>Tema nuevo</translation>
        </message>
        <message>
            <source>THEMES</source>
            <translation>TEMAS</translation>
        </message>
        <message>
            <source>New lower third theme</source>
            <translation>Tema nuevo de rótulo inferior</translation>
        </message>
        <message>
            <source>LOWER THIRD THEMES</source>
            <translation>TEMAS DE RÓTULO INFERIOR</translation>
        </message>
        <message>
            <source>Add slide template</source>
            <translation>Añadir plantilla de diapositiva</translation>
        </message>
        <message>
            <source>SLIDES</source>
            <translation>DIAPOSITIVAS</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Theme removed</source>
            <translation>Tema eliminado</translation>
        </message>
        <message>
            <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
            <translation>El tema que editabas se eliminó desde la ventana principal. Se muestra el tema activo en su lugar; tus cambios sin guardar del tema eliminado no se guardaron.</translation>
        </message>
        <message>
            <source>New Theme %1</source>
            <translation>Tema nuevo %1</translation>
        </message>
        <message>
            <source>New Lower Third Theme</source>
            <translation>Tema nuevo de rótulo inferior</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>¿Eliminar este tema? No se puede deshacer.</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>¿Eliminar %1 temas? No se puede deshacer.</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>Eliminar temas</translation>
        </message>
        <message>
            <source>MOTION</source>
            <translation>ANIMACIÓN</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguna</translation>
        </message>
        <message>
            <source>Designed (keep)</source>
            <translation>Según el diseño (mantener)</translation>
        </message>
        <message>
            <source>IN</source>
            <translation>ENTRADA</translation>
        </message>
        <message>
            <source>OUT</source>
            <translation>SALIDA</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>DURACIÓN</translation>
        </message>
        <message>
            <source>DELAY</source>
            <translation>RETRASO</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Lineal</translation>
        </message>
        <message>
            <source>Ease in</source>
            <translation>Suave al inicio</translation>
        </message>
        <message>
            <source>Ease out</source>
            <translation>Suave al final</translation>
        </message>
        <message>
            <source>Ease in and out</source>
            <translation>Suave al inicio y al final</translation>
        </message>
        <message>
            <source>Smooth stop</source>
            <translation>Parada suave</translation>
        </message>
        <message>
            <source>Overshoot</source>
            <translation>Rebote</translation>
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
            <translation>Todo</translation>
        </message>
        <message>
            <source>Letters</source>
            <translation>Letras</translation>
        </message>
        <message>
            <source>Words</source>
            <translation>Palabras</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>ESTILO</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>Fundido</translation>
        </message>
        <message>
            <source>Rise</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>Caer</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Escala</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>Desenfoque</translation>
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
            <translation>Gráfico completo</translation>
        </message>
        <message>
            <source>ON NEXT</source>
            <translation>AL SIGUIENTE</translation>
        </message>
        <message>
            <source>Any</source>
            <translation>Cualquiera</translation>
        </message>
        <message>
            <source>Longer words shrink to fit this many lines before they spill over</source>
            <translation>Las palabras más largas se reducen para caber en este número de líneas antes de desbordarse</translation>
        </message>
        <message>
            <source>MAX LINES</source>
            <translation>MÁX. LÍNEAS</translation>
        </message>
        <message>
            <source>Press Play to watch the whole lower third.</source>
            <translation>Pulsa Reproducir para ver el rótulo inferior completo.</translation>
        </message>
        <message>
            <source>No objects yet</source>
            <translation>Todavía no hay objetos</translation>
        </message>
        <message>
            <source>Double-click to rename</source>
            <translation>Doble clic para cambiar el nombre</translation>
        </message>
        <message>
            <source>Bring forward</source>
            <translation>Traer adelante</translation>
        </message>
        <message>
            <source>Send backward</source>
            <translation>Enviar atrás</translation>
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
            <translation>Cambiar nombre del objeto</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>No image chosen</source>
            <translation>Ninguna imagen elegida</translation>
        </message>
        <message>
            <source>IMAGE</source>
            <translation>IMAGEN</translation>
        </message>
        <message>
            <source>Choose image…</source>
            <translation>Elegir imagen…</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>Elegir imagen</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
            <translation>Imágenes (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>OPACIDAD</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Delante</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Detrás</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>POSICIÓN</translation>
        </message>
        <message>
            <source>Align left</source>
            <translation>Alinear a la izquierda</translation>
        </message>
        <message>
            <source>Centre horizontally</source>
            <translation>Centrar en horizontal</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>Alinear a la derecha</translation>
        </message>
        <message>
            <source>Align top</source>
            <translation>Alinear arriba</translation>
        </message>
        <message>
            <source>Centre vertically</source>
            <translation>Centrar en vertical</translation>
        </message>
        <message>
            <source>Align bottom</source>
            <translation>Alinear abajo</translation>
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
            <translation>An</translation>
        </message>
        <message>
            <source>H</source>
            <translation>Al</translation>
        </message>
        <message>
            <source>ROTATE</source>
            <translation>GIRAR</translation>
        </message>
        <message>
            <source>BUILD (ENTRANCE)</source>
            <translation>APARICIÓN (ENTRADA)</translation>
        </message>
        <message>
            <source>Fade in</source>
            <translation>Aparecer</translation>
        </message>
        <message>
            <source>Slide up</source>
            <translation>Deslizar arriba</translation>
        </message>
        <message>
            <source>Slide down</source>
            <translation>Deslizar abajo</translation>
        </message>
        <message>
            <source>Slide left</source>
            <translation>Deslizar a la izquierda</translation>
        </message>
        <message>
            <source>Slide right</source>
            <translation>Deslizar a la derecha</translation>
        </message>
        <message>
            <source>Scale in</source>
            <translation>Crecer</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>Eliminar objeto</translation>
        </message>
        <message>
            <source>SHAPE</source>
            <translation>FORMA</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>RELLENO</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Relleno</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>TIPO</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>Rect.</translation>
        </message>
        <message>
            <source>Round</source>
            <translation>Redondo</translation>
        </message>
        <message>
            <source>Pill</source>
            <translation>Píldora</translation>
        </message>
        <message>
            <source>Oval</source>
            <translation>Óvalo</translation>
        </message>
        <message>
            <source>Size to text</source>
            <translation>Ajustar al texto</translation>
        </message>
        <message>
            <source>Grow and shrink with the text, so a long name never overflows its bar</source>
            <translation>Crece y se encoge con el texto, para que un nombre largo nunca se salga de su barra</translation>
        </message>
        <message>
            <source>SIDES</source>
            <translation>LADOS</translation>
        </message>
        <message>
            <source>TOP/BOT</source>
            <translation>ARR/ABA</translation>
        </message>
        <message>
            <source>STRIP</source>
            <translation>FRANJA</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Arriba</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Abajo</translation>
        </message>
        <message>
            <source>THICK</source>
            <translation>GROSOR</translation>
        </message>
        <message>
            <source>Lyrics</source>
            <translation>Letra</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Biblia</translation>
        </message>
        <message>
            <source>Static</source>
            <translation>Fijo</translation>
        </message>
        <message>
            <source>Animated</source>
            <translation>Animado</translation>
        </message>
        <message>
            <source>Compare %1 Translations</source>
            <translation>Comparar %1 versiones</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>Vacía</translation>
        </message>
        <message>
            <source>Compare 2 Translations</source>
            <translation>Comparar 2 versiones</translation>
        </message>
        <message>
            <source>Compare 3 Translations</source>
            <translation>Comparar 3 versiones</translation>
        </message>
        <message>
            <source>Compare 4 Translations</source>
            <translation>Comparar 4 versiones</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>Rótulo inferior</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Cambiar nombre</translation>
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
            <translation>Restablecer disposición</translation>
        </message>
        <message>
            <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
            <translation>¿Reemplazar los objetos de la plantilla «%1» por la disposición original?

Cerrar no lo deshace: usa Deshacer si cambias de opinión.</translation>
        </message>
        <message>
            <source>Horizontal alignment</source>
            <translation>Alineación horizontal</translation>
        </message>
        <message>
            <source>Vertical alignment</source>
            <translation>Alineación vertical</translation>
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
            <translation>Opacidad</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Ángulo</translation>
        </message>
        <message>
            <source>Offset</source>
            <translation>Desplazamiento</translation>
        </message>
        <message>
            <source>Compare %1 — verse</source>
            <translation>Comparar %1: versículo</translation>
        </message>
        <message>
            <source>Compare %1 — translation</source>
            <translation>Comparar %1: versión</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>Nombre de la sección</translation>
        </message>
        <message>
            <source>Verse text</source>
            <translation>Texto del versículo</translation>
        </message>
        <message>
            <source>Reference</source>
            <translation>Referencia</translation>
        </message>
        <message>
            <source>Translation</source>
            <translation>Versión</translation>
        </message>
        <message>
            <source>Reference and translation</source>
            <translation>Referencia y versión</translation>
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
            <translation>Ampliar o reducir el texto</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>Ampliar texto</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>Reducir texto</translation>
        </message>
        <message>
            <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
            <translation>Llena el cuadro: tan grande como quepa, mayor o menor que el tamaño de fuente.</translation>
        </message>
        <message>
            <source>Never smaller than the font size; grows into empty space.</source>
            <translation>Nunca menor que el tamaño de fuente; crece en el espacio libre.</translation>
        </message>
        <message>
            <source>Never larger than the font size; shrinks only when the text would overflow.</source>
            <translation>Nunca mayor que el tamaño de fuente; solo se reduce si el texto se desbordaría.</translation>
        </message>
        <message>
            <source>Always the font size above. Long text runs past the box.</source>
            <translation>Siempre el tamaño de fuente de arriba. El texto largo se sale del cuadro.</translation>
        </message>
        <message>
            <source>CONTENT</source>
            <translation>CONTENIDO</translation>
        </message>
        <message>
            <source>Fixed text</source>
            <translation>Texto fijo</translation>
        </message>
        <message>
            <source>Import a font file (.ttf / .otf / .ttc)</source>
            <translation>Importar un archivo de fuente (.ttf / .otf / .ttc)</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Negrita</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>Cursiva</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>Subrayado</translation>
        </message>
        <message>
            <source>Strikethrough</source>
            <translation>Tachado</translation>
        </message>
        <message>
            <source>Starting size — Scaling adjusts it to the box</source>
            <translation>Tamaño inicial: la escala lo ajusta al cuadro</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Tamaño de fuente</translation>
        </message>
        <message>
            <source>All Caps</source>
            <translation>Mayúsculas</translation>
        </message>
        <message>
            <source>Capitalization</source>
            <translation>Mayúsculas y minúsculas</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Color del texto</translation>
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
            <translation>Límites de tamaño</translation>
        </message>
        <message>
            <source>One word per line</source>
            <translation>Una palabra por línea</translation>
        </message>
        <message>
            <source>One character per line</source>
            <translation>Un carácter por línea</translation>
        </message>
        <message>
            <source>Remove line returns</source>
            <translation>Quitar saltos de línea</translation>
        </message>
        <message>
            <source>Replace line returns</source>
            <translation>Reemplazar saltos de línea</translation>
        </message>
        <message>
            <source>Line Transform</source>
            <translation>Transformar líneas</translation>
        </message>
        <message>
            <source>Replace with</source>
            <translation>Reemplazar por</translation>
        </message>
        <message>
            <source>Import Fonts</source>
            <translation>Importar fuentes</translation>
        </message>
        <message>
            <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
            <translation>Fuentes (*.ttf *.otf *.ttc *.otc)</translation>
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
            <translation>TEMPORIZADOR DEL PREDICADOR</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>Detener temporizador</translation>
        </message>
        <message>
            <source>START SPEAKER TIMER</source>
            <translation>INICIAR TEMPORIZADOR</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>DURACIÓN</translation>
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
            <translation>Etiqueta opcional (p. ej., Sermón)</translation>
        </message>
        <message>
            <source>START</source>
            <translation>INICIAR</translation>
        </message>
        <message>
            <source>TIMER DISPLAY</source>
            <translation>PANTALLA DEL TEMPORIZADOR</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>TAMAÑO</translation>
        </message>
        <message>
            <source>TIME-UP</source>
            <translation>TIEMPO CUMPLIDO</translation>
        </message>
        <message>
            <source>TIME UP</source>
            <translation>TIEMPO CUMPLIDO</translation>
        </message>
        <message>
            <source>ROUTE %1</source>
            <translation>DESTINO %1</translation>
        </message>
        <message>
            <source>CURRENT CUE — manual advance only</source>
            <translation>ELEMENTO ACTUAL: solo avance manual</translation>
        </message>
        <message>
            <source>No cue live</source>
            <translation>Ningún elemento en vivo</translation>
        </message>
        <message>
            <source>CURRENT CUE — AUTO-ADVANCING IN</source>
            <translation>ELEMENTO ACTUAL: AVANZA SOLO EN</translation>
        </message>
        <message>
            <source>No cues with auto-advance set. Add one in the cue editor (per-cue "Auto Advance" seconds).</source>
            <translation>Ningún elemento tiene avance automático. Añádelo en el editor de elementos (segundos de «Avance automático» en cada elemento).</translation>
        </message>
        <message>
            <source>AUTO-ADVANCE CUES</source>
            <translation>ELEMENTOS CON AVANCE AUTOMÁTICO</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranscriptSection</name>
        <message>
            <source>Sermon outline, scripture references, key points…</source>
            <translation>Esquema del sermón, citas bíblicas, puntos clave…</translation>
        </message>
        <message>
            <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
            <translation>Notas del operador: recordatorios antes del culto, ajustes de elementos, notas de audio…</translation>
        </message>
        <message>
            <source>TRANSCRIPT</source>
            <translation>TRANSCRIPCIÓN</translation>
        </message>
        <message>
            <source>SERMON</source>
            <translation>SERMÓN</translation>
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
            <translation>TRANSCRIPCIÓN INACTIVA</translation>
        </message>
        <message>
            <source>Start detection to see live transcription</source>
            <translation>Inicia la detección para ver la transcripción en vivo</translation>
        </message>
        <message>
            <source>TRANSCRIPT LIVE</source>
            <translation>TRANSCRIPCIÓN EN VIVO</translation>
        </message>
        <message>
            <source>Listening…</source>
            <translation>Escuchando…</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranslationOverlayDialog</name>
        <message>
            <source>English</source>
            <translation>Inglés</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Español</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Francés</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Alemán</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portugués</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Coreano</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>Chino</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Árabe</translation>
        </message>
        <message>
            <source>Translation Overlay</source>
            <translation>Traducción superpuesta</translation>
        </message>
        <message>
            <source>TRANSLATION OVERLAY</source>
            <translation>TRADUCCIÓN SUPERPUESTA</translation>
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
            <translation>POSICIÓN</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>ESTILO</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>VISTA PREVIA</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpiar</translation>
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
            <translation>Diapositiva siguiente, o versículo siguiente de un elemento de Escritura</translation>
        </message>
        <message>
            <source>Previous slide, or previous verse of a scripture cue</source>
            <translation>Diapositiva anterior, o versículo anterior de un elemento de Escritura</translation>
        </message>
        <message>
            <source>Slide row below</source>
            <translation>Fila de diapositivas de abajo</translation>
        </message>
        <message>
            <source>Slide row above</source>
            <translation>Fila de diapositivas de arriba</translation>
        </message>
        <message>
            <source>Blank or show the output</source>
            <translation>Ocultar o mostrar la salida</translation>
        </message>
        <message>
            <source>Play or pause a live video</source>
            <translation>Reproducir o pausar un vídeo en vivo</translation>
        </message>
        <message>
            <source>Delete the selection</source>
            <translation>Eliminar la selección</translation>
        </message>
    </context>
    <context>
        <name>ryx::VenuesDialog</name>
        <message>
            <source>Venues</source>
            <translation>Lugares</translation>
        </message>
        <message>
            <source>VENUES</source>
            <translation>LUGARES</translation>
        </message>
        <message>
            <source>New venue name…</source>
            <translation>Nombre del lugar nuevo…</translation>
        </message>
        <message>
            <source>Create venue from current screen + output config</source>
            <translation>Crear un lugar con la configuración actual de pantallas y salidas</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>Elige un lugar</translation>
        </message>
        <message>
            <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
            <translation>O escribe un nombre a la izquierda para guardar la configuración actual de pantallas y salidas como un perfil de lugar nuevo.</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Cambiar nombre</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Switch to this venue</source>
            <translation>Cambiar a este lugar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>%1 profiles</source>
            <translation>%1 perfiles</translation>
        </message>
        <message>
            <source>No venues yet.
Use the field above to capture
the current setup.</source>
            <translation>Todavía no hay lugares.
Usa el campo de arriba para guardar
la configuración actual.</translation>
        </message>
        <message>
            <source>Rename venue</source>
            <translation>Cambiar nombre del lugar</translation>
        </message>
        <message>
            <source>Venue name</source>
            <translation>Nombre del lugar</translation>
        </message>
        <message>
            <source>There is already a venue called “%1”.</source>
            <translation>Ya hay un lugar llamado «%1».</translation>
        </message>
    </context>
    <context>
        <name>ryx::VideoTransportRow</name>
        <message>
            <source>Play / pause (Space)</source>
            <translation>Reproducir / pausar (Espacio)</translation>
        </message>
        <message>
            <source>Drag to scrub the live video</source>
            <translation>Arrastra para moverte por el vídeo en vivo</translation>
        </message>
        <message>
            <source>Output volume — click to set. This shows the volume, not the signal level.</source>
            <translation>Volumen de salida: haz clic para ajustarlo. Muestra el volumen, no el nivel de la señal.</translation>
        </message>
        <message>
            <source>Loop this video</source>
            <translation>Repetir este vídeo</translation>
        </message>
        <message>
            <source>Mute / unmute</source>
            <translation>Silenciar / activar sonido</translation>
        </message>
    </context>
    <context>
        <name>ryx::WhatsNewDialog</name>
        <message>
            <source>What's New</source>
            <translation>Novedades</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Versión %1</translation>
        </message>
        <message>
            <source>Got it</source>
            <translation>Entendido</translation>
        </message>
    </context>
</TS>
