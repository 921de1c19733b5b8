// The screen setup's Audio tab on the null sinks of a private PulseAudio server, driven
// with real clicks: what each role and translation row shows and stores, the refusal of
// codes the router cannot key, the spatial switch hiding without forgetting, a sink
// unplugged between two rebuilds, and a system with no outputs at all.
#include "common/DialogDriver.h"
#include "common/PulseSinks.h"
#include "common/SliderHandle.h"

#include "engine/audio/AudioRouter.h"
#include "setup/ScreenSetupDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMediaDevices>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;
using ryx::AudioRouter;
using ryx::ScreenSetupDialog;

namespace {

// Opens the dialog on its Audio tab with known sinks plugged in, and compares what the page shows
// with the keys under "audio/" and the router's changed signal. AudioTab holds the dialog and
// looks controls up by object name; a change may rebuild the page, so the cases look a control up
// again after one. The store keeps a sink's id as bytes, such as "wedge", while the page shows its
// description, such as "Wedge-Mix". Sinks and router are shared by the cases, and settings are
// cleared before each.
const QString kFoh = u"House-PA"_s;
const QString kWedge = u"Wedge-Mix"_s;
const QString kRefusal = u"Use a short language code, such as es, fr or yo."_s;

// Covers the whole store, so a check that nothing was written also catches keys the case does not
// name.
QMap<QString, QVariant> allSettings()
{
    QSettings settings;
    QMap<QString, QVariant> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// The dialog on its Audio tab, reached by a click on the tab.
struct AudioTab {
    // Opens the dialog on what is stored at that moment, so a case writes its settings before it
    // makes an AudioTab.
    AudioTab()
    {
        dialog.show();
        // qFatal ends the program. A QVERIFY here would merely leave the constructor, and the case
        // would go on with a dialog that is not on screen.
        if (!QTest::qWaitForWindowExposed(&dialog))
            qFatal("the screen setup dialog was not shown");
        const QList<QToolButton*> tabs = dialog.findChildren<QToolButton*>(u"WorkspaceTab"_s);
        // The tab is picked by its place among the tab buttons;
        // openingShowsTheRouterAndWritesNothing confirms that index 1 is the audio page.
        QTest::mouseClick(tabs.at(1), Qt::LeftButton);
    }

    // The one control of that name the latest build holds; null when there is none or
    // an earlier build left one behind.
    template <class W>
    W* one(const QString& name)
    {
        // A widget given to deleteLater() remains a child of the page until its delete event runs.
        // Without settling first, the search could find the old and the new control under one
        // name.
        settle();
        const QList<W*> found = dialog.m_audioPage->findChildren<W*>(name);
        // The count is printed because the null alone would not tell "none" from "two".
        if (found.size() != 1) {
            qWarning("%lld controls named %s", qlonglong(found.size()), qPrintable(name));
            return nullptr;
        }
        return found.first();
    }
    template <class W>
    bool none(const QString& name)
    {
        // Hidden widgets are counted too, so true means the control does not exist, not that it is
        // out of sight.
        settle();
        return dialog.m_audioPage->findChildren<W*>(name).isEmpty();
    }

    // The codes of the translation rows, top to bottom.
    QStringList rowCodes()
    {
        // Goes through the page's layout and not findChildren, because the layout's order is the
        // order on screen.
        settle();
        QStringList codes;
        QLayout* layout = dialog.m_audioPage->layout();
        for (int i = 0; i < layout->count(); ++i) {
            QWidget* row = layout->itemAt(i)->widget();
            // Spacers and nested layouts have no widget.
            if (!row)
                continue;
            for (QToolButton* button : row->findChildren<QToolButton*>()) {
                // The prefix "audioTranslation/" is 17 characters long, so "audioTranslation/es"
                // gives "es". Rows without such a button add nothing.
                if (button->objectName().startsWith(u"audioTranslation/"_s))
                    codes << button->objectName().mid(17);
            }
        }
        return codes;
    }

    // A real press on the button, the popup answered with a click on the entry.
    bool choose(QToolButton* button, const QString& entry)
    {
        // The driver is told its answer before the click: a button with an instant popup runs the
        // menu inside the press, so mouseClick does not return until the menu has closed.
        ryx::test::DialogDriver driver;
        driver.chooseMenu({entry});
        QTest::mouseClick(button, Qt::LeftButton);
        return driver.waitAnswered();
    }

    // Replaces what the edit holds, types the text key by key and clicks the add button. A QVERIFY
    // that fails in here records the failure but leaves just this helper, and the case carries on.
    void addLanguage(const QString& text)
    {
        auto* edit = one<QLineEdit>(u"audioLanguageEdit"_s);
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, text);
        clickAdd();
    }

    // Apart from addLanguage so that a case can fill the edit itself and press the button without
    // the text being cleared and typed again. The button is found by its text.
    void clickAdd()
    {
        QPushButton* add = nullptr;
        for (auto* button : dialog.m_audioPage->findChildren<QPushButton*>())
            if (button->text() == u"Add language"_s)
                add = button;
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
    }

    // Flips whatever state the page is in, so a case has to keep count of its clicks.
    void clickSpatial()
    {
        auto* toggle = one<QAbstractButton>(u"audioSpatial"_s);
        QVERIFY(toggle);
        QTest::mouseClick(toggle, Qt::LeftButton);
    }

    // processEvents() does not carry out deferred deletes when called outside a running event
    // loop, so they are sent explicitly. They go first, so that the events handled next belong to
    // the widgets that remain.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Held by value: the dialog goes with the AudioTab, and the next case starts with a new one.
    ScreenSetupDialog dialog;
};

// Separators are dropped, so the result compares directly with a list of names. A case that cares
// about the separator checks it on the menu itself.
QStringList entries(QToolButton* button)
{
    QStringList texts;
    for (QAction* action : button->menu()->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// Pixels of the button's grab within a small distance of the colour: the stems of its text.
int pixelsNear(QWidget* widget, const QColor& colour)
{
    // Each channel may differ by 6. For #F3B761, which is 243, 183, 97, that takes red 237 to 249,
    // green 177 to 189 and blue 91 to 103. Smoothed edges that blend further into the background
    // are not counted.
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= 6 && std::abs(c.green() - colour.green()) <= 6
                && std::abs(c.blue() - colour.blue()) <= 6)
                ++count;
        }
    return count;
}

} // namespace

