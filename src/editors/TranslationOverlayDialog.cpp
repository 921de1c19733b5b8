/*
 * Edits the stored translation caption: text, language, position and style, with a live preview of
 * the text. The constructor fills the controls from the settings, and nothing is written while the
 * user edits. applyOverlay turns the controls back into settings, stores or removes them, and then
 * signals the overlay bus; clearOverlay removes them without looking at the controls. Combo rows
 * and pill ids are plain numbers, so the code that fills them and the code that reads them must
 * agree on the order.
 */
#include "editors/TranslationOverlayDialog.h"

#include "render/widgets/SegmentedPills.h"
#include "output/overlays/OverlayBus.h"
#include "output/overlays/TranslationOverlaySettings.h"
#include "panels/PlainText.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

struct Language {
    const char* name;
    const char* code;
};

// A row's index is also its combo box index, and the first row is the fallback both when loading
// and when applying. QT_TRANSLATE_NOOP only marks a name for translation; the constructor's tr()
// looks it up, so the context must name the class.
constexpr std::array<Language, 8> kLanguages = {{
    {QT_TRANSLATE_NOOP("ryx::TranslationOverlayDialog", "English"), "en"},
    {QT_TRANSLATE_NOOP("ryx::TranslationOverlayDialog", "Spanish"), "es"},
    {QT_TRANSLATE_NOOP("ryx::TranslationOverlayDialog", "French"), "fr"},
    {QT_TRANSLATE_NOOP("ryx::TranslationOverlayDialog", "German"), "de"},
    {QT_TRANSLATE_NOOP("ryx::TranslationOverlayDialog", "Portuguese"), "pt"},
    {QT_TRANSLATE_NOOP("ryx::TranslationOverlayDialog", "Korean"), "ko"},
    {QT_TRANSLATE_NOOP("ryx::TranslationOverlayDialog", "Chinese"), "zh"},
    {QT_TRANSLATE_NOOP("ryx::TranslationOverlayDialog", "Arabic"), "ar"},
}};

// Pill ids in the order shown: Top, Center, Bottom.
int positionPill(TranslationPosition position)
{
    switch (position) {
    case TranslationPosition::Top:
        return 0;
    case TranslationPosition::Center:
        return 1;
    case TranslationPosition::Bottom:
        break;
    }
    // Placed after the switch so that a value outside the enumerators also gets an id.
    return 2;
}

} // namespace

TranslationOverlayDialog::TranslationOverlayDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Translation Overlay"));
    setFixedSize(520, 540);
    setStyleSheet(dialogStyleSheet(kDialogBackground));

    const TranslationOverlaySettings settings = readTranslationOverlaySettings();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->addWidget(makeMonoLabel(tr("TRANSLATION OVERLAY"), 12, 2, Qt::white));
    header->addStretch();
    column->addLayout(header);

    column->addWidget(makeSectionHeading(tr("TEXT")));
    m_text = new QPlainTextEdit(settings.text);
    m_text->setMinimumHeight(80);
    m_text->setStyleSheet(u"background:%1;color:white;border-radius:4px;"_s.arg(u"#1a1a1a"_s));
    column->addWidget(m_text);

    column->addWidget(makeSectionHeading(tr("LANGUAGE")));
    m_language = new QComboBox;
    // A stored code that matches no row leaves English selected, and Show would then store "en".
    int selectedLanguage = 0;
    for (int i = 0; i < int(kLanguages.size()); ++i) {
        m_language->addItem(tr(kLanguages[i].name));
        if (settings.languageCode == QLatin1StringView(kLanguages[i].code))
            selectedLanguage = i;
    }
    m_language->setCurrentIndex(selectedLanguage);
    column->addWidget(m_language);

    column->addWidget(makeSectionHeading(tr("POSITION")));
    m_position = makeSegmentedPills(this, column, {u"Top"_s, u"Center"_s, u"Bottom"_s}, positionPill(settings.position));

    column->addWidget(makeSectionHeading(tr("STYLE")));
    // The style's numeric value serves directly as the pill id, with no mapping function as for
    // the position, so the labels rely on the order of TranslationStyle and on the ids in
    // applyOverlay: 0 lower third, 1 translucent.
    m_style = makeSegmentedPills(this, column, {u"Lower-third"_s, u"Translucent"_s, u"Text only"_s},
                                 int(settings.style));

    column->addWidget(makeSectionHeading(tr("PREVIEW")));
    m_preview = new QLabel;
    setPlainLabelText(m_preview, settings.text);
    m_preview->setObjectName(u"translationPreview"_s);
    m_preview->setFixedHeight(120);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setWordWrap(true);
    m_preview->setFont(uiFont(15));
    m_preview->setStyleSheet(u"background:black;border-radius:4px;color:white;"_s);
    column->addWidget(m_preview);
    // The editor got its text before this connection, so the label had to be filled separately
    // above. The preview follows the text as typed, whereas applyOverlay trims it.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] { m_preview->setText(m_text->toPlainText()); });

    column->addStretch();
    auto* buttons = new QHBoxLayout;
    auto* clear = new QPushButton(tr("Clear"));
    auto* cancel = new QPushButton(tr("Cancel"));
    QPushButton* show = makePrimaryButton(u"Show"_s);
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(show);
    column->addLayout(buttons);
    connect(clear, &QPushButton::clicked, this, &TranslationOverlayDialog::clearOverlay);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(show, &QPushButton::clicked, this, &TranslationOverlayDialog::applyOverlay);
}

void TranslationOverlayDialog::applyOverlay()
{
    TranslationOverlaySettings settings;
    settings.text = m_text->toPlainText().trimmed();
    // currentIndex is -1 when nothing is selected; the two bounds turn that into 0 and keep the
    // index within the table, at most 7.
    int language = std::min(m_language->currentIndex(), int(kLanguages.size()) - 1);
    if (language < 1)
        language = 0;
    settings.languageCode = QLatin1StringView(kLanguages[language].code);
    // checkedId returns -1 when no pill is checked, which falls to Bottom, the same default as in
    // positionPill.
    switch (m_position->checkedId()) {
    case 0:
        settings.position = TranslationPosition::Top;
        break;
    case 1:
        settings.position = TranslationPosition::Center;
        break;
    default:
        settings.position = TranslationPosition::Bottom;
        break;
    }
    switch (m_style->checkedId()) {
    case 0:
        settings.style = TranslationStyle::LowerThird;
        break;
    case 1:
        settings.style = TranslationStyle::Translucent;
        break;
    default:
        settings.style = TranslationStyle::TextOnly;
        break;
    }
    // Trimming above makes a text of blanks count as empty; the whole entry then goes, and the
    // chosen language, position and style are not stored.
    if (settings.text.isEmpty())
        QSettings().remove(QLatin1StringView(kTranslationOverlayKey));
    else
        writeTranslationOverlaySettings(settings);
    // Comes after the store, so a listener that rereads the settings on this signal finds the new
    // state.
    emit OverlayBus::instance()->changed();
    accept();
}

void TranslationOverlayDialog::clearOverlay()
{
    QSettings().remove(QLatin1StringView(kTranslationOverlayKey));
    emit OverlayBus::instance()->changed();
    accept();
}

} // namespace ryx
