// The stage display stepping through image slides whose pictures are read late: at every
// paint it shows the last whole picture or the new one, never its layout in between.
#include "engine/KelvaneEngine.h"
#include "engine/media/SlideMediaPictures.h"
#include "engine/media/SlideMediaThumbnail.h"
#include "output/windows/StageDisplayWindow.h"
#include "render/slides/SlideLayerCache.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

Slide textSlide(const QString& line)
{
    Slide slide;
    slide.lines = {line};
    return slide;
}

Slide imageSlide(const QString& path)
{
    Slide slide;
    slide.kind = SlideKind::Image;
    slide.source = QUrl::fromLocalFile(path).toString();
    return slide;
}

// Grabs the window after each of its paints, as a person would have seen it then.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QWidget* window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }
    QList<QImage> seen;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_grabbing) {
            QTimer::singleShot(0, this, [this] {
                if (!m_window)
                    return;
                m_grabbing = true;
                seen.append(m_window->grab().toImage().convertToFormat(QImage::Format_RGB32));
                m_grabbing = false;
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_grabbing = false;
};

QImage settled(StageDisplayWindow& window)
{
    finishPreparedSlideLayers();
    QCoreApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class StagePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        QSettings().clear();
        QVERIFY(m_files.isValid());
    }

    // Text, then three pictures in turn, each held back before it is read: the window shows
    // the previous whole picture until the new one is in, whatever paints meanwhile.
    void previousPictureUntilTheNextIsRead()
    {
        clearSlideMediaThumbnails();
        SlideMediaPictures* pictures = SlideMediaPictures::shared();
        const QList<QColor> colours{Qt::red, Qt::green, QColor(200, 120, 0)};
        QList<Slide> slides{textSlide(u"Welcome to worship"_s)};
        for (int i = 0; i < colours.size(); ++i) {
            QImage image(64, 36, QImage::Format_RGB32);
            image.fill(colours.at(i));
            const QString path = m_files.filePath(u"slide%1.png"_s.arg(i));
            QVERIFY(image.save(path));
            slides << imageSlide(path);
        }
        KelvaneEngine engine;
        StageElement current;
        current.type = StageElementType::LinkedText;
        current.source = StageObjectSource::CurrentSlide;
        current.frame = QRectF(60, 300, 1800, 480);
        current.fontSize = 120;
        StageLayout layout;
        layout.id = u"words"_s;
        layout.backgroundColor = QColor(0, 0, 200);
        layout.objects = {current};
        engine.stageLayouts = {layout};
        engine.activeStageLayoutId = layout.id;
        Cue cue;
        cue.title = u"Pictures"_s;
        cue.slides = slides;
        engine.runningOrder = {cue};
        engine.liveCueIndex = 0;
        engine.liveSlideIndex = 0;

        StageDisplayWindow window(&engine);
        window.resize(320, 180);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QImage previous = settled(window);
        QVERIFY(previous.pixelColor(5, 5) == QColor(0, 0, 200)); // the layout of the words

        PaintWatcher watcher(&window);
        for (int i = 0; i < colours.size(); ++i) {
            QImage whole(window.size(), QImage::Format_RGB32);
            whole.fill(colours.at(i));
            pictures->setReadsHeld(true);
            engine.goLiveAt(0, i + 1);
            // The layout naming the file is drawn meanwhile and repaints come and go.
            for (int tick = 0; tick < 5; ++tick) {
                finishPreparedSlideLayers();
                window.update();
                QTest::qWait(20);
            }
            QVERIFY(pictures->busy());
            pictures->setReadsHeld(false);
            QTRY_COMPARE(settled(window), whole);
            QCoreApplication::processEvents();
            QVERIFY(!watcher.seen.isEmpty());
            for (const QImage& seen : std::as_const(watcher.seen))
                QVERIFY2(seen == previous || seen == whole, qPrintable(u"slide %1"_s.arg(i + 1)));
            watcher.seen.clear();
            previous = whole;
        }
        // Back to words: the layout drawn ahead, never a half of each.
        engine.goLiveAt(0, 0);
        QTRY_VERIFY(settled(window).pixelColor(5, 5) == QColor(0, 0, 200));
    }

private:
    QTemporaryDir m_files;
};

// The window connects to the process-wide decoders, which need the program's media back-end.
int main(int argc, char** argv)
{
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    StagePicturesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_stagepictures.moc"