// Qt Test runs the slots in the order they are declared. That matters here because the sinks
// outlive a case: one that unplugs a sink has to put it back, except the last.
class SetupAudioTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSettings() needs both names to find its store, and init() uses it right after this.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        m_sinks.plug(u"foh"_s, kFoh);
        m_sinks.plug(u"wedge"_s, kWedge);
        // Loading a sink and seeing it in the device list are two moments, so the set-up waits for
        // each before anything reads the list.
        QVERIFY(ryx::test::PulseSinks::waitListed(u"wedge"_s, true));
        QVERIFY(ryx::test::PulseSinks::waitListed(u"foh"_s, true));
        m_default = QMediaDevices::defaultAudioOutput().description();
        QVERIFY(!m_default.isEmpty());
        // If the default were one of the two test sinks, a button showing "the default" could not
        // be told from one showing an assigned sink.
        QVERIFY(m_default != kFoh && m_default != kWedge);
        AudioRouter::instance();
    }

    void init() { QSettings().clear(); }

    void openingShowsTheRouterAndWritesNothing();
    void roleMenus_data();
    void roleMenus();
    void translationsSortedAndReAdded();
    void removingForgetsDeviceAndAzimuth();
    void codesThatChangeNothing_data();
    void codesThatChangeNothing();
    void spatialHidesWithoutForgetting();
    void spatialLimitShown();
    void azimuthStoredOnReleaseOnly();
    void unpluggedBetweenRebuilds();
    // Unloads every sink: last.
    void noOutputsAtAll();

private:
    ryx::test::PulseSinks m_sinks;
    QString m_default;
};

