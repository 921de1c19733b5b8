// Editors that hold a copy of a song cue while open, against a change of the same record
// made meanwhile from outside: a phone through a real remote server on loopback, or a
// second editor. The open editor then edits and saves; the outside change must be kept
// (taken in with the editor's notice), and cue and library song must agree on it and on the
// open editor's own edit.
#include "dialogs/AddCueDialog.h"
#include "dialogs/ArrangementEditorDialog.h"
#include "dialogs/CreateSongDialog.h"
#include "editors/LookEditorDialog.h"
#include "editors/ReflowEditorDialog.h"
#include "editors/StageDisplayLayoutEditor.h"
#include "editors/StageEditorDialog.h"
#include "editors/StageLayoutCanvas.h"
#include "editors/lowerthirds/LowerThirdForm.h"
#include "editors/lowerthirds/LowerThirdsDialog.h"
#include "editors/theme/ThemeEditorDialog.h"

#include "ReflowTestSupport.h"
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "engine/screens/StageLayoutForOutput.h"
#include "model/service/Song.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteServer.h"
#include "model/service/SongTiming.h"
#include "render/canvas/ObjectCanvasWidget.h"
#include "workspaces/edit/SlideGridDialog.h"
#include "workspaces/timing/LearnTimingDialog.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QWebSocket>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

using reflowtest::settle;
using reflowtest::shown;
using reflowtest::texts;
using reflowtest::typeAtEnd;

// "label: line|line" per section, as the cue shows its slides.
QStringList shown(const Song& song)
{
    QStringList out;
    for (const SongSection& section : song.sections)
        out.append(section.label + u": "_s + section.lines.join(u'|'));
    return out;
}

SongSection section(const QString& id, const QString& label, const QStringList& lines)
{
    SongSection result(id);
    result.label = label;
    result.lines = lines;
    return result;
}

// Types right after the first `anchor` in the editor's text; a line feed is the Return key.
void typeAfter(QPlainTextEdit* edit, const QString& anchor, const QString& text)
{
    edit->setFocus();
    QTextCursor found = edit->document()->find(anchor);
    QVERIFY2(!found.isNull(), qPrintable(anchor));
    found.clearSelection();
    edit->setTextCursor(found);
    const QStringList parts = text.split(u'\n');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, parts.at(i));
    }
}

// Shown and on screen, as a person opens it.
bool opened(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

QPushButton* buttonNamed(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// A phone on the server, its greeting through.
struct Phone {
    QWebSocket socket;
    QStringList received;

    bool open(quint16 port)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& t) { received.append(t); });
        socket.open(QUrl(u"ws://127.0.0.1:%1/"_s.arg(port)));
        return QTest::qWaitFor([this] { return heard(u"cues"_s); }, 10000);
    }
    bool heard(const QString& type) const
    {
        return std::any_of(received.begin(), received.end(), [&](const QString& m) {
            return QJsonDocument::fromJson(m.toUtf8()).object().value("type"_L1).toString() == type;
        });
    }
};

enum class Outside { Phone, SecondEditor };
// Which section the open editor edits: one the outside change left alone, or the same.
enum class Touches { Other, Same };

// Song "s" (Verse 1, Chorus) in the library, its cue live, a remote server on loopback.
struct LiveSong {
    KelvaneEngine engine;
    RemoteAccessStore access;
    std::unique_ptr<RemoteServer> server;
    int rev = 0;

    bool start()
    {
        Song hymn(u"s"_s);
        hymn.title = u"Amazing Grace"_s;
        hymn.sections = {section(u"v1"_s, u"Verse 1"_s, {u"Amazing grace"_s}),
                         section(u"c"_s, u"Chorus"_s, {u"My chains"_s})};
        rev = engine.createSong(hymn).rev;
        engine.addSongCue(u"s"_s);
        engine.goLiveAt(int(engine.runningOrder.size()) - 1, 0);
        access.setAutoApprove(true);
        server = std::make_unique<RemoteServer>(&engine, nullptr, &access);
        server->responderFactory = [](QObject*) -> MdnsResponder* { return nullptr; };
        return server->start(0);
    }

