/*
 * Builds the scene-group page once and refills its lower half on demand. The constructor lays out
 * a fixed header with the save button above a content box that starts empty, then calls refresh()
 * to fill it. refresh() empties that box and adds either a hint or one button per group held by
 * the engine. Clicks go back to the engine: a group button triggers its group by id, and the save
 * button asks for a name and captures the live state. Neither path redraws the page, so a new
 * group appears at the next refresh().
 */
#include "panels/output/pages/MacrosSection.h"

#include "engine/KelvaneEngine.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "panels/output/pages/PageFrame.h"
#include "panels/output/pages/SceneGroupColor.h"
#include "render/widgets/TintedSvg.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

MacrosSection::MacrosSection(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
{
    QVBoxLayout* layout = setUpPageFrame(this, 8);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    header->addWidget(makePanelCaption(tr("MACROS"), 11, 2, kPanelAccentColor, false));
    header->addStretch();
    auto* save = new QToolButton;
    save->setText(tr("Save current state"));
    save->setCursor(Qt::PointingHandCursor);
    save->setToolTip(tr("Capture cursor + look + blank + lane state as a new scene group"));
    save->setStyleSheet(
        u"QToolButton{color:white;background:transparent;border:1px solid %1;border-radius:6px;padding:4px 10px;}"_s
            .arg(kPanelRuleColor.name(QColor::HexRgb)));
    connect(save, &QToolButton::clicked, this, &MacrosSection::saveSceneGroupFromLiveState);
    header->addWidget(save);
    layout->addLayout(header);

    auto* content = new QWidget;
    content->setObjectName(u"MacrosContent"_s);
    m_content = new QVBoxLayout(content);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(6);
    layout->addWidget(content);
    layout->addStretch();
    // Comes last because refresh() fills m_content, which must already exist.
    refresh();
}

void MacrosSection::saveSceneGroupFromLiveState()
{
    // Cancelling and confirming a blank name end the same way: after trimming, "   " is empty and
    // the engine is not called, while " Intro " is captured as "Intro".
    bool accepted = false;
    const QString name = QInputDialog::getText(this, tr("Save current state"), tr("Scene name"), QLineEdit::Normal,
                                               QString(), &accepted)
                             .trimmed();
    if (!accepted || name.isEmpty())
        return;
    m_engine->captureSceneGroup(name);
}

void MacrosSection::refresh()
{
    if (!m_content)
        return;
    clearLayout(m_content);
    if (m_engine->sceneGroups.isEmpty()) {
        m_content->addWidget(makePanelCaption(
            tr("No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane "
               "state into a new scene group."),
            12, 0, QColor(255, 255, 255, 140), true));
        return;
    }
    for (const SceneGroup& group : std::as_const(m_engine->sceneGroups)) {
        const QColor colour = sceneGroupColor(group.name);
        auto* button = new QToolButton;
        button->setCursor(Qt::PointingHandCursor);
        // Scene names are the operator's own: an "&" shows as typed.
        button->setText(u"  "_s + mnemonicSafe(group.name));
        button->setIcon(tintedSvgIcon(u"rectangle.stack.badge.play"_s, colour, 13));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        const qsizetype actions = group.actions.size();
        // The count selects the plural form as well as filling %n, and tr() takes it as an int.
        button->setToolTip(tr("Trigger %n action(s)", nullptr, int(actions)));
        QColor border = colour;
        // The border is the group's colour at alpha 140, so it is written as HexArgb below; HexRgb
        // would drop the alpha.
        border.setAlpha(140);
        button->setStyleSheet(
            u"QToolButton{color:white;background:%1;border:1px solid %2;border-radius:6px;padding:6px 10px;}"_s.arg(
                kPanelCardColor.name(QColor::HexRgb), border.name(QColor::HexArgb)));
        // The click comes long after this loop, when the engine's list may have changed, so the
        // handler keeps its own copy of the id and no reference to the group.
        const QString id = group.id;
        connect(button, &QToolButton::clicked, m_engine, [engine = m_engine, id] { engine->triggerSceneGroup(id); });
        m_content->addWidget(button);
    }
}

} // namespace ryx
