// The main window's one Bible service: its translation is read once, on a worker, while the
// window is built and shown; the Bible workspace says it is loading until the text lands,
// then fills its verse grid.
#include "../app/ShellTestSupport.h"

#include "scripture/bible/BibleService.h"
#include "scripture/bible/ExecutableFolder.h"
#include "scripture/bible/SharedBible.h"
#include "scripture/workspace/BibleWorkspace.h"

#include <QLabel>
#include <QTest>

#include <condition_variable>
#include <mutex>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Holds the service's read on its worker until released; released on every way out, so
// the window's end never waits on a held read.
class HeldRead {
public:
    HeldRead()
    {
        SharedBible::setReadHookForTest([this] {
            std::unique_lock lock(m_mutex);
            m_holding = true;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_released; });
        });
    }
    ~HeldRead()
    {
        release();
        SharedBible::setReadHookForTest({});
    }
    bool holding()
    {
        const std::lock_guard lock(m_mutex);
        return m_holding;
    }
    void release()
    {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_holding = false;
    bool m_released = false;
};

int verseTexts(const BibleWorkspace& workspace)
{
    return int(workspace.findChildren<QLabel*>(u"VerseText"_s).size());
}

} // namespace

class SharedBibleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
        shelltest::prepareApplication();
    }
    void windowShowsBeforeTheText();
};

void SharedBibleTest::windowShowsBeforeTheText()
{
    const int readsBefore = BibleService::translationFileReads();
    std::unique_ptr<ShellWindow> window; // goes after the held read is let go
    HeldRead held;
    window = shelltest::openWindow();
    QVERIFY(window->isVisible());
    QTRY_VERIFY(held.holding());
    auto* workspace = window->findChild<BibleWorkspace*>();
    QVERIFY(workspace);
    // Nothing was read while the window was built, and the workspace says it is loading.
    QCOMPARE(BibleService::translationFileReads(), readsBefore);
    QVERIFY(!workspace->bibleService().isLoaded());
    QCOMPARE(workspace->bibleService().verseText(u"John"_s, 3, 16), QString());
    auto* loading = workspace->findChild<QLabel*>(u"BibleLoading"_s);
    QVERIFY(loading);
    QCOMPARE(loading->text(), u"Loading…"_s);
    QCOMPARE(verseTexts(*workspace), 0);

    held.release();
    QTRY_VERIFY(workspace->bibleService().isLoaded());
    QTRY_COMPARE(verseTexts(*workspace), 36); // John 3, where a new library opens
    QTRY_VERIFY(!workspace->findChild<QLabel*>(u"BibleLoading"_s));
    QVERIFY(workspace->bibleService().verseText(u"John"_s, 3, 16).startsWith(u"For God so loved the world"_s));
    // One read served the workspace, the detection controller and the voice commands.
    QCOMPARE(BibleService::translationFileReads() - readsBefore, 1);
}

QTEST_MAIN(SharedBibleTest)
#include "tst_sharedbible.moc"