void SetupAudioTest::openingShowsTheRouterAndWritesNothing()
{
    QSettings settings;
    // The binaural role is stored while spatial audio is off: its row must be missing although its
    // key exists.
    settings.setValue(u"audio/role/binaural"_s, QByteArray("wedge"));
    settings.setValue(u"audio/translationLanguages"_s, QStringList{u"es"_s});
    settings.setValue(u"audio/translation/es"_s, QByteArray("foh"));
    settings.sync();
    const QMap<QString, QVariant> before = allSettings();
    // Placed before the dialog is built, so a signal sent during construction counts as well.
    QSignalSpy changed(AudioRouter::instance(), &AudioRouter::changed);

    AudioTab tab;
    QCOMPARE(tab.dialog.m_tabs->currentIndex(), 1);
    QCOMPARE(tab.dialog.m_tabs->currentWidget(), tab.dialog.m_audioPage);
    QStringList labels;
    // Visible labels alone, because the refusal label exists from the start and is merely hidden;
    // the check for kRefusal below relies on that.
    for (auto* label : tab.dialog.m_audioPage->findChildren<QLabel*>())
        if (label->isVisible())
            labels << label->text();
    for (const QString& text :
         {u"OUTPUT ROUTING"_s, u"Front-of-house (FOH)"_s, u"Congregation speakers — media and video audio."_s,
          u"Stage monitor"_s, u"Stage wedge / IEM feed. The same cue, its own device."_s, u"Spatial Audio"_s,
          u"HRTF-rendered positioning, through the binaural device."_s, u"TRANSLATIONS"_s, u"ES"_s,
          u"Routing only — no interpreter feed is captured yet, on either platform."_s})
        QVERIFY2(labels.contains(text), qPrintable(text));
    QVERIFY(!labels.contains(kRefusal));
    QVERIFY(!labels.contains(u"Binaural / headphones"_s));

    // Nothing assigned to front of house: the system's default output by name.
    auto* foh = tab.one<QToolButton>(u"audioRole/foh"_s);
    auto* monitor = tab.one<QToolButton>(u"audioRole/monitor"_s);
    QVERIFY(foh && monitor);
    QCOMPARE(foh->text(), m_default);
    QCOMPARE(monitor->text(), u"Off"_s);
    QCOMPARE(foh->popupMode(), QToolButton::InstantPopup);
    // White is the ordinary text colour; unpluggedBetweenRebuilds expects amber for a missing
    // device.
    QVERIFY(foh->styleSheet().contains(u"color:white;"_s));
    QVERIFY(tab.none<QToolButton>(u"audioRole/binaural"_s));
    QCOMPARE(tab.one<QToolButton>(u"audioTranslation/es"_s)->text(), kFoh);
    QVERIFY(tab.none<QSlider>(u"audioAzimuth/es"_s));
    QVERIFY(tab.one<QLineEdit>(u"audioLanguageEdit"_s)->placeholderText() == u"Language code (es, fr, yo…)"_s);

    QCOMPARE(changed.count(), 0);
    QCOMPARE(allSettings(), before);
}

// Going back to the empty choice has to remove the key, not store an empty value: "foh back to the
// default" starts from "wedge" and ends with no key. The id "gone" belongs to no sink, so that row
// starts from a device that is not there.
void SetupAudioTest::roleMenus_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QByteArray>("stored"); // before the choice
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QVariant>("key");       // after it; invalid: no key
    QTest::addColumn<QString>("shown");       // an empty text stands for the default output's
    QTest::addColumn<QString>("emptyChoice");
    QTest::newRow("foh to a sink") << u"foh"_s << QByteArray() << kFoh << QVariant(QByteArray("foh")) << kFoh
                                   << u"System default"_s;
    QTest::newRow("foh back to the default") << u"foh"_s << QByteArray("wedge") << u"System default"_s << QVariant()
                                             << QString() << u"System default"_s;
    QTest::newRow("foh from a missing sink") << u"foh"_s << QByteArray("gone") << kWedge
                                             << QVariant(QByteArray("wedge")) << kWedge << u"System default"_s;
    QTest::newRow("monitor to a sink") << u"monitor"_s << QByteArray() << kWedge << QVariant(QByteArray("wedge"))
                                       << kWedge << u"Off"_s;
    QTest::newRow("monitor off") << u"monitor"_s << QByteArray("wedge") << u"Off"_s << QVariant() << u"Off"_s
                                 << u"Off"_s;
}

