// The main window's small switches and reports: panel widths, the matcher pill, menu
// commands by title, and the program NDI picture.
#include "app/ShellWindow.h"

#include "app/shell/ProgramFramePlacement.h"
#include "engine/KelvaneEngine.h"
#include "engine/media/MediaDecoder.h"
#include "output/ScreenScene.h"
#include "output/ndi/NdiSender.h"
#include "output/overlays/LogoOverlay.h"
#include "render/scene/ScenePainter.h"
#include "render/slides/SlideRenderer.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr QSize kProgramCanvas(1920, 1080);

} // namespace

QWidget* ShellWindow::buildTopStatusBar()
{
    auto* bar = new QWidget;
    bar->setObjectName(u"TopStatusBar"_s);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(32);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(8);
    // The status pills join the bar with the top status bar; the matcher pill is here now
    // because the detection controller already reports to it.
    layout->addStretch(1);
    layout->addWidget(buildMatcherPill());
    return bar;
}

QWidget* ShellWindow::buildMatcherPill()
{
    m_matcherPill = new QWidget;
    m_matcherPill->setObjectName(u"MatcherPill"_s);
    m_matcherPill->setAttribute(Qt::WA_StyledBackground);
    m_matcherPill->setFixedHeight(18);
    m_matcherPill->setToolTip(tr("Lyric matcher confidence — green when high enough to auto-jump."));
    auto* layout = new QHBoxLayout(m_matcherPill);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(4);
    const QColor dim(255, 255, 255, 140);
    m_matcherIcon = new QLabel;
    m_matcherIcon->setPixmap(tintedSvgPixmap(u"music.note"_s, dim, 11));
    m_matcherText = makeMonoLabel(u"0%"_s, 9, 1, dim);
    layout->addWidget(m_matcherIcon);
    layout->addWidget(m_matcherText);
    m_matcherPill->hide();
    return m_matcherPill;
}

void ShellWindow::updateMatcherPill(bool visible, double confidence)
{
    if (!m_matcherPill)
        return;
    if (!visible || !(confidence >= 0.05)) {
        m_matcherPill->hide();
        return;
    }
    const bool high = confidence >= 0.55;
    const QColor tone = high ? QColor(34, 197, 94, 255) : QColor(255, 255, 255, 140);
    const QColor background = high ? QColor(34, 197, 94, 38) : QColor(26, 26, 26, 255);
    const int percent = int(std::lround(std::min(confidence, 1.0) * 100.0));
    m_matcherText->setText(u"%1%"_s.arg(percent));
    m_matcherText->setStyleSheet(u"color:%1;background:transparent;"_s.arg(tone.name(QColor::HexArgb)));
    m_matcherIcon->setPixmap(tintedSvgPixmap(u"music.note"_s, tone, 11));
    m_matcherPill->setStyleSheet(u"#MatcherPill{background:%1;border-radius:9px;}"_s.arg(background.name(QColor::HexArgb)));
    m_matcherPill->show();
}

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

void ShellWindow::triggerMenuAction(const QString& title)
{
    const QList<QAction*> menus = menuBar()->actions();
    for (QAction* menuAction : menus) {
        QMenu* menu = menuAction->menu();
        if (!menu)
            continue;
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions) {
            if (action->isSeparator())
                continue;
            if (QString(action->text()).remove(u'&').startsWith(title)) {
                action->trigger();
                return;
            }
        }
    }
    statusBar()->showMessage(tr("%1 is not available in this build.").arg(title), 5000);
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
