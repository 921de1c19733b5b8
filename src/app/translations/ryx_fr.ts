<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>AudioTransportBar</name>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêt</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Lecture</translation>
        </message>
    </context>
    <context>
        <name>DialogChrome</name>
        <message>
            <source>Not implemented yet.</source>
            <translation>Pas encore disponible.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>MediaFileImporter</name>
        <message>
            <source>couldn't be added to the media library</source>
            <translation>n’a pas pu être ajouté à la médiathèque</translation>
        </message>
    </context>
    <context>
        <name>PasswordReveal</name>
        <message>
            <source>Show password</source>
            <translation>Afficher le mot de passe</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Masquer le mot de passe</translation>
        </message>
    </context>
    <context>
        <name>ProPresenterAdapter</name>
        <message>
            <source>no lyrics in it</source>
            <translation>ne contient aucune parole</translation>
        </message>
        <message>
            <source>no songs found</source>
            <translation>aucun chant trouvé</translation>
        </message>
        <message>
            <source>service “%1”</source>
            <translation>culte « %1 »</translation>
        </message>
        <message>
            <source>“%1” in the Library</source>
            <translation>« %1 » dans la bibliothèque</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Hex colour</source>
            <translation>Couleur hex</translation>
        </message>
    </context>
    <context>
        <name>RyxFileImporter</name>
        <message>
            <source>“%1” in the Library</source>
            <translation>« %1 » dans la bibliothèque</translation>
        </message>
        <message>
            <source>“%1” in the running order</source>
            <translation>« %1 » dans le déroulé</translation>
        </message>
    </context>
    <context>
        <name>ShellWindow</name>
        <message>
            <source>STG</source>
            <translation>SCÈ</translation>
        </message>
        <message>
            <source>MUL</source>
            <translation>MUL</translation>
        </message>
        <message>
            <source>CNF</source>
            <translation>RET</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>SAL</translation>
        </message>
        <message>
            <source>WINDOW</source>
            <translation>FENÊTRE</translation>
        </message>
    </context>
    <context>
        <name>SongFileImport</name>
        <message>
            <source>Imported ProPresenter Song</source>
            <translation>Chant ProPresenter importé</translation>
        </message>
        <message>
            <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
            <translation>Aucune parole trouvée : toutes les diapos de ce document sont vides (médias seuls ou modèle vierge).</translation>
        </message>
        <message>
            <source>Couldn't read %1.</source>
            <translation>Impossible de lire %1.</translation>
        </message>
        <message>
            <source>Couldn't parse as ChordPro / text</source>
            <translation>Lecture impossible en ChordPro ou en texte</translation>
        </message>
        <message>
            <source>Imported %1 from SongSelect.</source>
            <translation>%1 importé depuis SongSelect.</translation>
        </message>
        <message>
            <source>Imported as song</source>
            <translation>Importé comme chant</translation>
        </message>
        <message>
            <source>No lyrics in it</source>
            <translation>Aucune parole</translation>
        </message>
        <message>
            <source>Imported %1 slides (native)</source>
            <translation>%1 diapos importées (d’origine)</translation>
        </message>
        <message>
            <source>Imported as ProPresenter cue</source>
            <translation>Importé comme élément ProPresenter</translation>
        </message>
        <message>
            <source>No lyric text in this presentation</source>
            <translation>Aucune parole dans cette présentation</translation>
        </message>
        <message>
            <source>Imported “%1”</source>
            <translation>« %1 » importé</translation>
        </message>
        <message>
            <source>Imported as ProPresenter 6 cue</source>
            <translation>Importé comme élément ProPresenter 6</translation>
        </message>
        <message>
            <source>LibreOffice not installed (get it free from https://www.libreoffice.org/download/)</source>
            <translation>LibreOffice n’est pas installé (gratuit sur https://www.libreoffice.org/download/)</translation>
        </message>
        <message>
            <source>LibreOffice conversion failed</source>
            <translation>La conversion avec LibreOffice a échoué</translation>
        </message>
        <message>
            <source>Imported 1 page as “%1”</source>
            <translation>1 page importée sous « %1 »</translation>
        </message>
        <message>
            <source>Imported %1 pages as “%2”</source>
            <translation>%1 pages importées sous « %2 »</translation>
        </message>
        <message>
            <source>Not a ProPresenter 7 document — Kelvane can't read what is inside this file.</source>
            <translation>Ce n’est pas un document ProPresenter 7 : Kelvane ne peut pas lire le contenu de ce fichier.</translation>
        </message>
    </context>
    <context>
        <name>ryx</name>
        <message>
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>Prédication</translation>
        </message>
        <message>
            <source>Conference</source>
            <translation>Conférence</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>Diffusion</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>Delete “%1” from %2?</source>
            <translation>Supprimer « %1 » de %2 ?</translation>
        </message>
        <message>
            <source>Delete %1 items from %2?</source>
            <translation>Supprimer %1 éléments de %2 ?</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Kelvane could not identify this file's audio format.</source>
            <translation>Kelvane n’a pas reconnu le format audio de ce fichier.</translation>
        </message>
        <message>
            <source>This file's audio is in a format this build does not handle.</source>
            <translation>Kelvane ne prend pas en charge le format audio de ce fichier.</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>Exporter l’utilisation des chants (CSV)…</translation>
        </message>
        <message>
            <source>Song usage</source>
            <translation>Utilisation des chants</translation>
        </message>
        <message>
            <source>The song usage report could not be saved to %1.</source>
            <translation>Impossible d’enregistrer le rapport d’utilisation des chants dans %1.</translation>
        </message>
        <message>
            <source>No song usage recorded yet.</source>
            <translation>Aucune utilisation de chant enregistrée pour l’instant.</translation>
        </message>
        <message>
            <source>Couldn't create a staging folder</source>
            <translation>Impossible de créer un dossier temporaire</translation>
        </message>
        <message>
            <source>Imported “%1” to the running order</source>
            <translation>« %1 » importé dans le déroulé</translation>
        </message>
        <message>
            <source>Imported “%1” to the Library</source>
            <translation>« %1 » importé dans la bibliothèque</translation>
        </message>
        <message>
            <source>“%1” has no songs Kelvane could read</source>
            <translation>« %1 » ne contient aucun chant lisible par Kelvane</translation>
        </message>
        <message>
            <source>Imported service “%1” · %2</source>
            <translation>Culte « %1 » importé · %2</translation>
        </message>
        <message>
            <source>Imported theme “%1”</source>
            <translation>Thème « %1 » importé</translation>
        </message>
        <message>
            <source>Imported %1 · %2 · %3 from %4</source>
            <translation>%1 · %2 · %3 importés depuis %4</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>DIRECT</translation>
        </message>
        <message>
            <source>next slide</source>
            <translation>diapo suivante</translation>
        </message>
        <message>
            <source>previous slide</source>
            <translation>diapo précédente</translation>
        </message>
        <message>
            <source>black screen</source>
            <translation>écran noir</translation>
        </message>
        <message>
            <source>clear black</source>
            <translation>retirer le noir</translation>
        </message>
        <message>
            <source>clear all</source>
            <translation>tout effacer</translation>
        </message>
        <message>
            <source>go live</source>
            <translation>passer en direct</translation>
        </message>
        <message>
            <source>start detection</source>
            <translation>lancer la détection</translation>
        </message>
        <message>
            <source>stop detection</source>
            <translation>arrêter la détection</translation>
        </message>
        <message>
            <source>next verse</source>
            <translation>verset suivant</translation>
        </message>
        <message>
            <source>previous verse</source>
            <translation>verset précédent</translation>
        </message>
        <message>
            <source>jump to %1</source>
            <translation>aller à %1</translation>
        </message>
        <message>
            <source>show %1</source>
            <translation>afficher %1</translation>
        </message>
        <message>
            <source>start timer (%1s)</source>
            <translation>lancer le minuteur (%1 s)</translation>
        </message>
        <message>
            <source>stop timer</source>
            <translation>arrêter le minuteur</translation>
        </message>
        <message>
            <source>go to %1</source>
            <translation>aller à %1</translation>
        </message>
        <message>
            <source>clear audience</source>
            <translation>effacer la salle</translation>
        </message>
        <message>
            <source>clear stage</source>
            <translation>effacer la scène</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountClient</name>
        <message>
            <source>Wrong email or password.</source>
            <translation>Adresse e-mail ou mot de passe incorrect.</translation>
        </message>
        <message>
            <source>Confirm your email first — check your inbox, then sign in.</source>
            <translation>Confirmez d’abord votre adresse e-mail — consultez votre boîte de réception, puis connectez-vous.</translation>
        </message>
        <message>
            <source>Couldn't reach the account server. Check the internet connection.</source>
            <translation>Le serveur de comptes est injoignable. Vérifiez la connexion Internet.</translation>
        </message>
        <message>
            <source>This build has no account configuration, so it can't sign in.</source>
            <translation>Cette version n’est pas configurée pour les comptes : la connexion est impossible.</translation>
        </message>
        <message>
            <source>Enter your email and password.</source>
            <translation>Saisissez votre adresse e-mail et votre mot de passe.</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountSignInDialog</name>
        <message>
            <source>This build carries no account configuration.</source>
            <translation>Cette version n’est pas configurée pour les comptes.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Se connecter</translation>
        </message>
        <message>
            <source>EMAIL</source>
            <translation>E-MAIL</translation>
        </message>
        <message>
            <source>PASSWORD</source>
            <translation>MOT DE PASSE</translation>
        </message>
        <message>
            <source>Your Kelvane account password</source>
            <translation>Mot de passe de votre compte Kelvane</translation>
        </message>
        <message>
            <source>Create account →</source>
            <translation>Créer un compte →</translation>
        </message>
        <message>
            <source>Need help?</source>
            <translation>Besoin d’aide ?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>Connexion…</translation>
        </message>
    </context>
    <context>
        <name>ryx::AddCueDialog</name>
        <message>
            <source>Edit Cue</source>
            <translation>Modifier l’élément</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>Ajouter un élément</translation>
        </message>
        <message>
            <source>Edits this cue's title, kind, and slides in place.</source>
            <translation>Modifie directement le titre, le type et les diapos de cet élément.</translation>
        </message>
        <message>
            <source>Creates a new cue at the end of the service order.</source>
            <translation>Crée un nouvel élément à la fin du déroulé.</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>TITRE</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Sans titre</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>TYPE</translation>
        </message>
        <message>
            <source>Announcement</source>
            <translation>Annonce</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>Chant</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>Lecture biblique</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>Prédication</translation>
        </message>
        <message>
            <source>Prayer</source>
            <translation>Prière</translation>
        </message>
        <message>
            <source>Offering</source>
            <translation>Offrande</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vidéo</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Minuteur</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>CONTENT TYPE</source>
            <translation>TYPE DE CONTENU</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>SLIDES (OPTIONAL)</source>
            <translation>DIAPOS (FACULTATIF)</translation>
        </message>
        <message>
            <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
            <translation>Une diapo par bloc, les blocs étant séparés par une ligne vide. Les lignes d’un bloc deviennent les lignes de la diapo. Laissez vide pour utiliser le titre comme diapo unique.</translation>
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
            <translation>RÉFÉRENCE</translation>
        </message>
        <message>
            <source>TRANSLATION</source>
            <translation>TRADUCTION</translation>
        </message>
        <message>
            <source>VERSES</source>
            <translation>VERSETS</translation>
        </message>
        <message>
            <source>One verse per line (or blank-line-separated for multiple slides).</source>
            <translation>Un verset par ligne (ou séparés par une ligne vide pour plusieurs diapos).</translation>
        </message>
        <message>
            <source>Auto-advance after</source>
            <translation>Avance automatique après</translation>
        </message>
        <message>
            <source> s</source>
            <translation> s</translation>
        </message>
        <message>
            <source>VIDEO SWITCHER</source>
            <translation>MÉLANGEUR VIDÉO</translation>
        </message>
        <message>
            <source>Cut the ATEM to input</source>
            <translation>Basculer l’ATEM sur l’entrée</translation>
        </message>
        <message>
            <source>Fires when this cue goes live — the same moment its audio does.</source>
            <translation>Se déclenche quand cet élément passe en direct, en même temps que son audio.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Save Cue</source>
            <translation>Enregistrer l’élément</translation>
        </message>
        <message>
            <source>This cue</source>
            <translation>Cet élément</translation>
        </message>
    </context>
    <context>
        <name>ryx::ArrangementEditorDialog</name>
        <message>
            <source>Scripture</source>
            <translation>Lecture biblique</translation>
        </message>
        <message>
            <source>▶ Video</source>
            <translation>▶ Vidéo</translation>
        </message>
        <message>
            <source>🖼 Image</source>
            <translation>🖼 Image</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(vide)</translation>
        </message>
        <message>
            <source>SLIDE %1</source>
            <translation>DIAPO %1</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>Enchaînements</translation>
        </message>
        <message>
            <source>ARRANGEMENTS</source>
            <translation>ENCHAÎNEMENTS</translation>
        </message>
        <message>
            <source>SAVED ARRANGEMENTS</source>
            <translation>ENCHAÎNEMENTS ENREGISTRÉS</translation>
        </message>
        <message>
            <source>SECTIONS  (TAP TO ADD)</source>
            <translation>PARTIES  (TOUCHER POUR AJOUTER)</translation>
        </message>
        <message>
            <source>ORDER  (%1)</source>
            <translation>ORDRE  (%1)</translation>
        </message>
        <message>
            <source>Arrangement name (e.g. Short Version)</source>
            <translation>Nom de l’enchaînement (ex. : Version courte)</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Save Arrangement</source>
            <translation>Enregistrer l’enchaînement</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Tap sections on the left to build the order. Repeats are allowed.</source>
            <translation>Touchez les parties à gauche pour composer l’ordre. Les répétitions sont permises.</translation>
        </message>
        <message>
            <source>(missing)</source>
            <translation>(manquant)</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Mettre à jour</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change.</source>
            <translation>Ce chant a été modifié ailleurs pendant que les enchaînements étaient ouverts. Les parties et l’ordre ci-dessous suivent cette modification.</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change; %n entries of sections that are gone were taken out.</source>
            <translation>
                <numerusform>Ce chant a été modifié ailleurs pendant que les enchaînements étaient ouverts. Les parties et l’ordre ci-dessous suivent cette modification ; %n entrée d’une partie disparue a été retirée.</numerusform>
                <numerusform>Ce chant a été modifié ailleurs pendant que les enchaînements étaient ouverts. Les parties et l’ordre ci-dessous suivent cette modification ; %n entrées de parties disparues ont été retirées.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::BackgroundAdjustmentsDialog</name>
        <message>
            <source>Background Inspector</source>
            <translation>Réglages de l’arrière-plan</translation>
        </message>
        <message>
            <source>BACKGROUND INSPECTOR</source>
            <translation>RÉGLAGES DE L’ARRIÈRE-PLAN</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>Ajuster</translation>
        </message>
        <message>
            <source>Stretch</source>
            <translation>Étirer</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Remplir</translation>
        </message>
        <message>
            <source>Blurfill</source>
            <translation>Fond flou</translation>
        </message>
        <message>
            <source>Tile</source>
            <translation>Mosaïque</translation>
        </message>
        <message>
            <source>Fit governs how the source pixels map onto the canvas.</source>
            <translation>Le mode d’ajustement détermine comment l’image est placée sur la surface.</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Transformation</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>Look</translation>
        </message>
        <message>
            <source>Color overlay</source>
            <translation>Voile de couleur</translation>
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
            <translation>Clavier : ← → verset suivant · ↑ ↓ une ligne · Alt+↑ Alt+↓ chapitre</translation>
        </message>
        <message>
            <source>John 3:1-36</source>
            <translation>John 3:1-36</translation>
        </message>
        <message>
            <source>Search reference or keywords…</source>
            <translation>Rechercher une référence ou des mots…</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>Comparer</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Verse:</source>
            <translation>Verset :</translation>
        </message>
        <message>
            <source>Reference:</source>
            <translation>Référence :</translation>
        </message>
        <message>
            <source>Grid columns</source>
            <translation>Colonnes de la grille</translation>
        </message>
        <message>
            <source>%1 columns</source>
            <translation>%1 colonnes</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Aperçu</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Recent:</source>
            <translation>Récents :</translation>
        </message>
        <message>
            <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
            <translation>Versets que le prédicateur semble paraphraser. « Afficher » en passe un en direct.</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>EFFACER</translation>
        </message>
        <message>
            <source>Dismiss all suggestions</source>
            <translation>Ignorer toutes les suggestions</translation>
        </message>
        <message>
            <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
            <translation>Ctrl+clic ajoute un verset, Maj+clic une suite de versets. Double-cliquez sur un verset choisi pour tous les afficher.</translation>
        </message>
        <message>
            <source>Add to plan</source>
            <translation>Ajouter au déroulé</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Compare translations</source>
            <translation>Comparer les traductions</translation>
        </message>
        <message>
            <source>Clear comparison</source>
            <translation>Fermer la comparaison</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>Absent de cette traduction</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>Chargement…</translation>
        </message>
        <message>
            <source>Detected: %1 %2:%3</source>
            <translation>Détecté : %1 %2:%3</translation>
        </message>
        <message>
            <source>SUGGESTED VERSES (%1)</source>
            <translation>VERSETS SUGGÉRÉS (%1)</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Aucun résultat</translation>
        </message>
        <message>
            <source>Take Passage Live</source>
            <translation>Passer le passage en direct</translation>
        </message>
        <message>
            <source>Add Passage to Plan</source>
            <translation>Ajouter le passage au déroulé</translation>
        </message>
        <message>
            <source>Preview (select)</source>
            <translation>Aperçu (sélection)</translation>
        </message>
        <message>
            <source>Study %1 %2:%3…</source>
            <translation>Étudier %1 %2:%3…</translation>
        </message>
        <message>
            <source>Click to preview · double-click to go live</source>
            <translation>Clic pour l’aperçu · double-clic pour passer en direct</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>DIRECT</translation>
        </message>
        <message>
            <source>%1 verses selected</source>
            <translation>%1 versets sélectionnés</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installées</translation>
        </message>
        <message>
            <source>Online (licensed)</source>
            <translation>En ligne (sous licence)</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>Télécharger des traductions…</translation>
        </message>
        <message>
            <source>Show verse numbers</source>
            <translation>Afficher les numéros de verset</translation>
        </message>
        <message>
            <source>Show reference</source>
            <translation>Afficher la référence</translation>
        </message>
        <message>
            <source>Show translation</source>
            <translation>Afficher la traduction</translation>
        </message>
        <message>
            <source>Break on new verse</source>
            <translation>Nouvelle diapo à chaque verset</translation>
        </message>
        <message>
            <source>Split long verses</source>
            <translation>Couper les versets longs</translation>
        </message>
        <message>
            <source>Slide length</source>
            <translation>Longueur des diapos</translation>
        </message>
        <message>
            <source>Short</source>
            <translation>Courte</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Moyenne</translation>
        </message>
        <message>
            <source>Long</source>
            <translation>Longue</translation>
        </message>
        <message>
            <source>Reference placement</source>
            <translation>Place de la référence</translation>
        </message>
        <message>
            <source>Passage — each slide</source>
            <translation>Référence — sur chaque diapo</translation>
        </message>
        <message>
            <source>Passage — last slide</source>
            <translation>Référence — sur la dernière diapo</translation>
        </message>
        <message>
            <source>No reference</source>
            <translation>Sans référence</translation>
        </message>
        <message>
            <source>Numbers</source>
            <translation>Numéros</translation>
        </message>
        <message>
            <source>No numbers</source>
            <translation>Sans numéros</translation>
        </message>
        <message>
            <source>Shown</source>
            <translation>Affichée</translation>
        </message>
        <message>
            <source>Hidden</source>
            <translation>Masquée</translation>
        </message>
        <message>
            <source>Chapter %1</source>
            <translation>Chapitre %1</translation>
        </message>
        <message>
            <source>Verse %1</source>
            <translation>Verset %1</translation>
        </message>
        <message>
            <source>Verses %1–%2</source>
            <translation>Versets %1–%2</translation>
        </message>
        <message>
            <source>%1   —   %2 VERSES</source>
            <translation>%1   —   %2 VERSETS</translation>
        </message>
        <message>
            <source>%1   —   VERSES %2–%3</source>
            <translation>%1   —   VERSETS %2–%3</translation>
        </message>
        <message>
            <source>Old Testament</source>
            <translation>Ancien Testament</translation>
        </message>
        <message>
            <source>New Testament</source>
            <translation>Nouveau Testament</translation>
        </message>
        <message>
            <source>All verses</source>
            <translation>Tous les versets</translation>
        </message>
        <message numerus="yes">
            <source>%n result(s)</source>
            <translation>
                <numerusform>%n résultat</numerusform>
                <numerusform>%n résultats</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::CheatSheetDialog</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Raccourcis clavier</translation>
        </message>
        <message>
            <source>All bindings active when the operator panel is focused.</source>
            <translation>Tous les raccourcis fonctionnent quand le panneau de régie est actif.</translation>
        </message>
    </context>
    <context>
        <name>ryx::CommandPalette</name>
        <message>
            <source>Search cues, library, looks, scenes…</source>
            <translation>Rechercher éléments, bibliothèque, looks, scènes…</translation>
        </message>
        <message>
            <source>navigate</source>
            <translation>naviguer</translation>
        </message>
        <message>
            <source>select</source>
            <translation>choisir</translation>
        </message>
        <message>
            <source>dismiss</source>
            <translation>fermer</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Scène</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>Chant</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Bible</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>Looks</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>Déroulé</translation>
        </message>
        <message>
            <source>WORKSPACE</source>
            <translation>ESPACE DE TRAVAIL</translation>
        </message>
        <message>
            <source>LAYOUT</source>
            <translation>DISPOSITION</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Aucun résultat</translation>
        </message>
        <message>
            <source>1 result</source>
            <translation>1 résultat</translation>
        </message>
        <message>
            <source>%1 results</source>
            <translation>%1 résultats</translation>
        </message>
    </context>
    <context>
        <name>ryx::CreateSongDialog</name>
        <message>
            <source>Edit Song</source>
            <translation>Modifier le chant</translation>
        </message>
        <message>
            <source>New Song</source>
            <translation>Nouveau chant</translation>
        </message>
        <message>
            <source>NEW SONG</source>
            <translation>NOUVEAU CHANT</translation>
        </message>
        <message>
            <source>Saved to Library</source>
            <translation>Enregistré dans la bibliothèque</translation>
        </message>
        <message>
            <source>Song title</source>
            <translation>Titre du chant</translation>
        </message>
        <message>
            <source>Artist / author (optional)</source>
            <translation>Artiste / auteur (facultatif)</translation>
        </message>
        <message>
            <source>Lyrics — blank line between sections; "Chorus" / "Verse 2" lines are detected.</source>
            <translation>Paroles — une ligne vide entre les parties ; les lignes « Refrain » ou « Couplet 2 » sont reconnues.</translation>
        </message>
        <message>
            <source>SECTIONS (%1)</source>
            <translation>PARTIES (%1)</translation>
        </message>
        <message>
            <source>Also add to current service</source>
            <translation>Ajouter aussi au culte en cours</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Save Song</source>
            <translation>Enregistrer le chant</translation>
        </message>
        <message>
            <source>Add Song</source>
            <translation>Ajouter le chant</translation>
        </message>
        <message>
            <source>Section %1</source>
            <translation>Partie %1</translation>
        </message>
        <message>
            <source>Type lyrics to preview sections.</source>
            <translation>Saisissez les paroles pour voir les parties.</translation>
        </message>
        <message>
            <source>This song is no longer in the library, so it was not saved.</source>
            <translation>Ce chant n’est plus dans la bibliothèque, il n’a donc pas été enregistré.</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>sans titre</translation>
        </message>
        <message>
            <source>the title</source>
            <translation>le titre</translation>
        </message>
        <message>
            <source>the artist</source>
            <translation>l’artiste</translation>
        </message>
        <message>
            <source>the order of the sections</source>
            <translation>l’ordre des parties</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your edits. Check it and save again.</source>
            <translation>Ce chant a été modifié ailleurs pendant qu’il était ouvert ici : il n’a donc pas été enregistré. Le formulaire montre maintenant cette modification avec les vôtres. Vérifiez-le et enregistrez à nouveau.</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your other edits; your edit of %1 gave way to it. Check it and save again.</source>
            <translation>Ce chant a été modifié ailleurs pendant qu’il était ouvert ici : il n’a donc pas été enregistré. Le formulaire montre maintenant cette modification avec vos autres changements ; votre modification de %1 a été remplacée. Vérifiez-le et enregistrez à nouveau.</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanSidebar</name>
        <message>
            <source>Fire Lower Third</source>
            <translation>Afficher le bandeau</translation>
        </message>
        <message>
            <source>Edit Lower Third…</source>
            <translation>Modifier le bandeau…</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>Passer en direct</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>Modifier l’élément…</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Dupliquer</translation>
        </message>
        <message>
            <source>Edit Note…</source>
            <translation>Modifier la note…</translation>
        </message>
        <message>
            <source>Add Note…</source>
            <translation>Ajouter une note…</translation>
        </message>
        <message>
            <source>Clear Note</source>
            <translation>Effacer la note</translation>
        </message>
        <message>
            <source>Arrangement</source>
            <translation>Enchaînement</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Par défaut</translation>
        </message>
        <message>
            <source>New Arrangement…</source>
            <translation>Nouvel enchaînement…</translation>
        </message>
        <message>
            <source>Manage Arrangements…</source>
            <translation>Gérer les enchaînements…</translation>
        </message>
        <message>
            <source>Edit Learned Timing…</source>
            <translation>Modifier le minutage appris…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>Apprendre le minutage…</translation>
        </message>
        <message>
            <source>Forget Learned Timing</source>
            <translation>Oublier le minutage appris</translation>
        </message>
        <message>
            <source>Assign to Plan</source>
            <translation>Affecter à un plan</translation>
        </message>
        <message>
            <source>Unassigned</source>
            <translation>Non affecté</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Monter</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Descendre</translation>
        </message>
        <message>
            <source>Delete Cue</source>
            <translation>Supprimer l’élément</translation>
        </message>
        <message>
            <source>Rename Plan…</source>
            <translation>Renommer le plan…</translation>
        </message>
        <message>
            <source>Rename Plan</source>
            <translation>Renommer le plan</translation>
        </message>
        <message>
            <source>Plan name</source>
            <translation>Nom du plan</translation>
        </message>
        <message>
            <source>Delete Plan</source>
            <translation>Supprimer le plan</translation>
        </message>
        <message>
            <source>New Service Plan</source>
            <translation>Nouveau plan de culte</translation>
        </message>
        <message>
            <source>Service Plan</source>
            <translation>Plan de culte</translation>
        </message>
        <message>
            <source>Operator Note</source>
            <translation>Note pour la régie</translation>
        </message>
        <message>
            <source>Note for "%1"</source>
            <translation>Note pour « %1 »</translation>
        </message>
        <message>
            <source>the service</source>
            <translation>le culte</translation>
        </message>
        <message>
            <source>NEW SERVICE PLAN</source>
            <translation>NOUVEAU PLAN DE CULTE</translation>
        </message>
        <message>
            <source>All Cues</source>
            <translation>Tous les éléments</translation>
        </message>
        <message>
            <source>%1 SELECTED</source>
            <translation>%1 SÉLECTIONNÉS</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>  (drag cues here to add to this plan)</source>
            <translation>  (glissez des éléments ici pour les ajouter à ce plan)</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>Noir</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(vide)</translation>
        </message>
        <message>
            <source>No slides</source>
            <translation>Aucune diapo</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>Ajouter un élément</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>Nouvel élément…</translation>
        </message>
        <message>
            <source>New Cue</source>
            <translation>Nouvel élément</translation>
        </message>
        <message>
            <source>New Lower Third…</source>
            <translation>Nouveau bandeau…</translation>
        </message>
        <message>
            <source>Add Lower Third</source>
            <translation>Ajouter un bandeau</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(sans titre)</translation>
        </message>
        <message>
            <source>LIBRARY</source>
            <translation>BIBLIOTHÈQUE</translation>
        </message>
        <message>
            <source>New song (Ctrl+N)</source>
            <translation>Nouveau chant (Ctrl+N)</translation>
        </message>
        <message>
            <source>Search title or lyrics...</source>
            <translation>Rechercher un titre ou des paroles…</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>ÉLÉMENT</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanWorkspace</name>
        <message>
            <source>Nothing live yet</source>
            <translation>Rien en direct pour l’instant</translation>
        </message>
        <message>
            <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use "Add Cue" at the bottom of the rail to create one.</source>
            <translation>Cliquez sur un élément à gauche pour le passer en direct, glissez-en un depuis la bibliothèque, ou créez-en un avec « Ajouter un élément » en bas de la colonne.</translation>
        </message>
        <message>
            <source>PVW</source>
            <translation>APR</translation>
        </message>
        <message>
            <source>PGM</source>
            <translation>PGM</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>DIRECT</translation>
        </message>
        <message>
            <source>Start Media Playlist</source>
            <translation>Lancer la liste de médias</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucune</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>Programmer…</translation>
        </message>
        <message>
            <source>Schedule an automatic On Air start</source>
            <translation>Programmer un passage automatique à l’antenne</translation>
        </message>
        <message>
            <source>Auto-start in %1</source>
            <translation>Démarrage automatique dans %1</translation>
        </message>
        <message>
            <source>Cancel scheduled auto-start</source>
            <translation>Annuler le démarrage automatique programmé</translation>
        </message>
        <message>
            <source>Schedule On Air</source>
            <translation>Programmer l’antenne</translation>
        </message>
        <message>
            <source>SCHEDULE AUTO-START</source>
            <translation>PROGRAMMER LE DÉMARRAGE</translation>
        </message>
        <message>
            <source>Start at</source>
            <translation>Démarrer à</translation>
        </message>
        <message>
            <source>Current order</source>
            <translation>Déroulé actuel</translation>
        </message>
        <message>
            <source>Plan</source>
            <translation>Plan</translation>
        </message>
        <message>
            <source>Kelvane will take this order of service On Air automatically at the chosen time.</source>
            <translation>Kelvane passera ce déroulé à l’antenne automatiquement à l’heure choisie.</translation>
        </message>
        <message>
            <source>Set Auto-start</source>
            <translation>Programmer le démarrage</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>GO ON AIR</source>
            <translation>À L’ANTENNE</translation>
        </message>
        <message>
            <source>Take the order of service live from the top</source>
            <translation>Passer le déroulé en direct depuis le début</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>PAUSE</translation>
        </message>
        <message>
            <source>Hold / resume — suspends auto-advance</source>
            <translation>Pause / reprise — suspend l’avance automatique</translation>
        </message>
        <message>
            <source>END SERVICE</source>
            <translation>FIN DU CULTE</translation>
        </message>
        <message>
            <source>Clear the live output, back to pre-service</source>
            <translation>Effacer la sortie en direct et revenir à l’avant-culte</translation>
        </message>
        <message>
            <source>RUN SHEET</source>
            <translation>DÉROULÉ</translation>
        </message>
        <message>
            <source>NEXT UP</source>
            <translation>À SUIVRE</translation>
        </message>
        <message>
            <source>End of plan</source>
            <translation>Fin du plan</translation>
        </message>
        <message>
            <source>RESUME</source>
            <translation>REPRENDRE</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueRowWidget</name>
        <message>
            <source>LIVE</source>
            <translation>DIRECT</translation>
        </message>
        <message>
            <source>Delete this cue</source>
            <translation>Supprimer cet élément</translation>
        </message>
        <message>
            <source>Hide the slides</source>
            <translation>Masquer les diapos</translation>
        </message>
        <message>
            <source>Show the slides</source>
            <translation>Afficher les diapos</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueSection</name>
        <message>
            <source>CUE</source>
            <translation>ÉLÉMENT</translation>
        </message>
        <message>
            <source>Select a song cue to edit lyric presentation.</source>
            <translation>Choisissez un chant dans le déroulé pour régler l’affichage des paroles.</translation>
        </message>
        <message>
            <source>LYRICS</source>
            <translation>PAROLES</translation>
        </message>
        <message>
            <source>Slide cuts</source>
            <translation>Diapo par diapo</translation>
        </message>
        <message>
            <source>Scrolling</source>
            <translation>Défilement</translation>
        </message>
        <message>
            <source>SPEED</source>
            <translation>VITESSE</translation>
        </message>
        <message>
            <source>Lines per second. At 0 the lyrics follow the singing.</source>
            <translation>Lignes par seconde. À 0, les paroles suivent le chant.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionController</name>
        <message>
            <source>Song Bank</source>
            <translation>Banque de chants</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Bible</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionFollowControl</name>
        <message>
            <source>FOLLOW</source>
            <translation>SUIVRE</translation>
        </message>
        <message>
            <source>Follow — detection takes songs and verses live and follows the slides.</source>
            <translation>Suivre — la détection passe chants et versets en direct et suit les diapos.</translation>
        </message>
        <message>
            <source>SUGGEST</source>
            <translation>SUGGÉRER</translation>
        </message>
        <message>
            <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
            <translation>Suggérer — la détection continue d’écouter et propose ce qu’elle a entendu ; elle ne change jamais les écrans.</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>MAINTENIR</translation>
        </message>
        <message>
            <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
            <translation>Maintenir — la détection continue d’écouter mais ne change jamais les écrans. Ctrl+Maj+H active ou désactive Maintenir.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionMicBanner</name>
        <message>
            <source>Detection microphone lost — listening stopped</source>
            <translation>Micro de détection perdu — écoute arrêtée</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionModelSection</name>
        <message>
            <source>Choose a detection model</source>
            <translation>Choisir un modèle de détection</translation>
        </message>
        <message>
            <source>Whisper GGML model (*.bin)</source>
            <translation>Modèle Whisper GGML (*.bin)</translation>
        </message>
        <message>
            <source>Detection model</source>
            <translation>Modèle de détection</translation>
        </message>
        <message>
            <source>Automatic (recommended)</source>
            <translation>Automatique (recommandé)</translation>
        </message>
        <message>
            <source>Kelvane picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
            <translation>Kelvane choisit : Large v3 Turbo si ce PC suit le rythme, sinon Base</translation>
        </message>
        <message>
            <source>99 languages · most accurate, best for songs · needs a fast PC</source>
            <translation>99 langues · le plus précis, idéal pour les chants · demande un PC rapide</translation>
        </message>
        <message>
            <source>99 languages · fast on any PC</source>
            <translation>99 langues · rapide sur tout PC</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>Choisir un fichier…</translation>
        </message>
        <message>
            <source>No detection model found. Reinstall Kelvane, or choose a model file.</source>
            <translation>Aucun modèle de détection trouvé. Réinstallez Kelvane ou choisissez un fichier de modèle.</translation>
        </message>
        <message>
            <source>On-device transcription needs a model.</source>
            <translation>La transcription sur cet ordinateur a besoin d’un modèle.</translation>
        </message>
        <message>
            <source>Using an included model.</source>
            <translation>Un modèle fourni est utilisé.</translation>
        </message>
        <message>
            <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
            <translation>Ce modèle ne comprend que l’anglais : passez à « Base — multilingue » (ou téléchargez un modèle multilingue plus grand) pour la langue choisie.</translation>
        </message>
        <message>
            <source>This language needs Large v3 Turbo, which is missing from this installation. Reinstall Kelvane to get it back.</source>
            <translation>Cette langue demande Large v3 Turbo, absent de cette installation. Réinstallez Kelvane pour le récupérer.</translation>
        </message>
        <message>
            <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
            <translation>Large v3 Turbo est toujours utilisé pour cette langue : Base ne la transcrit pas correctement, et mieux vaut une transcription lente qu’une transcription fausse.</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo during a service, so Kelvane moved it to the faster model. You can still choose Turbo above.</source>
            <translation>Ce PC n’a pas suivi le rythme avec Large v3 Turbo pendant un culte : Kelvane est passé au modèle plus rapide. Vous pouvez toujours choisir Turbo ci-dessus.</translation>
        </message>
        <message>
            <source>Kelvane uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, Kelvane switches to Base by itself.</source>
            <translation>Kelvane utilise Large v3 Turbo sur ce PC : sur des enregistrements de chorale, il trouve le bon chant bien plus souvent que Base, et c’est le modèle le plus précis pour toutes les langues. S’il ne suit plus pendant un culte, Kelvane passe de lui-même à Base.</translation>
        </message>
        <message>
            <source>Kelvane uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
            <translation>Kelvane utilise Base sur ce PC : Large v3 Turbo demande au moins %1 Go de mémoire et %2 fils d’exécution processeur pour suivre un culte en direct. Vous pouvez toujours choisir Turbo ci-dessus.</translation>
        </message>
        <message>
            <source>The speech model does not know %1, so it listens for the language by itself.</source>
            <translation>Le modèle vocal ne connaît pas %1 : il reconnaît donc la langue de lui-même.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSettingsDialog</name>
        <message>
            <source>Generic Whisper vocabulary.</source>
            <translation>Vocabulaire Whisper général.</translation>
        </message>
        <message>
            <source>Detection Settings</source>
            <translation>Réglages de la détection</translation>
        </message>
        <message>
            <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
            <translation>Choisissez la reconnaissance vocale et sa façon d’écouter les chants et les textes bibliques.</translation>
        </message>
        <message>
            <source>Backend</source>
            <translation>Moteur</translation>
        </message>
        <message>
            <source>Deepgram Cloud</source>
            <translation>Deepgram Cloud</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Par défaut du système</translation>
        </message>
        <message>
            <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) Kelvane should listen to. Changing this restarts detection on the new input.</source>
            <translation>Choisissez le micro, l’interface audio ou la boucle (ex. : BlackHole) que Kelvane doit écouter. Un changement relance la détection sur la nouvelle entrée.</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>Entrée audio</translation>
        </message>
        <message>
            <source>English (default)</source>
            <translation>Anglais (par défaut)</translation>
        </message>
        <message>
            <source>Auto (multilingual)</source>
            <translation>Automatique (multilingue)</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Identify songs by sound</source>
            <translation>Reconnaître les chants au son</translation>
        </message>
        <message>
            <source>When a recording in the bank is playing, Kelvane takes that song live and — if it has learned timing — follows it.</source>
            <translation>Quand un enregistrement de la banque de chants est joué, Kelvane passe ce chant en direct et, s’il a appris le minutage, le suit.</translation>
        </message>
        <message>
            <source>Song Bank — Acoustic ID</source>
            <translation>Banque de chants — reconnaissance sonore</translation>
        </message>
        <message>
            <source>Operator Voice Commands</source>
            <translation>Commandes vocales de la régie</translation>
        </message>
        <message>
            <source>Show command toast</source>
            <translation>Afficher les commandes reconnues</translation>
        </message>
        <message>
            <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you're confident.</source>
            <translation>Affiche brièvement les commandes reconnues en bas du tableau de bord pour vérifier ce qui a été compris. Désactivez-le une fois en confiance.</translation>
        </message>
        <message>
            <source>Toggle the operator mic via the toolbar's microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
            <translation>Activez le micro de la régie avec l’icône de micro de la barre d’outils. Commandes comprises (en anglais) : next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes, etc.</translation>
        </message>
        <message>
            <source>Spoken Verse Navigation</source>
            <translation>Navigation vocale dans les versets</translation>
        </message>
        <message>
            <source>Let the preacher move the reading</source>
            <translation>Laisser le prédicateur faire avancer la lecture</translation>
        </message>
        <message>
            <source>While a reading is live, "next verse" or "go back a verse" moves it. Quoting the passage — "the verse says…" — does not.</source>
            <translation>Pendant qu’une lecture est en direct, les phrases anglaises « next verse » ou « go back a verse » la font avancer. Citer le passage (« the verse says… ») ne le fait pas.</translation>
        </message>
        <message>
            <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
            <translation>Seulement quand un texte biblique est déjà à l’écran, seulement dans ce passage, et au plus un pas toutes les quelques secondes. La régie garde toujours la main.</translation>
        </message>
        <message>
            <source>Online Song ID</source>
            <translation>Identification des chants en ligne</translation>
        </message>
        <message>
            <source>Look up unknown songs online</source>
            <translation>Rechercher en ligne les chants inconnus</translation>
        </message>
        <message>
            <source>When a song isn't in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
            <translation>Quand un chant n’est ni dans votre plan ni dans la bibliothèque, un service en ligne est interrogé pour l’identifier d’après les paroles chantées. Une courte transcription quitte alors votre ordinateur.</translation>
        </message>
        <message>
            <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
            <translation>Donne seulement le nom du chant, jamais ses paroles. Un chant déjà dans votre bibliothèque est ajouté à votre plan ; pour les autres, un lien mène à SongSelect, où vous l’importez avec votre licence CCLI. Rien ne passe en direct tout seul.</translation>
        </message>
        <message>
            <source>Spoken Scripture</source>
            <translation>Textes bibliques parlés</translation>
        </message>
        <message>
            <source>Send a heard verse straight to Program</source>
            <translation>Envoyer directement un verset entendu à l’antenne</translation>
        </message>
        <message>
            <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
            <translation>Une référence déjà présente dans le déroulé saute toujours à son élément : vous l’avez placée là, elle doit donc être montrée. Cette option va plus loin : un verset SANS élément est créé et passé en direct sur-le-champ. Désactivée par défaut, car la plupart des régies veulent le voir avant l’assemblée.</translation>
        </message>
        <message>
            <source>Detection Diagnostics</source>
            <translation>Diagnostic de la détection</translation>
        </message>
        <message>
            <source>Log detection trace</source>
            <translation>Journaliser la détection</translation>
        </message>
        <message>
            <source>Reveal</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Voice-activity detection</source>
            <translation>Détection de la voix</translation>
        </message>
        <message>
            <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren't detected.</source>
            <translation>Une correspondance de chant sous ce seuil est ignorée. Augmentez-le si le mauvais chant est choisi ; baissez-le si de vrais chants ne sont pas détectés.</translation>
        </message>
        <message>
            <source>Open Source Licenses</source>
            <translation>Licences open source</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Whisper recognises the spoken language as it listens. Slightly slower but useful for bilingual services.</source>
            <translation>Whisper reconnaît la langue parlée au fil de l’écoute. Un peu plus lent, mais utile pour les cultes bilingues.</translation>
        </message>
        <message>
            <source>Writes everything Kelvane hears, and the references it found, to a log file to help improve accuracy. Turn it off afterwards — the file keeps growing.</source>
            <translation>Enregistre dans un fichier journal tout ce que Kelvane entend et les références trouvées, pour améliorer la précision. Désactivez-le ensuite — le fichier ne cesse de grossir.</translation>
        </message>
        <message>
            <source>ADVANCED — LISTENING LEVELS</source>
            <translation>AVANCÉ — NIVEAUX D’ÉCOUTE</translation>
        </message>
        <message>
            <source>Skip silence to spare the computer and avoid words nobody said.</source>
            <translation>Ignorer le silence pour ménager l’ordinateur et éviter des mots que personne n’a dits.</translation>
        </message>
        <message>
            <source>The defaults suit most rooms: change these only if quiet voices are missed or Kelvane hears words in music that has none.</source>
            <translation>Les réglages par défaut conviennent à la plupart des salles : ne les changez que si des voix faibles sont manquées ou si Kelvane entend des mots dans une musique qui n’en a pas.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSuggestionBanner</name>
        <message>
            <source>DETECTION SUGGESTS</source>
            <translation>LA DÉTECTION SUGGÈRE</translation>
        </message>
        <message>
            <source>TAKE LIVE</source>
            <translation>PASSER EN DIRECT</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Ignorer</translation>
        </message>
    </context>
    <context>
        <name>ryx::DocumentError</name>
        <message>
            <source>“%1” isn't a Kelvane file.</source>
            <translation>« %1 » n’est pas un fichier Kelvane.</translation>
        </message>
        <message>
            <source>This file was made by a newer Kelvane (format %1). Update Kelvane to open it.</source>
            <translation>Ce fichier vient d’une version plus récente de Kelvane (format %1). Mettez Kelvane à jour pour l’ouvrir.</translation>
        </message>
        <message>
            <source>Couldn't read or write the package: %1</source>
            <translation>Impossible de lire ou d’écrire le paquet : %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::DocumentWrite</name>
        <message>
            <source>Couldn't write %1</source>
            <translation>Impossible d’écrire %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::EditWorkspace</name>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>MODIFIER</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>Ajouter un élément</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>DIRECT</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>Modifier l’élément…</translation>
        </message>
        <message>
            <source>Label Color</source>
            <translation>Couleur d’étiquette</translation>
        </message>
        <message>
            <source>Pick a cue to edit</source>
            <translation>Choisissez un élément à modifier</translation>
        </message>
        <message>
            <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
            <translation>C’est ici que l’on prépare le contenu. Cliquez sur un élément à gauche pour voir ou réécrire ses diapos ; la position en direct n’est jamais modifiée.</translation>
        </message>
        <message>
            <source>SKIP</source>
            <translation>SAUTÉE</translation>
        </message>
        <message>
            <source>TOO LONG</source>
            <translation>TROP LONG</translation>
        </message>
        <message>
            <source>Too long for a lower third. Right-click → Split in Two.</source>
            <translation>Trop long pour un bandeau. Clic droit → Couper en deux.</translation>
        </message>
        <message>
            <source>Reflow…</source>
            <translation>Remettre en forme…</translation>
        </message>
        <message>
            <source>In-place lyric editor with per-section slides.</source>
            <translation>Éditeur de paroles sur place, avec des diapos par partie.</translation>
        </message>
        <message>
            <source>Slide Grid…</source>
            <translation>Grille des diapos…</translation>
        </message>
        <message>
            <source>Full slide-grid view — click a slide to take it live.</source>
            <translation>Toutes les diapos en grille — cliquez sur une diapo pour la passer en direct.</translation>
        </message>
        <message>
            <source>Edit this cue's title, kind, and slides.</source>
            <translation>Modifier le titre, le type et les diapos de cet élément.</translation>
        </message>
        <message>
            <source>Edit Slide</source>
            <translation>Modifier la diapo</translation>
        </message>
        <message>
            <source>This slide was removed while you were editing it, so your edit was not saved.</source>
            <translation>Cette diapo a été supprimée pendant que vous la modifiiez : votre modification n’a pas été enregistrée.</translation>
        </message>
        <message>
            <source>This slide was changed elsewhere while you were editing it.</source>
            <translation>Cette diapo a été modifiée ailleurs pendant que vous la modifiiez.</translation>
        </message>
        <message>
            <source>Save your version over that change, or keep the other change?</source>
            <translation>Enregistrer votre version par-dessus cette modification, ou garder l’autre modification ?</translation>
        </message>
        <message>
            <source>Save My Version</source>
            <translation>Enregistrer ma version</translation>
        </message>
        <message>
            <source>Keep the Other Change</source>
            <translation>Garder l’autre modification</translation>
        </message>
        <message>
            <source>Edit Slide…</source>
            <translation>Modifier la diapo…</translation>
        </message>
        <message>
            <source>Split in Two</source>
            <translation>Couper en deux</translation>
        </message>
        <message>
            <source>Enable (show live)</source>
            <translation>Activer (afficher en direct)</translation>
        </message>
        <message>
            <source>Disable (skip live)</source>
            <translation>Désactiver (sauter en direct)</translation>
        </message>
        <message>
            <source>Apply Theme (this cue)</source>
            <translation>Appliquer un thème (cet élément)</translation>
        </message>
        <message>
            <source>Transition (this cue)</source>
            <translation>Transition (cet élément)</translation>
        </message>
        <message>
            <source>Background Media…</source>
            <translation>Média d’arrière-plan…</translation>
        </message>
        <message>
            <source>Choose background media</source>
            <translation>Choisir le média d’arrière-plan</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Mise à l’échelle</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>Retirer l’arrière-plan</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExperimentalFeaturesDialog</name>
        <message>
            <source>Experimental Features</source>
            <translation>Fonctions expérimentales</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExportText</name>
        <message>
            <source>a licensed translation</source>
            <translation>une traduction sous licence</translation>
        </message>
        <message>
            <source>[The text of %1 is licensed and was not exported. Open this document in Kelvane to display it.]</source>
            <translation>[Le texte de %1 est sous licence et n’a pas été exporté. Ouvrez ce document dans Kelvane pour l’afficher.]</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasDownloadDialog</name>
        <message>
            <source>Extras Download Manager</source>
            <translation>Téléchargement des compléments</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Télécharger</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Échec</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Téléchargé</translation>
        </message>
        <message>
            <source>Not downloaded</source>
            <translation>Non téléchargé</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasManager</name>
        <message>
            <source>Cannot write to %1</source>
            <translation>Impossible d’écrire dans %1</translation>
        </message>
        <message>
            <source>No readable Bible translation in this package.</source>
            <translation>Ce paquet ne contient aucune traduction biblique lisible.</translation>
        </message>
    </context>
    <context>
        <name>ryx::FeedChecker</name>
        <message>
            <source>The update server answered with an error (HTTP %1).</source>
            <translation>Le serveur de mises à jour a répondu par une erreur (HTTP %1).</translation>
        </message>
        <message>
            <source>The update server could not be reached.</source>
            <translation>Le serveur de mises à jour est injoignable.</translation>
        </message>
        <message>
            <source>The update feed arrived incomplete.</source>
            <translation>Les informations de mise à jour sont arrivées incomplètes.</translation>
        </message>
        <message>
            <source>The update server did not answer in time.</source>
            <translation>Le serveur de mises à jour n’a pas répondu à temps.</translation>
        </message>
        <message>
            <source>The update feed is too large (over 1 MiB).</source>
            <translation>Les informations de mise à jour sont trop volumineuses (plus de 1 Mio).</translation>
        </message>
        <message>
            <source>The update feed moved to an address that is not secure.</source>
            <translation>Les informations de mise à jour ont été déplacées vers une adresse non sécurisée.</translation>
        </message>
        <message>
            <source>The update feed could not be read.</source>
            <translation>Impossible de lire les informations de mise à jour.</translation>
        </message>
        <message>
            <source>The update address does not lead to an update feed.</source>
            <translation>L’adresse de mise à jour ne mène à aucune information de mise à jour.</translation>
        </message>
        <message>
            <source>The update feed offers no version this program can use.</source>
            <translation>Les informations de mise à jour ne proposent aucune version utilisable par ce programme.</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>Mise à jour du logiciel</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>Impossible de rechercher les mises à jour.</translation>
        </message>
        <message>
            <source>%1 %2 is up to date.</source>
            <translation>%1 %2 est à jour.</translation>
        </message>
        <message>
            <source>%1 %2 is available; you have %3.</source>
            <translation>%1 %2 est disponible ; vous avez %3.</translation>
        </message>
        <message>
            <source>Release notes: %1</source>
            <translation>Notes de version : %1</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>Notes de version</translation>
        </message>
    </context>
    <context>
        <name>ryx::HotPlugBanner</name>
        <message>
            <source>DISPLAY LOST</source>
            <translation>ÉCRAN PERDU</translation>
        </message>
        <message>
            <source>REASSIGN</source>
            <translation>RÉAFFECTER</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Ignorer</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Écran</translation>
        </message>
        <message>
            <source> (+%1 more)</source>
            <translation> (+%1 autres)</translation>
        </message>
        <message>
            <source>%1%2 disconnected — Ctrl+Shift+, to reassign</source>
            <translation>%1%2 déconnecté — Ctrl+Maj+, pour réaffecter</translation>
        </message>
    </context>
    <context>
        <name>ryx::ImportWizardDialog</name>
        <message>
            <source>Import Wizard</source>
            <translation>Assistant d’importation</translation>
        </message>
        <message>
            <source>IMPORT WIZARD</source>
            <translation>ASSISTANT D’IMPORTATION</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>SOURCE</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>APERÇU</translation>
        </message>
        <message>
            <source>IMPORT</source>
            <translation>IMPORT</translation>
        </message>
        <message>
            <source>SUMMARY</source>
            <translation>RÉSUMÉ</translation>
        </message>
        <message>
            <source>Drop files here, or use “Add files…”</source>
            <translation>Déposez des fichiers ici ou utilisez « Ajouter des fichiers… »</translation>
        </message>
        <message>
            <source>Add files…</source>
            <translation>Ajouter des fichiers…</translation>
        </message>
        <message>
            <source>Add ProPresenter folder…</source>
            <translation>Ajouter un dossier ProPresenter…</translation>
        </message>
        <message>
            <source>Take every presentation under a folder, including a whole ProPresenter library, in one pass.</source>
            <translation>Reprendre en une fois toutes les présentations d’un dossier, y compris toute une bibliothèque ProPresenter.</translation>
        </message>
        <message>
            <source>Detected items — click Import to proceed.</source>
            <translation>Éléments trouvés — cliquez sur Importer pour continuer.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>1 file queued</source>
            <translation>1 fichier en attente</translation>
        </message>
        <message>
            <source>%1 files queued</source>
            <translation>%1 fichiers en attente</translation>
        </message>
        <message>
            <source>Nothing found</source>
            <translation>Rien trouvé</translation>
        </message>
        <message>
            <source>No ProPresenter presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProPresenter home folder, they live under Libraries.</source>
            <translation>Aucune présentation ProPresenter dans
%1

Les présentations sont des fichiers .pro ou .pro7. S’il s’agit d’un dossier personnel ProPresenter, elles se trouvent sous « Libraries ».</translation>
        </message>
        <message>
            <source>Folder added</source>
            <translation>Dossier ajouté</translation>
        </message>
        <message>
            <source>Found %1 presentation(s); %2 were already on the list.</source>
            <translation>%1 présentation(s) trouvée(s) ; %2 étaient déjà dans la liste.</translation>
        </message>
        <message>
            <source>Add files to import</source>
            <translation>Ajouter des fichiers à importer</translation>
        </message>
        <message>
            <source>Choose a ProPresenter folder</source>
            <translation>Choisir un dossier ProPresenter</translation>
        </message>
    </context>
    <context>
        <name>ryx::KelvaneEngine</name>
        <message>
            <source>Lower Third — Static</source>
            <translation>Bandeau — fixe</translation>
        </message>
        <message>
            <source>Lower Third — Animated</source>
            <translation>Bandeau — animé</translation>
        </message>
    </context>
    <context>
        <name>ryx::LanesSection</name>
        <message>
            <source>LANES</source>
            <translation>VOIES</translation>
        </message>
        <message>
            <source>Audience Visual</source>
            <translation>Image salle</translation>
        </message>
        <message>
            <source>Stage Confidence</source>
            <translation>Retour scène</translation>
        </message>
        <message>
            <source>Stream Graphic</source>
            <translation>Habillage stream</translation>
        </message>
        <message>
            <source>Utility</source>
            <translation>Auxiliaire</translation>
        </message>
        <message>
            <source>Audio / Translation</source>
            <translation>Audio / traduction</translation>
        </message>
    </context>
    <context>
        <name>ryx::LaunchPromptPill</name>
        <message>
            <source>Waiting for a quiet moment so it doesn't interrupt a live service. Click to open it now.</source>
            <translation>En attente d’un moment calme pour ne pas interrompre le culte en direct. Cliquez pour l’ouvrir maintenant.</translation>
        </message>
        <message>
            <source>TOUR</source>
            <translation>VISITE</translation>
        </message>
        <message>
            <source>WHAT'S NEW</source>
            <translation>NOUVEAUTÉS</translation>
        </message>
        <message>
            <source>PRIVACY CHOICE</source>
            <translation>CONFIDENTIALITÉ</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnTimingDialog</name>
        <message>
            <source>Learn Timing</source>
            <translation>Apprendre le minutage</translation>
        </message>
        <message>
            <source>LEARN TIMING</source>
            <translation>APPRENDRE LE MINUTAGE</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>Annuler (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>Rétablir (Ctrl+Maj+Z)</translation>
        </message>
        <message>
            <source>%1 / %2 slides</source>
            <translation>%1 / %2 diapos</translation>
        </message>
        <message>
            <source>%1 px/s</source>
            <translation>%1 px/s</translation>
        </message>
        <message>
            <source>Mark Slide %1</source>
            <translation>Marquer la diapo %1</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>SUIVANT</translation>
        </message>
        <message>
            <source>playhead %1</source>
            <translation>Tête de lecture %1</translation>
        </message>
        <message>
            <source>start detection (acoustic ID on) and play the recording</source>
            <translation>lancer la détection (reconnaissance sonore activée) et lire l’enregistrement</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide.</source>
            <translation>Ce chant a été modifié ailleurs pendant qu’« Apprendre le minutage » était ouvert. Chaque repère reste sur sa diapo.</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide; the marks of %n slide(s) that are gone were removed.</source>
            <translation>
                <numerusform>Ce chant a été modifié ailleurs pendant qu’« Apprendre le minutage » était ouvert. Chaque repère reste sur sa diapo ; le repère de %n diapo disparue a été retiré.</numerusform>
                <numerusform>Ce chant a été modifié ailleurs pendant qu’« Apprendre le minutage » était ouvert. Chaque repère reste sur sa diapo ; les repères de %n diapos disparues ont été retirés.</numerusform>
            </translation>
        </message>
        <message>
            <source>All placed</source>
            <translation>Toutes placées</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnedTranscriptionsDialog</name>
        <message>
            <source>Learned Transcriptions</source>
            <translation>Transcriptions apprises</translation>
        </message>
        <message>
            <source>CAPTURE A CORRECTION</source>
            <translation>ENREGISTRER UNE CORRECTION</translation>
        </message>
        <message>
            <source>Pick a cue…</source>
            <translation>Choisir un élément…</translation>
        </message>
        <message>
            <source>What Whisper heard, verbatim…</source>
            <translation>Ce que Whisper a entendu, mot pour mot…</translation>
        </message>
        <message>
            <source>Confidence: 80%</source>
            <translation>Confiance : 80 %</translation>
        </message>
        <message>
            <source>Clear All</source>
            <translation>Tout effacer</translation>
        </message>
        <message>
            <source>Learning from your corrections is not available yet; Kelvane already learns from your song lyrics.</source>
            <translation>L’apprentissage à partir de vos corrections n’est pas encore disponible ; Kelvane apprend déjà des paroles de vos chants.</translation>
        </message>
        <message>
            <source>No corrections yet. Capture one above to help Kelvane recognise songs better.</source>
            <translation>Aucune correction pour l’instant. Enregistrez-en une ci-dessus pour aider Kelvane à mieux reconnaître les chants.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibraryClaim</name>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Make sure the folder is not read-only, then start Kelvane again.</source>
            <translation>Kelvane ne peut pas écrire dans son dossier de données (%1) et ne peut donc pas ouvrir la bibliothèque. Vérifiez que le dossier n’est pas en lecture seule, puis relancez Kelvane.</translation>
        </message>
        <message>
            <source>The disk that holds Kelvane's data folder (%1) is full, so Kelvane cannot open the library. Free some space, then start Kelvane again.</source>
            <translation>Le disque qui contient le dossier de données de Kelvane (%1) est plein : Kelvane ne peut pas ouvrir la bibliothèque. Libérez de la place, puis relancez Kelvane.</translation>
        </message>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Check the folder and the disk, then start Kelvane again.</source>
            <translation>Kelvane ne peut pas écrire dans son dossier de données (%1) et ne peut donc pas ouvrir la bibliothèque. Vérifiez le dossier et le disque, puis relancez Kelvane.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySafetyBanner</name>
        <message>
            <source>RESTORE BACKUP</source>
            <translation>RESTAURER</translation>
        </message>
        <message>
            <source>SHOW FILE</source>
            <translation>VOIR LE FICHIER</translation>
        </message>
        <message>
            <source>SHOW BACKUPS</source>
            <translation>SAUVEGARDES</translation>
        </message>
        <message>
            <source>START FRESH</source>
            <translation>REPARTIR DE ZÉRO</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Ignorer</translation>
        </message>
        <message>
            <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
            <translation>BIBLIOTHÈQUE MISE DE CÔTÉ — ENREGISTREMENT SUSPENDU</translation>
        </message>
        <message>
            <source>Your library could not be opened (%1). It was moved aside, not deleted. Restore the latest backup, or start fresh to resume saving.</source>
            <translation>Votre bibliothèque n’a pas pu être ouverte (%1). Elle a été mise de côté, pas supprimée. Restaurez la dernière sauvegarde ou repartez de zéro pour reprendre l’enregistrement.</translation>
        </message>
        <message>
            <source>RESTORED — RESTART TO LOAD</source>
            <translation>RESTAURÉE — REDÉMARREZ POUR LA CHARGER</translation>
        </message>
        <message>
            <source>The latest backup is back in place. Restart Kelvane when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
            <translation>La dernière sauvegarde est remise en place. Redémarrez Kelvane quand vous êtes prêt à la charger ; d’ici là, l’enregistrement reste suspendu pour que rien à l’écran ne l’écrase.</translation>
        </message>
        <message>
            <source>LIBRARY RESTORED FROM A BACKUP</source>
            <translation>BIBLIOTHÈQUE RESTAURÉE DEPUIS UNE SAUVEGARDE</translation>
        </message>
        <message>
            <source>Kelvane closed while it was putting a backup back; the backup is now in place and saving goes on as usual. The library it replaced was moved aside, not deleted.</source>
            <translation>Kelvane s’est fermé pendant la remise en place d’une sauvegarde ; la sauvegarde est maintenant en place et l’enregistrement continue normalement. La bibliothèque remplacée a été mise de côté, pas supprimée.</translation>
        </message>
        <message>
            <source>CHANGES ARE NOT BEING SAVED</source>
            <translation>LES MODIFICATIONS NE SONT PAS ENREGISTRÉES</translation>
        </message>
        <message>
            <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
            <translation>Aucune sauvegarde lisible trouvée. Utilisez « Sauvegardes » pour choisir un fichier vous-même.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongDelegate</name>
        <message>
            <source>Add to Cue Plan</source>
            <translation>Ajouter au déroulé</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongList</name>
        <message>
            <source>No songs in the library yet.</source>
            <translation>Aucun chant dans la bibliothèque pour l’instant.</translation>
        </message>
        <message>
            <source>No matches.</source>
            <translation>Aucun résultat.</translation>
        </message>
        <message>
            <source>Preview Song</source>
            <translation>Aperçu du chant</translation>
        </message>
        <message>
            <source>Close preview</source>
            <translation>Fermer l’aperçu</translation>
        </message>
        <message>
            <source>Add to Cue Plan</source>
            <translation>Ajouter au déroulé</translation>
        </message>
        <message>
            <source>Edit Song…</source>
            <translation>Modifier le chant…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>Apprendre le minutage…</translation>
        </message>
        <message>
            <source>Add this song to the cue plan first: timing is learned on its cue.</source>
            <translation>Ajoutez d’abord ce chant au déroulé : le minutage s’apprend sur son élément.</translation>
        </message>
        <message>
            <source>Remove from Library</source>
            <translation>Retirer de la bibliothèque</translation>
        </message>
        <message>
            <source>Remove %1 songs from Library</source>
            <translation>Retirer %1 chants de la bibliothèque</translation>
        </message>
        <message>
            <source>Remove "%1" from the library? Cues already in the plan keep their words.</source>
            <translation>Retirer « %1 » de la bibliothèque ? Les éléments déjà dans le plan gardent leurs paroles.</translation>
        </message>
        <message>
            <source>Remove %1 songs from the library? Cues already in the plan keep their words.</source>
            <translation>Retirer %1 chants de la bibliothèque ? Les éléments déjà dans le plan gardent leurs paroles.</translation>
        </message>
        <message>
            <source>the Library</source>
            <translation>la bibliothèque</translation>
        </message>
    </context>
    <context>
        <name>ryx::LiveOutputWindow</name>
        <message>
            <source>Kelvane Output</source>
            <translation>Sortie Kelvane</translation>
        </message>
    </context>
    <context>
        <name>ryx::LookEditorDialog</name>
        <message>
            <source>Look Editor</source>
            <translation>Éditeur de looks</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>LOOKS</translation>
        </message>
        <message>
            <source>New Look</source>
            <translation>Nouveau look</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Edit Look</source>
            <translation>Modifier le look</translation>
        </message>
        <message>
            <source>ON SCREEN NOW</source>
            <translation>À L’ÉCRAN</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>Passer en direct</translation>
        </message>
        <message>
            <source>Each screen can have its own theme and visible layers under this Look.</source>
            <translation>Dans ce look, chaque écran peut avoir son propre thème et ses propres calques visibles.</translation>
        </message>
        <message>
            <source>IDENTITY</source>
            <translation>IDENTITÉ</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Look name</source>
            <translation>Nom du look</translation>
        </message>
        <message>
            <source>ALL SCREENS</source>
            <translation>TOUS LES ÉCRANS</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Thème</translation>
        </message>
        <message>
            <source>(per-screen)</source>
            <translation>(par écran)</translation>
        </message>
        <message>
            <source>PER-SCREEN SETTINGS</source>
            <translation>RÉGLAGES PAR ÉCRAN</translation>
        </message>
        <message>
            <source>The look you were editing was deleted in another window.</source>
            <translation>Le look que vous modifiiez a été supprimé dans une autre fenêtre.</translation>
        </message>
        <message>
            <source>This look</source>
            <translation>Ce look</translation>
        </message>
        <message>
            <source>Every screen follows its own setting below.</source>
            <translation>Chaque écran suit son propre réglage ci-dessous.</translation>
        </message>
        <message>
            <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
            <translation>Tous les écrans utilisent ce thème, quel que soit l’élément. Un écran qui a son propre thème ci-dessous garde la priorité.</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>DIRECT</translation>
        </message>
        <message>
            <source>(No screens defined in this presentation)</source>
            <translation>(Aucun écran défini dans cette présentation)</translation>
        </message>
        <message>
            <source>(no override)</source>
            <translation>(aucun remplacement)</translation>
        </message>
        <message>
            <source>Override</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>Calques</translation>
        </message>
        <message>
            <source>LAYER</source>
            <translation>CALQUE</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>OPACITÉ</translation>
        </message>
        <message>
            <source>BLEND</source>
            <translation>FUSION</translation>
        </message>
        <message>
            <source>TRANSITION</source>
            <translation>TRANSITION</translation>
        </message>
        <message>
            <source>Delete Look</source>
            <translation>Supprimer le look</translation>
        </message>
        <message>
            <source>Delete “%1”? This cannot be undone.</source>
            <translation>Supprimer « %1 » ? Cette action est irréversible.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LooksWorkspace</name>
        <message>
            <source>LIVE</source>
            <translation>DIRECT</translation>
        </message>
        <message>
            <source>THEMES</source>
            <translation>THÈMES</translation>
        </message>
        <message>
            <source>Edit Themes</source>
            <translation>Modifier les thèmes</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>LOOKS</translation>
        </message>
        <message>
            <source>Edit Looks</source>
            <translation>Modifier les looks</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>Activer</translation>
        </message>
        <message>
            <source>Delete theme</source>
            <translation>Supprimer le thème</translation>
        </message>
        <message>
            <source>Delete %1 themes</source>
            <translation>Supprimer %1 thèmes</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>Supprimer ce thème ? Cette action est irréversible.</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>Supprimer %1 thèmes ? Cette action est irréversible.</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>Supprimer des thèmes</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdForm</name>
        <message>
            <source>Title Preview</source>
            <translation>Aperçu du titre</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>Bandeau</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>BANDEAU</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>TITRE</translation>
        </message>
        <message>
            <source>e.g. Ruth Abernathy</source>
            <translation>ex. : Ruth Abernathy</translation>
        </message>
        <message>
            <source>SUBTITLE (optional)</source>
            <translation>SOUS-TITRE (facultatif)</translation>
        </message>
        <message>
            <source>e.g. Senior Pastor, Harbour Street Fellowship</source>
            <translation>ex. : Pasteure principale, Harbour Street Fellowship</translation>
        </message>
        <message>
            <source>Theme default (%1)</source>
            <translation>Par défaut du thème (%1)</translation>
        </message>
        <message>
            <source>DESIGN</source>
            <translation>STYLE</translation>
        </message>
        <message>
            <source>Hide automatically</source>
            <translation>Masquer automatiquement</translation>
        </message>
        <message>
            <source> s</source>
            <translation> s</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centre</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>ALIGNMENT</source>
            <translation>ALIGNEMENT</translation>
        </message>
        <message>
            <source>BOTTOM MARGIN</source>
            <translation>MARGE DU BAS</translation>
        </message>
        <message>
            <source>BACKGROUND OPACITY</source>
            <translation>OPACITÉ DU FOND</translation>
        </message>
        <message>
            <source>TITLE SIZE</source>
            <translation>TAILLE DU TITRE</translation>
        </message>
        <message>
            <source>SUBTITLE SIZE</source>
            <translation>TAILLE DU SOUS-TITRE</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>ACCENT</translation>
        </message>
        <message>
            <source>TEXT COLOR</source>
            <translation>COULEUR DU TEXTE</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Accent Color</source>
            <translation>Couleur d’accent</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Couleur du texte</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdsDialog</name>
        <message>
            <source>Lower Thirds</source>
            <translation>Bandeaux</translation>
        </message>
        <message>
            <source>LOWER THIRDS</source>
            <translation>BANDEAUX</translation>
        </message>
        <message>
            <source>New lower third</source>
            <translation>Nouveau bandeau</translation>
        </message>
        <message>
            <source>No lower thirds yet</source>
            <translation>Aucun bandeau pour l’instant</translation>
        </message>
        <message>
            <source>Tap + to create one — e.g. speaker name and role.</source>
            <translation>Touchez + pour en créer un — par exemple le nom et le rôle de l’orateur.</translation>
        </message>
        <message>
            <source>Create Lower Third</source>
            <translation>Créer un bandeau</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(sans titre)</translation>
        </message>
        <message>
            <source>hides after %1 s</source>
            <translation>disparaît après %1 s</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>HIDE</source>
            <translation>MASQUER</translation>
        </message>
        <message>
            <source>FIRE</source>
            <translation>AFFICHER</translation>
        </message>
        <message>
            <source>This lower third was deleted in another window. Save to keep it.</source>
            <translation>Ce bandeau a été supprimé dans une autre fenêtre. Enregistrez pour le garder.</translation>
        </message>
        <message>
            <source>This lower third</source>
            <translation>Ce bandeau</translation>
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
            <translation>Enregistrer l’état actuel</translation>
        </message>
        <message>
            <source>Capture cursor + look + blank + lane state as a new scene group</source>
            <translation>Enregistrer la position, le look, le noir et l’état des voies comme nouveau groupe de scènes</translation>
        </message>
        <message>
            <source>Scene name</source>
            <translation>Nom de la scène</translation>
        </message>
        <message>
            <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
            <translation>Aucun groupe de scènes. « Enregistrer l’état actuel » conserve la position en direct, le look, le noir et l’état des voies dans un nouveau groupe de scènes.</translation>
        </message>
        <message numerus="yes">
            <source>Trigger %n action(s)</source>
            <translation>
                <numerusform>Déclencher %n action</numerusform>
                <numerusform>Déclencher %n actions</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::MediaTray</name>
        <message>
            <source>All</source>
            <translation>Tout</translation>
        </message>
        <message>
            <source>Favorites</source>
            <translation>Favoris</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>Récents</translation>
        </message>
        <message>
            <source>Photo</source>
            <translation>Photo</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vidéo</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Animé</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Slides</source>
            <translation>Diapos</translation>
        </message>
        <message>
            <source>Collapse / expand the media tray</source>
            <translation>Replier / déplier la barre des médias</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>MÉDIAS</translation>
        </message>
        <message>
            <source>Search media…</source>
            <translation>Rechercher des médias…</translation>
        </message>
        <message>
            <source>Show favorites only</source>
            <translation>Favoris seulement</translation>
        </message>
        <message>
            <source>ADD FILES</source>
            <translation>AJOUTER</translation>
        </message>
        <message>
            <source>Thumbnail size</source>
            <translation>Taille des vignettes</translation>
        </message>
        <message>
            <source>%1 total</source>
            <translation>%1 au total</translation>
        </message>
        <message>
            <source>PLAYLISTS</source>
            <translation>LISTES</translation>
        </message>
        <message>
            <source>New playlist, folder or smart playlist</source>
            <translation>Nouvelle liste, dossier ou liste intelligente</translation>
        </message>
        <message>
            <source>Add media to the library</source>
            <translation>Ajouter des médias à la bibliothèque</translation>
        </message>
        <message>
            <source>New Playlist</source>
            <translation>Nouvelle liste</translation>
        </message>
        <message>
            <source>New Playlist Folder</source>
            <translation>Nouveau dossier de listes</translation>
        </message>
        <message>
            <source>New Smart Playlist…</source>
            <translation>Nouvelle liste intelligente…</translation>
        </message>
        <message>
            <source>Untitled Folder</source>
            <translation>Dossier sans titre</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>Liste</translation>
        </message>
        <message>
            <source>New Smart Playlist</source>
            <translation>Nouvelle liste intelligente</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>%1 pg</source>
            <translation>%1 p.</translation>
        </message>
        <message>
            <source>MISSING</source>
            <translation>MANQUANT</translation>
        </message>
        <message>
            <source>Media file not found: %1</source>
            <translation>Fichier média introuvable : %1</translation>
        </message>
        <message>
            <source>On screen now</source>
            <translation>À l’écran</translation>
        </message>
        <message>
            <source>Playing as the background</source>
            <translation>Lu en arrière-plan</translation>
        </message>
        <message>
            <source>Playing — click again to stop</source>
            <translation>En lecture — cliquez à nouveau pour arrêter</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>DIRECT</translation>
        </message>
        <message>
            <source>BG</source>
            <translation>FOND</translation>
        </message>
        <message>
            <source>PLAYING</source>
            <translation>LECTURE</translation>
        </message>
        <message>
            <source>Drop files here, or click Add Files.</source>
            <translation>Déposez des fichiers ici ou cliquez sur Ajouter.</translation>
        </message>
        <message>
            <source>“%1” is empty</source>
            <translation>« %1 » est vide</translation>
        </message>
        <message>
            <source>Folders hold playlists, not media</source>
            <translation>Les dossiers contiennent des listes, pas des médias</translation>
        </message>
        <message>
            <source>Select a playlist inside it, or right-click to add one.</source>
            <translation>Choisissez une liste à l’intérieur, ou faites un clic droit pour en ajouter une.</translation>
        </message>
        <message>
            <source>This smart playlist's folder can't be found</source>
            <translation>Le dossier de cette liste intelligente est introuvable</translation>
        </message>
        <message>
            <source>This folder has no media in it</source>
            <translation>Ce dossier ne contient aucun média</translation>
        </message>
        <message>
            <source>Right-click the playlist to choose a folder.</source>
            <translation>Faites un clic droit sur la liste pour choisir un dossier.</translation>
        </message>
        <message>
            <source>You can't add files to a smart playlist</source>
            <translation>Impossible d’ajouter des fichiers à une liste intelligente</translation>
        </message>
        <message>
            <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
            <translation>Une liste intelligente montre le contenu de son dossier. Placez les fichiers dans ce dossier ou choisissez une autre liste.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>Ouvrir le dossier</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>Retirer des favoris</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>Ajouter aux favoris</translation>
        </message>
        <message>
            <source>Reveal in Explorer</source>
            <translation>Afficher dans l’Explorateur</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Mise à l’échelle</translation>
        </message>
        <message>
            <source>Scale to Fit</source>
            <translation>Ajuster</translation>
        </message>
        <message>
            <source>Scale to Fill</source>
            <translation>Remplir</translation>
        </message>
        <message>
            <source>Stretch to Fill</source>
            <translation>Étirer</translation>
        </message>
        <message>
            <source>Scale + Blur</source>
            <translation>Ajuster + flou</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>En boucle</translation>
        </message>
        <message>
            <source>Play once</source>
            <translation>Lire une fois</translation>
        </message>
        <message>
            <source>Default (loop)</source>
            <translation>Par défaut (en boucle)</translation>
        </message>
        <message>
            <source>Default (play once)</source>
            <translation>Par défaut (lire une fois)</translation>
        </message>
        <message>
            <source>Color Tag</source>
            <translation>Étiquette de couleur</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucune</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rouge</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Jaune</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Vert</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Bleu</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Violet</translation>
        </message>
        <message>
            <source>Add to Playlist</source>
            <translation>Ajouter à la liste</translation>
        </message>
        <message>
            <source>(no playlists)</source>
            <translation>(aucune liste)</translation>
        </message>
        <message>
            <source>New Playlist…</source>
            <translation>Nouvelle liste…</translation>
        </message>
        <message>
            <source>Remove from Playlist</source>
            <translation>Retirer de la liste</translation>
        </message>
        <message>
            <source>Layer</source>
            <translation>Calque</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Arrière-plan</translation>
        </message>
        <message>
            <source>Foreground</source>
            <translation>Premier plan</translation>
        </message>
        <message>
            <source>Send to Background</source>
            <translation>Envoyer en arrière-plan</translation>
        </message>
        <message>
            <source>Send Live</source>
            <translation>Passer en direct</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>Retirer l’arrière-plan</translation>
        </message>
        <message>
            <source>When Video Ends</source>
            <translation>À la fin de la vidéo</translation>
        </message>
        <message>
            <source>Hold Last Frame</source>
            <translation>Garder la dernière image</translation>
        </message>
        <message>
            <source>Black After Last Frame</source>
            <translation>Noir après la dernière image</translation>
        </message>
        <message>
            <source>Clear After Last Frame</source>
            <translation>Effacer après la dernière image</translation>
        </message>
        <message>
            <source>Fade to Black</source>
            <translation>Fondu au noir</translation>
        </message>
        <message>
            <source>Fade to Clear</source>
            <translation>Fondu de sortie</translation>
        </message>
        <message>
            <source>Remove from library</source>
            <translation>Retirer de la bibliothèque</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renommer</translation>
        </message>
        <message>
            <source>Smart Playlist Behavior</source>
            <translation>Comportement de la liste intelligente</translation>
        </message>
        <message>
            <source>Open File Location</source>
            <translation>Ouvrir l’emplacement du fichier</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>Changer de dossier…</translation>
        </message>
        <message>
            <source>Change Folder</source>
            <translation>Changer de dossier</translation>
        </message>
        <message>
            <source>Play Through</source>
            <translation>Lecture continue</translation>
        </message>
        <message>
            <source>Off — wait for me</source>
            <translation>Non — attendre mon action</translation>
        </message>
        <message>
            <source>In Order</source>
            <translation>Dans l’ordre</translation>
        </message>
        <message>
            <source>Shuffle</source>
            <translation>Aléatoire</translation>
        </message>
        <message>
            <source>Start Again After the Last</source>
            <translation>Recommencer après le dernier</translation>
        </message>
        <message>
            <source>Show Each Picture For</source>
            <translation>Afficher chaque image pendant</translation>
        </message>
        <message>
            <source>%1 seconds</source>
            <translation>%1 secondes</translation>
        </message>
        <message>
            <source>Start Playing</source>
            <translation>Lancer la lecture</translation>
        </message>
        <message>
            <source>Stop Playing</source>
            <translation>Arrêter la lecture</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>Déplacer vers</translation>
        </message>
        <message>
            <source>Top Level</source>
            <translation>Niveau supérieur</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>the media bin</source>
            <translation>le bac à médias</translation>
        </message>
        <message>
            <source>Delete “%1” and everything in it?</source>
            <translation>Supprimer « %1 » et tout son contenu ?</translation>
        </message>
        <message>
            <source>%1 playlists and folders inside it will be deleted too. The media stays in the library.</source>
            <translation>%1 listes et dossiers qu’il contient seront aussi supprimés. Les médias restent dans la bibliothèque.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Locate Missing File</source>
            <translation>Retrouver le fichier manquant</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Reconnected %1 files</source>
            <translation>%1 fichiers reliés à nouveau</translation>
        </message>
        <message>
            <source>Other missing files were also found in %1.</source>
            <translation>D’autres fichiers manquants ont aussi été trouvés dans %1.</translation>
        </message>
        <message>
            <source>No folder chosen</source>
            <translation>Aucun dossier choisi</translation>
        </message>
        <message>
            <source>Plays through on its own</source>
            <translation>Se déroule tout seul</translation>
        </message>
        <message>
            <source>No Photos yet</source>
            <translation>Pas encore de photos</translation>
        </message>
        <message>
            <source>No Videos yet</source>
            <translation>Pas encore de vidéos</translation>
        </message>
        <message>
            <source>No Motions yet</source>
            <translation>Pas encore de fonds animés</translation>
        </message>
        <message>
            <source>No Audio yet</source>
            <translation>Pas encore d’audio</translation>
        </message>
        <message>
            <source>No Slides yet</source>
            <translation>Pas encore de diapos</translation>
        </message>
    </context>
    <context>
        <name>ryx::MessagesSection</name>
        <message>
            <source>MESSAGES</source>
            <translation>MESSAGES</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>EFFACER</translation>
        </message>
        <message>
            <source>ROUTE</source>
            <translation>SORTIE</translation>
        </message>
        <message>
            <source>ALL</source>
            <translation>TOUT</translation>
        </message>
        <message>
            <source>STG</source>
            <translation>SCÈ</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>SAL</translation>
        </message>
        <message>
            <source>Broadcast to every output (audience + stage)</source>
            <translation>Envoyer sur toutes les sorties (salle + scène)</translation>
        </message>
        <message>
            <source>Stage display only — operator → speaker channel</source>
            <translation>Écran de scène seulement — message de la régie à l’orateur</translation>
        </message>
        <message>
            <source>Audience only — ticker/announcement on the projector</source>
            <translation>Salle seulement — bandeau ou annonce sur le vidéoprojecteur</translation>
        </message>
        <message>
            <source>Type a quick screen message…</source>
            <translation>Tapez un court message à l’écran…</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>AFFICHER</translation>
        </message>
        <message>
            <source>Save current message as a preset</source>
            <translation>Enregistrer ce message comme modèle</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>Nom du modèle</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Quick Screen is live</source>
            <translation>Le message rapide est en direct</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>MODÈLES</translation>
        </message>
        <message>
            <source>Delete preset</source>
            <translation>Supprimer le modèle</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>RÉCENTS</translation>
        </message>
        <message>
            <source>CLEAR ALL</source>
            <translation>TOUT EFFACER</translation>
        </message>
    </context>
    <context>
        <name>ryx::NDIInstallDialog</name>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>NDI SDK NON INSTALLÉ</translation>
        </message>
        <message>
            <source>One-time setup</source>
            <translation>Configuration unique</translation>
        </message>
        <message>
            <source>Kelvane ships without the NDI runtime so the binary stays small. Run the bundled fetch script once and the broadcast pipeline lights up:</source>
            <translation>Kelvane est livré sans le moteur NDI pour rester léger. Lancez une fois le script de téléchargement fourni et la diffusion est prête :</translation>
        </message>
        <message>
            <source>1.  Open the script folder (button below).</source>
            <translation>1.  Ouvrez le dossier du script (bouton ci-dessous).</translation>
        </message>
        <message>
            <source>2.  Run the fetch-ndi script and follow the prompts.</source>
            <translation>2.  Lancez le script fetch-ndi et suivez les instructions.</translation>
        </message>
        <message>
            <source>3.  Quit + relaunch Kelvane — the NDI badge turns from gray to teal once the SDK is detected.</source>
            <translation>3.  Quittez et relancez Kelvane — le badge NDI passe du gris au turquoise dès que le SDK est détecté.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>ryx::OnboardingDialog</name>
        <message>
            <source>Welcome to Kelvane</source>
            <translation>Bienvenue dans Kelvane</translation>
        </message>
        <message>
            <source>Kelvane runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard's main areas. You can reopen it any time from Help → Welcome Tour.</source>
            <translation>Kelvane affiche votre culte — chants, textes bibliques et prédication — sur les écrans de la salle et de la scène, et peut SUIVRE tout seul en écoutant. Cette courte visite présente les zones principales du tableau de bord. Vous pouvez la rouvrir à tout moment via Aide → Visite de bienvenue.</translation>
        </message>
        <message>
            <source>Press Ctrl+K any time to open the command palette.</source>
            <translation>Appuyez sur Ctrl+K à tout moment pour ouvrir la palette de commandes.</translation>
        </message>
        <message>
            <source>Library &amp; service plan</source>
            <translation>Bibliothèque &amp; plan du culte</translation>
        </message>
        <message>
            <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song…); Kelvane auto-splits it into Verse / Chorus / Bridge.</source>
            <translation>La colonne de gauche est votre BIBLIOTHÈQUE de chants et de textes bibliques. Glissez un élément — ou cliquez sur + — pour l’ajouter au DÉROULÉ (votre ordre de culte, de haut en bas). Créez un chant en collant ses paroles (Fichier → Nouveau chant…) ; Kelvane le découpe automatiquement en couplet / refrain / pont.</translation>
        </message>
        <message>
            <source>Right-click a library song to edit it, or bring in ChordPro, ProPresenter and CCLI files with File → Import → File….</source>
            <translation>Faites un clic droit sur un chant de la bibliothèque pour le modifier, ou importez des fichiers ChordPro, ProPresenter et CCLI avec Fichier → Importer → Fichier….</translation>
        </message>
        <message>
            <source>Going live</source>
            <translation>Passer en direct</translation>
        </message>
        <message>
            <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
            <translation>Un clic sur un élément ou une diapo la passe aussitôt EN DIRECT dans la salle. Le grand écran PROGRAMME à droite montre exactement ce que voit l’assemblée. EFFACER / NOIR coupe un écran, SAL / SCÈ active chaque sortie.</translation>
        </message>
        <message>
            <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
            <translation>L’écran programme, le flux NDI et l’enregistrement reprennent tous le thème de la salle : vous voyez ce que voit l’assemblée.</translation>
        </message>
        <message>
            <source>AI auto-follow</source>
            <translation>Suivi automatique par IA</translation>
        </message>
        <message>
            <source>Press START to start detection. Kelvane transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they're spoken. Pick the engine (Whisper on-device or Deepgram) in Detection → Detection Settings….</source>
            <translation>Appuyez sur LANCER pour démarrer la détection. Kelvane transcrit le micro et suit : il associe les PAROLES chantées à vos chants, fait avancer les diapos et détecte les références bibliques dès qu’elles sont prononcées. Choisissez le moteur (Whisper sur l’ordinateur ou Deepgram) dans Détection → Réglages de la détection….</translation>
        </message>
        <message>
            <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
            <translation>Le mode Auto gère chants et textes bibliques ; passez en CHANT ou BIBLE pour vous concentrer sur l’un des deux.</translation>
        </message>
        <message>
            <source>Acoustic song ID + tap-to-learn</source>
            <translation>Reconnaissance sonore des chants + apprentissage</translation>
        </message>
        <message>
            <source>In Detection → Detection Settings… → Song Bank, add your own recordings so Kelvane recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing…, play the recording, and tap once at each slide — it then follows itself on playback.</source>
            <translation>Dans Détection → Réglages de la détection… → Banque de chants, ajoutez vos propres enregistrements pour que Kelvane reconnaisse un chant au son (idéal pour les chants originaux et les pistes studio). Pour que les diapos suivent précisément, faites un clic droit sur le chant → Apprendre le minutage…, lancez l’enregistrement et touchez une fois à chaque diapo : la lecture suit ensuite toute seule.</translation>
        </message>
        <message>
            <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
            <translation>Un groupe qui chante en direct ? Le suivi des paroles s’en charge automatiquement, sans minutage.</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>Textes bibliques</translation>
        </message>
        <message>
            <source>Say a reference ("John 3:16") and it displays; say "verse 10, verse 11" and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
            <translation>Dites une référence (« John 3:16 ») et elle s’affiche ; dites « verset 10, verset 11 » et l’affichage avance dans le chapitre. L’onglet BIBLE propose la recherche, les passages et plusieurs traductions.</translation>
        </message>
        <message>
            <source>Detection → Detection Settings… → Spoken Scripture sends a heard verse straight to the output.</source>
            <translation>Détection → Réglages de la détection… → Textes bibliques parlés envoie directement un verset entendu à la sortie.</translation>
        </message>
        <message>
            <source>Themes &amp; looks</source>
            <translation>Thèmes &amp; looks</translation>
        </message>
        <message>
            <source>Style the audience output in Output → Themes… and the LOOKS tab — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme.</source>
            <translation>Mettez en forme la sortie salle dans Sortie → Thèmes… et l’onglet LOOKS — polices, couleurs, arrière-plans, alignement — par type de contenu (paroles ou texte biblique). Un élément peut avoir son propre thème.</translation>
        </message>
        <message>
            <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
            <translation>Les looks changent toute une scène visuelle (thème + calques) en un clic.</translation>
        </message>
        <message>
            <source>Record &amp; AI sermon notes</source>
            <translation>Enregistrement &amp; notes de prédication par IA</translation>
        </message>
        <message>
            <source>REC captures the sermon. Afterwards, Editors → Past Recordings… can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
            <translation>REC enregistre la prédication. Ensuite, Éditeurs → Enregistrements passés… permet d’exporter la transcription (TXT/SRT) et de générer des NOTES DE PRÉDICATION par IA — thème, passages clés, points principaux et résumé — enregistrées dans un fichier texte.</translation>
        </message>
        <message>
            <source>The transcript is captured whenever detection is running during a recording.</source>
            <translation>La transcription est enregistrée dès que la détection tourne pendant un enregistrement.</translation>
        </message>
        <message>
            <source>Outputs, NDI &amp; streaming</source>
            <translation>Sorties, NDI &amp; diffusion</translation>
        </message>
        <message>
            <source>In Output → Screen Setup…, map physical displays to outputs (audience / stage). Kelvane can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from File → Extras Download….</source>
            <translation>Dans Sortie → Configuration des écrans…, associez les écrans physiques aux sorties (salle / scène). Kelvane peut envoyer le programme en NDI vers OBS/vMix, l’enregistrer ou le diffuser en RTMP, et prendre une caméra, une entrée DeckLink SDI ou NDI comme source vidéo. Téléchargez des modèles et des Bibles en option via Fichier → Téléchargement des compléments….</translation>
        </message>
        <message>
            <source>No second monitor? Disable an output and Kelvane previews it internally so you can rehearse.</source>
            <translation>Pas de second écran ? Désactivez une sortie et Kelvane l’affiche en aperçu interne pour que vous puissiez répéter.</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Passer</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminé</translation>
        </message>
    </context>
    <context>
        <name>ryx::OpenSourceLicensesDialog</name>
        <message>
            <source>Open Source Licenses</source>
            <translation>Licences open source</translation>
        </message>
        <message>
            <source>Kelvane includes the following third-party software.</source>
            <translation>Kelvane inclut les logiciels tiers suivants.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminé</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorMicSession</name>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in Windows Settings ▸ Privacy &amp; security ▸ Microphone.</source>
            <translation>L’accès au micro a été refusé. Autorisez Kelvane dans Paramètres Windows ▸ Confidentialité &amp; sécurité ▸ Microphone.</translation>
        </message>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in System Settings ▸ Privacy &amp; Security ▸ Microphone.</source>
            <translation>L’accès au micro a été refusé. Autorisez Kelvane dans Réglages Système ▸ Confidentialité &amp; sécurité ▸ Micro.</translation>
        </message>
        <message>
            <source>The microphone could not be opened. Check that one is connected and chosen as the input in your sound settings.</source>
            <translation>Impossible d’ouvrir le micro. Vérifiez qu’un micro est branché et choisi comme entrée dans les réglages du son.</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorVoiceController</name>
        <message>
            <source>Heard:</source>
            <translation>Entendu :</translation>
        </message>
        <message>
            <source>Voice commands can't run here: on-device speech recognition isn't installed.</source>
            <translation>Les commandes vocales ne fonctionnent pas ici : la reconnaissance vocale sur l’ordinateur n’est pas installée.</translation>
        </message>
        <message>
            <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
            <translation>Les commandes vocales demandent un modèle Whisper. Choisissez-en un dans les réglages de la détection.</translation>
        </message>
        <message>
            <source>The voice-command model could not be loaded.</source>
            <translation>Impossible de charger le modèle des commandes vocales.</translation>
        </message>
    </context>
    <context>
        <name>ryx::OutputControls</name>
        <message>
            <source>OUTPUT</source>
            <translation>SORTIE</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>EFFACER</translation>
        </message>
        <message>
            <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
            <translation>Ne plus rien afficher — efface diapo, médias, noirs et message rapide.</translation>
        </message>
        <message>
            <source>BLACK</source>
            <translation>NOIR</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>DIRECT</translation>
        </message>
        <message>
            <source>TAKE</source>
            <translation>AVANCER</translation>
        </message>
        <message>
            <source>Advance to next slide (→)</source>
            <translation>Passer à la diapo suivante (→)</translation>
        </message>
        <message>
            <source>CLEAR TARGETS</source>
            <translation>EFFACER LES CIBLES</translation>
        </message>
        <message>
            <source>LAYERS</source>
            <translation>CALQUES</translation>
        </message>
        <message>
            <source>TXT</source>
            <translation>TXT</translation>
        </message>
        <message>
            <source>Hide the slide text on the target output(s). Click again to restore.</source>
            <translation>Masquer le texte des diapos sur les sorties ciblées. Cliquez à nouveau pour le rétablir.</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>MÉDIAS</translation>
        </message>
        <message>
            <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
            <translation>Effacer le calque médias/vidéo sur les sorties ciblées. Cliquez à nouveau pour le rétablir.</translation>
        </message>
        <message>
            <source>L3</source>
            <translation>BAN</translation>
        </message>
        <message>
            <source>Hide the lower third. Click again to bring it back.</source>
            <translation>Masquer le bandeau. Cliquez à nouveau pour le rétablir.</translation>
        </message>
        <message>
            <source>ALL CLR</source>
            <translation>TOUT EFF.</translation>
        </message>
        <message>
            <source>Clear everything on the output, and release any layer already cleared.</source>
            <translation>Tout effacer sur la sortie et libérer les calques déjà effacés.</translation>
        </message>
        <message>
            <source>OUTPUTS</source>
            <translation>SORTIES</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>AFFICHER</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>OUI</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>NON</translation>
        </message>
    </context>
    <context>
        <name>ryx::OutputPanel</name>
        <message>
            <source>TIMERS</source>
            <translation>MINUTEURS</translation>
        </message>
        <message>
            <source>MESSAGES</source>
            <translation>MESSAGES</translation>
        </message>
        <message>
            <source>MACROS</source>
            <translation>MACROS</translation>
        </message>
        <message>
            <source>LANES</source>
            <translation>VOIES</translation>
        </message>
        <message>
            <source>ZONES</source>
            <translation>ZONES</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>ÉLÉMENT</translation>
        </message>
        <message>
            <source>0 zones</source>
            <translation>0 zone</translation>
        </message>
        <message>
            <source>No zones yet. Open Output → Venues… (%1), Initialize a room model, Add Zone, then Switch to this venue.</source>
            <translation>Aucune zone pour l’instant. Ouvrez Sortie → Lieux… (%1), initialisez un modèle de salle, ajoutez une zone, puis basculez sur ce lieu.</translation>
        </message>
        <message>
            <source>Expand right panel</source>
            <translation>Déplier le panneau de droite</translation>
        </message>
        <message>
            <source>Collapse right panel</source>
            <translation>Replier le panneau de droite</translation>
        </message>
    </context>
    <context>
        <name>ryx::PastRecordingsDialog</name>
        <message>
            <source>Past Recordings</source>
            <translation>Enregistrements passés</translation>
        </message>
        <message>
            <source>PAST RECORDINGS</source>
            <translation>ENREGISTREMENTS PASSÉS</translation>
        </message>
        <message>
            <source>0 recordings</source>
            <translation>0 enregistrement</translation>
        </message>
        <message>
            <source>No recordings yet.</source>
            <translation>Aucun enregistrement pour l’instant.</translation>
        </message>
        <message>
            <source>Hit the REC button in the toolbar to start one.</source>
            <translation>Appuyez sur REC dans la barre d’outils pour en lancer un.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>ryx::PixabayBrowserDialog</name>
        <message>
            <source>Stock Media</source>
            <translation>Médias libres</translation>
        </message>
        <message>
            <source>STOCK MEDIA · PIXABAY</source>
            <translation>MÉDIAS LIBRES · PIXABAY</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Images</translation>
        </message>
        <message>
            <source>Videos</source>
            <translation>Vidéos</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Pixabay: %1</source>
            <translation>Pixabay : %1</translation>
        </message>
        <message>
            <source>Search or pick a category.</source>
            <translation>Lancez une recherche ou choisissez une catégorie.</translation>
        </message>
        <message>
            <source>Stock media needs a Pixabay API key, and none is set up on this computer.</source>
            <translation>Les médias libres demandent une clé API Pixabay, et aucune n’est configurée sur cet ordinateur.</translation>
        </message>
        <message>
            <source>Searching…</source>
            <translation>Recherche…</translation>
        </message>
        <message>
            <source>No results.</source>
            <translation>Aucun résultat.</translation>
        </message>
        <message>
            <source>%1 results — click to add to the media library.</source>
            <translation>%1 résultats — cliquez pour ajouter à la médiathèque.</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>Téléchargement…</translation>
        </message>
        <message>
            <source>Added to media library: %1</source>
            <translation>Ajouté à la médiathèque : %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::PlanningCenterDialog</name>
        <message>
            <source>Import from Planning Center</source>
            <translation>Importer depuis Planning Center</translation>
        </message>
        <message>
            <source>Importing from Planning Center is not available yet.</source>
            <translation>L’importation depuis Planning Center n’est pas encore disponible.</translation>
        </message>
        <message>
            <source>Pull a plan's order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
            <translation>Reprend l’ordre du culte d’un plan sous forme d’éléments. En lecture seule : rien n’est modifié dans Planning Center.</translation>
        </message>
        <message>
            <source>Importing service plans from Planning Center is not available yet.</source>
            <translation>L’importation de plans de culte depuis Planning Center n’est pas encore disponible.</translation>
        </message>
        <message>
            <source>Sign in with Planning Center in your browser, then return to Kelvane. Nothing is stored but a revocable access token.</source>
            <translation>Connectez-vous à Planning Center dans votre navigateur, puis revenez dans Kelvane. Seul un jeton d’accès révocable est conservé.</translation>
        </message>
        <message>
            <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
            <translation>UTILISER PLUTÔT UN JETON D’ACCÈS PERSONNEL</translation>
        </message>
        <message>
            <source>App ID</source>
            <translation>ID de l’app</translation>
        </message>
        <message>
            <source>Secret</source>
            <translation>Secret</translation>
        </message>
        <message>
            <source>Use Token</source>
            <translation>Utiliser le jeton</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreachingManagerDialog</name>
        <message>
            <source>Preaching Manager</source>
            <translation>Gestion des prédications</translation>
        </message>
        <message>
            <source>OUTLINE</source>
            <translation>PLAN</translation>
        </message>
        <message>
            <source>AI ASSIST</source>
            <translation>AIDE IA</translation>
        </message>
        <message>
            <source>Outline, scripture references, key points. Saved to the presentation file.</source>
            <translation>Plan, références bibliques, points clés. Enregistrés dans le fichier de présentation.</translation>
        </message>
        <message>
            <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
            <translation>Développement du plan avec l’aide d’Anthropic. Seul ce que vous saisissez ci-dessous est envoyé.</translation>
        </message>
        <message>
            <source>SCRIPTURE / TEXT</source>
            <translation>TEXTE BIBLIQUE / TEXTE</translation>
        </message>
        <message>
            <source>e.g. Hebrews 11:1-3</source>
            <translation>ex. : Hébreux 11.1-3</translation>
        </message>
        <message>
            <source>ANGLE / THEME</source>
            <translation>ANGLE / THÈME</translation>
        </message>
        <message>
            <source>e.g. faith as confidence</source>
            <translation>ex. : la foi comme assurance</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreferencesDialog</name>
        <message>
            <source>Account</source>
            <translation>Compte</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>Non connecté</translation>
        </message>
        <message>
            <source>Sign In</source>
            <translation>Se connecter</translation>
        </message>
        <message>
            <source>This Device</source>
            <translation>Cet appareil</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Actions</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Se déconnecter</translation>
        </message>
        <message>
            <source>Delete Account</source>
            <translation>Supprimer le compte</translation>
        </message>
        <message>
            <source>Deleting your account removes your profile and data from Kelvane's servers, in line with GDPR.</source>
            <translation>La suppression de votre compte efface votre profil et vos données des serveurs de Kelvane, conformément au RGPD.</translation>
        </message>
        <message>
            <source>Sign out of %1?</source>
            <translation>Se déconnecter de %1 ?</translation>
        </message>
        <message>
            <source>your account</source>
            <translation>votre compte</translation>
        </message>
        <message>
            <source>Online Bibles and other account features stop on this computer until you sign in again.</source>
            <translation>Les Bibles en ligne et les autres fonctions du compte s’arrêtent sur cet ordinateur jusqu’à votre prochaine connexion.</translation>
        </message>
        <message>
            <source>Permanently delete your Kelvane account?</source>
            <translation>Supprimer définitivement votre compte Kelvane ?</translation>
        </message>
        <message>
            <source>This permanently erases your Kelvane account and all associated data across every device.</source>
            <translation>Votre compte Kelvane et toutes les données associées seront définitivement effacés sur tous les appareils.</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>Cette action est irréversible.</translation>
        </message>
        <message>
            <source>Delete My Account</source>
            <translation>Supprimer mon compte</translation>
        </message>
        <message>
            <source>Deleting…</source>
            <translation>Suppression…</translation>
        </message>
        <message>
            <source>Couldn't delete your account. Check your connection and try again.</source>
            <translation>Impossible de supprimer votre compte. Vérifiez votre connexion et réessayez.</translation>
        </message>
        <message>
            <source>✓ Connected</source>
            <translation>✓ Connecté</translation>
        </message>
        <message>
            <source>✗ No response</source>
            <translation>✗ Pas de réponse</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>Connexion…</translation>
        </message>
        <message>
            <source>ATEM Switcher</source>
            <translation>Mélangeur ATEM</translation>
        </message>
        <message>
            <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
            <translation>Pilotage d’un Blackmagic ATEM par UDP. Reliez macros et entrées aux éléments pour commuter en un clic.</translation>
        </message>
        <message>
            <source>Enable ATEM</source>
            <translation>Activer l’ATEM</translation>
        </message>
        <message>
            <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
            <translation>Une fois activé, « Modifier l’élément » propose une ligne MÉLANGEUR VIDÉO : donnez un numéro d’entrée à un élément et l’ATEM bascule dessus dès que l’élément passe en direct. Le déclenchement de macros n’est pas proposé : cette commande n’a jamais été vérifiée sur du vrai matériel, et un élément qui provoque un noir pendant le culte est pire qu’un élément qui ne fait rien.</translation>
        </message>
        <message>
            <source>Host</source>
            <translation>Hôte</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Test connection</source>
            <translation>Tester la connexion</translation>
        </message>
        <message>
            <source>Open Detection Settings…</source>
            <translation>Ouvrir les réglages de la détection…</translation>
        </message>
        <message>
            <source>default</source>
            <translation>par défaut</translation>
        </message>
        <message>
            <source>%1 ch · %2 Hz</source>
            <translation>%1 can. · %2 Hz</translation>
        </message>
        <message>
            <source>ACTIVE</source>
            <translation>ACTIF</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
            <translation>Les réglages audio détaillés se trouvent dans Détection → Réglages de la détection…</translation>
        </message>
        <message>
            <source>Transcription input device</source>
            <translation>Entrée audio de la transcription</translation>
        </message>
        <message>
            <source>Re-scan audio devices</source>
            <translation>Rechercher à nouveau les appareils audio</translation>
        </message>
        <message>
            <source>Pick the mic or interface Kelvane should listen to during transcription. Default (system input) is starred.</source>
            <translation>Choisissez le micro ou l’interface que Kelvane doit écouter pendant la transcription. L’entrée par défaut du système est marquée d’une étoile.</translation>
        </message>
        <message>
            <source>No audio input devices found.</source>
            <translation>Aucune entrée audio trouvée.</translation>
        </message>
        <message>
            <source>Detection</source>
            <translation>Détection</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Préférences</translation>
        </message>
        <message>
            <source>PREFERENCES</source>
            <translation>PRÉFÉRENCES</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Bible</translation>
        </message>
        <message>
            <source>ATEM</source>
            <translation>ATEM</translation>
        </message>
        <message>
            <source>Hotkeys</source>
            <translation>Raccourcis</translation>
        </message>
        <message>
            <source>ADVANCED</source>
            <translation>AVANCÉ</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Réseau</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Mises à jour</translation>
        </message>
        <message>
            <source>Show advanced</source>
            <translation>Afficher les options avancées</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Par défaut du système</translation>
        </message>
        <message>
            <source>Send anonymous usage metrics</source>
            <translation>Envoyer des statistiques d’utilisation anonymes</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Takes effect when Kelvane restarts. This is separate from the speech language in Detection Settings.</source>
            <translation>Prend effet au redémarrage de Kelvane. Indépendant de la langue parlée choisie dans les réglages de la détection.</translation>
        </message>
        <message>
            <source>Auto-start detection on launch</source>
            <translation>Lancer la détection au démarrage</translation>
        </message>
        <message>
            <source>Sending heard scripture straight to the output is Detection → Detection Settings → Scripture to Program.</source>
            <translation>L’envoi direct des textes bibliques entendus vers la sortie se règle dans Détection → Réglages de la détection → Texte biblique vers le programme.</translation>
        </message>
        <message>
            <source>Manage media automatically</source>
            <translation>Gérer les médias automatiquement</translation>
        </message>
        <message>
            <source>Copies imported media into the app so shows don't break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
            <translation>Copie les médias importés dans Kelvane pour que rien ne casse si le fichier d’origine est déplacé, supprimé ou sur un disque débranché. Désactivé = utiliser les fichiers d’origine à leur emplacement.</translation>
        </message>
        <message>
            <source>CCLI license number</source>
            <translation>Numéro de licence CCLI</translation>
        </message>
        <message>
            <source>e.g. 1234567</source>
            <translation>ex. : 1234567</translation>
        </message>
        <message>
            <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
            <translation>Affiché en petit dans le coin des diapos de paroles projetées, comme l’exige la licence CCLI. Laissez vide pour ne rien afficher. Chaque chant a aussi son propre numéro CCLI, dans un champ distinct du chant.</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>Exporter l’utilisation des chants (CSV)…</translation>
        </message>
        <message>
            <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
            <translation>Chaque chant passé en direct, par date, avec son numéro de chant CCLI — pour votre rapport d’utilisation CCLI.</translation>
        </message>
        <message>
            <source>Active translation:  KJV</source>
            <translation>Traduction active :  KJV</translation>
        </message>
        <message>
            <source>Available translations:</source>
            <translation>Traductions disponibles :</translation>
        </message>
        <message>
            <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so Kelvane ships public-domain Bibles and offers licensed ones through Download translations.</source>
            <translation>Impossible d’ajouter soi-même des fichiers de traduction. La diffusion de la plupart des traductions dépend de licences : Kelvane fournit donc des Bibles du domaine public et propose les traductions sous licence via Télécharger des traductions.</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>Télécharger des traductions…</translation>
        </message>
        <message>
            <source>Shortcuts are listed beside their entries in the menu bar.</source>
            <translation>Les raccourcis figurent à côté de leurs commandes dans la barre de menus.</translation>
        </message>
        <message>
            <source>Read from the menu bar, so this list is whatever the app actually binds.</source>
            <translation>Lue depuis la barre de menus : cette liste montre exactement les raccourcis en vigueur.</translation>
        </message>
        <message>
            <source>No shortcuts are bound.</source>
            <translation>Aucun raccourci défini.</translation>
        </message>
        <message>
            <source>Send the audience output as an NDI stream over the local network.</source>
            <translation>Envoyer la sortie salle en flux NDI sur le réseau local.</translation>
        </message>
        <message>
            <source>NDI runtime ready</source>
            <translation>Moteur NDI prêt</translation>
        </message>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>NDI SDK NON INSTALLÉ</translation>
        </message>
        <message>
            <source>Kelvane sends through the NDI runtime that the free NDI Tools install. Download NDI Tools for %1 from the NDI web site, run the installer, then quit and relaunch Kelvane. The NDI badge in the top bar lights up once the runtime is found.</source>
            <translation>Kelvane diffuse via le moteur NDI installé avec les NDI Tools gratuits. Téléchargez NDI Tools pour %1 sur le site NDI, lancez l’installation, puis quittez et relancez Kelvane. Le badge NDI de la barre du haut s’allume dès que le moteur est trouvé.</translation>
        </message>
        <message>
            <source>Install NDI runtime…</source>
            <translation>Installer le moteur NDI…</translation>
        </message>
        <message>
            <source>Local interfaces (for remote operator tablets)</source>
            <translation>Interfaces locales (pour les tablettes de télécommande)</translation>
        </message>
        <message>
            <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
            <translation>Une app de télécommande peut joindre le tableau de bord à l’une de ces adresses.</translation>
        </message>
        <message>
            <source>Current version:  %1</source>
            <translation>Version actuelle :  %1</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Rechercher des mises à jour…</translation>
        </message>
        <message>
            <source>How Kelvane listens and recognises songs is set in Detection Settings.</source>
            <translation>La façon dont Kelvane écoute et reconnaît les chants se règle dans Réglages de détection.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramStart</name>
        <message>
            <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
            <translation>Kelvane est déjà ouvert avec cette bibliothèque mais ne répond pas. Fermez-le ou attendez qu’il réponde, puis relancez Kelvane.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramTile</name>
        <message>
            <source>(empty)</source>
            <translation>(vide)</translation>
        </message>
        <message>
            <source>PROGRAM</source>
            <translation>PROGRAMME</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>INACTIF</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>DIRECT</translation>
        </message>
    </context>
    <context>
        <name>ryx::PropOverlayEditorDialog</name>
        <message>
            <source>Logo / Watermark</source>
            <translation>Logo / filigrane</translation>
        </message>
        <message>
            <source>LOGO / WATERMARK</source>
            <translation>LOGO / FILIGRANE</translation>
        </message>
        <message>
            <source>Show on output</source>
            <translation>Afficher sur la sortie</translation>
        </message>
        <message>
            <source>No image selected</source>
            <translation>Aucune image choisie</translation>
        </message>
        <message>
            <source>Choose Image…</source>
            <translation>Choisir une image…</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>Top Left</source>
            <translation>En haut à gauche</translation>
        </message>
        <message>
            <source>Top Right</source>
            <translation>En haut à droite</translation>
        </message>
        <message>
            <source>Bottom Left</source>
            <translation>En bas à gauche</translation>
        </message>
        <message>
            <source>Bottom Right</source>
            <translation>En bas à droite</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centre</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacité</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>Marge</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Choose Logo Image</source>
            <translation>Choisir l’image du logo</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
            <translation>Images (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
        </message>
    </context>
    <context>
        <name>ryx::QuickScreensDialog</name>
        <message>
            <source>Quick Screen</source>
            <translation>Message rapide</translation>
        </message>
        <message>
            <source>QUICK SCREEN</source>
            <translation>MESSAGE RAPIDE</translation>
        </message>
        <message>
            <source>Text to push</source>
            <translation>Texte à afficher</translation>
        </message>
        <message>
            <source>Route</source>
            <translation>Sortie</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>Salle</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Scène</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tout</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>RÉCENTS</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Type a message above to start a recent shelf.</source>
            <translation>Tapez un message ci-dessus pour commencer la liste des récents.</translation>
        </message>
        <message>
            <source>Clear screen</source>
            <translation>Effacer l’écran</translation>
        </message>
        <message>
            <source>Push to %1</source>
            <translation>Envoyer vers %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReadingPlansDialog</name>
        <message>
            <source>Reading Plans</source>
            <translation>Plans de lecture</translation>
        </message>
        <message>
            <source>READING PLANS</source>
            <translation>PLANS DE LECTURE</translation>
        </message>
        <message>
            <source>Bible in a Year</source>
            <translation>La Bible en un an</translation>
        </message>
        <message>
            <source>Genesis &amp; Matthew</source>
            <translation>Genèse &amp; Matthieu</translation>
        </message>
        <message>
            <source>Psalms &amp; Proverbs (30-day)</source>
            <translation>Psaumes &amp; Proverbes (30 jours)</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>TODAY · DAY %1</source>
            <translation>AUJOURD’HUI · JOUR %1</translation>
        </message>
        <message>
            <source>Add cue</source>
            <translation>Ajouter un élément</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>Absent de cette traduction</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>Ajouté ✓</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReferenceScannerDialog</name>
        <message>
            <source>Reference Scanner</source>
            <translation>Détecteur de références</translation>
        </message>
        <message>
            <source>REFERENCE SCANNER</source>
            <translation>DÉTECTEUR DE RÉFÉRENCES</translation>
        </message>
        <message>
            <source>Pick a bulletin image, or skip straight to pasting its text.</source>
            <translation>Choisissez une image de la feuille d’annonces, ou collez directement son texte.</translation>
        </message>
        <message>
            <source>RECOGNIZED TEXT</source>
            <translation>TEXTE RECONNU</translation>
        </message>
        <message>
            <source>Paste or type the bulletin text — references are detected as you edit. (OCR auto-fills this once a scanner backend is installed.)</source>
            <translation>Collez ou tapez le texte de la feuille d’annonces — les références sont détectées pendant la saisie. (Une fois la reconnaissance de texte installée, ce champ se remplit tout seul.)</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.tiff *.bmp)</source>
            <translation>Images (*.png *.jpg *.jpeg *.tiff *.bmp)</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>Ajouté ✓</translation>
        </message>
        <message numerus="yes">
            <source>%n REF(S) DETECTED</source>
            <translation>
                <numerusform>DÉTECTION : %n RÉFÉRENCE</numerusform>
                <numerusform>DÉTECTION : %n RÉFÉRENCES</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::ReflowEditorDialog</name>
        <message>
            <source>Reflow</source>
            <translation>Remise en forme</translation>
        </message>
        <message>
            <source>REFLOW</source>
            <translation>REMISE EN FORME</translation>
        </message>
        <message>
            <source>(no live cue)</source>
            <translation>(aucun élément en direct)</translation>
        </message>
        <message>
            <source>Add section</source>
            <translation>Ajouter une partie</translation>
        </message>
        <message>
            <source>Edits save as you type</source>
            <translation>Les modifications s’enregistrent pendant la saisie</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>Nom de la partie</translation>
        </message>
        <message>
            <source>Delete this section</source>
            <translation>Supprimer cette partie</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>sans titre</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change, with your edits kept.</source>
            <translation>Ce chant a été modifié ailleurs pendant que la remise en forme était ouverte. Les parties ci-dessous montrent cette modification, vos changements sont conservés.</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change; your edit of %1 gave way to it.</source>
            <translation>Ce chant a été modifié ailleurs pendant que la remise en forme était ouverte. Les parties ci-dessous montrent cette modification ; votre modification de %1 a été remplacée.</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteAccessStore</name>
        <message>
            <source>This phone isn’t allowed yet — approve it on the computer.</source>
            <translation>Ce téléphone n’est pas encore autorisé — validez-le sur l’ordinateur.</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteApprovalBanner</name>
        <message>
            <source>PHONE REMOTE</source>
            <translation>TÉLÉCOMMANDE TÉLÉPHONE</translation>
        </message>
        <message>
            <source>Allow ‘%1’ to control Kelvane?</source>
            <translation>Autoriser « %1 » à piloter Kelvane ?</translation>
        </message>
        <message>
            <source>Until you answer, it can’t see or change anything.</source>
            <translation>Tant que vous n’avez pas répondu, il ne peut rien voir ni rien modifier.</translation>
        </message>
        <message>
            <source>Deny</source>
            <translation>Refuser</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Autoriser</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemotePhonesPanel</name>
        <message>
            <source>Phone remote</source>
            <translation>Télécommande par téléphone</translation>
        </message>
        <message>
            <source>Let phones connect (Kelvane Remote)</source>
            <translation>Autoriser les téléphones à se connecter (Kelvane Remote)</translation>
        </message>
        <message>
            <source>Off closes every phone’s connection.</source>
            <translation>Désactivé, toutes les connexions des téléphones sont coupées.</translation>
        </message>
        <message>
            <source>Approve new phones automatically</source>
            <translation>Autoriser automatiquement les nouveaux téléphones</translation>
        </message>
        <message>
            <source>Any phone on this network could then control Kelvane.</source>
            <translation>N’importe quel téléphone de ce réseau pourrait alors piloter Kelvane.</translation>
        </message>
        <message>
            <source>A phone is recognised by the key this computer gave it — if it loses the key, it asks again.</source>
            <translation>Un téléphone est reconnu grâce à la clé que cet ordinateur lui a donnée — s’il la perd, il redemande l’accès.</translation>
        </message>
        <message>
            <source>Approved phones</source>
            <translation>Téléphones autorisés</translation>
        </message>
        <message>
            <source>No phones approved yet.</source>
            <translation>Aucun téléphone autorisé pour l’instant.</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Turned away this session</source>
            <translation>Refusés pendant cette session</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Autoriser</translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxDocumentIO</name>
        <message>
            <source>Current Service</source>
            <translation>Culte en cours</translation>
        </message>
        <message>
            <source>The running order at backup time</source>
            <translation>Le déroulé au moment de la sauvegarde</translation>
        </message>
        <message>
            <source>Backed up %1 · %2 · %3 to Documents › Kelvane</source>
            <translation>%1 · %2 · %3 sauvegardés dans Documents › Kelvane</translation>
        </message>
        <message>
            <source> — %1 couldn't be written</source>
            <translation> — impossible d’écrire %1</translation>
        </message>
        <message numerus="yes">
            <source>%n song(s)</source>
            <translation>
                <numerusform>%n chant</numerusform>
                <numerusform>%n chants</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n theme(s)</source>
            <translation>
                <numerusform>%n thème</numerusform>
                <numerusform>%n thèmes</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n service(s)</source>
            <translation>
                <numerusform>%n culte</numerusform>
                <numerusform>%n cultes</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source> — %n media file(s) couldn't be restored</source>
            <translation>
                <numerusform> — %n fichier média n’a pas pu être restauré</numerusform>
                <numerusform> — %n fichiers média n’ont pas pu être restaurés</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxPackage</name>
        <message>
            <source>couldn't create a temporary folder</source>
            <translation>impossible de créer un dossier temporaire</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScreenSetupDialog</name>
        <message>
            <source>  ADVANCED — RENDERER · NDI</source>
            <translation>  AVANCÉ — RENDU · NDI</translation>
        </message>
        <message>
            <source>RENDERER</source>
            <translation>RENDU</translation>
        </message>
        <message>
            <source>Draw without the graphics card</source>
            <translation>Dessiner sans la carte graphique</translation>
        </message>
        <message>
            <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when Kelvane restarts.</source>
            <translation>Plus lent, mais corrige une sortie noire, déchirée ou qui scintille sur une machine dont le pilote graphique n’est pas fiable. Prend effet au redémarrage de Kelvane.</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Run the NDI install step, then relaunch Kelvane.</source>
            <translation>NDI SDK non installé. Effectuez l’installation de NDI, puis relancez Kelvane.</translation>
        </message>
        <message>
            <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen's name, stage screens included.</source>
            <translation>Tout écran peut devenir un flux NDI : sélectionnez-le à gauche, cliquez sur sa destination et choisissez NDI. Il est envoyé sous le nom de l’écran, écrans de scène compris.</translation>
        </message>
        <message>
            <source>Overlay source with transparency</source>
            <translation>Source d’incrustation avec transparence</translation>
        </message>
        <message>
            <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as "%1".</source>
            <translation>Bandeaux et logo seuls, sur fond transparent, pour vMix, OBS, ATEM ou TriCaster. Apparaît sous le nom « %1 ».</translation>
        </message>
        <message>
            <source>OUTPUT ROUTING</source>
            <translation>ROUTAGE AUDIO</translation>
        </message>
        <message>
            <source>Congregation speakers — media and video audio.</source>
            <translation>Haut-parleurs de la salle — son des médias et vidéos.</translation>
        </message>
        <message>
            <source>Stage wedge / IEM feed. The same cue, its own device.</source>
            <translation>Retour de scène / in-ear. Le même élément, sur son propre appareil.</translation>
        </message>
        <message>
            <source>Spatial Audio</source>
            <translation>Son spatial</translation>
        </message>
        <message>
            <source>HRTF-rendered positioning, through the binaural device.</source>
            <translation>Positionnement spatial (HRTF) via l’appareil binaural.</translation>
        </message>
        <message>
            <source>Operator headphones — spatial preview.</source>
            <translation>Casque de la régie — aperçu spatial.</translation>
        </message>
        <message>
            <source>Spatial audio plays only on the computer's default sound output, so these headphones stay silent. To hear it, make them the default output in the system's sound settings.</source>
            <translation>Le son spatial ne sort que sur la sortie audio par défaut de l’ordinateur : ce casque reste donc muet. Pour l’entendre, faites-en la sortie par défaut dans les réglages du son du système.</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>INTERPRÉTATION</translation>
        </message>
        <message>
            <source>Routing only — no interpreter feed is captured yet, on either platform.</source>
            <translation>Routage seulement — aucun son d’interprète n’est encore capté, quel que soit le système.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Par défaut du système</translation>
        </message>
        <message>
            <source>Assigned device not connected</source>
            <translation>Appareil affecté non connecté</translation>
        </message>
        <message>
            <source>No device</source>
            <translation>Aucun appareil</translation>
        </message>
        <message>
            <source>Where this voice sits around the listener.</source>
            <translation>Position de cette voix autour de l’auditeur.</translation>
        </message>
        <message>
            <source>Language code (es, fr, yo…)</source>
            <translation>Code de langue (es, fr, yo…)</translation>
        </message>
        <message>
            <source>Add language</source>
            <translation>Ajouter une langue</translation>
        </message>
        <message>
            <source>Use a short language code, such as es, fr or yo.</source>
            <translation>Utilisez un code de langue court, comme es, fr ou yo.</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>DIRECT</translation>
        </message>
        <message>
            <source>SDI</source>
            <translation>SDI</translation>
        </message>
        <message>
            <source>UNASSIGNED</source>
            <translation>NON AFFECTÉ</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Renommer…</translation>
        </message>
        <message>
            <source>New screen — its own layers and theme</source>
            <translation>Nouvel écran — ses propres calques et son thème</translation>
        </message>
        <message>
            <source>Another output — same content, second destination</source>
            <translation>Autre sortie — même contenu, seconde destination</translation>
        </message>
        <message>
            <source>Removed “%1”</source>
            <translation>« %1 » retiré</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Réinitialiser</translation>
        </message>
        <message>
            <source>COLOR ADJUSTMENTS</source>
            <translation>RÉGLAGES DES COULEURS</translation>
        </message>
        <message>
            <source>Reset brightness, saturation, and contrast to identity.</source>
            <translation>Remettre la luminosité, la saturation et le contraste à leurs valeurs neutres.</translation>
        </message>
        <message>
            <source>Corner-pin keystone correction</source>
            <translation>Correction trapézoïdale par les coins</translation>
        </message>
        <message>
            <source>Drag the four corner handles to keystone-correct the projected image. Hold %1 while dragging for fine adjustment.</source>
            <translation>Faites glisser les quatre poignées des coins pour corriger la déformation de l’image projetée. Maintenez %1 en glissant pour un réglage fin.</translation>
        </message>
        <message>
            <source>Click to choose where this screen goes</source>
            <translation>Cliquez pour choisir la destination de cet écran</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Scène</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>Salle</translation>
        </message>
        <message>
            <source>SPLIT SLICE</source>
            <translation>TRANCHE</translation>
        </message>
        <message>
            <source>%1 slices — this display is slice 1 of %1. Order follows the screen list.</source>
            <translation>%1 tranches — cet écran est la tranche 1 sur %1. L’ordre suit la liste des écrans.</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Axe</translation>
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
            <translation>Couleur de l’écran</translation>
        </message>
        <message>
            <source>Not in use — nothing opens</source>
            <translation>Inutilisé — rien ne s’ouvre</translation>
        </message>
        <message>
            <source>Windowed — a window on this PC</source>
            <translation>Fenêtré — une fenêtre sur ce PC</translation>
        </message>
        <message>
            <source>NDI — send over the network</source>
            <translation>NDI — envoyer sur le réseau</translation>
        </message>
        <message>
            <source>TRANSPARENCY</source>
            <translation>TRANSPARENCE</translation>
        </message>
        <message>
            <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen's Look does not draw comes through clear, so the switcher lays it over camera.</source>
            <translation>Un flux ordinaire est dessiné sur du noir, que le mélangeur ne peut pas incruster. Envoyé avec transparence, tout ce que le look de cet écran ne dessine pas reste transparent : le mélangeur peut le poser sur l’image caméra.</translation>
        </message>
        <message>
            <source>Off — draw on black</source>
            <translation>Désactivé — dessiner sur du noir</translation>
        </message>
        <message>
            <source>Straight</source>
            <translation>Directe</translation>
        </message>
        <message>
            <source>Premultiplied</source>
            <translation>Prémultipliée</translation>
        </message>
        <message>
            <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
            <translation>La plupart des récepteurs NDI attendent « Directe ». Ne choisissez « Prémultipliée » que si le vôtre le demande — sinon les bords adoucis seront incrustés trop sombres.</translation>
        </message>
        <message>
            <source>Stage Layout</source>
            <translation>Disposition de scène</translation>
        </message>
        <message>
            <source>Follow the live layout</source>
            <translation>Suivre la disposition en direct</translation>
        </message>
        <message>
            <source>Leave this following the live layout unless this screen needs its own.</source>
            <translation>Laissez ce réglage sur la disposition en direct, sauf si cet écran a besoin de la sienne.</translation>
        </message>
        <message>
            <source>Hardware</source>
            <translation>Matériel</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Corner Pin</source>
            <translation>Coins</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>Calques</translation>
        </message>
        <message>
            <source>Stage Theme</source>
            <translation>Thème de scène</translation>
        </message>
        <message>
            <source>STAGE THEME</source>
            <translation>THÈME DE SCÈNE</translation>
        </message>
        <message>
            <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
            <translation>Remplacer le thème de cette sortie scène. Utile quand l’écran de retour de l’orateur demande un texte plus grand, une disposition plus simple ou d’autres couleurs que la salle.</translation>
        </message>
        <message>
            <source>DISPLAY MODE</source>
            <translation>MODE D’AFFICHAGE</translation>
        </message>
        <message>
            <source>Recommended for multi-display rigs.</source>
            <translation>Recommandé avec plusieurs écrans.</translation>
        </message>
        <message>
            <source>Remove this output</source>
            <translation>Retirer cette sortie</translation>
        </message>
        <message>
            <source>Screen Setup</source>
            <translation>Configuration des écrans</translation>
        </message>
        <message>
            <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
            <translation>Associez chaque sortie à un écran physique, ou laissez-la non affectée pour l’afficher en fenêtre.</translation>
        </message>
        <message>
            <source>Identify: Screens</source>
            <translation>Identifier : écrans</translation>
        </message>
        <message>
            <source>Flash a number on each connected display.</source>
            <translation>Afficher brièvement un numéro sur chaque écran branché.</translation>
        </message>
        <message>
            <source>Identify: Outputs</source>
            <translation>Identifier : sorties</translation>
        </message>
        <message>
            <source>Flash each assigned output's role on its display.</source>
            <translation>Afficher brièvement le rôle de chaque sortie sur son écran.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>No %1 screens.</source>
            <translation>Aucun écran %1.</translation>
        </message>
        <message>
            <source>DIAGNOSTICS</source>
            <translation>DIAGNOSTIC</translation>
        </message>
        <message>
            <source>Test Patterns…</source>
            <translation>Mires…</translation>
        </message>
        <message>
            <source>Flashes a test pattern on the selected output's assigned display.</source>
            <translation>Affiche une mire sur l’écran de la sortie choisie.</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Mirror %1</source>
            <translation>Dupliquer %1</translation>
        </message>
        <message>
            <source>%1  ·  not connected</source>
            <translation>%1  ·  non connecté</translation>
        </message>
        <message>
            <source>Remove this mirror</source>
            <translation>Retirer ce duplicata</translation>
        </message>
        <message>
            <source>No other display is connected.</source>
            <translation>Aucun autre écran n’est branché.</translation>
        </message>
        <message>
            <source>LAYER VISIBILITY</source>
            <translation>VISIBILITÉ DES CALQUES</translation>
        </message>
        <message>
            <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
            <translation>Masquer des calques sur cette sortie sans toucher au reste. Cas typique pour l’écran de scène : masquer médias et Bible pour afficher des paroles nettes sur fond noir, pendant que l’écran de la salle montre toute la scène.</translation>
        </message>
        <message>
            <source>Mirror program as backdrop</source>
            <translation>Programme en arrière-plan</translation>
        </message>
        <message>
            <source>When on, the audience output's slide renders behind the stage layout so musicians can see what's live without turning around.</source>
            <translation>Activé, la diapo de la sortie salle s’affiche derrière la disposition de scène : les musiciens voient ce qui est en direct sans se retourner.</translation>
        </message>
        <message>
            <source>This screen is no longer configured.</source>
            <translation>Cet écran n’est plus configuré.</translation>
        </message>
        <message>
            <source>%1 — not connected</source>
            <translation>%1 — non connecté</translation>
        </message>
        <message>
            <source>LED WALL</source>
            <translation>MUR LED</translation>
        </message>
        <message>
            <source>Slice %1 of %2, tiled in screen-list order. Change the order by removing and re-adding screens.</source>
            <translation>Tranche %1 sur %2, dans l’ordre de la liste des écrans. Pour changer l’ordre, retirez puis rajoutez des écrans.</translation>
        </message>
        <message>
            <source>Every connected display is already assigned to this role.</source>
            <translation>Tous les écrans branchés sont déjà affectés à ce rôle.</translation>
        </message>
        <message>
            <source>DISABLED</source>
            <translation>DÉSACTIVÉ</translation>
        </message>
        <message>
            <source>ASSIGNED</source>
            <translation>AFFECTÉ</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Écran</translation>
        </message>
        <message>
            <source>Windowed</source>
            <translation>Fenêtré</translation>
        </message>
        <message>
            <source>Add to the stage role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>Ajouter au rôle « Scène » : un nouvel écran avec son propre contenu, ou une autre destination pour l’écran existant.</translation>
        </message>
        <message>
            <source>Add to the audience role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>Ajouter au rôle « Salle » : un nouvel écran avec son propre contenu, ou une autre destination pour l’écran existant.</translation>
        </message>
        <message>
            <source>Turn every stage output on or off</source>
            <translation>Activer ou désactiver toutes les sorties scène</translation>
        </message>
        <message>
            <source>Turn every audience output on or off</source>
            <translation>Activer ou désactiver toutes les sorties salle</translation>
        </message>
        <message>
            <source>Turned every stage output on</source>
            <translation>Toutes les sorties scène activées</translation>
        </message>
        <message>
            <source>Turned every audience output on</source>
            <translation>Toutes les sorties salle activées</translation>
        </message>
        <message>
            <source>Turned every stage output off</source>
            <translation>Toutes les sorties scène désactivées</translation>
        </message>
        <message>
            <source>Turned every audience output off</source>
            <translation>Toutes les sorties salle désactivées</translation>
        </message>
        <message>
            <source>Stage %1</source>
            <translation>Scène %1</translation>
        </message>
        <message>
            <source>Audience %1</source>
            <translation>Salle %1</translation>
        </message>
        <message>
            <source>Drives a separate stage display. Same content as the primary.</source>
            <translation>Pilote un autre écran de scène. Même contenu que l’écran principal.</translation>
        </message>
        <message>
            <source>Drives a separate audience display. Same content as the primary.</source>
            <translation>Pilote un autre écran de salle. Même contenu que l’écran principal.</translation>
        </message>
        <message>
            <source>Turn every stage output off</source>
            <translation>Désactiver toutes les sorties scène</translation>
        </message>
        <message>
            <source>Turn every stage output on</source>
            <translation>Activer toutes les sorties scène</translation>
        </message>
        <message>
            <source>Turn every audience output off</source>
            <translation>Désactiver toutes les sorties salle</translation>
        </message>
        <message>
            <source>Turn every audience output on</source>
            <translation>Activer toutes les sorties salle</translation>
        </message>
        <message>
            <source>Add another stage screen — mirrors the role's primary content on a second display.</source>
            <translation>Ajouter un autre écran de scène — reprend le contenu principal du rôle sur un second écran.</translation>
        </message>
        <message>
            <source>Add another audience screen — mirrors the role's primary content on a second display.</source>
            <translation>Ajouter un autre écran de salle — reprend le contenu principal du rôle sur un second écran.</translation>
        </message>
        <message>
            <source>Pick a second stage display.</source>
            <translation>Choisissez un second écran de scène.</translation>
        </message>
        <message>
            <source>Pick a second audience display.</source>
            <translation>Choisissez un second écran de salle.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScriptureStudyDialog</name>
        <message>
            <source>Scripture Study</source>
            <translation>Étude biblique</translation>
        </message>
        <message>
            <source>Cross-references: openbible.info (Treasury of Scripture Knowledge), CC-BY.</source>
            <translation>Renvois : openbible.info (Treasury of Scripture Knowledge), CC-BY.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>STUDY</source>
            <translation>ÉTUDE</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>Comparer</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>TRADUCTIONS</translation>
        </message>
        <message>
            <source>ONLINE</source>
            <translation>EN LIGNE</translation>
        </message>
        <message>
            <source>CROSS-REFERENCES  (%1)</source>
            <translation>RENVOIS  (%1)</translation>
        </message>
        <message>
            <source>Display %1 live</source>
            <translation>Afficher %1 en direct</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>Absent de cette traduction</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>Chargement…</translation>
        </message>
    </context>
    <context>
        <name>ryx::SetlistSuggesterDialog</name>
        <message>
            <source>Suggest Setlist</source>
            <translation>Suggérer des chants</translation>
        </message>
        <message>
            <source>BRIEF</source>
            <translation>CONSIGNE</translation>
        </message>
        <message>
            <source>From recent transcript</source>
            <translation>D’après la dernière transcription</translation>
        </message>
        <message>
            <source>SUGGESTIONS</source>
            <translation>SUGGESTIONS</translation>
        </message>
        <message>
            <source>No suggestions yet — type a brief and tap Suggest.</source>
            <translation>Aucune suggestion pour l’instant — saisissez une consigne et touchez Suggérer.</translation>
        </message>
        <message>
            <source>Sermon scripture, theme or keywords. Kelvane compares them with the tags, titles and lyrics in your library.</source>
            <translation>Texte de la prédication, thème ou mots-clés. Kelvane les compare aux étiquettes, titres et paroles de votre bibliothèque.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ShellWindow</name>
        <message>
            <source>Heard scripture: %1</source>
            <translation>Texte biblique entendu : %1</translation>
        </message>
        <message>
            <source>Detection: FOLLOW — it will change the screens again</source>
            <translation>Détection : SUIVRE — elle modifie à nouveau les écrans</translation>
        </message>
        <message>
            <source>Detection: SUGGEST — it will only offer what it hears</source>
            <translation>Détection : SUGGÉRER — elle propose seulement ce qu’elle entend</translation>
        </message>
        <message>
            <source>Detection: HOLD — still listening, screens are yours</source>
            <translation>Détection : MAINTENIR — écoute toujours, les écrans sont à vous</translation>
        </message>
        <message>
            <source>Detection microphone back — listening again</source>
            <translation>Micro de détection retrouvé — écoute reprise</translation>
        </message>
        <message>
            <source>%1 is in your Library — added to the plan, not taken live.</source>
            <translation>%1 est dans votre bibliothèque — ajouté au plan, pas passé en direct.</translation>
        </message>
        <message>
            <source>Sounds like %1. It isn't in your Library — import it from SongSelect under your CCLI licence.</source>
            <translation>On dirait %1. Ce chant n’est pas dans votre bibliothèque — importez-le depuis SongSelect avec votre licence CCLI.</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo, so Kelvane switched to the faster model.</source>
            <translation>Ce PC ne suivait pas avec Large v3 Turbo : Kelvane est passé au modèle plus rapide.</translation>
        </message>
        <message>
            <source>%1 is not in this translation.</source>
            <translation>%1 est absent de cette traduction.</translation>
        </message>
        <message>
            <source>%1 is live.</source>
            <translation>%1 est en direct.</translation>
        </message>
        <message>
            <source>No speech model is set. Choose one in Detection Settings to start listening.</source>
            <translation>Aucun modèle vocal choisi. Choisissez-en un dans les réglages de la détection pour lancer l’écoute.</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>New Service</source>
            <translation>Nouveau culte</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>Nouvel élément…</translation>
        </message>
        <message>
            <source>New Song…</source>
            <translation>Nouveau chant…</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>File…</source>
            <translation>Fichier…</translation>
        </message>
        <message>
            <source>Planning Center…</source>
            <translation>Planning Center…</translation>
        </message>
        <message>
            <source>Public-Domain Hymns</source>
            <translation>Cantiques du domaine public</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Presentation…</source>
            <translation>Présentation…</translation>
        </message>
        <message>
            <source>Current Service as Kelvane Playlist…</source>
            <translation>Culte en cours en liste Kelvane…</translation>
        </message>
        <message>
            <source>Back Up Library to Documents</source>
            <translation>Sauvegarder la bibliothèque dans Documents</translation>
        </message>
        <message>
            <source>Show Kelvane Folder</source>
            <translation>Afficher le dossier Kelvane</translation>
        </message>
        <message>
            <source>Extras Download…</source>
            <translation>Téléchargement des compléments…</translation>
        </message>
        <message>
            <source>Preferences…</source>
            <translation>Préférences…</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>É&amp;dition</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rétablir</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Affichage</translation>
        </message>
        <message>
            <source>Command Palette</source>
            <translation>Palette de commandes</translation>
        </message>
        <message>
            <source>Quick Screen…</source>
            <translation>Message rapide…</translation>
        </message>
        <message>
            <source>&amp;Output</source>
            <translation>&amp;Sortie</translation>
        </message>
        <message>
            <source>Screen Setup…</source>
            <translation>Configuration des écrans…</translation>
        </message>
        <message>
            <source>Venues…</source>
            <translation>Lieux…</translation>
        </message>
        <message>
            <source>Translation Overlay…</source>
            <translation>Incrustation de traduction…</translation>
        </message>
        <message>
            <source>Suggest Setlist…</source>
            <translation>Suggérer des chants…</translation>
        </message>
        <message>
            <source>Stock Media…</source>
            <translation>Médias libres…</translation>
        </message>
        <message>
            <source>Preaching Manager…</source>
            <translation>Gestion des prédications…</translation>
        </message>
        <message>
            <source>Reading Plans…</source>
            <translation>Plans de lecture…</translation>
        </message>
        <message>
            <source>Reference Scanner…</source>
            <translation>Détecteur de références…</translation>
        </message>
        <message>
            <source>Themes…</source>
            <translation>Thèmes…</translation>
        </message>
        <message>
            <source>Stage Layout…</source>
            <translation>Disposition de scène…</translation>
        </message>
        <message>
            <source>Next Slide</source>
            <translation>Diapo suivante</translation>
        </message>
        <message>
            <source>Previous Slide</source>
            <translation>Diapo précédente</translation>
        </message>
        <message>
            <source>Toggle Blank</source>
            <translation>Noir oui/non</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Stream…</source>
            <translation>Diffusion…</translation>
        </message>
        <message>
            <source>&amp;Workspace</source>
            <translation>&amp;Espace de travail</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Scène</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>Chant</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Bible</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>Looks</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>Déroulé</translation>
        </message>
        <message>
            <source>Toggle Media Tray</source>
            <translation>Barre des médias oui/non</translation>
        </message>
        <message>
            <source>Toggle Audience Screen</source>
            <translation>Écran de la salle oui/non</translation>
        </message>
        <message>
            <source>Toggle Stage Screen</source>
            <translation>Écran de scène oui/non</translation>
        </message>
        <message>
            <source>Start / Stop Remote Server</source>
            <translation>Lancer / arrêter le serveur de télécommande</translation>
        </message>
        <message>
            <source>Logo / Watermark…</source>
            <translation>Logo / filigrane…</translation>
        </message>
        <message>
            <source>Go On Air</source>
            <translation>Passer à l’antenne</translation>
        </message>
        <message>
            <source>Hold / Resume Service</source>
            <translation>Suspendre / reprendre le culte</translation>
        </message>
        <message>
            <source>End Service</source>
            <translation>Terminer le culte</translation>
        </message>
        <message>
            <source>&amp;Detection</source>
            <translation>Dé&amp;tection</translation>
        </message>
        <message>
            <source>Toggle Listening</source>
            <translation>Écoute oui/non</translation>
        </message>
        <message>
            <source>Hold Detection</source>
            <translation>Maintenir la détection</translation>
        </message>
        <message>
            <source>Detection Follows Live</source>
            <translation>La détection suit en direct</translation>
        </message>
        <message>
            <source>Detection Suggests Only</source>
            <translation>La détection suggère seulement</translation>
        </message>
        <message>
            <source>Detection Settings…</source>
            <translation>Réglages de la détection…</translation>
        </message>
        <message>
            <source>Learned Transcriptions…</source>
            <translation>Transcriptions apprises…</translation>
        </message>
        <message>
            <source>Auto (songs + scripture)</source>
            <translation>Automatique (chants + textes bibliques)</translation>
        </message>
        <message>
            <source>AUTO</source>
            <translation>AUTO</translation>
        </message>
        <message>
            <source>Songs Only</source>
            <translation>Chants seulement</translation>
        </message>
        <message>
            <source>SONG</source>
            <translation>CHANT</translation>
        </message>
        <message>
            <source>Bible Only</source>
            <translation>Bible seulement</translation>
        </message>
        <message>
            <source>BIBLE</source>
            <translation>BIBLE</translation>
        </message>
        <message>
            <source>Share anonymous usage data</source>
            <translation>Partager des données d’utilisation anonymes</translation>
        </message>
        <message>
            <source>…including song titles</source>
            <translation>…y compris les titres des chants</translation>
        </message>
        <message>
            <source>Ed&amp;itors</source>
            <translation>Éditeu&amp;rs</translation>
        </message>
        <message>
            <source>Look Editor</source>
            <translation>Éditeur de looks</translation>
        </message>
        <message>
            <source>Reflow</source>
            <translation>Remise en forme</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>Enchaînements</translation>
        </message>
        <message>
            <source>Add a song cue first to build an arrangement.</source>
            <translation>Ajoutez d’abord un chant au déroulé pour créer un enchaînement.</translation>
        </message>
        <message>
            <source>Lower Thirds</source>
            <translation>Bandeaux</translation>
        </message>
        <message>
            <source>Background Inspector</source>
            <translation>Réglages de l’arrière-plan</translation>
        </message>
        <message>
            <source>Scripture Study</source>
            <translation>Étude biblique</translation>
        </message>
        <message>
            <source>Past Recordings…</source>
            <translation>Enregistrements passés…</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>A&amp;ide</translation>
        </message>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Raccourcis clavier</translation>
        </message>
        <message>
            <source>Reveal Whisper Model Folder</source>
            <translation>Afficher le dossier des modèles Whisper</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Rechercher des mises à jour…</translation>
        </message>
        <message>
            <source>Sign In…</source>
            <translation>Se connecter…</translation>
        </message>
        <message>
            <source>What's New</source>
            <translation>Nouveautés</translation>
        </message>
        <message>
            <source>Welcome Tour</source>
            <translation>Visite de bienvenue</translation>
        </message>
        <message>
            <source>Slides and output</source>
            <translation>Diapos et sortie</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Library backed up</source>
            <translation>Bibliothèque sauvegardée</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Show in Explorer</source>
            <translation>Afficher dans l’Explorateur</translation>
        </message>
        <message>
            <source>Output closed</source>
            <translation>Sortie fermée</translation>
        </message>
        <message>
            <source>Output on external display</source>
            <translation>Sortie sur l’écran externe</translation>
        </message>
        <message>
            <source>Stage display closed</source>
            <translation>Écran de scène fermé</translation>
        </message>
        <message>
            <source>Stage display shown</source>
            <translation>Écran de scène affiché</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>DIRECT</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>DIFFUSION</translation>
        </message>
        <message>
            <source>Your Library already has every hymn in the pack.</source>
            <translation>Votre bibliothèque contient déjà tous les cantiques du paquet.</translation>
        </message>
        <message>
            <source>Added %1 public-domain hymns to your Library.</source>
            <translation>%1 cantiques du domaine public ajoutés à votre bibliothèque.</translation>
        </message>
        <message>
            <source>Streaming live</source>
            <translation>Diffusion en cours</translation>
        </message>
        <message>
            <source>Stream stopped</source>
            <translation>Diffusion arrêtée</translation>
        </message>
        <message>
            <source>Media error — </source>
            <translation>Erreur de média — </translation>
        </message>
        <message>
            <source>Audio — %1: %2</source>
            <translation>Audio — %1 : %2</translation>
        </message>
        <message>
            <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
            <translation>Impossible de lire « %1 » — le fichier audio est manquant ou illisible.</translation>
        </message>
        <message>
            <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
            <translation>L’appareil audio de la salle n’est pas connecté — le son sort sur la sortie par défaut de ce PC.</translation>
        </message>
        <message>
            <source>Remote stopped</source>
            <translation>Télécommande arrêtée</translation>
        </message>
        <message>
            <source>Remote: %1</source>
            <translation>Télécommande : %1</translation>
        </message>
        <message>
            <source>Remote: failed to bind :7001</source>
            <translation>Télécommande : impossible d’ouvrir le port 7001</translation>
        </message>
        <message>
            <source>Remote: %1  ·  %2 device(s)</source>
            <translation>Télécommande : %1  ·  %2 appareil(s)</translation>
        </message>
        <message>
            <source>New service started.</source>
            <translation>Nouveau culte commencé.</translation>
        </message>
        <message>
            <source>The running order is empty — add songs before exporting it.</source>
            <translation>Le déroulé est vide — ajoutez des chants avant de l’exporter.</translation>
        </message>
        <message>
            <source>Service</source>
            <translation>Culte</translation>
        </message>
        <message>
            <source>Export Service</source>
            <translation>Exporter le culte</translation>
        </message>
        <message>
            <source>Kelvane Playlist (*.ryxPlaylist)</source>
            <translation>Liste Kelvane (*.ryxPlaylist)</translation>
        </message>
        <message>
            <source>Exported from Kelvane</source>
            <translation>Exporté depuis Kelvane</translation>
        </message>
        <message>
            <source>Exported the service to %1</source>
            <translation>Culte exporté vers %1</translation>
        </message>
        <message>
            <source>Couldn't export the service: %1</source>
            <translation>Impossible d’exporter le culte : %1</translation>
        </message>
        <message>
            <source>Export Presentation</source>
            <translation>Exporter la présentation</translation>
        </message>
        <message>
            <source>Exported %1 cue(s) to %2</source>
            <translation>%1 élément(s) exporté(s) vers %2</translation>
        </message>
        <message>
            <source>Export failed: could not write %1</source>
            <translation>Échec de l’export : impossible d’écrire %1</translation>
        </message>
        <message>
            <source>%1 is not available in this build.</source>
            <translation>%1 n’est pas disponible dans cette version.</translation>
        </message>
        <message>
            <source>NO VENUE</source>
            <translation>AUCUN LIEU</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>Choisir un lieu</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Click to see install instructions.</source>
            <translation>NDI SDK non installé. Cliquez pour voir comment l’installer.</translation>
        </message>
        <message>
            <source>%1 of %2 NDI screens are sending.</source>
            <translation>%1 écran(s) NDI sur %2 en diffusion.</translation>
        </message>
        <message>
            <source>NDI ready — set a screen's destination to NDI in Screen Setup.</source>
            <translation>NDI prêt — réglez la destination d’un écran sur NDI dans la configuration des écrans.</translation>
        </message>
        <message numerus="yes">
            <source>%n screen(s) on the network.</source>
            <translation>
                <numerusform>%n écran sur le réseau.</numerusform>
                <numerusform>%n écrans sur le réseau.</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting to the ATEM switcher…</source>
            <translation>Connexion au mélangeur ATEM…</translation>
        </message>
        <message>
            <source>The ATEM switcher is connected.</source>
            <translation>Le mélangeur ATEM est connecté.</translation>
        </message>
        <message>
            <source>The ATEM switcher is not answering. Trying again every %1 seconds.</source>
            <translation>Le mélangeur ATEM ne répond pas. Nouvel essai toutes les %1 secondes.</translation>
        </message>
        <message>
            <source>live</source>
            <translation>en direct</translation>
        </message>
        <message>
            <source>blanked</source>
            <translation>au noir</translation>
        </message>
        <message>
            <source>disabled</source>
            <translation>désactivé</translation>
        </message>
        <message>
            <source>no display</source>
            <translation>aucun écran</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>INACTIF</translation>
        </message>
        <message>
            <source>Toggle song/scripture detection</source>
            <translation>Détection des chants et textes bibliques oui/non</translation>
        </message>
        <message>
            <source>MIC LOST</source>
            <translation>MICRO PERDU</translation>
        </message>
        <message>
            <source>LISTENING</source>
            <translation>ÉCOUTE</translation>
        </message>
        <message>
            <source>OP MIC</source>
            <translation>MICRO RÉGIE</translation>
        </message>
        <message>
            <source>MIC DENIED</source>
            <translation>MICRO REFUSÉ</translation>
        </message>
        <message>
            <source>Operator mic — voice commands. Click to start.</source>
            <translation>Micro de la régie — commandes vocales. Cliquez pour démarrer.</translation>
        </message>
        <message>
            <source>Operator mic starting…</source>
            <translation>Démarrage du micro de la régie…</translation>
        </message>
        <message>
            <source>Operator mic active — say 'next', 'blank', 'show John 3:16'. Click to stop.</source>
            <translation>Micro de la régie actif — dites « next », « blank », « show John 3:16 ». Cliquez pour arrêter.</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>REC</translation>
        </message>
        <message>
            <source>START</source>
            <translation>LANCER</translation>
        </message>
        <message>
            <source>Preparing speech model…</source>
            <translation>Préparation du modèle vocal…</translation>
        </message>
        <message>
            <source>Kelvane is loading its speech model so detection is ready when you start listening.</source>
            <translation>Kelvane charge son modèle vocal pour que la détection soit prête dès que vous lancez l’écoute.</translation>
        </message>
        <message>
            <source>STAGE</source>
            <translation>SCÈNE</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>MODIFIER</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>LOOKS</translation>
        </message>
        <message>
            <source>CUE PLAN</source>
            <translation>DÉROULÉ</translation>
        </message>
        <message>
            <source>EDITORS</source>
            <translation>ÉDITEURS</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>ARRÊT</translation>
        </message>
        <message>
            <source>SCENE</source>
            <translation>SCÈNE</translation>
        </message>
        <message>
            <source>ADD</source>
            <translation>AJOUTER</translation>
        </message>
        <message>
            <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
            <translation>Enregistrer l’état actuel de la sortie (élément, look, noir, voies) comme scène.</translation>
        </message>
        <message>
            <source>Inbox — %1</source>
            <translation>Boîte de réception — %1</translation>
        </message>
        <message numerus="yes">
            <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
            <translation>
                <numerusform>Vider le déroulé et commencer un nouveau culte ?

%n élément sera retiré. Les chants de votre bibliothèque ne sont pas touchés.</numerusform>
                <numerusform>Vider le déroulé et commencer un nouveau culte ?

%n éléments seront retirés. Les chants de votre bibliothèque ne sont pas touchés.</numerusform>
            </translation>
        </message>
        <message>
            <source>How sure Kelvane is of the lyrics it hears — green when sure enough to move on by itself.</source>
            <translation>Degré de certitude de Kelvane sur les paroles entendues — vert quand il suffit pour avancer tout seul.</translation>
        </message>
        <message numerus="yes">
            <source>%n action(s) — click to trigger</source>
            <translation>
                <numerusform>%n action — cliquez pour déclencher</numerusform>
                <numerusform>%n actions — cliquez pour déclencher</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SignInPromptOverlay</name>
        <message>
            <source>Sign in to your Kelvane account</source>
            <translation>Connectez-vous à votre compte Kelvane</translation>
        </message>
        <message>
            <source>Unlock licensed Bibles, cloud sync, and priority support.</source>
            <translation>Débloquez les Bibles sous licence, la synchronisation cloud et l’assistance prioritaire.</translation>
        </message>
        <message>
            <source>SIGN IN</source>
            <translation>CONNEXION</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Ignorer</translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideEditDialog</name>
        <message>
            <source>Edit Slide</source>
            <translation>Modifier la diapo</translation>
        </message>
        <message>
            <source>Only text slides are editable from this dialog.</source>
            <translation>Seules les diapos de texte se modifient dans cette fenêtre.</translation>
        </message>
        <message>
            <source>Section label (optional)</source>
            <translation>Nom de la partie (facultatif)</translation>
        </message>
        <message>
            <source>e.g. Verse 1</source>
            <translation>ex. : Couplet 1</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>Lignes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideGridDialog</name>
        <message>
            <source>Slide Grid</source>
            <translation>Grille des diapos</translation>
        </message>
        <message>
            <source>Click a slide to take it live.</source>
            <translation>Cliquez sur une diapo pour la passer en direct.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>These slides were changed elsewhere while the grid was open. The grid now shows them as they are.</source>
            <translation>Ces diapos ont été modifiées ailleurs pendant que la grille était ouverte. La grille les montre maintenant telles qu’elles sont.</translation>
        </message>
        <message>
            <source>This cue was removed from the cue plan while the grid was open.</source>
            <translation>Cet élément a été retiré du déroulé pendant que la grille était ouverte.</translation>
        </message>
        <message numerus="yes">
            <source>%n slide(s)</source>
            <translation>
                <numerusform>%n diapo</numerusform>
                <numerusform>%n diapos</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SongBankCard</name>
        <message>
            <source>Fingerprint your OWN recordings so Kelvane recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
            <translation>Créez l’empreinte de VOS PROPRES enregistrements pour que Kelvane reconnaisse un chant au son — idéal pour un chant original ou une piste studio. Le son ne quitte jamais cet ordinateur ; seule une empreinte compacte est conservée, pas l’enregistrement.</translation>
        </message>
        <message>
            <source>Add recordings…</source>
            <translation>Ajouter des enregistrements…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Reveal folder</source>
            <translation>Afficher le dossier</translation>
        </message>
        <message>
            <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
            <translation>Les enregistrements sont reconnus dès leur ajout. La reconnaissance sonore ne fonctionne que si la banque contient des enregistrements : elle reconnaît exactement ces enregistrements, jamais une chorale qui chante en direct. Rien n’est envoyé en ligne ; c’est votre propre son, analysé sur cet ordinateur.</translation>
        </message>
        <message>
            <source>Some recordings could not be read</source>
            <translation>Certains enregistrements n’ont pas pu être lus</translation>
        </message>
        <message>
            <source>Song Bank not saved</source>
            <translation>Banque de chants non enregistrée</translation>
        </message>
        <message>
            <source>The Song Bank could not be saved. The recordings you added or removed will not be kept.</source>
            <translation>Impossible d’enregistrer la banque de chants. Les enregistrements ajoutés ou retirés ne seront pas conservés.</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongDocument</name>
        <message>
            <source>Untitled</source>
            <translation>Sans titre</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongSuggestionBanner</name>
        <message>
            <source>SONG HEARD</source>
            <translation>CHANT ENTENDU</translation>
        </message>
        <message>
            <source>Find on SongSelect</source>
            <translation>Chercher sur SongSelect</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Ignorer</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongWorkspace</name>
        <message>
            <source>First slide</source>
            <translation>Première diapo</translation>
        </message>
        <message>
            <source>Last slide</source>
            <translation>Dernière diapo</translation>
        </message>
        <message>
            <source>First and last</source>
            <translation>Première et dernière</translation>
        </message>
        <message>
            <source>Every slide</source>
            <translation>Chaque diapo</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucune</translation>
        </message>
    </context>
    <context>
        <name>ryx::SplashOverlay</name>
        <message>
            <source>the room speaks. the slides follow.</source>
            <translation>la salle parle. les diapos suivent.</translation>
        </message>
        <message>
            <source>Starting…</source>
            <translation>Démarrage…</translation>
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
            <translation>Éditeur de scène</translation>
        </message>
        <message>
            <source>STAGE EDITOR</source>
            <translation>ÉDITEUR DE SCÈNE</translation>
        </message>
        <message>
            <source>+ Text</source>
            <translation>+ Texte</translation>
        </message>
        <message>
            <source>+ Live</source>
            <translation>+ Direct</translation>
        </message>
        <message>
            <source>+ Shape</source>
            <translation>+ Forme</translation>
        </message>
        <message>
            <source>+ Image</source>
            <translation>+ Image</translation>
        </message>
        <message>
            <source>+ Video</source>
            <translation>+ Vidéo</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>Passer en direct</translation>
        </message>
        <message>
            <source>Push this layout to the stage display.</source>
            <translation>Envoyer cette disposition sur l’écran de scène.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>MODÈLES</translation>
        </message>
        <message>
            <source>Pick a preset to start, drag slots to reposition, then Make Live.</source>
            <translation>Choisissez un modèle pour commencer, déplacez les cases, puis passez en direct.</translation>
        </message>
        <message>
            <source>SAVED LAYOUTS</source>
            <translation>DISPOSITIONS ENREGISTRÉES</translation>
        </message>
        <message>
            <source>Save current…</source>
            <translation>Enregistrer l’actuelle…</translation>
        </message>
        <message>
            <source>INSPECTOR</source>
            <translation>PROPRIÉTÉS</translation>
        </message>
        <message>
            <source>Choose video</source>
            <translation>Choisir une vidéo</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>Choisir une image</translation>
        </message>
        <message>
            <source>Choose %1</source>
            <translation>Choisir %1</translation>
        </message>
        <message>
            <source>Save Stage Layout</source>
            <translation>Enregistrer la disposition de scène</translation>
        </message>
        <message>
            <source>Layout name</source>
            <translation>Nom de la disposition</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Sans titre</translation>
        </message>
        <message>
            <source>Delete Layout</source>
            <translation>Supprimer la disposition</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>En direct ✓</translation>
        </message>
        <message>
            <source>This layout</source>
            <translation>Cette disposition</translation>
        </message>
        <message>
            <source>Select a slot to edit</source>
            <translation>Choisissez une case à modifier</translation>
        </message>
        <message>
            <source>LIVE TEXT</source>
            <translation>TEXTE EN DIRECT</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXTE</translation>
        </message>
        <message>
            <source>OBJECT</source>
            <translation>OBJET</translation>
        </message>
        <message>
            <source>Fill Color</source>
            <translation>Couleur de remplissage</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>REMPLISSAGE</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>SOURCE</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>Choisir un fichier…</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>TAILLE</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Couleur du texte</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>COULEUR</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Gras</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>ALIGNEMENT</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centre</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Text down keeps long verses inside the box instead of cutting them off.</source>
            <translation>« Texte plus petit » garde les versets longs dans la case au lieu de les couper.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucune</translation>
        </message>
        <message>
            <source>Text up or down</source>
            <translation>Texte plus grand ou plus petit</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>Texte plus grand</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>Texte plus petit</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Mise à l’échelle</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Min</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Max</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>OPACITÉ</translation>
        </message>
        <message>
            <source>FRAME (1920×1080)</source>
            <translation>CADRE (1920×1080)</translation>
        </message>
        <message>
            <source>Delete slot</source>
            <translation>Supprimer la case</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageDisplayWindow</name>
        <message>
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vidéo</translation>
        </message>
        <message>
            <source>Kelvane Stage Display</source>
            <translation>Kelvane — écran de scène</translation>
        </message>
        <message>
            <source>Slide %1 of %2</source>
            <translation>Diapo %1 sur %2</translation>
        </message>
        <message>
            <source>Cue %1 of %2</source>
            <translation>Élément %1 sur %2</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageEditorDialog</name>
        <message>
            <source>Stage Editor</source>
            <translation>Éditeur de scène</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>Annuler (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>Rétablir (Ctrl+Maj+Z)</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>Passer en direct</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>LAYOUTS</source>
            <translation>DISPOSITIONS</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Par défaut</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>OBJETS</translation>
        </message>
        <message>
            <source>Current Slide</source>
            <translation>Diapo actuelle</translation>
        </message>
        <message>
            <source>Next Cue</source>
            <translation>Élément suivant</translation>
        </message>
        <message>
            <source>Cue Title</source>
            <translation>Titre de l’élément</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Horloge</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Forme</translation>
        </message>
        <message>
            <source>INSPECTOR</source>
            <translation>PROPRIÉTÉS</translation>
        </message>
        <message>
            <source>Select an object to edit, or add one from the sidebar.</source>
            <translation>Choisissez un objet à modifier, ou ajoutez-en un depuis la colonne.</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXTE</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>TAILLE</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>COULEUR</translation>
        </message>
        <message>
            <source>Object Color</source>
            <translation>Couleur de l’objet</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>POSITION</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>Supprimer l’objet</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>En direct ✓</translation>
        </message>
        <message>
            <source>This stage screen</source>
            <translation>Cet écran de scène</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageWorkspace</name>
        <message>
            <source>No cue live</source>
            <translation>Aucun élément en direct</translation>
        </message>
        <message>
            <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
            <translation>Choisissez un élément dans la colonne, ou chantez : la détection automatique viendra ici.</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>À SUIVRE</translation>
        </message>
    </context>
    <context>
        <name>ryx::StreamPanelDialog</name>
        <message>
            <source>Stream</source>
            <translation>Diffusion</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>DIFFUSION</translation>
        </message>
        <message>
            <source>Live · %1 frames</source>
            <translation>En direct · %1 images</translation>
        </message>
        <message>
            <source>Stream shows</source>
            <translation>La diffusion montre</translation>
        </message>
        <message>
            <source>Lyrics and verses go out as lower thirds.</source>
            <translation>Les paroles et les versets partent en bandeaux.</translation>
        </message>
        <message>
            <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
            <translation>Les paroles et les versets partent en plein écran. Activez les bandeaux dans un thème et donnez ce thème à cet écran pour diffuser le look de diffusion.</translation>
        </message>
        <message>
            <source>Video Input</source>
            <translation>Entrée vidéo</translation>
        </message>
        <message>
            <source>Show camera as program layer</source>
            <translation>Afficher la caméra en calque programme</translation>
        </message>
        <message>
            <source>None (slide only)</source>
            <translation>Aucune (diapo seule)</translation>
        </message>
        <message>
            <source>Camera off</source>
            <translation>Caméra coupée</translation>
        </message>
        <message>
            <source>Slide only — no camera selected</source>
            <translation>Diapo seule — aucune caméra choisie</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>Entrée audio</translation>
        </message>
        <message>
            <source>None (no audio)</source>
            <translation>Aucune (sans son)</translation>
        </message>
        <message>
            <source>Mic, audio interface, mixer, or loopback (e.g. BlackHole) encoded as AAC alongside the video. None streams picture only — most platforms reject a video-only ingest.</source>
            <translation>Micro, interface audio, console ou boucle (ex. : BlackHole), encodé en AAC avec la vidéo. Avec Aucune, seule l’image est diffusée — la plupart des plateformes refusent une vidéo sans son.</translation>
        </message>
        <message>
            <source>RTMP Destination</source>
            <translation>Destination RTMP</translation>
        </message>
        <message>
            <source>SERVER URL</source>
            <translation>URL DU SERVEUR</translation>
        </message>
        <message>
            <source>STREAM KEY</source>
            <translation>CLÉ DE DIFFUSION</translation>
        </message>
        <message>
            <source>stream key</source>
            <translation>clé de diffusion</translation>
        </message>
        <message>
            <source>RESOLUTION</source>
            <translation>RÉSOLUTION</translation>
        </message>
        <message>
            <source>BITRATE</source>
            <translation>DÉBIT</translation>
        </message>
        <message>
            <source>%1 kbps</source>
            <translation>%1 kbit/s</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Inactif</translation>
        </message>
        <message>
            <source>The stream key was taken out of this address and put in the Stream Key field below.</source>
            <translation>La clé de diffusion a été retirée de cette adresse et placée dans le champ Clé de diffusion ci-dessous.</translation>
        </message>
        <message>
            <source>Stop Stream</source>
            <translation>Arrêter la diffusion</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>Passer en direct</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>En direct</translation>
        </message>
        <message>
            <source>Couldn't keep the stream key in the system keychain; it is used until Kelvane closes.</source>
            <translation>Impossible de garder la clé de diffusion dans le trousseau du système ; elle reste utilisée jusqu’à la fermeture de Kelvane.</translation>
        </message>
    </context>
    <context>
        <name>ryx::TelemetryConsentDialog</name>
        <message>
            <source>Help improve detection</source>
            <translation>Aidez à améliorer la détection</translation>
        </message>
        <message>
            <source>Kelvane can send anonymous usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It's the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
            <translation>Kelvane peut envoyer des données d’utilisation anonymes pour que nous voyions si le suivi automatique fonctionne vraiment bien — s’il tombe sur la bonne diapo, à quelle vitesse il réagit et comment il se comporte sur un matériel comme le vôtre. C’est le seul moyen de comparer Whisper sur l’ordinateur et la détection dans le cloud lors de vrais cultes.</translation>
        </message>
        <message>
            <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
            <translation>Jamais envoyés : le son, les transcriptions, les paroles, le texte des diapos, vos fichiers, ni rien sur votre église ou ses membres.</translation>
        </message>
        <message>
            <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
            <translation>Envoyés : le moteur utilisé, la fréquence des bonnes détections, les versions du programme et du système, et les codes d’erreur.</translation>
        </message>
        <message>
            <source>Also include song titles</source>
            <translation>Inclure aussi les titres des chants</translation>
        </message>
        <message>
            <source>Optional. Helps us learn which songs detection struggles with.</source>
            <translation>Facultatif. Nous aide à savoir avec quels chants la détection a du mal.</translation>
        </message>
        <message>
            <source>You can change this any time in the Detection menu.</source>
            <translation>Vous pouvez changer cela à tout moment dans le menu Détection.</translation>
        </message>
        <message>
            <source>No thanks</source>
            <translation>Non merci</translation>
        </message>
        <message>
            <source>Share anonymous data</source>
            <translation>Partager des données anonymes</translation>
        </message>
    </context>
    <context>
        <name>ryx::ThemeEditorDialog</name>
        <message>
            <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
            <translation>Rien n’est dessiné derrière les objets — pour les bandeaux et le key/fill.</translation>
        </message>
        <message>
            <source>Choose…</source>
            <translation>Choisir…</translation>
        </message>
        <message>
            <source>Select an object to edit it, or add one below.</source>
            <translation>Choisissez un objet à modifier, ou ajoutez-en un ci-dessous.</translation>
        </message>
        <message>
            <source>LYRICS &amp; SCRIPTURE</source>
            <translation>PAROLES &amp; BIBLE</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>ALIGNEMENT</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Centre</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>MARGIN</source>
            <translation>MARGE</translation>
        </message>
        <message>
            <source>PANEL</source>
            <translation>PANNEAU</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>ACCENT</translation>
        </message>
        <message>
            <source>Accent colour</source>
            <translation>Couleur d’accent</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXTE</translation>
        </message>
        <message>
            <source>Text colour</source>
            <translation>Couleur du texte</translation>
        </message>
        <message>
            <source>Shared by every lyric, Bible and Compare design in this theme.</source>
            <translation>Commun à toutes les mises en page de paroles, de Bible et de comparaison de ce thème.</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>BANDEAU</translation>
        </message>
        <message>
            <source>Place by this theme's alignment and margin</source>
            <translation>Placer selon l’alignement et la marge de ce thème</translation>
        </message>
        <message>
            <source>Place by each lower third's alignment and margin</source>
            <translation>Placer selon l’alignement et la marge de chaque bandeau</translation>
        </message>
        <message>
            <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
            <translation>Activé : la mise en page se place à gauche, au centre ou à droite, à la marge demandée par chaque bandeau. Désactivé : elle reste exactement là où elle est dessinée ici.</translation>
        </message>
        <message>
            <source>Choose background image</source>
            <translation>Choisir l’image d’arrière-plan</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
            <translation>Images (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Accent</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Text (dim)</source>
            <translation>Texte (atténué)</translation>
        </message>
        <message>
            <source>Panel</source>
            <translation>Panneau</translation>
        </message>
        <message>
            <source>Fixed colour</source>
            <translation>Couleur fixe</translation>
        </message>
        <message>
            <source>FOLLOW</source>
            <translation>SUIVRE</translation>
        </message>
        <message>
            <source>Follow each lower third's own colours, or fix one here</source>
            <translation>Suivre les couleurs de chaque bandeau, ou en fixer une ici</translation>
        </message>
        <message>
            <source>Theme Editor</source>
            <translation>Éditeur de thèmes</translation>
        </message>
        <message>
            <source>Toggle rulers</source>
            <translation>Règles oui/non</translation>
        </message>
        <message>
            <source>Toggle centre + thirds guides</source>
            <translation>Repères du centre et des tiers oui/non</translation>
        </message>
        <message>
            <source>Play the in, hold and out animation on a loop</source>
            <translation>Lire en boucle l’animation d’entrée, de maintien et de sortie</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>Annuler (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>Rétablir (Ctrl+Maj+Z)</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>Activer</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Save these changes without changing which theme is live.</source>
            <translation>Enregistrer ces modifications sans changer le thème en direct.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>OBJETS</translation>
        </message>
        <message>
            <source>Reset this theme's layout to the built-in default</source>
            <translation>Remettre la mise en page de ce thème à celle d’origine</translation>
        </message>
        <message>
            <source>Z-ORDER</source>
            <translation>SUPERPOSITION</translation>
        </message>
        <message>
            <source>ADD OBJECT</source>
            <translation>AJOUTER UN OBJET</translation>
        </message>
        <message>
            <source>Aa  Text</source>
            <translation>Aa  Texte</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Forme</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Active</source>
            <translation>Actif</translation>
        </message>
        <message>
            <source>This theme is already driving the audience output.</source>
            <translation>Ce thème habille déjà la sortie salle.</translation>
        </message>
        <message>
            <source>Push this theme to the live audience output.</source>
            <translation>Envoyer ce thème en direct sur la sortie salle.</translation>
        </message>
        <message>
            <source>1 object</source>
            <translation>1 objet</translation>
        </message>
        <message>
            <source>%1 objects</source>
            <translation>%1 objets</translation>
        </message>
        <message>
            <source>This theme</source>
            <translation>Ce thème</translation>
        </message>
        <message>
            <source>New theme</source>
            <translation>Nouveau thème</translation>
        </message>
        <message>
            <source>THEMES</source>
            <translation>THÈMES</translation>
        </message>
        <message>
            <source>New lower third theme</source>
            <translation>Nouveau thème de bandeau</translation>
        </message>
        <message>
            <source>LOWER THIRD THEMES</source>
            <translation>THÈMES DE BANDEAU</translation>
        </message>
        <message>
            <source>Add slide template</source>
            <translation>Ajouter un modèle de diapo</translation>
        </message>
        <message>
            <source>SLIDES</source>
            <translation>DIAPOS</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Theme removed</source>
            <translation>Thème supprimé</translation>
        </message>
        <message>
            <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
            <translation>Le thème que vous modifiiez a été supprimé depuis la fenêtre principale. Le thème actif est affiché à la place — vos modifications non enregistrées du thème supprimé sont perdues.</translation>
        </message>
        <message>
            <source>New Theme %1</source>
            <translation>Nouveau thème %1</translation>
        </message>
        <message>
            <source>New Lower Third Theme</source>
            <translation>Nouveau thème de bandeau</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>Supprimer ce thème ? Cette action est irréversible.</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>Supprimer %1 thèmes ? Cette action est irréversible.</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>Supprimer des thèmes</translation>
        </message>
        <message>
            <source>MOTION</source>
            <translation>ANIMATION</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucune</translation>
        </message>
        <message>
            <source>Designed (keep)</source>
            <translation>Telle que conçue</translation>
        </message>
        <message>
            <source>IN</source>
            <translation>ENTRÉE</translation>
        </message>
        <message>
            <source>OUT</source>
            <translation>SORTIE</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>DURÉE</translation>
        </message>
        <message>
            <source>DELAY</source>
            <translation>DÉLAI</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Linéaire</translation>
        </message>
        <message>
            <source>Ease in</source>
            <translation>Départ en douceur</translation>
        </message>
        <message>
            <source>Ease out</source>
            <translation>Arrivée en douceur</translation>
        </message>
        <message>
            <source>Ease in and out</source>
            <translation>Départ et arrivée en douceur</translation>
        </message>
        <message>
            <source>Smooth stop</source>
            <translation>Arrêt doux</translation>
        </message>
        <message>
            <source>Overshoot</source>
            <translation>Dépassement</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>EASING</source>
            <translation>COURBE</translation>
        </message>
        <message>
            <source>Whole</source>
            <translation>Entier</translation>
        </message>
        <message>
            <source>Letters</source>
            <translation>Lettres</translation>
        </message>
        <message>
            <source>Words</source>
            <translation>Mots</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>STYLE</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>Fondu</translation>
        </message>
        <message>
            <source>Rise</source>
            <translation>Montée</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>Chute</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>Flou</translation>
        </message>
        <message>
            <source>STAGGER</source>
            <translation>DÉCALAGE</translation>
        </message>
        <message>
            <source>SCALE</source>
            <translation>ÉCHELLE</translation>
        </message>
        <message>
            <source>This object</source>
            <translation>Cet objet</translation>
        </message>
        <message>
            <source>Whole graphic</source>
            <translation>Tout le graphisme</translation>
        </message>
        <message>
            <source>ON NEXT</source>
            <translation>AU CHANGEMENT</translation>
        </message>
        <message>
            <source>Any</source>
            <translation>Illimité</translation>
        </message>
        <message>
            <source>Longer words shrink to fit this many lines before they spill over</source>
            <translation>Les mots plus longs rétrécissent pour tenir sur ce nombre de lignes avant de déborder</translation>
        </message>
        <message>
            <source>MAX LINES</source>
            <translation>LIGNES MAX</translation>
        </message>
        <message>
            <source>Press Play to watch the whole lower third.</source>
            <translation>Appuyez sur Lecture pour voir tout le bandeau.</translation>
        </message>
        <message>
            <source>No objects yet</source>
            <translation>Aucun objet pour l’instant</translation>
        </message>
        <message>
            <source>Double-click to rename</source>
            <translation>Double-cliquez pour renommer</translation>
        </message>
        <message>
            <source>Bring forward</source>
            <translation>Avancer</translation>
        </message>
        <message>
            <source>Send backward</source>
            <translation>Reculer</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Masquer</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Rename object</source>
            <translation>Renommer l’objet</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>No image chosen</source>
            <translation>Aucune image choisie</translation>
        </message>
        <message>
            <source>IMAGE</source>
            <translation>IMAGE</translation>
        </message>
        <message>
            <source>Choose image…</source>
            <translation>Choisir une image…</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>Choisir une image</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
            <translation>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>OPACITÉ</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Devant</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Derrière</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>POSITION</translation>
        </message>
        <message>
            <source>Align left</source>
            <translation>Aligner à gauche</translation>
        </message>
        <message>
            <source>Centre horizontally</source>
            <translation>Centrer horizontalement</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>Aligner à droite</translation>
        </message>
        <message>
            <source>Align top</source>
            <translation>Aligner en haut</translation>
        </message>
        <message>
            <source>Centre vertically</source>
            <translation>Centrer verticalement</translation>
        </message>
        <message>
            <source>Align bottom</source>
            <translation>Aligner en bas</translation>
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
            <translation>H</translation>
        </message>
        <message>
            <source>ROTATE</source>
            <translation>ROTATION</translation>
        </message>
        <message>
            <source>BUILD (ENTRANCE)</source>
            <translation>APPARITION (ENTRÉE)</translation>
        </message>
        <message>
            <source>Fade in</source>
            <translation>Fondu d’entrée</translation>
        </message>
        <message>
            <source>Slide up</source>
            <translation>Glisser vers le haut</translation>
        </message>
        <message>
            <source>Slide down</source>
            <translation>Glisser vers le bas</translation>
        </message>
        <message>
            <source>Slide left</source>
            <translation>Glisser vers la gauche</translation>
        </message>
        <message>
            <source>Slide right</source>
            <translation>Glisser vers la droite</translation>
        </message>
        <message>
            <source>Scale in</source>
            <translation>Zoom d’entrée</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>Supprimer l’objet</translation>
        </message>
        <message>
            <source>SHAPE</source>
            <translation>FORME</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>REMPLISSAGE</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Remplissage</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>TYPE</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>Rectangle</translation>
        </message>
        <message>
            <source>Round</source>
            <translation>Arrondi</translation>
        </message>
        <message>
            <source>Pill</source>
            <translation>Pilule</translation>
        </message>
        <message>
            <source>Oval</source>
            <translation>Ovale</translation>
        </message>
        <message>
            <source>Size to text</source>
            <translation>Ajuster au texte</translation>
        </message>
        <message>
            <source>Grow and shrink with the text, so a long name never overflows its bar</source>
            <translation>S’agrandit et rétrécit avec le texte, pour qu’un nom long ne déborde jamais de sa barre</translation>
        </message>
        <message>
            <source>SIDES</source>
            <translation>CÔTÉS</translation>
        </message>
        <message>
            <source>TOP/BOT</source>
            <translation>HAUT/BAS</translation>
        </message>
        <message>
            <source>STRIP</source>
            <translation>BANDE</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Bas</translation>
        </message>
        <message>
            <source>THICK</source>
            <translation>ÉPAISSEUR</translation>
        </message>
        <message>
            <source>Lyrics</source>
            <translation>Paroles</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Bible</translation>
        </message>
        <message>
            <source>Static</source>
            <translation>Fixe</translation>
        </message>
        <message>
            <source>Animated</source>
            <translation>Animé</translation>
        </message>
        <message>
            <source>Compare %1 Translations</source>
            <translation>Comparer %1 traductions</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>Vierge</translation>
        </message>
        <message>
            <source>Compare 2 Translations</source>
            <translation>Comparer 2 traductions</translation>
        </message>
        <message>
            <source>Compare 3 Translations</source>
            <translation>Comparer 3 traductions</translation>
        </message>
        <message>
            <source>Compare 4 Translations</source>
            <translation>Comparer 4 traductions</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>Bandeau</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renommer</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Dupliquer</translation>
        </message>
        <message>
            <source>Use for %1</source>
            <translation>Utiliser pour %1</translation>
        </message>
        <message>
            <source>Reset layout</source>
            <translation>Réinitialiser la mise en page</translation>
        </message>
        <message>
            <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
            <translation>Remplacer les objets du modèle « %1 » par la mise en page d’origine ?

Fermer ne l’annulera pas — utilisez Annuler si vous changez d’avis.</translation>
        </message>
        <message>
            <source>Horizontal alignment</source>
            <translation>Alignement horizontal</translation>
        </message>
        <message>
            <source>Vertical alignment</source>
            <translation>Alignement vertical</translation>
        </message>
        <message>
            <source>Stroke</source>
            <translation>Contour</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Ombre</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacité</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Angle</translation>
        </message>
        <message>
            <source>Offset</source>
            <translation>Décalage</translation>
        </message>
        <message>
            <source>Compare %1 — verse</source>
            <translation>Comparer %1 — verset</translation>
        </message>
        <message>
            <source>Compare %1 — translation</source>
            <translation>Comparer %1 — traduction</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>Nom de la partie</translation>
        </message>
        <message>
            <source>Verse text</source>
            <translation>Texte du verset</translation>
        </message>
        <message>
            <source>Reference</source>
            <translation>Référence</translation>
        </message>
        <message>
            <source>Translation</source>
            <translation>Traduction</translation>
        </message>
        <message>
            <source>Reference and translation</source>
            <translation>Référence et traduction</translation>
        </message>
        <message>
            <source>Subtitle</source>
            <translation>Sous-titre</translation>
        </message>
        <message>
            <source>Custom text…</source>
            <translation>Texte personnalisé…</translation>
        </message>
        <message>
            <source>Text up or down</source>
            <translation>Texte plus grand ou plus petit</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>Texte plus grand</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>Texte plus petit</translation>
        </message>
        <message>
            <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
            <translation>Remplit la case : aussi grand que possible, plus grand ou plus petit que la taille de police.</translation>
        </message>
        <message>
            <source>Never smaller than the font size; grows into empty space.</source>
            <translation>Jamais plus petit que la taille de police ; s’agrandit dans l’espace libre.</translation>
        </message>
        <message>
            <source>Never larger than the font size; shrinks only when the text would overflow.</source>
            <translation>Jamais plus grand que la taille de police ; rétrécit seulement si le texte déborderait.</translation>
        </message>
        <message>
            <source>Always the font size above. Long text runs past the box.</source>
            <translation>Toujours la taille de police ci-dessus. Un texte long dépasse de la case.</translation>
        </message>
        <message>
            <source>CONTENT</source>
            <translation>CONTENU</translation>
        </message>
        <message>
            <source>Fixed text</source>
            <translation>Texte fixe</translation>
        </message>
        <message>
            <source>Import a font file (.ttf / .otf / .ttc)</source>
            <translation>Importer un fichier de police (.ttf / .otf / .ttc)</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Gras</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>Italique</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>Souligné</translation>
        </message>
        <message>
            <source>Strikethrough</source>
            <translation>Barré</translation>
        </message>
        <message>
            <source>Starting size — Scaling adjusts it to the box</source>
            <translation>Taille de départ — la mise à l’échelle l’adapte à la case</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Taille de police</translation>
        </message>
        <message>
            <source>All Caps</source>
            <translation>Majuscules</translation>
        </message>
        <message>
            <source>Capitalization</source>
            <translation>Casse</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Couleur du texte</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Mise à l’échelle</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Min</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Max</translation>
        </message>
        <message>
            <source>Size limits</source>
            <translation>Limites de taille</translation>
        </message>
        <message>
            <source>One word per line</source>
            <translation>Un mot par ligne</translation>
        </message>
        <message>
            <source>One character per line</source>
            <translation>Un caractère par ligne</translation>
        </message>
        <message>
            <source>Remove line returns</source>
            <translation>Supprimer les retours à la ligne</translation>
        </message>
        <message>
            <source>Replace line returns</source>
            <translation>Remplacer les retours à la ligne</translation>
        </message>
        <message>
            <source>Line Transform</source>
            <translation>Transformation des lignes</translation>
        </message>
        <message>
            <source>Replace with</source>
            <translation>Remplacer par</translation>
        </message>
        <message>
            <source>Import Fonts</source>
            <translation>Importer des polices</translation>
        </message>
        <message>
            <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
            <translation>Polices (*.ttf *.otf *.ttc *.otc)</translation>
        </message>
    </context>
    <context>
        <name>ryx::TimersSection</name>
        <message>
            <source>TIMERS</source>
            <translation>MINUTEURS</translation>
        </message>
        <message>
            <source>SPEAKER TIMER</source>
            <translation>MINUTEUR ORATEUR</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>Arrêter le minuteur</translation>
        </message>
        <message>
            <source>START SPEAKER TIMER</source>
            <translation>LANCER LE MINUTEUR ORATEUR</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>DURÉE</translation>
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
            <translation>SORTIE</translation>
        </message>
        <message>
            <source>Optional label (e.g. Sermon)</source>
            <translation>Libellé facultatif (ex. : Prédication)</translation>
        </message>
        <message>
            <source>START</source>
            <translation>LANCER</translation>
        </message>
        <message>
            <source>TIMER DISPLAY</source>
            <translation>AFFICHAGE MINUTEUR</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>TAILLE</translation>
        </message>
        <message>
            <source>TIME-UP</source>
            <translation>TEMPS ÉCOULÉ</translation>
        </message>
        <message>
            <source>TIME UP</source>
            <translation>TEMPS ÉCOULÉ</translation>
        </message>
        <message>
            <source>ROUTE %1</source>
            <translation>SORTIE %1</translation>
        </message>
        <message>
            <source>CURRENT CUE — manual advance only</source>
            <translation>ÉLÉMENT EN COURS — avance manuelle seulement</translation>
        </message>
        <message>
            <source>No cue live</source>
            <translation>Aucun élément en direct</translation>
        </message>
        <message>
            <source>CURRENT CUE — AUTO-ADVANCING IN</source>
            <translation>ÉLÉMENT EN COURS — AVANCE AUTOMATIQUE DANS</translation>
        </message>
        <message>
            <source>No cues with auto-advance set. Add one in the cue editor (per-cue "Auto Advance" seconds).</source>
            <translation>Aucun élément n’avance automatiquement. Réglez-le dans l’éditeur d’élément (« Avance automatique » en secondes).</translation>
        </message>
        <message>
            <source>AUTO-ADVANCE CUES</source>
            <translation>ÉLÉMENTS AUTOMATIQUES</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranscriptSection</name>
        <message>
            <source>Sermon outline, scripture references, key points…</source>
            <translation>Plan de la prédication, références bibliques, points clés…</translation>
        </message>
        <message>
            <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
            <translation>Bloc-notes de la régie — rappels avant le culte, retouches d’éléments, notes audio…</translation>
        </message>
        <message>
            <source>TRANSCRIPT</source>
            <translation>TRANSCRIPTION</translation>
        </message>
        <message>
            <source>SERMON</source>
            <translation>PRÉDICATION</translation>
        </message>
        <message>
            <source>NOTES</source>
            <translation>NOTES</translation>
        </message>
        <message>
            <source>RE-ID</source>
            <translation>RÉIDENTIFIER</translation>
        </message>
        <message>
            <source>TRANSCRIPT IDLE</source>
            <translation>TRANSCRIPTION INACTIVE</translation>
        </message>
        <message>
            <source>Start detection to see live transcription</source>
            <translation>Lancez la détection pour voir la transcription en direct</translation>
        </message>
        <message>
            <source>TRANSCRIPT LIVE</source>
            <translation>TRANSCRIPTION EN DIRECT</translation>
        </message>
        <message>
            <source>Listening…</source>
            <translation>Écoute…</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranslationOverlayDialog</name>
        <message>
            <source>English</source>
            <translation>Anglais</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Espagnol</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Français</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Allemand</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portugais</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Coréen</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>Chinois</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Arabe</translation>
        </message>
        <message>
            <source>Translation Overlay</source>
            <translation>Incrustation de traduction</translation>
        </message>
        <message>
            <source>TRANSLATION OVERLAY</source>
            <translation>INCRUSTATION DE TRADUCTION</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>TEXTE</translation>
        </message>
        <message>
            <source>LANGUAGE</source>
            <translation>LANGUE</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>POSITION</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>STYLE</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>APERÇU</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>ryx::TransportKeys</name>
        <message>
            <source>Next slide, or next verse of a scripture cue</source>
            <translation>Diapo suivante, ou verset suivant d’une lecture biblique</translation>
        </message>
        <message>
            <source>Previous slide, or previous verse of a scripture cue</source>
            <translation>Diapo précédente, ou verset précédent d’une lecture biblique</translation>
        </message>
        <message>
            <source>Slide row below</source>
            <translation>Rangée de diapos en dessous</translation>
        </message>
        <message>
            <source>Slide row above</source>
            <translation>Rangée de diapos au-dessus</translation>
        </message>
        <message>
            <source>Blank or show the output</source>
            <translation>Mettre la sortie au noir ou l’afficher</translation>
        </message>
        <message>
            <source>Play or pause a live video</source>
            <translation>Lire ou mettre en pause une vidéo en direct</translation>
        </message>
        <message>
            <source>Delete the selection</source>
            <translation>Supprimer la sélection</translation>
        </message>
    </context>
    <context>
        <name>ryx::VenuesDialog</name>
        <message>
            <source>Venues</source>
            <translation>Lieux</translation>
        </message>
        <message>
            <source>VENUES</source>
            <translation>LIEUX</translation>
        </message>
        <message>
            <source>New venue name…</source>
            <translation>Nom du nouveau lieu…</translation>
        </message>
        <message>
            <source>Create venue from current screen + output config</source>
            <translation>Créer un lieu à partir de la configuration actuelle des écrans et sorties</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>Choisir un lieu</translation>
        </message>
        <message>
            <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
            <translation>Ou saisissez un nom à gauche pour enregistrer la configuration actuelle des écrans et sorties comme nouveau profil de lieu.</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renommer</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Switch to this venue</source>
            <translation>Basculer sur ce lieu</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>%1 profiles</source>
            <translation>%1 profils</translation>
        </message>
        <message>
            <source>No venues yet.
Use the field above to capture
the current setup.</source>
            <translation>Aucun lieu pour l’instant.
Utilisez le champ ci-dessus pour
enregistrer la configuration actuelle.</translation>
        </message>
        <message>
            <source>Rename venue</source>
            <translation>Renommer le lieu</translation>
        </message>
        <message>
            <source>Venue name</source>
            <translation>Nom du lieu</translation>
        </message>
        <message>
            <source>There is already a venue called “%1”.</source>
            <translation>Un lieu nommé « %1 » existe déjà.</translation>
        </message>
    </context>
    <context>
        <name>ryx::VideoTransportRow</name>
        <message>
            <source>Play / pause (Space)</source>
            <translation>Lecture / pause (Espace)</translation>
        </message>
        <message>
            <source>Drag to scrub the live video</source>
            <translation>Faites glisser pour parcourir la vidéo en direct</translation>
        </message>
        <message>
            <source>Output volume — click to set. This shows the volume, not the signal level.</source>
            <translation>Volume de sortie — cliquez pour le régler. Indique le volume, pas le niveau du signal.</translation>
        </message>
        <message>
            <source>Loop this video</source>
            <translation>Lire cette vidéo en boucle</translation>
        </message>
        <message>
            <source>Mute / unmute</source>
            <translation>Couper / rétablir le son</translation>
        </message>
    </context>
    <context>
        <name>ryx::WhatsNewDialog</name>
        <message>
            <source>What's New</source>
            <translation>Nouveautés</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Got it</source>
            <translation>Compris</translation>
        </message>
    </context>
</TS>
