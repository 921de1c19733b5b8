// The import wizard driven by clicks, keys and drops: its steps, its queue from the two
// choosers, drops and folder scans, the boxes a folder scan shows, the results as the run
// reports them, and what a person sees of its colours.
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "import/ImportKinds.h"
#include "importwizard/ImportRun.h"
#include "importwizard/ImportWizardDialog.h"
#include "importwizard/ImportWorkers.h"
#include "render/widgets/Fonts.h"

#include "common/DialogDriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using ryx::ImportWizardDialog;

namespace {

// Writes the file (its folders first); a name ending in "/" makes only the folder.
QString make(const QString& root, const QString& relative, const QByteArray& bytes = "x")
{
    // A trailing slash selects the folder branch. Its result is cleaned, so
    // "ProPresenter/Playlists/" comes back ending in "Playlists"; callers that cut off the last
    // path component count on that.
    const QString path = QDir(root).filePath(relative);
    if (relative.endsWith(u'/')) {
        QDir().mkpath(path);
        return QDir::cleanPath(path);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too. The process aborts here because a fixture that was
    // never written would otherwise look like a fault of the wizard. The file closes on return, so
    // its bytes are on disk before the caller uses the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Item texts from top to bottom, so that one comparison covers the wording, the number and the
// order of the lines.
QStringList lines(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Finds the button at any depth below the wizard. It aborts rather than return null, which is why
// callers use the result unchecked.
QPushButton* button(QWidget* wizard, const QString& objectName)
{
    auto* found = wizard->findChild<QPushButton*>(objectName);
    if (!found)
        qFatal("no button %s", qPrintable(objectName));
    return found;
}

// Unlike button(), this and the two lookups below do not check for a missing widget; their callers
// dereference the result directly.
QListWidget* sourceList(QWidget* wizard)
{
    return wizard->findChild<QListWidget*>(u"sourceList"_s);
}

QListWidget* resultsList(QWidget* wizard)
{
    return wizard->findChild<QListWidget*>(u"resultsList"_s);
}

QString countText(QWidget* wizard)
{
    return wizard->findChild<QLabel*>(u"queueCount"_s)->text();
}

// A wizard without an engine, shown, deleted when it closes (as the shell opens it).
QPointer<ImportWizardDialog> openWizard()
{
    // On the heap, because WA_DeleteOnClose deletes the dialog when it closes. The QPointer
    // returned turns null at that moment, and tests use this to see that the dialog is really
    // gone.
    auto* wizard = new ImportWizardDialog(nullptr);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->show();
    // A window that is not exposed in time gives a warning only; the test carries on with it.
    if (!QTest::qWaitForWindowExposed(wizard))
        qWarning("wizard not exposed");
    return wizard;
}

// Queues the paths and waits for their scan: how many were new, or -1 when it never ended.
int addAndWait(ImportWizardDialog* wizard, const QStringList& paths)
{
    // The spy has to exist before the call. wait() counts only signals that arrive while it runs,
    // so the signal must come through the event loop and not from inside addPaths(). The first
    // signal is taken as the answer, so no earlier scan may still be under way when this is
    // called.
    QSignalSpy added(wizard, &ImportWizardDialog::pathsAdded);
    wizard->addPaths(paths);
    if (!added.wait(20000))
        return -1;
    return added.first().first().toInt();
}

// Deletes what a test left open.
struct WizardCloser {
    // A failed check returns from the test function early, and the destructor still removes the
    // dialog. If the dialog has already deleted itself, the pointer is null and the delete does
    // nothing. Declare the closer after the temporary folder and the engine, so that the wizard
    // goes before them.
    QPointer<ImportWizardDialog> wizard;
    ~WizardCloser() { delete wizard.data(); }
};

// Answers the wizard's choosers from a queue, recording what each was asked.
struct ScriptedChooser {
    // One entry for each expected request, taken from the front. With none left the answer is an
    // empty list, which stands for a cancelled chooser.
    QList<QStringList> answers;
    QList<ImportWizardDialog::ChooserRequest> asked;

    ScriptedChooser()
    {
        // The hook is set on the class, not on one wizard, and it holds this object's address. The
        // destructor therefore has to take it out again, or the next chooser would call into a
        // dead object.
        ImportWizardDialog::setPathChooser([this](QWidget*, const ImportWizardDialog::ChooserRequest& request) {
            asked << request;
            return answers.isEmpty() ? QStringList() : answers.takeFirst();
        });
    }
    ~ScriptedChooser() { ImportWizardDialog::setPathChooser({}); }
};

// An empty list gives a drag that carries text and no URLs. A string starting with "/" becomes a
// local file URL and anything else is parsed as written, so an https string stays remote. The
// caller owns the result.
QMimeData* urlsMime(const QStringList& urls)
{
    auto* mime = new QMimeData;
    if (urls.isEmpty()) {
        mime->setText(u"Amazing grace"_s);
        return mime;
    }
    QList<QUrl> list;
    for (const QString& url : urls)
        list << (url.startsWith(u'/') ? QUrl::fromLocalFile(url) : QUrl(url));
    mime->setUrls(list);
    return mime;
}

// A drag entering over `target` (a widget inside the wizard), then the drop; whether each
// was accepted.
QPair<bool, bool> dragAndDrop(QWidget* target, QMimeData* mime)
{
    // The events are sent directly to the middle of the widget, without a real drag by the window
    // system. Qt passes drag events up the parent chain, so the target may be a child of the
    // dialog that takes the drop.
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // Sent whatever the enter event answered, so the two results are independent: a drag may be
    // let in and its drop still refused.
    QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

QColor pixelAt(const QImage& shot, QWidget* wizard, QWidget* child, QPoint inside)
{
    // Widget positions are in logical pixels and the screenshot is in device pixels. At a ratio of
    // 2, the point (10, 5) in the wizard is read at (20, 10) in the image.
    const QPoint at = child->mapTo(wizard, inside);
    const qreal ratio = shot.devicePixelRatio();
    return shot.pixelColor(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)));
}

} // namespace

// Qt Test runs the slots in the order declared here. A slot ending in _data supplies rows to the
// one without the suffix, which then runs once for each row. Every test makes its own temporary
// folder and wizard, so the settings and the library are what could carry over between them.
class ImportWizardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Done before anything else, because a QSettings made without arguments finds its store by
        // the application's names.
        enginetest::useApplicationNames();
        ryx::registerBundledFonts();
        QSettings().setValue(u"prefs/language"_s, u"en"_s);
        ryx::forgetInterfaceLanguage();
    }