void SetupAudioTest::roleMenus()
{
    QFETCH(QString, role);
    QFETCH(QByteArray, stored);
    QFETCH(QString, entry);
    QFETCH(QVariant, key);
    QFETCH(QString, shown);
    QFETCH(QString, emptyChoice);
    if (!stored.isEmpty())
        QSettings().setValue(u"audio/role/"_s + role, stored);
    AudioTab tab;
    QToolButton* button = tab.one<QToolButton>(u"audioRole/"_s + role);
    QVERIFY(button);
    QStringList devices;
    for (const QAudioDevice& device : QMediaDevices::audioOutputs())
        devices << device.description();
    // The empty choice comes first, then the devices in the order Qt lists them. entries() leaves
    // the separator out, so its place at index 1 is checked on its own.
    QCOMPARE(entries(button), QStringList{emptyChoice} + devices);
    QCOMPARE(button->menu()->actions().at(1)->isSeparator(), true);

    QSignalSpy changed(AudioRouter::instance(), &AudioRouter::changed);
    QVERIFY(tab.choose(button, entry));
    // One choice, one signal: a second would mean the router was told twice.
    QCOMPARE(changed.count(), 1);
    QSettings settings;
    QCOMPARE(settings.contains(u"audio/role/"_s + role), key.isValid());
    if (key.isValid())
        QCOMPARE(settings.value(u"audio/role/"_s + role).toByteArray(), key.toByteArray());
    // Looked up again, because the button that was clicked may have been replaced along with the
    // page.
    button = tab.one<QToolButton>(u"audioRole/"_s + role);
    QVERIFY(button);
    QCOMPARE(button->text(), shown.isEmpty() ? m_default : shown);
    // Front of house has no "Off": with nothing assigned it shows the default output.
    QVERIFY(button->text() != u"Off"_s || role != u"foh"_s);
}

void SetupAudioTest::translationsSortedAndReAdded()
{
    AudioTab tab;
    // Typed out of order, and one with capitals and spaces around it: " DE " has to become "de"
    // and sort first.
    for (const QString& code : {u"fr"_s, u" DE "_s, u"es"_s})
        tab.addLanguage(code);
    QCOMPARE(tab.rowCodes(), (QStringList{u"de"_s, u"es"_s, u"fr"_s}));
    QVERIFY(tab.one<QLineEdit>(u"audioLanguageEdit"_s)->text().isEmpty());
    QStringList codes;
    // Picks out the code labels by their shape, two characters that equal their own upper case.
    for (auto* label : tab.dialog.m_audioPage->findChildren<QLabel*>())
        if (label->text().size() == 2 && label->text() == label->text().toUpper())
            codes << label->text();
    QCOMPARE(codes, (QStringList{u"DE"_s, u"ES"_s, u"FR"_s}));

    // A translation's menu is the devices alone.
    QToolButton* es = tab.one<QToolButton>(u"audioTranslation/es"_s);
    QVERIFY(es);
    QCOMPARE(es->text(), u"No device"_s);
    // Separators count as actions, so the sizes agree only if the menu has neither a separator nor
    // an empty choice.
    QCOMPARE(es->menu()->actions().size(), QMediaDevices::audioOutputs().size());
    QVERIFY(tab.choose(es, kWedge));
    QCOMPARE(QSettings().value(u"audio/translation/es"_s).toByteArray(), QByteArray("wedge"));
    QCOMPARE(tab.one<QToolButton>(u"audioTranslation/es"_s)->text(), kWedge);

    // Adding it again keeps one row and clears its device.
    tab.addLanguage(u"ES"_s);
    // Still three and not four: "ES" is the same language as the "es" already there.
    QCOMPARE(QSettings().value(u"audio/translationLanguages"_s).toStringList().size(), 3);
    QCOMPARE(tab.rowCodes(), (QStringList{u"de"_s, u"es"_s, u"fr"_s}));
    QVERIFY(!QSettings().contains(u"audio/translation/es"_s));
    QCOMPARE(tab.one<QToolButton>(u"audioTranslation/es"_s)->text(), u"No device"_s);
}

