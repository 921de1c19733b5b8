#include "appcommon/CheatSheetDialog.h"

#include "render/widgets/Fonts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QLabel* styledLabel(const QString& text, const QFont& font, const QString& styleSheet)
{
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setStyleSheet(styleSheet);
    return label;
}

} // namespace

CheatSheetDialog::CheatSheetDialog(const QList<ShortcutSection>& sections, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Keyboard Shortcuts"));
    setMinimumSize(460, 480);
    setStyleSheet(u"QDialog{background:%1;}"_s.arg(u"#0f0f0f"_s));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(styledLabel(tr("Keyboard Shortcuts"), semiBoldFont(22), u"color:white;"_s));
    titles->addWidget(styledLabel(tr("All bindings active when the operator panel is focused."), uiFont(12),
                                  u"color:rgba(255,255,255,0.55);"_s));
    header->addLayout(titles);
    header->addStretch();
    auto* close = new QToolButton;
    close->setText(u"\u2715"_s);
    close->setCursor(Qt::PointingHandCursor);
    close->setStyleSheet(u"border:none;color:rgba(255,255,255,0.5);font-size:18px;background:transparent;"_s);
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    header->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(header);

    // Every menu's shortcuts are more than a short screen holds: the sections scroll.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"shortcutSections"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(u"QScrollArea{background:transparent;}"_s);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 8, 0);
    column->setSpacing(16);
    for (const ShortcutSection& section : sections)
        column->addWidget(makeShortcutSection(section.title, section.rows));
    column->addStretch();
    scroll->setWidget(content);
    content->setAutoFillBackground(false);
    layout->addWidget(scroll, 1);
    resize(560, 640);
}

QWidget* makeShortcutSection(const QString& title, const QList<QPair<QString, QString>>& rows)
{
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // monoFontSpaced drops the spacing (and the mono face) for right-to-left languages.
    layout->addWidget(styledLabel(title.toUpper(), monoFontSpaced(11, 2), u"color:%1;"_s.arg(u"#c8102e"_s)));

    auto* card = new QFrame;
    card->setStyleSheet(u"background:%1;border-radius:8px;"_s.arg(u"#1a1a1a"_s));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(12, 12, 12, 12);
    cardLayout->setSpacing(4);
    for (const auto& [key, description] : rows)
        cardLayout->addWidget(makeShortcutRow(key, description));
    layout->addWidget(card);
    return section;
}

QWidget* makeShortcutRow(const QString& key, const QString& description)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(styledLabel(description, uiFont(13), u"color:rgba(255,255,255,0.85);"_s));
    layout->addStretch();
    layout->addWidget(styledLabel(key, monoFont(12),
                                  u"color:white;background:%1;border-radius:4px;padding:3px 8px;"_s.arg(u"#1f1f1f"_s)));
    return row;
}

} // namespace ryx