    void cleanup()
    {
        // Runs after every test and every data row, failed ones included. Without it the "ar" row
        // of captionSpacing would leave Arabic set for later tests, which compare English texts.
        QSettings().setValue(u"prefs/language"_s, u"en"_s);
        ryx::forgetInterfaceLanguage();
    }

    void stepTable();
    void withoutEngineEveryLineIsSkipped();
    void choosers();
    void drops_data();
    void drops();
    void droppedProPresenterHomeIsOneItem();
    void scansOffTheGuiThread();
    void folders_data();
    void folders();
    void colours();
    void captionSpacing_data();
    void captionSpacing();
    void importsIntoTheEngine();
    void closingCancelsTheRun_data();
    void closingCancelsTheRun();
};

// Takes one wizard through steps 0 to 3 and back again, comparing the whole visible state after
// each move. There is no engine, yet the run still passes through all its steps, because skipped
// items count as done.
void ImportWizardTest::stepTable()
{
    QTemporaryDir dir;
    const QString grace = make(dir.path(), u"Grace.cho"_s, "{title: Amazing Grace}\nAmazing grace\n");
    const QString easter = make(dir.path(), u"Easter.pro7"_s);
    const QString talk = make(dir.path(), u"talk.pdf"_s, "%PDF-1.4\n%%EOF\n");
    const QString hymn = make(dir.path(), u"hymn.mp3"_s);

    WizardCloser closer{openWizard()};
    ImportWizardDialog* wizard = closer.wizard;
    auto* pages = wizard->findChild<QStackedWidget*>(u"wizardPages"_s);
    QPushButton* back = button(wizard, u"backButton"_s);
    QPushButton* next = button(wizard, u"Primary"_s);
    // One expected state. Steps 2 and 3 share "resultsPage", so the step number and the Done
    // button's enabled state are what tell a run in progress from a finished one.
    struct Row {
        int step;
        const char* page;
        bool back;
        const char* next;
        bool nextEnabled;
    };
    // A failing QCOMPARE returns only from this lambda. The failure is recorded, but the test goes
    // on to its next line.
    const auto check = [&](const Row& row) {
        QCOMPARE(wizard->step(), row.step);
        QCOMPARE(pages->currentWidget()->objectName(), QString::fromLatin1(row.page));
        QCOMPARE(back->isEnabled(), row.back);
        QCOMPARE(next->text(), QString::fromLatin1(row.next));
        QCOMPARE(next->isEnabled(), row.nextEnabled);
    };

    check({0, "sourcePage", false, "Next", false});
    QCOMPARE(countText(wizard), u"0 files queued"_s);
    QCOMPARE(addAndWait(wizard, {grace}), 1);
    QCOMPARE(countText(wizard), u"1 file queued"_s);
    check({0, "sourcePage", false, "Next", true});
    // The one already queued is not counted again.
    QCOMPARE(addAndWait(wizard, {grace, easter, talk}), 2);
    QCOMPARE(countText(wizard), u"3 files queued"_s);
    // The lines follow the order of adding. Grace.cho was sent again together with the two new
    // files and keeps its first place.
    QCOMPARE(lines(sourceList(wizard)), (QStringList{u"Grace.cho   —   CHORDPRO"_s, u"Easter.pro7   —   PROPRESENTER7"_s,
                                                     u"talk.pdf   —   PDF"_s}));

    QTest::mouseClick(next, Qt::LeftButton);
    check({1, "previewPage", true, "Import", true});
    QTest::mouseClick(back, Qt::LeftButton);
    check({0, "sourcePage", false, "Next", true});
    // Adding goes back to SOURCE from any step before the run.
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(addAndWait(wizard, {hymn}), 1);
    check({0, "sourcePage", false, "Next", true});
    QCOMPARE(countText(wizard), u"4 files queued"_s);

    QTest::mouseClick(next, Qt::LeftButton);
    // Each line arrives with its item, and the bar counts the items done so far.
    auto* progress = wizard->findChild<QProgressBar*>(u"importProgress"_s);
    // The line count is read inside the signal handler, at the moment the bar moves. {3, 3} means
    // the third line was already shown when the bar reached 3; a bar that moved ahead of its line
    // would give {3, 2}.
    QList<QPair<int, int>> seen; // bar value, lines shown
    connect(progress, &QProgressBar::valueChanged, this,
            [&](int value) { seen << qMakePair(value, int(resultsList(wizard)->count())); });
    QTest::mouseClick(next, Qt::LeftButton);
    // Checked before the event loop is next spun, while the run cannot yet have reported its end.
    // The same holds for the clicks below, which must leave the step at 2.
    check({2, "resultsPage", false, "Done", false});
    QVERIFY(progress->isVisible());
    QVERIFY(!progress->isTextVisible());
    // Four items were queued: Grace, Easter, talk and hymn.
    QCOMPARE(progress->maximum(), 4);
    // The wait cursor is the dialog's own: the main window stays usable.
    QCOMPARE(wizard->cursor().shape(), Qt::WaitCursor);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // Neither button interrupts the run.
    QTest::mouseClick(back, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(wizard->step(), 2);

    QTRY_COMPARE(wizard->step(), 3);
    check({3, "resultsPage", false, "Done", true});
    // Five pairs for four items. A progress bar starts below its minimum, so setting it to 0 is
    // already a change and gives the first pair.
    QCOMPARE(seen, (QList<QPair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    QVERIFY(!progress->isVisible());
    QCOMPARE(wizard->cursor().shape(), Qt::ArrowCursor);
    // Back on SUMMARY does nothing; Done closes with the accepted result.
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(wizard->step(), 3);
    // The spy has to be in place before the click, since the dialog finishes during it.
    QSignalSpy finished(wizard, &QDialog::finished);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    // The deletion asked for by WA_DeleteOnClose is deferred to the event loop, hence the polling
    // and not a plain check.
    QTRY_VERIFY(closer.wizard.isNull());
}

void ImportWizardTest::withoutEngineEveryLineIsSkipped()
{
    QTemporaryDir dir;
    // Libraries and Playlists side by side are what make this folder a ProPresenter home in the
    // test.
    make(dir.path(), u"ProPresenter/Libraries/Default/Song.pro7"_s);
    // make() returns ".../ProPresenter/Playlists"; taking the sections up to the second last
    // leaves ".../ProPresenter", the home itself.
    const QString home = make(dir.path(), u"ProPresenter/Playlists/"_s).section(u'/', 0, -2);
    // The first seven are kinds the wizard can import, so they are skipped for want of a library.
    // The last three are refused for their kind, and that reason is the one given even though the
    // library is missing as well.
    const QStringList queue = {
        make(dir.path(), u"Be Thou My Vision.pro6"_s),
        make(dir.path(), u"Grace.cho"_s, "{title: Amazing Grace}\n"),
        make(dir.path(), u"deck.pptx"_s),
        make(dir.path(), u"talk.key"_s),
        make(dir.path(), u"cross.png"_s),
        make(dir.path(), u"Easter.pro7"_s),
        home,
        make(dir.path(), u"bible.xml"_s, "<bible/>"),
        make(dir.path(), u"sermon.json"_s, "{}"),
        make(dir.path(), u"hymn.mp3"_s),
    };
    WizardCloser closer{openWizard()};
    ImportWizardDialog* wizard = closer.wizard;
    // All ten are new, which also shows that files of an unsupported kind are queued and not
    // turned away when added. Their refusal appears only in the results.
    QCOMPARE(addAndWait(wizard, queue), 10);
    QPushButton* next = button(wizard, u"Primary"_s);
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QTRY_COMPARE(wizard->step(), 3);
    QCOMPARE(lines(resultsList(wizard)), (QStringList{
                                             u"• Skipped Be Thou My Vision.pro6 — no library available"_s,
                                             u"• Skipped Grace.cho — no library available"_s,
                                             u"• Skipped deck.pptx — no library available"_s,
                                             u"• Skipped talk.key — no library available"_s,
                                             u"• Skipped cross.png — no library available"_s,
                                             u"• Skipped Easter.pro7 — no library available"_s,
                                             u"• Skipped ProPresenter — no library available"_s,
                                             u"• Skipped bible.xml — Kelvane can't import this kind of file"_s,
                                             u"• Skipped sermon.json — Kelvane can't import this kind of file"_s,
                                             u"• Skipped hymn.mp3 — Kelvane can't import this kind of file"_s,
                                         }));
    QVERIFY(!button(wizard, u"backButton"_s)->isEnabled());
}

// Both add buttons go through the scripted chooser, first with no answers, which means cancelled,
// then with one answer of two files.
void ImportWizardTest::choosers()
{
    QTemporaryDir dir;
    const QString grace = make(dir.path(), u"Grace.cho"_s);
    const QString easter = make(dir.path(), u"Easter.pro7"_s);
    ScriptedChooser chooser;
    WizardCloser closer{openWizard()};
    ImportWizardDialog* wizard = closer.wizard;

    // Cancelled, both of them: nothing is added and nothing is said.
    QTest::mouseClick(button(wizard, u"addFilesButton"_s), Qt::LeftButton);
    QTest::mouseClick(button(wizard, u"addFolderButton"_s), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(wizard->queuedPaths(), QStringList());
    QVERIFY(wizard->findChildren<QMessageBox*>().isEmpty());
    QCOMPARE(chooser.asked.size(), 2);
    QCOMPARE(chooser.asked.at(0).folder, false);
    QCOMPARE(chooser.asked.at(0).title, u"Add files to import"_s);
    // Compared with the function that builds the filter and not with a literal, so a new import
    // kind needs no change here.
    QCOMPARE(chooser.asked.at(0).nameFilter, ryx::ImportKinds::fileDialogFilter());
    // The file chooser is given no start folder, while the folder chooser starts in the user's
    // documents folder.
    QCOMPARE(chooser.asked.at(0).startFolder, QString());
    QCOMPARE(chooser.asked.at(1).folder, true);
    QCOMPARE(chooser.asked.at(1).title, u"Choose a ProPresenter folder"_s);
    QCOMPARE(chooser.asked.at(1).startFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    // A file taken by the button and again by a drop is queued once.
    chooser.answers = {{grace, easter}};
    QTest::mouseClick(button(wizard, u"addFilesButton"_s), Qt::LeftButton);
    QTRY_VERIFY(!wizard->isScanning());
    QCOMPARE(wizard->queuedPaths(), (QStringList{grace, easter}));
    // The drop event does not take ownership of its data, so the test keeps it alive through the
    // call and frees it afterwards.
    std::unique_ptr<QMimeData> mime(urlsMime({easter}));
    // Accepted although the file is already queued. A drop is judged by what it carries; the
    // duplicate is dropped later, when the scan's finds are added to the queue.
    QCOMPARE(dragAndDrop(wizard->findChild<QLabel*>(u"dropHint"_s), mime.get()), qMakePair(true, true));
    QTRY_VERIFY(!wizard->isScanning());
    QCOMPARE(wizard->queuedPaths(), (QStringList{grace, easter}));
    QCOMPARE(countText(wizard), u"2 files queued"_s);
}

void ImportWizardTest::drops_data()
{
    QTest::addColumn<QStringList>("urls"); // "/..." a file in the test's folder; none: a text drag
    QTest::addColumn<bool>("onPreview");
    QTest::addColumn<bool>("entered");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QStringList>("queued"); // besides the one queued first

    // The rows separate two decisions. Entering needs URLs of some sort, while the drop needs at
    // least one local file. So "remote only" is let in and then refused, and "local and remote" is
    // accepted but queues the local file alone.
    QTest::newRow("local file") << QStringList{u"/Grace.cho"_s} << false << true << true
                                << QStringList{u"Grace.cho"_s};
    QTest::newRow("local and remote") << QStringList{u"https://example.org/Holy.cho"_s, u"/Grace.cho"_s} << false
                                      << true << true << QStringList{u"Grace.cho"_s};
    QTest::newRow("remote only") << QStringList{u"https://example.org/Holy.cho"_s} << false << true << false
                                 << QStringList();
    QTest::newRow("no urls") << QStringList() << false << false << false << QStringList();
    // Once the wizard has left SOURCE, the same local file is refused both on entering and on
    // dropping.
    QTest::newRow("on PREVIEW") << QStringList{u"/Grace.cho"_s} << true << false << false << QStringList();
}

void ImportWizardTest::drops()
{
    QFETCH(QStringList, urls);
    QFETCH(bool, onPreview);
    QFETCH(bool, entered);
    QFETCH(bool, dropped);
    QFETCH(QStringList, queued);
    QTemporaryDir dir;
    // Queued first in every row, because Next stays disabled on an empty queue and the PREVIEW row
    // could not leave SOURCE.
    const QString first = make(dir.path(), u"Easter.pro7"_s);
    make(dir.path(), u"Grace.cho"_s);
    // Changes the fetched copy in place: "/Grace.cho" becomes a path inside the temporary folder,
    // while https addresses do not start with a slash and stay as they are.
    for (QString& url : urls) {
        if (url.startsWith(u'/'))
            url = dir.path() + url;
    }
    WizardCloser closer{openWizard()};
    ImportWizardDialog* wizard = closer.wizard;
    addAndWait(wizard, {first});
    if (onPreview)
        QTest::mouseClick(button(wizard, u"Primary"_s), Qt::LeftButton);
    const int step = wizard->step();

    // Over the results-free source list, the hint, or the preview's label: anywhere on the dialog.
    QWidget* target = onPreview ? wizard->findChild<QWidget*>(u"previewPage"_s) : sourceList(wizard)->viewport();
    std::unique_ptr<QMimeData> mime(urlsMime(urls));
    QCOMPARE(dragAndDrop(target, mime.get()), qMakePair(entered, dropped));
    // Passes at once when the drop was refused, since no scan was started.
    QTRY_VERIFY(!wizard->isScanning());
    QStringList expected{first};
    for (const QString& name : std::as_const(queued))
        expected << dir.filePath(name);
    QCOMPARE(wizard->queuedPaths(), expected);
    // No drop, accepted or refused, moves the wizard to another step.
    QCOMPARE(wizard->step(), step);
}

void ImportWizardTest::droppedProPresenterHomeIsOneItem()
{
    QTemporaryDir dir;
    // Two presentations lie inside, yet the home must be queued as a single item. Listing Easter
    // and Grace separately would mean that the scan had walked into it.
    make(dir.path(), u"ProPresenter/Libraries/Default/Easter.pro7"_s);
    make(dir.path(), u"ProPresenter/Libraries/Default/Grace.pro"_s);
    make(dir.path(), u"ProPresenter/Playlists/"_s);
    const QString home = dir.filePath(u"ProPresenter"_s);
    WizardCloser closer{openWizard()};
    ImportWizardDialog* wizard = closer.wizard;
    std::unique_ptr<QMimeData> mime(urlsMime({home}));
    QCOMPARE(dragAndDrop(sourceList(wizard)->viewport(), mime.get()), qMakePair(true, true));
    QTRY_VERIFY(!wizard->isScanning());
    QCOMPARE(wizard->queuedPaths(), QStringList{home});
    QCOMPARE(lines(sourceList(wizard)), QStringList{u"ProPresenter   —   PROPRESENTER HOME"_s});
    // The count is of queue entries, so a whole home folder reads as one file.
    QCOMPARE(countText(wizard), u"1 file queued"_s);
}

// Adding returns at once: the walk and the format words are a worker's, the queue fills on
// the GUI thread when a scan ends, scans end in the order asked for, and a wizard closed
// while its scan walks drops what the scan finds.
void ImportWizardTest::scansOffTheGuiThread()
{
    QTemporaryDir dir;
    const QString grace = make(dir.path(), u"Sunday/Grace.pro7"_s);
    const QString holy = make(dir.path(), u"Sunday/Holy.pro7"_s);
    const QString easter = make(dir.path(), u"Easter.pro7"_s);
    WizardCloser closer{openWizard()};
    ImportWizardDialog* wizard = closer.wizard;
    QSignalSpy added(wizard, &ImportWizardDialog::pathsAdded);
    // Two scans are asked for with no event loop between them. The second repeats Grace, which the
    // first finds by walking the folder, so the duplicate can be seen only when the second scan's
    // finds reach the queue.
    wizard->addPaths({dir.filePath(u"Sunday"_s)});
    wizard->addPaths({easter, grace});
    // Nothing is queued yet, because a scan's result can reach the queue only once the event loop
    // runs.
    QCOMPARE(wizard->queuedPaths(), QStringList());
    QVERIFY(wizard->isScanning());
    QVERIFY(!button(wizard, u"Primary"_s)->isEnabled());
    QCOMPARE(wizard->cursor().shape(), Qt::WaitCursor);
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    QTRY_COMPARE(added.count(), 2);
    // The first scan adds Grace and Holy, which makes 2. The second brings Easter and the Grace
    // already queued, which makes 1.
    QCOMPARE(added.at(0).at(0).toInt(), 2);
    QCOMPARE(added.at(1).at(0).toInt(), 1);
    QCOMPARE(wizard->queuedPaths(), (QStringList{grace, holy, easter}));
    QCOMPARE(lines(sourceList(wizard)), (QStringList{u"Grace.pro7   —   PROPRESENTER7"_s, u"Holy.pro7   —   PROPRESENTER7"_s,
                                                     u"Easter.pro7   —   PROPRESENTER7"_s}));
    QVERIFY(!wizard->isScanning());
    QVERIFY(button(wizard, u"Primary"_s)->isEnabled());
    QCOMPARE(wizard->cursor().shape(), Qt::ArrowCursor);

    // A second wizard is deleted right after it asked for a scan, while the worker may still be
    // walking the folder.
    QPointer<ImportWizardDialog> gone = openWizard();
    gone->addPaths({dir.path()});
    delete gone.data();
    // The worker has to finish before the temporary folder goes. processEvents() then delivers
    // whatever result it had posted, which must not touch the deleted wizard.
    ryx::importWorkers().waitForDone();
    QCoreApplication::processEvents();
    QVERIFY(gone.isNull());
}

void ImportWizardTest::folders_data()
{
    QTest::addColumn<QString>("chosen");       // the folder chosen, inside the test's folder
    QTest::addColumn<QStringList>("files");    // made inside it; "…/" a folder only
    QTest::addColumn<QStringList>("before");   // queued before the folder is chosen
    QTest::addColumn<QStringList>("queue");    // afterwards, "." the chosen folder itself
    QTest::addColumn<QString>("box");          // title, a line break, then its text; "" none

    // The file itself counts as a level. Seven folders and Eight.pro make eight, the deepest that
    // is searched; these eight folders and Nine.pro make nine.
    const QString nineDown = u"1/2/3/4/5/6/7/8/"_s;
    // Of the three files only the .pro is a presentation. The .docx and .rtf are passed over
    // without a box, since something was found.
    QTest::newRow("three levels down")
        << u"Music"_s << QStringList{u"a/b/c/Grace.pro"_s, u"a/order.docx"_s, u"a/b/notes.rtf"_s} << QStringList()
        << QStringList{u"a/b/c/Grace.pro"_s} << QString();
    QTest::newRow("eight levels, never nine")
        << u"Deep"_s << QStringList{u"1/2/3/4/5/6/7/Eight.pro"_s, nineDown + u"Nine.pro"_s} << QStringList()
        << QStringList{u"1/2/3/4/5/6/7/Eight.pro"_s} << QString();
    // The 3 are Grace, Holy and the picture, and the 1 already listed is Grace, which keeps its
    // place at the front. The new finds follow by name regardless of case: cross comes before
    // Holy, though a capital H would sort before a small c.
    QTest::newRow("pictures count, some known")
        << u"Sunday"_s << QStringList{u"Grace.pro7"_s, u"Holy.pro7"_s, u"cross.png"_s}
        << QStringList{u"Grace.pro7"_s} << QStringList{u"Grace.pro7"_s, u"cross.png"_s, u"Holy.pro7"_s}
        << u"Folder added\nFound 3 presentation(s); 1 were already on the list."_s;
    QTest::newRow("all new, no box") << u"Evening"_s << QStringList{u"Abide.pro7"_s, u"candle.jpg"_s}
                                     << QStringList() << QStringList{u"Abide.pro7"_s, u"candle.jpg"_s} << QString();
    // Named as the file system spells it, markup and all.
    QTest::newRow("nothing found")
        << u"<b>Notes</b> & more"_s << QStringList{u"order.docx"_s, u"sub/readme.rtf"_s} << QStringList()
        << QStringList()
        << u"Nothing found\nNo ProPresenter presentations under\n%F\n\nPresentations are .pro or .pro7 files. If "
           u"this is a ProPresenter home folder, they live under Libraries."_s;
    // The walk stops at a home folder it meets and queues that folder, so Easter.pro7 below it has
    // no entry of its own.
    QTest::newRow("a home inside")
        << u"Backup"_s << QStringList{u"ProPresenter/Libraries/Default/Easter.pro7"_s, u"ProPresenter/Media/"_s}
        << QStringList() << QStringList{u"ProPresenter"_s} << QString();
    // The program's own library folder goes in whole.
    QTest::newRow("own library folder") << u"Kelvane"_s << QStringList{u".kelvane"_s, u"Libraries/Default/x.pro7"_s}
                                        << QStringList() << QStringList{u"."_s} << QString();
}

void ImportWizardTest::folders()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, files);
    QFETCH(QStringList, before);
    QFETCH(QStringList, queue);
    QFETCH(QString, box);
    QTemporaryDir dir;
    // The row with markup in its name holds a slash, in "</b>", so its path is really two nested
    // folders, "<b>Notes<" and "b> & more" inside it. mkpath() makes both.
    const QString folder = dir.filePath(chosen);
    QDir().mkpath(folder);
    for (const QString& file : std::as_const(files))
        make(folder, file);
    const auto inFolder = [&](const QString& name) {
        return name == u"." ? folder : QDir(folder).filePath(name);
    };
    ScriptedChooser chooser;
    chooser.answers = {{folder}};
    WizardCloser closer{openWizard()};
    ImportWizardDialog* wizard = closer.wizard;
    // Added one at a time, each waited for, so the queue has a known order before the folder is
    // chosen.
    for (const QString& name : std::as_const(before))
        addAndWait(wizard, {inFolder(name)});
    QTest::mouseClick(button(wizard, u"Primary"_s), Qt::LeftButton); // to PREVIEW, or nowhere when empty

    // Created before the click that can bring up a box.
    ryx::test::DialogDriver driver;
    QTest::mouseClick(button(wizard, u"addFolderButton"_s), Qt::LeftButton);
    QTRY_VERIFY(!wizard->isScanning());
    // Rows with a file queued beforehand were on PREVIEW when the folder was added, so this also
    // shows that adding returns to SOURCE.
    QCOMPARE(wizard->step(), 0);
    const QList<QMessageBox*> boxes = wizard->findChildren<QMessageBox*>();
    if (box.isEmpty()) {
        QVERIFY(boxes.isEmpty());
    } else {
        QCOMPARE(boxes.size(), 1);
        // As rich text, the folder name with <b> in it would be read as markup and not shown as
        // spelled.
        QCOMPARE(boxes.first()->textFormat(), Qt::PlainText);
        const QString title = box.section(u'\n', 0, 0);
        QCOMPARE(boxes.first()->windowTitle(), title);
        driver.clickButton(u"OK"_s);
        QVERIFY(driver.waitAnswered());
        // mid() skips the title and the line break after it. For "Folder added", 12 characters
        // long, the text starts at position 13. %F in the expected text stands for the chosen
        // folder in the system's own path spelling.
        QCOMPARE(driver.seen(), QStringList{box.mid(title.size() + 1).replace(u"%F"_s, QDir::toNativeSeparators(folder))});
    }
    QStringList expected;
    for (const QString& name : std::as_const(queue))
        expected << inFolder(name);
    QCOMPARE(wizard->queuedPaths(), expected);
}

void ImportWizardTest::colours()
{
    QTemporaryDir dir;
    WizardCloser closer{openWizard()};
    ImportWizardDialog* wizard = closer.wizard;
    // With something queued Next is enabled, so its red is that of the active button.
    addAndWait(wizard, {make(dir.path(), u"Grace.cho"_s)});
    const QColor red(200, 16, 46);
    const QColor background(8, 8, 8);
    const QColor hairline(42, 42, 42);
    QPushButton* next = button(wizard, u"Primary"_s);
    auto* source = wizard->findChild<QLabel*>(u"stepCaption0"_s);
    auto* preview = wizard->findChild<QLabel*>(u"stepCaption1"_s);
    // Two pixels in from the left edge at half height, meant to hit the caption's fill and not its
    // letters.
    const auto captionSide = [](QLabel* caption) { return QPoint(2, caption->height() / 2); };

    QImage shot = wizard->grab().toImage();
    QCOMPARE(pixelAt(shot, wizard, next, QPoint(6, next->height() / 2)), red);
    QCOMPARE(pixelAt(shot, wizard, source, captionSide(source)), red);
    QCOMPARE(pixelAt(shot, wizard, preview, captionSide(preview)), background);
    // The hint's top border, away from its rounded corners: dashes of the hairline colour
    // with gaps of the background between them.
    auto* hint = wizard->findChild<QLabel*>(u"dropHint"_s);
    int dashPixels = 0;
    int gapPixels = 0;
    int changes = 0;
    bool lastDash = false;
    // Walks along the top row of the label, leaving out 12 pixels at each end for the rounded
    // corners.
    for (int x = 12; x < hint->width() - 12; ++x) {
        const bool dash = pixelAt(shot, wizard, hint, QPoint(x, 0)) == hairline;
        dash ? ++dashPixels : ++gapPixels;
        // The first pixel has no neighbour to compare with. lastDash starts as false, so a dash
        // there would otherwise count as a change.
        if (x > 12 && dash != lastDash)
            ++changes;
        lastDash = dash;
    }
    // A solid border would have no gaps and a missing one no dashes. A dash with gaps on both
    // sides makes two changes, so six changes mean about three separate dashes.
    QVERIFY2(dashPixels > 20 && gapPixels > 20 && changes >= 6,
             qPrintable(u"dash %1, gap %2, changes %3"_s.arg(dashPixels).arg(gapPixels).arg(changes)));

    QTest::mouseClick(next, Qt::LeftButton);
    // The earlier image is a snapshot and does not follow the wizard, so the new step needs a new
    // one.
    shot = wizard->grab().toImage();
    QCOMPARE(pixelAt(shot, wizard, source, captionSide(source)), background);
    QCOMPARE(pixelAt(shot, wizard, preview, captionSide(preview)), red);
}

void ImportWizardTest::captionSpacing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("spacing");
    QTest::newRow("en") << u"en"_s << u"Geist Mono"_s << 1.5;
    // Arabic letters join up, and extra spacing would pull the joins apart, so the expected
    // spacing is 0.
    QTest::newRow("ar") << u"ar"_s << u"Geist"_s << 0.0;
}

void ImportWizardTest::captionSpacing()
{
    QFETCH(QString, language);
    QFETCH(QString, family);
    QFETCH(qreal, spacing);
    // The language has to be in place before the wizard is built, because the fonts are read
    // straight after its constructor.
    QSettings().setValue(u"prefs/language"_s, language);
    ryx::forgetInterfaceLanguage();
    // On the stack and never shown, as fonts can be read without a window. It must not get
    // WA_DeleteOnClose.
    ImportWizardDialog wizard(nullptr);
    for (int i = 0; i < 4; ++i) {
        const QFont font = wizard.findChild<QLabel*>(u"stepCaption%1"_s.arg(i))->font();
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pixelSize(), 9);
        QCOMPARE(font.letterSpacing(), spacing);
        // The kind of spacing matters only when there is some: 1.5 has to mean pixels, not a
        // percentage. With 0 there is nothing to tell apart.
        if (spacing > 0)
            QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
    }
}

// The wizard's engine is the one its run imports into; the lines come in queue order.
void ImportWizardTest::importsIntoTheEngine()
{
    // Comes before the engine is built, since the sizes of 1 checked at the end hold only if the
    // engine starts with an empty library.
    enginetest::resetLibrary();
    QSettings().setValue(u"prefs/language"_s, u"en"_s);
    ryx::KelvaneEngine engine;
    QTemporaryDir dir;
    const QString sky = dir.filePath(u"Sky.png"_s);
    // A real picture, where tests without an engine make do with a single byte: this one is
    // actually imported.
    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(sky));
    const QString grace =
        make(dir.path(), u"Grace.cho"_s, "{title: Grace}\n{start_of_verse: Verse 1}\nAmazing grace\nhow sweet\n");

    // Built here and not by openWizard(), which passes no engine. It does not delete itself on
    // closing, so the closer does that, before the engine declared above is destroyed.
    WizardCloser closer{new ImportWizardDialog(&engine)};
    ImportWizardDialog* wizard = closer.wizard;
    wizard->show();
    QCOMPARE(addAndWait(wizard, {sky, grace}), 2);
    QPushButton* next = button(wizard, u"Primary"_s);
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(wizard->step(), 3, 20000);
    QCOMPARE(lines(resultsList(wizard)),
             (QStringList{u"✓ Imported Sky.png (Media library)"_s, u"✓ Grace.cho — Imported as song"_s}));
    // Two items came in but the running order gains one, the song, titled from its {title: Grace}
    // line. The picture goes to the media library only.
    QCOMPARE(engine.runningOrder.size(), 1);
    QCOMPARE(engine.runningOrder.first().title, u"Grace"_s);
    QCOMPARE(engine.mediaLibrary.assets.size(), 1);
}