    // A phone saves the song with a bridge between verse and chorus and a second verse line.
    bool phoneAddsABridge()
    {
        Phone phone;
        if (!phone.open(server->serverPort()))
            return false;
        phone.socket.sendTextMessage(
            uR"({"type":"updateSong","id":"s","baseRev":%1,"song":{"sections":[)"
            uR"({"id":"v1","label":"Verse 1","lines":["Amazing grace","how sweet the sound"]},)"
            uR"({"id":"b","label":"Bridge","lines":["Oh"]},{"id":"c","label":"Chorus","lines":["My chains"]}]}})"_s
                .arg(rev));
        return QTest::qWaitFor([&] { return phone.heard(u"songSaved"_s); }, 10000);
    }

    // The same change typed into the library song editor, in another window.
    bool songEditorAddsABridge()
    {
        CreateSongDialog editor(&engine, nullptr, u"s"_s);
        if (!opened(editor))
            return false;
        auto* lyrics = editor.findChild<QPlainTextEdit*>();
        typeAfter(lyrics, u"Amazing grace"_s, u"\nhow sweet the sound\n\nBridge\nOh"_s);
        QTest::mouseClick(buttonNamed(&editor, u"Save Song"_s), Qt::LeftButton);
        return editor.result() == QDialog::Accepted;
    }
    bool changeFrom(Outside outside) { return outside == Outside::Phone ? phoneAddsABridge() : songEditorAddsABridge(); }
};

} // namespace

Q_DECLARE_METATYPE(Outside)
Q_DECLARE_METATYPE(Touches)

class ConcurrentEditsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { enginetest::useApplicationNames(); }

    void reflow_data()
    {
        QTest::addColumn<Outside>("outside");
        QTest::addColumn<QStringList>("cue"); // after the open editor's save, and the library song then
        // The phone adds a bridge and a line; the song's cue is rebuilt with new slides.
        QTest::newRow("phone's song route")
            << Outside::Phone
            << QStringList{u"Verse 1: Amazing grace|how sweet the sound!"_s, u"Bridge: Oh"_s, u"Chorus: My chains"_s};
        // Another Reflow on the same cue saves its edit of the chorus first.
        QTest::newRow("a second editor")
            << Outside::SecondEditor << QStringList{u"Verse 1: Amazing grace!"_s, u"Chorus: My chains?"_s};
    }

    void reflow()
    {
        QFETCH(Outside, outside);
        QFETCH(QStringList, cue);
        enginetest::resetLibrary();
        LiveSong live;
        QVERIFY(live.start());
        KelvaneEngine& engine = live.engine;

        ReflowEditorDialog open(&engine, nullptr, u"s"_s);
        QVERIFY(opened(open));
        QSignalSpy announced(&engine, &KelvaneEngine::presentationChanged);

        if (outside == Outside::Phone) {
            QVERIFY(live.phoneAddsABridge());
            typeAtEnd(texts(&open).at(0), u"!"_s);
        } else {
            ReflowEditorDialog second(&engine, nullptr, u"s"_s);
            QVERIFY(opened(second));
            typeAtEnd(texts(&second).at(1), u"?"_s);
            QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 1, 2000);
            second.accept();
            typeAtEnd(texts(&open).at(0), u"!"_s);
        }
        QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 2, 5000); // the outside change, then this save
        open.accept();
        settle();

        QCOMPARE(shown(*engine.cueById(u"s"_s)), cue);
        QCOMPARE(shown(*engine.songById(u"s"_s)), cue);
        // The editor said the cue had changed under it.
        bool noticed = false;
        for (QLabel* label : open.findChildren<QLabel*>(u"ReflowNotice"_s))
            noticed = noticed || label->text().contains(u"changed elsewhere"_s);
        QVERIFY(noticed);
    }

    // The library song editor, open while the same song is saved elsewhere. Edits to other
    // sections merge by section id and save; an edit of the same section gives way, the
    // form shows the stored version with a notice, and saving again keeps it.
    void songEditor_data()
    {
        QTest::addColumn<Outside>("outside");
        QTest::addColumn<Touches>("touches");
        QTest::addColumn<QStringList>("song"); // library song, and so the cue, at the end
        const QStringList phone{u"Verse 1: Amazing grace|how sweet the sound"_s, u"Bridge: Oh"_s, u"Chorus: My chains"_s};
        QTest::newRow("phone, other section")
            << Outside::Phone << Touches::Other
            << QStringList{phone.at(0), phone.at(1), u"Chorus: My chains are gone"_s};
        QTest::newRow("phone, same section") << Outside::Phone << Touches::Same << phone;
        QTest::newRow("second editor, other section")
            << Outside::SecondEditor << Touches::Other
            << QStringList{u"Verse 1: Amazing grace|how sweet"_s, u"Chorus: My chains are gone"_s};
        QTest::newRow("second editor, same section")
            << Outside::SecondEditor << Touches::Same
            << QStringList{u"Verse 1: Amazing grace|how sweet"_s, u"Chorus: My chains"_s};
    }

    void songEditor()
    {
        QFETCH(Outside, outside);
        QFETCH(Touches, touches);
        QFETCH(QStringList, song);
        enginetest::resetLibrary();
        LiveSong live;
        QVERIFY(live.start());
        KelvaneEngine& engine = live.engine;

        CreateSongDialog open(&engine, nullptr, u"s"_s);
        QVERIFY(opened(open));
        auto* lyrics = open.findChild<QPlainTextEdit*>();
        QVERIFY(lyrics);

        if (outside == Outside::Phone) {
            QVERIFY(live.phoneAddsABridge());
        } else {
            CreateSongDialog second(&engine, nullptr, u"s"_s);
            QVERIFY(opened(second));
            auto* theirs = second.findChild<QPlainTextEdit*>();
            typeAfter(theirs, u"Amazing grace"_s, u"\nhow sweet"_s);
            QTest::mouseClick(buttonNamed(&second, u"Save Song"_s), Qt::LeftButton);
            QCOMPARE(second.result(), int(QDialog::Accepted));
        }
        settle();
        if (touches == Touches::Other)
            typeAfter(lyrics, u"My chains"_s, u" are gone"_s);
        else
            typeAfter(lyrics, u"Amazing grace"_s, u"!"_s);
        QTest::mouseClick(buttonNamed(&open, u"Save Song"_s), Qt::LeftButton);
        settle();

        if (touches == Touches::Same) {
            QVERIFY(open.isVisible());
            QCOMPARE(shown(*engine.songById(u"s"_s)), song); // nothing written over the other change
            auto* notice = open.findChild<QLabel*>(u"SongEditorNotice"_s);
            QVERIFY(notice && notice->isVisible());
            QVERIFY(notice->text().contains(u"changed elsewhere"_s));
            QVERIFY(notice->text().contains(u"“Verse 1”"_s));
            QVERIFY(!lyrics->toPlainText().contains(u"Amazing grace!"_s));
            QTest::mouseClick(buttonNamed(&open, u"Save Song"_s), Qt::LeftButton);
            settle();
        }
        QCOMPARE(open.result(), int(QDialog::Accepted));
        QCOMPARE(shown(*engine.songById(u"s"_s)), song);
        QCOMPARE(reflowtest::shown(*engine.cueById(u"s"_s)), song);
    }

    // The slide grid takes slides live while open: after the song's cue is rebuilt from
    // outside with a bridge before the chorus, the tile shown as the chorus takes the
    // chorus live, not whatever now stands at its old position.
    void slideGrid_data()
    {
        QTest::addColumn<Outside>("outside");
        QTest::newRow("phone's song route") << Outside::Phone;
        QTest::newRow("song editor") << Outside::SecondEditor;
    }

    void slideGrid()
    {
        QFETCH(Outside, outside);
        enginetest::resetLibrary();
        LiveSong live;
        QVERIFY(live.start());
        SlideGridDialog grid(&live.engine, u"s"_s);
        QVERIFY(opened(grid));

        QVERIFY(live.changeFrom(outside));
        settle();
        const QList<QToolButton*> tiles = grid.findChildren<QToolButton*>(u"SlideTile"_s);
        QToolButton* chorus = nullptr;
        for (QToolButton* tile : tiles) {
            for (QLabel* caption : tile->findChildren<QLabel*>())
                chorus = caption->text() == u"Chorus"_s ? tile : chorus;
        }
        QVERIFY(chorus);
        QTest::mouseClick(chorus, Qt::LeftButton);
        QCOMPARE(live.engine.liveSlide().sectionLabel, u"Chorus"_s);
        QCOMPARE(live.engine.liveSlide().lines, QStringList{u"My chains"_s});
        QCOMPARE(tiles.size(), 3);
        auto* notice = grid.findChild<QLabel*>(u"SlideGridNotice"_s);
        QVERIFY(notice && notice->isVisible() && notice->text().contains(u"changed elsewhere"_s));
    }

    // Learn Timing holds its marks by slide position: after the cue is rebuilt from outside
    // with a bridge before the chorus, the chorus's mark is saved for the chorus.
    void learnTiming_data() { slideGrid_data(); }

    void learnTiming()
    {
        QFETCH(Outside, outside);
        enginetest::resetLibrary();
        LiveSong live;
        QVERIFY(live.start());
        LearnTimingDialog open(&live.engine, nullptr, u"s"_s);
        QVERIFY(opened(open));
        for (const QString& mark : {u"Mark Slide 1"_s, u"Mark Slide 2"_s}) {
            QPushButton* button = buttonNamed(&open, mark);
            QVERIFY2(button, qPrintable(mark));
            QTest::mouseClick(button, Qt::LeftButton);
        }

        QVERIFY(live.changeFrom(outside));
        settle();
        QVERIFY(buttonNamed(&open, u"Mark Slide 2"_s)); // the bridge is the one slide without a mark
        QTest::mouseClick(buttonNamed(&open, u"Save"_s), Qt::LeftButton);
        QCOMPARE(open.result(), int(QDialog::Accepted));
        const SongTiming saved = loadSongTiming(songTimingKey(*live.engine.cueById(u"s"_s)));
        QCOMPARE(saved.slides, (QList<int>{0, 2}));
        auto* notice = open.findChild<QLabel*>(u"LearnTimingNotice"_s);
        QVERIFY(notice && notice->text().contains(u"changed elsewhere"_s));
    }

    // The arrangement editor's working order names sections by position: a phone that puts
    // a bridge before the chorus must not turn a tapped chorus into the bridge.
    void arrangements()
    {
        enginetest::resetLibrary();
        LiveSong live;
        QVERIFY(live.start());
        ArrangementEditorDialog open(&live.engine, u"s"_s);
        QVERIFY(opened(open));
        const auto palette = [&open] { return open.findChildren<QToolButton*>(u"paletteSection"_s); };
        QCOMPARE(palette().size(), 2);
        for (const int section : {0, 1, 0})
            QTest::mouseClick(palette().at(section), Qt::LeftButton);
        QCOMPARE(open.order(), (QList<int>{0, 1, 0}));

        QVERIFY(live.phoneAddsABridge());
        settle();
        QCOMPARE(palette().size(), 3);
        QCOMPARE(open.order(), (QList<int>{0, 2, 0}));
        auto* notice = open.findChild<QLabel*>(u"ArrangementNotice"_s);
        QVERIFY(notice && notice->isVisible() && notice->text().contains(u"changed elsewhere"_s));

        QLineEdit* name = open.findChild<QLineEdit*>(u"nameEdit"_s);
        QVERIFY(name);
        QTest::keyClicks(name, u"Sunday"_s);
        QTest::keyClick(name, Qt::Key_Return);
        const Cue* cue = live.engine.cueById(u"s"_s);
        QVERIFY(cue && !cue->arrangements.isEmpty());
        QStringList labels;
        for (const int entry : cue->arrangements.last().order)
            labels << cue->slides.value(entry).sectionLabel;
        QCOMPARE(cue->arrangements.last().name, u"Sunday"_s);
        QCOMPARE(labels, (QStringList{u"Verse 1"_s, u"Chorus"_s, u"Verse 1"_s}));
        QCOMPARE(shown(*live.engine.songById(u"s"_s)),
                 (QStringList{u"Verse 1: Amazing grace|how sweet the sound"_s, u"Bridge: Oh"_s, u"Chorus: My chains"_s}));
    }

