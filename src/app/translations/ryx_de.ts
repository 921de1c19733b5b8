<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>AudioTransportBar</name>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Abspielen</translation>
        </message>
    </context>
    <context>
        <name>DialogChrome</name>
        <message>
            <source>Not implemented yet.</source>
            <translation>Noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>MediaFileImporter</name>
        <message>
            <source>couldn't be added to the media library</source>
            <translation>konnte nicht zur Medienbibliothek hinzugefügt werden</translation>
        </message>
    </context>
    <context>
        <name>PasswordReveal</name>
        <message>
            <source>Show password</source>
            <translation>Passwort anzeigen</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Passwort verbergen</translation>
        </message>
    </context>
    <context>
        <name>ProPresenterAdapter</name>
        <message>
            <source>no lyrics in it</source>
            <translation>enthält keinen Liedtext</translation>
        </message>
        <message>
            <source>no songs found</source>
            <translation>keine Lieder gefunden</translation>
        </message>
        <message>
            <source>service “%1”</source>
            <translation>Gottesdienst „%1“</translation>
        </message>
        <message>
            <source>“%1” in the Library</source>
            <translation>„%1“ in der Bibliothek</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Hex colour</source>
            <translation>Hex-Farbe</translation>
        </message>
    </context>
    <context>
        <name>RyxFileImporter</name>
        <message>
            <source>“%1” in the Library</source>
            <translation>„%1“ in der Bibliothek</translation>
        </message>
        <message>
            <source>“%1” in the running order</source>
            <translation>„%1“ im Ablauf</translation>
        </message>
    </context>
    <context>
        <name>ShellWindow</name>
        <message>
            <source>STG</source>
            <translation>BÜH</translation>
        </message>
        <message>
            <source>MUL</source>
            <translation>MUL</translation>
        </message>
        <message>
            <source>CNF</source>
            <translation>MON</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>SAAL</translation>
        </message>
        <message>
            <source>WINDOW</source>
            <translation>FENSTER</translation>
        </message>
    </context>
    <context>
        <name>SongFileImport</name>
        <message>
            <source>Imported ProPresenter Song</source>
            <translation>Importiertes ProPresenter-Lied</translation>
        </message>
        <message>
            <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
            <translation>Kein Liedtext gefunden – alle Folien in diesem Dokument sind leer (nur Medien oder eine leere Vorlage).</translation>
        </message>
        <message>
            <source>Couldn't read %1.</source>
            <translation>%1 konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Couldn't parse as ChordPro / text</source>
            <translation>Konnte nicht als ChordPro oder Text gelesen werden</translation>
        </message>
        <message>
            <source>Imported %1 from SongSelect.</source>
            <translation>%1 aus SongSelect importiert.</translation>
        </message>
        <message>
            <source>Imported as song</source>
            <translation>Als Lied importiert</translation>
        </message>
        <message>
            <source>No lyrics in it</source>
            <translation>Enthält keinen Liedtext</translation>
        </message>
        <message>
            <source>Imported %1 slides (native)</source>
            <translation>%1 Folien importiert (Original)</translation>
        </message>
        <message>
            <source>Imported as ProPresenter cue</source>
            <translation>Als ProPresenter-Cue importiert</translation>
        </message>
        <message>
            <source>No lyric text in this presentation</source>
            <translation>Kein Liedtext in dieser Präsentation</translation>
        </message>
        <message>
            <source>Imported “%1”</source>
            <translation>„%1“ importiert</translation>
        </message>
        <message>
            <source>Imported as ProPresenter 6 cue</source>
            <translation>Als ProPresenter-6-Cue importiert</translation>
        </message>
        <message>
            <source>LibreOffice not installed (get it free from https://www.libreoffice.org/download/)</source>
            <translation>LibreOffice ist nicht installiert (kostenlos unter https://www.libreoffice.org/download/)</translation>
        </message>
        <message>
            <source>LibreOffice conversion failed</source>
            <translation>Umwandlung mit LibreOffice fehlgeschlagen</translation>
        </message>
        <message>
            <source>Imported 1 page as “%1”</source>
            <translation>1 Seite als „%1“ importiert</translation>
        </message>
        <message>
            <source>Imported %1 pages as “%2”</source>
            <translation>%1 Seiten als „%2“ importiert</translation>
        </message>
        <message>
            <source>Not a ProPresenter 7 document — Kelvane can't read what is inside this file.</source>
            <translation>Kein ProPresenter-7-Dokument – Kelvane kann den Inhalt dieser Datei nicht lesen.</translation>
        </message>
    </context>
    <context>
        <name>ryx</name>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>Predigt</translation>
        </message>
        <message>
            <source>Conference</source>
            <translation>Konferenz</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>Stream</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Eigene</translation>
        </message>
        <message>
            <source>Delete “%1” from %2?</source>
            <translation>„%1“ aus %2 löschen?</translation>
        </message>
        <message>
            <source>Delete %1 items from %2?</source>
            <translation>%1 Einträge aus %2 löschen?</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Kelvane could not identify this file's audio format.</source>
            <translation>Kelvane konnte das Audioformat dieser Datei nicht erkennen.</translation>
        </message>
        <message>
            <source>This file's audio is in a format this build does not handle.</source>
            <translation>Das Audioformat dieser Datei wird von Kelvane nicht unterstützt.</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>Liednutzung exportieren (CSV)…</translation>
        </message>
        <message>
            <source>Song usage</source>
            <translation>Liednutzung</translation>
        </message>
        <message>
            <source>The song usage report could not be saved to %1.</source>
            <translation>Der Bericht zur Liednutzung konnte nicht unter %1 gespeichert werden.</translation>
        </message>
        <message>
            <source>No song usage recorded yet.</source>
            <translation>Noch keine Liednutzung erfasst.</translation>
        </message>
        <message>
            <source>Couldn't create a staging folder</source>
            <translation>Ein Zwischenordner konnte nicht angelegt werden</translation>
        </message>
        <message>
            <source>Imported “%1” to the running order</source>
            <translation>„%1“ in den Ablauf importiert</translation>
        </message>
        <message>
            <source>Imported “%1” to the Library</source>
            <translation>„%1“ in die Bibliothek importiert</translation>
        </message>
        <message>
            <source>“%1” has no songs Kelvane could read</source>
            <translation>„%1“ enthält keine Lieder, die Kelvane lesen kann</translation>
        </message>
        <message>
            <source>Imported service “%1” · %2</source>
            <translation>Gottesdienst „%1“ importiert · %2</translation>
        </message>
        <message>
            <source>Imported theme “%1”</source>
            <translation>Design „%1“ importiert</translation>
        </message>
        <message>
            <source>Imported %1 · %2 · %3 from %4</source>
            <translation>%1 · %2 · %3 aus %4 importiert</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>LIVE</translation>
        </message>
        <message>
            <source>next slide</source>
            <translation>nächste Folie</translation>
        </message>
        <message>
            <source>previous slide</source>
            <translation>vorherige Folie</translation>
        </message>
        <message>
            <source>black screen</source>
            <translation>Schwarzbild</translation>
        </message>
        <message>
            <source>clear black</source>
            <translation>Schwarzbild aus</translation>
        </message>
        <message>
            <source>clear all</source>
            <translation>alles leeren</translation>
        </message>
        <message>
            <source>go live</source>
            <translation>live schalten</translation>
        </message>
        <message>
            <source>start detection</source>
            <translation>Erkennung starten</translation>
        </message>
        <message>
            <source>stop detection</source>
            <translation>Erkennung stoppen</translation>
        </message>
        <message>
            <source>next verse</source>
            <translation>nächster Vers</translation>
        </message>
        <message>
            <source>previous verse</source>
            <translation>vorheriger Vers</translation>
        </message>
        <message>
            <source>jump to %1</source>
            <translation>springe zu %1</translation>
        </message>
        <message>
            <source>show %1</source>
            <translation>%1 zeigen</translation>
        </message>
        <message>
            <source>start timer (%1s)</source>
            <translation>Timer starten (%1 s)</translation>
        </message>
        <message>
            <source>stop timer</source>
            <translation>Timer stoppen</translation>
        </message>
        <message>
            <source>go to %1</source>
            <translation>gehe zu %1</translation>
        </message>
        <message>
            <source>clear audience</source>
            <translation>Saal leeren</translation>
        </message>
        <message>
            <source>clear stage</source>
            <translation>Bühne leeren</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountClient</name>
        <message>
            <source>Wrong email or password.</source>
            <translation>E-Mail oder Passwort falsch.</translation>
        </message>
        <message>
            <source>Confirm your email first — check your inbox, then sign in.</source>
            <translation>Bestätige zuerst deine E-Mail-Adresse – schau in dein Postfach und melde dich dann an.</translation>
        </message>
        <message>
            <source>Couldn't reach the account server. Check the internet connection.</source>
            <translation>Der Kontoserver ist nicht erreichbar. Prüfe die Internetverbindung.</translation>
        </message>
        <message>
            <source>This build has no account configuration, so it can't sign in.</source>
            <translation>Diese Version ist nicht für Konten eingerichtet, daher ist keine Anmeldung möglich.</translation>
        </message>
        <message>
            <source>Enter your email and password.</source>
            <translation>Gib deine E-Mail-Adresse und dein Passwort ein.</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountSignInDialog</name>
        <message>
            <source>This build carries no account configuration.</source>
            <translation>Diese Version ist nicht für Konten eingerichtet.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>EMAIL</source>
            <translation>E-MAIL</translation>
        </message>
        <message>
            <source>PASSWORD</source>
            <translation>PASSWORT</translation>
        </message>
        <message>
            <source>Your Kelvane account password</source>
            <translation>Passwort deines Kelvane-Kontos</translation>
        </message>
        <message>
            <source>Create account →</source>
            <translation>Konto erstellen →</translation>
        </message>
        <message>
            <source>Need help?</source>
            <translation>Hilfe?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>Anmeldung läuft…</translation>
        </message>
    </context>
    <context>
        <name>ryx::AddCueDialog</name>
        <message>
            <source>Edit Cue</source>
            <translation>Cue bearbeiten</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>Cue hinzufügen</translation>
        </message>
        <message>
            <source>Edits this cue's title, kind, and slides in place.</source>
            <translation>Ändert Titel, Art und Folien dieses Cues direkt.</translation>
        </message>
        <message>
            <source>Creates a new cue at the end of the service order.</source>
            <translation>Legt am Ende des Ablaufs einen neuen Cue an.</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>TITEL</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Ohne Titel</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>ART</translation>
        </message>
        <message>
            <source>Announcement</source>
            <translation>Ansage</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>Lied</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>Bibeltext</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>Predigt</translation>
        </message>
        <message>
            <source>Prayer</source>
            <translation>Gebet</translation>
        </message>
        <message>
            <source>Offering</source>
            <translation>Kollekte</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Timer</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Eigene</translation>
        </message>
        <message>
            <source>CONTENT TYPE</source>
            <translation>INHALTSART</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>SLIDES (OPTIONAL)</source>
            <translation>FOLIEN (OPTIONAL)</translation>
        </message>
        <message>
            <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
            <translation>Eine Folie pro Block, Blöcke durch Leerzeilen getrennt. Die Zeilen eines Blocks werden Folienzeilen. Leer lassen, um den Titel als einzige Folie zu verwenden.</translation>
        </message>
        <message>
            <source>John 3:16</source>
            <translation>John 3:16</translation>
        </message>
        <message>
            <source>KJV</source>
            <translation>KJV</translation>
        </message>
        <message>
            <source>REFERENCE</source>
            <translation>BIBELSTELLE</translation>
        </message>
        <message>
            <source>TRANSLATION</source>
            <translation>ÜBERSETZUNG</translation>
        </message>
        <message>
            <source>VERSES</source>
            <translation>VERSE</translation>
        </message>
        <message>
            <source>One verse per line (or blank-line-separated for multiple slides).</source>
            <translation>Ein Vers pro Zeile (oder durch Leerzeilen getrennt für mehrere Folien).</translation>
        </message>
        <message>
            <source>Auto-advance after</source>
            <translation>Automatisch weiter nach</translation>
        </message>
        <message>
            <source> s</source>
            <translation> s</translation>
        </message>
        <message>
            <source>VIDEO SWITCHER</source>
            <translation>BILDMISCHER</translation>
        </message>
        <message>
            <source>Cut the ATEM to input</source>
            <translation>ATEM auf Eingang schalten</translation>
        </message>
        <message>
            <source>Fires when this cue goes live — the same moment its audio does.</source>
            <translation>Schaltet, sobald dieser Cue live geht – gleichzeitig mit seinem Ton.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save Cue</source>
            <translation>Cue speichern</translation>
        </message>
        <message>
            <source>This cue</source>
            <translation>Dieser Cue</translation>
        </message>
    </context>
    <context>
        <name>ryx::ArrangementEditorDialog</name>
        <message>
            <source>Scripture</source>
            <translation>Bibeltext</translation>
        </message>
        <message>
            <source>▶ Video</source>
            <translation>▶ Video</translation>
        </message>
        <message>
            <source>🖼 Image</source>
            <translation>🖼 Bild</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(leer)</translation>
        </message>
        <message>
            <source>SLIDE %1</source>
            <translation>FOLIE %1</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>Abfolgen</translation>
        </message>
        <message>
            <source>ARRANGEMENTS</source>
            <translation>ABFOLGEN</translation>
        </message>
        <message>
            <source>SAVED ARRANGEMENTS</source>
            <translation>GESPEICHERTE ABFOLGEN</translation>
        </message>
        <message>
            <source>SECTIONS  (TAP TO ADD)</source>
            <translation>TEILE  (ZUM HINZUFÜGEN ANTIPPEN)</translation>
        </message>
        <message>
            <source>ORDER  (%1)</source>
            <translation>REIHENFOLGE  (%1)</translation>
        </message>
        <message>
            <source>Arrangement name (e.g. Short Version)</source>
            <translation>Name der Abfolge (z. B. Kurzfassung)</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Save Arrangement</source>
            <translation>Abfolge speichern</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Tap sections on the left to build the order. Repeats are allowed.</source>
            <translation>Tippe links auf Teile, um die Reihenfolge aufzubauen. Wiederholungen sind erlaubt.</translation>
        </message>
        <message>
            <source>(missing)</source>
            <translation>(fehlt)</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change.</source>
            <translation>Dieses Lied wurde an anderer Stelle geändert, während die Abfolgen offen waren. Die Teile und die Reihenfolge unten übernehmen diese Änderung.</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change; %n entries of sections that are gone were taken out.</source>
            <translation>
                <numerusform>Dieses Lied wurde an anderer Stelle geändert, während die Abfolgen offen waren. Die Teile und die Reihenfolge unten übernehmen diese Änderung; %n Eintrag eines nicht mehr vorhandenen Teils wurde entfernt.</numerusform>
                <numerusform>Dieses Lied wurde an anderer Stelle geändert, während die Abfolgen offen waren. Die Teile und die Reihenfolge unten übernehmen diese Änderung; %n Einträge nicht mehr vorhandener Teile wurden entfernt.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::BackgroundAdjustmentsDialog</name>
        <message>
            <source>Background Inspector</source>
            <translation>Hintergrund-Einstellungen</translation>
        </message>
        <message>
            <source>BACKGROUND INSPECTOR</source>
            <translation>HINTERGRUND-EINSTELLUNGEN</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>Einpassen</translation>
        </message>
        <message>
            <source>Stretch</source>
            <translation>Strecken</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Füllen</translation>
        </message>
        <message>
            <source>Blurfill</source>
            <translation>Unscharf füllen</translation>
        </message>
        <message>
            <source>Tile</source>
            <translation>Kacheln</translation>
        </message>
        <message>
            <source>Fit governs how the source pixels map onto the canvas.</source>
            <translation>„Einpassen“ bestimmt, wie das Bild auf die Fläche gelegt wird.</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Transformieren</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>Look</translation>
        </message>
        <message>
            <source>Color overlay</source>
            <translation>Farbüberlagerung</translation>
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
            <translation>Tastatur: ← → nächster Vers · ↑ ↓ eine Zeile · Alt+↑ Alt+↓ Kapitel</translation>
        </message>
        <message>
            <source>John 3:1-36</source>
            <translation>John 3:1-36</translation>
        </message>
        <message>
            <source>Search reference or keywords…</source>
            <translation>Bibelstelle oder Stichwörter suchen…</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>Vergleichen</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Verse:</source>
            <translation>Vers:</translation>
        </message>
        <message>
            <source>Reference:</source>
            <translation>Bibelstelle:</translation>
        </message>
        <message>
            <source>Grid columns</source>
            <translation>Rasterspalten</translation>
        </message>
        <message>
            <source>%1 columns</source>
            <translation>%1 Spalten</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Zeigen</translation>
        </message>
        <message>
            <source>Recent:</source>
            <translation>Zuletzt:</translation>
        </message>
        <message>
            <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
            <translation>Verse, die der Prediger anscheinend umschreibt. „Zeigen“ schaltet einen live.</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>LEEREN</translation>
        </message>
        <message>
            <source>Dismiss all suggestions</source>
            <translation>Alle Vorschläge verwerfen</translation>
        </message>
        <message>
            <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
            <translation>Strg+Klick fügt einen Vers hinzu, Umschalt+Klick einen Versbereich. Doppelklick auf einen ausgewählten Vers zeigt alle.</translation>
        </message>
        <message>
            <source>Add to plan</source>
            <translation>Zum Ablauf hinzufügen</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Compare translations</source>
            <translation>Übersetzungen vergleichen</translation>
        </message>
        <message>
            <source>Clear comparison</source>
            <translation>Vergleich aufheben</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>Nicht in dieser Übersetzung</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>Wird geladen…</translation>
        </message>
        <message>
            <source>Detected: %1 %2:%3</source>
            <translation>Erkannt: %1 %2:%3</translation>
        </message>
        <message>
            <source>SUGGESTED VERSES (%1)</source>
            <translation>VORGESCHLAGENE VERSE (%1)</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Keine Treffer</translation>
        </message>
        <message>
            <source>Take Passage Live</source>
            <translation>Bibelstelle live schalten</translation>
        </message>
        <message>
            <source>Add Passage to Plan</source>
            <translation>Bibelstelle zum Ablauf hinzufügen</translation>
        </message>
        <message>
            <source>Preview (select)</source>
            <translation>Vorschau (Auswahl)</translation>
        </message>
        <message>
            <source>Study %1 %2:%3…</source>
            <translation>%1 %2:%3 studieren…</translation>
        </message>
        <message>
            <source>Click to preview · double-click to go live</source>
            <translation>Klick für Vorschau · Doppelklick schaltet live</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>LIVE</translation>
        </message>
        <message>
            <source>%1 verses selected</source>
            <translation>%1 Verse ausgewählt</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installiert</translation>
        </message>
        <message>
            <source>Online (licensed)</source>
            <translation>Online (lizenziert)</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>Übersetzungen herunterladen…</translation>
        </message>
        <message>
            <source>Show verse numbers</source>
            <translation>Versnummern anzeigen</translation>
        </message>
        <message>
            <source>Show reference</source>
            <translation>Bibelstelle anzeigen</translation>
        </message>
        <message>
            <source>Show translation</source>
            <translation>Übersetzung anzeigen</translation>
        </message>
        <message>
            <source>Break on new verse</source>
            <translation>Neuer Vers, neue Folie</translation>
        </message>
        <message>
            <source>Split long verses</source>
            <translation>Lange Verse aufteilen</translation>
        </message>
        <message>
            <source>Slide length</source>
            <translation>Folienlänge</translation>
        </message>
        <message>
            <source>Short</source>
            <translation>Kurz</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Long</source>
            <translation>Lang</translation>
        </message>
        <message>
            <source>Reference placement</source>
            <translation>Position der Bibelstelle</translation>
        </message>
        <message>
            <source>Passage — each slide</source>
            <translation>Bibelstelle – auf jeder Folie</translation>
        </message>
        <message>
            <source>Passage — last slide</source>
            <translation>Bibelstelle – auf der letzten Folie</translation>
        </message>
        <message>
            <source>No reference</source>
            <translation>Keine Bibelstelle</translation>
        </message>
        <message>
            <source>Numbers</source>
            <translation>Nummern</translation>
        </message>
        <message>
            <source>No numbers</source>
            <translation>Keine Nummern</translation>
        </message>
        <message>
            <source>Shown</source>
            <translation>Angezeigt</translation>
        </message>
        <message>
            <source>Hidden</source>
            <translation>Ausgeblendet</translation>
        </message>
        <message>
            <source>Chapter %1</source>
            <translation>Kapitel %1</translation>
        </message>
        <message>
            <source>Verse %1</source>
            <translation>Vers %1</translation>
        </message>
        <message>
            <source>Verses %1–%2</source>
            <translation>Verse %1–%2</translation>
        </message>
        <message>
            <source>%1   —   %2 VERSES</source>
            <translation>%1   –   %2 VERSE</translation>
        </message>
        <message>
            <source>%1   —   VERSES %2–%3</source>
            <translation>%1   –   VERSE %2–%3</translation>
        </message>
        <message>
            <source>Old Testament</source>
            <translation>Altes Testament</translation>
        </message>
        <message>
            <source>New Testament</source>
            <translation>Neues Testament</translation>
        </message>
        <message>
            <source>All verses</source>
            <translation>Alle Verse</translation>
        </message>
        <message numerus="yes">
            <source>%n result(s)</source>
            <translation>
                <numerusform>%n Treffer</numerusform>
                <numerusform>%n Treffer</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::CheatSheetDialog</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>All bindings active when the operator panel is focused.</source>
            <translation>Alle Kürzel gelten, solange das Bedienfeld den Fokus hat.</translation>
        </message>
    </context>
    <context>
        <name>ryx::CommandPalette</name>
        <message>
            <source>Search cues, library, looks, scenes…</source>
            <translation>Cues, Bibliothek, Looks, Szenen durchsuchen…</translation>
        </message>
        <message>
            <source>navigate</source>
            <translation>navigieren</translation>
        </message>
        <message>
            <source>select</source>
            <translation>auswählen</translation>
        </message>
        <message>
            <source>dismiss</source>
            <translation>schließen</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Bühne</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>Lied</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Bibel</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>Looks</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>Ablaufplan</translation>
        </message>
        <message>
            <source>WORKSPACE</source>
            <translation>ARBEITSBEREICH</translation>
        </message>
        <message>
            <source>LAYOUT</source>
            <translation>LAYOUT</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Keine Treffer</translation>
        </message>
        <message>
            <source>1 result</source>
            <translation>1 Treffer</translation>
        </message>
        <message>
            <source>%1 results</source>
            <translation>%1 Treffer</translation>
        </message>
    </context>
    <context>
        <name>ryx::CreateSongDialog</name>
        <message>
            <source>Edit Song</source>
            <translation>Lied bearbeiten</translation>
        </message>
        <message>
            <source>New Song</source>
            <translation>Neues Lied</translation>
        </message>
        <message>
            <source>NEW SONG</source>
            <translation>NEUES LIED</translation>
        </message>
        <message>
            <source>Saved to Library</source>
            <translation>In der Bibliothek gespeichert</translation>
        </message>
        <message>
            <source>Song title</source>
            <translation>Liedtitel</translation>
        </message>
        <message>
            <source>Artist / author (optional)</source>
            <translation>Interpret / Autor (optional)</translation>
        </message>
        <message>
            <source>Lyrics — blank line between sections; "Chorus" / "Verse 2" lines are detected.</source>
            <translation>Liedtext – Leerzeile zwischen den Teilen; Zeilen wie „Refrain“ oder „Strophe 2“ werden erkannt.</translation>
        </message>
        <message>
            <source>SECTIONS (%1)</source>
            <translation>TEILE (%1)</translation>
        </message>
        <message>
            <source>Also add to current service</source>
            <translation>Auch zum aktuellen Gottesdienst hinzufügen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save Song</source>
            <translation>Lied speichern</translation>
        </message>
        <message>
            <source>Add Song</source>
            <translation>Lied hinzufügen</translation>
        </message>
        <message>
            <source>Section %1</source>
            <translation>Teil %1</translation>
        </message>
        <message>
            <source>Type lyrics to preview sections.</source>
            <translation>Liedtext eingeben, um die Teile in der Vorschau zu sehen.</translation>
        </message>
        <message>
            <source>This song is no longer in the library, so it was not saved.</source>
            <translation>Dieses Lied ist nicht mehr in der Bibliothek und wurde daher nicht gespeichert.</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>ohne Titel</translation>
        </message>
        <message>
            <source>the title</source>
            <translation>der Titel</translation>
        </message>
        <message>
            <source>the artist</source>
            <translation>der Interpret</translation>
        </message>
        <message>
            <source>the order of the sections</source>
            <translation>die Reihenfolge der Teile</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your edits. Check it and save again.</source>
            <translation>Dieses Lied wurde an anderer Stelle geändert, während es hier offen war, und deshalb nicht gespeichert. Das Formular zeigt jetzt diese Änderung zusammen mit deinen Änderungen. Prüfe es und speichere erneut.</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your other edits; your edit of %1 gave way to it. Check it and save again.</source>
            <translation>Dieses Lied wurde an anderer Stelle geändert, während es hier offen war, und deshalb nicht gespeichert. Das Formular zeigt jetzt diese Änderung zusammen mit deinen übrigen Änderungen; deine Änderung an %1 wurde dadurch ersetzt. Prüfe es und speichere erneut.</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanSidebar</name>
        <message>
            <source>Fire Lower Third</source>
            <translation>Bauchbinde einblenden</translation>
        </message>
        <message>
            <source>Edit Lower Third…</source>
            <translation>Bauchbinde bearbeiten…</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>Live schalten</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>Cue bearbeiten…</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplizieren</translation>
        </message>
        <message>
            <source>Edit Note…</source>
            <translation>Notiz bearbeiten…</translation>
        </message>
        <message>
            <source>Add Note…</source>
            <translation>Notiz hinzufügen…</translation>
        </message>
        <message>
            <source>Clear Note</source>
            <translation>Notiz entfernen</translation>
        </message>
        <message>
            <source>Arrangement</source>
            <translation>Abfolge</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>New Arrangement…</source>
            <translation>Neue Abfolge…</translation>
        </message>
        <message>
            <source>Manage Arrangements…</source>
            <translation>Abfolgen verwalten…</translation>
        </message>
        <message>
            <source>Edit Learned Timing…</source>
            <translation>Gelerntes Timing bearbeiten…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>Timing lernen…</translation>
        </message>
        <message>
            <source>Forget Learned Timing</source>
            <translation>Gelerntes Timing vergessen</translation>
        </message>
        <message>
            <source>Assign to Plan</source>
            <translation>Einem Plan zuordnen</translation>
        </message>
        <message>
            <source>Unassigned</source>
            <translation>Nicht zugeordnet</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Nach oben</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Nach unten</translation>
        </message>
        <message>
            <source>Delete Cue</source>
            <translation>Cue löschen</translation>
        </message>
        <message>
            <source>Rename Plan…</source>
            <translation>Plan umbenennen…</translation>
        </message>
        <message>
            <source>Rename Plan</source>
            <translation>Plan umbenennen</translation>
        </message>
        <message>
            <source>Plan name</source>
            <translation>Name des Plans</translation>
        </message>
        <message>
            <source>Delete Plan</source>
            <translation>Plan löschen</translation>
        </message>
        <message>
            <source>New Service Plan</source>
            <translation>Neuer Gottesdienstplan</translation>
        </message>
        <message>
            <source>Service Plan</source>
            <translation>Gottesdienstplan</translation>
        </message>
        <message>
            <source>Operator Note</source>
            <translation>Notiz für die Technik</translation>
        </message>
        <message>
            <source>Note for "%1"</source>
            <translation>Notiz zu „%1“</translation>
        </message>
        <message>
            <source>the service</source>
            <translation>den Gottesdienst</translation>
        </message>
        <message>
            <source>NEW SERVICE PLAN</source>
            <translation>NEUER GOTTESDIENSTPLAN</translation>
        </message>
        <message>
            <source>All Cues</source>
            <translation>Alle Cues</translation>
        </message>
        <message>
            <source>%1 SELECTED</source>
            <translation>%1 AUSGEWÄHLT</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>  (drag cues here to add to this plan)</source>
            <translation>  (Cues hierher ziehen, um sie diesem Plan hinzuzufügen)</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>Schwarz</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(leer)</translation>
        </message>
        <message>
            <source>No slides</source>
            <translation>Keine Folien</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>Cue hinzufügen</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>Neuer Cue…</translation>
        </message>
        <message>
            <source>New Cue</source>
            <translation>Neuer Cue</translation>
        </message>
        <message>
            <source>New Lower Third…</source>
            <translation>Neue Bauchbinde…</translation>
        </message>
        <message>
            <source>Add Lower Third</source>
            <translation>Bauchbinde hinzufügen</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(ohne Titel)</translation>
        </message>
        <message>
            <source>LIBRARY</source>
            <translation>BIBLIOTHEK</translation>
        </message>
        <message>
            <source>New song (Ctrl+N)</source>
            <translation>Neues Lied (Strg+N)</translation>
        </message>
        <message>
            <source>Search title or lyrics...</source>
            <translation>Titel oder Liedtext suchen…</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>CUE</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanWorkspace</name>
        <message>
            <source>Nothing live yet</source>
            <translation>Noch nichts live</translation>
        </message>
        <message>
            <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use "Add Cue" at the bottom of the rail to create one.</source>
            <translation>Klicke links auf einen Cue, um ihn live zu schalten, zieh einen aus der Bibliothek herein oder lege unten mit „Cue hinzufügen“ einen neuen an.</translation>
        </message>
        <message>
            <source>PVW</source>
            <translation>VOR</translation>
        </message>
        <message>
            <source>PGM</source>
            <translation>PGM</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>LIVE</translation>
        </message>
        <message>
            <source>Start Media Playlist</source>
            <translation>Medien-Playlist starten</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>Planen…</translation>
        </message>
        <message>
            <source>Schedule an automatic On Air start</source>
            <translation>Automatischen Sendestart planen</translation>
        </message>
        <message>
            <source>Auto-start in %1</source>
            <translation>Automatischer Start in %1</translation>
        </message>
        <message>
            <source>Cancel scheduled auto-start</source>
            <translation>Geplanten automatischen Start abbrechen</translation>
        </message>
        <message>
            <source>Schedule On Air</source>
            <translation>Sendestart planen</translation>
        </message>
        <message>
            <source>SCHEDULE AUTO-START</source>
            <translation>AUTOMATISCHEN START PLANEN</translation>
        </message>
        <message>
            <source>Start at</source>
            <translation>Start um</translation>
        </message>
        <message>
            <source>Current order</source>
            <translation>Aktueller Ablauf</translation>
        </message>
        <message>
            <source>Plan</source>
            <translation>Plan</translation>
        </message>
        <message>
            <source>Kelvane will take this order of service On Air automatically at the chosen time.</source>
            <translation>Kelvane geht mit diesem Ablauf zur gewählten Zeit automatisch auf Sendung.</translation>
        </message>
        <message>
            <source>Set Auto-start</source>
            <translation>Automatischen Start festlegen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>GO ON AIR</source>
            <translation>SENDESTART</translation>
        </message>
        <message>
            <source>Take the order of service live from the top</source>
            <translation>Den Ablauf von Anfang an live schalten</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>HALTEN</translation>
        </message>
        <message>
            <source>Hold / resume — suspends auto-advance</source>
            <translation>Anhalten / fortsetzen – unterbricht das automatische Weiterschalten</translation>
        </message>
        <message>
            <source>END SERVICE</source>
            <translation>BEENDEN</translation>
        </message>
        <message>
            <source>Clear the live output, back to pre-service</source>
            <translation>Live-Ausgabe leeren, zurück zum Stand vor dem Gottesdienst</translation>
        </message>
        <message>
            <source>RUN SHEET</source>
            <translation>ABLAUF</translation>
        </message>
        <message>
            <source>NEXT UP</source>
            <translation>ALS NÄCHSTES</translation>
        </message>
        <message>
            <source>End of plan</source>
            <translation>Ende des Plans</translation>
        </message>
        <message>
            <source>RESUME</source>
            <translation>WEITER</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueRowWidget</name>
        <message>
            <source>LIVE</source>
            <translation>LIVE</translation>
        </message>
        <message>
            <source>Delete this cue</source>
            <translation>Diesen Cue löschen</translation>
        </message>
        <message>
            <source>Hide the slides</source>
            <translation>Folien ausblenden</translation>
        </message>
        <message>
            <source>Show the slides</source>
            <translation>Folien anzeigen</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueSection</name>
        <message>
            <source>CUE</source>
            <translation>CUE</translation>
        </message>
        <message>
            <source>Select a song cue to edit lyric presentation.</source>
            <translation>Wähle einen Lied-Cue, um die Liedtext-Darstellung zu bearbeiten.</translation>
        </message>
        <message>
            <source>LYRICS</source>
            <translation>LIEDTEXT</translation>
        </message>
        <message>
            <source>Slide cuts</source>
            <translation>Folienwechsel</translation>
        </message>
        <message>
            <source>Scrolling</source>
            <translation>Laufender Text</translation>
        </message>
        <message>
            <source>SPEED</source>
            <translation>TEMPO</translation>
        </message>
        <message>
            <source>Lines per second. At 0 the lyrics follow the singing.</source>
            <translation>Zeilen pro Sekunde. Bei 0 folgt der Text dem Gesang.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionController</name>
        <message>
            <source>Song Bank</source>
            <translation>Liedarchiv</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Bibel</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionFollowControl</name>
        <message>
            <source>FOLLOW</source>
            <translation>FOLGEN</translation>
        </message>
        <message>
            <source>Follow — detection takes songs and verses live and follows the slides.</source>
            <translation>Folgen – die Erkennung schaltet Lieder und Verse live und folgt den Folien.</translation>
        </message>
        <message>
            <source>SUGGEST</source>
            <translation>VORSCHLAGEN</translation>
        </message>
        <message>
            <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
            <translation>Vorschlagen – die Erkennung hört weiter zu und schlägt vor, was sie gehört hat; die Bildschirme ändert sie nie.</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>HALTEN</translation>
        </message>
        <message>
            <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
            <translation>Halten – die Erkennung hört weiter zu, ändert aber nie die Bildschirme. Strg+Umschalt+H schaltet „Halten“ ein und aus.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionMicBanner</name>
        <message>
            <source>Detection microphone lost — listening stopped</source>
            <translation>Mikrofon der Erkennung verloren – Zuhören gestoppt</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionModelSection</name>
        <message>
            <source>Choose a detection model</source>
            <translation>Erkennungsmodell wählen</translation>
        </message>
        <message>
            <source>Whisper GGML model (*.bin)</source>
            <translation>Whisper-GGML-Modell (*.bin)</translation>
        </message>
        <message>
            <source>Detection model</source>
            <translation>Erkennungsmodell</translation>
        </message>
        <message>
            <source>Automatic (recommended)</source>
            <translation>Automatisch (empfohlen)</translation>
        </message>
        <message>
            <source>Kelvane picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
            <translation>Kelvane wählt: Large v3 Turbo, wenn dieser PC mithält, sonst Base</translation>
        </message>
        <message>
            <source>99 languages · most accurate, best for songs · needs a fast PC</source>
            <translation>99 Sprachen · am genauesten, am besten für Lieder · braucht einen schnellen PC</translation>
        </message>
        <message>
            <source>99 languages · fast on any PC</source>
            <translation>99 Sprachen · schnell auf jedem PC</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>Datei wählen…</translation>
        </message>
        <message>
            <source>No detection model found. Reinstall Kelvane, or choose a model file.</source>
            <translation>Kein Erkennungsmodell gefunden. Installiere Kelvane neu oder wähle eine Modelldatei.</translation>
        </message>
        <message>
            <source>On-device transcription needs a model.</source>
            <translation>Die Spracherkennung auf diesem Gerät braucht ein Modell.</translation>
        </message>
        <message>
            <source>Using an included model.</source>
            <translation>Ein mitgeliefertes Modell wird verwendet.</translation>
        </message>
        <message>
            <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
            <translation>Dieses Modell kann nur Englisch – wechsle zu „Base – mehrsprachig“ (oder lade ein größeres mehrsprachiges Modell herunter) für die gewählte Sprache.</translation>
        </message>
        <message>
            <source>This language needs Large v3 Turbo, which is missing from this installation. Reinstall Kelvane to get it back.</source>
            <translation>Diese Sprache braucht Large v3 Turbo, das in dieser Installation fehlt. Installiere Kelvane neu, um es zurückzubekommen.</translation>
        </message>
        <message>
            <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
            <translation>Für diese Sprache wird immer Large v3 Turbo verwendet: Base kann sie nicht brauchbar erkennen, und eine langsame Mitschrift ist besser als eine falsche.</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo during a service, so Kelvane moved it to the faster model. You can still choose Turbo above.</source>
            <translation>Dieser PC kam während eines Gottesdienstes mit Large v3 Turbo nicht mit, daher hat Kelvane auf das schnellere Modell gewechselt. Du kannst Turbo oben trotzdem wählen.</translation>
        </message>
        <message>
            <source>Kelvane uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, Kelvane switches to Base by itself.</source>
            <translation>Kelvane verwendet auf diesem PC Large v3 Turbo: Bei Chor-Aufnahmen hat es das richtige Lied viel öfter gefunden als Base und ist für jede Sprache das genaueste Modell. Kommt es während eines Gottesdienstes nicht mit, wechselt Kelvane von selbst zu Base.</translation>
        </message>
        <message>
            <source>Kelvane uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
            <translation>Kelvane verwendet auf diesem PC Base: Large v3 Turbo braucht mindestens %1 GB Arbeitsspeicher und %2 Prozessor-Threads, um in einem Live-Gottesdienst mitzuhalten. Du kannst Turbo oben trotzdem wählen.</translation>
        </message>
        <message>
            <source>The speech model does not know %1, so it listens for the language by itself.</source>
            <translation>Das Sprachmodell kennt %1 nicht und erkennt die Sprache deshalb selbst.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSettingsDialog</name>
        <message>
            <source>Generic Whisper vocabulary.</source>
            <translation>Allgemeiner Whisper-Wortschatz.</translation>
        </message>
        <message>
            <source>Detection Settings</source>
            <translation>Erkennungseinstellungen</translation>
        </message>
        <message>
            <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
            <translation>Wähle die Spracherkennung und wie sie auf Lieder und Bibeltexte hören soll.</translation>
        </message>
        <message>
            <source>Backend</source>
            <translation>Erkennungsdienst</translation>
        </message>
        <message>
            <source>Deepgram Cloud</source>
            <translation>Deepgram Cloud</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Systemstandard</translation>
        </message>
        <message>
            <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) Kelvane should listen to. Changing this restarts detection on the new input.</source>
            <translation>Wähle das Mikrofon, Audio-Interface oder Loopback (z. B. BlackHole), dem Kelvane zuhören soll. Eine Änderung startet die Erkennung mit dem neuen Eingang neu.</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>Audioeingang</translation>
        </message>
        <message>
            <source>English (default)</source>
            <translation>Englisch (Standard)</translation>
        </message>
        <message>
            <source>Auto (multilingual)</source>
            <translation>Automatisch (mehrsprachig)</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Identify songs by sound</source>
            <translation>Lieder am Klang erkennen</translation>
        </message>
        <message>
            <source>When a recording in the bank is playing, Kelvane takes that song live and — if it has learned timing — follows it.</source>
            <translation>Läuft eine Aufnahme aus dem Liedarchiv, schaltet Kelvane dieses Lied live und folgt ihm, wenn es das Timing gelernt hat.</translation>
        </message>
        <message>
            <source>Song Bank — Acoustic ID</source>
            <translation>Liedarchiv – Klangerkennung</translation>
        </message>
        <message>
            <source>Operator Voice Commands</source>
            <translation>Sprachbefehle für die Technik</translation>
        </message>
        <message>
            <source>Show command toast</source>
            <translation>Befehle kurz einblenden</translation>
        </message>
        <message>
            <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you're confident.</source>
            <translation>Zeigt erkannte Befehle kurz unten im Dashboard, damit du prüfen kannst, was verstanden wurde. Schalte es ab, sobald du dir sicher bist.</translation>
        </message>
        <message>
            <source>Toggle the operator mic via the toolbar's microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
            <translation>Das Technik-Mikrofon schaltest du über das Mikrofon-Symbol in der Werkzeugleiste. Verstandene Befehle (auf Englisch): next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes usw.</translation>
        </message>
        <message>
            <source>Spoken Verse Navigation</source>
            <translation>Verse per Sprache weiterschalten</translation>
        </message>
        <message>
            <source>Let the preacher move the reading</source>
            <translation>Prediger darf die Lesung weiterschalten</translation>
        </message>
        <message>
            <source>While a reading is live, "next verse" or "go back a verse" moves it. Quoting the passage — "the verse says…" — does not.</source>
            <translation>Während eine Lesung live ist, schalten die englischen Ansagen „next verse“ oder „go back a verse“ weiter. Das bloße Zitieren der Stelle („the verse says…“) nicht.</translation>
        </message>
        <message>
            <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
            <translation>Nur wenn bereits ein Bibeltext zu sehen ist, nur innerhalb dieser Stelle und höchstens alle paar Sekunden ein Schritt. Die Technik kann jederzeit eingreifen.</translation>
        </message>
        <message>
            <source>Online Song ID</source>
            <translation>Lieder online erkennen</translation>
        </message>
        <message>
            <source>Look up unknown songs online</source>
            <translation>Unbekannte Lieder online suchen</translation>
        </message>
        <message>
            <source>When a song isn't in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
            <translation>Ist ein Lied weder im Plan noch in der Bibliothek, wird ein Online-Dienst gebeten, es anhand des gesungenen Textes zu benennen. Dafür verlässt eine kurze Mitschrift deinen Rechner.</translation>
        </message>
        <message>
            <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
            <translation>Nennt nur den Namen des Liedes – nie den Text. Ein Lied aus deiner Bibliothek kommt in deinen Plan; alles andere verweist auf SongSelect, wo du es mit deiner CCLI-Lizenz importierst. Nichts wird von selbst live geschaltet.</translation>
        </message>
        <message>
            <source>Spoken Scripture</source>
            <translation>Gesprochene Bibelstellen</translation>
        </message>
        <message>
            <source>Send a heard verse straight to Program</source>
            <translation>Gehörten Vers direkt auf Sendung schicken</translation>
        </message>
        <message>
            <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
            <translation>Eine Bibelstelle, die schon im Ablauf steht, springt immer zu diesem Cue – du hast sie dort eingeplant, also soll sie gezeigt werden. Diese Option geht weiter: Ein Vers OHNE Cue wird sofort erstellt und live geschaltet. Standardmäßig aus, weil die meisten ihn sehen wollen, bevor die Gemeinde ihn sieht.</translation>
        </message>
        <message>
            <source>Detection Diagnostics</source>
            <translation>Erkennung – Diagnose</translation>
        </message>
        <message>
            <source>Log detection trace</source>
            <translation>Erkennungsprotokoll schreiben</translation>
        </message>
        <message>
            <source>Reveal</source>
            <translation>Anzeigen</translation>
        </message>
        <message>
            <source>Voice-activity detection</source>
            <translation>Spracherkennung (Stimme/Stille)</translation>
        </message>
        <message>
            <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren't detected.</source>
            <translation>Ein Liedtreffer unter diesem Wert wird ignoriert. Erhöhen, wenn das falsche Lied gewählt wird; senken, wenn echte Lieder nicht erkannt werden.</translation>
        </message>
        <message>
            <source>Open Source Licenses</source>
            <translation>Open-Source-Lizenzen</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Whisper recognises the spoken language as it listens. Slightly slower but useful for bilingual services.</source>
            <translation>Whisper erkennt beim Zuhören, welche Sprache gesprochen wird. Etwas langsamer, aber hilfreich bei zweisprachigen Gottesdiensten.</translation>
        </message>
        <message>
            <source>Writes everything Kelvane hears, and the references it found, to a log file to help improve accuracy. Turn it off afterwards — the file keeps growing.</source>
            <translation>Schreibt alles, was Kelvane hört, und die gefundenen Bibelstellen in eine Protokolldatei, um die Genauigkeit zu verbessern. Danach wieder ausschalten – die Datei wird immer größer.</translation>
        </message>
        <message>
            <source>ADVANCED — LISTENING LEVELS</source>
            <translation>ERWEITERT – HÖRSCHWELLEN</translation>
        </message>
        <message>
            <source>Skip silence to spare the computer and avoid words nobody said.</source>
            <translation>Stille überspringen, um den Computer zu entlasten und keine Wörter zu erkennen, die niemand gesagt hat.</translation>
        </message>
        <message>
            <source>The defaults suit most rooms: change these only if quiet voices are missed or Kelvane hears words in music that has none.</source>
            <translation>Die Voreinstellungen passen für die meisten Räume: Ändere sie nur, wenn leise Stimmen überhört werden oder Kelvane in Musik ohne Gesang Wörter hört.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSuggestionBanner</name>
        <message>
            <source>DETECTION SUGGESTS</source>
            <translation>ERKENNUNG SCHLÄGT VOR</translation>
        </message>
        <message>
            <source>TAKE LIVE</source>
            <translation>LIVE SCHALTEN</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Verwerfen</translation>
        </message>
    </context>
    <context>
        <name>ryx::DocumentError</name>
        <message>
            <source>“%1” isn't a Kelvane file.</source>
            <translation>„%1“ ist keine Kelvane-Datei.</translation>
        </message>
        <message>
            <source>This file was made by a newer Kelvane (format %1). Update Kelvane to open it.</source>
            <translation>Diese Datei stammt aus einer neueren Kelvane-Version (Format %1). Aktualisiere Kelvane, um sie zu öffnen.</translation>
        </message>
        <message>
            <source>Couldn't read or write the package: %1</source>
            <translation>Das Paket konnte nicht gelesen oder geschrieben werden: %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::DocumentWrite</name>
        <message>
            <source>Couldn't write %1</source>
            <translation>%1 konnte nicht geschrieben werden</translation>
        </message>
    </context>
    <context>
        <name>ryx::EditWorkspace</name>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>BEARBEITEN</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>Cue hinzufügen</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>LIVE</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>Cue bearbeiten…</translation>
        </message>
        <message>
            <source>Label Color</source>
            <translation>Markierungsfarbe</translation>
        </message>
        <message>
            <source>Pick a cue to edit</source>
            <translation>Wähle einen Cue zum Bearbeiten</translation>
        </message>
        <message>
            <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
            <translation>Hier bearbeitest du Inhalte. Klicke links auf einen Cue, um seine Folien anzusehen oder neu zu schreiben; die Live-Position bleibt dabei unberührt.</translation>
        </message>
        <message>
            <source>SKIP</source>
            <translation>ÜBERSPR.</translation>
        </message>
        <message>
            <source>TOO LONG</source>
            <translation>ZU LANG</translation>
        </message>
        <message>
            <source>Too long for a lower third. Right-click → Split in Two.</source>
            <translation>Zu lang für eine Bauchbinde. Rechtsklick → In zwei teilen.</translation>
        </message>
        <message>
            <source>Reflow…</source>
            <translation>Neu umbrechen…</translation>
        </message>
        <message>
            <source>In-place lyric editor with per-section slides.</source>
            <translation>Liedtext direkt bearbeiten, mit Folien pro Teil.</translation>
        </message>
        <message>
            <source>Slide Grid…</source>
            <translation>Folienraster…</translation>
        </message>
        <message>
            <source>Full slide-grid view — click a slide to take it live.</source>
            <translation>Alle Folien als Raster – klicke eine Folie an, um sie live zu schalten.</translation>
        </message>
        <message>
            <source>Edit this cue's title, kind, and slides.</source>
            <translation>Titel, Art und Folien dieses Cues bearbeiten.</translation>
        </message>
        <message>
            <source>Edit Slide</source>
            <translation>Folie bearbeiten</translation>
        </message>
        <message>
            <source>This slide was removed while you were editing it, so your edit was not saved.</source>
            <translation>Diese Folie wurde entfernt, während du sie bearbeitet hast; deine Änderung wurde nicht gespeichert.</translation>
        </message>
        <message>
            <source>This slide was changed elsewhere while you were editing it.</source>
            <translation>Diese Folie wurde an anderer Stelle geändert, während du sie bearbeitet hast.</translation>
        </message>
        <message>
            <source>Save your version over that change, or keep the other change?</source>
            <translation>Deine Fassung über diese Änderung speichern oder die andere Änderung behalten?</translation>
        </message>
        <message>
            <source>Save My Version</source>
            <translation>Meine Fassung speichern</translation>
        </message>
        <message>
            <source>Keep the Other Change</source>
            <translation>Andere Änderung behalten</translation>
        </message>
        <message>
            <source>Edit Slide…</source>
            <translation>Folie bearbeiten…</translation>
        </message>
        <message>
            <source>Split in Two</source>
            <translation>In zwei teilen</translation>
        </message>
        <message>
            <source>Enable (show live)</source>
            <translation>Aktivieren (live zeigen)</translation>
        </message>
        <message>
            <source>Disable (skip live)</source>
            <translation>Deaktivieren (live überspringen)</translation>
        </message>
        <message>
            <source>Apply Theme (this cue)</source>
            <translation>Design anwenden (dieser Cue)</translation>
        </message>
        <message>
            <source>Transition (this cue)</source>
            <translation>Übergang (dieser Cue)</translation>
        </message>
        <message>
            <source>Background Media…</source>
            <translation>Hintergrundmedium…</translation>
        </message>
        <message>
            <source>Choose background media</source>
            <translation>Hintergrundmedium wählen</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Skalierung</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>Hintergrund entfernen</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExperimentalFeaturesDialog</name>
        <message>
            <source>Experimental Features</source>
            <translation>Experimentelle Funktionen</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExportText</name>
        <message>
            <source>a licensed translation</source>
            <translation>eine lizenzierte Übersetzung</translation>
        </message>
        <message>
            <source>[The text of %1 is licensed and was not exported. Open this document in Kelvane to display it.]</source>
            <translation>[Der Text von %1 ist lizenziert und wurde nicht exportiert. Öffne dieses Dokument in Kelvane, um ihn anzuzeigen.]</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasDownloadDialog</name>
        <message>
            <source>Extras Download Manager</source>
            <translation>Zusatzinhalte herunterladen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Herunterladen</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Fehlgeschlagen</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Heruntergeladen</translation>
        </message>
        <message>
            <source>Not downloaded</source>
            <translation>Nicht heruntergeladen</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasManager</name>
        <message>
            <source>Cannot write to %1</source>
            <translation>In %1 kann nicht geschrieben werden</translation>
        </message>
        <message>
            <source>No readable Bible translation in this package.</source>
            <translation>Dieses Paket enthält keine lesbare Bibelübersetzung.</translation>
        </message>
    </context>
    <context>
        <name>ryx::FeedChecker</name>
        <message>
            <source>The update server answered with an error (HTTP %1).</source>
            <translation>Der Update-Server hat mit einem Fehler geantwortet (HTTP %1).</translation>
        </message>
        <message>
            <source>The update server could not be reached.</source>
            <translation>Der Update-Server war nicht erreichbar.</translation>
        </message>
        <message>
            <source>The update feed arrived incomplete.</source>
            <translation>Die Update-Informationen kamen unvollständig an.</translation>
        </message>
        <message>
            <source>The update server did not answer in time.</source>
            <translation>Der Update-Server hat nicht rechtzeitig geantwortet.</translation>
        </message>
        <message>
            <source>The update feed is too large (over 1 MiB).</source>
            <translation>Die Update-Informationen sind zu groß (über 1 MiB).</translation>
        </message>
        <message>
            <source>The update feed moved to an address that is not secure.</source>
            <translation>Die Update-Informationen wurden an eine unsichere Adresse verschoben.</translation>
        </message>
        <message>
            <source>The update feed could not be read.</source>
            <translation>Die Update-Informationen konnten nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The update address does not lead to an update feed.</source>
            <translation>Unter der Update-Adresse gibt es keine Update-Informationen.</translation>
        </message>
        <message>
            <source>The update feed offers no version this program can use.</source>
            <translation>Die Update-Informationen enthalten keine Version, die dieses Programm verwenden kann.</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>Software-Update</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>Suche nach Updates fehlgeschlagen.</translation>
        </message>
        <message>
            <source>%1 %2 is up to date.</source>
            <translation>%1 %2 ist auf dem neuesten Stand.</translation>
        </message>
        <message>
            <source>%1 %2 is available; you have %3.</source>
            <translation>%1 %2 ist verfügbar; du hast %3.</translation>
        </message>
        <message>
            <source>Release notes: %1</source>
            <translation>Versionshinweise: %1</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>Versionshinweise</translation>
        </message>
    </context>
    <context>
        <name>ryx::HotPlugBanner</name>
        <message>
            <source>DISPLAY LOST</source>
            <translation>BILDSCHIRM WEG</translation>
        </message>
        <message>
            <source>REASSIGN</source>
            <translation>NEU ZUORDNEN</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Verwerfen</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Bildschirm</translation>
        </message>
        <message>
            <source> (+%1 more)</source>
            <translation> (+%1 weitere)</translation>
        </message>
        <message>
            <source>%1%2 disconnected — Ctrl+Shift+, to reassign</source>
            <translation>%1%2 getrennt – Strg+Umschalt+, zum Neuzuordnen</translation>
        </message>
    </context>
    <context>
        <name>ryx::ImportWizardDialog</name>
        <message>
            <source>Import Wizard</source>
            <translation>Import-Assistent</translation>
        </message>
        <message>
            <source>IMPORT WIZARD</source>
            <translation>IMPORT-ASSISTENT</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>QUELLE</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>VORSCHAU</translation>
        </message>
        <message>
            <source>IMPORT</source>
            <translation>IMPORT</translation>
        </message>
        <message>
            <source>SUMMARY</source>
            <translation>ÜBERSICHT</translation>
        </message>
        <message>
            <source>Drop files here, or use “Add files…”</source>
            <translation>Dateien hier ablegen oder „Dateien hinzufügen…“ verwenden</translation>
        </message>
        <message>
            <source>Add files…</source>
            <translation>Dateien hinzufügen…</translation>
        </message>
        <message>
            <source>Add ProPresenter folder…</source>
            <translation>ProPresenter-Ordner hinzufügen…</translation>
        </message>
        <message>
            <source>Take every presentation under a folder, including a whole ProPresenter library, in one pass.</source>
            <translation>Alle Präsentationen in einem Ordner auf einmal übernehmen, auch eine ganze ProPresenter-Bibliothek.</translation>
        </message>
        <message>
            <source>Detected items — click Import to proceed.</source>
            <translation>Gefundene Einträge – klicke auf „Importieren“, um fortzufahren.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>1 file queued</source>
            <translation>1 Datei in der Warteschlange</translation>
        </message>
        <message>
            <source>%1 files queued</source>
            <translation>%1 Dateien in der Warteschlange</translation>
        </message>
        <message>
            <source>Nothing found</source>
            <translation>Nichts gefunden</translation>
        </message>
        <message>
            <source>No ProPresenter presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProPresenter home folder, they live under Libraries.</source>
            <translation>Keine ProPresenter-Präsentationen in
%1

Präsentationen sind .pro- oder .pro7-Dateien. Ist das ein ProPresenter-Benutzerordner, liegen sie unter „Libraries“.</translation>
        </message>
        <message>
            <source>Folder added</source>
            <translation>Ordner hinzugefügt</translation>
        </message>
        <message>
            <source>Found %1 presentation(s); %2 were already on the list.</source>
            <translation>%1 Präsentation(en) gefunden; %2 waren schon in der Liste.</translation>
        </message>
        <message>
            <source>Add files to import</source>
            <translation>Dateien zum Importieren hinzufügen</translation>
        </message>
        <message>
            <source>Choose a ProPresenter folder</source>
            <translation>ProPresenter-Ordner wählen</translation>
        </message>
    </context>
    <context>
        <name>ryx::KelvaneEngine</name>
        <message>
            <source>Lower Third — Static</source>
            <translation>Bauchbinde – statisch</translation>
        </message>
        <message>
            <source>Lower Third — Animated</source>
            <translation>Bauchbinde – animiert</translation>
        </message>
    </context>
    <context>
        <name>ryx::LanesSection</name>
        <message>
            <source>LANES</source>
            <translation>SPUREN</translation>
        </message>
        <message>
            <source>Audience Visual</source>
            <translation>Saal-Bild</translation>
        </message>
        <message>
            <source>Stage Confidence</source>
            <translation>Bühnen-Monitor</translation>
        </message>
        <message>
            <source>Stream Graphic</source>
            <translation>Stream-Grafik</translation>
        </message>
        <message>
            <source>Utility</source>
            <translation>Hilfsausgabe</translation>
        </message>
        <message>
            <source>Audio / Translation</source>
            <translation>Audio / Übersetzung</translation>
        </message>
    </context>
    <context>
        <name>ryx::LaunchPromptPill</name>
        <message>
            <source>Waiting for a quiet moment so it doesn't interrupt a live service. Click to open it now.</source>
            <translation>Wartet auf einen ruhigen Moment, um den Gottesdienst nicht zu stören. Klicke, um es jetzt zu öffnen.</translation>
        </message>
        <message>
            <source>TOUR</source>
            <translation>TOUR</translation>
        </message>
        <message>
            <source>WHAT'S NEW</source>
            <translation>NEUIGKEITEN</translation>
        </message>
        <message>
            <source>PRIVACY CHOICE</source>
            <translation>DATENSCHUTZ</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnTimingDialog</name>
        <message>
            <source>Learn Timing</source>
            <translation>Timing lernen</translation>
        </message>
        <message>
            <source>LEARN TIMING</source>
            <translation>TIMING LERNEN</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>Rückgängig (Strg+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>Wiederholen (Strg+Umschalt+Z)</translation>
        </message>
        <message>
            <source>%1 / %2 slides</source>
            <translation>%1 / %2 Folien</translation>
        </message>
        <message>
            <source>%1 px/s</source>
            <translation>%1 px/s</translation>
        </message>
        <message>
            <source>Mark Slide %1</source>
            <translation>Folie %1 markieren</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>WEITER</translation>
        </message>
        <message>
            <source>playhead %1</source>
            <translation>Abspielposition %1</translation>
        </message>
        <message>
            <source>start detection (acoustic ID on) and play the recording</source>
            <translation>Erkennung starten (Klangerkennung an) und die Aufnahme abspielen</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide.</source>
            <translation>Dieses Lied wurde an anderer Stelle geändert, während „Timing lernen“ offen war. Jede Marke bleibt bei ihrer Folie.</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide; the marks of %n slide(s) that are gone were removed.</source>
            <translation>
                <numerusform>Dieses Lied wurde an anderer Stelle geändert, während „Timing lernen“ offen war. Jede Marke bleibt bei ihrer Folie; die Marke von %n nicht mehr vorhandenen Folie wurde entfernt.</numerusform>
                <numerusform>Dieses Lied wurde an anderer Stelle geändert, während „Timing lernen“ offen war. Jede Marke bleibt bei ihrer Folie; die Marken von %n nicht mehr vorhandenen Folien wurden entfernt.</numerusform>
            </translation>
        </message>
        <message>
            <source>All placed</source>
            <translation>Alle gesetzt</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnedTranscriptionsDialog</name>
        <message>
            <source>Learned Transcriptions</source>
            <translation>Gelernte Mitschriften</translation>
        </message>
        <message>
            <source>CAPTURE A CORRECTION</source>
            <translation>KORREKTUR ERFASSEN</translation>
        </message>
        <message>
            <source>Pick a cue…</source>
            <translation>Cue wählen…</translation>
        </message>
        <message>
            <source>What Whisper heard, verbatim…</source>
            <translation>Was Whisper wörtlich gehört hat…</translation>
        </message>
        <message>
            <source>Confidence: 80%</source>
            <translation>Sicherheit: 80 %</translation>
        </message>
        <message>
            <source>Clear All</source>
            <translation>Alle löschen</translation>
        </message>
        <message>
            <source>Learning from your corrections is not available yet; Kelvane already learns from your song lyrics.</source>
            <translation>Das Lernen aus deinen Korrekturen gibt es noch nicht; Kelvane lernt bereits aus deinen Liedtexten.</translation>
        </message>
        <message>
            <source>No corrections yet. Capture one above to help Kelvane recognise songs better.</source>
            <translation>Noch keine Korrekturen. Erfasse oben eine, damit Kelvane Lieder besser erkennt.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibraryClaim</name>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Make sure the folder is not read-only, then start Kelvane again.</source>
            <translation>Kelvane kann nicht in seinen Datenordner (%1) schreiben und daher die Bibliothek nicht öffnen. Stelle sicher, dass der Ordner nicht schreibgeschützt ist, und starte Kelvane neu.</translation>
        </message>
        <message>
            <source>The disk that holds Kelvane's data folder (%1) is full, so Kelvane cannot open the library. Free some space, then start Kelvane again.</source>
            <translation>Der Datenträger mit Kelvanes Datenordner (%1) ist voll, daher kann Kelvane die Bibliothek nicht öffnen. Schaffe etwas Platz und starte Kelvane neu.</translation>
        </message>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Check the folder and the disk, then start Kelvane again.</source>
            <translation>Kelvane kann nicht in seinen Datenordner (%1) schreiben und daher die Bibliothek nicht öffnen. Prüfe den Ordner und den Datenträger und starte Kelvane neu.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySafetyBanner</name>
        <message>
            <source>RESTORE BACKUP</source>
            <translation>WIEDERHERSTELLEN</translation>
        </message>
        <message>
            <source>SHOW FILE</source>
            <translation>DATEI ZEIGEN</translation>
        </message>
        <message>
            <source>SHOW BACKUPS</source>
            <translation>SICHERUNGEN</translation>
        </message>
        <message>
            <source>START FRESH</source>
            <translation>NEU BEGINNEN</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Verwerfen</translation>
        </message>
        <message>
            <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
            <translation>BIBLIOTHEK BEISEITEGELEGT – SPEICHERN PAUSIERT</translation>
        </message>
        <message>
            <source>Your library could not be opened (%1). It was moved aside, not deleted. Restore the latest backup, or start fresh to resume saving.</source>
            <translation>Deine Bibliothek konnte nicht geöffnet werden (%1). Sie wurde beiseitegelegt, nicht gelöscht. Stelle die neueste Sicherung wieder her oder beginne neu, damit wieder gespeichert wird.</translation>
        </message>
        <message>
            <source>RESTORED — RESTART TO LOAD</source>
            <translation>WIEDERHERGESTELLT – ZUM LADEN NEU STARTEN</translation>
        </message>
        <message>
            <source>The latest backup is back in place. Restart Kelvane when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
            <translation>Die neueste Sicherung ist wieder an ihrem Platz. Starte Kelvane neu, wenn du bereit bist, sie zu laden; bis dahin bleibt das Speichern pausiert, damit nichts auf dem Bildschirm sie überschreibt.</translation>
        </message>
        <message>
            <source>LIBRARY RESTORED FROM A BACKUP</source>
            <translation>BIBLIOTHEK AUS SICHERUNG WIEDERHERGESTELLT</translation>
        </message>
        <message>
            <source>Kelvane closed while it was putting a backup back; the backup is now in place and saving goes on as usual. The library it replaced was moved aside, not deleted.</source>
            <translation>Kelvane wurde beendet, während es eine Sicherung zurückspielte; die Sicherung ist jetzt an ihrem Platz und es wird wie gewohnt gespeichert. Die ersetzte Bibliothek wurde beiseitegelegt, nicht gelöscht.</translation>
        </message>
        <message>
            <source>CHANGES ARE NOT BEING SAVED</source>
            <translation>ÄNDERUNGEN WERDEN NICHT GESPEICHERT</translation>
        </message>
        <message>
            <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
            <translation>Keine lesbare Sicherung gefunden. Wähle über „Sicherungen“ selbst eine Datei.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongDelegate</name>
        <message>
            <source>Add to Cue Plan</source>
            <translation>Zum Ablaufplan hinzufügen</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongList</name>
        <message>
            <source>No songs in the library yet.</source>
            <translation>Noch keine Lieder in der Bibliothek.</translation>
        </message>
        <message>
            <source>No matches.</source>
            <translation>Keine Treffer.</translation>
        </message>
        <message>
            <source>Preview Song</source>
            <translation>Liedvorschau</translation>
        </message>
        <message>
            <source>Close preview</source>
            <translation>Vorschau schließen</translation>
        </message>
        <message>
            <source>Add to Cue Plan</source>
            <translation>Zum Ablaufplan hinzufügen</translation>
        </message>
        <message>
            <source>Edit Song…</source>
            <translation>Lied bearbeiten…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>Timing lernen…</translation>
        </message>
        <message>
            <source>Add this song to the cue plan first: timing is learned on its cue.</source>
            <translation>Füge dieses Lied zuerst zum Ablaufplan hinzu: Das Timing wird an seinem Cue gelernt.</translation>
        </message>
        <message>
            <source>Remove from Library</source>
            <translation>Aus der Bibliothek entfernen</translation>
        </message>
        <message>
            <source>Remove %1 songs from Library</source>
            <translation>%1 Lieder aus der Bibliothek entfernen</translation>
        </message>
        <message>
            <source>Remove "%1" from the library? Cues already in the plan keep their words.</source>
            <translation>„%1“ aus der Bibliothek entfernen? Cues, die schon im Plan sind, behalten ihren Text.</translation>
        </message>
        <message>
            <source>Remove %1 songs from the library? Cues already in the plan keep their words.</source>
            <translation>%1 Lieder aus der Bibliothek entfernen? Cues, die schon im Plan sind, behalten ihren Text.</translation>
        </message>
        <message>
            <source>the Library</source>
            <translation>die Bibliothek</translation>
        </message>
    </context>
    <context>
        <name>ryx::LiveOutputWindow</name>
        <message>
            <source>Kelvane Output</source>
            <translation>Kelvane-Ausgabe</translation>
        </message>
    </context>
    <context>
        <name>ryx::LookEditorDialog</name>
        <message>
            <source>Look Editor</source>
            <translation>Look-Editor</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>LOOKS</translation>
        </message>
        <message>
            <source>New Look</source>
            <translation>Neuer Look</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Edit Look</source>
            <translation>Look bearbeiten</translation>
        </message>
        <message>
            <source>ON SCREEN NOW</source>
            <translation>JETZT ZU SEHEN</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>Live schalten</translation>
        </message>
        <message>
            <source>Each screen can have its own theme and visible layers under this Look.</source>
            <translation>Jeder Bildschirm kann in diesem Look sein eigenes Design und eigene sichtbare Ebenen haben.</translation>
        </message>
        <message>
            <source>IDENTITY</source>
            <translation>IDENTITÄT</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Look name</source>
            <translation>Name des Looks</translation>
        </message>
        <message>
            <source>ALL SCREENS</source>
            <translation>ALLE BILDSCHIRME</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Design</translation>
        </message>
        <message>
            <source>(per-screen)</source>
            <translation>(je Bildschirm)</translation>
        </message>
        <message>
            <source>PER-SCREEN SETTINGS</source>
            <translation>EINSTELLUNGEN JE BILDSCHIRM</translation>
        </message>
        <message>
            <source>The look you were editing was deleted in another window.</source>
            <translation>Der Look, den du bearbeitet hast, wurde in einem anderen Fenster gelöscht.</translation>
        </message>
        <message>
            <source>This look</source>
            <translation>Dieser Look</translation>
        </message>
        <message>
            <source>Every screen follows its own setting below.</source>
            <translation>Jeder Bildschirm folgt seiner eigenen Einstellung unten.</translation>
        </message>
        <message>
            <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
            <translation>Alle Bildschirme verwenden dieses Design, egal was der Cue vorgibt. Ein Bildschirm mit eigenem Design unten hat trotzdem Vorrang.</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>LIVE</translation>
        </message>
        <message>
            <source>(No screens defined in this presentation)</source>
            <translation>(In dieser Präsentation sind keine Bildschirme festgelegt)</translation>
        </message>
        <message>
            <source>(no override)</source>
            <translation>(keine Abweichung)</translation>
        </message>
        <message>
            <source>Override</source>
            <translation>Abweichend</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>Ebenen</translation>
        </message>
        <message>
            <source>LAYER</source>
            <translation>EBENE</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>DECKKRAFT</translation>
        </message>
        <message>
            <source>BLEND</source>
            <translation>MISCHEN</translation>
        </message>
        <message>
            <source>TRANSITION</source>
            <translation>ÜBERGANG</translation>
        </message>
        <message>
            <source>Delete Look</source>
            <translation>Look löschen</translation>
        </message>
        <message>
            <source>Delete “%1”? This cannot be undone.</source>
            <translation>„%1“ löschen? Das kann nicht rückgängig gemacht werden.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LooksWorkspace</name>
        <message>
            <source>LIVE</source>
            <translation>LIVE</translation>
        </message>
        <message>
            <source>THEMES</source>
            <translation>DESIGNS</translation>
        </message>
        <message>
            <source>Edit Themes</source>
            <translation>Designs bearbeiten</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>LOOKS</translation>
        </message>
        <message>
            <source>Edit Looks</source>
            <translation>Looks bearbeiten</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>Aktiv setzen</translation>
        </message>
        <message>
            <source>Delete theme</source>
            <translation>Design löschen</translation>
        </message>
        <message>
            <source>Delete %1 themes</source>
            <translation>%1 Designs löschen</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>Dieses Design löschen? Das kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>%1 Designs löschen? Das kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>Designs löschen</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdForm</name>
        <message>
            <source>Title Preview</source>
            <translation>Titelvorschau</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>Bauchbinde</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>BAUCHBINDE</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>TITEL</translation>
        </message>
        <message>
            <source>e.g. Ruth Abernathy</source>
            <translation>z. B. Ruth Abernathy</translation>
        </message>
        <message>
            <source>SUBTITLE (optional)</source>
            <translation>UNTERTITEL (optional)</translation>
        </message>
        <message>
            <source>e.g. Senior Pastor, Harbour Street Fellowship</source>
            <translation>z. B. Pastorin, Harbour Street Fellowship</translation>
        </message>
        <message>
            <source>Theme default (%1)</source>
            <translation>Design-Standard (%1)</translation>
        </message>
        <message>
            <source>DESIGN</source>
            <translation>GESTALTUNG</translation>
        </message>
        <message>
            <source>Hide automatically</source>
            <translation>Automatisch ausblenden</translation>
        </message>
        <message>
            <source> s</source>
            <translation> s</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Mitte</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>ALIGNMENT</source>
            <translation>AUSRICHTUNG</translation>
        </message>
        <message>
            <source>BOTTOM MARGIN</source>
            <translation>ABSTAND UNTEN</translation>
        </message>
        <message>
            <source>BACKGROUND OPACITY</source>
            <translation>HINTERGRUND-DECKKRAFT</translation>
        </message>
        <message>
            <source>TITLE SIZE</source>
            <translation>TITELGRÖSSE</translation>
        </message>
        <message>
            <source>SUBTITLE SIZE</source>
            <translation>UNTERTITELGRÖSSE</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>AKZENT</translation>
        </message>
        <message>
            <source>TEXT COLOR</source>
            <translation>TEXTFARBE</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Accent Color</source>
            <translation>Akzentfarbe</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Textfarbe</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdsDialog</name>
        <message>
            <source>Lower Thirds</source>
            <translation>Bauchbinden</translation>
        </message>
        <message>
            <source>LOWER THIRDS</source>
            <translation>BAUCHBINDEN</translation>
        </message>
        <message>
            <source>New lower third</source>
            <translation>Neue Bauchbinde</translation>
        </message>
        <message>
            <source>No lower thirds yet</source>
            <translation>Noch keine Bauchbinden</translation>
        </message>
        <message>
            <source>Tap + to create one — e.g. speaker name and role.</source>
            <translation>Tippe auf +, um eine anzulegen – z. B. Name und Aufgabe der sprechenden Person.</translation>
        </message>
        <message>
            <source>Create Lower Third</source>
            <translation>Bauchbinde anlegen</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(ohne Titel)</translation>
        </message>
        <message>
            <source>hides after %1 s</source>
            <translation>blendet nach %1 s aus</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>HIDE</source>
            <translation>AUS</translation>
        </message>
        <message>
            <source>FIRE</source>
            <translation>EIN</translation>
        </message>
        <message>
            <source>This lower third was deleted in another window. Save to keep it.</source>
            <translation>Diese Bauchbinde wurde in einem anderen Fenster gelöscht. Speichere, um sie zu behalten.</translation>
        </message>
        <message>
            <source>This lower third</source>
            <translation>Diese Bauchbinde</translation>
        </message>
    </context>
    <context>
        <name>ryx::MacrosSection</name>
        <message>
            <source>MACROS</source>
            <translation>MAKROS</translation>
        </message>
        <message>
            <source>Save current state</source>
            <translation>Aktuellen Zustand speichern</translation>
        </message>
        <message>
            <source>Capture cursor + look + blank + lane state as a new scene group</source>
            <translation>Aktuelle Position, Look, Schwarzbild und Spuren als neue Szenengruppe speichern</translation>
        </message>
        <message>
            <source>Scene name</source>
            <translation>Name der Szene</translation>
        </message>
        <message>
            <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
            <translation>Noch keine Szenengruppen. Mit „Aktuellen Zustand speichern“ hältst du die Live-Position, den Look, das Schwarzbild und die Spuren als neue Szenengruppe fest.</translation>
        </message>
        <message numerus="yes">
            <source>Trigger %n action(s)</source>
            <translation>
                <numerusform>%n Kommando auslösen</numerusform>
                <numerusform>%n Kommandos auslösen</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::MediaTray</name>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Favorites</source>
            <translation>Favoriten</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>Zuletzt</translation>
        </message>
        <message>
            <source>Photo</source>
            <translation>Foto</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Animiert</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Slides</source>
            <translation>Folien</translation>
        </message>
        <message>
            <source>Collapse / expand the media tray</source>
            <translation>Medienleiste ein- / ausklappen</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>MEDIEN</translation>
        </message>
        <message>
            <source>Search media…</source>
            <translation>Medien suchen…</translation>
        </message>
        <message>
            <source>Show favorites only</source>
            <translation>Nur Favoriten zeigen</translation>
        </message>
        <message>
            <source>ADD FILES</source>
            <translation>HINZUFÜGEN</translation>
        </message>
        <message>
            <source>Thumbnail size</source>
            <translation>Vorschaugröße</translation>
        </message>
        <message>
            <source>%1 total</source>
            <translation>%1 insgesamt</translation>
        </message>
        <message>
            <source>PLAYLISTS</source>
            <translation>PLAYLISTS</translation>
        </message>
        <message>
            <source>New playlist, folder or smart playlist</source>
            <translation>Neue Playlist, neuer Ordner oder intelligente Playlist</translation>
        </message>
        <message>
            <source>Add media to the library</source>
            <translation>Medien zur Bibliothek hinzufügen</translation>
        </message>
        <message>
            <source>New Playlist</source>
            <translation>Neue Playlist</translation>
        </message>
        <message>
            <source>New Playlist Folder</source>
            <translation>Neuer Playlist-Ordner</translation>
        </message>
        <message>
            <source>New Smart Playlist…</source>
            <translation>Neue intelligente Playlist…</translation>
        </message>
        <message>
            <source>Untitled Folder</source>
            <translation>Ordner ohne Titel</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>Playlist</translation>
        </message>
        <message>
            <source>New Smart Playlist</source>
            <translation>Neue intelligente Playlist</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>%1 pg</source>
            <translation>%1 S.</translation>
        </message>
        <message>
            <source>MISSING</source>
            <translation>FEHLT</translation>
        </message>
        <message>
            <source>Media file not found: %1</source>
            <translation>Mediendatei nicht gefunden: %1</translation>
        </message>
        <message>
            <source>On screen now</source>
            <translation>Jetzt auf dem Bildschirm</translation>
        </message>
        <message>
            <source>Playing as the background</source>
            <translation>Läuft als Hintergrund</translation>
        </message>
        <message>
            <source>Playing — click again to stop</source>
            <translation>Läuft – zum Stoppen erneut klicken</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>LIVE</translation>
        </message>
        <message>
            <source>BG</source>
            <translation>HG</translation>
        </message>
        <message>
            <source>PLAYING</source>
            <translation>LÄUFT</translation>
        </message>
        <message>
            <source>Drop files here, or click Add Files.</source>
            <translation>Dateien hier ablegen oder auf „Hinzufügen“ klicken.</translation>
        </message>
        <message>
            <source>“%1” is empty</source>
            <translation>„%1“ ist leer</translation>
        </message>
        <message>
            <source>Folders hold playlists, not media</source>
            <translation>Ordner enthalten Playlists, keine Medien</translation>
        </message>
        <message>
            <source>Select a playlist inside it, or right-click to add one.</source>
            <translation>Wähle darin eine Playlist oder lege per Rechtsklick eine an.</translation>
        </message>
        <message>
            <source>This smart playlist's folder can't be found</source>
            <translation>Der Ordner dieser intelligenten Playlist wurde nicht gefunden</translation>
        </message>
        <message>
            <source>This folder has no media in it</source>
            <translation>In diesem Ordner sind keine Medien</translation>
        </message>
        <message>
            <source>Right-click the playlist to choose a folder.</source>
            <translation>Klicke mit rechts auf die Playlist, um einen Ordner zu wählen.</translation>
        </message>
        <message>
            <source>You can't add files to a smart playlist</source>
            <translation>Zu einer intelligenten Playlist kannst du keine Dateien hinzufügen</translation>
        </message>
        <message>
            <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
            <translation>Eine intelligente Playlist zeigt, was in ihrem Ordner liegt. Lege die Dateien in diesen Ordner oder wähle eine andere Playlist.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>Ordner öffnen</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>Aus Favoriten entfernen</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>Zu Favoriten</translation>
        </message>
        <message>
            <source>Reveal in Explorer</source>
            <translation>Im Explorer zeigen</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Skalierung</translation>
        </message>
        <message>
            <source>Scale to Fit</source>
            <translation>Einpassen</translation>
        </message>
        <message>
            <source>Scale to Fill</source>
            <translation>Füllen</translation>
        </message>
        <message>
            <source>Stretch to Fill</source>
            <translation>Strecken</translation>
        </message>
        <message>
            <source>Scale + Blur</source>
            <translation>Einpassen + Unschärfe</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>Play once</source>
            <translation>Einmal abspielen</translation>
        </message>
        <message>
            <source>Default (loop)</source>
            <translation>Standard (wiederholen)</translation>
        </message>
        <message>
            <source>Default (play once)</source>
            <translation>Standard (einmal abspielen)</translation>
        </message>
        <message>
            <source>Color Tag</source>
            <translation>Farbmarkierung</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rot</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Gelb</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Grün</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Lila</translation>
        </message>
        <message>
            <source>Add to Playlist</source>
            <translation>Zur Playlist hinzufügen</translation>
        </message>
        <message>
            <source>(no playlists)</source>
            <translation>(keine Playlists)</translation>
        </message>
        <message>
            <source>New Playlist…</source>
            <translation>Neue Playlist…</translation>
        </message>
        <message>
            <source>Remove from Playlist</source>
            <translation>Aus der Playlist entfernen</translation>
        </message>
        <message>
            <source>Layer</source>
            <translation>Ebene</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Hintergrund</translation>
        </message>
        <message>
            <source>Foreground</source>
            <translation>Vordergrund</translation>
        </message>
        <message>
            <source>Send to Background</source>
            <translation>Als Hintergrund senden</translation>
        </message>
        <message>
            <source>Send Live</source>
            <translation>Live schalten</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>Hintergrund entfernen</translation>
        </message>
        <message>
            <source>When Video Ends</source>
            <translation>Wenn das Video endet</translation>
        </message>
        <message>
            <source>Hold Last Frame</source>
            <translation>Letztes Bild stehen lassen</translation>
        </message>
        <message>
            <source>Black After Last Frame</source>
            <translation>Schwarz nach dem letzten Bild</translation>
        </message>
        <message>
            <source>Clear After Last Frame</source>
            <translation>Leeren nach dem letzten Bild</translation>
        </message>
        <message>
            <source>Fade to Black</source>
            <translation>In Schwarz ausblenden</translation>
        </message>
        <message>
            <source>Fade to Clear</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>Remove from library</source>
            <translation>Aus der Bibliothek entfernen</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>Smart Playlist Behavior</source>
            <translation>Verhalten der intelligenten Playlist</translation>
        </message>
        <message>
            <source>Open File Location</source>
            <translation>Speicherort öffnen</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>Ordner ändern…</translation>
        </message>
        <message>
            <source>Change Folder</source>
            <translation>Ordner ändern</translation>
        </message>
        <message>
            <source>Play Through</source>
            <translation>Durchspielen</translation>
        </message>
        <message>
            <source>Off — wait for me</source>
            <translation>Aus – auf mich warten</translation>
        </message>
        <message>
            <source>In Order</source>
            <translation>Der Reihe nach</translation>
        </message>
        <message>
            <source>Shuffle</source>
            <translation>Zufällig</translation>
        </message>
        <message>
            <source>Start Again After the Last</source>
            <translation>Nach dem Letzten neu beginnen</translation>
        </message>
        <message>
            <source>Show Each Picture For</source>
            <translation>Jedes Bild zeigen für</translation>
        </message>
        <message>
            <source>%1 seconds</source>
            <translation>%1 Sekunden</translation>
        </message>
        <message>
            <source>Start Playing</source>
            <translation>Abspielen</translation>
        </message>
        <message>
            <source>Stop Playing</source>
            <translation>Abspielen stoppen</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>Verschieben nach</translation>
        </message>
        <message>
            <source>Top Level</source>
            <translation>Oberste Ebene</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>the media bin</source>
            <translation>die Medienablage</translation>
        </message>
        <message>
            <source>Delete “%1” and everything in it?</source>
            <translation>„%1“ und alles darin löschen?</translation>
        </message>
        <message>
            <source>%1 playlists and folders inside it will be deleted too. The media stays in the library.</source>
            <translation>%1 Playlists und Ordner darin werden ebenfalls gelöscht. Die Medien bleiben in der Bibliothek.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Locate Missing File</source>
            <translation>Fehlende Datei suchen</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Reconnected %1 files</source>
            <translation>%1 Dateien wieder verbunden</translation>
        </message>
        <message>
            <source>Other missing files were also found in %1.</source>
            <translation>Weitere fehlende Dateien wurden ebenfalls in %1 gefunden.</translation>
        </message>
        <message>
            <source>No folder chosen</source>
            <translation>Kein Ordner gewählt</translation>
        </message>
        <message>
            <source>Plays through on its own</source>
            <translation>Läuft von selbst durch</translation>
        </message>
        <message>
            <source>No Photos yet</source>
            <translation>Noch keine Fotos</translation>
        </message>
        <message>
            <source>No Videos yet</source>
            <translation>Noch keine Videos</translation>
        </message>
        <message>
            <source>No Motions yet</source>
            <translation>Noch keine animierten Hintergründe</translation>
        </message>
        <message>
            <source>No Audio yet</source>
            <translation>Noch keine Audiodateien</translation>
        </message>
        <message>
            <source>No Slides yet</source>
            <translation>Noch keine Folien</translation>
        </message>
    </context>
    <context>
        <name>ryx::MessagesSection</name>
        <message>
            <source>MESSAGES</source>
            <translation>NACHRICHTEN</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>LEEREN</translation>
        </message>
        <message>
            <source>ROUTE</source>
            <translation>ZIEL</translation>
        </message>
        <message>
            <source>ALL</source>
            <translation>ALLE</translation>
        </message>
        <message>
            <source>STG</source>
            <translation>BÜH</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>SAAL</translation>
        </message>
        <message>
            <source>Broadcast to every output (audience + stage)</source>
            <translation>An alle Ausgaben senden (Saal + Bühne)</translation>
        </message>
        <message>
            <source>Stage display only — operator → speaker channel</source>
            <translation>Nur Bühnenanzeige – Nachricht von der Technik an die Sprechenden</translation>
        </message>
        <message>
            <source>Audience only — ticker/announcement on the projector</source>
            <translation>Nur Saal – Laufschrift/Ansage auf dem Beamer</translation>
        </message>
        <message>
            <source>Type a quick screen message…</source>
            <translation>Kurze Bildschirmnachricht eingeben…</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>ZEIGEN</translation>
        </message>
        <message>
            <source>Save current message as a preset</source>
            <translation>Aktuelle Nachricht als Vorlage speichern</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>Name der Vorlage</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Quick Screen is live</source>
            <translation>Schnellnachricht ist live</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>VORLAGEN</translation>
        </message>
        <message>
            <source>Delete preset</source>
            <translation>Vorlage löschen</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>ZULETZT</translation>
        </message>
        <message>
            <source>CLEAR ALL</source>
            <translation>ALLE LEEREN</translation>
        </message>
    </context>
    <context>
        <name>ryx::NDIInstallDialog</name>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>NDI SDK NICHT INSTALLIERT</translation>
        </message>
        <message>
            <source>One-time setup</source>
            <translation>Einmalige Einrichtung</translation>
        </message>
        <message>
            <source>Kelvane ships without the NDI runtime so the binary stays small. Run the bundled fetch script once and the broadcast pipeline lights up:</source>
            <translation>Kelvane wird ohne die NDI-Laufzeit ausgeliefert, damit das Programm klein bleibt. Führe einmal das mitgelieferte Skript zum Herunterladen aus, dann ist die Sendeausgabe bereit:</translation>
        </message>
        <message>
            <source>1.  Open the script folder (button below).</source>
            <translation>1.  Öffne den Skript-Ordner (Schaltfläche unten).</translation>
        </message>
        <message>
            <source>2.  Run the fetch-ndi script and follow the prompts.</source>
            <translation>2.  Führe das Skript fetch-ndi aus und folge den Anweisungen.</translation>
        </message>
        <message>
            <source>3.  Quit + relaunch Kelvane — the NDI badge turns from gray to teal once the SDK is detected.</source>
            <translation>3.  Beende Kelvane und starte es neu – das NDI-Symbol wechselt von Grau zu Türkis, sobald das SDK erkannt ist.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>ryx::OnboardingDialog</name>
        <message>
            <source>Welcome to Kelvane</source>
            <translation>Willkommen bei Kelvane</translation>
        </message>
        <message>
            <source>Kelvane runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard's main areas. You can reopen it any time from Help → Welcome Tour.</source>
            <translation>Kelvane zeigt deinen Gottesdienst – Lieder, Bibeltexte und Predigt – auf den Saal- und Bühnenbildschirmen und kann durch Zuhören von selbst FOLGEN. Diese kurze Tour zeigt die wichtigsten Bereiche des Dashboards. Du kannst sie jederzeit über Hilfe → Willkommens-Tour wieder öffnen.</translation>
        </message>
        <message>
            <source>Press Ctrl+K any time to open the command palette.</source>
            <translation>Mit Strg+K öffnest du jederzeit die Befehlspalette.</translation>
        </message>
        <message>
            <source>Library &amp; service plan</source>
            <translation>Bibliothek &amp; Gottesdienstplan</translation>
        </message>
        <message>
            <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song…); Kelvane auto-splits it into Verse / Chorus / Bridge.</source>
            <translation>Links ist deine BIBLIOTHEK mit Liedern und Bibeltexten. Zieh einen Eintrag – oder klicke auf + –, um ihn zum ABLAUFPLAN hinzuzufügen (deine Reihenfolge von oben nach unten). Ein neues Lied legst du an, indem du den Text einfügst (Datei → Neues Lied…); Kelvane teilt ihn automatisch in Strophe / Refrain / Bridge.</translation>
        </message>
        <message>
            <source>Right-click a library song to edit it, or bring in ChordPro, ProPresenter and CCLI files with File → Import → File….</source>
            <translation>Klicke mit rechts auf ein Lied in der Bibliothek, um es zu bearbeiten, oder hole ChordPro-, ProPresenter- und CCLI-Dateien über Datei → Importieren → Datei… herein.</translation>
        </message>
        <message>
            <source>Going live</source>
            <translation>Live gehen</translation>
        </message>
        <message>
            <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
            <translation>Ein Klick auf einen Cue oder eine Folie schaltet sie sofort LIVE in den Saal. Der große PROGRAMM-Monitor rechts zeigt genau, was die Gemeinde sieht. Mit LEEREN / SCHWARZ nimmst du ein Bild weg, mit SAAL / BÜH schaltest du die Ausgaben ein.</translation>
        </message>
        <message>
            <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
            <translation>Programm-Monitor, NDI-Signal und Aufnahme zeigen alle das Saal-Design – du siehst, was die Gemeinde sieht.</translation>
        </message>
        <message>
            <source>AI auto-follow</source>
            <translation>KI folgt automatisch</translation>
        </message>
        <message>
            <source>Press START to start detection. Kelvane transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they're spoken. Pick the engine (Whisper on-device or Deepgram) in Detection → Detection Settings….</source>
            <translation>Drücke START, um die Erkennung zu starten. Kelvane schreibt mit, was das Mikrofon hört, und folgt: Es ordnet gesungene TEXTE deinen Liedern zu, schaltet Folien weiter und erkennt Bibelstellen, sobald sie genannt werden. Die Spracherkennung (Whisper auf dem Gerät oder Deepgram) wählst du unter Erkennung → Erkennungseinstellungen….</translation>
        </message>
        <message>
            <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
            <translation>Der Modus „Auto“ erkennt Lieder und Bibeltexte; mit LIED oder BIBEL konzentrierst du dich auf eines davon.</translation>
        </message>
        <message>
            <source>Acoustic song ID + tap-to-learn</source>
            <translation>Lieder am Klang erkennen + Timing lernen</translation>
        </message>
        <message>
            <source>In Detection → Detection Settings… → Song Bank, add your own recordings so Kelvane recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing…, play the recording, and tap once at each slide — it then follows itself on playback.</source>
            <translation>Füge unter Erkennung → Erkennungseinstellungen… → Liedarchiv eigene Aufnahmen hinzu, damit Kelvane ein Lied am Klang erkennt (ideal für eigene Lieder und Studioaufnahmen). Damit die Folien einer Aufnahme genau folgen: Rechtsklick auf das Lied → Timing lernen…, Aufnahme abspielen und bei jeder Folie einmal tippen – danach folgt sie beim Abspielen von selbst.</translation>
        </message>
        <message>
            <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
            <translation>Live-Band? Das Folgen nach Liedtext klappt automatisch – ganz ohne Timing.</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>Bibeltexte</translation>
        </message>
        <message>
            <source>Say a reference ("John 3:16") and it displays; say "verse 10, verse 11" and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
            <translation>Sag eine Bibelstelle („John 3:16“), und sie wird angezeigt; sag „Vers 10, Vers 11“, und es geht im Kapitel weiter. Der Tab BIBEL bietet Suche, Bibelstellen und mehrere Übersetzungen.</translation>
        </message>
        <message>
            <source>Detection → Detection Settings… → Spoken Scripture sends a heard verse straight to the output.</source>
            <translation>Erkennung → Erkennungseinstellungen… → Gesprochene Bibelstellen schickt einen gehörten Vers direkt auf die Ausgabe.</translation>
        </message>
        <message>
            <source>Themes &amp; looks</source>
            <translation>Designs &amp; Looks</translation>
        </message>
        <message>
            <source>Style the audience output in Output → Themes… and the LOOKS tab — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme.</source>
            <translation>Gestalte die Saalausgabe unter Ausgabe → Designs… und im Tab LOOKS – Schriften, Farben, Hintergründe, Ausrichtung – je Inhaltsart (Liedtext oder Bibeltext). Ein Cue kann sein eigenes Design haben.</translation>
        </message>
        <message>
            <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
            <translation>Mit Looks wechselst du mit einem Klick ein ganzes Bild (Design + Ebenen).</translation>
        </message>
        <message>
            <source>Record &amp; AI sermon notes</source>
            <translation>Aufnahme &amp; KI-Predigtnotizen</translation>
        </message>
        <message>
            <source>REC captures the sermon. Afterwards, Editors → Past Recordings… can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
            <translation>REC nimmt die Predigt auf. Danach kannst du unter Editoren → Frühere Aufnahmen… die Mitschrift exportieren (TXT/SRT) und KI-PREDIGTNOTIZEN erstellen – Thema, zentrale Bibelstellen, Hauptpunkte und Zusammenfassung – als Textdatei gespeichert.</translation>
        </message>
        <message>
            <source>The transcript is captured whenever detection is running during a recording.</source>
            <translation>Die Mitschrift wird erfasst, wenn während einer Aufnahme die Erkennung läuft.</translation>
        </message>
        <message>
            <source>Outputs, NDI &amp; streaming</source>
            <translation>Ausgaben, NDI &amp; Streaming</translation>
        </message>
        <message>
            <source>In Output → Screen Setup…, map physical displays to outputs (audience / stage). Kelvane can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from File → Extras Download….</source>
            <translation>Unter Ausgabe → Bildschirm-Einrichtung… ordnest du die Bildschirme den Ausgaben zu (Saal / Bühne). Kelvane kann das Programm als NDI an OBS/vMix senden, es aufnehmen oder per RTMP streamen und eine Kamera, DeckLink SDI oder NDI als Videoeingang nutzen. Optionale Modelle und Bibelpakete lädst du über Datei → Zusatzinhalte herunterladen….</translation>
        </message>
        <message>
            <source>No second monitor? Disable an output and Kelvane previews it internally so you can rehearse.</source>
            <translation>Kein zweiter Monitor? Schalte eine Ausgabe ab, dann zeigt Kelvane sie intern in der Vorschau, damit du proben kannst.</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Überspringen</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
    </context>
    <context>
        <name>ryx::OpenSourceLicensesDialog</name>
        <message>
            <source>Open Source Licenses</source>
            <translation>Open-Source-Lizenzen</translation>
        </message>
        <message>
            <source>Kelvane includes the following third-party software.</source>
            <translation>Kelvane enthält die folgende Software von Drittanbietern.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorMicSession</name>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in Windows Settings ▸ Privacy &amp; security ▸ Microphone.</source>
            <translation>Der Zugriff aufs Mikrofon wurde verweigert. Erlaube ihn für Kelvane unter Windows-Einstellungen ▸ Datenschutz &amp; Sicherheit ▸ Mikrofon.</translation>
        </message>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in System Settings ▸ Privacy &amp; Security ▸ Microphone.</source>
            <translation>Der Zugriff aufs Mikrofon wurde verweigert. Erlaube ihn für Kelvane unter Systemeinstellungen ▸ Datenschutz &amp; Sicherheit ▸ Mikrofon.</translation>
        </message>
        <message>
            <source>The microphone could not be opened. Check that one is connected and chosen as the input in your sound settings.</source>
            <translation>Das Mikrofon konnte nicht geöffnet werden. Prüfe, ob eins angeschlossen und in den Toneinstellungen als Eingang gewählt ist.</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorVoiceController</name>
        <message>
            <source>Heard:</source>
            <translation>Gehört:</translation>
        </message>
        <message>
            <source>Voice commands can't run here: on-device speech recognition isn't installed.</source>
            <translation>Sprachbefehle sind hier nicht möglich: Die Spracherkennung auf dem Gerät ist nicht installiert.</translation>
        </message>
        <message>
            <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
            <translation>Sprachbefehle brauchen ein Whisper-Modell. Wähle eins in den Erkennungseinstellungen.</translation>
        </message>
        <message>
            <source>The voice-command model could not be loaded.</source>
            <translation>Das Modell für Sprachbefehle konnte nicht geladen werden.</translation>
        </message>
    </context>
    <context>
        <name>ryx::OutputControls</name>
        <message>
            <source>OUTPUT</source>
            <translation>AUSGABE</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>LEEREN</translation>
        </message>
        <message>
            <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
            <translation>Nichts mehr zeigen – leert Folie, Medien, Schwarzbild und Schnellnachricht.</translation>
        </message>
        <message>
            <source>BLACK</source>
            <translation>SCHWARZ</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>LIVE</translation>
        </message>
        <message>
            <source>TAKE</source>
            <translation>WEITER</translation>
        </message>
        <message>
            <source>Advance to next slide (→)</source>
            <translation>Weiter zur nächsten Folie (→)</translation>
        </message>
        <message>
            <source>CLEAR TARGETS</source>
            <translation>ZIELE LEEREN</translation>
        </message>
        <message>
            <source>LAYERS</source>
            <translation>EBENEN</translation>
        </message>
        <message>
            <source>TXT</source>
            <translation>TXT</translation>
        </message>
        <message>
            <source>Hide the slide text on the target output(s). Click again to restore.</source>
            <translation>Folientext auf den Zielausgaben ausblenden. Erneut klicken, um ihn zurückzuholen.</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>MEDIEN</translation>
        </message>
        <message>
            <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
            <translation>Medien-/Videoebene auf den Zielausgaben leeren. Erneut klicken, um sie zurückzuholen.</translation>
        </message>
        <message>
            <source>L3</source>
            <translation>BB</translation>
        </message>
        <message>
            <source>Hide the lower third. Click again to bring it back.</source>
            <translation>Bauchbinde ausblenden. Erneut klicken, um sie zurückzuholen.</translation>
        </message>
        <message>
            <source>ALL CLR</source>
            <translation>ALLES WEG</translation>
        </message>
        <message>
            <source>Clear everything on the output, and release any layer already cleared.</source>
            <translation>Alles auf der Ausgabe leeren und bereits geleerte Ebenen wieder freigeben.</translation>
        </message>
        <message>
            <source>OUTPUTS</source>
            <translation>AUSGABEN</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>ZEIGEN</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>AN</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>AUS</translation>
        </message>
    </context>
    <context>
        <name>ryx::OutputPanel</name>
        <message>
            <source>TIMERS</source>
            <translation>TIMER</translation>
        </message>
        <message>
            <source>MESSAGES</source>
            <translation>NACHRICHTEN</translation>
        </message>
        <message>
            <source>MACROS</source>
            <translation>MAKROS</translation>
        </message>
        <message>
            <source>LANES</source>
            <translation>SPUREN</translation>
        </message>
        <message>
            <source>ZONES</source>
            <translation>ZONEN</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>CUE</translation>
        </message>
        <message>
            <source>0 zones</source>
            <translation>0 Zonen</translation>
        </message>
        <message>
            <source>No zones yet. Open Output → Venues… (%1), Initialize a room model, Add Zone, then Switch to this venue.</source>
            <translation>Noch keine Zonen. Öffne Ausgabe → Orte… (%1), lege ein Raummodell an, füge eine Zone hinzu und wechsle dann zu diesem Ort.</translation>
        </message>
        <message>
            <source>Expand right panel</source>
            <translation>Rechten Bereich ausklappen</translation>
        </message>
        <message>
            <source>Collapse right panel</source>
            <translation>Rechten Bereich einklappen</translation>
        </message>
    </context>
    <context>
        <name>ryx::PastRecordingsDialog</name>
        <message>
            <source>Past Recordings</source>
            <translation>Frühere Aufnahmen</translation>
        </message>
        <message>
            <source>PAST RECORDINGS</source>
            <translation>FRÜHERE AUFNAHMEN</translation>
        </message>
        <message>
            <source>0 recordings</source>
            <translation>0 Aufnahmen</translation>
        </message>
        <message>
            <source>No recordings yet.</source>
            <translation>Noch keine Aufnahmen.</translation>
        </message>
        <message>
            <source>Hit the REC button in the toolbar to start one.</source>
            <translation>Drücke REC in der Werkzeugleiste, um eine zu starten.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>ryx::PixabayBrowserDialog</name>
        <message>
            <source>Stock Media</source>
            <translation>Stockmedien</translation>
        </message>
        <message>
            <source>STOCK MEDIA · PIXABAY</source>
            <translation>STOCKMEDIEN · PIXABAY</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Bilder</translation>
        </message>
        <message>
            <source>Videos</source>
            <translation>Videos</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Pixabay: %1</source>
            <translation>Pixabay: %1</translation>
        </message>
        <message>
            <source>Search or pick a category.</source>
            <translation>Suche oder wähle eine Kategorie.</translation>
        </message>
        <message>
            <source>Stock media needs a Pixabay API key, and none is set up on this computer.</source>
            <translation>Stockmedien brauchen einen Pixabay-API-Schlüssel, und auf diesem Computer ist keiner eingerichtet.</translation>
        </message>
        <message>
            <source>Searching…</source>
            <translation>Suche läuft…</translation>
        </message>
        <message>
            <source>No results.</source>
            <translation>Keine Treffer.</translation>
        </message>
        <message>
            <source>%1 results — click to add to the media library.</source>
            <translation>%1 Treffer – klicke, um etwas zur Medienbibliothek hinzuzufügen.</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>Wird heruntergeladen…</translation>
        </message>
        <message>
            <source>Added to media library: %1</source>
            <translation>Zur Medienbibliothek hinzugefügt: %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::PlanningCenterDialog</name>
        <message>
            <source>Import from Planning Center</source>
            <translation>Aus Planning Center importieren</translation>
        </message>
        <message>
            <source>Importing from Planning Center is not available yet.</source>
            <translation>Import aus Planning Center ist noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>Pull a plan's order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
            <translation>Übernimmt den Ablauf eines Plans als Cues. Nur lesend – in Planning Center wird nichts geändert.</translation>
        </message>
        <message>
            <source>Importing service plans from Planning Center is not available yet.</source>
            <translation>Gottesdienstpläne aus Planning Center zu importieren ist noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>Sign in with Planning Center in your browser, then return to Kelvane. Nothing is stored but a revocable access token.</source>
            <translation>Melde dich im Browser bei Planning Center an und kehre dann zu Kelvane zurück. Gespeichert wird nur ein widerrufbarer Zugangsschlüssel.</translation>
        </message>
        <message>
            <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
            <translation>STATTDESSEN PERSÖNLICHEN ZUGANGSSCHLÜSSEL VERWENDEN</translation>
        </message>
        <message>
            <source>App ID</source>
            <translation>App-ID</translation>
        </message>
        <message>
            <source>Secret</source>
            <translation>Geheimnis</translation>
        </message>
        <message>
            <source>Use Token</source>
            <translation>Schlüssel verwenden</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreachingManagerDialog</name>
        <message>
            <source>Preaching Manager</source>
            <translation>Predigt-Manager</translation>
        </message>
        <message>
            <source>OUTLINE</source>
            <translation>GLIEDERUNG</translation>
        </message>
        <message>
            <source>AI ASSIST</source>
            <translation>KI-HILFE</translation>
        </message>
        <message>
            <source>Outline, scripture references, key points. Saved to the presentation file.</source>
            <translation>Gliederung, Bibelstellen, Kernpunkte. Wird in der Präsentationsdatei gespeichert.</translation>
        </message>
        <message>
            <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
            <translation>Gliederung mit Hilfe von Anthropic erweitern. Gesendet wird nur, was du unten eingibst, sonst nichts.</translation>
        </message>
        <message>
            <source>SCRIPTURE / TEXT</source>
            <translation>BIBELTEXT / TEXT</translation>
        </message>
        <message>
            <source>e.g. Hebrews 11:1-3</source>
            <translation>z. B. Hebräer 11,1-3</translation>
        </message>
        <message>
            <source>ANGLE / THEME</source>
            <translation>BLICKWINKEL / THEMA</translation>
        </message>
        <message>
            <source>e.g. faith as confidence</source>
            <translation>z. B. Glaube als Zuversicht</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreferencesDialog</name>
        <message>
            <source>Account</source>
            <translation>Konto</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>Nicht angemeldet</translation>
        </message>
        <message>
            <source>Sign In</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>This Device</source>
            <translation>Dieses Gerät</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Aktionen</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Abmelden</translation>
        </message>
        <message>
            <source>Delete Account</source>
            <translation>Konto löschen</translation>
        </message>
        <message>
            <source>Deleting your account removes your profile and data from Kelvane's servers, in line with GDPR.</source>
            <translation>Beim Löschen deines Kontos werden dein Profil und deine Daten gemäß DSGVO von den Kelvane-Servern entfernt.</translation>
        </message>
        <message>
            <source>Sign out of %1?</source>
            <translation>Von %1 abmelden?</translation>
        </message>
        <message>
            <source>your account</source>
            <translation>deinem Konto</translation>
        </message>
        <message>
            <source>Online Bibles and other account features stop on this computer until you sign in again.</source>
            <translation>Online-Bibeln und andere Kontofunktionen stehen auf diesem Computer erst wieder zur Verfügung, wenn du dich erneut anmeldest.</translation>
        </message>
        <message>
            <source>Permanently delete your Kelvane account?</source>
            <translation>Dein Kelvane-Konto endgültig löschen?</translation>
        </message>
        <message>
            <source>This permanently erases your Kelvane account and all associated data across every device.</source>
            <translation>Dadurch werden dein Kelvane-Konto und alle zugehörigen Daten auf allen Geräten endgültig gelöscht.</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>Das kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Delete My Account</source>
            <translation>Mein Konto löschen</translation>
        </message>
        <message>
            <source>Deleting…</source>
            <translation>Wird gelöscht…</translation>
        </message>
        <message>
            <source>Couldn't delete your account. Check your connection and try again.</source>
            <translation>Dein Konto konnte nicht gelöscht werden. Prüfe deine Verbindung und versuche es erneut.</translation>
        </message>
        <message>
            <source>✓ Connected</source>
            <translation>✓ Verbunden</translation>
        </message>
        <message>
            <source>✗ No response</source>
            <translation>✗ Keine Antwort</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>Verbinde…</translation>
        </message>
        <message>
            <source>ATEM Switcher</source>
            <translation>ATEM-Bildmischer</translation>
        </message>
        <message>
            <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
            <translation>Steuerung eines Blackmagic ATEM über UDP. Verknüpfe Makros / Eingänge mit Cues, um per Klick umzuschalten.</translation>
        </message>
        <message>
            <source>Enable ATEM</source>
            <translation>ATEM aktivieren</translation>
        </message>
        <message>
            <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
            <translation>Ist das aktiviert, bekommt „Cue bearbeiten“ eine Zeile BILDMISCHER: Gib einem Cue eine Eingangsnummer, und der ATEM schaltet darauf, sobald der Cue live geht. Makros auslösen wird nicht angeboten – dieser Befehl wurde nie an echter Hardware bestätigt, und ein Cue, der mitten im Gottesdienst ein Schwarzbild auslöst, ist schlimmer als einer, der nichts tut.</translation>
        </message>
        <message>
            <source>Host</source>
            <translation>Host</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Test connection</source>
            <translation>Verbindung testen</translation>
        </message>
        <message>
            <source>Open Detection Settings…</source>
            <translation>Erkennungseinstellungen öffnen…</translation>
        </message>
        <message>
            <source>default</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>%1 ch · %2 Hz</source>
            <translation>%1 Kan. · %2 Hz</translation>
        </message>
        <message>
            <source>ACTIVE</source>
            <translation>AKTIV</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
            <translation>Ausführliche Audio-Einstellungen findest du unter Erkennung → Erkennungseinstellungen…</translation>
        </message>
        <message>
            <source>Transcription input device</source>
            <translation>Eingangsgerät für die Mitschrift</translation>
        </message>
        <message>
            <source>Re-scan audio devices</source>
            <translation>Audiogeräte neu suchen</translation>
        </message>
        <message>
            <source>Pick the mic or interface Kelvane should listen to during transcription. Default (system input) is starred.</source>
            <translation>Wähle das Mikrofon oder Interface, dem Kelvane bei der Mitschrift zuhören soll. Der Standard (Systemeingang) ist mit einem Stern markiert.</translation>
        </message>
        <message>
            <source>No audio input devices found.</source>
            <translation>Keine Audio-Eingangsgeräte gefunden.</translation>
        </message>
        <message>
            <source>Detection</source>
            <translation>Erkennung</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>PREFERENCES</source>
            <translation>EINSTELLUNGEN</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Bibel</translation>
        </message>
        <message>
            <source>ATEM</source>
            <translation>ATEM</translation>
        </message>
        <message>
            <source>Hotkeys</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>ADVANCED</source>
            <translation>ERWEITERT</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Netzwerk</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Updates</translation>
        </message>
        <message>
            <source>Show advanced</source>
            <translation>Erweiterte anzeigen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Systemstandard</translation>
        </message>
        <message>
            <source>Send anonymous usage metrics</source>
            <translation>Anonyme Nutzungsdaten senden</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Takes effect when Kelvane restarts. This is separate from the speech language in Detection Settings.</source>
            <translation>Wird nach einem Neustart von Kelvane wirksam. Unabhängig von der Sprache der Spracherkennung in den Erkennungseinstellungen.</translation>
        </message>
        <message>
            <source>Auto-start detection on launch</source>
            <translation>Erkennung beim Start automatisch starten</translation>
        </message>
        <message>
            <source>Sending heard scripture straight to the output is Detection → Detection Settings → Scripture to Program.</source>
            <translation>Gehörte Bibeltexte direkt auf die Ausgabe zu schicken, stellst du unter Erkennung → Erkennungseinstellungen → Bibeltext auf Programm ein.</translation>
        </message>
        <message>
            <source>Manage media automatically</source>
            <translation>Medien automatisch verwalten</translation>
        </message>
        <message>
            <source>Copies imported media into the app so shows don't break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
            <translation>Kopiert importierte Medien in Kelvane, damit nichts kaputtgeht, wenn die Originaldatei verschoben oder gelöscht wird oder auf einem abgezogenen Laufwerk liegt. Aus = auf die Originaldateien verweisen.</translation>
        </message>
        <message>
            <source>CCLI license number</source>
            <translation>CCLI-Lizenznummer</translation>
        </message>
        <message>
            <source>e.g. 1234567</source>
            <translation>z. B. 1234567</translation>
        </message>
        <message>
            <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
            <translation>Wird klein in der Ecke der projizierten Liedfolien angezeigt, wie es die CCLI-Lizenz verlangt. Leer lassen, um nichts anzuzeigen. Lieder haben außerdem ihre eigene CCLI-Nummer, ein eigenes Feld im Lied.</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>Liednutzung exportieren (CSV)…</translation>
        </message>
        <message>
            <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
            <translation>Jedes Lied, das live war, nach Datum, mit seiner CCLI-Liednummer – für deinen CCLI-Nutzungsbericht.</translation>
        </message>
        <message>
            <source>Active translation:  KJV</source>
            <translation>Aktive Übersetzung:  KJV</translation>
        </message>
        <message>
            <source>Available translations:</source>
            <translation>Verfügbare Übersetzungen:</translation>
        </message>
        <message>
            <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so Kelvane ships public-domain Bibles and offers licensed ones through Download translations.</source>
            <translation>Eigene Übersetzungsdateien können nicht eingespielt werden. Die Weitergabe der meisten Übersetzungen ist eine Lizenzfrage, daher liefert Kelvane gemeinfreie Bibeln mit und bietet lizenzierte über „Übersetzungen herunterladen“ an.</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>Übersetzungen herunterladen…</translation>
        </message>
        <message>
            <source>Shortcuts are listed beside their entries in the menu bar.</source>
            <translation>Die Tastenkürzel stehen in der Menüleiste neben ihren Einträgen.</translation>
        </message>
        <message>
            <source>Read from the menu bar, so this list is whatever the app actually binds.</source>
            <translation>Aus der Menüleiste gelesen – diese Liste zeigt also genau die Kürzel, die wirklich gelten.</translation>
        </message>
        <message>
            <source>No shortcuts are bound.</source>
            <translation>Keine Tastenkürzel belegt.</translation>
        </message>
        <message>
            <source>Send the audience output as an NDI stream over the local network.</source>
            <translation>Die Saalausgabe als NDI-Stream über das lokale Netzwerk senden.</translation>
        </message>
        <message>
            <source>NDI runtime ready</source>
            <translation>NDI-Laufzeit bereit</translation>
        </message>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>NDI SDK NICHT INSTALLIERT</translation>
        </message>
        <message>
            <source>Kelvane sends through the NDI runtime that the free NDI Tools install. Download NDI Tools for %1 from the NDI web site, run the installer, then quit and relaunch Kelvane. The NDI badge in the top bar lights up once the runtime is found.</source>
            <translation>Kelvane sendet über die NDI-Laufzeit, die mit den kostenlosen NDI Tools installiert wird. Lade die NDI Tools für %1 von der NDI-Website herunter, führe den Installer aus, beende Kelvane und starte es neu. Das NDI-Symbol oben leuchtet, sobald die Laufzeit gefunden wurde.</translation>
        </message>
        <message>
            <source>Install NDI runtime…</source>
            <translation>NDI-Laufzeit installieren…</translation>
        </message>
        <message>
            <source>Local interfaces (for remote operator tablets)</source>
            <translation>Lokale Netzwerkadressen (für Tablets zur Fernbedienung)</translation>
        </message>
        <message>
            <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
            <translation>Eine Fernbedienungs-App erreicht das Dashboard unter einer dieser Adressen.</translation>
        </message>
        <message>
            <source>Current version:  %1</source>
            <translation>Aktuelle Version:  %1</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Nach Updates suchen…</translation>
        </message>
        <message>
            <source>How Kelvane listens and recognises songs is set in Detection Settings.</source>
            <translation>Wie Kelvane zuhört und Lieder erkennt, stellst du in den Erkennungseinstellungen ein.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramStart</name>
        <message>
            <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
            <translation>Kelvane läuft bereits mit dieser Bibliothek, reagiert aber nicht. Schließe es oder warte, bis es reagiert, und starte Kelvane dann erneut.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramTile</name>
        <message>
            <source>(empty)</source>
            <translation>(leer)</translation>
        </message>
        <message>
            <source>PROGRAM</source>
            <translation>PROGRAMM</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>BEREIT</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>LIVE</translation>
        </message>
    </context>
    <context>
        <name>ryx::PropOverlayEditorDialog</name>
        <message>
            <source>Logo / Watermark</source>
            <translation>Logo / Wasserzeichen</translation>
        </message>
        <message>
            <source>LOGO / WATERMARK</source>
            <translation>LOGO / WASSERZEICHEN</translation>
        </message>
        <message>
            <source>Show on output</source>
            <translation>Auf der Ausgabe zeigen</translation>
        </message>
        <message>
            <source>No image selected</source>
            <translation>Kein Bild gewählt</translation>
        </message>
        <message>
            <source>Choose Image…</source>
            <translation>Bild wählen…</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>Top Left</source>
            <translation>Oben links</translation>
        </message>
        <message>
            <source>Top Right</source>
            <translation>Oben rechts</translation>
        </message>
        <message>
            <source>Bottom Left</source>
            <translation>Unten links</translation>
        </message>
        <message>
            <source>Bottom Right</source>
            <translation>Unten rechts</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Mitte</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Deckkraft</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>Rand</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Choose Logo Image</source>
            <translation>Logo-Bild wählen</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
            <translation>Bilder (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
        </message>
    </context>
    <context>
        <name>ryx::QuickScreensDialog</name>
        <message>
            <source>Quick Screen</source>
            <translation>Schnellnachricht</translation>
        </message>
        <message>
            <source>QUICK SCREEN</source>
            <translation>SCHNELLNACHRICHT</translation>
        </message>
        <message>
            <source>Text to push</source>
            <translation>Anzuzeigender Text</translation>
        </message>
        <message>
            <source>Route</source>
            <translation>Ziel</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>Saal</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Bühne</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>ZULETZT</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Type a message above to start a recent shelf.</source>
            <translation>Gib oben eine Nachricht ein, dann erscheint sie hier unter „Zuletzt“.</translation>
        </message>
        <message>
            <source>Clear screen</source>
            <translation>Bildschirm leeren</translation>
        </message>
        <message>
            <source>Push to %1</source>
            <translation>An %1 senden</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReadingPlansDialog</name>
        <message>
            <source>Reading Plans</source>
            <translation>Bibellesepläne</translation>
        </message>
        <message>
            <source>READING PLANS</source>
            <translation>BIBELLESEPLÄNE</translation>
        </message>
        <message>
            <source>Bible in a Year</source>
            <translation>Bibel in einem Jahr</translation>
        </message>
        <message>
            <source>Genesis &amp; Matthew</source>
            <translation>Genesis &amp; Matthäus</translation>
        </message>
        <message>
            <source>Psalms &amp; Proverbs (30-day)</source>
            <translation>Psalmen &amp; Sprüche (30 Tage)</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>TODAY · DAY %1</source>
            <translation>HEUTE · TAG %1</translation>
        </message>
        <message>
            <source>Add cue</source>
            <translation>Cue hinzufügen</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>Nicht in dieser Übersetzung</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>Hinzugefügt ✓</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReferenceScannerDialog</name>
        <message>
            <source>Reference Scanner</source>
            <translation>Bibelstellen-Scanner</translation>
        </message>
        <message>
            <source>REFERENCE SCANNER</source>
            <translation>BIBELSTELLEN-SCANNER</translation>
        </message>
        <message>
            <source>Pick a bulletin image, or skip straight to pasting its text.</source>
            <translation>Wähle ein Bild des Gemeindeblatts oder füge gleich seinen Text ein.</translation>
        </message>
        <message>
            <source>RECOGNIZED TEXT</source>
            <translation>ERKANNTER TEXT</translation>
        </message>
        <message>
            <source>Paste or type the bulletin text — references are detected as you edit. (OCR auto-fills this once a scanner backend is installed.)</source>
            <translation>Füge den Text des Gemeindeblatts ein oder tippe ihn – Bibelstellen werden beim Bearbeiten erkannt. (Mit installierter Texterkennung wird das Feld automatisch gefüllt.)</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.tiff *.bmp)</source>
            <translation>Bilder (*.png *.jpg *.jpeg *.tiff *.bmp)</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>Hinzugefügt ✓</translation>
        </message>
        <message numerus="yes">
            <source>%n REF(S) DETECTED</source>
            <translation>
                <numerusform>%n STELLE ERKANNT</numerusform>
                <numerusform>%n STELLEN ERKANNT</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::ReflowEditorDialog</name>
        <message>
            <source>Reflow</source>
            <translation>Umbrechen</translation>
        </message>
        <message>
            <source>REFLOW</source>
            <translation>UMBRECHEN</translation>
        </message>
        <message>
            <source>(no live cue)</source>
            <translation>(kein Cue live)</translation>
        </message>
        <message>
            <source>Add section</source>
            <translation>Teil hinzufügen</translation>
        </message>
        <message>
            <source>Edits save as you type</source>
            <translation>Änderungen werden beim Tippen gespeichert</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>Name des Teils</translation>
        </message>
        <message>
            <source>Delete this section</source>
            <translation>Diesen Teil löschen</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>ohne Titel</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change, with your edits kept.</source>
            <translation>Dieses Lied wurde an anderer Stelle geändert, während „Umbrechen“ offen war. Die Teile unten zeigen jetzt diese Änderung, deine Änderungen bleiben erhalten.</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change; your edit of %1 gave way to it.</source>
            <translation>Dieses Lied wurde an anderer Stelle geändert, während „Umbrechen“ offen war. Die Teile unten zeigen jetzt diese Änderung; deine Änderung an %1 wurde dadurch ersetzt.</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteAccessStore</name>
        <message>
            <source>This phone isn’t allowed yet — approve it on the computer.</source>
            <translation>Dieses Handy ist noch nicht zugelassen – bestätige es am Computer.</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteApprovalBanner</name>
        <message>
            <source>PHONE REMOTE</source>
            <translation>HANDY-FERNBEDIENUNG</translation>
        </message>
        <message>
            <source>Allow ‘%1’ to control Kelvane?</source>
            <translation>Darf „%1“ Kelvane steuern?</translation>
        </message>
        <message>
            <source>Until you answer, it can’t see or change anything.</source>
            <translation>Bis du antwortest, kann es nichts sehen und nichts ändern.</translation>
        </message>
        <message>
            <source>Deny</source>
            <translation>Ablehnen</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Erlauben</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemotePhonesPanel</name>
        <message>
            <source>Phone remote</source>
            <translation>Handy-Fernbedienung</translation>
        </message>
        <message>
            <source>Let phones connect (Kelvane Remote)</source>
            <translation>Handys verbinden lassen (Kelvane Remote)</translation>
        </message>
        <message>
            <source>Off closes every phone’s connection.</source>
            <translation>Aus trennt die Verbindung aller Handys.</translation>
        </message>
        <message>
            <source>Approve new phones automatically</source>
            <translation>Neue Handys automatisch zulassen</translation>
        </message>
        <message>
            <source>Any phone on this network could then control Kelvane.</source>
            <translation>Dann könnte jedes Handy in diesem Netzwerk Kelvane steuern.</translation>
        </message>
        <message>
            <source>A phone is recognised by the key this computer gave it — if it loses the key, it asks again.</source>
            <translation>Ein Handy wird am Schlüssel erkannt, den dieser Computer ihm gegeben hat – verliert es den Schlüssel, fragt es erneut.</translation>
        </message>
        <message>
            <source>Approved phones</source>
            <translation>Zugelassene Handys</translation>
        </message>
        <message>
            <source>No phones approved yet.</source>
            <translation>Noch keine Handys zugelassen.</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Turned away this session</source>
            <translation>In dieser Sitzung abgewiesen</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Erlauben</translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxDocumentIO</name>
        <message>
            <source>Current Service</source>
            <translation>Aktueller Gottesdienst</translation>
        </message>
        <message>
            <source>The running order at backup time</source>
            <translation>Der Ablauf zum Zeitpunkt der Sicherung</translation>
        </message>
        <message>
            <source>Backed up %1 · %2 · %3 to Documents › Kelvane</source>
            <translation>%1 · %2 · %3 unter Dokumente › Kelvane gesichert</translation>
        </message>
        <message>
            <source> — %1 couldn't be written</source>
            <translation> – %1 konnte nicht geschrieben werden</translation>
        </message>
        <message numerus="yes">
            <source>%n song(s)</source>
            <translation>
                <numerusform>%n Lied</numerusform>
                <numerusform>%n Lieder</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n theme(s)</source>
            <translation>
                <numerusform>%n Design</numerusform>
                <numerusform>%n Designs</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n service(s)</source>
            <translation>
                <numerusform>%n Gottesdienst</numerusform>
                <numerusform>%n Gottesdienste</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source> — %n media file(s) couldn't be restored</source>
            <translation>
                <numerusform> – %n Mediendatei konnte nicht wiederhergestellt werden</numerusform>
                <numerusform> – %n Mediendateien konnten nicht wiederhergestellt werden</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxPackage</name>
        <message>
            <source>couldn't create a temporary folder</source>
            <translation>ein temporärer Ordner konnte nicht angelegt werden</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScreenSetupDialog</name>
        <message>
            <source>  ADVANCED — RENDERER · NDI</source>
            <translation>  ERWEITERT – DARSTELLUNG · NDI</translation>
        </message>
        <message>
            <source>RENDERER</source>
            <translation>DARSTELLUNG</translation>
        </message>
        <message>
            <source>Draw without the graphics card</source>
            <translation>Ohne Grafikkarte zeichnen</translation>
        </message>
        <message>
            <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when Kelvane restarts.</source>
            <translation>Langsamer, behebt aber eine schwarze, zerrissene oder flackernde Ausgabe auf einem Rechner mit unzuverlässigem Grafiktreiber. Wird nach einem Neustart von Kelvane wirksam.</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Run the NDI install step, then relaunch Kelvane.</source>
            <translation>NDI SDK nicht installiert. Führe den NDI-Installationsschritt aus und starte Kelvane neu.</translation>
        </message>
        <message>
            <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen's name, stage screens included.</source>
            <translation>Jeder Bildschirm kann als NDI-Quelle gesendet werden: links auswählen, sein Ziel anklicken und NDI wählen. Gesendet wird unter dem Namen des Bildschirms, auch bei Bühnenbildschirmen.</translation>
        </message>
        <message>
            <source>Overlay source with transparency</source>
            <translation>Overlay-Quelle mit Transparenz</translation>
        </message>
        <message>
            <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as "%1".</source>
            <translation>Nur Bauchbinden und Logo auf transparentem Hintergrund, für vMix, OBS, ATEM oder TriCaster. Erscheint als „%1“.</translation>
        </message>
        <message>
            <source>OUTPUT ROUTING</source>
            <translation>AUDIO-ZUORDNUNG</translation>
        </message>
        <message>
            <source>Congregation speakers — media and video audio.</source>
            <translation>Lautsprecher im Saal – Ton von Medien und Videos.</translation>
        </message>
        <message>
            <source>Stage wedge / IEM feed. The same cue, its own device.</source>
            <translation>Bühnenmonitor / In-Ear. Derselbe Cue, eigenes Gerät.</translation>
        </message>
        <message>
            <source>Spatial Audio</source>
            <translation>Raumklang</translation>
        </message>
        <message>
            <source>HRTF-rendered positioning, through the binaural device.</source>
            <translation>Räumliche Positionierung (HRTF) über das binaurale Gerät.</translation>
        </message>
        <message>
            <source>Operator headphones — spatial preview.</source>
            <translation>Kopfhörer der Technik – räumliche Vorschau.</translation>
        </message>
        <message>
            <source>Spatial audio plays only on the computer's default sound output, so these headphones stay silent. To hear it, make them the default output in the system's sound settings.</source>
            <translation>Raumklang läuft nur über die Standard-Tonausgabe des Computers, daher bleiben diese Kopfhörer stumm. Um ihn zu hören, mach sie in den Toneinstellungen des Systems zur Standardausgabe.</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>DOLMETSCHEN</translation>
        </message>
        <message>
            <source>Routing only — no interpreter feed is captured yet, on either platform.</source>
            <translation>Nur Zuordnung – ein Dolmetscher-Signal wird noch nicht aufgenommen, auf keinem System.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Systemstandard</translation>
        </message>
        <message>
            <source>Assigned device not connected</source>
            <translation>Zugewiesenes Gerät nicht verbunden</translation>
        </message>
        <message>
            <source>No device</source>
            <translation>Kein Gerät</translation>
        </message>
        <message>
            <source>Where this voice sits around the listener.</source>
            <translation>Wo diese Stimme um die Zuhörenden herum klingt.</translation>
        </message>
        <message>
            <source>Language code (es, fr, yo…)</source>
            <translation>Sprachcode (es, fr, yo…)</translation>
        </message>
        <message>
            <source>Add language</source>
            <translation>Sprache hinzufügen</translation>
        </message>
        <message>
            <source>Use a short language code, such as es, fr or yo.</source>
            <translation>Verwende einen kurzen Sprachcode, etwa es, fr oder yo.</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>LIVE</translation>
        </message>
        <message>
            <source>SDI</source>
            <translation>SDI</translation>
        </message>
        <message>
            <source>UNASSIGNED</source>
            <translation>NICHT ZUGEORDNET</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Umbenennen…</translation>
        </message>
        <message>
            <source>New screen — its own layers and theme</source>
            <translation>Neuer Bildschirm – eigene Ebenen und eigenes Design</translation>
        </message>
        <message>
            <source>Another output — same content, second destination</source>
            <translation>Weitere Ausgabe – gleicher Inhalt, zweites Ziel</translation>
        </message>
        <message>
            <source>Removed “%1”</source>
            <translation>„%1“ entfernt</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>COLOR ADJUSTMENTS</source>
            <translation>FARBKORREKTUR</translation>
        </message>
        <message>
            <source>Reset brightness, saturation, and contrast to identity.</source>
            <translation>Helligkeit, Sättigung und Kontrast auf neutral zurücksetzen.</translation>
        </message>
        <message>
            <source>Corner-pin keystone correction</source>
            <translation>Trapezkorrektur über die Ecken</translation>
        </message>
        <message>
            <source>Drag the four corner handles to keystone-correct the projected image. Hold %1 while dragging for fine adjustment.</source>
            <translation>Zieh die vier Eckpunkte, um das projizierte Bild zu entzerren. Halte beim Ziehen %1 gedrückt, um fein einzustellen.</translation>
        </message>
        <message>
            <source>Click to choose where this screen goes</source>
            <translation>Klicke, um zu wählen, wohin dieser Bildschirm geht</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Bühne</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>Saal</translation>
        </message>
        <message>
            <source>SPLIT SLICE</source>
            <translation>TEILBILD</translation>
        </message>
        <message>
            <source>%1 slices — this display is slice 1 of %1. Order follows the screen list.</source>
            <translation>%1 Teilbilder – dieser Bildschirm ist Teil 1 von %1. Die Reihenfolge folgt der Bildschirmliste.</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Achse</translation>
        </message>
        <message>
            <source>HORIZONTAL</source>
            <translation>HORIZONTAL</translation>
        </message>
        <message>
            <source>VERTICAL</source>
            <translation>VERTIKAL</translation>
        </message>
        <message>
            <source>Screen Color</source>
            <translation>Bildschirmfarbe</translation>
        </message>
        <message>
            <source>Not in use — nothing opens</source>
            <translation>Nicht verwendet – nichts öffnet sich</translation>
        </message>
        <message>
            <source>Windowed — a window on this PC</source>
            <translation>Im Fenster – ein Fenster auf diesem PC</translation>
        </message>
        <message>
            <source>NDI — send over the network</source>
            <translation>NDI – über das Netzwerk senden</translation>
        </message>
        <message>
            <source>TRANSPARENCY</source>
            <translation>TRANSPARENZ</translation>
        </message>
        <message>
            <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen's Look does not draw comes through clear, so the switcher lays it over camera.</source>
            <translation>Ein normales Signal wird auf Schwarz gezeichnet, das ein Bildmischer nicht freistellen kann. Mit Transparenz gesendet, bleibt alles durchsichtig, was der Look dieses Bildschirms nicht zeichnet – so legt der Mischer es über das Kamerabild.</translation>
        </message>
        <message>
            <source>Off — draw on black</source>
            <translation>Aus – auf Schwarz zeichnen</translation>
        </message>
        <message>
            <source>Straight</source>
            <translation>Straight</translation>
        </message>
        <message>
            <source>Premultiplied</source>
            <translation>Premultiplied</translation>
        </message>
        <message>
            <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
            <translation>Die meisten NDI-Empfänger erwarten „Straight“. Wähle „Premultiplied“ nur, wenn deiner es verlangt – sonst werden weiche Kanten zu dunkel freigestellt.</translation>
        </message>
        <message>
            <source>Stage Layout</source>
            <translation>Bühnen-Layout</translation>
        </message>
        <message>
            <source>Follow the live layout</source>
            <translation>Dem Live-Layout folgen</translation>
        </message>
        <message>
            <source>Leave this following the live layout unless this screen needs its own.</source>
            <translation>Lass das auf „Dem Live-Layout folgen“, es sei denn, dieser Bildschirm braucht ein eigenes.</translation>
        </message>
        <message>
            <source>Hardware</source>
            <translation>Hardware</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Corner Pin</source>
            <translation>Eckpunkte</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>Ebenen</translation>
        </message>
        <message>
            <source>Stage Theme</source>
            <translation>Bühnen-Design</translation>
        </message>
        <message>
            <source>STAGE THEME</source>
            <translation>BÜHNEN-DESIGN</translation>
        </message>
        <message>
            <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
            <translation>Design für diese Bühnenausgabe ersetzen. Nützlich, wenn der Monitor für die Sprechenden größere Schrift, ein einfacheres Layout oder andere Farben braucht als der Saal.</translation>
        </message>
        <message>
            <source>DISPLAY MODE</source>
            <translation>ANZEIGEMODUS</translation>
        </message>
        <message>
            <source>Recommended for multi-display rigs.</source>
            <translation>Empfohlen bei mehreren Bildschirmen.</translation>
        </message>
        <message>
            <source>Remove this output</source>
            <translation>Diese Ausgabe entfernen</translation>
        </message>
        <message>
            <source>Screen Setup</source>
            <translation>Bildschirm-Einrichtung</translation>
        </message>
        <message>
            <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
            <translation>Ordne jede Ausgabe einem Bildschirm zu oder lass sie frei, um sie im Fenster laufen zu lassen.</translation>
        </message>
        <message>
            <source>Identify: Screens</source>
            <translation>Erkennen: Bildschirme</translation>
        </message>
        <message>
            <source>Flash a number on each connected display.</source>
            <translation>Auf jedem angeschlossenen Bildschirm kurz eine Nummer zeigen.</translation>
        </message>
        <message>
            <source>Identify: Outputs</source>
            <translation>Erkennen: Ausgaben</translation>
        </message>
        <message>
            <source>Flash each assigned output's role on its display.</source>
            <translation>Auf jedem Bildschirm kurz die Rolle seiner Ausgabe zeigen.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>No %1 screens.</source>
            <translation>Keine Bildschirme (%1).</translation>
        </message>
        <message>
            <source>DIAGNOSTICS</source>
            <translation>DIAGNOSE</translation>
        </message>
        <message>
            <source>Test Patterns…</source>
            <translation>Testbilder…</translation>
        </message>
        <message>
            <source>Flashes a test pattern on the selected output's assigned display.</source>
            <translation>Zeigt ein Testbild auf dem Bildschirm der gewählten Ausgabe.</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>Mirror %1</source>
            <translation>%1 spiegeln</translation>
        </message>
        <message>
            <source>%1  ·  not connected</source>
            <translation>%1  ·  nicht verbunden</translation>
        </message>
        <message>
            <source>Remove this mirror</source>
            <translation>Diese Spiegelung entfernen</translation>
        </message>
        <message>
            <source>No other display is connected.</source>
            <translation>Kein weiterer Bildschirm angeschlossen.</translation>
        </message>
        <message>
            <source>LAYER VISIBILITY</source>
            <translation>SICHTBARE EBENEN</translation>
        </message>
        <message>
            <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
            <translation>Ebenen auf dieser Ausgabe ausblenden, ohne den Rest zu verändern. Typisch für die Bühnenanzeige: Medien und Bibel ausblenden, damit die Sprechenden klaren Liedtext auf schwarzem Grund sehen, während der Saal das ganze Bild zeigt.</translation>
        </message>
        <message>
            <source>Mirror program as backdrop</source>
            <translation>Programm als Hintergrund spiegeln</translation>
        </message>
        <message>
            <source>When on, the audience output's slide renders behind the stage layout so musicians can see what's live without turning around.</source>
            <translation>Ist das an, erscheint die Folie der Saalausgabe hinter dem Bühnen-Layout, damit die Musiker sehen, was live ist, ohne sich umzudrehen.</translation>
        </message>
        <message>
            <source>This screen is no longer configured.</source>
            <translation>Dieser Bildschirm ist nicht mehr eingerichtet.</translation>
        </message>
        <message>
            <source>%1 — not connected</source>
            <translation>%1 – nicht verbunden</translation>
        </message>
        <message>
            <source>LED WALL</source>
            <translation>LED-WAND</translation>
        </message>
        <message>
            <source>Slice %1 of %2, tiled in screen-list order. Change the order by removing and re-adding screens.</source>
            <translation>Teil %1 von %2, aufgeteilt in der Reihenfolge der Bildschirmliste. Um die Reihenfolge zu ändern, Bildschirme entfernen und neu hinzufügen.</translation>
        </message>
        <message>
            <source>Every connected display is already assigned to this role.</source>
            <translation>Alle angeschlossenen Bildschirme sind dieser Rolle schon zugeordnet.</translation>
        </message>
        <message>
            <source>DISABLED</source>
            <translation>DEAKTIVIERT</translation>
        </message>
        <message>
            <source>ASSIGNED</source>
            <translation>ZUGEORDNET</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Bildschirm</translation>
        </message>
        <message>
            <source>Windowed</source>
            <translation>Im Fenster</translation>
        </message>
        <message>
            <source>Add to the stage role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>Zur Rolle „Bühne“ hinzufügen: ein neuer Bildschirm mit eigenem Inhalt oder ein weiteres Ziel für den vorhandenen Bildschirm.</translation>
        </message>
        <message>
            <source>Add to the audience role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>Zur Rolle „Saal“ hinzufügen: ein neuer Bildschirm mit eigenem Inhalt oder ein weiteres Ziel für den vorhandenen Bildschirm.</translation>
        </message>
        <message>
            <source>Turn every stage output on or off</source>
            <translation>Alle Bühnenausgaben ein- oder ausschalten</translation>
        </message>
        <message>
            <source>Turn every audience output on or off</source>
            <translation>Alle Saalausgaben ein- oder ausschalten</translation>
        </message>
        <message>
            <source>Turned every stage output on</source>
            <translation>Alle Bühnenausgaben eingeschaltet</translation>
        </message>
        <message>
            <source>Turned every audience output on</source>
            <translation>Alle Saalausgaben eingeschaltet</translation>
        </message>
        <message>
            <source>Turned every stage output off</source>
            <translation>Alle Bühnenausgaben ausgeschaltet</translation>
        </message>
        <message>
            <source>Turned every audience output off</source>
            <translation>Alle Saalausgaben ausgeschaltet</translation>
        </message>
        <message>
            <source>Stage %1</source>
            <translation>Bühne %1</translation>
        </message>
        <message>
            <source>Audience %1</source>
            <translation>Saal %1</translation>
        </message>
        <message>
            <source>Drives a separate stage display. Same content as the primary.</source>
            <translation>Steuert einen weiteren Bühnenbildschirm. Gleicher Inhalt wie der Hauptbildschirm.</translation>
        </message>
        <message>
            <source>Drives a separate audience display. Same content as the primary.</source>
            <translation>Steuert einen weiteren Saalbildschirm. Gleicher Inhalt wie der Hauptbildschirm.</translation>
        </message>
        <message>
            <source>Turn every stage output off</source>
            <translation>Alle Bühnenausgaben ausschalten</translation>
        </message>
        <message>
            <source>Turn every stage output on</source>
            <translation>Alle Bühnenausgaben einschalten</translation>
        </message>
        <message>
            <source>Turn every audience output off</source>
            <translation>Alle Saalausgaben ausschalten</translation>
        </message>
        <message>
            <source>Turn every audience output on</source>
            <translation>Alle Saalausgaben einschalten</translation>
        </message>
        <message>
            <source>Add another stage screen — mirrors the role's primary content on a second display.</source>
            <translation>Weiteren Bühnenbildschirm hinzufügen – zeigt den Hauptinhalt der Rolle auf einem zweiten Bildschirm.</translation>
        </message>
        <message>
            <source>Add another audience screen — mirrors the role's primary content on a second display.</source>
            <translation>Weiteren Saalbildschirm hinzufügen – zeigt den Hauptinhalt der Rolle auf einem zweiten Bildschirm.</translation>
        </message>
        <message>
            <source>Pick a second stage display.</source>
            <translation>Wähle einen zweiten Bühnenbildschirm.</translation>
        </message>
        <message>
            <source>Pick a second audience display.</source>
            <translation>Wähle einen zweiten Saalbildschirm.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScriptureStudyDialog</name>
        <message>
            <source>Scripture Study</source>
            <translation>Bibelstudium</translation>
        </message>
        <message>
            <source>Cross-references: openbible.info (Treasury of Scripture Knowledge), CC-BY.</source>
            <translation>Querverweise: openbible.info (Treasury of Scripture Knowledge), CC-BY.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>STUDY</source>
            <translation>STUDIUM</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>Vergleichen</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Anzeigen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>ÜBERSETZUNGEN</translation>
        </message>
        <message>
            <source>ONLINE</source>
            <translation>ONLINE</translation>
        </message>
        <message>
            <source>CROSS-REFERENCES  (%1)</source>
            <translation>QUERVERWEISE  (%1)</translation>
        </message>
        <message>
            <source>Display %1 live</source>
            <translation>%1 live zeigen</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>Nicht in dieser Übersetzung</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>Wird geladen…</translation>
        </message>
    </context>
    <context>
        <name>ryx::SetlistSuggesterDialog</name>
        <message>
            <source>Suggest Setlist</source>
            <translation>Liedauswahl vorschlagen</translation>
        </message>
        <message>
            <source>BRIEF</source>
            <translation>VORGABE</translation>
        </message>
        <message>
            <source>From recent transcript</source>
            <translation>Aus der letzten Mitschrift</translation>
        </message>
        <message>
            <source>SUGGESTIONS</source>
            <translation>VORSCHLÄGE</translation>
        </message>
        <message>
            <source>No suggestions yet — type a brief and tap Suggest.</source>
            <translation>Noch keine Vorschläge – gib eine Vorgabe ein und tippe auf „Vorschlagen“.</translation>
        </message>
        <message>
            <source>Sermon scripture, theme or keywords. Kelvane compares them with the tags, titles and lyrics in your library.</source>
            <translation>Predigttext, Thema oder Stichwörter. Kelvane vergleicht sie mit den Schlagwörtern, Titeln und Liedtexten in deiner Bibliothek.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ShellWindow</name>
        <message>
            <source>Heard scripture: %1</source>
            <translation>Bibelstelle gehört: %1</translation>
        </message>
        <message>
            <source>Detection: FOLLOW — it will change the screens again</source>
            <translation>Erkennung: FOLGEN – sie ändert die Bildschirme wieder</translation>
        </message>
        <message>
            <source>Detection: SUGGEST — it will only offer what it hears</source>
            <translation>Erkennung: VORSCHLAGEN – sie schlägt nur vor, was sie hört</translation>
        </message>
        <message>
            <source>Detection: HOLD — still listening, screens are yours</source>
            <translation>Erkennung: HALTEN – hört weiter zu, die Bildschirme gehören dir</translation>
        </message>
        <message>
            <source>Detection microphone back — listening again</source>
            <translation>Mikrofon der Erkennung wieder da – hört wieder zu</translation>
        </message>
        <message>
            <source>%1 is in your Library — added to the plan, not taken live.</source>
            <translation>%1 ist in deiner Bibliothek – zum Plan hinzugefügt, nicht live geschaltet.</translation>
        </message>
        <message>
            <source>Sounds like %1. It isn't in your Library — import it from SongSelect under your CCLI licence.</source>
            <translation>Klingt nach %1. Es ist nicht in deiner Bibliothek – importiere es mit deiner CCLI-Lizenz aus SongSelect.</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo, so Kelvane switched to the faster model.</source>
            <translation>Dieser PC kam mit Large v3 Turbo nicht mit, daher hat Kelvane auf das schnellere Modell gewechselt.</translation>
        </message>
        <message>
            <source>%1 is not in this translation.</source>
            <translation>%1 ist nicht in dieser Übersetzung.</translation>
        </message>
        <message>
            <source>%1 is live.</source>
            <translation>%1 ist live.</translation>
        </message>
        <message>
            <source>No speech model is set. Choose one in Detection Settings to start listening.</source>
            <translation>Kein Sprachmodell festgelegt. Wähle eins in den Erkennungseinstellungen, damit zugehört wird.</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>New Service</source>
            <translation>Neuer Gottesdienst</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>Neuer Cue…</translation>
        </message>
        <message>
            <source>New Song…</source>
            <translation>Neues Lied…</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>File…</source>
            <translation>Datei…</translation>
        </message>
        <message>
            <source>Planning Center…</source>
            <translation>Planning Center…</translation>
        </message>
        <message>
            <source>Public-Domain Hymns</source>
            <translation>Gemeinfreie Choräle</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Presentation…</source>
            <translation>Präsentation…</translation>
        </message>
        <message>
            <source>Current Service as Kelvane Playlist…</source>
            <translation>Aktuellen Gottesdienst als Kelvane-Playlist…</translation>
        </message>
        <message>
            <source>Back Up Library to Documents</source>
            <translation>Bibliothek in Dokumente sichern</translation>
        </message>
        <message>
            <source>Show Kelvane Folder</source>
            <translation>Kelvane-Ordner zeigen</translation>
        </message>
        <message>
            <source>Extras Download…</source>
            <translation>Zusatzinhalte herunterladen…</translation>
        </message>
        <message>
            <source>Preferences…</source>
            <translation>Einstellungen…</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Alles auswählen</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>An&amp;sicht</translation>
        </message>
        <message>
            <source>Command Palette</source>
            <translation>Befehlspalette</translation>
        </message>
        <message>
            <source>Quick Screen…</source>
            <translation>Schnellnachricht…</translation>
        </message>
        <message>
            <source>&amp;Output</source>
            <translation>&amp;Ausgabe</translation>
        </message>
        <message>
            <source>Screen Setup…</source>
            <translation>Bildschirm-Einrichtung…</translation>
        </message>
        <message>
            <source>Venues…</source>
            <translation>Orte…</translation>
        </message>
        <message>
            <source>Translation Overlay…</source>
            <translation>Übersetzungseinblendung…</translation>
        </message>
        <message>
            <source>Suggest Setlist…</source>
            <translation>Liedauswahl vorschlagen…</translation>
        </message>
        <message>
            <source>Stock Media…</source>
            <translation>Stockmedien…</translation>
        </message>
        <message>
            <source>Preaching Manager…</source>
            <translation>Predigt-Manager…</translation>
        </message>
        <message>
            <source>Reading Plans…</source>
            <translation>Bibellesepläne…</translation>
        </message>
        <message>
            <source>Reference Scanner…</source>
            <translation>Bibelstellen-Scanner…</translation>
        </message>
        <message>
            <source>Themes…</source>
            <translation>Designs…</translation>
        </message>
        <message>
            <source>Stage Layout…</source>
            <translation>Bühnen-Layout…</translation>
        </message>
        <message>
            <source>Next Slide</source>
            <translation>Nächste Folie</translation>
        </message>
        <message>
            <source>Previous Slide</source>
            <translation>Vorherige Folie</translation>
        </message>
        <message>
            <source>Toggle Blank</source>
            <translation>Schwarzbild ein/aus</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Stream…</source>
            <translation>Stream…</translation>
        </message>
        <message>
            <source>&amp;Workspace</source>
            <translation>Arbeitsbe&amp;reich</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Bühne</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>Lied</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Bibel</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>Looks</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>Ablaufplan</translation>
        </message>
        <message>
            <source>Toggle Media Tray</source>
            <translation>Medienleiste ein/aus</translation>
        </message>
        <message>
            <source>Toggle Audience Screen</source>
            <translation>Saalbildschirm ein/aus</translation>
        </message>
        <message>
            <source>Toggle Stage Screen</source>
            <translation>Bühnenbildschirm ein/aus</translation>
        </message>
        <message>
            <source>Start / Stop Remote Server</source>
            <translation>Fernbedienungs-Server starten / stoppen</translation>
        </message>
        <message>
            <source>Logo / Watermark…</source>
            <translation>Logo / Wasserzeichen…</translation>
        </message>
        <message>
            <source>Go On Air</source>
            <translation>Auf Sendung gehen</translation>
        </message>
        <message>
            <source>Hold / Resume Service</source>
            <translation>Gottesdienst anhalten / fortsetzen</translation>
        </message>
        <message>
            <source>End Service</source>
            <translation>Gottesdienst beenden</translation>
        </message>
        <message>
            <source>&amp;Detection</source>
            <translation>&amp;Erkennung</translation>
        </message>
        <message>
            <source>Toggle Listening</source>
            <translation>Zuhören ein/aus</translation>
        </message>
        <message>
            <source>Hold Detection</source>
            <translation>Erkennung halten</translation>
        </message>
        <message>
            <source>Detection Follows Live</source>
            <translation>Erkennung folgt live</translation>
        </message>
        <message>
            <source>Detection Suggests Only</source>
            <translation>Erkennung schlägt nur vor</translation>
        </message>
        <message>
            <source>Detection Settings…</source>
            <translation>Erkennungseinstellungen…</translation>
        </message>
        <message>
            <source>Learned Transcriptions…</source>
            <translation>Gelernte Mitschriften…</translation>
        </message>
        <message>
            <source>Auto (songs + scripture)</source>
            <translation>Automatisch (Lieder + Bibeltexte)</translation>
        </message>
        <message>
            <source>AUTO</source>
            <translation>AUTO</translation>
        </message>
        <message>
            <source>Songs Only</source>
            <translation>Nur Lieder</translation>
        </message>
        <message>
            <source>SONG</source>
            <translation>LIED</translation>
        </message>
        <message>
            <source>Bible Only</source>
            <translation>Nur Bibel</translation>
        </message>
        <message>
            <source>BIBLE</source>
            <translation>BIBEL</translation>
        </message>
        <message>
            <source>Share anonymous usage data</source>
            <translation>Anonyme Nutzungsdaten teilen</translation>
        </message>
        <message>
            <source>…including song titles</source>
            <translation>…einschließlich Liedtiteln</translation>
        </message>
        <message>
            <source>Ed&amp;itors</source>
            <translation>Ed&amp;itoren</translation>
        </message>
        <message>
            <source>Look Editor</source>
            <translation>Look-Editor</translation>
        </message>
        <message>
            <source>Reflow</source>
            <translation>Umbrechen</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>Abfolgen</translation>
        </message>
        <message>
            <source>Add a song cue first to build an arrangement.</source>
            <translation>Füge zuerst einen Lied-Cue hinzu, um eine Abfolge zu erstellen.</translation>
        </message>
        <message>
            <source>Lower Thirds</source>
            <translation>Bauchbinden</translation>
        </message>
        <message>
            <source>Background Inspector</source>
            <translation>Hintergrund-Einstellungen</translation>
        </message>
        <message>
            <source>Scripture Study</source>
            <translation>Bibelstudium</translation>
        </message>
        <message>
            <source>Past Recordings…</source>
            <translation>Frühere Aufnahmen…</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>Reveal Whisper Model Folder</source>
            <translation>Ordner der Whisper-Modelle zeigen</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Nach Updates suchen…</translation>
        </message>
        <message>
            <source>Sign In…</source>
            <translation>Anmelden…</translation>
        </message>
        <message>
            <source>What's New</source>
            <translation>Neuigkeiten</translation>
        </message>
        <message>
            <source>Welcome Tour</source>
            <translation>Willkommens-Tour</translation>
        </message>
        <message>
            <source>Slides and output</source>
            <translation>Folien und Ausgabe</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Library backed up</source>
            <translation>Bibliothek gesichert</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Show in Explorer</source>
            <translation>Im Explorer zeigen</translation>
        </message>
        <message>
            <source>Output closed</source>
            <translation>Ausgabe geschlossen</translation>
        </message>
        <message>
            <source>Output on external display</source>
            <translation>Ausgabe auf externem Bildschirm</translation>
        </message>
        <message>
            <source>Stage display closed</source>
            <translation>Bühnenanzeige geschlossen</translation>
        </message>
        <message>
            <source>Stage display shown</source>
            <translation>Bühnenanzeige eingeblendet</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>LIVE</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>STREAM</translation>
        </message>
        <message>
            <source>Your Library already has every hymn in the pack.</source>
            <translation>Deine Bibliothek enthält bereits alle Choräle aus dem Paket.</translation>
        </message>
        <message>
            <source>Added %1 public-domain hymns to your Library.</source>
            <translation>%1 gemeinfreie Choräle zur Bibliothek hinzugefügt.</translation>
        </message>
        <message>
            <source>Streaming live</source>
            <translation>Live-Stream läuft</translation>
        </message>
        <message>
            <source>Stream stopped</source>
            <translation>Stream gestoppt</translation>
        </message>
        <message>
            <source>Media error — </source>
            <translation>Medienfehler – </translation>
        </message>
        <message>
            <source>Audio — %1: %2</source>
            <translation>Audio – %1: %2</translation>
        </message>
        <message>
            <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
            <translation>„%1“ konnte nicht abgespielt werden – die Audiodatei fehlt oder ist nicht lesbar.</translation>
        </message>
        <message>
            <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
            <translation>Das Audiogerät für den Saal ist nicht verbunden – der Ton läuft über die Standardausgabe dieses PCs.</translation>
        </message>
        <message>
            <source>Remote stopped</source>
            <translation>Fernbedienung gestoppt</translation>
        </message>
        <message>
            <source>Remote: %1</source>
            <translation>Fernbedienung: %1</translation>
        </message>
        <message>
            <source>Remote: failed to bind :7001</source>
            <translation>Fernbedienung: Port 7001 konnte nicht geöffnet werden</translation>
        </message>
        <message>
            <source>Remote: %1  ·  %2 device(s)</source>
            <translation>Fernbedienung: %1  ·  %2 Gerät(e)</translation>
        </message>
        <message>
            <source>New service started.</source>
            <translation>Neuer Gottesdienst begonnen.</translation>
        </message>
        <message>
            <source>The running order is empty — add songs before exporting it.</source>
            <translation>Der Ablauf ist leer – füge Lieder hinzu, bevor du ihn exportierst.</translation>
        </message>
        <message>
            <source>Service</source>
            <translation>Gottesdienst</translation>
        </message>
        <message>
            <source>Export Service</source>
            <translation>Gottesdienst exportieren</translation>
        </message>
        <message>
            <source>Kelvane Playlist (*.ryxPlaylist)</source>
            <translation>Kelvane-Playlist (*.ryxPlaylist)</translation>
        </message>
        <message>
            <source>Exported from Kelvane</source>
            <translation>Aus Kelvane exportiert</translation>
        </message>
        <message>
            <source>Exported the service to %1</source>
            <translation>Gottesdienst nach %1 exportiert</translation>
        </message>
        <message>
            <source>Couldn't export the service: %1</source>
            <translation>Der Gottesdienst konnte nicht exportiert werden: %1</translation>
        </message>
        <message>
            <source>Export Presentation</source>
            <translation>Präsentation exportieren</translation>
        </message>
        <message>
            <source>Exported %1 cue(s) to %2</source>
            <translation>%1 Cue(s) nach %2 exportiert</translation>
        </message>
        <message>
            <source>Export failed: could not write %1</source>
            <translation>Export fehlgeschlagen: %1 konnte nicht geschrieben werden</translation>
        </message>
        <message>
            <source>%1 is not available in this build.</source>
            <translation>%1 ist in dieser Version nicht verfügbar.</translation>
        </message>
        <message>
            <source>NO VENUE</source>
            <translation>KEIN ORT</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>Ort wählen</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Click to see install instructions.</source>
            <translation>NDI SDK nicht installiert. Klicke für die Installationsanleitung.</translation>
        </message>
        <message>
            <source>%1 of %2 NDI screens are sending.</source>
            <translation>%1 von %2 NDI-Bildschirmen senden.</translation>
        </message>
        <message>
            <source>NDI ready — set a screen's destination to NDI in Screen Setup.</source>
            <translation>NDI bereit – stelle in der Bildschirm-Einrichtung das Ziel eines Bildschirms auf NDI.</translation>
        </message>
        <message numerus="yes">
            <source>%n screen(s) on the network.</source>
            <translation>
                <numerusform>%n Bildschirm im Netzwerk.</numerusform>
                <numerusform>%n Bildschirme im Netzwerk.</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting to the ATEM switcher…</source>
            <translation>Verbinde mit dem ATEM-Bildmischer…</translation>
        </message>
        <message>
            <source>The ATEM switcher is connected.</source>
            <translation>Der ATEM-Bildmischer ist verbunden.</translation>
        </message>
        <message>
            <source>The ATEM switcher is not answering. Trying again every %1 seconds.</source>
            <translation>Der ATEM-Bildmischer antwortet nicht. Neuer Versuch alle %1 Sekunden.</translation>
        </message>
        <message>
            <source>live</source>
            <translation>live</translation>
        </message>
        <message>
            <source>blanked</source>
            <translation>schwarz</translation>
        </message>
        <message>
            <source>disabled</source>
            <translation>deaktiviert</translation>
        </message>
        <message>
            <source>no display</source>
            <translation>kein Bildschirm</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>BEREIT</translation>
        </message>
        <message>
            <source>Toggle song/scripture detection</source>
            <translation>Erkennung von Liedern/Bibeltexten ein/aus</translation>
        </message>
        <message>
            <source>MIC LOST</source>
            <translation>MIKRO WEG</translation>
        </message>
        <message>
            <source>LISTENING</source>
            <translation>HÖRT ZU</translation>
        </message>
        <message>
            <source>OP MIC</source>
            <translation>TECH-MIKRO</translation>
        </message>
        <message>
            <source>MIC DENIED</source>
            <translation>MIKRO GESPERRT</translation>
        </message>
        <message>
            <source>Operator mic — voice commands. Click to start.</source>
            <translation>Technik-Mikrofon – Sprachbefehle. Klicken zum Starten.</translation>
        </message>
        <message>
            <source>Operator mic starting…</source>
            <translation>Technik-Mikrofon startet…</translation>
        </message>
        <message>
            <source>Operator mic active — say 'next', 'blank', 'show John 3:16'. Click to stop.</source>
            <translation>Technik-Mikrofon aktiv – sag „next“, „blank“, „show John 3:16“. Klicken zum Stoppen.</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>REC</translation>
        </message>
        <message>
            <source>START</source>
            <translation>START</translation>
        </message>
        <message>
            <source>Preparing speech model…</source>
            <translation>Sprachmodell wird vorbereitet…</translation>
        </message>
        <message>
            <source>Kelvane is loading its speech model so detection is ready when you start listening.</source>
            <translation>Kelvane lädt sein Sprachmodell, damit die Erkennung bereit ist, wenn du zuhören lässt.</translation>
        </message>
        <message>
            <source>STAGE</source>
            <translation>BÜHNE</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>BEARBEITEN</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>LOOKS</translation>
        </message>
        <message>
            <source>CUE PLAN</source>
            <translation>ABLAUFPLAN</translation>
        </message>
        <message>
            <source>EDITORS</source>
            <translation>EDITOREN</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>STOPP</translation>
        </message>
        <message>
            <source>SCENE</source>
            <translation>SZENE</translation>
        </message>
        <message>
            <source>ADD</source>
            <translation>NEU</translation>
        </message>
        <message>
            <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
            <translation>Aktuellen Zustand der Ausgabe (Cue, Look, Schwarzbild, Spuren) als Szene speichern.</translation>
        </message>
        <message>
            <source>Inbox — %1</source>
            <translation>Posteingang – %1</translation>
        </message>
        <message numerus="yes">
            <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
            <translation>
                <numerusform>Ablauf leeren und einen neuen Gottesdienst beginnen?

%n Cue wird entfernt. Lieder in deiner Bibliothek bleiben erhalten.</numerusform>
                <numerusform>Ablauf leeren und einen neuen Gottesdienst beginnen?

%n Cues werden entfernt. Lieder in deiner Bibliothek bleiben erhalten.</numerusform>
            </translation>
        </message>
        <message>
            <source>How sure Kelvane is of the lyrics it hears — green when sure enough to move on by itself.</source>
            <translation>Wie sicher Kelvane den gehörten Liedtext erkennt – grün, wenn es sicher genug ist, um von selbst weiterzugehen.</translation>
        </message>
        <message numerus="yes">
            <source>%n action(s) — click to trigger</source>
            <translation>
                <numerusform>%n Kommando – zum Auslösen klicken</numerusform>
                <numerusform>%n Kommandos – zum Auslösen klicken</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SignInPromptOverlay</name>
        <message>
            <source>Sign in to your Kelvane account</source>
            <translation>Bei deinem Kelvane-Konto anmelden</translation>
        </message>
        <message>
            <source>Unlock licensed Bibles, cloud sync, and priority support.</source>
            <translation>Lizenzierte Bibeln, Cloud-Synchronisierung und bevorzugten Support freischalten.</translation>
        </message>
        <message>
            <source>SIGN IN</source>
            <translation>ANMELDEN</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Verwerfen</translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideEditDialog</name>
        <message>
            <source>Edit Slide</source>
            <translation>Folie bearbeiten</translation>
        </message>
        <message>
            <source>Only text slides are editable from this dialog.</source>
            <translation>In diesem Dialog lassen sich nur Textfolien bearbeiten.</translation>
        </message>
        <message>
            <source>Section label (optional)</source>
            <translation>Name des Teils (optional)</translation>
        </message>
        <message>
            <source>e.g. Verse 1</source>
            <translation>z. B. Strophe 1</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>Zeilen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideGridDialog</name>
        <message>
            <source>Slide Grid</source>
            <translation>Folienraster</translation>
        </message>
        <message>
            <source>Click a slide to take it live.</source>
            <translation>Klicke eine Folie an, um sie live zu schalten.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>These slides were changed elsewhere while the grid was open. The grid now shows them as they are.</source>
            <translation>Diese Folien wurden an anderer Stelle geändert, während das Raster offen war. Das Raster zeigt sie jetzt im aktuellen Stand.</translation>
        </message>
        <message>
            <source>This cue was removed from the cue plan while the grid was open.</source>
            <translation>Dieser Cue wurde aus dem Ablaufplan entfernt, während das Raster offen war.</translation>
        </message>
        <message numerus="yes">
            <source>%n slide(s)</source>
            <translation>
                <numerusform>%n Folie</numerusform>
                <numerusform>%n Folien</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SongBankCard</name>
        <message>
            <source>Fingerprint your OWN recordings so Kelvane recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
            <translation>Erstelle Fingerabdrücke deiner EIGENEN Aufnahmen, damit Kelvane ein Lied am Klang erkennt – ideal für eigene Lieder oder Studioaufnahmen. Der Ton verlässt diesen Computer nie; gespeichert wird nur ein kompakter Fingerabdruck, nicht die Aufnahme selbst.</translation>
        </message>
        <message>
            <source>Add recordings…</source>
            <translation>Aufnahmen hinzufügen…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Reveal folder</source>
            <translation>Ordner zeigen</translation>
        </message>
        <message>
            <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
            <translation>Aufnahmen werden erkannt, sobald sie hinzugefügt sind. Die Klangerkennung läuft nur, solange das Archiv Aufnahmen enthält: Sie erkennt genau diese Aufnahmen, nie einen live singenden Chor. Nichts wird hochgeladen; es ist dein eigener Ton, auf diesem Rechner erfasst.</translation>
        </message>
        <message>
            <source>Some recordings could not be read</source>
            <translation>Einige Aufnahmen konnten nicht gelesen werden</translation>
        </message>
        <message>
            <source>Song Bank not saved</source>
            <translation>Liedarchiv nicht gespeichert</translation>
        </message>
        <message>
            <source>The Song Bank could not be saved. The recordings you added or removed will not be kept.</source>
            <translation>Das Liedarchiv konnte nicht gespeichert werden. Die hinzugefügten oder entfernten Aufnahmen werden nicht übernommen.</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongDocument</name>
        <message>
            <source>Untitled</source>
            <translation>Ohne Titel</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongSuggestionBanner</name>
        <message>
            <source>SONG HEARD</source>
            <translation>LIED GEHÖRT</translation>
        </message>
        <message>
            <source>Find on SongSelect</source>
            <translation>Auf SongSelect suchen</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Verwerfen</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongWorkspace</name>
        <message>
            <source>First slide</source>
            <translation>Erste Folie</translation>
        </message>
        <message>
            <source>Last slide</source>
            <translation>Letzte Folie</translation>
        </message>
        <message>
            <source>First and last</source>
            <translation>Erste und letzte</translation>
        </message>
        <message>
            <source>Every slide</source>
            <translation>Jede Folie</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
    </context>
    <context>
        <name>ryx::SplashOverlay</name>
        <message>
            <source>the room speaks. the slides follow.</source>
            <translation>der Raum spricht. die Folien folgen.</translation>
        </message>
        <message>
            <source>Starting…</source>
            <translation>Wird gestartet…</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Version %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageDisplayLayoutEditor</name>
        <message>
            <source>Stage Editor</source>
            <translation>Bühnen-Editor</translation>
        </message>
        <message>
            <source>STAGE EDITOR</source>
            <translation>BÜHNEN-EDITOR</translation>
        </message>
        <message>
            <source>+ Text</source>
            <translation>+ Text</translation>
        </message>
        <message>
            <source>+ Live</source>
            <translation>+ Live</translation>
        </message>
        <message>
            <source>+ Shape</source>
            <translation>+ Form</translation>
        </message>
        <message>
            <source>+ Image</source>
            <translation>+ Bild</translation>
        </message>
        <message>
            <source>+ Video</source>
            <translation>+ Video</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>Live schalten</translation>
        </message>
        <message>
            <source>Push this layout to the stage display.</source>
            <translation>Dieses Layout auf die Bühnenanzeige schicken.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>VORLAGEN</translation>
        </message>
        <message>
            <source>Pick a preset to start, drag slots to reposition, then Make Live.</source>
            <translation>Wähle zum Start eine Vorlage, zieh die Felder an ihren Platz und schalte dann live.</translation>
        </message>
        <message>
            <source>SAVED LAYOUTS</source>
            <translation>GESPEICHERTE LAYOUTS</translation>
        </message>
        <message>
            <source>Save current…</source>
            <translation>Aktuelles speichern…</translation>
        </message>
        <message>
            <source>INSPECTOR</source>
            <translation>EIGENSCHAFTEN</translation>
        </message>
        <message>
            <source>Choose video</source>
            <translation>Video wählen</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>Bild wählen</translation>
        </message>
        <message>
            <source>Choose %1</source>
            <translation>%1 wählen</translation>
        </message>
        <message>
            <source>Save Stage Layout</source>
            <translation>Bühnen-Layout speichern</translation>
        </message>
        <message>
            <source>Layout name</source>
            <translation>Name des Layouts</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Ohne Titel</translation>
        </message>
        <message>
            <source>Delete Layout</source>
            <translation>Layout löschen</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>Live ✓</translation>
        </message>
        <message>
            <source>This layout</source>
            <translation>Dieses Layout</translation>
        </message>
        <message>
            <source>Select a slot to edit</source>
            <translation>Wähle ein Feld zum Bearbeiten</translation>
        </message>
        <message>
            <source>LIVE TEXT</source>
            <translation>LIVE-TEXT</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXT</translation>
        </message>
        <message>
            <source>OBJECT</source>
            <translation>OBJEKT</translation>
        </message>
        <message>
            <source>Fill Color</source>
            <translation>Füllfarbe</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>FÜLLUNG</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>QUELLE</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>Datei wählen…</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>GRÖSSE</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Textfarbe</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>FARBE</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Fett</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>AUSRICHTUNG</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Mitte</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Text down keeps long verses inside the box instead of cutting them off.</source>
            <translation>„Text verkleinern“ hält lange Verse im Feld, statt sie abzuschneiden.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Text up or down</source>
            <translation>Text vergrößern oder verkleinern</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>Text vergrößern</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>Text verkleinern</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Skalierung</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Min.</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Max.</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>DECKKRAFT</translation>
        </message>
        <message>
            <source>FRAME (1920×1080)</source>
            <translation>RAHMEN (1920×1080)</translation>
        </message>
        <message>
            <source>Delete slot</source>
            <translation>Feld löschen</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageDisplayWindow</name>
        <message>
            <source>Image</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Kelvane Stage Display</source>
            <translation>Kelvane – Bühnenanzeige</translation>
        </message>
        <message>
            <source>Slide %1 of %2</source>
            <translation>Folie %1 von %2</translation>
        </message>
        <message>
            <source>Cue %1 of %2</source>
            <translation>Cue %1 von %2</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageEditorDialog</name>
        <message>
            <source>Stage Editor</source>
            <translation>Bühnen-Editor</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>Rückgängig (Strg+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>Wiederholen (Strg+Umschalt+Z)</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>Live schalten</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>LAYOUTS</source>
            <translation>LAYOUTS</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>OBJEKTE</translation>
        </message>
        <message>
            <source>Current Slide</source>
            <translation>Aktuelle Folie</translation>
        </message>
        <message>
            <source>Next Cue</source>
            <translation>Nächster Cue</translation>
        </message>
        <message>
            <source>Cue Title</source>
            <translation>Cue-Titel</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Uhr</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Form</translation>
        </message>
        <message>
            <source>INSPECTOR</source>
            <translation>EIGENSCHAFTEN</translation>
        </message>
        <message>
            <source>Select an object to edit, or add one from the sidebar.</source>
            <translation>Wähle ein Objekt zum Bearbeiten oder füge links eins hinzu.</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXT</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>GRÖSSE</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>FARBE</translation>
        </message>
        <message>
            <source>Object Color</source>
            <translation>Objektfarbe</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>POSITION</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>Objekt löschen</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>Live ✓</translation>
        </message>
        <message>
            <source>This stage screen</source>
            <translation>Dieser Bühnenbildschirm</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageWorkspace</name>
        <message>
            <source>No cue live</source>
            <translation>Kein Cue live</translation>
        </message>
        <message>
            <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
            <translation>Wähle links einen Cue – oder sing los, die automatische Erkennung springt hierher.</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>ALS NÄCHSTES</translation>
        </message>
    </context>
    <context>
        <name>ryx::StreamPanelDialog</name>
        <message>
            <source>Stream</source>
            <translation>Stream</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>STREAM</translation>
        </message>
        <message>
            <source>Live · %1 frames</source>
            <translation>Live · %1 Bilder</translation>
        </message>
        <message>
            <source>Stream shows</source>
            <translation>Der Stream zeigt</translation>
        </message>
        <message>
            <source>Lyrics and verses go out as lower thirds.</source>
            <translation>Liedtexte und Verse werden als Bauchbinden gesendet.</translation>
        </message>
        <message>
            <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
            <translation>Liedtexte und Verse werden bildschirmfüllend gesendet. Schalte in einem Design die Bauchbinden ein und gib diesem Bildschirm dieses Design, um den Sende-Look zu streamen.</translation>
        </message>
        <message>
            <source>Video Input</source>
            <translation>Videoeingang</translation>
        </message>
        <message>
            <source>Show camera as program layer</source>
            <translation>Kamera als Programm-Ebene zeigen</translation>
        </message>
        <message>
            <source>None (slide only)</source>
            <translation>Keiner (nur Folie)</translation>
        </message>
        <message>
            <source>Camera off</source>
            <translation>Kamera aus</translation>
        </message>
        <message>
            <source>Slide only — no camera selected</source>
            <translation>Nur Folie – keine Kamera gewählt</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>Audioeingang</translation>
        </message>
        <message>
            <source>None (no audio)</source>
            <translation>Keiner (kein Ton)</translation>
        </message>
        <message>
            <source>Mic, audio interface, mixer, or loopback (e.g. BlackHole) encoded as AAC alongside the video. None streams picture only — most platforms reject a video-only ingest.</source>
            <translation>Mikrofon, Audio-Interface, Mischpult oder Loopback (z. B. BlackHole), als AAC zusammen mit dem Video codiert. Bei „Keiner“ wird nur Bild gestreamt – die meisten Plattformen lehnen Video ohne Ton ab.</translation>
        </message>
        <message>
            <source>RTMP Destination</source>
            <translation>RTMP-Ziel</translation>
        </message>
        <message>
            <source>SERVER URL</source>
            <translation>SERVER-URL</translation>
        </message>
        <message>
            <source>STREAM KEY</source>
            <translation>STREAM-SCHLÜSSEL</translation>
        </message>
        <message>
            <source>stream key</source>
            <translation>Stream-Schlüssel</translation>
        </message>
        <message>
            <source>RESOLUTION</source>
            <translation>AUFLÖSUNG</translation>
        </message>
        <message>
            <source>BITRATE</source>
            <translation>BITRATE</translation>
        </message>
        <message>
            <source>%1 kbps</source>
            <translation>%1 kbit/s</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>The stream key was taken out of this address and put in the Stream Key field below.</source>
            <translation>Der Stream-Schlüssel wurde aus dieser Adresse entfernt und unten ins Feld „Stream-Schlüssel“ eingetragen.</translation>
        </message>
        <message>
            <source>Stop Stream</source>
            <translation>Stream stoppen</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>Live gehen</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>Live</translation>
        </message>
        <message>
            <source>Couldn't keep the stream key in the system keychain; it is used until Kelvane closes.</source>
            <translation>Der Stream-Schlüssel konnte nicht im Schlüsselbund des Systems gespeichert werden; er wird verwendet, bis Kelvane beendet wird.</translation>
        </message>
    </context>
    <context>
        <name>ryx::TelemetryConsentDialog</name>
        <message>
            <source>Help improve detection</source>
            <translation>Hilf, die Erkennung zu verbessern</translation>
        </message>
        <message>
            <source>Kelvane can send anonymous usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It's the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
            <translation>Kelvane kann anonyme Nutzungsdaten senden, damit wir sehen, wie gut das automatische Folgen wirklich funktioniert – ob es die richtige Folie trifft, wie schnell es reagiert und wie es auf Hardware wie deiner zurechtkommt. Nur so können wir Whisper auf dem Gerät und die Cloud-Erkennung in echten Gottesdiensten vergleichen.</translation>
        </message>
        <message>
            <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
            <translation>Nie gesendet: Ton, Mitschriften, Liedtexte, Folientexte, deine Dateien oder irgendetwas über deine Gemeinde oder ihre Mitglieder.</translation>
        </message>
        <message>
            <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
            <translation>Gesendet: welche Erkennung lief, wie oft sie richtig lag, Programm- und Systemversion sowie Fehlercodes.</translation>
        </message>
        <message>
            <source>Also include song titles</source>
            <translation>Auch Liedtitel senden</translation>
        </message>
        <message>
            <source>Optional. Helps us learn which songs detection struggles with.</source>
            <translation>Optional. Hilft uns zu erkennen, bei welchen Liedern die Erkennung Mühe hat.</translation>
        </message>
        <message>
            <source>You can change this any time in the Detection menu.</source>
            <translation>Du kannst das jederzeit im Menü „Erkennung“ ändern.</translation>
        </message>
        <message>
            <source>No thanks</source>
            <translation>Nein danke</translation>
        </message>
        <message>
            <source>Share anonymous data</source>
            <translation>Anonyme Daten teilen</translation>
        </message>
    </context>
    <context>
        <name>ryx::ThemeEditorDialog</name>
        <message>
            <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
            <translation>Hinter die Objekte wird nichts gezeichnet – für Bauchbinden und Key/Fill.</translation>
        </message>
        <message>
            <source>Choose…</source>
            <translation>Wählen…</translation>
        </message>
        <message>
            <source>Select an object to edit it, or add one below.</source>
            <translation>Wähle ein Objekt zum Bearbeiten oder füge unten eins hinzu.</translation>
        </message>
        <message>
            <source>LYRICS &amp; SCRIPTURE</source>
            <translation>LIEDTEXT &amp; BIBEL</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>AUSRICHTUNG</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Mitte</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>MARGIN</source>
            <translation>RAND</translation>
        </message>
        <message>
            <source>PANEL</source>
            <translation>FLÄCHE</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>AKZENT</translation>
        </message>
        <message>
            <source>Accent colour</source>
            <translation>Akzentfarbe</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXT</translation>
        </message>
        <message>
            <source>Text colour</source>
            <translation>Textfarbe</translation>
        </message>
        <message>
            <source>Shared by every lyric, Bible and Compare design in this theme.</source>
            <translation>Gilt für alle Liedtext-, Bibel- und Vergleichs-Gestaltungen in diesem Design.</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>BAUCHBINDE</translation>
        </message>
        <message>
            <source>Place by this theme's alignment and margin</source>
            <translation>Nach Ausrichtung und Rand dieses Designs platzieren</translation>
        </message>
        <message>
            <source>Place by each lower third's alignment and margin</source>
            <translation>Nach Ausrichtung und Rand der jeweiligen Bauchbinde platzieren</translation>
        </message>
        <message>
            <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
            <translation>An: Die Gestaltung rückt nach links, in die Mitte oder nach rechts und sitzt an dem Rand, den die jeweilige Bauchbinde verlangt. Aus: Sie bleibt genau dort, wo sie hier gezeichnet ist.</translation>
        </message>
        <message>
            <source>Choose background image</source>
            <translation>Hintergrundbild wählen</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
            <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Akzent</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Text (dim)</source>
            <translation>Text (gedämpft)</translation>
        </message>
        <message>
            <source>Panel</source>
            <translation>Fläche</translation>
        </message>
        <message>
            <source>Fixed colour</source>
            <translation>Feste Farbe</translation>
        </message>
        <message>
            <source>FOLLOW</source>
            <translation>FOLGEN</translation>
        </message>
        <message>
            <source>Follow each lower third's own colours, or fix one here</source>
            <translation>Den Farben der jeweiligen Bauchbinde folgen oder hier eine festlegen</translation>
        </message>
        <message>
            <source>Theme Editor</source>
            <translation>Design-Editor</translation>
        </message>
        <message>
            <source>Toggle rulers</source>
            <translation>Lineale ein/aus</translation>
        </message>
        <message>
            <source>Toggle centre + thirds guides</source>
            <translation>Hilfslinien für Mitte und Drittel ein/aus</translation>
        </message>
        <message>
            <source>Play the in, hold and out animation on a loop</source>
            <translation>Ein-, Halte- und Ausblend-Animation in Schleife abspielen</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>Rückgängig (Strg+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>Wiederholen (Strg+Umschalt+Z)</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>Aktiv setzen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Save these changes without changing which theme is live.</source>
            <translation>Diese Änderungen speichern, ohne zu ändern, welches Design live ist.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>OBJEKTE</translation>
        </message>
        <message>
            <source>Reset this theme's layout to the built-in default</source>
            <translation>Layout dieses Designs auf den eingebauten Standard zurücksetzen</translation>
        </message>
        <message>
            <source>Z-ORDER</source>
            <translation>REIHENFOLGE</translation>
        </message>
        <message>
            <source>ADD OBJECT</source>
            <translation>OBJEKT HINZUFÜGEN</translation>
        </message>
        <message>
            <source>Aa  Text</source>
            <translation>Aa  Text</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Form</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>Active</source>
            <translation>Aktiv</translation>
        </message>
        <message>
            <source>This theme is already driving the audience output.</source>
            <translation>Dieses Design steuert bereits die Saalausgabe.</translation>
        </message>
        <message>
            <source>Push this theme to the live audience output.</source>
            <translation>Dieses Design live auf die Saalausgabe schicken.</translation>
        </message>
        <message>
            <source>1 object</source>
            <translation>1 Objekt</translation>
        </message>
        <message>
            <source>%1 objects</source>
            <translation>%1 Objekte</translation>
        </message>
        <message>
            <source>This theme</source>
            <translation>Dieses Design</translation>
        </message>
        <message>
            <source>New theme</source>
            <translation>Neues Design</translation>
        </message>
        <message>
            <source>THEMES</source>
            <translation>DESIGNS</translation>
        </message>
        <message>
            <source>New lower third theme</source>
            <translation>Neues Bauchbinden-Design</translation>
        </message>
        <message>
            <source>LOWER THIRD THEMES</source>
            <translation>BAUCHBINDEN-DESIGNS</translation>
        </message>
        <message>
            <source>Add slide template</source>
            <translation>Folienvorlage hinzufügen</translation>
        </message>
        <message>
            <source>SLIDES</source>
            <translation>FOLIEN</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Theme removed</source>
            <translation>Design entfernt</translation>
        </message>
        <message>
            <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
            <translation>Das Design, das du bearbeitet hast, wurde im Hauptfenster gelöscht. Stattdessen wird das aktive Design gezeigt – deine ungespeicherten Änderungen am gelöschten Design wurden nicht gespeichert.</translation>
        </message>
        <message>
            <source>New Theme %1</source>
            <translation>Neues Design %1</translation>
        </message>
        <message>
            <source>New Lower Third Theme</source>
            <translation>Neues Bauchbinden-Design</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>Dieses Design löschen? Das kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>%1 Designs löschen? Das kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>Designs löschen</translation>
        </message>
        <message>
            <source>MOTION</source>
            <translation>BEWEGUNG</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Designed (keep)</source>
            <translation>Gestaltet (beibehalten)</translation>
        </message>
        <message>
            <source>IN</source>
            <translation>EIN</translation>
        </message>
        <message>
            <source>OUT</source>
            <translation>AUS</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>DAUER</translation>
        </message>
        <message>
            <source>DELAY</source>
            <translation>VERZÖGERUNG</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Linear</translation>
        </message>
        <message>
            <source>Ease in</source>
            <translation>Sanft beginnen</translation>
        </message>
        <message>
            <source>Ease out</source>
            <translation>Sanft enden</translation>
        </message>
        <message>
            <source>Ease in and out</source>
            <translation>Sanft beginnen und enden</translation>
        </message>
        <message>
            <source>Smooth stop</source>
            <translation>Weicher Stopp</translation>
        </message>
        <message>
            <source>Overshoot</source>
            <translation>Überschwingen</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Eigene</translation>
        </message>
        <message>
            <source>EASING</source>
            <translation>VERLAUF</translation>
        </message>
        <message>
            <source>Whole</source>
            <translation>Ganz</translation>
        </message>
        <message>
            <source>Letters</source>
            <translation>Buchstaben</translation>
        </message>
        <message>
            <source>Words</source>
            <translation>Wörter</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>STIL</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>Überblenden</translation>
        </message>
        <message>
            <source>Rise</source>
            <translation>Aufsteigen</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>Fallen</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Skalieren</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>Unschärfe</translation>
        </message>
        <message>
            <source>STAGGER</source>
            <translation>VERSATZ</translation>
        </message>
        <message>
            <source>SCALE</source>
            <translation>SKALIERUNG</translation>
        </message>
        <message>
            <source>This object</source>
            <translation>Dieses Objekt</translation>
        </message>
        <message>
            <source>Whole graphic</source>
            <translation>Ganze Grafik</translation>
        </message>
        <message>
            <source>ON NEXT</source>
            <translation>BEIM WECHSEL</translation>
        </message>
        <message>
            <source>Any</source>
            <translation>Unbegrenzt</translation>
        </message>
        <message>
            <source>Longer words shrink to fit this many lines before they spill over</source>
            <translation>Längere Wörter werden verkleinert, damit sie in so viele Zeilen passen, bevor sie überlaufen</translation>
        </message>
        <message>
            <source>MAX LINES</source>
            <translation>MAX. ZEILEN</translation>
        </message>
        <message>
            <source>Press Play to watch the whole lower third.</source>
            <translation>Drücke „Abspielen“, um die ganze Bauchbinde anzusehen.</translation>
        </message>
        <message>
            <source>No objects yet</source>
            <translation>Noch keine Objekte</translation>
        </message>
        <message>
            <source>Double-click to rename</source>
            <translation>Doppelklick zum Umbenennen</translation>
        </message>
        <message>
            <source>Bring forward</source>
            <translation>Nach vorne</translation>
        </message>
        <message>
            <source>Send backward</source>
            <translation>Nach hinten</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Einblenden</translation>
        </message>
        <message>
            <source>Rename object</source>
            <translation>Objekt umbenennen</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>No image chosen</source>
            <translation>Kein Bild gewählt</translation>
        </message>
        <message>
            <source>IMAGE</source>
            <translation>BILD</translation>
        </message>
        <message>
            <source>Choose image…</source>
            <translation>Bild wählen…</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>Bild wählen</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
            <translation>Bilder (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>DECKKRAFT</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Vorne</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Hinten</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>POSITION</translation>
        </message>
        <message>
            <source>Align left</source>
            <translation>Links ausrichten</translation>
        </message>
        <message>
            <source>Centre horizontally</source>
            <translation>Horizontal zentrieren</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>Rechts ausrichten</translation>
        </message>
        <message>
            <source>Align top</source>
            <translation>Oben ausrichten</translation>
        </message>
        <message>
            <source>Centre vertically</source>
            <translation>Vertikal zentrieren</translation>
        </message>
        <message>
            <source>Align bottom</source>
            <translation>Unten ausrichten</translation>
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
            <translation>B</translation>
        </message>
        <message>
            <source>H</source>
            <translation>H</translation>
        </message>
        <message>
            <source>ROTATE</source>
            <translation>DREHEN</translation>
        </message>
        <message>
            <source>BUILD (ENTRANCE)</source>
            <translation>AUFBAU (EINGANG)</translation>
        </message>
        <message>
            <source>Fade in</source>
            <translation>Einblenden</translation>
        </message>
        <message>
            <source>Slide up</source>
            <translation>Nach oben schieben</translation>
        </message>
        <message>
            <source>Slide down</source>
            <translation>Nach unten schieben</translation>
        </message>
        <message>
            <source>Slide left</source>
            <translation>Nach links schieben</translation>
        </message>
        <message>
            <source>Slide right</source>
            <translation>Nach rechts schieben</translation>
        </message>
        <message>
            <source>Scale in</source>
            <translation>Hineinzoomen</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>Objekt löschen</translation>
        </message>
        <message>
            <source>SHAPE</source>
            <translation>FORM</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>FÜLLUNG</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Füllung</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>ART</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>Rechteck</translation>
        </message>
        <message>
            <source>Round</source>
            <translation>Abgerundet</translation>
        </message>
        <message>
            <source>Pill</source>
            <translation>Pille</translation>
        </message>
        <message>
            <source>Oval</source>
            <translation>Oval</translation>
        </message>
        <message>
            <source>Size to text</source>
            <translation>An Text anpassen</translation>
        </message>
        <message>
            <source>Grow and shrink with the text, so a long name never overflows its bar</source>
            <translation>Wächst und schrumpft mit dem Text, damit ein langer Name nie über seinen Balken hinausläuft</translation>
        </message>
        <message>
            <source>SIDES</source>
            <translation>SEITEN</translation>
        </message>
        <message>
            <source>TOP/BOT</source>
            <translation>OBEN/UNTEN</translation>
        </message>
        <message>
            <source>STRIP</source>
            <translation>STREIFEN</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Oben</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Unten</translation>
        </message>
        <message>
            <source>THICK</source>
            <translation>DICKE</translation>
        </message>
        <message>
            <source>Lyrics</source>
            <translation>Liedtext</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Bibel</translation>
        </message>
        <message>
            <source>Static</source>
            <translation>Statisch</translation>
        </message>
        <message>
            <source>Animated</source>
            <translation>Animiert</translation>
        </message>
        <message>
            <source>Compare %1 Translations</source>
            <translation>%1 Übersetzungen vergleichen</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>Leer</translation>
        </message>
        <message>
            <source>Compare 2 Translations</source>
            <translation>2 Übersetzungen vergleichen</translation>
        </message>
        <message>
            <source>Compare 3 Translations</source>
            <translation>3 Übersetzungen vergleichen</translation>
        </message>
        <message>
            <source>Compare 4 Translations</source>
            <translation>4 Übersetzungen vergleichen</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>Bauchbinde</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplizieren</translation>
        </message>
        <message>
            <source>Use for %1</source>
            <translation>Für %1 verwenden</translation>
        </message>
        <message>
            <source>Reset layout</source>
            <translation>Layout zurücksetzen</translation>
        </message>
        <message>
            <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
            <translation>Die Objekte der Vorlage „%1“ durch das eingebaute Layout ersetzen?

Das lässt sich mit „Schließen“ nicht rückgängig machen – nutze „Rückgängig“, wenn du es dir anders überlegst.</translation>
        </message>
        <message>
            <source>Horizontal alignment</source>
            <translation>Horizontale Ausrichtung</translation>
        </message>
        <message>
            <source>Vertical alignment</source>
            <translation>Vertikale Ausrichtung</translation>
        </message>
        <message>
            <source>Stroke</source>
            <translation>Kontur</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Schatten</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Deckkraft</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Winkel</translation>
        </message>
        <message>
            <source>Offset</source>
            <translation>Versatz</translation>
        </message>
        <message>
            <source>Compare %1 — verse</source>
            <translation>%1 vergleichen – Vers</translation>
        </message>
        <message>
            <source>Compare %1 — translation</source>
            <translation>%1 vergleichen – Übersetzung</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>Name des Teils</translation>
        </message>
        <message>
            <source>Verse text</source>
            <translation>Verstext</translation>
        </message>
        <message>
            <source>Reference</source>
            <translation>Bibelstelle</translation>
        </message>
        <message>
            <source>Translation</source>
            <translation>Übersetzung</translation>
        </message>
        <message>
            <source>Reference and translation</source>
            <translation>Bibelstelle und Übersetzung</translation>
        </message>
        <message>
            <source>Subtitle</source>
            <translation>Untertitel</translation>
        </message>
        <message>
            <source>Custom text…</source>
            <translation>Eigener Text…</translation>
        </message>
        <message>
            <source>Text up or down</source>
            <translation>Text vergrößern oder verkleinern</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>Text vergrößern</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>Text verkleinern</translation>
        </message>
        <message>
            <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
            <translation>Füllt das Feld: so groß wie möglich, größer oder kleiner als die Schriftgröße.</translation>
        </message>
        <message>
            <source>Never smaller than the font size; grows into empty space.</source>
            <translation>Nie kleiner als die Schriftgröße; wächst in freien Platz.</translation>
        </message>
        <message>
            <source>Never larger than the font size; shrinks only when the text would overflow.</source>
            <translation>Nie größer als die Schriftgröße; schrumpft nur, wenn der Text überlaufen würde.</translation>
        </message>
        <message>
            <source>Always the font size above. Long text runs past the box.</source>
            <translation>Immer die Schriftgröße oben. Langer Text läuft über das Feld hinaus.</translation>
        </message>
        <message>
            <source>CONTENT</source>
            <translation>INHALT</translation>
        </message>
        <message>
            <source>Fixed text</source>
            <translation>Fester Text</translation>
        </message>
        <message>
            <source>Import a font file (.ttf / .otf / .ttc)</source>
            <translation>Schriftdatei importieren (.ttf / .otf / .ttc)</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Fett</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>Kursiv</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>Unterstrichen</translation>
        </message>
        <message>
            <source>Strikethrough</source>
            <translation>Durchgestrichen</translation>
        </message>
        <message>
            <source>Starting size — Scaling adjusts it to the box</source>
            <translation>Anfangsgröße – die Skalierung passt sie dem Feld an</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Schriftgröße</translation>
        </message>
        <message>
            <source>All Caps</source>
            <translation>Großbuchstaben</translation>
        </message>
        <message>
            <source>Capitalization</source>
            <translation>Groß-/Kleinschreibung</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Textfarbe</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Skalierung</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Min.</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Max.</translation>
        </message>
        <message>
            <source>Size limits</source>
            <translation>Größengrenzen</translation>
        </message>
        <message>
            <source>One word per line</source>
            <translation>Ein Wort pro Zeile</translation>
        </message>
        <message>
            <source>One character per line</source>
            <translation>Ein Zeichen pro Zeile</translation>
        </message>
        <message>
            <source>Remove line returns</source>
            <translation>Zeilenumbrüche entfernen</translation>
        </message>
        <message>
            <source>Replace line returns</source>
            <translation>Zeilenumbrüche ersetzen</translation>
        </message>
        <message>
            <source>Line Transform</source>
            <translation>Zeilen umwandeln</translation>
        </message>
        <message>
            <source>Replace with</source>
            <translation>Ersetzen durch</translation>
        </message>
        <message>
            <source>Import Fonts</source>
            <translation>Schriften importieren</translation>
        </message>
        <message>
            <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
            <translation>Schriften (*.ttf *.otf *.ttc *.otc)</translation>
        </message>
    </context>
    <context>
        <name>ryx::TimersSection</name>
        <message>
            <source>TIMERS</source>
            <translation>TIMER</translation>
        </message>
        <message>
            <source>SPEAKER TIMER</source>
            <translation>REDNER-TIMER</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>Timer stoppen</translation>
        </message>
        <message>
            <source>START SPEAKER TIMER</source>
            <translation>REDNER-TIMER STARTEN</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>DAUER</translation>
        </message>
        <message>
            <source>m</source>
            <translation>m</translation>
        </message>
        <message>
            <source>s</source>
            <translation>s</translation>
        </message>
        <message>
            <source>ROUTE</source>
            <translation>ZIEL</translation>
        </message>
        <message>
            <source>Optional label (e.g. Sermon)</source>
            <translation>Bezeichnung (optional, z. B. Predigt)</translation>
        </message>
        <message>
            <source>START</source>
            <translation>START</translation>
        </message>
        <message>
            <source>TIMER DISPLAY</source>
            <translation>TIMER-ANZEIGE</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>GRÖSSE</translation>
        </message>
        <message>
            <source>TIME-UP</source>
            <translation>ZEIT UM</translation>
        </message>
        <message>
            <source>TIME UP</source>
            <translation>ZEIT UM</translation>
        </message>
        <message>
            <source>ROUTE %1</source>
            <translation>ZIEL %1</translation>
        </message>
        <message>
            <source>CURRENT CUE — manual advance only</source>
            <translation>AKTUELLER CUE – nur manuell weiter</translation>
        </message>
        <message>
            <source>No cue live</source>
            <translation>Kein Cue live</translation>
        </message>
        <message>
            <source>CURRENT CUE — AUTO-ADVANCING IN</source>
            <translation>AKTUELLER CUE – AUTOMATISCH WEITER IN</translation>
        </message>
        <message>
            <source>No cues with auto-advance set. Add one in the cue editor (per-cue "Auto Advance" seconds).</source>
            <translation>Keine Cues mit automatischem Weiterschalten. Stelle es im Cue-Editor ein („Automatisch weiter“ in Sekunden).</translation>
        </message>
        <message>
            <source>AUTO-ADVANCE CUES</source>
            <translation>AUTOMATISCHE CUES</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranscriptSection</name>
        <message>
            <source>Sermon outline, scripture references, key points…</source>
            <translation>Predigtgliederung, Bibelstellen, Kernpunkte…</translation>
        </message>
        <message>
            <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
            <translation>Notizblock der Technik – Erinnerungen vor dem Gottesdienst, Cue-Anpassungen, Ton-Notizen…</translation>
        </message>
        <message>
            <source>TRANSCRIPT</source>
            <translation>MITSCHRIFT</translation>
        </message>
        <message>
            <source>SERMON</source>
            <translation>PREDIGT</translation>
        </message>
        <message>
            <source>NOTES</source>
            <translation>NOTIZEN</translation>
        </message>
        <message>
            <source>RE-ID</source>
            <translation>NEU ERKENNEN</translation>
        </message>
        <message>
            <source>TRANSCRIPT IDLE</source>
            <translation>MITSCHRIFT AUS</translation>
        </message>
        <message>
            <source>Start detection to see live transcription</source>
            <translation>Starte die Erkennung, um die Live-Mitschrift zu sehen</translation>
        </message>
        <message>
            <source>TRANSCRIPT LIVE</source>
            <translation>MITSCHRIFT LIVE</translation>
        </message>
        <message>
            <source>Listening…</source>
            <translation>Hört zu…</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranslationOverlayDialog</name>
        <message>
            <source>English</source>
            <translation>Englisch</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Spanisch</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Französisch</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portugiesisch</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Koreanisch</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>Chinesisch</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Arabisch</translation>
        </message>
        <message>
            <source>Translation Overlay</source>
            <translation>Übersetzungseinblendung</translation>
        </message>
        <message>
            <source>TRANSLATION OVERLAY</source>
            <translation>ÜBERSETZUNGSEINBLENDUNG</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXT</translation>
        </message>
        <message>
            <source>LANGUAGE</source>
            <translation>SPRACHE</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>POSITION</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>STIL</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>VORSCHAU</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>ryx::TransportKeys</name>
        <message>
            <source>Next slide, or next verse of a scripture cue</source>
            <translation>Nächste Folie oder nächster Vers eines Bibeltext-Cues</translation>
        </message>
        <message>
            <source>Previous slide, or previous verse of a scripture cue</source>
            <translation>Vorherige Folie oder vorheriger Vers eines Bibeltext-Cues</translation>
        </message>
        <message>
            <source>Slide row below</source>
            <translation>Folienreihe darunter</translation>
        </message>
        <message>
            <source>Slide row above</source>
            <translation>Folienreihe darüber</translation>
        </message>
        <message>
            <source>Blank or show the output</source>
            <translation>Ausgabe schwarz schalten oder zeigen</translation>
        </message>
        <message>
            <source>Play or pause a live video</source>
            <translation>Live-Video abspielen oder pausieren</translation>
        </message>
        <message>
            <source>Delete the selection</source>
            <translation>Auswahl löschen</translation>
        </message>
    </context>
    <context>
        <name>ryx::VenuesDialog</name>
        <message>
            <source>Venues</source>
            <translation>Orte</translation>
        </message>
        <message>
            <source>VENUES</source>
            <translation>ORTE</translation>
        </message>
        <message>
            <source>New venue name…</source>
            <translation>Name des neuen Orts…</translation>
        </message>
        <message>
            <source>Create venue from current screen + output config</source>
            <translation>Ort aus der aktuellen Bildschirm- und Ausgabe-Einrichtung anlegen</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>Ort wählen</translation>
        </message>
        <message>
            <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
            <translation>Oder gib links einen Namen ein, um die aktuelle Bildschirm- und Ausgabe-Einrichtung als neues Ortsprofil zu speichern.</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Switch to this venue</source>
            <translation>Zu diesem Ort wechseln</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>%1 profiles</source>
            <translation>%1 Profile</translation>
        </message>
        <message>
            <source>No venues yet.
Use the field above to capture
the current setup.</source>
            <translation>Noch keine Orte.
Mit dem Feld oben speicherst du
die aktuelle Einrichtung.</translation>
        </message>
        <message>
            <source>Rename venue</source>
            <translation>Ort umbenennen</translation>
        </message>
        <message>
            <source>Venue name</source>
            <translation>Name des Orts</translation>
        </message>
        <message>
            <source>There is already a venue called “%1”.</source>
            <translation>Es gibt bereits einen Ort namens „%1“.</translation>
        </message>
    </context>
    <context>
        <name>ryx::VideoTransportRow</name>
        <message>
            <source>Play / pause (Space)</source>
            <translation>Abspielen / Pause (Leertaste)</translation>
        </message>
        <message>
            <source>Drag to scrub the live video</source>
            <translation>Ziehen, um im Live-Video zu spulen</translation>
        </message>
        <message>
            <source>Output volume — click to set. This shows the volume, not the signal level.</source>
            <translation>Ausgabelautstärke – zum Einstellen klicken. Zeigt die Lautstärke, nicht den Signalpegel.</translation>
        </message>
        <message>
            <source>Loop this video</source>
            <translation>Dieses Video wiederholen</translation>
        </message>
        <message>
            <source>Mute / unmute</source>
            <translation>Stumm / Ton an</translation>
        </message>
    </context>
    <context>
        <name>ryx::WhatsNewDialog</name>
        <message>
            <source>What's New</source>
            <translation>Neuigkeiten</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Got it</source>
            <translation>Verstanden</translation>
        </message>
    </context>
</TS>
