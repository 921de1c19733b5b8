// The main window's small switches and reports: panel widths, menu commands by name, and
// the program NDI picture.
#include "app/ShellWindow.h"

#include "app/shell/ProgramFramePlacement.h"
#include "engine/KelvaneEngine.h"
#include "engine/media/MediaDecoder.h"
#include "output/ScreenScene.h"
#include "output/ndi/NdiSender.h"
#include "output/overlays/LogoOverlay.h"
#include "render/scene/ScenePainter.h"
#include "render/slides/SlideRenderer.h"

#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr QSize kProgramCanvas(1920, 1080);

} // namespace

void ShellWindow::restorePanelWidths()
{
    const QSettings settings;
    restoreSplitterSizes(settings.value(u"layout/sidebarWidth"_s, 260).toInt(),
                         settings.value(u"layout/rightPanelWidth"_s, 448).toInt());
}

void ShellWindow::restoreSplitterSizes(int sidebarWidth, int rightPanelWidth)
{
    const auto apply = [this, sidebarWidth, rightPanelWidth] {
        if (m_innerSplitter) {
            const int width = m_innerSplitter->width();
            if (sidebarWidth < width)
                m_innerSplitter->setSizes({sidebarWidth, width - sidebarWidth});
        }
        if (m_mainSplitter) {
            const int width = m_mainSplitter->width();
            if (rightPanelWidth < width)
                m_mainSplitter->setSizes({width - rightPanelWidth, rightPanelWidth});
        }
    };
    apply();
    // Again once the first layout pass has given the splitters their real widths.
    QTimer::singleShot(0, this, apply);
    for (QSplitter* splitter : {m_innerSplitter, m_mainSplitter}) {
        if (splitter)
            connect(splitter, &QSplitter::splitterMoved, this, &ShellWindow::saveSplitterSizes, Qt::UniqueConnection);
    }
}

void ShellWindow::saveSplitterSizes()
{
    QSettings settings;
    if (m_innerSplitter && !m_innerSplitter->sizes().isEmpty())
        settings.setValue(u"layout/sidebarWidth"_s, m_innerSplitter->sizes().constFirst());
    if (m_mainSplitter && !m_mainSplitter->sizes().isEmpty())
        settings.setValue(u"layout/rightPanelWidth"_s, m_mainSplitter->sizes().constLast());
}

void ShellWindow::triggerMenuAction(const QString& objectName, const QString& shownName)
{
    // By name, not text: the texts are translated.
    const QList<QAction*> actions = menuBar()->findChildren<QAction*>(objectName);
    for (QAction* action : actions) {
        if (!action->menu() && !action->isSeparator()) {
            action->trigger();
            return;
        }
    }
    statusBar()->showMessage(tr("%1 is not available in this build.").arg(shownName), 5000);
}

void ShellWindow::pushProgramNdiFrame()
{
    if (!m_programNdi || m_programNdi->status() != NdiSender::Status::Live)
        return;
    QImage canvas(kProgramCanvas, QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    if (!m_engine->liveState().blanked) {
        Slide slide;
        if (m_engine->showsContentLowerThird(defaultProgramScreenId(*m_engine)))
            slide.id = newId(); // the lower third carries the text; the slide stays empty
        else
            slide = m_engine->liveSlide();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QImage frame;
        MediaFit fit = MediaFit::Fill;
        if (!isLayerHidden(u"audience"_s, u"media"_s)) {
            for (MediaDecoder* decoder : {MediaDecoder::primary(), MediaDecoder::secondary()}) {
                if (!decoder->currentFrame().isNull()) {
                    frame = decoder->currentFrame();
                    fit = decoder->currentFit();
                    break;
                }
            }
        }
        if (frame.isNull()) {
            painter.drawImage(QPoint(0, 0), renderSlideFrame(slide, m_engine->activeTheme));
        } else {
            painter.save();
            painter.setClipRect(QRect(QPoint(0, 0), kProgramCanvas));
            painter.drawImage(programFrameRect(frame.size(), fit), frame);
            painter.restore();
            painter.drawImage(QPoint(0, 0), renderSlideOverlay(slide, m_engine->activeTheme, -1));
        }
    }
    paintLogoOverlay(painter, QRectF(QPointF(0, 0), kProgramCanvas));
    painter.end();
    m_programBasePicture = canvas;
    runProgramNdiFeed();
}

void ShellWindow::runProgramNdiFeed()
{
    if (!m_programNdi || m_programNdi->status() != NdiSender::Status::Live)
        return;
    if (m_programBasePicture.isNull()) {
        pushProgramNdiFrame();
        return;
    }
    QImage frame = m_programBasePicture;
    const Scene scene = buildScreenScene(*m_engine, defaultProgramScreenId(*m_engine), true, true);
    {
        QPainter painter(&frame);
        paintScene(painter, QRectF(QPointF(0, 0), kProgramCanvas), scene, m_engine->clock());
    }
    m_programNdi->pushFrame(frame);
}

} // namespace ryx