private:
    static void sharedRecordRows()
    {
        QTest::addColumn<bool>("samePart");
        QTest::newRow("different parts") << false;
        QTest::newRow("the same part") << true;
    }

    // The editor says its record changed elsewhere, and whether the two changes overlapped.
    static void checkNotice(QWidget& editor, const QString& name, bool overlapped)
    {
        auto* notice = editor.findChild<QLabel*>(name);
        QVERIFY(notice && notice->isVisible() && notice->text().contains(u"changed in another window"_s));
        QCOMPARE(notice->text().contains(u"the other change is shown"_s), overlapped);
    }

    static void showAndWait(QWidget& window)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // The look's theme for every screen, picked in its box.
    static void chooseTheme(LookEditorDialog& editor, const QString& themeId)
    {
        auto* box = editor.findChild<QComboBox*>(u"lookTheme"_s);
        QVERIFY(box);
        const int index = box->findData(themeId);
        QVERIFY(index >= 0);
        box->setCurrentIndex(index);
    }

    // The stage slot with the id clicked on the canvas, given that font size as an inspector
    // edit would.
    static void setSlotFontSize(StageDisplayLayoutEditor& editor, const QString& id, double size)
    {
        StageLayoutCanvas* canvas = editor.canvas();
        const QList<StageElement>& elements = canvas->layout().objects;
        const auto slot = std::find_if(elements.begin(), elements.end(),
                                       [&](const StageElement& e) { return e.id == id; });
        QVERIFY(slot != elements.end());
        QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->elementRect(*slot).center().toPoint());
        QVERIFY(canvas->selectedElement() && canvas->selectedElement()->id == id);
        canvas->selectedElement()->fontSize = size;
        emit canvas->changed();
    }

    static double slotFontSize(const StageLayout& layout, const QString& id)
    {
        for (const StageElement& element : layout.objects)
            if (element.id == id)
                return element.fontSize;
        return -1;
    }

    // The lower thirds window with "lt1" open in its form.
    static LowerThirdForm* openLowerThird(LowerThirdsDialog& window)
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return nullptr;
        window.selectById(u"lt1"_s);
        return window.findChild<LowerThirdForm*>();
    }

    // Clicks the stage editor's object and replaces its text in the inspector, as typed.
    static void retypeObjectText(StageEditorDialog& editor, int index, const QString& text)
    {
        ObjectCanvasWidget* canvas = editor.canvas();
        QTest::mouseClick(canvas, Qt::LeftButton, {},
                          canvas->toWidget(canvas->objects().at(index).rect).center().toPoint());
        QCoreApplication::processEvents();
        QLineEdit* field = nullptr;
        for (QLineEdit* edit : editor.findChildren<QLineEdit*>(u"text"_s))
            if (edit->isVisible())
                field = edit;
        QVERIFY(field);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(canvas->objects().at(index).text, text);
    }

    static void typeInto(LowerThirdForm* form, const QString& field, const QString& text)
    {
        auto* edit = form->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, text);
    }

