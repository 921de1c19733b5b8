#include "appcommon/CheatSheetDialog.h"

#include "render/widgets/Fonts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

using ShortcutRows = QList<QPair<QString, QString>>;

// The bindings as the operator reads them; shown as they stand, not translated.
const QList<QPair<QString, ShortcutRows>>& shortcutSections()
{
    static const QList<QPair<QString, ShortcutRows>> sections = {
        {u"Navigation"_s,
         {{u"\u2192"_s, u"Next slide"_s},
          {u"\u2190"_s, u"Previous slide"_s},
          {u"Page Down"_s, u"Next verse (scripture cue only)"_s},
          {u"Page Up"_s, u"Previous verse (scripture cue only)"_s}}},
        {u"Output"_s, {{u"B"_s, u"Toggle blank"_s}, {u"\u21e7\u2318,"_s, u"Open Screen Setup"_s}}},
        {u"Detection"_s, {{u"Ctrl+Shift+H"_s, u"Hold detection (still listening; the screens are yours)"_s}}},
        {u"Quick Screen"_s, {{u"\u2318\u23ce"_s, u"Display the typed text"_s}}},
        {u"File"_s, {{u"\u2318O"_s, u"Open Presentation\u2026"_s}, {u"\u2318?"_s, u"Show this cheat sheet"_s}}},
    };
    return sections;
}

QLabel* styledLabel(const QString& text, const QFont& font, const QString& styleSheet)
{
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setStyleSheet(styleSheet);
    return label;
}

} // namespace

CheatSheetDialog::CheatSheetDialog(QWidget* parent)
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

    for (const auto& [title, rows] : shortcutSections())
        layout->addWidget(makeShortcutSection(title, rows));
    layout->addStretch();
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
