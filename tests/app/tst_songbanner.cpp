// The song suggestion banner as a widget: its button with and without an address, the
// hide time-out restarted by each suggestion, the address opened through a test URL
// handler, and the title kept as plain text.
#include "app/banners/SongSuggestionBanner.h"
#include "render/widgets/Fonts.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using namespace Qt::StringLiterals;
using ryx::SongSuggestionBanner;

namespace {

const QString kAddress = u"https://songselect.ccli.com/search/results?search=Amazing%20Grace&x=%3Cb%3E"_s;

// Stands in for the desktop's web browser.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// Records when the banner is hidden, measured from a mark the test sets.
class HideWatch : public QObject {
public:
    QElapsedTimer sinceMark;
    qint64 hiddenAfter = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && hiddenAfter < 0)
            hiddenAfter = sinceMark.elapsed();
        return false;
    }
};

struct BannerHost {
    QWidget host;
    SongSuggestionBanner* banner = new SongSuggestionBanner(&host);

    explicit BannerHost(int timeoutMs = 30000)
    {
        banner->setTimeoutForTest(timeoutMs);
        host.resize(640, 60);
        banner->resize(640, 48);
        host.show();
    }

    QLabel* text() const { return banner->findChild<QLabel*>(u"SongSuggestionText"_s); }
    QToolButton* find() const { return banner->findChild<QToolButton*>(u"SongSuggestionFind"_s); }
    QToolButton* dismiss() const { return banner->findChild<QToolButton*>(u"SongSuggestionDismiss"_s); }
};

} // namespace

class SongBannerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ryx::registerBundledFonts();
        QDesktopServices::setUrlHandler(u"https"_s, &m_browser, "open");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(u"https"_s); }
    void init() { m_browser.opened.clear(); }

    void startsHiddenWithItsParts();
    void buttonOnlyWithAddress();
    void restartsItsTimeOut();
    void findOpensTheAddressOnceAndHides();
    void dismissHidesAndOpensNothing();
    void textIsPlain_data();
    void textIsPlain();

private:
    UrlRecorder m_browser;
};

void SongBannerTest::startsHiddenWithItsParts()
{
    BannerHost f;
    QCOMPARE(f.banner->objectName(), u"SongSuggestionBanner"_s);
    QVERIFY(f.banner->testAttribute(Qt::WA_StyledBackground));
    QVERIFY(f.banner->isHidden());
    QCOMPARE(f.find()->text(), u"Find on SongSelect"_s);
    QCOMPARE(f.dismiss()->toolTip(), u"Dismiss"_s);
    QVERIFY(!f.dismiss()->icon().isNull());
    QVERIFY(f.text()->wordWrap());

    f.banner->showSuggestion(u"Amazing Grace is in your Library — added to the plan, not taken live."_s, QString());
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    // The dark strip with its grey rule along the bottom.
    const QImage image = f.banner->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    QCOMPARE(image.pixelColor(QPoint(f.banner->width() / 2, 1) * dpr).name(), u"#1a1a1a"_s);
    QCOMPARE(image.pixelColor(QPoint(f.banner->width() / 2, f.banner->height() - 1) * dpr).name(), u"#2a2a2a"_s);
    QVERIFY(f.banner->findChildren<QLabel*>().size() >= 3); // icon, "SONG HEARD", text
    bool captioned = false;
    for (QLabel* label : f.banner->findChildren<QLabel*>())
        captioned = captioned || label->text() == u"SONG HEARD"_s;
    QVERIFY(captioned);
}

void SongBannerTest::buttonOnlyWithAddress()
{
    BannerHost f;
    f.banner->showSuggestion(u"Amazing Grace is in your Library — added to the plan, not taken live."_s, QString());
    QVERIFY(f.banner->isVisible());
    QVERIFY(!f.find()->isVisible());

    f.banner->showSuggestion(u"Sounds like Oceans."_s, kAddress);
    QVERIFY(f.find()->isVisible());

    // The next suggestion without an address takes the button away again.
    f.banner->showSuggestion(u"Sounds like Holy."_s, QString());
    QVERIFY(f.banner->isVisible());
    QVERIFY(!f.find()->isVisible());
    QCOMPARE(f.text()->text(), u"Sounds like Holy."_s);
}

void SongBannerTest::restartsItsTimeOut()
{
    // 1000 of 1500 ms stands for 20 of the 30 seconds.
    constexpr int timeoutMs = 1500;
    BannerHost f(timeoutMs);
    HideWatch watch;
    f.banner->installEventFilter(&watch);

    f.banner->showSuggestion(u"Sounds like Oceans."_s, kAddress);
    QTest::qWait(timeoutMs * 2 / 3);
    QVERIFY(f.banner->isVisible());
    watch.sinceMark.start();
    f.banner->showSuggestion(u"Sounds like Holy."_s, QString());

    QTRY_VERIFY_WITH_TIMEOUT(f.banner->isHidden(), timeoutMs * 3);
    // Without the restart it would go at about 500 ms; a coarse timer may fire 5 % early.
    QVERIFY2(watch.hiddenAfter >= timeoutMs * 9 / 10, qPrintable(QString::number(watch.hiddenAfter)));
    QCOMPARE(f.text()->text(), u"Sounds like Holy."_s);
}

void SongBannerTest::findOpensTheAddressOnceAndHides()
{
    BannerHost f(200);
    f.banner->showSuggestion(u"Sounds like Oceans."_s, kAddress);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));

    QTest::mouseClick(f.find(), Qt::LeftButton);
    QVERIFY(f.banner->isHidden());
    QCOMPARE(m_browser.opened.size(), 1);
    QCOMPARE(m_browser.opened.constFirst().toString(QUrl::FullyEncoded), kAddress); // as given
    // The time-out still runs on the hidden banner and changes nothing.
    QTest::qWait(400);
    QVERIFY(f.banner->isHidden());
    QCOMPARE(m_browser.opened.size(), 1);
}

void SongBannerTest::dismissHidesAndOpensNothing()
{
    BannerHost f(200);
    f.banner->showSuggestion(u"Sounds like Oceans."_s, kAddress);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));

    QTest::mouseClick(f.dismiss(), Qt::LeftButton);
    QVERIFY(f.banner->isHidden());
    QVERIFY(m_browser.opened.isEmpty());
    QTest::qWait(400);
    QVERIFY(f.banner->isHidden());

    // A later suggestion shows the banner again.
    f.banner->showSuggestion(u"Sounds like Holy."_s, QString());
    QVERIFY(f.banner->isVisible());
}

void SongBannerTest::textIsPlain_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("bold tag") << u"<b>x</b>"_s;
    QTest::newRow("entity and ampersand") << u"Sounds like Tea &amp; Coffee & Cake."_s;
}

void SongBannerTest::textIsPlain()
{
    QFETCH(QString, text);
    BannerHost f;
    f.banner->showSuggestion(text, QString());
    QCOMPARE(f.text()->text(), text);
    QCOMPARE(f.text()->textFormat(), Qt::PlainText);

    // Drawn as typed: the literal tag takes more room than a bold "x" would.
    QLabel rich;
    rich.setFont(f.text()->font());
    rich.setTextFormat(Qt::RichText);
    rich.setWordWrap(true);
    rich.setText(text);
    QVERIFY(f.text()->sizeHint().width() > rich.sizeHint().width());
}

QTEST_MAIN(SongBannerTest)
#include "tst_songbanner.moc"