private slots:
    // Theme, look: a second editor window changes the same record, then the open one saves.
    // Touching different parts both are kept; touching the same, the other window's value is
    // shown with the notice and kept.
    void themeEditor_data() { sharedRecordRows(); }
    void themeEditor()
    {
        QFETCH(bool, samePart);
        enginetest::resetLibrary();
        LiveSong live;
        QVERIFY(live.start());
        KelvaneEngine& engine = live.engine;
        const QString themeId = engine.activeTheme.id;

        ThemeEditorDialog open(&engine);
        showAndWait(open);
        QVERIFY(ThemeEditorDialog::hasObject(open.canvas, 0));
        const QString objectId = open.canvas->objects().at(0).id;
        const QString templateId = open.editedTheme.slides.at(open.currentTemplateIndex).id;
        ThemeEditorDialog::editableObject(open.canvas, 0).color = QColor(200, 0, 0);

        {
            ThemeEditorDialog second(&engine);
            showAndWait(second);
            second.canvas->backgroundColor = QColor(1, 2, 3);
            if (samePart)
                ThemeEditorDialog::editableObject(second.canvas, 0).color = QColor(0, 0, 200);
            QTest::mouseClick(second.findChild<QPushButton*>(u"saveThemeButton"_s), Qt::LeftButton);
        }
        checkNotice(open, u"ThemeNotice"_s, samePart);

        QTest::mouseClick(open.findChild<QPushButton*>(u"saveThemeButton"_s), Qt::LeftButton);
        settle();
        // What the live song's screen is drawn with.
        const Theme& onAir = engine.themeOrActive(QString());
        QCOMPARE(onAir.id, themeId);
        QCOMPARE(onAir.background, QColor(1, 2, 3));
        const auto shownTemplate = std::find_if(onAir.slides.begin(), onAir.slides.end(),
                                                [&](const ContentTemplate& t) { return t.id == templateId; });
        QVERIFY(shownTemplate != onAir.slides.end());
        const auto object = std::find_if(shownTemplate->objects.begin(), shownTemplate->objects.end(),
                                         [&](const ThemeObject& o) { return o.id == objectId; });
        QVERIFY(object != shownTemplate->objects.end());
        QCOMPARE(object->color, samePart ? QColor(0, 0, 200) : QColor(200, 0, 0));
    }

    void lookEditor_data() { sharedRecordRows(); }
    void lookEditor()
    {
        QFETCH(bool, samePart);
        enginetest::resetLibrary();
        LiveSong live;
        QVERIFY(live.start());
        KelvaneEngine& engine = live.engine;
        Theme evening;
        evening.id = u"evening"_s;
        evening.name = u"Evening"_s;
        engine.upsertTheme(evening);
        Theme morning = evening;
        morning.id = u"morning"_s;
        morning.name = u"Morning"_s;
        engine.upsertTheme(morning);
        Look look;
        look.id = u"L1"_s;
        look.name = u"Sunday"_s;
        engine.upsertLook(look);
        engine.setActiveLook(look.id);

        LookEditorDialog open(&engine, nullptr);
        showAndWait(open);
        QLineEdit* name = open.findChild<QLineEdit*>(u"lookName"_s);
        QVERIFY(name);
        if (samePart)
            chooseTheme(open, u"morning"_s);
        else
            QTest::keyClicks(name, u" Evening"_s);

        {
            LookEditorDialog second(&engine, nullptr);
            showAndWait(second);
            chooseTheme(second, u"evening"_s);
            QTest::mouseClick(second.findChild<QPushButton*>(u"lookSave"_s), Qt::LeftButton);
        }
        checkNotice(open, u"LookNotice"_s, samePart);

        QTest::mouseClick(open.findChild<QPushButton*>(u"lookSave"_s), Qt::LeftButton);
        settle();
        QCOMPARE(engine.looks.size(), 1);
        QCOMPARE(engine.looks.first().name, samePart ? u"Sunday"_s : u"Sunday Evening"_s);
        QCOMPARE(engine.looks.first().globalThemeID, u"evening"_s);
        // The live song's screen follows the active look's theme.
        QVERIFY(!engine.screenModel.screens.isEmpty());
        QCOMPARE(engine.themeIdForScreen(engine.screenModel.screens.first().id), u"evening"_s);
    }


    // The stage layout editor writes only on Make Live or a save, so it looks at what is
    // stored then: a change the other window made to other slots is saved with its own; one
    // to the same slot is shown and this save waits for the operator.
    void stageLayoutEditor_data() { sharedRecordRows(); }
    void stageLayoutEditor()
    {
        QFETCH(bool, samePart);
        enginetest::resetLibrary();
        QSettings().remove(u"stage"_s);
        LiveSong live;
        QVERIFY(live.start());
        KelvaneEngine& engine = live.engine;

        StageDisplayLayoutEditor open;
        connect(&open, &StageDisplayLayoutEditor::layoutMadeLive, &engine, &KelvaneEngine::setLiveStageLayout);
        showAndWait(open);
        setSlotFontSize(open, u"current"_s, 99);
        {
            StageDisplayLayoutEditor second;
            connect(&second, &StageDisplayLayoutEditor::layoutMadeLive, &engine, &KelvaneEngine::setLiveStageLayout);
            showAndWait(second);
            setSlotFontSize(second, samePart ? u"current"_s : u"ai-conf"_s, 77);
            QTest::mouseClick(second.findChild<QPushButton*>(u"stageMakeLive"_s), Qt::LeftButton);
        }
        auto* makeLive = open.findChild<QPushButton*>(u"stageMakeLive"_s);
        QTest::mouseClick(makeLive, Qt::LeftButton);
        checkNotice(open, u"StageLayoutNotice"_s, samePart);
        if (samePart) // the operator has looked: the second press saves what is shown
            QTest::mouseClick(makeLive, Qt::LeftButton);

        const StageLayout onStage = stageLayoutForOutput(engine, QString());
        QCOMPARE(slotFontSize(onStage, u"current"_s), samePart ? 77.0 : 99.0);
        QCOMPARE(slotFontSize(onStage, u"ai-conf"_s), samePart ? 24.0 : 77.0);
    }

    // The lower third on air is edited in one window while another saves it.
    void lowerThirdsEditor_data() { sharedRecordRows(); }
    void lowerThirdsEditor()
    {
        QFETCH(bool, samePart);
        enginetest::resetLibrary();
        LiveSong live;
        QVERIFY(live.start());
        KelvaneEngine& engine = live.engine;
        LowerThird speaker;
        speaker.id = u"lt1"_s;
        speaker.title = u"Jane"_s;
        speaker.subtitle = u"Pastor"_s;
        engine.upsertLowerThird(speaker);
        engine.fireLowerThird(u"lt1"_s);

        LowerThirdsDialog open(&engine);
        LowerThirdForm* form = openLowerThird(open);
        QVERIFY(form);
        typeInto(form, u"title"_s, u" Doe"_s);
        {
            LowerThirdsDialog second(&engine);
            LowerThirdForm* other = openLowerThird(second);
            QVERIFY(other);
            if (samePart)
                typeInto(other, u"title"_s, u" Smith"_s);
            else
                typeInto(other, u"subtitle"_s, u" of Music"_s);
            QTest::mouseClick(other->findChild<QPushButton*>(u"Primary"_s), Qt::LeftButton);
        }
        checkNotice(open, u"LowerThirdNotice"_s, samePart);

        form = qobject_cast<LowerThirdForm*>(open.findChild<QStackedWidget*>()->currentWidget());
        QVERIFY(form);
        QTest::mouseClick(form->findChild<QPushButton*>(u"Primary"_s), Qt::LeftButton);
        settle();
        QCOMPARE(engine.lowerThirds.size(), 1);
        // What the audience sees: the lower third on air.
        const LowerThird* onAir = engine.lowerThirdById(engine.onAirLowerThirdId);
        QVERIFY(onAir);
        QCOMPARE(onAir->title, samePart ? u"Jane Smith"_s : u"Jane Doe"_s);
        QCOMPARE(onAir->subtitle, samePart ? u"Pastor"_s : u"Pastor of Music"_s);
    }

    // The free-form stage editor also writes only on Make Live. Its stored objects carry no
    // ids from older layouts, so both windows must still tell the objects apart.
    void stageEditor_data() { sharedRecordRows(); }
    void stageEditor()
    {
        QFETCH(bool, samePart);
        const QString key = u"stage/customLayout"_s;
        QSettings().remove(u"stage"_s);
        QSettings().setValue(key, QByteArray(R"([{"kind":0,"text":"{{lyrics}}","x":0.1,"y":0.1,"w":0.3,"h":0.2},)"
                                             R"({"kind":0,"text":"{{clock}}","x":0.6,"y":0.6,"w":0.3,"h":0.2}])"));

        StageEditorDialog open;
        showAndWait(open);
        retypeObjectText(open, 0, u"Now: {{lyrics}}"_s);
        {
            StageEditorDialog second;
            showAndWait(second);
            retypeObjectText(second, samePart ? 0 : 1, u"Time {{clock}}"_s);
            QTest::mouseClick(buttonNamed(&second, u"Make Live"_s), Qt::LeftButton);
        }
        QPushButton* makeLive = buttonNamed(&open, u"Make Live"_s);
        QVERIFY(makeLive);
        QTest::mouseClick(makeLive, Qt::LeftButton);
        checkNotice(open, u"StageEditorNotice"_s, samePart);
        if (samePart) // the operator has looked: the second press saves what is shown
            QTest::mouseClick(makeLive, Qt::LeftButton);

        QStringList stored;
        for (const QJsonValue& object : QJsonDocument::fromJson(QSettings().value(key).toByteArray()).array())
            stored << object.toObject().value("text"_L1).toString();
        QCOMPARE(stored, samePart ? (QStringList{u"Time {{clock}}"_s, u"{{clock}}"_s})
                                  : (QStringList{u"Now: {{lyrics}}"_s, u"Time {{clock}}"_s}));
        // Reopened, the editor shows what was stored.
        StageEditorDialog reopened;
        QStringList shownTexts;
        for (const CanvasObject& object : reopened.canvas()->objects())
            shownTexts << object.text;
        QCOMPARE(shownTexts, stored);
    }

    // The Edit Cue window copies the live song's cue when it opens, and a phone or the song
    // editor adds a bridge meanwhile. A title edit is saved beside the new slides; a slide
    // text edit meets them, so they are shown with the notice and the next save keeps them.
    void cueEditor_data()
    {
        QTest::addColumn<Outside>("outside");
        QTest::addColumn<bool>("samePart");
        QTest::newRow("phone, title") << Outside::Phone << false;
        QTest::newRow("phone, slides") << Outside::Phone << true;
        QTest::newRow("song editor, title") << Outside::SecondEditor << false;
        QTest::newRow("song editor, slides") << Outside::SecondEditor << true;
    }
    void cueEditor()
    {
        QFETCH(Outside, outside);
        QFETCH(bool, samePart);
        enginetest::resetLibrary();
        LiveSong live;
        QVERIFY(live.start());
        AddCueDialog open(&live.engine, nullptr, live.engine.cueById(u"s"_s));
        showAndWait(open);
        QPlainTextEdit* slidesText = nullptr;
        for (QPlainTextEdit* edit : open.findChildren<QPlainTextEdit*>())
            if (edit->isVisible() && edit->toPlainText().contains(u"Amazing grace"_s))
                slidesText = edit;
        QVERIFY(slidesText);
        if (samePart) {
            typeAfter(slidesText, u"My chains"_s, u" are gone"_s);
        } else {
            QLineEdit* title = nullptr;
            for (QLineEdit* edit : open.findChildren<QLineEdit*>())
                if (edit->text() == u"Amazing Grace"_s)
                    title = edit;
            QVERIFY(title);
            title->selectAll();
            QTest::keyClicks(title, u"Sunday Hymn"_s);
        }

        QVERIFY(live.changeFrom(outside));
        settle();
        QTest::mouseClick(buttonNamed(&open, u"Save Cue"_s), Qt::LeftButton);
        if (samePart) {
            QVERIFY(open.result() != QDialog::Accepted);
            checkNotice(open, u"CueNotice"_s, true);
            QVERIFY(slidesText->toPlainText().contains(u"Oh"_s));
            QTest::mouseClick(buttonNamed(&open, u"Save Cue"_s), Qt::LeftButton);
        }
        QCOMPARE(open.result(), QDialog::Accepted);
        settle();

        const Cue* cue = live.engine.cueById(u"s"_s);
        QVERIFY(cue);
        QCOMPARE(cue->title, samePart ? u"Amazing Grace"_s : u"Sunday Hymn"_s);
        QStringList labels;
        for (const Slide& slide : cue->slides)
            labels << slide.sectionLabel;
        QCOMPARE(labels, (QStringList{u"Verse 1"_s, u"Bridge"_s, u"Chorus"_s}));
        QCOMPARE(shown(*live.engine.songById(u"s"_s)),
                 (QStringList{u"Verse 1: Amazing grace|how sweet the sound"_s, u"Bridge: Oh"_s, u"Chorus: My chains"_s}));
    }
};

QTEST_MAIN(ConcurrentEditsTest)
#include "tst_concurrentedits.moc"