// Stores a device and an azimuth for es and an azimuth for fr. Removing es has to take both of its
// keys and leave the one for fr alone.
void SetupAudioTest::removingForgetsDeviceAndAzimuth()
{
    QSettings settings;
    settings.setValue(u"audio/spatial"_s, true);
    settings.setValue(u"audio/translationLanguages"_s, QStringList{u"es"_s, u"fr"_s});
    settings.setValue(u"audio/translation/es"_s, QByteArray("wedge"));
    settings.setValue(u"audio/azimuth/es"_s, 40.0);
    settings.setValue(u"audio/azimuth/fr"_s, -20.0);
    AudioTab tab;
    // Shows that the stored azimuth was read, so the 0 found after adding es again means it was
    // forgotten.
    QCOMPARE(tab.one<QSlider>(u"audioAzimuth/es"_s)->value(), 40);
    QTest::mouseClick(tab.one<QToolButton>(u"audioRemove/es"_s), Qt::LeftButton);
    QCOMPARE(tab.rowCodes(), QStringList{u"fr"_s});
    settings.sync();
    QVERIFY(!settings.contains(u"audio/translation/es"_s));
    QVERIFY(!settings.contains(u"audio/azimuth/es"_s));
    QCOMPARE(settings.value(u"audio/azimuth/fr"_s).toDouble(), -20.0);

    // Adding the code again would bring back whatever the removal had left: it has to start with
    // no device and at 0, not 40.
    tab.addLanguage(u"es"_s);
    QCOMPARE(tab.rowCodes(), (QStringList{u"es"_s, u"fr"_s}));
    QCOMPARE(tab.one<QToolButton>(u"audioTranslation/es"_s)->text(), u"No device"_s);
    QCOMPARE(tab.one<QSlider>(u"audioAzimuth/es"_s)->value(), 0);
    QCOMPARE(tab.one<QSlider>(u"audioAzimuth/fr"_s)->value(), -20);
}

// Empty and blank input is ignored without a word; the other rows also show the refusal. A slash
// splits a QSettings key into groups, as a backslash does on Windows, so such a code used in a key
// could land outside its own entry.
void SetupAudioTest::codesThatChangeNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blank") << u"   "_s << false;
    QTest::newRow("a path") << u"es/../x"_s << true;
    QTest::newRow("10,000 characters") << QString(10000, u'a') << true;
    QTest::newRow("17 characters") << QString(17, u'q') << true;
    QTest::newRow("a settings group") << u"audio\\role"_s << true;
}

void SetupAudioTest::codesThatChangeNothing()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    // One language is there beforehand, so a list that was overwritten or emptied would show as
    // well as one that grew.
    QSettings().setValue(u"audio/translationLanguages"_s, QStringList{u"fr"_s});
    const QMap<QString, QVariant> before = allSettings();
    AudioTab tab;
    QSignalSpy changed(AudioRouter::instance(), &AudioRouter::changed);
    auto* edit = tab.one<QLineEdit>(u"audioLanguageEdit"_s);
    QVERIFY(edit);
    // Typing 10,000 keys takes long: a long text is pasted in.
    if (typed.size() > 100)
        edit->setText(typed);
    else
        QTest::keyClicks(edit, typed);
    // Not addLanguage, which would clear the edit and type into it again.
    tab.clickAdd();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(allSettings(), before);
    // Nothing was rebuilt: the same edit, the typed text in it.
    QCOMPARE(tab.one<QLineEdit>(u"audioLanguageEdit"_s), edit);
    QCOMPARE(edit->text(), typed);
    QCOMPARE(tab.rowCodes(), QStringList{u"fr"_s});
    auto* refusal = tab.one<QLabel>(u"audioLanguageRefusal"_s);
    QVERIFY(refusal);
    // The label exists with its text whether or not the code was refused, and visibility alone
    // tells the two apart. That is why one() finds it in rows that show nothing.
    QCOMPARE(refusal->isVisible(), refused);
    QCOMPARE(refusal->text(), kRefusal);
    if (!refused)
        return;
    // Until the next change.
    tab.addLanguage(u"es"_s);
    // An accepted code has to work straight after a refused one, and takes the message away.
    QCOMPARE(tab.rowCodes(), (QStringList{u"es"_s, u"fr"_s}));
    QVERIFY(!tab.one<QLabel>(u"audioLanguageRefusal"_s)->isVisible());
}