void ImportWizardTest::closingCancelsTheRun_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close") << u"Close"_s;
    QTest::newRow("Escape") << u"Escape"_s;
    QTest::newRow("window closed") << u"window closed"_s;
}

// Closed while LibreOffice converts the first item: the dialog goes at once, the
// conversion is stopped, and neither it nor the item after it reaches the engine.
void ImportWizardTest::closingCancelsTheRun()
{
    QFETCH(QString, how);
    enginetest::resetLibrary();
    QSettings().setValue(u"prefs/language"_s, u"en"_s);
    ryx::KelvaneEngine engine;
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(u"soffice.pid"_s);
    // The script writes its own process id and then exec turns that same process into the sleep.
    // The id in the file therefore belongs to the process that must be stopped; without exec, the
    // sleep would be a child with another id.
    const QString standIn = make(dir.path(), u"soffice"_s,
                                 u"#!/bin/sh\necho $$ > '%1'\nexec sleep 60\n"_s.arg(pidFile).toUtf8());
    // make() writes a plain file, which could not be run without the execute permission.
    QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("RYX_SOFFICE", standIn.toLocal8Bit());
    // The slow item is first, so Grace.cho is still waiting when the wizard is closed and must
    // never be imported.
    const QStringList queue = {make(dir.path(), u"slow.ppt"_s, "not really a deck"),
                               make(dir.path(), u"Grace.cho"_s, "{title: Amazing Grace}\nAmazing grace\n")};

    QPointer<ImportWizardDialog> wizard = new ImportWizardDialog(&engine);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    QCOMPARE(addAndWait(wizard, queue), 2);
    QSignalSpy finished(wizard.data(), &QDialog::finished);
    QPushButton* next = button(wizard, u"Primary"_s);
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    // The shell creates the file before it writes to it, so the size is tested and not mere
    // existence. A new QFileInfo is made at each try, so no cached size is read again.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pidFile).size() > 0, 15000);
    QCOMPARE(wizard->step(), 2);
    QVERIFY(resultsList(wizard)->count() == 0);

    if (how == u"Close")
        QTest::mouseClick(button(wizard, u"closeButton"_s), Qt::LeftButton);
    else if (how == u"Escape")
        QTest::keyClick(wizard, Qt::Key_Escape);
    else
        wizard->close();
    // At once, not when the conversion ends.
    QCOMPARE(finished.count(), 1);
    // Deletion may or may not have happened by now; hidden is enough here, and the next line waits
    // for it to be gone.
    QVERIFY(wizard.isNull() || !wizard->isVisible());
    QTRY_VERIFY(wizard.isNull());

    QFile pid(pidFile);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    const QString proc = u"/proc/"_s + QString::fromLatin1(pid.readAll().trimmed());
    // Reads the state from Linux's /proc. A line such as "1234 (sleep) Z 1" is a process that has
    // ended but has not been collected by its parent, so it counts as stopped. A file that cannot
    // be opened gives empty text and counts as stopped too.
    const auto running = [&] {
        QFile stat(proc + u"/stat"_s);
        const QByteArray text = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
        // Gone (an empty read while it is being reaped), or a zombie waiting for its reaper.
        return !text.isEmpty() && !text.contains(") Z ");
    };
    // Ten seconds is far less than the script's sleep of 60, so the process cannot pass by ending
    // on its own.
    QTRY_VERIFY_WITH_TIMEOUT(!running(), 10000);
    // Keeps the event loop running a little longer, so that a result still on its way could arrive
    // and be caught by the checks below.
    QTest::qWait(100);
    QVERIFY(engine.songs.isEmpty());
    QVERIFY(engine.runningOrder.isEmpty());
    // The variable belongs to the whole process, so if it stayed set, later conversions would find
    // a script in a deleted folder.
    qunsetenv("RYX_SOFFICE");
}

// The test class is declared in this .cpp file, so the moc output has to be included below it for
// its slots to be found.
QTEST_MAIN(ImportWizardTest)
#include "tst_importwizard.moc"
