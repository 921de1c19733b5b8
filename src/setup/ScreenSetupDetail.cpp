#include "setup/ScreenSetupDialog.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenModelEdits.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

QString ScreenSetupDialog::displayKey() const
{
    return u"screen/%1Display"_s.arg(currentOutputId());
}

QScreen* ScreenSetupDialog::assignedScreen() const
{
    const QString name = QSettings().value(displayKey()).toString();
    if (name.isEmpty())
        return nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

QWidget* ScreenSetupDialog::buildDetail()
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    QScreen* screen = assignedScreen();

    const QString id = currentOutputId();
    QString title = m_selectedRole == u"stage"_s ? tr("Stage") : tr("Audience");
    if (m_engine)
        if (const auto index = findOutputIndex(m_engine->screenModel, id))
            title = m_engine->screenModel.outputs.at(*index).name;
    auto* titleLabel = new QLabel(title);
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setFont(semiBoldFont(22));
    titleLabel->setStyleSheet(u"color:white;"_s);
    layout->addWidget(titleLabel);

    const QString size = screen ? u"%1 × %2"_s.arg(screen->size().width()).arg(screen->size().height())
                                : u"Windowed — no display assigned"_s;
    QLabel* sizeLabel = makeMonoLabelWrapped(size, 11, 0, QColor(255, 255, 255, 140), false);
    sizeLabel->setObjectName(u"DetailSize"_s);
    layout->addWidget(sizeLabel);
    layout->addStretch();

    scroll->setWidget(content);
    return scroll;
}

QWidget* ScreenSetupDialog::buildAdvancedSection()
{
    // The renderer and NDI options come later; the section keeps its place, greyed.
    auto* section = new QWidget;
    auto* layout = new QHBoxLayout(section);
    layout->setContentsMargins(24, 8, 24, 8);
    layout->addWidget(makeMonoLabelWrapped(tr("ADVANCED"), 9, 1.5, QColor(255, 255, 255, 102), false));
    layout->addStretch();
    section->setEnabled(false);
    return section;
}

} // namespace ryx