void SetupAudioTest::spatialHidesWithoutForgetting()
{
    QSettings settings;
    settings.setValue(u"audio/role/binaural"_s, QByteArray("wedge"));
    settings.setValue(u"audio/translationLanguages"_s, QStringList{u"fr"_s, u"es"_s});
    // The two fractions tell truncation from the alternatives: rounding would turn 45.7 into 46,
    // and rounding down would turn -30.2 into -31.
    settings.setValue(u"audio/azimuth/fr"_s, 45.7);
    settings.setValue(u"audio/azimuth/es"_s, -30.2);
    AudioTab tab;
    QVERIFY(tab.none<QToolButton>(u"audioRole/binaural"_s));
    QVERIFY(tab.none<QSlider>(u"audioAzimuth/fr"_s));

    tab.clickSpatial();
    QCOMPARE(QSettings().value(u"audio/spatial"_s).toBool(), true);
    auto* binaural = tab.one<QToolButton>(u"audioRole/binaural"_s);
    QVERIFY(binaural);
    QCOMPARE(binaural->text(), kWedge);
    QCOMPARE(entries(binaural).first(), u"Off"_s);
    // Truncated toward zero on both sides.
    QCOMPARE(tab.one<QSlider>(u"audioAzimuth/fr"_s)->value(), 45);
    QCOMPARE(tab.one<QSlider>(u"audioAzimuth/es"_s)->value(), -30);
    QCOMPARE(tab.one<QSlider>(u"audioAzimuth/es"_s)->toolTip(), u"Where this voice sits around the listener."_s);

    tab.clickSpatial();
    QCOMPARE(QSettings().value(u"audio/spatial"_s).toBool(), false);
    // The controls must be gone, not hidden, while the keys behind them stay.
    QVERIFY(tab.none<QToolButton>(u"audioRole/binaural"_s));
    QVERIFY(tab.none<QSlider>(u"audioAzimuth/fr"_s));
    QVERIFY(tab.none<QSlider>(u"audioAzimuth/es"_s));
    settings.sync();
    QCOMPARE(settings.value(u"audio/role/binaural"_s).toByteArray(), QByteArray("wedge"));
    // The slider held 45, so finding 45.7 shows that its whole number was not written back when
    // the rows went away.
    QCOMPARE(settings.value(u"audio/azimuth/fr"_s).toDouble(), 45.7);
    QCOMPARE(settings.value(u"audio/azimuth/es"_s).toDouble(), -30.2);

    tab.clickSpatial();
    // The page is built from the kept keys again, so device and position return without being set
    // anew.
    QCOMPARE(tab.one<QToolButton>(u"audioRole/binaural"_s)->text(), kWedge);
    QCOMPARE(tab.one<QSlider>(u"audioAzimuth/fr"_s)->value(), 45);
}

