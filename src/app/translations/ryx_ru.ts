<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>AudioTransportBar</name>
        <message>
            <source>Pause</source>
            <translation>Пауза</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Стоп</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Пуск</translation>
        </message>
    </context>
    <context>
        <name>DialogChrome</name>
        <message>
            <source>Not implemented yet.</source>
            <translation>Пока не готово.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>MediaFileImporter</name>
        <message>
            <source>couldn't be added to the media library</source>
            <translation>не удалось добавить в медиатеку</translation>
        </message>
    </context>
    <context>
        <name>PasswordReveal</name>
        <message>
            <source>Show password</source>
            <translation>Показать пароль</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Скрыть пароль</translation>
        </message>
    </context>
    <context>
        <name>ProPresenterAdapter</name>
        <message>
            <source>no lyrics in it</source>
            <translation>в нём нет текста песни</translation>
        </message>
        <message>
            <source>no songs found</source>
            <translation>песни не найдены</translation>
        </message>
        <message>
            <source>service “%1”</source>
            <translation>служение «%1»</translation>
        </message>
        <message>
            <source>“%1” in the Library</source>
            <translation>«%1» в библиотеке</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Hex colour</source>
            <translation>Цвет (Hex)</translation>
        </message>
    </context>
    <context>
        <name>RyxFileImporter</name>
        <message>
            <source>“%1” in the Library</source>
            <translation>«%1» в библиотеке</translation>
        </message>
        <message>
            <source>“%1” in the running order</source>
            <translation>«%1» в порядке служения</translation>
        </message>
    </context>
    <context>
        <name>ShellWindow</name>
        <message>
            <source>STG</source>
            <translation>СЦЕНА</translation>
        </message>
        <message>
            <source>MUL</source>
            <translation>МУЛЬТИ</translation>
        </message>
        <message>
            <source>CNF</source>
            <translation>СУФЛЁР</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>ЗАЛ</translation>
        </message>
        <message>
            <source>WINDOW</source>
            <translation>ОКНО</translation>
        </message>
    </context>
    <context>
        <name>SongFileImport</name>
        <message>
            <source>Imported ProPresenter Song</source>
            <translation>Песня из ProPresenter</translation>
        </message>
        <message>
            <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
            <translation>Текст не найден: все слайды в этом документе пустые (только медиа или пустой шаблон).</translation>
        </message>
        <message>
            <source>Couldn't read %1.</source>
            <translation>Не удалось прочитать %1.</translation>
        </message>
        <message>
            <source>Couldn't parse as ChordPro / text</source>
            <translation>Не удалось прочитать как ChordPro или текст</translation>
        </message>
        <message>
            <source>Imported %1 from SongSelect.</source>
            <translation>%1 — импортировано из SongSelect.</translation>
        </message>
        <message>
            <source>Imported as song</source>
            <translation>Импортировано как песня</translation>
        </message>
        <message>
            <source>No lyrics in it</source>
            <translation>В нём нет текста песни</translation>
        </message>
        <message>
            <source>Imported %1 slides (native)</source>
            <translation>Импортировано слайдов: %1 (как есть)</translation>
        </message>
        <message>
            <source>Imported as ProPresenter cue</source>
            <translation>Импортировано как пункт ProPresenter</translation>
        </message>
        <message>
            <source>No lyric text in this presentation</source>
            <translation>В этой презентации нет текста</translation>
        </message>
        <message>
            <source>Imported “%1”</source>
            <translation>Импортировано: «%1»</translation>
        </message>
        <message>
            <source>Imported as ProPresenter 6 cue</source>
            <translation>Импортировано как пункт ProPresenter 6</translation>
        </message>
        <message>
            <source>LibreOffice not installed (get it free from https://www.libreoffice.org/download/)</source>
            <translation>LibreOffice не установлен (бесплатно: https://www.libreoffice.org/download/)</translation>
        </message>
        <message>
            <source>LibreOffice conversion failed</source>
            <translation>Не удалось преобразовать через LibreOffice</translation>
        </message>
        <message>
            <source>Imported 1 page as “%1”</source>
            <translation>Импортирована 1 страница как «%1»</translation>
        </message>
        <message>
            <source>Imported %1 pages as “%2”</source>
            <translation>Импортировано страниц: %1, как «%2»</translation>
        </message>
        <message>
            <source>Not a ProPresenter 7 document — Kelvane can't read what is inside this file.</source>
            <translation>Это не документ ProPresenter 7: Kelvane не может прочитать содержимое этого файла.</translation>
        </message>
    </context>
    <context>
        <name>ryx</name>
        <message>
            <source>General</source>
            <translation>Общее</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>Проповедь</translation>
        </message>
        <message>
            <source>Conference</source>
            <translation>Конференция</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>Трансляция</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Своё</translation>
        </message>
        <message>
            <source>Delete “%1” from %2?</source>
            <translation>Удалить «%1» из %2?</translation>
        </message>
        <message>
            <source>Delete %1 items from %2?</source>
            <translation>Удалить элементы (%1) из %2?</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Kelvane could not identify this file's audio format.</source>
            <translation>Kelvane не смог определить формат звука этого файла.</translation>
        </message>
        <message>
            <source>This file's audio is in a format this build does not handle.</source>
            <translation>Звук в этом файле в формате, который эта версия не поддерживает.</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>Экспорт использования песен (CSV)…</translation>
        </message>
        <message>
            <source>Song usage</source>
            <translation>Использование песен</translation>
        </message>
        <message>
            <source>The song usage report could not be saved to %1.</source>
            <translation>Не удалось сохранить отчёт об использовании песен в %1.</translation>
        </message>
        <message>
            <source>No song usage recorded yet.</source>
            <translation>Использование песен пока не записано.</translation>
        </message>
        <message>
            <source>Couldn't create a staging folder</source>
            <translation>Не удалось создать временную папку</translation>
        </message>
        <message>
            <source>Imported “%1” to the running order</source>
            <translation>«%1» добавлено в порядок служения</translation>
        </message>
        <message>
            <source>Imported “%1” to the Library</source>
            <translation>«%1» добавлено в библиотеку</translation>
        </message>
        <message>
            <source>“%1” has no songs Kelvane could read</source>
            <translation>В «%1» нет песен, которые Kelvane может прочитать</translation>
        </message>
        <message>
            <source>Imported service “%1” · %2</source>
            <translation>Импортировано служение «%1» · %2</translation>
        </message>
        <message>
            <source>Imported theme “%1”</source>
            <translation>Импортирована тема «%1»</translation>
        </message>
        <message>
            <source>Imported %1 · %2 · %3 from %4</source>
            <translation>Импортировано %1 · %2 · %3 из %4</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>ЭФИР</translation>
        </message>
        <message>
            <source>next slide</source>
            <translation>следующий слайд</translation>
        </message>
        <message>
            <source>previous slide</source>
            <translation>предыдущий слайд</translation>
        </message>
        <message>
            <source>black screen</source>
            <translation>чёрный экран</translation>
        </message>
        <message>
            <source>clear black</source>
            <translation>убрать чёрный экран</translation>
        </message>
        <message>
            <source>clear all</source>
            <translation>убрать всё</translation>
        </message>
        <message>
            <source>go live</source>
            <translation>в эфир</translation>
        </message>
        <message>
            <source>start detection</source>
            <translation>начать распознавание</translation>
        </message>
        <message>
            <source>stop detection</source>
            <translation>остановить распознавание</translation>
        </message>
        <message>
            <source>next verse</source>
            <translation>следующий стих</translation>
        </message>
        <message>
            <source>previous verse</source>
            <translation>предыдущий стих</translation>
        </message>
        <message>
            <source>jump to %1</source>
            <translation>перейти к %1</translation>
        </message>
        <message>
            <source>show %1</source>
            <translation>показать %1</translation>
        </message>
        <message>
            <source>start timer (%1s)</source>
            <translation>запустить таймер (%1 с)</translation>
        </message>
        <message>
            <source>stop timer</source>
            <translation>остановить таймер</translation>
        </message>
        <message>
            <source>go to %1</source>
            <translation>перейти к %1</translation>
        </message>
        <message>
            <source>clear audience</source>
            <translation>очистить зал</translation>
        </message>
        <message>
            <source>clear stage</source>
            <translation>очистить сцену</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountClient</name>
        <message>
            <source>Wrong email or password.</source>
            <translation>Неверный email или пароль.</translation>
        </message>
        <message>
            <source>Confirm your email first — check your inbox, then sign in.</source>
            <translation>Сначала подтвердите email — проверьте почту, затем войдите.</translation>
        </message>
        <message>
            <source>Couldn't reach the account server. Check the internet connection.</source>
            <translation>Нет связи с сервером учётных записей. Проверьте интернет.</translation>
        </message>
        <message>
            <source>This build has no account configuration, so it can't sign in.</source>
            <translation>В этой версии не настроены учётные записи, поэтому вход невозможен.</translation>
        </message>
        <message>
            <source>Enter your email and password.</source>
            <translation>Введите email и пароль.</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountSignInDialog</name>
        <message>
            <source>This build carries no account configuration.</source>
            <translation>В этой версии не настроены учётные записи.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Войти</translation>
        </message>
        <message>
            <source>EMAIL</source>
            <translation>ЭЛ. ПОЧТА</translation>
        </message>
        <message>
            <source>PASSWORD</source>
            <translation>ПАРОЛЬ</translation>
        </message>
        <message>
            <source>Your Kelvane account password</source>
            <translation>Пароль учётной записи Kelvane</translation>
        </message>
        <message>
            <source>Create account →</source>
            <translation>Создать учётную запись →</translation>
        </message>
        <message>
            <source>Need help?</source>
            <translation>Нужна помощь?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>Вход…</translation>
        </message>
    </context>
    <context>
        <name>ryx::AddCueDialog</name>
        <message>
            <source>Edit Cue</source>
            <translation>Изменить пункт</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>Добавить пункт</translation>
        </message>
        <message>
            <source>Edits this cue's title, kind, and slides in place.</source>
            <translation>Меняет название, тип и слайды этого пункта.</translation>
        </message>
        <message>
            <source>Creates a new cue at the end of the service order.</source>
            <translation>Создаёт новый пункт в конце порядка служения.</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>НАЗВАНИЕ</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Без названия</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>ТИП</translation>
        </message>
        <message>
            <source>Announcement</source>
            <translation>Объявление</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>Песня</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>Писание</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>Проповедь</translation>
        </message>
        <message>
            <source>Prayer</source>
            <translation>Молитва</translation>
        </message>
        <message>
            <source>Offering</source>
            <translation>Пожертвования</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Видео</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Таймер</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Своё</translation>
        </message>
        <message>
            <source>CONTENT TYPE</source>
            <translation>ТИП СОДЕРЖИМОГО</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>SLIDES (OPTIONAL)</source>
            <translation>СЛАЙДЫ (ЕСЛИ НУЖНО)</translation>
        </message>
        <message>
            <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
            <translation>Один слайд — один блок, блоки разделяются пустой строкой. Строки блока становятся строками слайда. Оставьте пустым, чтобы показать название одним слайдом.</translation>
        </message>
        <message>
            <source>John 3:16</source>
            <translation>Иоанна 3:16</translation>
        </message>
        <message>
            <source>KJV</source>
            <translation>СП</translation>
        </message>
        <message>
            <source>REFERENCE</source>
            <translation>ССЫЛКА</translation>
        </message>
        <message>
            <source>TRANSLATION</source>
            <translation>ПЕРЕВОД</translation>
        </message>
        <message>
            <source>VERSES</source>
            <translation>СТИХИ</translation>
        </message>
        <message>
            <source>One verse per line (or blank-line-separated for multiple slides).</source>
            <translation>Один стих на строку (или через пустую строку — несколько слайдов).</translation>
        </message>
        <message>
            <source>Auto-advance after</source>
            <translation>Автопереход через</translation>
        </message>
        <message>
            <source> s</source>
            <translation> с</translation>
        </message>
        <message>
            <source>VIDEO SWITCHER</source>
            <translation>ВИДЕОМИКШЕР</translation>
        </message>
        <message>
            <source>Cut the ATEM to input</source>
            <translation>Переключить ATEM на вход</translation>
        </message>
        <message>
            <source>Fires when this cue goes live — the same moment its audio does.</source>
            <translation>Срабатывает, когда пункт выходит в эфир, — вместе с его звуком.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Save Cue</source>
            <translation>Сохранить пункт</translation>
        </message>
        <message>
            <source>This cue</source>
            <translation>Этот пункт</translation>
        </message>
    </context>
    <context>
        <name>ryx::ArrangementEditorDialog</name>
        <message>
            <source>Scripture</source>
            <translation>Писание</translation>
        </message>
        <message>
            <source>▶ Video</source>
            <translation>▶ Видео</translation>
        </message>
        <message>
            <source>🖼 Image</source>
            <translation>🖼 Изображение</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(пусто)</translation>
        </message>
        <message>
            <source>SLIDE %1</source>
            <translation>СЛАЙД %1</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>Аранжировки</translation>
        </message>
        <message>
            <source>ARRANGEMENTS</source>
            <translation>АРАНЖИРОВКИ</translation>
        </message>
        <message>
            <source>SAVED ARRANGEMENTS</source>
            <translation>СОХРАНЁННЫЕ АРАНЖИРОВКИ</translation>
        </message>
        <message>
            <source>SECTIONS  (TAP TO ADD)</source>
            <translation>ЧАСТИ (НАЖМИТЕ, ЧТОБЫ ДОБАВИТЬ)</translation>
        </message>
        <message>
            <source>ORDER  (%1)</source>
            <translation>ПОРЯДОК (%1)</translation>
        </message>
        <message>
            <source>Arrangement name (e.g. Short Version)</source>
            <translation>Название аранжировки (например, Короткая)</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>Save Arrangement</source>
            <translation>Сохранить аранжировку</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Tap sections on the left to build the order. Repeats are allowed.</source>
            <translation>Нажимайте части слева, чтобы составить порядок. Повторы допускаются.</translation>
        </message>
        <message>
            <source>(missing)</source>
            <translation>(нет)</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change.</source>
            <translation>Песню изменили в другом месте, пока были открыты аранжировки. Части и порядок ниже учитывают это изменение.</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change; %n entries of sections that are gone were taken out.</source>
            <translation>
                <numerusform>Песню изменили в другом месте, пока были открыты аранжировки. Части и порядок ниже учитывают это изменение; убрана %n запись удалённых частей.</numerusform>
                <numerusform>Песню изменили в другом месте, пока были открыты аранжировки. Части и порядок ниже учитывают это изменение; убраны %n записи удалённых частей.</numerusform>
                <numerusform>Песню изменили в другом месте, пока были открыты аранжировки. Части и порядок ниже учитывают это изменение; убрано %n записей удалённых частей.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::BackgroundAdjustmentsDialog</name>
        <message>
            <source>Background Inspector</source>
            <translation>Фон</translation>
        </message>
        <message>
            <source>BACKGROUND INSPECTOR</source>
            <translation>ФОН</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>Вписать</translation>
        </message>
        <message>
            <source>Stretch</source>
            <translation>Растянуть</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Заполнить</translation>
        </message>
        <message>
            <source>Blurfill</source>
            <translation>Размытый фон</translation>
        </message>
        <message>
            <source>Tile</source>
            <translation>Плитка</translation>
        </message>
        <message>
            <source>Fit governs how the source pixels map onto the canvas.</source>
            <translation>Вписывание определяет, как изображение ложится на экран.</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>Положение</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>Вид</translation>
        </message>
        <message>
            <source>Color overlay</source>
            <translation>Цветной слой</translation>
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
            <translation>Клавиши: ← → следующий стих · ↑ ↓ на строку · Alt+↑ Alt+↓ глава</translation>
        </message>
        <message>
            <source>John 3:1-36</source>
            <translation>Иоанна 3:1-36</translation>
        </message>
        <message>
            <source>Search reference or keywords…</source>
            <translation>Поиск по ссылке или словам…</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>Сравнить</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Параметры</translation>
        </message>
        <message>
            <source>Verse:</source>
            <translation>Стих:</translation>
        </message>
        <message>
            <source>Reference:</source>
            <translation>Ссылка:</translation>
        </message>
        <message>
            <source>Grid columns</source>
            <translation>Столбцы сетки</translation>
        </message>
        <message>
            <source>%1 columns</source>
            <translation>Столбцов: %1</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Предпросмотр</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Показать</translation>
        </message>
        <message>
            <source>Recent:</source>
            <translation>Недавние:</translation>
        </message>
        <message>
            <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
            <translation>Стихи, которые проповедник, похоже, пересказывает. «Показать» выводит один в эфир.</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>УБРАТЬ</translation>
        </message>
        <message>
            <source>Dismiss all suggestions</source>
            <translation>Скрыть все подсказки</translation>
        </message>
        <message>
            <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
            <translation>Ctrl+щелчок добавляет стих, Shift+щелчок — несколько подряд. Двойной щелчок по выбранному стиху показывает все.</translation>
        </message>
        <message>
            <source>Add to plan</source>
            <translation>В план</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>Compare translations</source>
            <translation>Сравнить переводы</translation>
        </message>
        <message>
            <source>Clear comparison</source>
            <translation>Убрать сравнение</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>Нет в этом переводе</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>Загрузка…</translation>
        </message>
        <message>
            <source>Detected: %1 %2:%3</source>
            <translation>Распознано: %1 %2:%3</translation>
        </message>
        <message>
            <source>SUGGESTED VERSES (%1)</source>
            <translation>ПРЕДЛОЖЕННЫЕ СТИХИ (%1)</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Ничего не найдено</translation>
        </message>
        <message>
            <source>Take Passage Live</source>
            <translation>Отрывок в эфир</translation>
        </message>
        <message>
            <source>Add Passage to Plan</source>
            <translation>Отрывок в план</translation>
        </message>
        <message>
            <source>Preview (select)</source>
            <translation>Предпросмотр (выбор)</translation>
        </message>
        <message>
            <source>Study %1 %2:%3…</source>
            <translation>Изучить %1 %2:%3…</translation>
        </message>
        <message>
            <source>Click to preview · double-click to go live</source>
            <translation>Щелчок — предпросмотр · двойной щелчок — в эфир</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>ЭФИР</translation>
        </message>
        <message>
            <source>%1 verses selected</source>
            <translation>Выбрано стихов: %1</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Установленные</translation>
        </message>
        <message>
            <source>Online (licensed)</source>
            <translation>Онлайн (по лицензии)</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>Загрузить переводы…</translation>
        </message>
        <message>
            <source>Show verse numbers</source>
            <translation>Номера стихов</translation>
        </message>
        <message>
            <source>Show reference</source>
            <translation>Показывать ссылку</translation>
        </message>
        <message>
            <source>Show translation</source>
            <translation>Показывать перевод</translation>
        </message>
        <message>
            <source>Break on new verse</source>
            <translation>Новый стих — новый слайд</translation>
        </message>
        <message>
            <source>Split long verses</source>
            <translation>Делить длинные стихи</translation>
        </message>
        <message>
            <source>Slide length</source>
            <translation>Длина слайда</translation>
        </message>
        <message>
            <source>Short</source>
            <translation>Короткий</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Средний</translation>
        </message>
        <message>
            <source>Long</source>
            <translation>Длинный</translation>
        </message>
        <message>
            <source>Reference placement</source>
            <translation>Где ссылка</translation>
        </message>
        <message>
            <source>Passage — each slide</source>
            <translation>Отрывок — на каждом слайде</translation>
        </message>
        <message>
            <source>Passage — last slide</source>
            <translation>Отрывок — на последнем слайде</translation>
        </message>
        <message>
            <source>No reference</source>
            <translation>Без ссылки</translation>
        </message>
        <message>
            <source>Numbers</source>
            <translation>С номерами</translation>
        </message>
        <message>
            <source>No numbers</source>
            <translation>Без номеров</translation>
        </message>
        <message>
            <source>Shown</source>
            <translation>Показано</translation>
        </message>
        <message>
            <source>Hidden</source>
            <translation>Скрыто</translation>
        </message>
        <message>
            <source>Chapter %1</source>
            <translation>Глава %1</translation>
        </message>
        <message>
            <source>Verse %1</source>
            <translation>Стих %1</translation>
        </message>
        <message>
            <source>Verses %1–%2</source>
            <translation>Стихи %1–%2</translation>
        </message>
        <message>
            <source>%1   —   %2 VERSES</source>
            <translation>%1   —   СТИХОВ: %2</translation>
        </message>
        <message>
            <source>%1   —   VERSES %2–%3</source>
            <translation>%1   —   СТИХИ %2–%3</translation>
        </message>
        <message>
            <source>Old Testament</source>
            <translation>Ветхий Завет</translation>
        </message>
        <message>
            <source>New Testament</source>
            <translation>Новый Завет</translation>
        </message>
        <message>
            <source>All verses</source>
            <translation>Все стихи</translation>
        </message>
        <message numerus="yes">
            <source>%n result(s)</source>
            <translation>
                <numerusform>%n результат</numerusform>
                <numerusform>%n результата</numerusform>
                <numerusform>%n результатов</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::CheatSheetDialog</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Сочетания клавиш</translation>
        </message>
        <message>
            <source>All bindings active when the operator panel is focused.</source>
            <translation>Все сочетания работают, когда активна панель оператора.</translation>
        </message>
    </context>
    <context>
        <name>ryx::CommandPalette</name>
        <message>
            <source>Search cues, library, looks, scenes…</source>
            <translation>Поиск пунктов, библиотеки, стилей, сцен…</translation>
        </message>
        <message>
            <source>navigate</source>
            <translation>перемещение</translation>
        </message>
        <message>
            <source>select</source>
            <translation>выбор</translation>
        </message>
        <message>
            <source>dismiss</source>
            <translation>закрыть</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Сцена</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>Песня</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Правка</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Библия</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>Стили</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>Порядок служения</translation>
        </message>
        <message>
            <source>WORKSPACE</source>
            <translation>РАБОЧАЯ ОБЛАСТЬ</translation>
        </message>
        <message>
            <source>LAYOUT</source>
            <translation>РАСКЛАДКА</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Ничего не найдено</translation>
        </message>
        <message>
            <source>1 result</source>
            <translation>1 результат</translation>
        </message>
        <message>
            <source>%1 results</source>
            <translation>Результатов: %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::CreateSongDialog</name>
        <message>
            <source>Edit Song</source>
            <translation>Изменить песню</translation>
        </message>
        <message>
            <source>New Song</source>
            <translation>Новая песня</translation>
        </message>
        <message>
            <source>NEW SONG</source>
            <translation>НОВАЯ ПЕСНЯ</translation>
        </message>
        <message>
            <source>Saved to Library</source>
            <translation>Сохранено в библиотеку</translation>
        </message>
        <message>
            <source>Song title</source>
            <translation>Название песни</translation>
        </message>
        <message>
            <source>Artist / author (optional)</source>
            <translation>Исполнитель / автор (необязательно)</translation>
        </message>
        <message>
            <source>Lyrics — blank line between sections; "Chorus" / "Verse 2" lines are detected.</source>
            <translation>Текст — пустая строка между частями; строки «Припев» / «Куплет 2» распознаются.</translation>
        </message>
        <message>
            <source>SECTIONS (%1)</source>
            <translation>ЧАСТИ (%1)</translation>
        </message>
        <message>
            <source>Also add to current service</source>
            <translation>Добавить и в текущее служение</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Save Song</source>
            <translation>Сохранить песню</translation>
        </message>
        <message>
            <source>Add Song</source>
            <translation>Добавить песню</translation>
        </message>
        <message>
            <source>Section %1</source>
            <translation>Часть %1</translation>
        </message>
        <message>
            <source>Type lyrics to preview sections.</source>
            <translation>Введите текст, чтобы увидеть части.</translation>
        </message>
        <message>
            <source>This song is no longer in the library, so it was not saved.</source>
            <translation>Этой песни больше нет в библиотеке, поэтому она не сохранена.</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>без названия</translation>
        </message>
        <message>
            <source>the title</source>
            <translation>название</translation>
        </message>
        <message>
            <source>the artist</source>
            <translation>исполнителя</translation>
        </message>
        <message>
            <source>the order of the sections</source>
            <translation>порядок частей</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your edits. Check it and save again.</source>
            <translation>Песню изменили в другом месте, пока она была открыта здесь, поэтому она не сохранена. Теперь в форме это изменение вместе с вашими правками. Проверьте и сохраните снова.</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your other edits; your edit of %1 gave way to it. Check it and save again.</source>
            <translation>Песню изменили в другом месте, пока она была открыта здесь, поэтому она не сохранена. Теперь в форме это изменение вместе с другими вашими правками; ваша правка (%1) уступила ему. Проверьте и сохраните снова.</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanSidebar</name>
        <message>
            <source>Fire Lower Third</source>
            <translation>Показать плашку</translation>
        </message>
        <message>
            <source>Edit Lower Third…</source>
            <translation>Изменить плашку…</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>В эфир</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>Изменить пункт…</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Дублировать</translation>
        </message>
        <message>
            <source>Edit Note…</source>
            <translation>Изменить заметку…</translation>
        </message>
        <message>
            <source>Add Note…</source>
            <translation>Добавить заметку…</translation>
        </message>
        <message>
            <source>Clear Note</source>
            <translation>Удалить заметку</translation>
        </message>
        <message>
            <source>Arrangement</source>
            <translation>Аранжировка</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>По умолчанию</translation>
        </message>
        <message>
            <source>New Arrangement…</source>
            <translation>Новая аранжировка…</translation>
        </message>
        <message>
            <source>Manage Arrangements…</source>
            <translation>Управление аранжировками…</translation>
        </message>
        <message>
            <source>Edit Learned Timing…</source>
            <translation>Изменить выученный тайминг…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>Выучить тайминг…</translation>
        </message>
        <message>
            <source>Forget Learned Timing</source>
            <translation>Забыть выученный тайминг</translation>
        </message>
        <message>
            <source>Assign to Plan</source>
            <translation>Добавить в план</translation>
        </message>
        <message>
            <source>Unassigned</source>
            <translation>Без плана</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Вверх</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Вниз</translation>
        </message>
        <message>
            <source>Delete Cue</source>
            <translation>Удалить пункт</translation>
        </message>
        <message>
            <source>Rename Plan…</source>
            <translation>Переименовать план…</translation>
        </message>
        <message>
            <source>Rename Plan</source>
            <translation>Переименовать план</translation>
        </message>
        <message>
            <source>Plan name</source>
            <translation>Название плана</translation>
        </message>
        <message>
            <source>Delete Plan</source>
            <translation>Удалить план</translation>
        </message>
        <message>
            <source>New Service Plan</source>
            <translation>Новый план служения</translation>
        </message>
        <message>
            <source>Service Plan</source>
            <translation>План служения</translation>
        </message>
        <message>
            <source>Operator Note</source>
            <translation>Заметка оператора</translation>
        </message>
        <message>
            <source>Note for "%1"</source>
            <translation>Заметка к «%1»</translation>
        </message>
        <message>
            <source>the service</source>
            <translation>служение</translation>
        </message>
        <message>
            <source>NEW SERVICE PLAN</source>
            <translation>НОВЫЙ ПЛАН СЛУЖЕНИЯ</translation>
        </message>
        <message>
            <source>All Cues</source>
            <translation>Все пункты</translation>
        </message>
        <message>
            <source>%1 SELECTED</source>
            <translation>ВЫБРАНО: %1</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>  (drag cues here to add to this plan)</source>
            <translation>  (перетащите сюда пункты, чтобы добавить в план)</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>Пустой экран</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(пусто)</translation>
        </message>
        <message>
            <source>No slides</source>
            <translation>Нет слайдов</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>Добавить пункт</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>Новый пункт…</translation>
        </message>
        <message>
            <source>New Cue</source>
            <translation>Новый пункт</translation>
        </message>
        <message>
            <source>New Lower Third…</source>
            <translation>Новая плашка…</translation>
        </message>
        <message>
            <source>Add Lower Third</source>
            <translation>Добавить плашку</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(без названия)</translation>
        </message>
        <message>
            <source>LIBRARY</source>
            <translation>БИБЛИОТЕКА</translation>
        </message>
        <message>
            <source>New song (Ctrl+N)</source>
            <translation>Новая песня (Ctrl+N)</translation>
        </message>
        <message>
            <source>Search title or lyrics...</source>
            <translation>Поиск по названию или тексту...</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>ПУНКТ</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanWorkspace</name>
        <message>
            <source>Nothing live yet</source>
            <translation>Пока ничего нет в эфире</translation>
        </message>
        <message>
            <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use "Add Cue" at the bottom of the rail to create one.</source>
            <translation>Щёлкните пункт на боковой панели, чтобы вывести его в эфир, перетащите его из библиотеки или нажмите «Добавить пункт» внизу панели, чтобы создать новый.</translation>
        </message>
        <message>
            <source>PVW</source>
            <translation>ПРОСМ</translation>
        </message>
        <message>
            <source>PGM</source>
            <translation>ЭФИР</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>ЭФИР</translation>
        </message>
        <message>
            <source>Start Media Playlist</source>
            <translation>Запустить медиаплейлист</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>Расписание…</translation>
        </message>
        <message>
            <source>Schedule an automatic On Air start</source>
            <translation>Запланировать автоматический выход в эфир</translation>
        </message>
        <message>
            <source>Auto-start in %1</source>
            <translation>Автостарт через %1</translation>
        </message>
        <message>
            <source>Cancel scheduled auto-start</source>
            <translation>Отменить запланированный автостарт</translation>
        </message>
        <message>
            <source>Schedule On Air</source>
            <translation>Запланировать эфир</translation>
        </message>
        <message>
            <source>SCHEDULE AUTO-START</source>
            <translation>ЗАПЛАНИРОВАТЬ АВТОСТАРТ</translation>
        </message>
        <message>
            <source>Start at</source>
            <translation>Начать в</translation>
        </message>
        <message>
            <source>Current order</source>
            <translation>Текущий порядок</translation>
        </message>
        <message>
            <source>Plan</source>
            <translation>План</translation>
        </message>
        <message>
            <source>Kelvane will take this order of service On Air automatically at the chosen time.</source>
            <translation>Kelvane сам выведет этот порядок служения в эфир в выбранное время.</translation>
        </message>
        <message>
            <source>Set Auto-start</source>
            <translation>Задать автостарт</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>GO ON AIR</source>
            <translation>В ЭФИР</translation>
        </message>
        <message>
            <source>Take the order of service live from the top</source>
            <translation>Вывести порядок служения в эфир с начала</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>ПАУЗА</translation>
        </message>
        <message>
            <source>Hold / resume — suspends auto-advance</source>
            <translation>Пауза / продолжить — приостанавливает автопереход</translation>
        </message>
        <message>
            <source>END SERVICE</source>
            <translation>КОНЕЦ СЛУЖЕНИЯ</translation>
        </message>
        <message>
            <source>Clear the live output, back to pre-service</source>
            <translation>Очистить эфир, вернуться к началу служения</translation>
        </message>
        <message>
            <source>RUN SHEET</source>
            <translation>ХОД СЛУЖЕНИЯ</translation>
        </message>
        <message>
            <source>NEXT UP</source>
            <translation>ДАЛЕЕ</translation>
        </message>
        <message>
            <source>End of plan</source>
            <translation>Конец плана</translation>
        </message>
        <message>
            <source>RESUME</source>
            <translation>ПРОДОЛЖИТЬ</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueRowWidget</name>
        <message>
            <source>LIVE</source>
            <translation>ЭФИР</translation>
        </message>
        <message>
            <source>Delete this cue</source>
            <translation>Удалить этот пункт</translation>
        </message>
        <message>
            <source>Hide the slides</source>
            <translation>Скрыть слайды</translation>
        </message>
        <message>
            <source>Show the slides</source>
            <translation>Показать слайды</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueSection</name>
        <message>
            <source>CUE</source>
            <translation>ПУНКТ</translation>
        </message>
        <message>
            <source>Select a song cue to edit lyric presentation.</source>
            <translation>Выберите пункт-песню, чтобы настроить показ текста.</translation>
        </message>
        <message>
            <source>LYRICS</source>
            <translation>ТЕКСТ</translation>
        </message>
        <message>
            <source>Slide cuts</source>
            <translation>Смена слайдов</translation>
        </message>
        <message>
            <source>Scrolling</source>
            <translation>Прокрутка</translation>
        </message>
        <message>
            <source>SPEED</source>
            <translation>СКОРОСТЬ</translation>
        </message>
        <message>
            <source>Lines per second. At 0 the lyrics follow the singing.</source>
            <translation>Строк в секунду. При 0 текст следует за пением.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionController</name>
        <message>
            <source>Song Bank</source>
            <translation>Банк песен</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Библия</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionFollowControl</name>
        <message>
            <source>FOLLOW</source>
            <translation>СЛЕДОВАТЬ</translation>
        </message>
        <message>
            <source>Follow — detection takes songs and verses live and follows the slides.</source>
            <translation>Следовать — распознавание само выводит песни и стихи в эфир и листает слайды.</translation>
        </message>
        <message>
            <source>SUGGEST</source>
            <translation>ПРЕДЛАГАТЬ</translation>
        </message>
        <message>
            <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
            <translation>Предлагать — распознавание слушает и предлагает услышанное, но никогда не меняет экраны.</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>УДЕРЖИВАТЬ</translation>
        </message>
        <message>
            <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
            <translation>Удерживать — распознавание слушает, но никогда не меняет экраны. Ctrl+Shift+H включает и выключает удержание.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionMicBanner</name>
        <message>
            <source>Detection microphone lost — listening stopped</source>
            <translation>Микрофон распознавания отключился — прослушивание остановлено</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionModelSection</name>
        <message>
            <source>Choose a detection model</source>
            <translation>Выберите модель распознавания</translation>
        </message>
        <message>
            <source>Whisper GGML model (*.bin)</source>
            <translation>Модель Whisper GGML (*.bin)</translation>
        </message>
        <message>
            <source>Detection model</source>
            <translation>Модель распознавания</translation>
        </message>
        <message>
            <source>Automatic (recommended)</source>
            <translation>Автоматически (рекомендуется)</translation>
        </message>
        <message>
            <source>Kelvane picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
            <translation>Kelvane выбирает: Large v3 Turbo, если компьютер справляется, иначе Base</translation>
        </message>
        <message>
            <source>99 languages · most accurate, best for songs · needs a fast PC</source>
            <translation>99 языков · точнее всего, лучше всего для песен · нужен быстрый компьютер</translation>
        </message>
        <message>
            <source>99 languages · fast on any PC</source>
            <translation>99 языков · быстро на любом компьютере</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>Выбрать файл…</translation>
        </message>
        <message>
            <source>No detection model found. Reinstall Kelvane, or choose a model file.</source>
            <translation>Модель распознавания не найдена. Переустановите Kelvane или выберите файл модели.</translation>
        </message>
        <message>
            <source>On-device transcription needs a model.</source>
            <translation>Для распознавания на этом компьютере нужна модель.</translation>
        </message>
        <message>
            <source>Using an included model.</source>
            <translation>Используется встроенная модель.</translation>
        </message>
        <message>
            <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
            <translation>Эта модель знает только английский — переключитесь на Base — Multilingual (или загрузите большую многоязычную модель) для выбранного языка.</translation>
        </message>
        <message>
            <source>This language needs Large v3 Turbo, which is missing from this installation. Reinstall Kelvane to get it back.</source>
            <translation>Для этого языка нужна модель Large v3 Turbo, а её нет в этой установке. Переустановите Kelvane, чтобы вернуть её.</translation>
        </message>
        <message>
            <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
            <translation>Для этого языка всегда используется Large v3 Turbo, на любом компьютере: Base не распознаёт его толком, а медленный текст лучше неверного.</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo during a service, so Kelvane moved it to the faster model. You can still choose Turbo above.</source>
            <translation>Во время служения компьютер не успевал за Large v3 Turbo, поэтому Kelvane перешёл на более быструю модель. Turbo можно снова выбрать выше.</translation>
        </message>
        <message>
            <source>Kelvane uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, Kelvane switches to Base by itself.</source>
            <translation>На этом компьютере Kelvane использует Large v3 Turbo: на записях хоров она намного чаще находила нужную песню, чем Base, и она точнее всех для любого языка. Если во время служения она не будет успевать, Kelvane сам переключится на Base.</translation>
        </message>
        <message>
            <source>Kelvane uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
            <translation>На этом компьютере Kelvane использует Base: для Large v3 Turbo во время служения нужно не меньше %1 ГБ памяти и %2 потоков процессора. Turbo можно всё равно выбрать выше.</translation>
        </message>
        <message>
            <source>The speech model does not know %1, so it listens for the language by itself.</source>
            <translation>Модель речи не знает язык «%1», поэтому определяет язык сама.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSettingsDialog</name>
        <message>
            <source>Generic Whisper vocabulary.</source>
            <translation>Обычный словарь Whisper.</translation>
        </message>
        <message>
            <source>Detection Settings</source>
            <translation>Настройки распознавания</translation>
        </message>
        <message>
            <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
            <translation>Выберите систему распознавания речи и то, как она слушает песни и Писание.</translation>
        </message>
        <message>
            <source>Backend</source>
            <translation>Система</translation>
        </message>
        <message>
            <source>Deepgram Cloud</source>
            <translation>Deepgram Cloud</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Системное по умолчанию</translation>
        </message>
        <message>
            <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) Kelvane should listen to. Changing this restarts detection on the new input.</source>
            <translation>Выберите микрофон, аудиоинтерфейс или петлю (например, BlackHole), которые слушает Kelvane. При смене распознавание перезапускается на новом входе.</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>Аудиовход</translation>
        </message>
        <message>
            <source>English (default)</source>
            <translation>Английский (по умолчанию)</translation>
        </message>
        <message>
            <source>Auto (multilingual)</source>
            <translation>Авто (многоязычно)</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>Identify songs by sound</source>
            <translation>Узнавать песни по звуку</translation>
        </message>
        <message>
            <source>When a recording in the bank is playing, Kelvane takes that song live and — if it has learned timing — follows it.</source>
            <translation>Когда играет запись из банка, Kelvane выводит эту песню в эфир и, если тайминг выучен, следует за ней.</translation>
        </message>
        <message>
            <source>Song Bank — Acoustic ID</source>
            <translation>Банк песен — узнавание по звуку</translation>
        </message>
        <message>
            <source>Operator Voice Commands</source>
            <translation>Голосовые команды оператора</translation>
        </message>
        <message>
            <source>Show command toast</source>
            <translation>Показывать распознанную команду</translation>
        </message>
        <message>
            <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you're confident.</source>
            <translation>Кратко показывает распознанные команды внизу панели, чтобы вы видели, что услышано. Отключите, когда освоитесь.</translation>
        </message>
        <message>
            <source>Toggle the operator mic via the toolbar's microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
            <translation>Микрофон оператора включается значком с микрофоном в круге на панели. Понятные команды: дальше / назад / пустой экран / очистить / взять / в эфир / следующий стих / покажи Иоанна 3 16 / запусти таймер на пять минут и т. п.</translation>
        </message>
        <message>
            <source>Spoken Verse Navigation</source>
            <translation>Переход по стихам голосом</translation>
        </message>
        <message>
            <source>Let the preacher move the reading</source>
            <translation>Проповедник может вести чтение</translation>
        </message>
        <message>
            <source>While a reading is live, "next verse" or "go back a verse" moves it. Quoting the passage — "the verse says…" — does not.</source>
            <translation>Пока чтение в эфире, фразы «следующий стих» или «вернёмся на стих» переключают его. Цитата из отрывка («в стихе сказано…») — нет.</translation>
        </message>
        <message>
            <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
            <translation>Только когда Писание уже на экране, только в пределах этого отрывка и не чаще раза в несколько секунд. Оператор всегда может вмешаться.</translation>
        </message>
        <message>
            <source>Online Song ID</source>
            <translation>Узнавание песен онлайн</translation>
        </message>
        <message>
            <source>Look up unknown songs online</source>
            <translation>Искать незнакомые песни онлайн</translation>
        </message>
        <message>
            <source>When a song isn't in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
            <translation>Если песни нет в плане или библиотеке, онлайн-сервис определит её по тексту, который поют. С компьютера отправляется короткая расшифровка.</translation>
        </message>
        <message>
            <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
            <translation>Определяется только название — никогда не текст. Песня из вашей библиотеки добавляется в план; для остальных даётся ссылка на SongSelect, где её можно импортировать по вашей лицензии CCLI. Сам по себе ничего в эфир не выводится.</translation>
        </message>
        <message>
            <source>Spoken Scripture</source>
            <translation>Писание на слух</translation>
        </message>
        <message>
            <source>Send a heard verse straight to Program</source>
            <translation>Сразу выводить услышанный стих в эфир</translation>
        </message>
        <message>
            <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
            <translation>Ссылка, которая уже есть в порядке служения, всегда переходит к своему пункту — вы его туда поставили, значит, его нужно показать. Эта настройка идёт дальше: стих БЕЗ пункта создаётся и сразу выводится в эфир. По умолчанию выключено: большинство операторов хотят увидеть стих раньше собрания.</translation>
        </message>
        <message>
            <source>Detection Diagnostics</source>
            <translation>Диагностика распознавания</translation>
        </message>
        <message>
            <source>Log detection trace</source>
            <translation>Записывать журнал распознавания</translation>
        </message>
        <message>
            <source>Reveal</source>
            <translation>Показать</translation>
        </message>
        <message>
            <source>Voice-activity detection</source>
            <translation>Определение голоса</translation>
        </message>
        <message>
            <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren't detected.</source>
            <translation>Совпадения с песней ниже этого порога не учитываются. Повысьте, если выбирается не та песня; понизьте, если настоящие песни не узнаются.</translation>
        </message>
        <message>
            <source>Open Source Licenses</source>
            <translation>Лицензии открытого ПО</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Whisper recognises the spoken language as it listens. Slightly slower but useful for bilingual services.</source>
            <translation>Whisper распознаёт язык речи по ходу прослушивания. Чуть медленнее, но полезно на двуязычных служениях.</translation>
        </message>
        <message>
            <source>Writes everything Kelvane hears, and the references it found, to a log file to help improve accuracy. Turn it off afterwards — the file keeps growing.</source>
            <translation>Записывает всё, что слышит Kelvane, и найденные ссылки в файл журнала, чтобы повысить точность. Потом выключите — файл постоянно растёт.</translation>
        </message>
        <message>
            <source>ADVANCED — LISTENING LEVELS</source>
            <translation>ДОПОЛНИТЕЛЬНО — УРОВНИ ПРОСЛУШИВАНИЯ</translation>
        </message>
        <message>
            <source>Skip silence to spare the computer and avoid words nobody said.</source>
            <translation>Пропускать тишину, чтобы разгрузить компьютер и не слышать слов, которых никто не говорил.</translation>
        </message>
        <message>
            <source>The defaults suit most rooms: change these only if quiet voices are missed or Kelvane hears words in music that has none.</source>
            <translation>Значения по умолчанию подходят для большинства залов: меняйте их, только если тихие голоса не слышны или Kelvane слышит слова в музыке без слов.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSuggestionBanner</name>
        <message>
            <source>DETECTION SUGGESTS</source>
            <translation>РАСПОЗНАВАНИЕ ПРЕДЛАГАЕТ</translation>
        </message>
        <message>
            <source>TAKE LIVE</source>
            <translation>В ЭФИР</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Скрыть</translation>
        </message>
    </context>
    <context>
        <name>ryx::DocumentError</name>
        <message>
            <source>“%1” isn't a Kelvane file.</source>
            <translation>«%1» — не файл Kelvane.</translation>
        </message>
        <message>
            <source>This file was made by a newer Kelvane (format %1). Update Kelvane to open it.</source>
            <translation>Этот файл создан более новой версией Kelvane (формат %1). Обновите Kelvane, чтобы открыть его.</translation>
        </message>
        <message>
            <source>Couldn't read or write the package: %1</source>
            <translation>Не удалось прочитать или записать пакет: %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::DocumentWrite</name>
        <message>
            <source>Couldn't write %1</source>
            <translation>Не удалось записать %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::EditWorkspace</name>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>ПРАВКА</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>Добавить пункт</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>ЭФИР</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>Изменить пункт…</translation>
        </message>
        <message>
            <source>Label Color</source>
            <translation>Цвет метки</translation>
        </message>
        <message>
            <source>Pick a cue to edit</source>
            <translation>Выберите пункт для правки</translation>
        </message>
        <message>
            <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
            <translation>Здесь готовят материалы. Щёлкните любой пункт слева, чтобы посмотреть или переписать его слайды; эфир при этом не меняется.</translation>
        </message>
        <message>
            <source>SKIP</source>
            <translation>ПРОПУСК</translation>
        </message>
        <message>
            <source>TOO LONG</source>
            <translation>ДЛИННО</translation>
        </message>
        <message>
            <source>Too long for a lower third. Right-click → Split in Two.</source>
            <translation>Слишком длинно для плашки. Правый щелчок → «Разделить надвое».</translation>
        </message>
        <message>
            <source>Reflow…</source>
            <translation>Перестроить…</translation>
        </message>
        <message>
            <source>In-place lyric editor with per-section slides.</source>
            <translation>Правка текста на месте, слайды по частям.</translation>
        </message>
        <message>
            <source>Slide Grid…</source>
            <translation>Сетка слайдов…</translation>
        </message>
        <message>
            <source>Full slide-grid view — click a slide to take it live.</source>
            <translation>Все слайды сеткой — щёлкните слайд, чтобы вывести его в эфир.</translation>
        </message>
        <message>
            <source>Edit this cue's title, kind, and slides.</source>
            <translation>Изменить название, тип и слайды этого пункта.</translation>
        </message>
        <message>
            <source>Edit Slide</source>
            <translation>Изменить слайд</translation>
        </message>
        <message>
            <source>This slide was removed while you were editing it, so your edit was not saved.</source>
            <translation>Этот слайд удалили, пока вы его правили, поэтому правка не сохранена.</translation>
        </message>
        <message>
            <source>This slide was changed elsewhere while you were editing it.</source>
            <translation>Этот слайд изменили в другом месте, пока вы его правили.</translation>
        </message>
        <message>
            <source>Save your version over that change, or keep the other change?</source>
            <translation>Сохранить вашу версию поверх этого изменения или оставить чужое изменение?</translation>
        </message>
        <message>
            <source>Save My Version</source>
            <translation>Сохранить мою версию</translation>
        </message>
        <message>
            <source>Keep the Other Change</source>
            <translation>Оставить другое изменение</translation>
        </message>
        <message>
            <source>Edit Slide…</source>
            <translation>Изменить слайд…</translation>
        </message>
        <message>
            <source>Split in Two</source>
            <translation>Разделить надвое</translation>
        </message>
        <message>
            <source>Enable (show live)</source>
            <translation>Включить (показывать)</translation>
        </message>
        <message>
            <source>Disable (skip live)</source>
            <translation>Отключить (пропускать)</translation>
        </message>
        <message>
            <source>Apply Theme (this cue)</source>
            <translation>Применить тему (к пункту)</translation>
        </message>
        <message>
            <source>Transition (this cue)</source>
            <translation>Переход (для пункта)</translation>
        </message>
        <message>
            <source>Background Media…</source>
            <translation>Фоновое медиа…</translation>
        </message>
        <message>
            <source>Choose background media</source>
            <translation>Выберите фоновое медиа</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>Убрать фон</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExperimentalFeaturesDialog</name>
        <message>
            <source>Experimental Features</source>
            <translation>Экспериментальные функции</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExportText</name>
        <message>
            <source>a licensed translation</source>
            <translation>лицензионный перевод</translation>
        </message>
        <message>
            <source>[The text of %1 is licensed and was not exported. Open this document in Kelvane to display it.]</source>
            <translation>[Текст %1 защищён лицензией и не экспортирован. Откройте этот документ в Kelvane, чтобы показать его.]</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasDownloadDialog</name>
        <message>
            <source>Extras Download Manager</source>
            <translation>Загрузка дополнений</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Загрузить</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Загружено</translation>
        </message>
        <message>
            <source>Not downloaded</source>
            <translation>Не загружено</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasManager</name>
        <message>
            <source>Cannot write to %1</source>
            <translation>Не удаётся записать в %1</translation>
        </message>
        <message>
            <source>No readable Bible translation in this package.</source>
            <translation>В этом пакете нет читаемого перевода Библии.</translation>
        </message>
    </context>
    <context>
        <name>ryx::FeedChecker</name>
        <message>
            <source>The update server answered with an error (HTTP %1).</source>
            <translation>Сервер обновлений ответил ошибкой (HTTP %1).</translation>
        </message>
        <message>
            <source>The update server could not be reached.</source>
            <translation>Нет связи с сервером обновлений.</translation>
        </message>
        <message>
            <source>The update feed arrived incomplete.</source>
            <translation>Сведения об обновлениях пришли не полностью.</translation>
        </message>
        <message>
            <source>The update server did not answer in time.</source>
            <translation>Сервер обновлений не ответил вовремя.</translation>
        </message>
        <message>
            <source>The update feed is too large (over 1 MiB).</source>
            <translation>Сведения об обновлениях слишком велики (больше 1 МиБ).</translation>
        </message>
        <message>
            <source>The update feed moved to an address that is not secure.</source>
            <translation>Сведения об обновлениях переехали на небезопасный адрес.</translation>
        </message>
        <message>
            <source>The update feed could not be read.</source>
            <translation>Не удалось прочитать сведения об обновлениях.</translation>
        </message>
        <message>
            <source>The update address does not lead to an update feed.</source>
            <translation>По адресу обновлений нет сведений об обновлениях.</translation>
        </message>
        <message>
            <source>The update feed offers no version this program can use.</source>
            <translation>Среди обновлений нет версии, подходящей этой программе.</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>Обновление программы</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>Не удалось проверить обновления.</translation>
        </message>
        <message>
            <source>%1 %2 is up to date.</source>
            <translation>%1 %2 — последняя версия.</translation>
        </message>
        <message>
            <source>%1 %2 is available; you have %3.</source>
            <translation>Доступна версия %1 %2; у вас %3.</translation>
        </message>
        <message>
            <source>Release notes: %1</source>
            <translation>Что нового: %1</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>Что нового</translation>
        </message>
    </context>
    <context>
        <name>ryx::HotPlugBanner</name>
        <message>
            <source>DISPLAY LOST</source>
            <translation>ЭКРАН ОТКЛЮЧЁН</translation>
        </message>
        <message>
            <source>REASSIGN</source>
            <translation>НАЗНАЧИТЬ</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Скрыть</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Экран</translation>
        </message>
        <message>
            <source> (+%1 more)</source>
            <translation> (ещё %1)</translation>
        </message>
        <message>
            <source>%1%2 disconnected — Ctrl+Shift+, to reassign</source>
            <translation>%1%2 отключён — Ctrl+Shift+, чтобы назначить заново</translation>
        </message>
    </context>
    <context>
        <name>ryx::ImportWizardDialog</name>
        <message>
            <source>Import Wizard</source>
            <translation>Мастер импорта</translation>
        </message>
        <message>
            <source>IMPORT WIZARD</source>
            <translation>МАСТЕР ИМПОРТА</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>ИСТОЧНИК</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>ПРОСМОТР</translation>
        </message>
        <message>
            <source>IMPORT</source>
            <translation>ИМПОРТ</translation>
        </message>
        <message>
            <source>SUMMARY</source>
            <translation>ИТОГ</translation>
        </message>
        <message>
            <source>Drop files here, or use “Add files…”</source>
            <translation>Перетащите файлы сюда или нажмите «Добавить файлы…»</translation>
        </message>
        <message>
            <source>Add files…</source>
            <translation>Добавить файлы…</translation>
        </message>
        <message>
            <source>Add ProPresenter folder…</source>
            <translation>Добавить папку ProPresenter…</translation>
        </message>
        <message>
            <source>Take every presentation under a folder, including a whole ProPresenter library, in one pass.</source>
            <translation>Взять все презентации из папки, включая всю библиотеку ProPresenter, за один раз.</translation>
        </message>
        <message>
            <source>Detected items — click Import to proceed.</source>
            <translation>Найденные элементы — нажмите «Импорт», чтобы продолжить.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Далее</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Импорт</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>1 file queued</source>
            <translation>В очереди 1 файл</translation>
        </message>
        <message>
            <source>%1 files queued</source>
            <translation>Файлов в очереди: %1</translation>
        </message>
        <message>
            <source>Nothing found</source>
            <translation>Ничего не найдено</translation>
        </message>
        <message>
            <source>No ProPresenter presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProPresenter home folder, they live under Libraries.</source>
            <translation>В папке
%1
нет презентаций ProPresenter.

Презентации — это файлы .pro или .pro7. Если это домашняя папка ProPresenter, они лежат в Libraries.</translation>
        </message>
        <message>
            <source>Folder added</source>
            <translation>Папка добавлена</translation>
        </message>
        <message>
            <source>Found %1 presentation(s); %2 were already on the list.</source>
            <translation>Найдено презентаций: %1; %2 уже были в списке.</translation>
        </message>
        <message>
            <source>Add files to import</source>
            <translation>Добавьте файлы для импорта</translation>
        </message>
        <message>
            <source>Choose a ProPresenter folder</source>
            <translation>Выберите папку ProPresenter</translation>
        </message>
    </context>
    <context>
        <name>ryx::KelvaneEngine</name>
        <message>
            <source>Lower Third — Static</source>
            <translation>Плашка — статичная</translation>
        </message>
        <message>
            <source>Lower Third — Animated</source>
            <translation>Плашка — анимированная</translation>
        </message>
    </context>
    <context>
        <name>ryx::LanesSection</name>
        <message>
            <source>LANES</source>
            <translation>ДОРОЖКИ</translation>
        </message>
        <message>
            <source>Audience Visual</source>
            <translation>Экран зала</translation>
        </message>
        <message>
            <source>Stage Confidence</source>
            <translation>Суфлёр сцены</translation>
        </message>
        <message>
            <source>Stream Graphic</source>
            <translation>Графика трансляции</translation>
        </message>
        <message>
            <source>Utility</source>
            <translation>Служебное</translation>
        </message>
        <message>
            <source>Audio / Translation</source>
            <translation>Звук / перевод</translation>
        </message>
    </context>
    <context>
        <name>ryx::LaunchPromptPill</name>
        <message>
            <source>Waiting for a quiet moment so it doesn't interrupt a live service. Click to open it now.</source>
            <translation>Ждём паузы, чтобы не мешать идущему служению. Щёлкните, чтобы открыть сейчас.</translation>
        </message>
        <message>
            <source>TOUR</source>
            <translation>ЗНАКОМСТВО</translation>
        </message>
        <message>
            <source>WHAT'S NEW</source>
            <translation>ЧТО НОВОГО</translation>
        </message>
        <message>
            <source>PRIVACY CHOICE</source>
            <translation>КОНФИДЕНЦИАЛЬНОСТЬ</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnTimingDialog</name>
        <message>
            <source>Learn Timing</source>
            <translation>Выучить тайминг</translation>
        </message>
        <message>
            <source>LEARN TIMING</source>
            <translation>ВЫУЧИТЬ ТАЙМИНГ</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>Отменить (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>Повторить (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>%1 / %2 slides</source>
            <translation>%1 / %2 слайдов</translation>
        </message>
        <message>
            <source>%1 px/s</source>
            <translation>%1 пикс./с</translation>
        </message>
        <message>
            <source>Mark Slide %1</source>
            <translation>Отметить слайд %1</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>ДАЛЕЕ</translation>
        </message>
        <message>
            <source>playhead %1</source>
            <translation>позиция %1</translation>
        </message>
        <message>
            <source>start detection (acoustic ID on) and play the recording</source>
            <translation>включите распознавание (с узнаванием по звуку) и запустите запись</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide.</source>
            <translation>Песню изменили в другом месте, пока было открыто окно тайминга. Каждая отметка осталась у своего слайда.</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide; the marks of %n slide(s) that are gone were removed.</source>
            <translation>
                <numerusform>Песню изменили в другом месте, пока было открыто окно тайминга. Каждая отметка осталась у своего слайда; отметки %n удалённого слайда убраны.</numerusform>
                <numerusform>Песню изменили в другом месте, пока было открыто окно тайминга. Каждая отметка осталась у своего слайда; отметки %n удалённых слайдов убраны.</numerusform>
                <numerusform>Песню изменили в другом месте, пока было открыто окно тайминга. Каждая отметка осталась у своего слайда; отметки %n удалённых слайдов убраны.</numerusform>
            </translation>
        </message>
        <message>
            <source>All placed</source>
            <translation>Все расставлены</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnedTranscriptionsDialog</name>
        <message>
            <source>Learned Transcriptions</source>
            <translation>Выученные расшифровки</translation>
        </message>
        <message>
            <source>CAPTURE A CORRECTION</source>
            <translation>ЗАПИСАТЬ ИСПРАВЛЕНИЕ</translation>
        </message>
        <message>
            <source>Pick a cue…</source>
            <translation>Выберите пункт…</translation>
        </message>
        <message>
            <source>What Whisper heard, verbatim…</source>
            <translation>Что услышал Whisper, дословно…</translation>
        </message>
        <message>
            <source>Confidence: 80%</source>
            <translation>Уверенность: 80%</translation>
        </message>
        <message>
            <source>Clear All</source>
            <translation>Очистить всё</translation>
        </message>
        <message>
            <source>Learning from your corrections is not available yet; Kelvane already learns from your song lyrics.</source>
            <translation>Обучение по вашим исправлениям пока недоступно; Kelvane уже учится на текстах ваших песен.</translation>
        </message>
        <message>
            <source>No corrections yet. Capture one above to help Kelvane recognise songs better.</source>
            <translation>Исправлений пока нет. Добавьте одно выше, чтобы Kelvane лучше узнавал песни.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibraryClaim</name>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Make sure the folder is not read-only, then start Kelvane again.</source>
            <translation>Kelvane не может записывать в свою папку данных (%1), поэтому не может открыть библиотеку. Убедитесь, что папка не только для чтения, и запустите Kelvane снова.</translation>
        </message>
        <message>
            <source>The disk that holds Kelvane's data folder (%1) is full, so Kelvane cannot open the library. Free some space, then start Kelvane again.</source>
            <translation>Диск с папкой данных Kelvane (%1) заполнен, поэтому библиотеку не открыть. Освободите место и запустите Kelvane снова.</translation>
        </message>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Check the folder and the disk, then start Kelvane again.</source>
            <translation>Kelvane не может записывать в свою папку данных (%1), поэтому не может открыть библиотеку. Проверьте папку и диск и запустите Kelvane снова.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySafetyBanner</name>
        <message>
            <source>RESTORE BACKUP</source>
            <translation>ВОССТАНОВИТЬ КОПИЮ</translation>
        </message>
        <message>
            <source>SHOW FILE</source>
            <translation>ПОКАЗАТЬ ФАЙЛ</translation>
        </message>
        <message>
            <source>SHOW BACKUPS</source>
            <translation>РЕЗЕРВНЫЕ КОПИИ</translation>
        </message>
        <message>
            <source>START FRESH</source>
            <translation>НАЧАТЬ ЗАНОВО</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Скрыть</translation>
        </message>
        <message>
            <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
            <translation>БИБЛИОТЕКА ОТЛОЖЕНА — СОХРАНЕНИЕ НА ПАУЗЕ</translation>
        </message>
        <message>
            <source>Your library could not be opened (%1). It was moved aside, not deleted. Restore the latest backup, or start fresh to resume saving.</source>
            <translation>Не удалось открыть библиотеку (%1). Она перемещена в сторону, а не удалена. Восстановите последнюю резервную копию или начните заново, чтобы снова сохранять.</translation>
        </message>
        <message>
            <source>RESTORED — RESTART TO LOAD</source>
            <translation>ВОССТАНОВЛЕНО — ПЕРЕЗАПУСТИТЕ</translation>
        </message>
        <message>
            <source>The latest backup is back in place. Restart Kelvane when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
            <translation>Последняя резервная копия на месте. Перезапустите Kelvane, когда будете готовы её загрузить; до тех пор сохранение на паузе, чтобы ничто на экране её не перезаписало.</translation>
        </message>
        <message>
            <source>LIBRARY RESTORED FROM A BACKUP</source>
            <translation>БИБЛИОТЕКА ВОССТАНОВЛЕНА ИЗ КОПИИ</translation>
        </message>
        <message>
            <source>Kelvane closed while it was putting a backup back; the backup is now in place and saving goes on as usual. The library it replaced was moved aside, not deleted.</source>
            <translation>Kelvane закрылся во время восстановления копии; теперь копия на месте и сохранение идёт как обычно. Заменённая библиотека перемещена в сторону, а не удалена.</translation>
        </message>
        <message>
            <source>CHANGES ARE NOT BEING SAVED</source>
            <translation>ИЗМЕНЕНИЯ НЕ СОХРАНЯЮТСЯ</translation>
        </message>
        <message>
            <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
            <translation>Читаемая резервная копия не найдена. Нажмите «Резервные копии», чтобы выбрать файл вручную.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongDelegate</name>
        <message>
            <source>Add to Cue Plan</source>
            <translation>В порядок служения</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongList</name>
        <message>
            <source>No songs in the library yet.</source>
            <translation>В библиотеке пока нет песен.</translation>
        </message>
        <message>
            <source>No matches.</source>
            <translation>Ничего не найдено.</translation>
        </message>
        <message>
            <source>Preview Song</source>
            <translation>Просмотр песни</translation>
        </message>
        <message>
            <source>Close preview</source>
            <translation>Закрыть просмотр</translation>
        </message>
        <message>
            <source>Add to Cue Plan</source>
            <translation>В порядок служения</translation>
        </message>
        <message>
            <source>Edit Song…</source>
            <translation>Изменить песню…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>Выучить тайминг…</translation>
        </message>
        <message>
            <source>Add this song to the cue plan first: timing is learned on its cue.</source>
            <translation>Сначала добавьте песню в порядок служения: тайминг учится на её пункте.</translation>
        </message>
        <message>
            <source>Remove from Library</source>
            <translation>Убрать из библиотеки</translation>
        </message>
        <message>
            <source>Remove %1 songs from Library</source>
            <translation>Убрать песни из библиотеки (%1)</translation>
        </message>
        <message>
            <source>Remove "%1" from the library? Cues already in the plan keep their words.</source>
            <translation>Убрать «%1» из библиотеки? Пункты, уже стоящие в плане, сохранят свой текст.</translation>
        </message>
        <message>
            <source>Remove %1 songs from the library? Cues already in the plan keep their words.</source>
            <translation>Убрать песни (%1) из библиотеки? Пункты, уже стоящие в плане, сохранят свой текст.</translation>
        </message>
        <message>
            <source>the Library</source>
            <translation>библиотека</translation>
        </message>
    </context>
    <context>
        <name>ryx::LiveOutputWindow</name>
        <message>
            <source>Kelvane Output</source>
            <translation>Вывод Kelvane</translation>
        </message>
    </context>
    <context>
        <name>ryx::LookEditorDialog</name>
        <message>
            <source>Look Editor</source>
            <translation>Редактор стилей</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>СТИЛИ</translation>
        </message>
        <message>
            <source>New Look</source>
            <translation>Новый стиль</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Edit Look</source>
            <translation>Изменить стиль</translation>
        </message>
        <message>
            <source>ON SCREEN NOW</source>
            <translation>СЕЙЧАС НА ЭКРАНЕ</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>В эфир</translation>
        </message>
        <message>
            <source>Each screen can have its own theme and visible layers under this Look.</source>
            <translation>В этом стиле у каждого экрана может быть своя тема и свои видимые слои.</translation>
        </message>
        <message>
            <source>IDENTITY</source>
            <translation>ОСНОВНОЕ</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Название</translation>
        </message>
        <message>
            <source>Look name</source>
            <translation>Название стиля</translation>
        </message>
        <message>
            <source>ALL SCREENS</source>
            <translation>ВСЕ ЭКРАНЫ</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Тема</translation>
        </message>
        <message>
            <source>(per-screen)</source>
            <translation>(для каждого экрана)</translation>
        </message>
        <message>
            <source>PER-SCREEN SETTINGS</source>
            <translation>НАСТРОЙКИ ЭКРАНОВ</translation>
        </message>
        <message>
            <source>The look you were editing was deleted in another window.</source>
            <translation>Стиль, который вы правили, удалили в другом окне.</translation>
        </message>
        <message>
            <source>This look</source>
            <translation>Этот стиль</translation>
        </message>
        <message>
            <source>Every screen follows its own setting below.</source>
            <translation>Каждый экран следует своей настройке ниже.</translation>
        </message>
        <message>
            <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
            <translation>Все экраны используют эту тему, что бы ни указывал пункт. Экран со своей темой ниже всё равно важнее.</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>ЭФИР</translation>
        </message>
        <message>
            <source>(No screens defined in this presentation)</source>
            <translation>(В этой презентации нет экранов)</translation>
        </message>
        <message>
            <source>(no override)</source>
            <translation>(без замены)</translation>
        </message>
        <message>
            <source>Override</source>
            <translation>Заменить</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>Слои</translation>
        </message>
        <message>
            <source>LAYER</source>
            <translation>СЛОЙ</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>НЕПРОЗРАЧНОСТЬ</translation>
        </message>
        <message>
            <source>BLEND</source>
            <translation>НАЛОЖЕНИЕ</translation>
        </message>
        <message>
            <source>TRANSITION</source>
            <translation>ПЕРЕХОД</translation>
        </message>
        <message>
            <source>Delete Look</source>
            <translation>Удалить стиль</translation>
        </message>
        <message>
            <source>Delete “%1”? This cannot be undone.</source>
            <translation>Удалить «%1»? Это нельзя отменить.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LooksWorkspace</name>
        <message>
            <source>LIVE</source>
            <translation>ЭФИР</translation>
        </message>
        <message>
            <source>THEMES</source>
            <translation>ТЕМЫ</translation>
        </message>
        <message>
            <source>Edit Themes</source>
            <translation>Изменить темы</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>СТИЛИ</translation>
        </message>
        <message>
            <source>Edit Looks</source>
            <translation>Изменить стили</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>Сделать активным</translation>
        </message>
        <message>
            <source>Delete theme</source>
            <translation>Удалить тему</translation>
        </message>
        <message>
            <source>Delete %1 themes</source>
            <translation>Удалить темы (%1)</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>Удалить эту тему? Это нельзя отменить.</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>Удалить темы (%1)? Это нельзя отменить.</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>Удалить темы</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdForm</name>
        <message>
            <source>Title Preview</source>
            <translation>Просмотр плашки</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>Нижняя плашка</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>НИЖНЯЯ ПЛАШКА</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>НАЗВАНИЕ</translation>
        </message>
        <message>
            <source>e.g. Ruth Abernathy</source>
            <translation>например, Анна Смирнова</translation>
        </message>
        <message>
            <source>SUBTITLE (optional)</source>
            <translation>ПОДЗАГОЛОВОК (необязательно)</translation>
        </message>
        <message>
            <source>e.g. Senior Pastor, Harbour Street Fellowship</source>
            <translation>например, старший пастор, церковь «Благая весть»</translation>
        </message>
        <message>
            <source>Theme default (%1)</source>
            <translation>Как в теме (%1)</translation>
        </message>
        <message>
            <source>DESIGN</source>
            <translation>ОФОРМЛЕНИЕ</translation>
        </message>
        <message>
            <source>Hide automatically</source>
            <translation>Скрывать автоматически</translation>
        </message>
        <message>
            <source> s</source>
            <translation> с</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Слева</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>По центру</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Справа</translation>
        </message>
        <message>
            <source>ALIGNMENT</source>
            <translation>ВЫРАВНИВАНИЕ</translation>
        </message>
        <message>
            <source>BOTTOM MARGIN</source>
            <translation>НИЖНИЙ ОТСТУП</translation>
        </message>
        <message>
            <source>BACKGROUND OPACITY</source>
            <translation>НЕПРОЗРАЧНОСТЬ ФОНА</translation>
        </message>
        <message>
            <source>TITLE SIZE</source>
            <translation>РАЗМЕР НАЗВАНИЯ</translation>
        </message>
        <message>
            <source>SUBTITLE SIZE</source>
            <translation>РАЗМЕР ПОДЗАГОЛОВКА</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>АКЦЕНТ</translation>
        </message>
        <message>
            <source>TEXT COLOR</source>
            <translation>ЦВЕТ ТЕКСТА</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Accent Color</source>
            <translation>Цвет акцента</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Цвет текста</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdsDialog</name>
        <message>
            <source>Lower Thirds</source>
            <translation>Нижние плашки</translation>
        </message>
        <message>
            <source>LOWER THIRDS</source>
            <translation>НИЖНИЕ ПЛАШКИ</translation>
        </message>
        <message>
            <source>New lower third</source>
            <translation>Новая плашка</translation>
        </message>
        <message>
            <source>No lower thirds yet</source>
            <translation>Плашек пока нет</translation>
        </message>
        <message>
            <source>Tap + to create one — e.g. speaker name and role.</source>
            <translation>Нажмите +, чтобы создать, — например, имя и служение говорящего.</translation>
        </message>
        <message>
            <source>Create Lower Third</source>
            <translation>Создать плашку</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(без названия)</translation>
        </message>
        <message>
            <source>hides after %1 s</source>
            <translation>скрывается через %1 с</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>HIDE</source>
            <translation>СКРЫТЬ</translation>
        </message>
        <message>
            <source>FIRE</source>
            <translation>ПОКАЗАТЬ</translation>
        </message>
        <message>
            <source>This lower third was deleted in another window. Save to keep it.</source>
            <translation>Эту плашку удалили в другом окне. Сохраните, чтобы оставить её.</translation>
        </message>
        <message>
            <source>This lower third</source>
            <translation>Эта плашка</translation>
        </message>
    </context>
    <context>
        <name>ryx::MacrosSection</name>
        <message>
            <source>MACROS</source>
            <translation>МАКРОСЫ</translation>
        </message>
        <message>
            <source>Save current state</source>
            <translation>Сохранить текущее состояние</translation>
        </message>
        <message>
            <source>Capture cursor + look + blank + lane state as a new scene group</source>
            <translation>Запомнить позицию, стиль, пустой экран и дорожки как новую группу сцен</translation>
        </message>
        <message>
            <source>Scene name</source>
            <translation>Название сцены</translation>
        </message>
        <message>
            <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
            <translation>Групп сцен пока нет. Нажмите «Сохранить текущее состояние», чтобы запомнить текущую позицию, стиль, пустой экран и дорожки как новую группу сцен.</translation>
        </message>
        <message numerus="yes">
            <source>Trigger %n action(s)</source>
            <translation>
                <numerusform>Запустить %n действие</numerusform>
                <numerusform>Запустить %n действия</numerusform>
                <numerusform>Запустить %n действий</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::MediaTray</name>
        <message>
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>Favorites</source>
            <translation>Избранное</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>Недавние</translation>
        </message>
        <message>
            <source>Photo</source>
            <translation>Фото</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Видео</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Видеофоны</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Аудио</translation>
        </message>
        <message>
            <source>Slides</source>
            <translation>Слайды</translation>
        </message>
        <message>
            <source>Collapse / expand the media tray</source>
            <translation>Свернуть / развернуть панель медиа</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>МЕДИА</translation>
        </message>
        <message>
            <source>Search media…</source>
            <translation>Поиск медиа…</translation>
        </message>
        <message>
            <source>Show favorites only</source>
            <translation>Только избранное</translation>
        </message>
        <message>
            <source>ADD FILES</source>
            <translation>ДОБАВИТЬ ФАЙЛЫ</translation>
        </message>
        <message>
            <source>Thumbnail size</source>
            <translation>Размер миниатюр</translation>
        </message>
        <message>
            <source>%1 total</source>
            <translation>Всего: %1</translation>
        </message>
        <message>
            <source>PLAYLISTS</source>
            <translation>ПЛЕЙЛИСТЫ</translation>
        </message>
        <message>
            <source>New playlist, folder or smart playlist</source>
            <translation>Новый плейлист, папка или умный плейлист</translation>
        </message>
        <message>
            <source>Add media to the library</source>
            <translation>Добавить медиа в библиотеку</translation>
        </message>
        <message>
            <source>New Playlist</source>
            <translation>Новый плейлист</translation>
        </message>
        <message>
            <source>New Playlist Folder</source>
            <translation>Новая папка плейлистов</translation>
        </message>
        <message>
            <source>New Smart Playlist…</source>
            <translation>Новый умный плейлист…</translation>
        </message>
        <message>
            <source>Untitled Folder</source>
            <translation>Папка без названия</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>Плейлист</translation>
        </message>
        <message>
            <source>New Smart Playlist</source>
            <translation>Новый умный плейлист</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Название</translation>
        </message>
        <message>
            <source>%1 pg</source>
            <translation>%1 стр.</translation>
        </message>
        <message>
            <source>MISSING</source>
            <translation>НЕТ ФАЙЛА</translation>
        </message>
        <message>
            <source>Media file not found: %1</source>
            <translation>Медиафайл не найден: %1</translation>
        </message>
        <message>
            <source>On screen now</source>
            <translation>Сейчас на экране</translation>
        </message>
        <message>
            <source>Playing as the background</source>
            <translation>Играет как фон</translation>
        </message>
        <message>
            <source>Playing — click again to stop</source>
            <translation>Играет — щёлкните ещё раз, чтобы остановить</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>ЭФИР</translation>
        </message>
        <message>
            <source>BG</source>
            <translation>ФОН</translation>
        </message>
        <message>
            <source>PLAYING</source>
            <translation>ИГРАЕТ</translation>
        </message>
        <message>
            <source>Drop files here, or click Add Files.</source>
            <translation>Перетащите файлы сюда или нажмите «Добавить файлы».</translation>
        </message>
        <message>
            <source>“%1” is empty</source>
            <translation>«%1» пуст</translation>
        </message>
        <message>
            <source>Folders hold playlists, not media</source>
            <translation>В папках лежат плейлисты, а не медиа</translation>
        </message>
        <message>
            <source>Select a playlist inside it, or right-click to add one.</source>
            <translation>Выберите плейлист внутри неё или добавьте его правым щелчком.</translation>
        </message>
        <message>
            <source>This smart playlist's folder can't be found</source>
            <translation>Папка этого умного плейлиста не найдена</translation>
        </message>
        <message>
            <source>This folder has no media in it</source>
            <translation>В этой папке нет медиа</translation>
        </message>
        <message>
            <source>Right-click the playlist to choose a folder.</source>
            <translation>Щёлкните плейлист правой кнопкой, чтобы выбрать папку.</translation>
        </message>
        <message>
            <source>You can't add files to a smart playlist</source>
            <translation>В умный плейлист нельзя добавлять файлы</translation>
        </message>
        <message>
            <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
            <translation>Умный плейлист показывает то, что лежит в его папке. Положите файлы в эту папку или выберите другой плейлист.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>Открыть папку</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>Убрать из избранного</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>В избранное</translation>
        </message>
        <message>
            <source>Reveal in Explorer</source>
            <translation>Показать в Проводнике</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>Scale to Fit</source>
            <translation>Вписать</translation>
        </message>
        <message>
            <source>Scale to Fill</source>
            <translation>Заполнить</translation>
        </message>
        <message>
            <source>Stretch to Fill</source>
            <translation>Растянуть</translation>
        </message>
        <message>
            <source>Scale + Blur</source>
            <translation>Вписать + размытие</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>Повтор</translation>
        </message>
        <message>
            <source>Play once</source>
            <translation>Один раз</translation>
        </message>
        <message>
            <source>Default (loop)</source>
            <translation>По умолчанию (повтор)</translation>
        </message>
        <message>
            <source>Default (play once)</source>
            <translation>По умолчанию (один раз)</translation>
        </message>
        <message>
            <source>Color Tag</source>
            <translation>Цветная метка</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Красный</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Жёлтый</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Зелёный</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Синий</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Фиолетовый</translation>
        </message>
        <message>
            <source>Add to Playlist</source>
            <translation>В плейлист</translation>
        </message>
        <message>
            <source>(no playlists)</source>
            <translation>(нет плейлистов)</translation>
        </message>
        <message>
            <source>New Playlist…</source>
            <translation>Новый плейлист…</translation>
        </message>
        <message>
            <source>Remove from Playlist</source>
            <translation>Убрать из плейлиста</translation>
        </message>
        <message>
            <source>Layer</source>
            <translation>Слой</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Фон</translation>
        </message>
        <message>
            <source>Foreground</source>
            <translation>Передний план</translation>
        </message>
        <message>
            <source>Send to Background</source>
            <translation>Сделать фоном</translation>
        </message>
        <message>
            <source>Send Live</source>
            <translation>В эфир</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>Убрать фон</translation>
        </message>
        <message>
            <source>When Video Ends</source>
            <translation>Когда видео закончится</translation>
        </message>
        <message>
            <source>Hold Last Frame</source>
            <translation>Оставить последний кадр</translation>
        </message>
        <message>
            <source>Black After Last Frame</source>
            <translation>Чёрный после последнего кадра</translation>
        </message>
        <message>
            <source>Clear After Last Frame</source>
            <translation>Убрать после последнего кадра</translation>
        </message>
        <message>
            <source>Fade to Black</source>
            <translation>Затемнить в чёрный</translation>
        </message>
        <message>
            <source>Fade to Clear</source>
            <translation>Растворить</translation>
        </message>
        <message>
            <source>Remove from library</source>
            <translation>Убрать из библиотеки</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Переименовать</translation>
        </message>
        <message>
            <source>Smart Playlist Behavior</source>
            <translation>Поведение умного плейлиста</translation>
        </message>
        <message>
            <source>Open File Location</source>
            <translation>Открыть расположение файла</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>Сменить папку…</translation>
        </message>
        <message>
            <source>Change Folder</source>
            <translation>Сменить папку</translation>
        </message>
        <message>
            <source>Play Through</source>
            <translation>Воспроизводить подряд</translation>
        </message>
        <message>
            <source>Off — wait for me</source>
            <translation>Нет — ждать меня</translation>
        </message>
        <message>
            <source>In Order</source>
            <translation>По порядку</translation>
        </message>
        <message>
            <source>Shuffle</source>
            <translation>Вперемешку</translation>
        </message>
        <message>
            <source>Start Again After the Last</source>
            <translation>После последнего — сначала</translation>
        </message>
        <message>
            <source>Show Each Picture For</source>
            <translation>Показывать каждое фото</translation>
        </message>
        <message>
            <source>%1 seconds</source>
            <translation>%1 с</translation>
        </message>
        <message>
            <source>Start Playing</source>
            <translation>Начать воспроизведение</translation>
        </message>
        <message>
            <source>Stop Playing</source>
            <translation>Остановить воспроизведение</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>Переместить в</translation>
        </message>
        <message>
            <source>Top Level</source>
            <translation>Верхний уровень</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>the media bin</source>
            <translation>медиатека</translation>
        </message>
        <message>
            <source>Delete “%1” and everything in it?</source>
            <translation>Удалить «%1» со всем содержимым?</translation>
        </message>
        <message>
            <source>%1 playlists and folders inside it will be deleted too. The media stays in the library.</source>
            <translation>Вложенные плейлисты и папки (%1) тоже будут удалены. Медиа останутся в библиотеке.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Locate Missing File</source>
            <translation>Найти пропавший файл</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>Все файлы (*)</translation>
        </message>
        <message>
            <source>Reconnected %1 files</source>
            <translation>Снова подключено файлов: %1</translation>
        </message>
        <message>
            <source>Other missing files were also found in %1.</source>
            <translation>В %1 нашлись и другие пропавшие файлы.</translation>
        </message>
        <message>
            <source>No folder chosen</source>
            <translation>Папка не выбрана</translation>
        </message>
        <message>
            <source>Plays through on its own</source>
            <translation>Воспроизводится сам до конца</translation>
        </message>
        <message>
            <source>No Photos yet</source>
            <translation>Фото пока нет</translation>
        </message>
        <message>
            <source>No Videos yet</source>
            <translation>Видео пока нет</translation>
        </message>
        <message>
            <source>No Motions yet</source>
            <translation>Видеофонов пока нет</translation>
        </message>
        <message>
            <source>No Audio yet</source>
            <translation>Аудио пока нет</translation>
        </message>
        <message>
            <source>No Slides yet</source>
            <translation>Слайдов пока нет</translation>
        </message>
    </context>
    <context>
        <name>ryx::MessagesSection</name>
        <message>
            <source>MESSAGES</source>
            <translation>СООБЩЕНИЯ</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>УБРАТЬ</translation>
        </message>
        <message>
            <source>ROUTE</source>
            <translation>КУДА</translation>
        </message>
        <message>
            <source>ALL</source>
            <translation>ВСЕ</translation>
        </message>
        <message>
            <source>STG</source>
            <translation>СЦЕНА</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>ЗАЛ</translation>
        </message>
        <message>
            <source>Broadcast to every output (audience + stage)</source>
            <translation>На все экраны (зал + сцена)</translation>
        </message>
        <message>
            <source>Stage display only — operator → speaker channel</source>
            <translation>Только сценический экран — от оператора говорящему</translation>
        </message>
        <message>
            <source>Audience only — ticker/announcement on the projector</source>
            <translation>Только зал — бегущая строка или объявление на проекторе</translation>
        </message>
        <message>
            <source>Type a quick screen message…</source>
            <translation>Введите короткое сообщение…</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>ПОКАЗАТЬ</translation>
        </message>
        <message>
            <source>Save current message as a preset</source>
            <translation>Сохранить сообщение как шаблон</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>Название шаблона</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Quick Screen is live</source>
            <translation>Сообщение на экране</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>ШАБЛОНЫ</translation>
        </message>
        <message>
            <source>Delete preset</source>
            <translation>Удалить шаблон</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>НЕДАВНИЕ</translation>
        </message>
        <message>
            <source>CLEAR ALL</source>
            <translation>УБРАТЬ ВСЁ</translation>
        </message>
    </context>
    <context>
        <name>ryx::NDIInstallDialog</name>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>NDI НЕ УСТАНОВЛЕН</translation>
        </message>
        <message>
            <source>One-time setup</source>
            <translation>Однократная настройка</translation>
        </message>
        <message>
            <source>Kelvane ships without the NDI runtime so the binary stays small. Run the bundled fetch script once and the broadcast pipeline lights up:</source>
            <translation>Kelvane поставляется без NDI, чтобы программа оставалась компактной. Один раз запустите приложенный сценарий загрузки, и трансляция по NDI заработает:</translation>
        </message>
        <message>
            <source>1.  Open the script folder (button below).</source>
            <translation>1.  Откройте папку со сценарием (кнопка ниже).</translation>
        </message>
        <message>
            <source>2.  Run the fetch-ndi script and follow the prompts.</source>
            <translation>2.  Запустите сценарий fetch-ndi и следуйте подсказкам.</translation>
        </message>
        <message>
            <source>3.  Quit + relaunch Kelvane — the NDI badge turns from gray to teal once the SDK is detected.</source>
            <translation>3.  Закройте и снова запустите Kelvane — значок NDI станет из серого бирюзовым, когда NDI будет найден.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>ryx::OnboardingDialog</name>
        <message>
            <source>Welcome to Kelvane</source>
            <translation>Добро пожаловать в Kelvane</translation>
        </message>
        <message>
            <source>Kelvane runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard's main areas. You can reopen it any time from Help → Welcome Tour.</source>
            <translation>Kelvane ведёт ваше служение — песни, Писание и проповедь — на экранах зала и сцены и может сам СЛЕДОВАТЬ за ним, слушая. Это короткое знакомство с основными частями панели. Открыть его снова можно в любой момент: Справка → Знакомство с программой.</translation>
        </message>
        <message>
            <source>Press Ctrl+K any time to open the command palette.</source>
            <translation>Нажмите Ctrl+K в любой момент, чтобы открыть палитру команд.</translation>
        </message>
        <message>
            <source>Library &amp; service plan</source>
            <translation>Библиотека &amp; план служения</translation>
        </message>
        <message>
            <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song…); Kelvane auto-splits it into Verse / Chorus / Bridge.</source>
            <translation>Слева — ваша БИБЛИОТЕКА песен и Писания. Перетащите элемент или нажмите +, чтобы добавить его в ПОРЯДОК СЛУЖЕНИЯ (сверху вниз). Новую песню можно создать, вставив текст (Файл → Новая песня…); Kelvane сам разделит её на куплеты, припев и бридж.</translation>
        </message>
        <message>
            <source>Right-click a library song to edit it, or bring in ChordPro, ProPresenter and CCLI files with File → Import → File….</source>
            <translation>Щёлкните песню в библиотеке правой кнопкой, чтобы изменить её, или загрузите файлы ChordPro, ProPresenter и CCLI через Файл → Импорт → Файл….</translation>
        </message>
        <message>
            <source>Going live</source>
            <translation>Вывод в эфир</translation>
        </message>
        <message>
            <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
            <translation>Один щелчок по пункту или слайду сразу выводит его в ЭФИР для зала. Большой монитор ЭФИРА справа показывает ровно то, что видит собрание. УБРАТЬ / ЧЁРНЫЙ гасят экран, ЗАЛ / СЦЕНА включают каждый выход.</translation>
        </message>
        <message>
            <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
            <translation>Монитор эфира, поток NDI и запись повторяют тему зала — что видите вы, то видят и они.</translation>
        </message>
        <message>
            <source>AI auto-follow</source>
            <translation>Автоследование (ИИ)</translation>
        </message>
        <message>
            <source>Press START to start detection. Kelvane transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they're spoken. Pick the engine (Whisper on-device or Deepgram) in Detection → Detection Settings….</source>
            <translation>Нажмите ПУСК, чтобы начать распознавание. Kelvane расшифровывает микрофон и следует за служением: сопоставляет спетый ТЕКСТ с вашими песнями и листает слайды, а ссылки на Библию распознаёт в момент, когда их произносят. Систему (Whisper на компьютере или Deepgram) выберите в Распознавание → Настройки распознавания….</translation>
        </message>
        <message>
            <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
            <translation>Режим «Авто» работает и с песнями, и с Писанием; выберите ПЕСНЯ или БИБЛИЯ, чтобы сосредоточиться на одном.</translation>
        </message>
        <message>
            <source>Acoustic song ID + tap-to-learn</source>
            <translation>Узнавание песни по звуку и тайминг касанием</translation>
        </message>
        <message>
            <source>In Detection → Detection Settings… → Song Bank, add your own recordings so Kelvane recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing…, play the recording, and tap once at each slide — it then follows itself on playback.</source>
            <translation>В Распознавание → Настройки распознавания… → Банк песен добавьте свои записи, чтобы Kelvane узнавал песню по звуку (удобно для своих и студийных треков). Чтобы слайды шли точно за записью, щёлкните песню правой кнопкой → Выучить тайминг…, запустите запись и нажимайте на каждом слайде — дальше при воспроизведении слайды пойдут сами.</translation>
        </message>
        <message>
            <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
            <translation>Поёт живая группа? Следование по тексту справится само — тайминг не нужен.</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>Писание</translation>
        </message>
        <message>
            <source>Say a reference ("John 3:16") and it displays; say "verse 10, verse 11" and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
            <translation>Произнесите ссылку («Иоанна 3:16»), и она появится; скажите «стих 10, стих 11», и показ пойдёт дальше по главе. Во вкладке БИБЛИЯ есть поиск, отрывки и несколько переводов.</translation>
        </message>
        <message>
            <source>Detection → Detection Settings… → Spoken Scripture sends a heard verse straight to the output.</source>
            <translation>Распознавание → Настройки распознавания… → Писание на слух сразу выводит услышанный стих на экран.</translation>
        </message>
        <message>
            <source>Themes &amp; looks</source>
            <translation>Темы &amp; стили</translation>
        </message>
        <message>
            <source>Style the audience output in Output → Themes… and the LOOKS tab — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme.</source>
            <translation>Оформите экран зала в Вывод → Темы… и во вкладке СТИЛИ — шрифты, цвета, фоны, выравнивание — отдельно для каждого типа содержимого (текст песен или Писание). У пункта может быть своя тема.</translation>
        </message>
        <message>
            <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
            <translation>Стили переключают всю картинку (тема + слои) одним щелчком.</translation>
        </message>
        <message>
            <source>Record &amp; AI sermon notes</source>
            <translation>Запись &amp; заметки к проповеди (ИИ)</translation>
        </message>
        <message>
            <source>REC captures the sermon. Afterwards, Editors → Past Recordings… can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
            <translation>Кнопка ЗАП записывает проповедь. Потом в Редакторы → Прошлые записи… можно выгрузить расшифровку (TXT/SRT) и составить ЗАМЕТКИ К ПРОПОВЕДИ с помощью ИИ — тема, ключевые места Писания, главные мысли и итог — в текстовый файл.</translation>
        </message>
        <message>
            <source>The transcript is captured whenever detection is running during a recording.</source>
            <translation>Расшифровка сохраняется, если во время записи работает распознавание.</translation>
        </message>
        <message>
            <source>Outputs, NDI &amp; streaming</source>
            <translation>Выходы, NDI &amp; трансляция</translation>
        </message>
        <message>
            <source>In Output → Screen Setup…, map physical displays to outputs (audience / stage). Kelvane can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from File → Extras Download….</source>
            <translation>В Вывод → Настройка экранов… сопоставьте физические дисплеи с выходами (зал / сцена). Kelvane может отдавать эфир по NDI в OBS/vMix, записывать или транслировать его по RTMP и принимать камеру / DeckLink SDI / NDI как видеовход. Дополнительные модели и пакеты Библий — в Файл → Загрузка дополнений….</translation>
        </message>
        <message>
            <source>No second monitor? Disable an output and Kelvane previews it internally so you can rehearse.</source>
            <translation>Нет второго монитора? Отключите выход, и Kelvane покажет его внутри окна, чтобы можно было репетировать.</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Пропустить</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Далее</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
        </message>
    </context>
    <context>
        <name>ryx::OpenSourceLicensesDialog</name>
        <message>
            <source>Open Source Licenses</source>
            <translation>Лицензии открытого ПО</translation>
        </message>
        <message>
            <source>Kelvane includes the following third-party software.</source>
            <translation>Kelvane включает следующее стороннее ПО.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorMicSession</name>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in Windows Settings ▸ Privacy &amp; security ▸ Microphone.</source>
            <translation>Доступ к микрофону запрещён. Разрешите его для Kelvane: Параметры Windows ▸ Конфиденциальность &amp; защита ▸ Микрофон.</translation>
        </message>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in System Settings ▸ Privacy &amp; Security ▸ Microphone.</source>
            <translation>Доступ к микрофону запрещён. Разрешите его для Kelvane: Системные настройки ▸ Конфиденциальность &amp; безопасность ▸ Микрофон.</translation>
        </message>
        <message>
            <source>The microphone could not be opened. Check that one is connected and chosen as the input in your sound settings.</source>
            <translation>Не удалось открыть микрофон. Проверьте, что он подключён и выбран входом в настройках звука.</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorVoiceController</name>
        <message>
            <source>Heard:</source>
            <translation>Услышано:</translation>
        </message>
        <message>
            <source>Voice commands can't run here: on-device speech recognition isn't installed.</source>
            <translation>Голосовые команды здесь не работают: распознавание речи на этом компьютере не установлено.</translation>
        </message>
        <message>
            <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
            <translation>Для голосовых команд нужна модель Whisper. Выберите её в настройках распознавания.</translation>
        </message>
        <message>
            <source>The voice-command model could not be loaded.</source>
            <translation>Не удалось загрузить модель голосовых команд.</translation>
        </message>
    </context>
    <context>
        <name>ryx::OutputControls</name>
        <message>
            <source>OUTPUT</source>
            <translation>ВЫВОД</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>УБРАТЬ</translation>
        </message>
        <message>
            <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
            <translation>Убрать всё с экрана — слайд, медиа, пустой экран и сообщение.</translation>
        </message>
        <message>
            <source>BLACK</source>
            <translation>ЧЁРНЫЙ</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>ЭФИР</translation>
        </message>
        <message>
            <source>TAKE</source>
            <translation>ВЗЯТЬ</translation>
        </message>
        <message>
            <source>Advance to next slide (→)</source>
            <translation>Следующий слайд (→)</translation>
        </message>
        <message>
            <source>CLEAR TARGETS</source>
            <translation>УБРАТЬ С ВЫХОДОВ</translation>
        </message>
        <message>
            <source>LAYERS</source>
            <translation>СЛОИ</translation>
        </message>
        <message>
            <source>TXT</source>
            <translation>ТЕКСТ</translation>
        </message>
        <message>
            <source>Hide the slide text on the target output(s). Click again to restore.</source>
            <translation>Скрыть текст слайда на выбранных выходах. Щёлкните ещё раз, чтобы вернуть.</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>МЕДИА</translation>
        </message>
        <message>
            <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
            <translation>Убрать слой медиа/видео на выбранных выходах. Щёлкните ещё раз, чтобы вернуть.</translation>
        </message>
        <message>
            <source>L3</source>
            <translation>ПЛАШ</translation>
        </message>
        <message>
            <source>Hide the lower third. Click again to bring it back.</source>
            <translation>Скрыть нижнюю плашку. Щёлкните ещё раз, чтобы вернуть.</translation>
        </message>
        <message>
            <source>ALL CLR</source>
            <translation>УБРАТЬ ВСЁ</translation>
        </message>
        <message>
            <source>Clear everything on the output, and release any layer already cleared.</source>
            <translation>Убрать всё с выхода и вернуть уже убранные слои.</translation>
        </message>
        <message>
            <source>OUTPUTS</source>
            <translation>ВЫХОДЫ</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>ПОКАЗАТЬ</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>ВКЛ</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>ВЫКЛ</translation>
        </message>
    </context>
    <context>
        <name>ryx::OutputPanel</name>
        <message>
            <source>TIMERS</source>
            <translation>ТАЙМЕРЫ</translation>
        </message>
        <message>
            <source>MESSAGES</source>
            <translation>СООБЩЕНИЯ</translation>
        </message>
        <message>
            <source>MACROS</source>
            <translation>МАКРОСЫ</translation>
        </message>
        <message>
            <source>LANES</source>
            <translation>ДОРОЖКИ</translation>
        </message>
        <message>
            <source>ZONES</source>
            <translation>ЗОНЫ</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>ПУНКТ</translation>
        </message>
        <message>
            <source>0 zones</source>
            <translation>0 зон</translation>
        </message>
        <message>
            <source>No zones yet. Open Output → Venues… (%1), Initialize a room model, Add Zone, then Switch to this venue.</source>
            <translation>Зон пока нет. Откройте Вывод → Площадки… (%1), создайте модель зала, добавьте зону, затем переключитесь на эту площадку.</translation>
        </message>
        <message>
            <source>Expand right panel</source>
            <translation>Развернуть правую панель</translation>
        </message>
        <message>
            <source>Collapse right panel</source>
            <translation>Свернуть правую панель</translation>
        </message>
    </context>
    <context>
        <name>ryx::PastRecordingsDialog</name>
        <message>
            <source>Past Recordings</source>
            <translation>Прошлые записи</translation>
        </message>
        <message>
            <source>PAST RECORDINGS</source>
            <translation>ПРОШЛЫЕ ЗАПИСИ</translation>
        </message>
        <message>
            <source>0 recordings</source>
            <translation>0 записей</translation>
        </message>
        <message>
            <source>No recordings yet.</source>
            <translation>Записей пока нет.</translation>
        </message>
        <message>
            <source>Hit the REC button in the toolbar to start one.</source>
            <translation>Нажмите кнопку ЗАП на панели, чтобы начать.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>ryx::PixabayBrowserDialog</name>
        <message>
            <source>Stock Media</source>
            <translation>Стоковые медиа</translation>
        </message>
        <message>
            <source>STOCK MEDIA · PIXABAY</source>
            <translation>СТОКОВЫЕ МЕДИА · PIXABAY</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Изображения</translation>
        </message>
        <message>
            <source>Videos</source>
            <translation>Видео</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Поиск</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Pixabay: %1</source>
            <translation>Pixabay: %1</translation>
        </message>
        <message>
            <source>Search or pick a category.</source>
            <translation>Введите запрос или выберите категорию.</translation>
        </message>
        <message>
            <source>Stock media needs a Pixabay API key, and none is set up on this computer.</source>
            <translation>Для стоковых медиа нужен ключ Pixabay, а на этом компьютере он не настроен.</translation>
        </message>
        <message>
            <source>Searching…</source>
            <translation>Поиск…</translation>
        </message>
        <message>
            <source>No results.</source>
            <translation>Ничего не найдено.</translation>
        </message>
        <message>
            <source>%1 results — click to add to the media library.</source>
            <translation>Результатов: %1 — щёлкните, чтобы добавить в медиатеку.</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>Загрузка…</translation>
        </message>
        <message>
            <source>Added to media library: %1</source>
            <translation>Добавлено в медиатеку: %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::PlanningCenterDialog</name>
        <message>
            <source>Import from Planning Center</source>
            <translation>Импорт из Planning Center</translation>
        </message>
        <message>
            <source>Importing from Planning Center is not available yet.</source>
            <translation>Импорт из Planning Center пока недоступен.</translation>
        </message>
        <message>
            <source>Pull a plan's order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
            <translation>Загрузить порядок служения из плана как пункты. Только чтение — в Planning Center ничего не записывается.</translation>
        </message>
        <message>
            <source>Importing service plans from Planning Center is not available yet.</source>
            <translation>Импорт планов служения из Planning Center пока недоступен.</translation>
        </message>
        <message>
            <source>Sign in with Planning Center in your browser, then return to Kelvane. Nothing is stored but a revocable access token.</source>
            <translation>Войдите в Planning Center в браузере и вернитесь в Kelvane. Хранится только ключ доступа, который можно отозвать.</translation>
        </message>
        <message>
            <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
            <translation>ИСПОЛЬЗОВАТЬ ЛИЧНЫЙ КЛЮЧ ДОСТУПА</translation>
        </message>
        <message>
            <source>App ID</source>
            <translation>ID приложения</translation>
        </message>
        <message>
            <source>Secret</source>
            <translation>Секрет</translation>
        </message>
        <message>
            <source>Use Token</source>
            <translation>Использовать ключ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreachingManagerDialog</name>
        <message>
            <source>Preaching Manager</source>
            <translation>Помощник проповеди</translation>
        </message>
        <message>
            <source>OUTLINE</source>
            <translation>ПЛАН</translation>
        </message>
        <message>
            <source>AI ASSIST</source>
            <translation>ПОМОЩЬ ИИ</translation>
        </message>
        <message>
            <source>Outline, scripture references, key points. Saved to the presentation file.</source>
            <translation>План, ссылки на Писание, главные мысли. Сохраняется в файле презентации.</translation>
        </message>
        <message>
            <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
            <translation>Расширение плана с помощью Anthropic. Отправляется только то, что вы введёте ниже, и ничего больше.</translation>
        </message>
        <message>
            <source>SCRIPTURE / TEXT</source>
            <translation>ПИСАНИЕ / ТЕКСТ</translation>
        </message>
        <message>
            <source>e.g. Hebrews 11:1-3</source>
            <translation>например, Евреям 11:1-3</translation>
        </message>
        <message>
            <source>ANGLE / THEME</source>
            <translation>ПОДХОД / ТЕМА</translation>
        </message>
        <message>
            <source>e.g. faith as confidence</source>
            <translation>например, вера как уверенность</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreferencesDialog</name>
        <message>
            <source>Account</source>
            <translation>Учётная запись</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>Вход не выполнен</translation>
        </message>
        <message>
            <source>Sign In</source>
            <translation>Войти</translation>
        </message>
        <message>
            <source>This Device</source>
            <translation>Это устройство</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>Действия</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>Delete Account</source>
            <translation>Удалить учётную запись</translation>
        </message>
        <message>
            <source>Deleting your account removes your profile and data from Kelvane's servers, in line with GDPR.</source>
            <translation>Удаление учётной записи стирает ваш профиль и данные с серверов Kelvane согласно GDPR.</translation>
        </message>
        <message>
            <source>Sign out of %1?</source>
            <translation>Выйти из %1?</translation>
        </message>
        <message>
            <source>your account</source>
            <translation>вашей учётной записи</translation>
        </message>
        <message>
            <source>Online Bibles and other account features stop on this computer until you sign in again.</source>
            <translation>Онлайн-Библии и другие функции учётной записи на этом компьютере перестанут работать, пока вы снова не войдёте.</translation>
        </message>
        <message>
            <source>Permanently delete your Kelvane account?</source>
            <translation>Удалить учётную запись Kelvane навсегда?</translation>
        </message>
        <message>
            <source>This permanently erases your Kelvane account and all associated data across every device.</source>
            <translation>Учётная запись Kelvane и все связанные данные будут навсегда удалены на всех устройствах.</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>Это нельзя отменить.</translation>
        </message>
        <message>
            <source>Delete My Account</source>
            <translation>Удалить мою учётную запись</translation>
        </message>
        <message>
            <source>Deleting…</source>
            <translation>Удаление…</translation>
        </message>
        <message>
            <source>Couldn't delete your account. Check your connection and try again.</source>
            <translation>Не удалось удалить учётную запись. Проверьте подключение и попробуйте снова.</translation>
        </message>
        <message>
            <source>✓ Connected</source>
            <translation>✓ Подключено</translation>
        </message>
        <message>
            <source>✗ No response</source>
            <translation>✗ Нет ответа</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>Подключение…</translation>
        </message>
        <message>
            <source>ATEM Switcher</source>
            <translation>Видеомикшер ATEM</translation>
        </message>
        <message>
            <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
            <translation>Управление Blackmagic ATEM по сети (UDP). Привяжите макросы и входы к пунктам, чтобы переключать трансляцию одним щелчком.</translation>
        </message>
        <message>
            <source>Enable ATEM</source>
            <translation>Включить ATEM</translation>
        </message>
        <message>
            <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
            <translation>Когда это включено, в «Изменить пункт» появляется строка ВИДЕОМИКШЕР: укажите у пункта номер входа, и ATEM переключится на него, как только пункт выйдет в эфир. Запуск макросов не предлагается: эта команда ни разу не проверена на настоящем оборудовании, а пункт, который во время служения даёт пустой экран, хуже пункта, который ничего не делает.</translation>
        </message>
        <message>
            <source>Host</source>
            <translation>Адрес</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Порт</translation>
        </message>
        <message>
            <source>Test connection</source>
            <translation>Проверить связь</translation>
        </message>
        <message>
            <source>Open Detection Settings…</source>
            <translation>Открыть настройки распознавания…</translation>
        </message>
        <message>
            <source>default</source>
            <translation>по умолчанию</translation>
        </message>
        <message>
            <source>%1 ch · %2 Hz</source>
            <translation>%1 кан. · %2 Гц</translation>
        </message>
        <message>
            <source>ACTIVE</source>
            <translation>АКТИВНО</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Аудио</translation>
        </message>
        <message>
            <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
            <translation>Подробная настройка звука — в Распознавание → Настройки распознавания…</translation>
        </message>
        <message>
            <source>Transcription input device</source>
            <translation>Устройство ввода для расшифровки</translation>
        </message>
        <message>
            <source>Re-scan audio devices</source>
            <translation>Найти аудиоустройства заново</translation>
        </message>
        <message>
            <source>Pick the mic or interface Kelvane should listen to during transcription. Default (system input) is starred.</source>
            <translation>Выберите микрофон или аудиоинтерфейс, который Kelvane слушает при расшифровке. Устройство по умолчанию (системный вход) отмечено звёздочкой.</translation>
        </message>
        <message>
            <source>No audio input devices found.</source>
            <translation>Устройства аудиовхода не найдены.</translation>
        </message>
        <message>
            <source>Detection</source>
            <translation>Распознавание</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>PREFERENCES</source>
            <translation>НАСТРОЙКИ</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Общее</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Библия</translation>
        </message>
        <message>
            <source>ATEM</source>
            <translation>ATEM</translation>
        </message>
        <message>
            <source>Hotkeys</source>
            <translation>Горячие клавиши</translation>
        </message>
        <message>
            <source>ADVANCED</source>
            <translation>ДОПОЛНИТЕЛЬНО</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Сеть</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Обновления</translation>
        </message>
        <message>
            <source>Show advanced</source>
            <translation>Показать дополнительные</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Системное по умолчанию</translation>
        </message>
        <message>
            <source>Send anonymous usage metrics</source>
            <translation>Отправлять анонимную статистику использования</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>Takes effect when Kelvane restarts. This is separate from the speech language in Detection Settings.</source>
            <translation>Вступит в силу после перезапуска Kelvane. Это не то же самое, что язык речи в настройках распознавания.</translation>
        </message>
        <message>
            <source>Auto-start detection on launch</source>
            <translation>Включать распознавание при запуске</translation>
        </message>
        <message>
            <source>Sending heard scripture straight to the output is Detection → Detection Settings → Scripture to Program.</source>
            <translation>Сразу выводить услышанное Писание — это Распознавание → Настройки распознавания → Писание на слух.</translation>
        </message>
        <message>
            <source>Manage media automatically</source>
            <translation>Управлять медиа автоматически</translation>
        </message>
        <message>
            <source>Copies imported media into the app so shows don't break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
            <translation>Копирует импортированные медиа в программу, чтобы ничего не ломалось, если исходный файл переместили, удалили или отключили его диск. Выключено — ссылаться на исходные файлы.</translation>
        </message>
        <message>
            <source>CCLI license number</source>
            <translation>Номер лицензии CCLI</translation>
        </message>
        <message>
            <source>e.g. 1234567</source>
            <translation>например, 1234567</translation>
        </message>
        <message>
            <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
            <translation>Мелко печатается в углу слайдов с текстом песен, как требует лицензия CCLI. Оставьте пустым, чтобы ничего не показывать. У песен есть и свой номер CCLI — это отдельное поле песни.</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>Экспорт использования песен (CSV)…</translation>
        </message>
        <message>
            <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
            <translation>Все песни, выходившие в эфир, по датам, с номером песни CCLI — для вашего отчёта CCLI.</translation>
        </message>
        <message>
            <source>Active translation:  KJV</source>
            <translation>Текущий перевод:  KJV</translation>
        </message>
        <message>
            <source>Available translations:</source>
            <translation>Доступные переводы:</translation>
        </message>
        <message>
            <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so Kelvane ships public-domain Bibles and offers licensed ones through Download translations.</source>
            <translation>Свои файлы переводов загрузить нельзя. Распространение большинства переводов — вопрос лицензий, поэтому Kelvane поставляет общедоступные Библии, а лицензионные предлагает через «Загрузить переводы».</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>Загрузить переводы…</translation>
        </message>
        <message>
            <source>Shortcuts are listed beside their entries in the menu bar.</source>
            <translation>Сочетания клавиш указаны рядом с командами в меню.</translation>
        </message>
        <message>
            <source>Read from the menu bar, so this list is whatever the app actually binds.</source>
            <translation>Список берётся из меню, поэтому в нём ровно то, что действительно назначено.</translation>
        </message>
        <message>
            <source>No shortcuts are bound.</source>
            <translation>Сочетания клавиш не назначены.</translation>
        </message>
        <message>
            <source>Send the audience output as an NDI stream over the local network.</source>
            <translation>Отправлять экран зала потоком NDI по локальной сети.</translation>
        </message>
        <message>
            <source>NDI runtime ready</source>
            <translation>NDI готов</translation>
        </message>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>NDI НЕ УСТАНОВЛЕН</translation>
        </message>
        <message>
            <source>Kelvane sends through the NDI runtime that the free NDI Tools install. Download NDI Tools for %1 from the NDI web site, run the installer, then quit and relaunch Kelvane. The NDI badge in the top bar lights up once the runtime is found.</source>
            <translation>Kelvane отправляет поток через NDI, который ставится вместе с бесплатными NDI Tools. Загрузите NDI Tools для %1 с сайта NDI, запустите установщик, затем закройте и снова запустите Kelvane. Значок NDI в верхней панели загорится, когда NDI будет найден.</translation>
        </message>
        <message>
            <source>Install NDI runtime…</source>
            <translation>Установить NDI…</translation>
        </message>
        <message>
            <source>Local interfaces (for remote operator tablets)</source>
            <translation>Локальные адреса (для планшетов удалённого оператора)</translation>
        </message>
        <message>
            <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
            <translation>Приложение удалённого оператора может подключиться к панели по одному из этих адресов.</translation>
        </message>
        <message>
            <source>Current version:  %1</source>
            <translation>Текущая версия:  %1</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Проверить обновления…</translation>
        </message>
        <message>
            <source>How Kelvane listens and recognises songs is set in Detection Settings.</source>
            <translation>То, как Kelvane слушает и узнаёт песни, настраивается в настройках распознавания.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramStart</name>
        <message>
            <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
            <translation>Kelvane уже запущен с этой библиотекой, но не отвечает. Закройте его или дождитесь ответа, затем снова запустите Kelvane.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramTile</name>
        <message>
            <source>(empty)</source>
            <translation>(пусто)</translation>
        </message>
        <message>
            <source>PROGRAM</source>
            <translation>ЭФИР</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>ПРОСТОЙ</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>ЭФИР</translation>
        </message>
    </context>
    <context>
        <name>ryx::PropOverlayEditorDialog</name>
        <message>
            <source>Logo / Watermark</source>
            <translation>Логотип / водяной знак</translation>
        </message>
        <message>
            <source>LOGO / WATERMARK</source>
            <translation>ЛОГОТИП / ВОДЯНОЙ ЗНАК</translation>
        </message>
        <message>
            <source>Show on output</source>
            <translation>Показывать на выходе</translation>
        </message>
        <message>
            <source>No image selected</source>
            <translation>Изображение не выбрано</translation>
        </message>
        <message>
            <source>Choose Image…</source>
            <translation>Выбрать изображение…</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Положение</translation>
        </message>
        <message>
            <source>Top Left</source>
            <translation>Вверху слева</translation>
        </message>
        <message>
            <source>Top Right</source>
            <translation>Вверху справа</translation>
        </message>
        <message>
            <source>Bottom Left</source>
            <translation>Внизу слева</translation>
        </message>
        <message>
            <source>Bottom Right</source>
            <translation>Внизу справа</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>По центру</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Размер</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Непрозрачность</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>Отступ</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Choose Logo Image</source>
            <translation>Выберите изображение логотипа</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
            <translation>Изображения (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
        </message>
    </context>
    <context>
        <name>ryx::QuickScreensDialog</name>
        <message>
            <source>Quick Screen</source>
            <translation>Быстрое сообщение</translation>
        </message>
        <message>
            <source>QUICK SCREEN</source>
            <translation>БЫСТРОЕ СООБЩЕНИЕ</translation>
        </message>
        <message>
            <source>Text to push</source>
            <translation>Текст для показа</translation>
        </message>
        <message>
            <source>Route</source>
            <translation>Куда</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>Зал</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Сцена</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>НЕДАВНИЕ</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>Type a message above to start a recent shelf.</source>
            <translation>Введите сообщение выше, и здесь появятся недавние.</translation>
        </message>
        <message>
            <source>Clear screen</source>
            <translation>Очистить экран</translation>
        </message>
        <message>
            <source>Push to %1</source>
            <translation>Показать: %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReadingPlansDialog</name>
        <message>
            <source>Reading Plans</source>
            <translation>Планы чтения</translation>
        </message>
        <message>
            <source>READING PLANS</source>
            <translation>ПЛАНЫ ЧТЕНИЯ</translation>
        </message>
        <message>
            <source>Bible in a Year</source>
            <translation>Библия за год</translation>
        </message>
        <message>
            <source>Genesis &amp; Matthew</source>
            <translation>Бытие &amp; Матфей</translation>
        </message>
        <message>
            <source>Psalms &amp; Proverbs (30-day)</source>
            <translation>Псалтирь &amp; Притчи (30 дней)</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>TODAY · DAY %1</source>
            <translation>СЕГОДНЯ · ДЕНЬ %1</translation>
        </message>
        <message>
            <source>Add cue</source>
            <translation>Добавить пункт</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>Нет в этом переводе</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>Добавлено ✓</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReferenceScannerDialog</name>
        <message>
            <source>Reference Scanner</source>
            <translation>Поиск ссылок</translation>
        </message>
        <message>
            <source>REFERENCE SCANNER</source>
            <translation>ПОИСК ССЫЛОК</translation>
        </message>
        <message>
            <source>Pick a bulletin image, or skip straight to pasting its text.</source>
            <translation>Выберите изображение бюллетеня или сразу вставьте его текст.</translation>
        </message>
        <message>
            <source>RECOGNIZED TEXT</source>
            <translation>РАСПОЗНАННЫЙ ТЕКСТ</translation>
        </message>
        <message>
            <source>Paste or type the bulletin text — references are detected as you edit. (OCR auto-fills this once a scanner backend is installed.)</source>
            <translation>Вставьте или введите текст бюллетеня — ссылки находятся по мере правки. (Когда будет установлено распознавание изображений, поле заполнится само.)</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.tiff *.bmp)</source>
            <translation>Изображения (*.png *.jpg *.jpeg *.tiff *.bmp)</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>Добавлено ✓</translation>
        </message>
        <message numerus="yes">
            <source>%n REF(S) DETECTED</source>
            <translation>
                <numerusform>НАЙДЕНА %n ССЫЛКА</numerusform>
                <numerusform>НАЙДЕНО %n ССЫЛКИ</numerusform>
                <numerusform>НАЙДЕНО %n ССЫЛОК</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::ReflowEditorDialog</name>
        <message>
            <source>Reflow</source>
            <translation>Перестроение</translation>
        </message>
        <message>
            <source>REFLOW</source>
            <translation>ПЕРЕСТРОЕНИЕ</translation>
        </message>
        <message>
            <source>(no live cue)</source>
            <translation>(нет пункта в эфире)</translation>
        </message>
        <message>
            <source>Add section</source>
            <translation>Добавить часть</translation>
        </message>
        <message>
            <source>Edits save as you type</source>
            <translation>Правки сохраняются по мере ввода</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>Название части</translation>
        </message>
        <message>
            <source>Delete this section</source>
            <translation>Удалить эту часть</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>без названия</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change, with your edits kept.</source>
            <translation>Песню изменили в другом месте, пока было открыто перестроение. Части ниже теперь показывают это изменение, ваши правки сохранены.</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change; your edit of %1 gave way to it.</source>
            <translation>Песню изменили в другом месте, пока было открыто перестроение. Части ниже теперь показывают это изменение; ваша правка (%1) уступила ему.</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteAccessStore</name>
        <message>
            <source>This phone isn’t allowed yet — approve it on the computer.</source>
            <translation>Этот телефон ещё не разрешён — подтвердите его на компьютере.</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteApprovalBanner</name>
        <message>
            <source>PHONE REMOTE</source>
            <translation>ТЕЛЕФОН-ПУЛЬТ</translation>
        </message>
        <message>
            <source>Allow ‘%1’ to control Kelvane?</source>
            <translation>Разрешить «%1» управлять Kelvane?</translation>
        </message>
        <message>
            <source>Until you answer, it can’t see or change anything.</source>
            <translation>Пока вы не ответите, он ничего не видит и не может изменить.</translation>
        </message>
        <message>
            <source>Deny</source>
            <translation>Запретить</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Разрешить</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemotePhonesPanel</name>
        <message>
            <source>Phone remote</source>
            <translation>Телефон-пульт</translation>
        </message>
        <message>
            <source>Let phones connect (Kelvane Remote)</source>
            <translation>Разрешить подключение телефонов (Kelvane Remote)</translation>
        </message>
        <message>
            <source>Off closes every phone’s connection.</source>
            <translation>Если выключить, все телефоны отключатся.</translation>
        </message>
        <message>
            <source>Approve new phones automatically</source>
            <translation>Разрешать новые телефоны автоматически</translation>
        </message>
        <message>
            <source>Any phone on this network could then control Kelvane.</source>
            <translation>Тогда любой телефон в этой сети сможет управлять Kelvane.</translation>
        </message>
        <message>
            <source>A phone is recognised by the key this computer gave it — if it loses the key, it asks again.</source>
            <translation>Телефон узнаётся по ключу, который ему выдал этот компьютер; если ключ потерян, телефон спросит снова.</translation>
        </message>
        <message>
            <source>Approved phones</source>
            <translation>Разрешённые телефоны</translation>
        </message>
        <message>
            <source>No phones approved yet.</source>
            <translation>Разрешённых телефонов пока нет.</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Убрать</translation>
        </message>
        <message>
            <source>Turned away this session</source>
            <translation>Отклонены в этом сеансе</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Разрешить</translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxDocumentIO</name>
        <message>
            <source>Current Service</source>
            <translation>Текущее служение</translation>
        </message>
        <message>
            <source>The running order at backup time</source>
            <translation>Порядок служения на момент резервной копии</translation>
        </message>
        <message>
            <source>Backed up %1 · %2 · %3 to Documents › Kelvane</source>
            <translation>Резервная копия %1 · %2 · %3 сохранена в Документы › Kelvane</translation>
        </message>
        <message>
            <source> — %1 couldn't be written</source>
            <translation> — не удалось записать %1</translation>
        </message>
        <message numerus="yes">
            <source>%n song(s)</source>
            <translation>
                <numerusform>%n песня</numerusform>
                <numerusform>%n песни</numerusform>
                <numerusform>%n песен</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n theme(s)</source>
            <translation>
                <numerusform>%n тема</numerusform>
                <numerusform>%n темы</numerusform>
                <numerusform>%n тем</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n service(s)</source>
            <translation>
                <numerusform>%n служение</numerusform>
                <numerusform>%n служения</numerusform>
                <numerusform>%n служений</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source> — %n media file(s) couldn't be restored</source>
            <translation>
                <numerusform> — не удалось восстановить %n медиафайл</numerusform>
                <numerusform> — не удалось восстановить %n медиафайла</numerusform>
                <numerusform> — не удалось восстановить %n медиафайлов</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxPackage</name>
        <message>
            <source>couldn't create a temporary folder</source>
            <translation>не удалось создать временную папку</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScreenSetupDialog</name>
        <message>
            <source>  ADVANCED — RENDERER · NDI</source>
            <translation>  ДОПОЛНИТЕЛЬНО — ОТРИСОВКА · NDI</translation>
        </message>
        <message>
            <source>RENDERER</source>
            <translation>ОТРИСОВКА</translation>
        </message>
        <message>
            <source>Draw without the graphics card</source>
            <translation>Рисовать без видеокарты</translation>
        </message>
        <message>
            <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when Kelvane restarts.</source>
            <translation>Медленнее, зато исправляет чёрный, рваный или мерцающий выход на компьютере с ненадёжным драйвером видеокарты. Вступит в силу после перезапуска Kelvane.</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Run the NDI install step, then relaunch Kelvane.</source>
            <translation>NDI не установлен. Выполните шаг установки NDI и перезапустите Kelvane.</translation>
        </message>
        <message>
            <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen's name, stage screens included.</source>
            <translation>Любой экран может быть потоком NDI: выберите его слева, щёлкните поле назначения и выберите NDI. Поток идёт под именем экрана, в том числе для сценических экранов.</translation>
        </message>
        <message>
            <source>Overlay source with transparency</source>
            <translation>Источник наложения с прозрачностью</translation>
        </message>
        <message>
            <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as "%1".</source>
            <translation>Только плашки и логотип на прозрачном фоне — для vMix, OBS, ATEM или TriCaster. Виден как «%1».</translation>
        </message>
        <message>
            <source>OUTPUT ROUTING</source>
            <translation>МАРШРУТИЗАЦИЯ ВЫХОДОВ</translation>
        </message>
        <message>
            <source>Congregation speakers — media and video audio.</source>
            <translation>Колонки в зале — звук медиа и видео.</translation>
        </message>
        <message>
            <source>Stage wedge / IEM feed. The same cue, its own device.</source>
            <translation>Мониторы сцены / ушные мониторы. Тот же пункт, своё устройство.</translation>
        </message>
        <message>
            <source>Spatial Audio</source>
            <translation>Объёмный звук</translation>
        </message>
        <message>
            <source>HRTF-rendered positioning, through the binaural device.</source>
            <translation>Позиционирование через HRTF на бинауральном устройстве.</translation>
        </message>
        <message>
            <source>Operator headphones — spatial preview.</source>
            <translation>Наушники оператора — просмотр объёмного звука.</translation>
        </message>
        <message>
            <source>Spatial audio plays only on the computer's default sound output, so these headphones stay silent. To hear it, make them the default output in the system's sound settings.</source>
            <translation>Объёмный звук играет только через системный выход по умолчанию, поэтому в этих наушниках тишина. Чтобы услышать его, сделайте их выходом по умолчанию в настройках звука системы.</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>ПЕРЕВОДЫ</translation>
        </message>
        <message>
            <source>Routing only — no interpreter feed is captured yet, on either platform.</source>
            <translation>Только маршрутизация — звук переводчика пока не принимается ни на одной системе.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Выкл.</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Системное по умолчанию</translation>
        </message>
        <message>
            <source>Assigned device not connected</source>
            <translation>Назначенное устройство не подключено</translation>
        </message>
        <message>
            <source>No device</source>
            <translation>Нет устройства</translation>
        </message>
        <message>
            <source>Where this voice sits around the listener.</source>
            <translation>Где этот голос находится вокруг слушателя.</translation>
        </message>
        <message>
            <source>Language code (es, fr, yo…)</source>
            <translation>Код языка (es, fr, yo…)</translation>
        </message>
        <message>
            <source>Add language</source>
            <translation>Добавить язык</translation>
        </message>
        <message>
            <source>Use a short language code, such as es, fr or yo.</source>
            <translation>Используйте короткий код языка, например es, fr или yo.</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>ЭФИР</translation>
        </message>
        <message>
            <source>SDI</source>
            <translation>SDI</translation>
        </message>
        <message>
            <source>UNASSIGNED</source>
            <translation>НЕ НАЗНАЧЕН</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Переименовать…</translation>
        </message>
        <message>
            <source>New screen — its own layers and theme</source>
            <translation>Новый экран — свои слои и тема</translation>
        </message>
        <message>
            <source>Another output — same content, second destination</source>
            <translation>Ещё один выход — то же содержимое, второе назначение</translation>
        </message>
        <message>
            <source>Removed “%1”</source>
            <translation>Удалено: «%1»</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Сброс</translation>
        </message>
        <message>
            <source>COLOR ADJUSTMENTS</source>
            <translation>НАСТРОЙКА ЦВЕТА</translation>
        </message>
        <message>
            <source>Reset brightness, saturation, and contrast to identity.</source>
            <translation>Вернуть яркость, насыщенность и контраст к исходным.</translation>
        </message>
        <message>
            <source>Corner-pin keystone correction</source>
            <translation>Коррекция трапеции по углам</translation>
        </message>
        <message>
            <source>Drag the four corner handles to keystone-correct the projected image. Hold %1 while dragging for fine adjustment.</source>
            <translation>Перетащите четыре угловых маркера, чтобы выправить проецируемое изображение. Удерживайте %1 при перетаскивании для точной настройки.</translation>
        </message>
        <message>
            <source>Click to choose where this screen goes</source>
            <translation>Щёлкните, чтобы выбрать, куда идёт этот экран</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Сцена</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>Зал</translation>
        </message>
        <message>
            <source>SPLIT SLICE</source>
            <translation>ЧАСТЬ РАЗДЕЛЕНИЯ</translation>
        </message>
        <message>
            <source>%1 slices — this display is slice 1 of %1. Order follows the screen list.</source>
            <translation>Частей: %1 — этот дисплей — часть 1 из %1. Порядок — как в списке экранов.</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Ось</translation>
        </message>
        <message>
            <source>HORIZONTAL</source>
            <translation>ГОРИЗОНТАЛЬНО</translation>
        </message>
        <message>
            <source>VERTICAL</source>
            <translation>ВЕРТИКАЛЬНО</translation>
        </message>
        <message>
            <source>Screen Color</source>
            <translation>Цвет экрана</translation>
        </message>
        <message>
            <source>Not in use — nothing opens</source>
            <translation>Не используется — ничего не открывается</translation>
        </message>
        <message>
            <source>Windowed — a window on this PC</source>
            <translation>В окне — окно на этом компьютере</translation>
        </message>
        <message>
            <source>NDI — send over the network</source>
            <translation>NDI — отправка по сети</translation>
        </message>
        <message>
            <source>TRANSPARENCY</source>
            <translation>ПРОЗРАЧНОСТЬ</translation>
        </message>
        <message>
            <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen's Look does not draw comes through clear, so the switcher lays it over camera.</source>
            <translation>Обычный поток рисуется на чёрном, и микшер не может его вырезать. С прозрачностью всё, чего не рисует стиль этого экрана, остаётся прозрачным, и микшер накладывает это поверх камеры.</translation>
        </message>
        <message>
            <source>Off — draw on black</source>
            <translation>Выкл. — на чёрном</translation>
        </message>
        <message>
            <source>Straight</source>
            <translation>Прямая</translation>
        </message>
        <message>
            <source>Premultiplied</source>
            <translation>Предумноженная</translation>
        </message>
        <message>
            <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
            <translation>Большинство приёмников NDI ждут «Прямую». Выбирайте «Предумноженную», только если ваш приёмник этого требует, — иначе мягкие края будут вырезаться слишком тёмными.</translation>
        </message>
        <message>
            <source>Stage Layout</source>
            <translation>Раскладка сцены</translation>
        </message>
        <message>
            <source>Follow the live layout</source>
            <translation>Как в эфире</translation>
        </message>
        <message>
            <source>Leave this following the live layout unless this screen needs its own.</source>
            <translation>Оставьте «Как в эфире», если этому экрану не нужна своя раскладка.</translation>
        </message>
        <message>
            <source>Hardware</source>
            <translation>Оборудование</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Цвет</translation>
        </message>
        <message>
            <source>Corner Pin</source>
            <translation>Углы</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>Слои</translation>
        </message>
        <message>
            <source>Stage Theme</source>
            <translation>Тема сцены</translation>
        </message>
        <message>
            <source>STAGE THEME</source>
            <translation>ТЕМА СЦЕНЫ</translation>
        </message>
        <message>
            <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
            <translation>Заменить тему для этого сценического выхода. Удобно, когда суфлёру говорящего нужен крупнее текст, проще раскладка или другие цвета, чем в зале.</translation>
        </message>
        <message>
            <source>DISPLAY MODE</source>
            <translation>РЕЖИМ ДИСПЛЕЯ</translation>
        </message>
        <message>
            <source>Recommended for multi-display rigs.</source>
            <translation>Рекомендуется для нескольких дисплеев.</translation>
        </message>
        <message>
            <source>Remove this output</source>
            <translation>Убрать этот выход</translation>
        </message>
        <message>
            <source>Screen Setup</source>
            <translation>Настройка экранов</translation>
        </message>
        <message>
            <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
            <translation>Назначьте каждый выход физическому дисплею или оставьте без назначения, чтобы он работал в окне.</translation>
        </message>
        <message>
            <source>Identify: Screens</source>
            <translation>Показать номера экранов</translation>
        </message>
        <message>
            <source>Flash a number on each connected display.</source>
            <translation>Показать номер на каждом подключённом дисплее.</translation>
        </message>
        <message>
            <source>Identify: Outputs</source>
            <translation>Показать выходы</translation>
        </message>
        <message>
            <source>Flash each assigned output's role on its display.</source>
            <translation>Показать роль каждого назначенного выхода на его дисплее.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>No %1 screens.</source>
            <translation>Нет экранов: %1.</translation>
        </message>
        <message>
            <source>DIAGNOSTICS</source>
            <translation>ДИАГНОСТИКА</translation>
        </message>
        <message>
            <source>Test Patterns…</source>
            <translation>Тестовые таблицы…</translation>
        </message>
        <message>
            <source>Flashes a test pattern on the selected output's assigned display.</source>
            <translation>Показывает тестовую таблицу на дисплее выбранного выхода.</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Отменить</translation>
        </message>
        <message>
            <source>Mirror %1</source>
            <translation>Зеркало %1</translation>
        </message>
        <message>
            <source>%1  ·  not connected</source>
            <translation>%1  ·  не подключён</translation>
        </message>
        <message>
            <source>Remove this mirror</source>
            <translation>Убрать это зеркало</translation>
        </message>
        <message>
            <source>No other display is connected.</source>
            <translation>Других дисплеев не подключено.</translation>
        </message>
        <message>
            <source>LAYER VISIBILITY</source>
            <translation>ВИДИМОСТЬ СЛОЁВ</translation>
        </message>
        <message>
            <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
            <translation>Скрыть слои на этом выходе, не трогая остальное. Пример для сценического экрана: скрыть медиа и Библию, чтобы на сцене был чистый текст песен на чёрном фоне, пока экран зала показывает всё.</translation>
        </message>
        <message>
            <source>Mirror program as backdrop</source>
            <translation>Эфир фоном</translation>
        </message>
        <message>
            <source>When on, the audience output's slide renders behind the stage layout so musicians can see what's live without turning around.</source>
            <translation>Если включено, слайд зала показывается за раскладкой сцены, чтобы музыканты видели эфир, не оборачиваясь.</translation>
        </message>
        <message>
            <source>This screen is no longer configured.</source>
            <translation>Этот экран больше не настроен.</translation>
        </message>
        <message>
            <source>%1 — not connected</source>
            <translation>%1 — не подключён</translation>
        </message>
        <message>
            <source>LED WALL</source>
            <translation>LED-ЭКРАН</translation>
        </message>
        <message>
            <source>Slice %1 of %2, tiled in screen-list order. Change the order by removing and re-adding screens.</source>
            <translation>Часть %1 из %2, по порядку списка экранов. Чтобы изменить порядок, уберите экраны и добавьте заново.</translation>
        </message>
        <message>
            <source>Every connected display is already assigned to this role.</source>
            <translation>Все подключённые дисплеи уже назначены этой роли.</translation>
        </message>
        <message>
            <source>DISABLED</source>
            <translation>ОТКЛЮЧЁН</translation>
        </message>
        <message>
            <source>ASSIGNED</source>
            <translation>НАЗНАЧЕН</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Экран</translation>
        </message>
        <message>
            <source>Windowed</source>
            <translation>В окне</translation>
        </message>
        <message>
            <source>Add to the stage role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>Добавить к роли «Сцена»: новый экран со своим содержимым или ещё одно назначение для уже имеющегося экрана.</translation>
        </message>
        <message>
            <source>Add to the audience role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>Добавить к роли «Зал»: новый экран со своим содержимым или ещё одно назначение для уже имеющегося экрана.</translation>
        </message>
        <message>
            <source>Turn every stage output on or off</source>
            <translation>Включить или выключить все выходы сцены</translation>
        </message>
        <message>
            <source>Turn every audience output on or off</source>
            <translation>Включить или выключить все выходы зала</translation>
        </message>
        <message>
            <source>Turned every stage output on</source>
            <translation>Все выходы сцены включены</translation>
        </message>
        <message>
            <source>Turned every audience output on</source>
            <translation>Все выходы зала включены</translation>
        </message>
        <message>
            <source>Turned every stage output off</source>
            <translation>Все выходы сцены выключены</translation>
        </message>
        <message>
            <source>Turned every audience output off</source>
            <translation>Все выходы зала выключены</translation>
        </message>
        <message>
            <source>Stage %1</source>
            <translation>Сцена %1</translation>
        </message>
        <message>
            <source>Audience %1</source>
            <translation>Зал %1</translation>
        </message>
        <message>
            <source>Drives a separate stage display. Same content as the primary.</source>
            <translation>Выводит на отдельный дисплей сцены. То же содержимое, что у основного.</translation>
        </message>
        <message>
            <source>Drives a separate audience display. Same content as the primary.</source>
            <translation>Выводит на отдельный дисплей зала. То же содержимое, что у основного.</translation>
        </message>
        <message>
            <source>Turn every stage output off</source>
            <translation>Выключить все выходы сцены</translation>
        </message>
        <message>
            <source>Turn every stage output on</source>
            <translation>Включить все выходы сцены</translation>
        </message>
        <message>
            <source>Turn every audience output off</source>
            <translation>Выключить все выходы зала</translation>
        </message>
        <message>
            <source>Turn every audience output on</source>
            <translation>Включить все выходы зала</translation>
        </message>
        <message>
            <source>Add another stage screen — mirrors the role's primary content on a second display.</source>
            <translation>Добавить ещё экран сцены — повторяет основное содержимое роли на втором дисплее.</translation>
        </message>
        <message>
            <source>Add another audience screen — mirrors the role's primary content on a second display.</source>
            <translation>Добавить ещё экран зала — повторяет основное содержимое роли на втором дисплее.</translation>
        </message>
        <message>
            <source>Pick a second stage display.</source>
            <translation>Выберите второй дисплей сцены.</translation>
        </message>
        <message>
            <source>Pick a second audience display.</source>
            <translation>Выберите второй дисплей зала.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScriptureStudyDialog</name>
        <message>
            <source>Scripture Study</source>
            <translation>Изучение Писания</translation>
        </message>
        <message>
            <source>Cross-references: openbible.info (Treasury of Scripture Knowledge), CC-BY.</source>
            <translation>Параллельные места: openbible.info (Treasury of Scripture Knowledge), CC-BY.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>STUDY</source>
            <translation>ИЗУЧЕНИЕ</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>Сравнить</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Показать</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>ПЕРЕВОДЫ</translation>
        </message>
        <message>
            <source>ONLINE</source>
            <translation>ОНЛАЙН</translation>
        </message>
        <message>
            <source>CROSS-REFERENCES  (%1)</source>
            <translation>ПАРАЛЛЕЛЬНЫЕ МЕСТА  (%1)</translation>
        </message>
        <message>
            <source>Display %1 live</source>
            <translation>Вывести %1 в эфир</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>Нет в этом переводе</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>Загрузка…</translation>
        </message>
    </context>
    <context>
        <name>ryx::SetlistSuggesterDialog</name>
        <message>
            <source>Suggest Setlist</source>
            <translation>Подобрать песни</translation>
        </message>
        <message>
            <source>BRIEF</source>
            <translation>ЗАПРОС</translation>
        </message>
        <message>
            <source>From recent transcript</source>
            <translation>Из недавней расшифровки</translation>
        </message>
        <message>
            <source>SUGGESTIONS</source>
            <translation>ПРЕДЛОЖЕНИЯ</translation>
        </message>
        <message>
            <source>No suggestions yet — type a brief and tap Suggest.</source>
            <translation>Предложений пока нет — введите запрос и нажмите «Подобрать».</translation>
        </message>
        <message>
            <source>Sermon scripture, theme or keywords. Kelvane compares them with the tags, titles and lyrics in your library.</source>
            <translation>Текст проповеди, тема или ключевые слова. Kelvane сравнивает их с метками, названиями и текстами песен в вашей библиотеке.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ShellWindow</name>
        <message>
            <source>Heard scripture: %1</source>
            <translation>Услышано Писание: %1</translation>
        </message>
        <message>
            <source>Detection: FOLLOW — it will change the screens again</source>
            <translation>Распознавание: СЛЕДОВАТЬ — оно снова будет менять экраны</translation>
        </message>
        <message>
            <source>Detection: SUGGEST — it will only offer what it hears</source>
            <translation>Распознавание: ПРЕДЛАГАТЬ — оно будет только предлагать услышанное</translation>
        </message>
        <message>
            <source>Detection: HOLD — still listening, screens are yours</source>
            <translation>Распознавание: УДЕРЖИВАТЬ — слушает, экраны в ваших руках</translation>
        </message>
        <message>
            <source>Detection microphone back — listening again</source>
            <translation>Микрофон распознавания вернулся — прослушивание снова идёт</translation>
        </message>
        <message>
            <source>%1 is in your Library — added to the plan, not taken live.</source>
            <translation>«%1» есть в библиотеке — добавлено в план, но не выведено в эфир.</translation>
        </message>
        <message>
            <source>Sounds like %1. It isn't in your Library — import it from SongSelect under your CCLI licence.</source>
            <translation>Похоже на «%1». Этой песни нет в библиотеке — импортируйте её из SongSelect по вашей лицензии CCLI.</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo, so Kelvane switched to the faster model.</source>
            <translation>Компьютер не успевал за Large v3 Turbo, поэтому Kelvane перешёл на более быструю модель.</translation>
        </message>
        <message>
            <source>%1 is not in this translation.</source>
            <translation>%1 нет в этом переводе.</translation>
        </message>
        <message>
            <source>%1 is live.</source>
            <translation>%1 в эфире.</translation>
        </message>
        <message>
            <source>No speech model is set. Choose one in Detection Settings to start listening.</source>
            <translation>Модель речи не выбрана. Выберите её в настройках распознавания, чтобы начать прослушивание.</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Файл</translation>
        </message>
        <message>
            <source>New Service</source>
            <translation>Новое служение</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>Новый пункт…</translation>
        </message>
        <message>
            <source>New Song…</source>
            <translation>Новая песня…</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Импорт</translation>
        </message>
        <message>
            <source>File…</source>
            <translation>Файл…</translation>
        </message>
        <message>
            <source>Planning Center…</source>
            <translation>Planning Center…</translation>
        </message>
        <message>
            <source>Public-Domain Hymns</source>
            <translation>Общедоступные гимны</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <source>Presentation…</source>
            <translation>Презентация…</translation>
        </message>
        <message>
            <source>Current Service as Kelvane Playlist…</source>
            <translation>Текущее служение как плейлист Kelvane…</translation>
        </message>
        <message>
            <source>Back Up Library to Documents</source>
            <translation>Сохранить копию библиотеки в Документы</translation>
        </message>
        <message>
            <source>Show Kelvane Folder</source>
            <translation>Показать папку Kelvane</translation>
        </message>
        <message>
            <source>Extras Download…</source>
            <translation>Загрузка дополнений…</translation>
        </message>
        <message>
            <source>Preferences…</source>
            <translation>Настройки…</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Выход</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Правка</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Отменить</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Вырезать</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Вставить</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Выделить всё</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Вид</translation>
        </message>
        <message>
            <source>Command Palette</source>
            <translation>Палитра команд</translation>
        </message>
        <message>
            <source>Quick Screen…</source>
            <translation>Быстрое сообщение…</translation>
        </message>
        <message>
            <source>&amp;Output</source>
            <translation>В&amp;ывод</translation>
        </message>
        <message>
            <source>Screen Setup…</source>
            <translation>Настройка экранов…</translation>
        </message>
        <message>
            <source>Venues…</source>
            <translation>Площадки…</translation>
        </message>
        <message>
            <source>Translation Overlay…</source>
            <translation>Наложение перевода…</translation>
        </message>
        <message>
            <source>Suggest Setlist…</source>
            <translation>Подобрать песни…</translation>
        </message>
        <message>
            <source>Stock Media…</source>
            <translation>Стоковые медиа…</translation>
        </message>
        <message>
            <source>Preaching Manager…</source>
            <translation>Помощник проповеди…</translation>
        </message>
        <message>
            <source>Reading Plans…</source>
            <translation>Планы чтения…</translation>
        </message>
        <message>
            <source>Reference Scanner…</source>
            <translation>Поиск ссылок…</translation>
        </message>
        <message>
            <source>Themes…</source>
            <translation>Темы…</translation>
        </message>
        <message>
            <source>Stage Layout…</source>
            <translation>Раскладка сцены…</translation>
        </message>
        <message>
            <source>Next Slide</source>
            <translation>Следующий слайд</translation>
        </message>
        <message>
            <source>Previous Slide</source>
            <translation>Предыдущий слайд</translation>
        </message>
        <message>
            <source>Toggle Blank</source>
            <translation>Пустой экран вкл./выкл.</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>Stream…</source>
            <translation>Трансляция…</translation>
        </message>
        <message>
            <source>&amp;Workspace</source>
            <translation>&amp;Рабочая область</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Сцена</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>Песня</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Правка</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Библия</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>Стили</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>Порядок служения</translation>
        </message>
        <message>
            <source>Toggle Media Tray</source>
            <translation>Панель медиа вкл./выкл.</translation>
        </message>
        <message>
            <source>Toggle Audience Screen</source>
            <translation>Экран зала вкл./выкл.</translation>
        </message>
        <message>
            <source>Toggle Stage Screen</source>
            <translation>Экран сцены вкл./выкл.</translation>
        </message>
        <message>
            <source>Start / Stop Remote Server</source>
            <translation>Запустить / остановить сервер пульта</translation>
        </message>
        <message>
            <source>Logo / Watermark…</source>
            <translation>Логотип / водяной знак…</translation>
        </message>
        <message>
            <source>Go On Air</source>
            <translation>В эфир</translation>
        </message>
        <message>
            <source>Hold / Resume Service</source>
            <translation>Пауза / продолжить служение</translation>
        </message>
        <message>
            <source>End Service</source>
            <translation>Завершить служение</translation>
        </message>
        <message>
            <source>&amp;Detection</source>
            <translation>Распо&amp;знавание</translation>
        </message>
        <message>
            <source>Toggle Listening</source>
            <translation>Прослушивание вкл./выкл.</translation>
        </message>
        <message>
            <source>Hold Detection</source>
            <translation>Удерживать распознавание</translation>
        </message>
        <message>
            <source>Detection Follows Live</source>
            <translation>Распознавание следует за эфиром</translation>
        </message>
        <message>
            <source>Detection Suggests Only</source>
            <translation>Распознавание только предлагает</translation>
        </message>
        <message>
            <source>Detection Settings…</source>
            <translation>Настройки распознавания…</translation>
        </message>
        <message>
            <source>Learned Transcriptions…</source>
            <translation>Выученные расшифровки…</translation>
        </message>
        <message>
            <source>Auto (songs + scripture)</source>
            <translation>Авто (песни + Писание)</translation>
        </message>
        <message>
            <source>AUTO</source>
            <translation>АВТО</translation>
        </message>
        <message>
            <source>Songs Only</source>
            <translation>Только песни</translation>
        </message>
        <message>
            <source>SONG</source>
            <translation>ПЕСНЯ</translation>
        </message>
        <message>
            <source>Bible Only</source>
            <translation>Только Библия</translation>
        </message>
        <message>
            <source>BIBLE</source>
            <translation>БИБЛИЯ</translation>
        </message>
        <message>
            <source>Share anonymous usage data</source>
            <translation>Делиться анонимными данными использования</translation>
        </message>
        <message>
            <source>…including song titles</source>
            <translation>…включая названия песен</translation>
        </message>
        <message>
            <source>Ed&amp;itors</source>
            <translation>Р&amp;едакторы</translation>
        </message>
        <message>
            <source>Look Editor</source>
            <translation>Редактор стилей</translation>
        </message>
        <message>
            <source>Reflow</source>
            <translation>Перестроение</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>Аранжировки</translation>
        </message>
        <message>
            <source>Add a song cue first to build an arrangement.</source>
            <translation>Сначала добавьте пункт-песню, чтобы составить аранжировку.</translation>
        </message>
        <message>
            <source>Lower Thirds</source>
            <translation>Нижние плашки</translation>
        </message>
        <message>
            <source>Background Inspector</source>
            <translation>Фон</translation>
        </message>
        <message>
            <source>Scripture Study</source>
            <translation>Изучение Писания</translation>
        </message>
        <message>
            <source>Past Recordings…</source>
            <translation>Прошлые записи…</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Справка</translation>
        </message>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Сочетания клавиш</translation>
        </message>
        <message>
            <source>Reveal Whisper Model Folder</source>
            <translation>Показать папку моделей Whisper</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Проверить обновления…</translation>
        </message>
        <message>
            <source>Sign In…</source>
            <translation>Войти…</translation>
        </message>
        <message>
            <source>What's New</source>
            <translation>Что нового</translation>
        </message>
        <message>
            <source>Welcome Tour</source>
            <translation>Знакомство с программой</translation>
        </message>
        <message>
            <source>Slides and output</source>
            <translation>Слайды и вывод</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>Library backed up</source>
            <translation>Копия библиотеки сохранена</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Show in Explorer</source>
            <translation>Показать в Проводнике</translation>
        </message>
        <message>
            <source>Output closed</source>
            <translation>Вывод закрыт</translation>
        </message>
        <message>
            <source>Output on external display</source>
            <translation>Вывод на внешнем дисплее</translation>
        </message>
        <message>
            <source>Stage display closed</source>
            <translation>Сценический экран закрыт</translation>
        </message>
        <message>
            <source>Stage display shown</source>
            <translation>Сценический экран показан</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>ЭФИР</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>ТРАНСЛЯЦИЯ</translation>
        </message>
        <message>
            <source>Your Library already has every hymn in the pack.</source>
            <translation>В вашей библиотеке уже есть все гимны из этого набора.</translation>
        </message>
        <message>
            <source>Added %1 public-domain hymns to your Library.</source>
            <translation>В библиотеку добавлено общедоступных гимнов: %1.</translation>
        </message>
        <message>
            <source>Streaming live</source>
            <translation>Идёт трансляция</translation>
        </message>
        <message>
            <source>Stream stopped</source>
            <translation>Трансляция остановлена</translation>
        </message>
        <message>
            <source>Media error — </source>
            <translation>Ошибка медиа — </translation>
        </message>
        <message>
            <source>Audio — %1: %2</source>
            <translation>Звук — %1: %2</translation>
        </message>
        <message>
            <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
            <translation>Не удалось воспроизвести «%1» — аудиофайл пропал или не читается.</translation>
        </message>
        <message>
            <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
            <translation>Звуковое устройство зала не подключено — звук идёт через выход по умолчанию этого компьютера.</translation>
        </message>
        <message>
            <source>Remote stopped</source>
            <translation>Пульт остановлен</translation>
        </message>
        <message>
            <source>Remote: %1</source>
            <translation>Пульт: %1</translation>
        </message>
        <message>
            <source>Remote: failed to bind :7001</source>
            <translation>Пульт: не удалось занять порт 7001</translation>
        </message>
        <message>
            <source>Remote: %1  ·  %2 device(s)</source>
            <translation>Пульт: %1  ·  устройств: %2</translation>
        </message>
        <message>
            <source>New service started.</source>
            <translation>Начато новое служение.</translation>
        </message>
        <message>
            <source>The running order is empty — add songs before exporting it.</source>
            <translation>Порядок служения пуст — добавьте песни перед экспортом.</translation>
        </message>
        <message>
            <source>Service</source>
            <translation>Служение</translation>
        </message>
        <message>
            <source>Export Service</source>
            <translation>Экспорт служения</translation>
        </message>
        <message>
            <source>Kelvane Playlist (*.ryxPlaylist)</source>
            <translation>Плейлист Kelvane (*.ryxPlaylist)</translation>
        </message>
        <message>
            <source>Exported from Kelvane</source>
            <translation>Экспортировано из Kelvane</translation>
        </message>
        <message>
            <source>Exported the service to %1</source>
            <translation>Служение экспортировано в %1</translation>
        </message>
        <message>
            <source>Couldn't export the service: %1</source>
            <translation>Не удалось экспортировать служение: %1</translation>
        </message>
        <message>
            <source>Export Presentation</source>
            <translation>Экспорт презентации</translation>
        </message>
        <message>
            <source>Exported %1 cue(s) to %2</source>
            <translation>Экспортировано пунктов: %1 в %2</translation>
        </message>
        <message>
            <source>Export failed: could not write %1</source>
            <translation>Экспорт не удался: не удалось записать %1</translation>
        </message>
        <message>
            <source>%1 is not available in this build.</source>
            <translation>%1 недоступно в этой версии.</translation>
        </message>
        <message>
            <source>NO VENUE</source>
            <translation>НЕТ ПЛОЩАДКИ</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>Выберите площадку</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Click to see install instructions.</source>
            <translation>NDI не установлен. Щёлкните, чтобы увидеть инструкцию.</translation>
        </message>
        <message>
            <source>%1 of %2 NDI screens are sending.</source>
            <translation>Передают экраны NDI: %1 из %2.</translation>
        </message>
        <message>
            <source>NDI ready — set a screen's destination to NDI in Screen Setup.</source>
            <translation>NDI готов — назначьте экрану выход NDI в настройке экранов.</translation>
        </message>
        <message numerus="yes">
            <source>%n screen(s) on the network.</source>
            <translation>
                <numerusform>В сети %n экран.</numerusform>
                <numerusform>В сети %n экрана.</numerusform>
                <numerusform>В сети %n экранов.</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting to the ATEM switcher…</source>
            <translation>Подключение к видеомикшеру ATEM…</translation>
        </message>
        <message>
            <source>The ATEM switcher is connected.</source>
            <translation>Видеомикшер ATEM подключён.</translation>
        </message>
        <message>
            <source>The ATEM switcher is not answering. Trying again every %1 seconds.</source>
            <translation>Видеомикшер ATEM не отвечает. Повтор каждые %1 с.</translation>
        </message>
        <message>
            <source>live</source>
            <translation>в эфире</translation>
        </message>
        <message>
            <source>blanked</source>
            <translation>пустой экран</translation>
        </message>
        <message>
            <source>disabled</source>
            <translation>отключён</translation>
        </message>
        <message>
            <source>no display</source>
            <translation>нет дисплея</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>ПРОСТОЙ</translation>
        </message>
        <message>
            <source>Toggle song/scripture detection</source>
            <translation>Распознавание песен/Писания вкл./выкл.</translation>
        </message>
        <message>
            <source>MIC LOST</source>
            <translation>НЕТ МИКР.</translation>
        </message>
        <message>
            <source>LISTENING</source>
            <translation>СЛУШАЮ</translation>
        </message>
        <message>
            <source>OP MIC</source>
            <translation>МИКР. ОП.</translation>
        </message>
        <message>
            <source>MIC DENIED</source>
            <translation>МИКР. ЗАПРЕТ</translation>
        </message>
        <message>
            <source>Operator mic — voice commands. Click to start.</source>
            <translation>Микрофон оператора — голосовые команды. Щёлкните, чтобы включить.</translation>
        </message>
        <message>
            <source>Operator mic starting…</source>
            <translation>Микрофон оператора включается…</translation>
        </message>
        <message>
            <source>Operator mic active — say 'next', 'blank', 'show John 3:16'. Click to stop.</source>
            <translation>Микрофон оператора включён — скажите «дальше», «пустой экран», «покажи Иоанна 3:16». Щёлкните, чтобы выключить.</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>ЗАП</translation>
        </message>
        <message>
            <source>START</source>
            <translation>ПУСК</translation>
        </message>
        <message>
            <source>Preparing speech model…</source>
            <translation>Подготовка модели речи…</translation>
        </message>
        <message>
            <source>Kelvane is loading its speech model so detection is ready when you start listening.</source>
            <translation>Kelvane загружает модель речи, чтобы распознавание было готово, когда вы начнёте прослушивание.</translation>
        </message>
        <message>
            <source>STAGE</source>
            <translation>СЦЕНА</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>ПРАВКА</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>СТИЛИ</translation>
        </message>
        <message>
            <source>CUE PLAN</source>
            <translation>ПОРЯДОК</translation>
        </message>
        <message>
            <source>EDITORS</source>
            <translation>РЕДАКТОРЫ</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>СТОП</translation>
        </message>
        <message>
            <source>SCENE</source>
            <translation>СЦЕНА</translation>
        </message>
        <message>
            <source>ADD</source>
            <translation>ДОБАВИТЬ</translation>
        </message>
        <message>
            <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
            <translation>Запомнить текущее состояние вывода (пункт, стиль, пустой экран, дорожки) как сцену.</translation>
        </message>
        <message>
            <source>Inbox — %1</source>
            <translation>Входящие — %1</translation>
        </message>
        <message numerus="yes">
            <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
            <translation>
                <numerusform>Очистить порядок служения и начать новое служение?

Будет убран %n пункт. Песни в библиотеке не затрагиваются.</numerusform>
                <numerusform>Очистить порядок служения и начать новое служение?

Будут убраны %n пункта. Песни в библиотеке не затрагиваются.</numerusform>
                <numerusform>Очистить порядок служения и начать новое служение?

Будут убраны %n пунктов. Песни в библиотеке не затрагиваются.</numerusform>
            </translation>
        </message>
        <message>
            <source>How sure Kelvane is of the lyrics it hears — green when sure enough to move on by itself.</source>
            <translation>Насколько Kelvane уверен в услышанном тексте — зелёный, когда уверенности хватает, чтобы переходить самому.</translation>
        </message>
        <message numerus="yes">
            <source>%n action(s) — click to trigger</source>
            <translation>
                <numerusform>%n действие — щёлкните, чтобы запустить</numerusform>
                <numerusform>%n действия — щёлкните, чтобы запустить</numerusform>
                <numerusform>%n действий — щёлкните, чтобы запустить</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SignInPromptOverlay</name>
        <message>
            <source>Sign in to your Kelvane account</source>
            <translation>Войдите в учётную запись Kelvane</translation>
        </message>
        <message>
            <source>Unlock licensed Bibles, cloud sync, and priority support.</source>
            <translation>Лицензионные Библии, облачная синхронизация и приоритетная поддержка.</translation>
        </message>
        <message>
            <source>SIGN IN</source>
            <translation>ВОЙТИ</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Скрыть</translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideEditDialog</name>
        <message>
            <source>Edit Slide</source>
            <translation>Изменить слайд</translation>
        </message>
        <message>
            <source>Only text slides are editable from this dialog.</source>
            <translation>В этом окне можно править только текстовые слайды.</translation>
        </message>
        <message>
            <source>Section label (optional)</source>
            <translation>Название части (необязательно)</translation>
        </message>
        <message>
            <source>e.g. Verse 1</source>
            <translation>например, Куплет 1</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>Строки</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideGridDialog</name>
        <message>
            <source>Slide Grid</source>
            <translation>Сетка слайдов</translation>
        </message>
        <message>
            <source>Click a slide to take it live.</source>
            <translation>Щёлкните слайд, чтобы вывести его в эфир.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>These slides were changed elsewhere while the grid was open. The grid now shows them as they are.</source>
            <translation>Эти слайды изменили в другом месте, пока была открыта сетка. Теперь сетка показывает их как есть.</translation>
        </message>
        <message>
            <source>This cue was removed from the cue plan while the grid was open.</source>
            <translation>Этот пункт убрали из порядка служения, пока была открыта сетка.</translation>
        </message>
        <message numerus="yes">
            <source>%n slide(s)</source>
            <translation>
                <numerusform>%n слайд</numerusform>
                <numerusform>%n слайда</numerusform>
                <numerusform>%n слайдов</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SongBankCard</name>
        <message>
            <source>Fingerprint your OWN recordings so Kelvane recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
            <translation>Снимите «отпечатки» СВОИХ записей, чтобы Kelvane узнавал песню по звуку, — идеально, когда звучит своя или студийная запись. Звук никогда не покидает этот компьютер; хранится только компактный отпечаток, а не сама запись.</translation>
        </message>
        <message>
            <source>Add recordings…</source>
            <translation>Добавить записи…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Убрать</translation>
        </message>
        <message>
            <source>Reveal folder</source>
            <translation>Показать папку</translation>
        </message>
        <message>
            <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
            <translation>Записи слышны сразу после добавления. Узнавание по звуку работает, только пока в банке есть записи: оно узнаёт именно эти записи, но не живое пение хора. Ничего не выгружается — это ваш звук, обработанный на этом компьютере.</translation>
        </message>
        <message>
            <source>Some recordings could not be read</source>
            <translation>Некоторые записи не удалось прочитать</translation>
        </message>
        <message>
            <source>Song Bank not saved</source>
            <translation>Банк песен не сохранён</translation>
        </message>
        <message>
            <source>The Song Bank could not be saved. The recordings you added or removed will not be kept.</source>
            <translation>Не удалось сохранить банк песен. Добавленные или убранные записи не сохранятся.</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongDocument</name>
        <message>
            <source>Untitled</source>
            <translation>Без названия</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongSuggestionBanner</name>
        <message>
            <source>SONG HEARD</source>
            <translation>УСЛЫШАНА ПЕСНЯ</translation>
        </message>
        <message>
            <source>Find on SongSelect</source>
            <translation>Найти в SongSelect</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Скрыть</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongWorkspace</name>
        <message>
            <source>First slide</source>
            <translation>Первый слайд</translation>
        </message>
        <message>
            <source>Last slide</source>
            <translation>Последний слайд</translation>
        </message>
        <message>
            <source>First and last</source>
            <translation>Первый и последний</translation>
        </message>
        <message>
            <source>Every slide</source>
            <translation>Каждый слайд</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
    </context>
    <context>
        <name>ryx::SplashOverlay</name>
        <message>
            <source>the room speaks. the slides follow.</source>
            <translation>зал говорит. слайды следуют.</translation>
        </message>
        <message>
            <source>Starting…</source>
            <translation>Запуск…</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Версия %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageDisplayLayoutEditor</name>
        <message>
            <source>Stage Editor</source>
            <translation>Редактор сцены</translation>
        </message>
        <message>
            <source>STAGE EDITOR</source>
            <translation>РЕДАКТОР СЦЕНЫ</translation>
        </message>
        <message>
            <source>+ Text</source>
            <translation>+ Текст</translation>
        </message>
        <message>
            <source>+ Live</source>
            <translation>+ Эфир</translation>
        </message>
        <message>
            <source>+ Shape</source>
            <translation>+ Фигура</translation>
        </message>
        <message>
            <source>+ Image</source>
            <translation>+ Изображение</translation>
        </message>
        <message>
            <source>+ Video</source>
            <translation>+ Видео</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>В эфир</translation>
        </message>
        <message>
            <source>Push this layout to the stage display.</source>
            <translation>Отправить эту раскладку на сценический экран.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>ШАБЛОНЫ</translation>
        </message>
        <message>
            <source>Pick a preset to start, drag slots to reposition, then Make Live.</source>
            <translation>Выберите заготовку, перетащите блоки на место и нажмите «В эфир».</translation>
        </message>
        <message>
            <source>SAVED LAYOUTS</source>
            <translation>СОХРАНЁННЫЕ РАСКЛАДКИ</translation>
        </message>
        <message>
            <source>Save current…</source>
            <translation>Сохранить текущую…</translation>
        </message>
        <message>
            <source>INSPECTOR</source>
            <translation>СВОЙСТВА</translation>
        </message>
        <message>
            <source>Choose video</source>
            <translation>Выберите видео</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>Выберите изображение</translation>
        </message>
        <message>
            <source>Choose %1</source>
            <translation>Выберите: %1</translation>
        </message>
        <message>
            <source>Save Stage Layout</source>
            <translation>Сохранить раскладку сцены</translation>
        </message>
        <message>
            <source>Layout name</source>
            <translation>Название раскладки</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Без названия</translation>
        </message>
        <message>
            <source>Delete Layout</source>
            <translation>Удалить раскладку</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>В эфире ✓</translation>
        </message>
        <message>
            <source>This layout</source>
            <translation>Эта раскладка</translation>
        </message>
        <message>
            <source>Select a slot to edit</source>
            <translation>Выберите блок для правки</translation>
        </message>
        <message>
            <source>LIVE TEXT</source>
            <translation>ТЕКСТ ЭФИРА</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>ТЕКСТ</translation>
        </message>
        <message>
            <source>OBJECT</source>
            <translation>ОБЪЕКТ</translation>
        </message>
        <message>
            <source>Fill Color</source>
            <translation>Цвет заливки</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>ЗАЛИВКА</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>ИСТОЧНИК</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>Выбрать файл…</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>РАЗМЕР</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Цвет текста</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>ЦВЕТ</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Жирный</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>ВЫРАВН.</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Слева</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>По центру</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Справа</translation>
        </message>
        <message>
            <source>Text down keeps long verses inside the box instead of cutting them off.</source>
            <translation>Уменьшение текста удерживает длинные стихи внутри блока, а не обрезает их.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Text up or down</source>
            <translation>Увеличивать или уменьшать текст</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>Увеличивать текст</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>Уменьшать текст</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Мин.</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Макс.</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>НЕПРОЗРАЧНОСТЬ</translation>
        </message>
        <message>
            <source>FRAME (1920×1080)</source>
            <translation>КАДР (1920×1080)</translation>
        </message>
        <message>
            <source>Delete slot</source>
            <translation>Удалить блок</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageDisplayWindow</name>
        <message>
            <source>Image</source>
            <translation>Изображение</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Видео</translation>
        </message>
        <message>
            <source>Kelvane Stage Display</source>
            <translation>Сценический экран Kelvane</translation>
        </message>
        <message>
            <source>Slide %1 of %2</source>
            <translation>Слайд %1 из %2</translation>
        </message>
        <message>
            <source>Cue %1 of %2</source>
            <translation>Пункт %1 из %2</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageEditorDialog</name>
        <message>
            <source>Stage Editor</source>
            <translation>Редактор сцены</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>Отменить (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>Повторить (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>В эфир</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>LAYOUTS</source>
            <translation>РАСКЛАДКИ</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>По умолчанию</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>ОБЪЕКТЫ</translation>
        </message>
        <message>
            <source>Current Slide</source>
            <translation>Текущий слайд</translation>
        </message>
        <message>
            <source>Next Cue</source>
            <translation>Следующий пункт</translation>
        </message>
        <message>
            <source>Cue Title</source>
            <translation>Название пункта</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>Часы</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Фигура</translation>
        </message>
        <message>
            <source>INSPECTOR</source>
            <translation>СВОЙСТВА</translation>
        </message>
        <message>
            <source>Select an object to edit, or add one from the sidebar.</source>
            <translation>Выберите объект для правки или добавьте его с боковой панели.</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>ТЕКСТ</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>РАЗМЕР</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>ЦВЕТ</translation>
        </message>
        <message>
            <source>Object Color</source>
            <translation>Цвет объекта</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>ПОЛОЖЕНИЕ</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>Удалить объект</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>В эфире ✓</translation>
        </message>
        <message>
            <source>This stage screen</source>
            <translation>Этот экран сцены</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageWorkspace</name>
        <message>
            <source>No cue live</source>
            <translation>Ничего нет в эфире</translation>
        </message>
        <message>
            <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
            <translation>Выберите пункт на боковой панели или пойте — распознавание само перейдёт сюда.</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>ДАЛЕЕ</translation>
        </message>
    </context>
    <context>
        <name>ryx::StreamPanelDialog</name>
        <message>
            <source>Stream</source>
            <translation>Трансляция</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>ТРАНСЛЯЦИЯ</translation>
        </message>
        <message>
            <source>Live · %1 frames</source>
            <translation>В эфире · кадров: %1</translation>
        </message>
        <message>
            <source>Stream shows</source>
            <translation>В трансляции</translation>
        </message>
        <message>
            <source>Lyrics and verses go out as lower thirds.</source>
            <translation>Тексты песен и стихи идут нижними плашками.</translation>
        </message>
        <message>
            <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
            <translation>Тексты песен и стихи идут на весь экран. Включите нижние плашки в теме и назначьте эту тему экрану, чтобы транслировать вид для трансляции.</translation>
        </message>
        <message>
            <source>Video Input</source>
            <translation>Видеовход</translation>
        </message>
        <message>
            <source>Show camera as program layer</source>
            <translation>Показывать камеру слоем эфира</translation>
        </message>
        <message>
            <source>None (slide only)</source>
            <translation>Нет (только слайд)</translation>
        </message>
        <message>
            <source>Camera off</source>
            <translation>Камера выключена</translation>
        </message>
        <message>
            <source>Slide only — no camera selected</source>
            <translation>Только слайд — камера не выбрана</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>Аудиовход</translation>
        </message>
        <message>
            <source>None (no audio)</source>
            <translation>Нет (без звука)</translation>
        </message>
        <message>
            <source>Mic, audio interface, mixer, or loopback (e.g. BlackHole) encoded as AAC alongside the video. None streams picture only — most platforms reject a video-only ingest.</source>
            <translation>Микрофон, аудиоинтерфейс, пульт или петля (например, BlackHole), кодируется в AAC вместе с видео. «Нет» передаёт только картинку — большинство платформ не принимают видео без звука.</translation>
        </message>
        <message>
            <source>RTMP Destination</source>
            <translation>Адрес RTMP</translation>
        </message>
        <message>
            <source>SERVER URL</source>
            <translation>АДРЕС СЕРВЕРА</translation>
        </message>
        <message>
            <source>STREAM KEY</source>
            <translation>КЛЮЧ ТРАНСЛЯЦИИ</translation>
        </message>
        <message>
            <source>stream key</source>
            <translation>ключ трансляции</translation>
        </message>
        <message>
            <source>RESOLUTION</source>
            <translation>РАЗРЕШЕНИЕ</translation>
        </message>
        <message>
            <source>BITRATE</source>
            <translation>БИТРЕЙТ</translation>
        </message>
        <message>
            <source>%1 kbps</source>
            <translation>%1 кбит/с</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Ожидание</translation>
        </message>
        <message>
            <source>The stream key was taken out of this address and put in the Stream Key field below.</source>
            <translation>Ключ трансляции убран из этого адреса и перенесён в поле «Ключ трансляции» ниже.</translation>
        </message>
        <message>
            <source>Stop Stream</source>
            <translation>Остановить трансляцию</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>В эфир</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>В эфире</translation>
        </message>
        <message>
            <source>Couldn't keep the stream key in the system keychain; it is used until Kelvane closes.</source>
            <translation>Не удалось сохранить ключ трансляции в системном хранилище ключей; он будет использоваться до закрытия Kelvane.</translation>
        </message>
    </context>
    <context>
        <name>ryx::TelemetryConsentDialog</name>
        <message>
            <source>Help improve detection</source>
            <translation>Помогите улучшить распознавание</translation>
        </message>
        <message>
            <source>Kelvane can send anonymous usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It's the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
            <translation>Kelvane может отправлять анонимные данные использования, чтобы мы видели, насколько хорошо работает автоследование: попадает ли оно на нужный слайд, как быстро реагирует и как справляется на таком компьютере, как ваш. Только так мы можем сравнить Whisper на компьютере с облачным распознаванием на настоящих служениях.</translation>
        </message>
        <message>
            <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
            <translation>Никогда не отправляется: звук, расшифровки, тексты песен, текст слайдов, ваши файлы и всё, что касается вашей церкви или её членов.</translation>
        </message>
        <message>
            <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
            <translation>Отправляется: какая система работала, как часто распознавание было верным, версии программы и системы, коды ошибок.</translation>
        </message>
        <message>
            <source>Also include song titles</source>
            <translation>Отправлять и названия песен</translation>
        </message>
        <message>
            <source>Optional. Helps us learn which songs detection struggles with.</source>
            <translation>Необязательно. Помогает понять, с какими песнями распознаванию трудно.</translation>
        </message>
        <message>
            <source>You can change this any time in the Detection menu.</source>
            <translation>Это можно изменить в любой момент в меню «Распознавание».</translation>
        </message>
        <message>
            <source>No thanks</source>
            <translation>Нет, спасибо</translation>
        </message>
        <message>
            <source>Share anonymous data</source>
            <translation>Делиться анонимными данными</translation>
        </message>
    </context>
    <context>
        <name>ryx::ThemeEditorDialog</name>
        <message>
            <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
            <translation>За объектами ничего не рисуется — для нижних плашек и key/fill.</translation>
        </message>
        <message>
            <source>Choose…</source>
            <translation>Выбрать…</translation>
        </message>
        <message>
            <source>Select an object to edit it, or add one below.</source>
            <translation>Выберите объект для правки или добавьте его ниже.</translation>
        </message>
        <message>
            <source>LYRICS &amp; SCRIPTURE</source>
            <translation>ТЕКСТ ПЕСЕН &amp; ПИСАНИЕ</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>ВЫРАВН.</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Слева</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>По центру</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Справа</translation>
        </message>
        <message>
            <source>MARGIN</source>
            <translation>ОТСТУП</translation>
        </message>
        <message>
            <source>PANEL</source>
            <translation>ПАНЕЛЬ</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>АКЦЕНТ</translation>
        </message>
        <message>
            <source>Accent colour</source>
            <translation>Цвет акцента</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>ТЕКСТ</translation>
        </message>
        <message>
            <source>Text colour</source>
            <translation>Цвет текста</translation>
        </message>
        <message>
            <source>Shared by every lyric, Bible and Compare design in this theme.</source>
            <translation>Общее для всех оформлений песен, Библии и сравнения в этой теме.</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>НИЖНЯЯ ПЛАШКА</translation>
        </message>
        <message>
            <source>Place by this theme's alignment and margin</source>
            <translation>Размещать по выравниванию и отступу этой темы</translation>
        </message>
        <message>
            <source>Place by each lower third's alignment and margin</source>
            <translation>Размещать по выравниванию и отступу каждой плашки</translation>
        </message>
        <message>
            <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
            <translation>Вкл.: оформление сдвигается влево, в центр или вправо и встаёт на отступ, который задаёт каждая плашка. Выкл.: остаётся ровно там, где нарисовано здесь.</translation>
        </message>
        <message>
            <source>Choose background image</source>
            <translation>Выберите фоновое изображение</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
            <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Акцент</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>Text (dim)</source>
            <translation>Текст (приглушённый)</translation>
        </message>
        <message>
            <source>Panel</source>
            <translation>Панель</translation>
        </message>
        <message>
            <source>Fixed colour</source>
            <translation>Свой цвет</translation>
        </message>
        <message>
            <source>FOLLOW</source>
            <translation>ИСТОЧНИК ЦВЕТА</translation>
        </message>
        <message>
            <source>Follow each lower third's own colours, or fix one here</source>
            <translation>Следовать цветам каждой плашки или задать один здесь</translation>
        </message>
        <message>
            <source>Theme Editor</source>
            <translation>Редактор тем</translation>
        </message>
        <message>
            <source>Toggle rulers</source>
            <translation>Линейки вкл./выкл.</translation>
        </message>
        <message>
            <source>Toggle centre + thirds guides</source>
            <translation>Направляющие (центр и трети) вкл./выкл.</translation>
        </message>
        <message>
            <source>Play the in, hold and out animation on a loop</source>
            <translation>Проигрывать появление, показ и уход по кругу</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>Отменить (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>Повторить (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>Сделать активным</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Save these changes without changing which theme is live.</source>
            <translation>Сохранить изменения, не меняя тему в эфире.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>ОБЪЕКТЫ</translation>
        </message>
        <message>
            <source>Reset this theme's layout to the built-in default</source>
            <translation>Вернуть раскладку этой темы к встроенной</translation>
        </message>
        <message>
            <source>Z-ORDER</source>
            <translation>ПОРЯДОК СЛОЁВ</translation>
        </message>
        <message>
            <source>ADD OBJECT</source>
            <translation>ДОБАВИТЬ ОБЪЕКТ</translation>
        </message>
        <message>
            <source>Aa  Text</source>
            <translation>Aa  Текст</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Фигура</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Изображение</translation>
        </message>
        <message>
            <source>Active</source>
            <translation>Активна</translation>
        </message>
        <message>
            <source>This theme is already driving the audience output.</source>
            <translation>Эта тема уже используется на экране зала.</translation>
        </message>
        <message>
            <source>Push this theme to the live audience output.</source>
            <translation>Применить эту тему к экрану зала в эфире.</translation>
        </message>
        <message>
            <source>1 object</source>
            <translation>1 объект</translation>
        </message>
        <message>
            <source>%1 objects</source>
            <translation>Объектов: %1</translation>
        </message>
        <message>
            <source>This theme</source>
            <translation>Эта тема</translation>
        </message>
        <message>
            <source>New theme</source>
            <translation>Новая тема</translation>
        </message>
        <message>
            <source>THEMES</source>
            <translation>ТЕМЫ</translation>
        </message>
        <message>
            <source>New lower third theme</source>
            <translation>Новая тема плашки</translation>
        </message>
        <message>
            <source>LOWER THIRD THEMES</source>
            <translation>ТЕМЫ ПЛАШЕК</translation>
        </message>
        <message>
            <source>Add slide template</source>
            <translation>Добавить шаблон слайда</translation>
        </message>
        <message>
            <source>SLIDES</source>
            <translation>СЛАЙДЫ</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Theme removed</source>
            <translation>Тема удалена</translation>
        </message>
        <message>
            <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
            <translation>Тему, которую вы правили, удалили в главном окне. Вместо неё показана активная тема — несохранённые изменения удалённой темы не сохранены.</translation>
        </message>
        <message>
            <source>New Theme %1</source>
            <translation>Новая тема %1</translation>
        </message>
        <message>
            <source>New Lower Third Theme</source>
            <translation>Новая тема плашки</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>Удалить эту тему? Это нельзя отменить.</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>Удалить темы (%1)? Это нельзя отменить.</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>Удалить темы</translation>
        </message>
        <message>
            <source>MOTION</source>
            <translation>ДВИЖЕНИЕ</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Designed (keep)</source>
            <translation>Как задумано (оставить)</translation>
        </message>
        <message>
            <source>IN</source>
            <translation>ВХОД</translation>
        </message>
        <message>
            <source>OUT</source>
            <translation>УХОД</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>ДЛИТЕЛЬНОСТЬ</translation>
        </message>
        <message>
            <source>DELAY</source>
            <translation>ЗАДЕРЖКА</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Равномерно</translation>
        </message>
        <message>
            <source>Ease in</source>
            <translation>Плавный разгон</translation>
        </message>
        <message>
            <source>Ease out</source>
            <translation>Плавное торможение</translation>
        </message>
        <message>
            <source>Ease in and out</source>
            <translation>Плавно в начале и конце</translation>
        </message>
        <message>
            <source>Smooth stop</source>
            <translation>Мягкая остановка</translation>
        </message>
        <message>
            <source>Overshoot</source>
            <translation>С перелётом</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Своё</translation>
        </message>
        <message>
            <source>EASING</source>
            <translation>СГЛАЖИВАНИЕ</translation>
        </message>
        <message>
            <source>Whole</source>
            <translation>Целиком</translation>
        </message>
        <message>
            <source>Letters</source>
            <translation>По буквам</translation>
        </message>
        <message>
            <source>Words</source>
            <translation>По словам</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>ВИД</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>Растворение</translation>
        </message>
        <message>
            <source>Rise</source>
            <translation>Подъём</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>Падение</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>Размытие</translation>
        </message>
        <message>
            <source>STAGGER</source>
            <translation>СДВИГ ПО ВРЕМЕНИ</translation>
        </message>
        <message>
            <source>SCALE</source>
            <translation>МАСШТАБ</translation>
        </message>
        <message>
            <source>This object</source>
            <translation>Этот объект</translation>
        </message>
        <message>
            <source>Whole graphic</source>
            <translation>Вся графика</translation>
        </message>
        <message>
            <source>ON NEXT</source>
            <translation>ПРИ СЛЕДУЮЩЕМ</translation>
        </message>
        <message>
            <source>Any</source>
            <translation>Любой</translation>
        </message>
        <message>
            <source>Longer words shrink to fit this many lines before they spill over</source>
            <translation>Длинные слова уменьшаются, чтобы уместиться в столько строк, прежде чем выйти за край</translation>
        </message>
        <message>
            <source>MAX LINES</source>
            <translation>МАКС. СТРОК</translation>
        </message>
        <message>
            <source>Press Play to watch the whole lower third.</source>
            <translation>Нажмите «Пуск», чтобы посмотреть всю плашку.</translation>
        </message>
        <message>
            <source>No objects yet</source>
            <translation>Объектов пока нет</translation>
        </message>
        <message>
            <source>Double-click to rename</source>
            <translation>Двойной щелчок — переименовать</translation>
        </message>
        <message>
            <source>Bring forward</source>
            <translation>Переместить вперёд</translation>
        </message>
        <message>
            <source>Send backward</source>
            <translation>Переместить назад</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Скрыть</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Показать</translation>
        </message>
        <message>
            <source>Rename object</source>
            <translation>Переименовать объект</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Название</translation>
        </message>
        <message>
            <source>No image chosen</source>
            <translation>Изображение не выбрано</translation>
        </message>
        <message>
            <source>IMAGE</source>
            <translation>ИЗОБРАЖЕНИЕ</translation>
        </message>
        <message>
            <source>Choose image…</source>
            <translation>Выбрать изображение…</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>Выберите изображение</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
            <translation>Изображения (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>НЕПРОЗРАЧНОСТЬ</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Спереди</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Сзади</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>ПОЛОЖЕНИЕ</translation>
        </message>
        <message>
            <source>Align left</source>
            <translation>По левому краю</translation>
        </message>
        <message>
            <source>Centre horizontally</source>
            <translation>По центру по горизонтали</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>По правому краю</translation>
        </message>
        <message>
            <source>Align top</source>
            <translation>По верхнему краю</translation>
        </message>
        <message>
            <source>Centre vertically</source>
            <translation>По центру по вертикали</translation>
        </message>
        <message>
            <source>Align bottom</source>
            <translation>По нижнему краю</translation>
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
            <translation>Ш</translation>
        </message>
        <message>
            <source>H</source>
            <translation>В</translation>
        </message>
        <message>
            <source>ROTATE</source>
            <translation>ПОВОРОТ</translation>
        </message>
        <message>
            <source>BUILD (ENTRANCE)</source>
            <translation>ПОЯВЛЕНИЕ</translation>
        </message>
        <message>
            <source>Fade in</source>
            <translation>Проявление</translation>
        </message>
        <message>
            <source>Slide up</source>
            <translation>Выезд вверх</translation>
        </message>
        <message>
            <source>Slide down</source>
            <translation>Выезд вниз</translation>
        </message>
        <message>
            <source>Slide left</source>
            <translation>Выезд влево</translation>
        </message>
        <message>
            <source>Slide right</source>
            <translation>Выезд вправо</translation>
        </message>
        <message>
            <source>Scale in</source>
            <translation>Увеличение</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>Удалить объект</translation>
        </message>
        <message>
            <source>SHAPE</source>
            <translation>ФИГУРА</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>ЗАЛИВКА</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Заливка</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>ТИП</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>Прямоугольник</translation>
        </message>
        <message>
            <source>Round</source>
            <translation>Скруглённый</translation>
        </message>
        <message>
            <source>Pill</source>
            <translation>Капсула</translation>
        </message>
        <message>
            <source>Oval</source>
            <translation>Овал</translation>
        </message>
        <message>
            <source>Size to text</source>
            <translation>По размеру текста</translation>
        </message>
        <message>
            <source>Grow and shrink with the text, so a long name never overflows its bar</source>
            <translation>Растёт и сжимается вместе с текстом, чтобы длинное имя не выходило за полосу</translation>
        </message>
        <message>
            <source>SIDES</source>
            <translation>БОКА</translation>
        </message>
        <message>
            <source>TOP/BOT</source>
            <translation>ВЕРХ/НИЗ</translation>
        </message>
        <message>
            <source>STRIP</source>
            <translation>ПОЛОСА</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Верх</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Низ</translation>
        </message>
        <message>
            <source>THICK</source>
            <translation>ТОЛЩ.</translation>
        </message>
        <message>
            <source>Lyrics</source>
            <translation>Текст песен</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>Библия</translation>
        </message>
        <message>
            <source>Static</source>
            <translation>Статичная</translation>
        </message>
        <message>
            <source>Animated</source>
            <translation>Анимированная</translation>
        </message>
        <message>
            <source>Compare %1 Translations</source>
            <translation>Сравнение переводов: %1</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Название</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>Пустой</translation>
        </message>
        <message>
            <source>Compare 2 Translations</source>
            <translation>Сравнение 2 переводов</translation>
        </message>
        <message>
            <source>Compare 3 Translations</source>
            <translation>Сравнение 3 переводов</translation>
        </message>
        <message>
            <source>Compare 4 Translations</source>
            <translation>Сравнение 4 переводов</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>Нижняя плашка</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Переименовать</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Дублировать</translation>
        </message>
        <message>
            <source>Use for %1</source>
            <translation>Использовать для: %1</translation>
        </message>
        <message>
            <source>Reset layout</source>
            <translation>Сбросить раскладку</translation>
        </message>
        <message>
            <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
            <translation>Заменить объекты шаблона «%1» встроенной раскладкой?

Кнопка «Закрыть» это не отменит — используйте «Отменить», если передумаете.</translation>
        </message>
        <message>
            <source>Horizontal alignment</source>
            <translation>Выравнивание по горизонтали</translation>
        </message>
        <message>
            <source>Vertical alignment</source>
            <translation>Выравнивание по вертикали</translation>
        </message>
        <message>
            <source>Stroke</source>
            <translation>Обводка</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Тень</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Непрозрачность</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Угол</translation>
        </message>
        <message>
            <source>Offset</source>
            <translation>Смещение</translation>
        </message>
        <message>
            <source>Compare %1 — verse</source>
            <translation>Сравнение %1 — стих</translation>
        </message>
        <message>
            <source>Compare %1 — translation</source>
            <translation>Сравнение %1 — перевод</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>Название части</translation>
        </message>
        <message>
            <source>Verse text</source>
            <translation>Текст стиха</translation>
        </message>
        <message>
            <source>Reference</source>
            <translation>Ссылка</translation>
        </message>
        <message>
            <source>Translation</source>
            <translation>Перевод</translation>
        </message>
        <message>
            <source>Reference and translation</source>
            <translation>Ссылка и перевод</translation>
        </message>
        <message>
            <source>Subtitle</source>
            <translation>Подзаголовок</translation>
        </message>
        <message>
            <source>Custom text…</source>
            <translation>Свой текст…</translation>
        </message>
        <message>
            <source>Text up or down</source>
            <translation>Увеличивать или уменьшать текст</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>Увеличивать текст</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>Уменьшать текст</translation>
        </message>
        <message>
            <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
            <translation>Заполняет блок: настолько крупно, насколько помещается, больше или меньше размера шрифта.</translation>
        </message>
        <message>
            <source>Never smaller than the font size; grows into empty space.</source>
            <translation>Не меньше размера шрифта; растёт в свободное место.</translation>
        </message>
        <message>
            <source>Never larger than the font size; shrinks only when the text would overflow.</source>
            <translation>Не больше размера шрифта; уменьшается, только если текст не помещается.</translation>
        </message>
        <message>
            <source>Always the font size above. Long text runs past the box.</source>
            <translation>Всегда размер шрифта выше. Длинный текст выходит за блок.</translation>
        </message>
        <message>
            <source>CONTENT</source>
            <translation>СОДЕРЖИМОЕ</translation>
        </message>
        <message>
            <source>Fixed text</source>
            <translation>Постоянный текст</translation>
        </message>
        <message>
            <source>Import a font file (.ttf / .otf / .ttc)</source>
            <translation>Импортировать файл шрифта (.ttf / .otf / .ttc)</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Жирный</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>Курсив</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>Подчёркнутый</translation>
        </message>
        <message>
            <source>Strikethrough</source>
            <translation>Зачёркнутый</translation>
        </message>
        <message>
            <source>Starting size — Scaling adjusts it to the box</source>
            <translation>Начальный размер — масштабирование подгоняет его к блоку</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Размер шрифта</translation>
        </message>
        <message>
            <source>All Caps</source>
            <translation>Все прописные</translation>
        </message>
        <message>
            <source>Capitalization</source>
            <translation>Регистр букв</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Цвет текста</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Мин.</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Макс.</translation>
        </message>
        <message>
            <source>Size limits</source>
            <translation>Пределы размера</translation>
        </message>
        <message>
            <source>One word per line</source>
            <translation>Одно слово на строку</translation>
        </message>
        <message>
            <source>One character per line</source>
            <translation>Один символ на строку</translation>
        </message>
        <message>
            <source>Remove line returns</source>
            <translation>Убрать переносы строк</translation>
        </message>
        <message>
            <source>Replace line returns</source>
            <translation>Заменить переносы строк</translation>
        </message>
        <message>
            <source>Line Transform</source>
            <translation>Преобразование строк</translation>
        </message>
        <message>
            <source>Replace with</source>
            <translation>Заменить на</translation>
        </message>
        <message>
            <source>Import Fonts</source>
            <translation>Импорт шрифтов</translation>
        </message>
        <message>
            <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
            <translation>Шрифты (*.ttf *.otf *.ttc *.otc)</translation>
        </message>
    </context>
    <context>
        <name>ryx::TimersSection</name>
        <message>
            <source>TIMERS</source>
            <translation>ТАЙМЕРЫ</translation>
        </message>
        <message>
            <source>SPEAKER TIMER</source>
            <translation>ТАЙМЕР ПРОПОВЕДНИКА</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>Остановить таймер</translation>
        </message>
        <message>
            <source>START SPEAKER TIMER</source>
            <translation>ЗАПУСТИТЬ ТАЙМЕР</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>ДЛИТЕЛЬНОСТЬ</translation>
        </message>
        <message>
            <source>m</source>
            <translation> мин</translation>
        </message>
        <message>
            <source>s</source>
            <translation> с</translation>
        </message>
        <message>
            <source>ROUTE</source>
            <translation>КУДА</translation>
        </message>
        <message>
            <source>Optional label (e.g. Sermon)</source>
            <translation>Подпись, если нужно (например, Проповедь)</translation>
        </message>
        <message>
            <source>START</source>
            <translation>ПУСК</translation>
        </message>
        <message>
            <source>TIMER DISPLAY</source>
            <translation>ПОКАЗ ТАЙМЕРА</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>РАЗМЕР</translation>
        </message>
        <message>
            <source>TIME-UP</source>
            <translation>ВРЕМЯ ВЫШЛО</translation>
        </message>
        <message>
            <source>TIME UP</source>
            <translation>ВРЕМЯ ВЫШЛО</translation>
        </message>
        <message>
            <source>ROUTE %1</source>
            <translation>КУДА %1</translation>
        </message>
        <message>
            <source>CURRENT CUE — manual advance only</source>
            <translation>ТЕКУЩИЙ ПУНКТ — только вручную</translation>
        </message>
        <message>
            <source>No cue live</source>
            <translation>Ничего нет в эфире</translation>
        </message>
        <message>
            <source>CURRENT CUE — AUTO-ADVANCING IN</source>
            <translation>ТЕКУЩИЙ ПУНКТ — АВТОПЕРЕХОД ЧЕРЕЗ</translation>
        </message>
        <message>
            <source>No cues with auto-advance set. Add one in the cue editor (per-cue "Auto Advance" seconds).</source>
            <translation>Нет пунктов с автопереходом. Задайте его в редакторе пункта (секунды «Автопереход»).</translation>
        </message>
        <message>
            <source>AUTO-ADVANCE CUES</source>
            <translation>ПУНКТЫ С АВТОПЕРЕХОДОМ</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranscriptSection</name>
        <message>
            <source>Sermon outline, scripture references, key points…</source>
            <translation>План проповеди, ссылки на Писание, главные мысли…</translation>
        </message>
        <message>
            <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
            <translation>Черновик оператора — напоминания перед служением, правки пунктов, заметки о звуке…</translation>
        </message>
        <message>
            <source>TRANSCRIPT</source>
            <translation>РАСШИФРОВКА</translation>
        </message>
        <message>
            <source>SERMON</source>
            <translation>ПРОПОВЕДЬ</translation>
        </message>
        <message>
            <source>NOTES</source>
            <translation>ЗАМЕТКИ</translation>
        </message>
        <message>
            <source>RE-ID</source>
            <translation>ЗАНОВО</translation>
        </message>
        <message>
            <source>TRANSCRIPT IDLE</source>
            <translation>РАСШИФРОВКА ОЖИДАЕТ</translation>
        </message>
        <message>
            <source>Start detection to see live transcription</source>
            <translation>Включите распознавание, чтобы видеть расшифровку в реальном времени</translation>
        </message>
        <message>
            <source>TRANSCRIPT LIVE</source>
            <translation>РАСШИФРОВКА ИДЁТ</translation>
        </message>
        <message>
            <source>Listening…</source>
            <translation>Слушаю…</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranslationOverlayDialog</name>
        <message>
            <source>English</source>
            <translation>Английский</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Испанский</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Французский</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Немецкий</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Португальский</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Корейский</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>Китайский</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Арабский</translation>
        </message>
        <message>
            <source>Translation Overlay</source>
            <translation>Наложение перевода</translation>
        </message>
        <message>
            <source>TRANSLATION OVERLAY</source>
            <translation>НАЛОЖЕНИЕ ПЕРЕВОДА</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>ТЕКСТ</translation>
        </message>
        <message>
            <source>LANGUAGE</source>
            <translation>ЯЗЫК</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>ПОЛОЖЕНИЕ</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>ОФОРМЛЕНИЕ</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>ПРОСМОТР</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>ryx::TransportKeys</name>
        <message>
            <source>Next slide, or next verse of a scripture cue</source>
            <translation>Следующий слайд или следующий стих пункта Писания</translation>
        </message>
        <message>
            <source>Previous slide, or previous verse of a scripture cue</source>
            <translation>Предыдущий слайд или предыдущий стих пункта Писания</translation>
        </message>
        <message>
            <source>Slide row below</source>
            <translation>Ряд слайдов ниже</translation>
        </message>
        <message>
            <source>Slide row above</source>
            <translation>Ряд слайдов выше</translation>
        </message>
        <message>
            <source>Blank or show the output</source>
            <translation>Скрыть или показать вывод</translation>
        </message>
        <message>
            <source>Play or pause a live video</source>
            <translation>Пуск или пауза видео в эфире</translation>
        </message>
        <message>
            <source>Delete the selection</source>
            <translation>Удалить выделенное</translation>
        </message>
    </context>
    <context>
        <name>ryx::VenuesDialog</name>
        <message>
            <source>Venues</source>
            <translation>Площадки</translation>
        </message>
        <message>
            <source>VENUES</source>
            <translation>ПЛОЩАДКИ</translation>
        </message>
        <message>
            <source>New venue name…</source>
            <translation>Название новой площадки…</translation>
        </message>
        <message>
            <source>Create venue from current screen + output config</source>
            <translation>Создать площадку из текущей настройки экранов и выходов</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>Выберите площадку</translation>
        </message>
        <message>
            <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
            <translation>Или введите название слева, чтобы сохранить текущую настройку экранов и выходов как новую площадку.</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Переименовать</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Switch to this venue</source>
            <translation>Переключиться на эту площадку</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>%1 profiles</source>
            <translation>Профилей: %1</translation>
        </message>
        <message>
            <source>No venues yet.
Use the field above to capture
the current setup.</source>
            <translation>Площадок пока нет.
Сохраните текущую настройку
через поле выше.</translation>
        </message>
        <message>
            <source>Rename venue</source>
            <translation>Переименовать площадку</translation>
        </message>
        <message>
            <source>Venue name</source>
            <translation>Название площадки</translation>
        </message>
        <message>
            <source>There is already a venue called “%1”.</source>
            <translation>Площадка «%1» уже есть.</translation>
        </message>
    </context>
    <context>
        <name>ryx::VideoTransportRow</name>
        <message>
            <source>Play / pause (Space)</source>
            <translation>Пуск / пауза (Пробел)</translation>
        </message>
        <message>
            <source>Drag to scrub the live video</source>
            <translation>Перетащите, чтобы перемотать видео в эфире</translation>
        </message>
        <message>
            <source>Output volume — click to set. This shows the volume, not the signal level.</source>
            <translation>Громкость вывода — щёлкните, чтобы задать. Показывает громкость, а не уровень сигнала.</translation>
        </message>
        <message>
            <source>Loop this video</source>
            <translation>Повторять это видео</translation>
        </message>
        <message>
            <source>Mute / unmute</source>
            <translation>Звук вкл./выкл.</translation>
        </message>
    </context>
    <context>
        <name>ryx::WhatsNewDialog</name>
        <message>
            <source>What's New</source>
            <translation>Что нового</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Версия %1</translation>
        </message>
        <message>
            <source>Got it</source>
            <translation>Понятно</translation>
        </message>
    </context>
</TS>