// Headphones on a device other than the default output hear no spatial sound: the tab says
// so under their row, and not once they are the default output or off.
void SetupAudioTest::spatialLimitShown()
{
    // The wedge is known not to be the default output, as initTestCase checks, so it serves as the
    // device that hears nothing.
    QSettings settings;
    settings.setValue(u"audio/spatial"_s, true);
    settings.setValue(u"audio/role/binaural"_s, QByteArray("wedge"));
    AudioTab tab;
    auto* limit = tab.one<QLabel>(u"audioSpatialLimit"_s);
    QVERIFY(limit);
    QVERIFY(limit->isVisible());
    QCOMPARE(limit->text(), u"Spatial audio plays only on the computer's default sound output, so these headphones "
                            "stay silent. To hear it, make them the default output in the system's sound settings."_s);

    // Choosing the default output has to remove the label altogether; none() would still find one
    // that was merely hidden.
    QVERIFY(tab.choose(tab.one<QToolButton>(u"audioRole/binaural"_s), m_default));
    QCOMPARE(tab.one<QToolButton>(u"audioRole/binaural"_s)->text(), m_default);
    QVERIFY(tab.none<QLabel>(u"audioSpatialLimit"_s));
    QVERIFY(tab.choose(tab.one<QToolButton>(u"audioRole/binaural"_s), u"Off"_s));
    QVERIFY(tab.none<QLabel>(u"audioSpatialLimit"_s));
}

// A drag passes through many values. The slider follows them, but the store and the router hear of
// the last one alone, when the button is let go.
void SetupAudioTest::azimuthStoredOnReleaseOnly()
{
    QSettings settings;
    settings.setValue(u"audio/spatial"_s, true);
    settings.setValue(u"audio/translationLanguages"_s, QStringList{u"es"_s});
    AudioTab tab;
    tab.dialog.resize(1400, tab.dialog.height()); // room for a long drag
    AudioTab::settle();
    QSlider* slider = tab.one<QSlider>(u"audioAzimuth/es"_s);
    QVERIFY(slider);
    QCOMPARE(slider->value(), 0);
    QSignalSpy changed(AudioRouter::instance(), &AudioRouter::changed);
    // The press has to land on the handle, because elsewhere on the groove it need not start a
    // drag; isSliderDown() confirms that it took hold.
    const QPoint from = ryx::test::sliderHandleRect(slider).center();
    QTest::mousePress(slider, Qt::LeftButton, {}, from);
    QVERIFY(slider->isSliderDown());
    QTest::mouseMove(slider, from + QPoint(slider->width() / 4, 0));
    QTest::mouseMove(slider, from + QPoint(slider->width() / 3, 0));
    // Read from the slider and not worked out, since the value for a distance depends on the
    // style's geometry. It has to be above 0, or the checks below would prove nothing.
    const int dragged = slider->value();
    QVERIFY2(dragged > 0, qPrintable(QString::number(dragged)));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!QSettings().contains(u"audio/azimuth/es"_s));

    // Let go where the last move ended, so the release adds no movement and the stored value is
    // the one read above.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, from + QPoint(slider->width() / 3, 0));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(QSettings().value(u"audio/azimuth/es"_s).toDouble(), double(dragged));
    // No rebuild: the slider under the pointer is still the one.
    QCOMPARE(tab.one<QSlider>(u"audioAzimuth/es"_s), slider);
}

void SetupAudioTest::unpluggedBetweenRebuilds()
{
    QSettings settings;
    settings.setValue(u"audio/role/monitor"_s, QByteArray("wedge"));
    settings.setValue(u"audio/translationLanguages"_s, QStringList{u"es"_s});
    settings.setValue(u"audio/translation/es"_s, QByteArray("wedge"));
    AudioTab tab;
    QCOMPARE(tab.one<QToolButton>(u"audioRole/monitor"_s)->text(), kWedge);
    QCOMPARE(tab.one<QToolButton>(u"audioTranslation/es"_s)->text(), kWedge);

    m_sinks.unplug(u"wedge"_s);
    QVERIFY(ryx::test::PulseSinks::waitListed(u"wedge"_s, false));
    // Read at build time only: nothing follows the device list until the next change.
    QCOMPARE(tab.one<QToolButton>(u"audioRole/monitor"_s)->text(), kWedge);
    // Flipped just to make the page build itself again; the spatial setting plays no part in what
    // follows.
    tab.clickSpatial();

    auto* monitor = tab.one<QToolButton>(u"audioRole/monitor"_s);
    auto* foh = tab.one<QToolButton>(u"audioRole/foh"_s);
    QVERIFY(monitor && foh);
    // The two kinds of row differ here: a role says that its device is missing, while a
    // translation falls back to "No device". Both keep their stored key.
    QCOMPARE(monitor->text(), u"Assigned device not connected"_s);
    QVERIFY(monitor->styleSheet().contains(u"color:#f3b761;"_s, Qt::CaseInsensitive));
    const QColor amber(u"#F3B761"_s);
    // The style sheet shows what colour was asked for, the pixels what was painted. Front of
    // house, whose device is present, is the counterpart and must have none.
    QVERIFY2(pixelsNear(monitor, amber) > 20, qPrintable(QString::number(pixelsNear(monitor, amber))));
    QCOMPARE(pixelsNear(foh, amber), 0);
    // The missing sink is named by the message, not offered as an entry that could be chosen.
    QVERIFY(!entries(monitor).contains(kWedge));
    QCOMPARE(tab.one<QToolButton>(u"audioTranslation/es"_s)->text(), u"No device"_s);
    settings.sync();
    QCOMPARE(settings.value(u"audio/role/monitor"_s).toByteArray(), QByteArray("wedge"));
    QCOMPARE(settings.value(u"audio/translation/es"_s).toByteArray(), QByteArray("wedge"));

    // Another choice replaces the missing one.
    QVERIFY(tab.choose(monitor, kFoh));
    QCOMPARE(QSettings().value(u"audio/role/monitor"_s).toByteArray(), QByteArray("foh"));
    QCOMPARE(tab.one<QToolButton>(u"audioRole/monitor"_s)->text(), kFoh);
    QCOMPARE(pixelsNear(tab.one<QToolButton>(u"audioRole/monitor"_s), amber), 0);

    // The sinks are shared with the cases after this one, so the wedge is put back and waited for.
    m_sinks.plug(u"wedge"_s, kWedge);
    QVERIFY(ryx::test::PulseSinks::waitListed(u"wedge"_s, true));
}

void SetupAudioTest::noOutputsAtAll()
{
    // The server's own default sink was loaded at its start, not by m_sinks.
    const QString modules = QString::fromUtf8(ryx::test::PulseSinks::pactl({u"list"_s, u"short"_s, u"modules"_s}));
    // Each line of the short list is tab-separated and starts with the module's number, which
    // unload-module takes: "23", a tab, the module's name, a tab and its arguments gives "23".
    for (const QString& line : modules.split(u'\n'))
        if (line.contains(u"sink_name=default_out"_s))
            ryx::test::PulseSinks::pactl({u"unload-module"_s, line.section(u'\t', 0, 0)});
    m_sinks.unplug(u"foh"_s);
    m_sinks.unplug(u"wedge"_s);
    for (const QString& name : {u"default_out"_s, u"foh"_s, u"wedge"_s})
        QVERIFY(ryx::test::PulseSinks::waitListed(name, false));
    // waitListed checked the three names; this waits until no output of any name is left.
    QTRY_VERIFY(QMediaDevices::audioOutputs().isEmpty());
    QSettings().setValue(u"audio/translationLanguages"_s, QStringList{u"es"_s});

    AudioTab tab;
    auto* foh = tab.one<QToolButton>(u"audioRole/foh"_s);
    auto* monitor = tab.one<QToolButton>(u"audioRole/monitor"_s);
    QVERIFY(foh && monitor);
    QCOMPARE(foh->text(), u"System default"_s);
    // With no default output to name, the button falls back to the wording of its empty choice,
    // which is also the one entry left.
    QCOMPARE(entries(foh), QStringList{u"System default"_s});
    QCOMPARE(monitor->text(), u"Off"_s);
    QCOMPARE(entries(monitor), QStringList{u"Off"_s});
    // A translation's menu has no empty choice, so without devices it has no entries at all.
    QVERIFY(tab.one<QToolButton>(u"audioTranslation/es"_s)->menu()->actions().isEmpty());
}

// The cases build widgets, which need a QApplication and not just a QCoreApplication.
KELVANE_PULSE_TEST_MAIN_WITH(QApplication, SetupAudioTest)
#include "tst_audio.moc"
