/*
 * Shows what detection hears and two pages of free notes, one page at a time, chosen by mode
 * buttons whose ids are the page indexes. Text enters through appendTranscript, which keeps
 * finished lines apart from the one still in progress; refreshTranscript joins them and
 * setTranscriptText puts the result in the view while minding the reader's scroll position. The
 * listening flag governs the status line and the view, which holds only a hint while it is off.
 * The notes editors bypass all this and write each edit straight into the engine's strings.
 */
#include "panels/output/TranscriptSection.h"

#include "engine/KelvaneEngine.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "panels/output/ControlPill.h"
#include "render/widgets/Fonts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kLiveAlpha = 217;
constexpr int kHintAlpha = 102;

// Opaque colours become #rrggbb and others #aarrggbb, the alpha-first form Qt style sheets read:
// white with alpha 140 gives #8cffffff.
QString styleColour(const QColor& color)
{
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

// Returned without a parent; the caller has to put it in a layout or stack, which then owns it.
QWidget* panelWidget()
{
    auto* widget = new QWidget;
    widget->setObjectName(u"RightPanel"_s);
    return widget;
}

QToolButton* modeButton(const QString& text)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(monoFontSpaced(10, 1.0));
    // The unchecked button has a transparent border as thick as the checked one's, so its text
    // does not shift when it is selected. The padding is 8 above, 16 at the sides and 6 below,
    // where the 2-pixel border makes up the difference.
    button->setStyleSheet(
        u"QToolButton{color:rgba(255,255,255,115);background:transparent;border:none;border-bottom:2px solid "
        "transparent;padding:%2px %3px %4px %3px;} QToolButton:checked{color:white;border-bottom:2px solid %1;}"_s
            .arg(styleColour(kPanelAccentColor))
            .arg(8)
            .arg(16)
            .arg(6));
    return button;
}

} // namespace

TranscriptSection::TranscriptSection(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
{
    setObjectName(u"RightPanel"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Has to run before the loop below, which uses the mode group and the RE-ID button created
    // here.
    layout->addWidget(buildHeader());
    layout->addWidget(makePanelRule());

    m_pages = new QStackedWidget;
    m_pages->setObjectName(u"RightPanel"_s);
    // The order of the pages must match the order of the modes in buildHeader: transcript 0,
    // sermon 1, notes 2.
    m_pages->addWidget(buildTranscriptPage());
    m_pages->addWidget(
        makeNotesEditor(tr("Sermon outline, scripture references, key points…"), m_engine->sermonNotes));
    m_pages->addWidget(makeNotesEditor(
        tr("Operator scratchpad — pre-service reminders, cue tweaks, audio notes…"), m_engine->operatorNotes));
    m_pages->setMinimumHeight(48);
    layout->addWidget(m_pages, 1);

    for (QAbstractButton* button : m_modeGroup->buttons()) {
        const int page = m_modeGroup->id(button);
        // Listening to toggled rather than clicked makes a button checked from code switch the
        // page too. Changing mode toggles two buttons, and the one going off is ignored: choosing
        // SERMON acts only for id 1, which opens page 1 and hides RE-ID.
        connect(button, &QAbstractButton::toggled, this, [this, page](bool on) {
            if (!on)
                return;
            m_pages->setCurrentIndex(page);
            m_reIdButton->setVisible(page == 0);
        });
    }
    m_modeGroup->button(0)->setChecked(true);
    m_pages->setCurrentIndex(0);
    m_reIdButton->setVisible(true);
    refreshTranscript();
}

QWidget* TranscriptSection::buildHeader()
{
    QWidget* header = panelWidget();
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 12, 0);
    layout->setSpacing(0);

    // The group is not a widget and no layout adopts it, so the section is its parent.
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    const QStringList modes = {tr("TRANSCRIPT"), tr("SERMON"), tr("NOTES")};
    for (int id = 0; id < modes.size(); ++id) {
        QToolButton* button = modeButton(modes.at(id));
        m_modeGroup->addButton(button, id);
        layout->addWidget(button);
    }
    layout->addStretch(1);

    m_reIdButton = new QToolButton;
    m_reIdButton->setText(tr("RE-ID"));
    m_reIdButton->setCursor(Qt::PointingHandCursor);
    m_reIdButton->setFont(monoFontSpaced(9, 1.0));
    const QSize size = pillSize(m_reIdButton->font(), m_reIdButton->text(), 8, 4);
    m_reIdButton->setFixedSize(size);
    // Half the height as radius rounds the ends fully: a button 20 pixels high gets 10. The hover
    // strength is 0.12 * 255 = 30.6, rounded to 31.
    m_reIdButton->setStyleSheet(
        u"QToolButton{color:%1;background:transparent;border:1px solid %1;border-radius:%2px;padding:0;}"
        "QToolButton:hover{background:%3;}"_s.arg(styleColour(kPanelAccentColor))
            .arg(size.height() / 2)
            .arg(styleColour(panelAccent(qRound(0.12 * 255)))));
    connect(m_reIdButton, &QToolButton::clicked, this, &TranscriptSection::reIdRequested);
    layout->addWidget(m_reIdButton);
    return header;
}

QWidget* TranscriptSection::buildTranscriptPage()
{
    QWidget* page = panelWidget();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 8, 16, 16);
    layout->setSpacing(8);

    auto* status = new QHBoxLayout;
    m_statusDot = new QLabel(u"●"_s);
    m_statusDot->setStyleSheet(u"color:rgba(255,255,255,64);font-size:8px;"_s);
    status->addWidget(m_statusDot);
    m_statusCaption = makePanelCaption(tr("TRANSCRIPT IDLE"), 10, 1.0, panelWhite(140), false);
    status->addWidget(m_statusCaption);
    status->addStretch(1);
    layout->addLayout(status);

    m_suggestionsArea = panelWidget();
    m_suggestionsArea->setAttribute(Qt::WA_StyledBackground);
    auto* suggestions = new QVBoxLayout(m_suggestionsArea);
    suggestions->setContentsMargins(0, 0, 0, 8);
    suggestions->setSpacing(4);
    m_suggestionsArea->hide();
    layout->addWidget(m_suggestionsArea);

    m_view = new QPlainTextEdit;
    m_view->setReadOnly(true);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setFont(uiFont(13));
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setPlainText(tr("Start detection to see live transcription"));
    layout->addWidget(m_view, 1);
    return page;
}

// A partial line overwrites the one before it, and a final line clears it, so a sentence never
// stands twice. "In the" followed by "In the beginning" leaves one line in progress; the final
// text then joins m_lines and m_partial is empty.
void TranscriptSection::appendTranscript(const QString& text, bool isFinal)
{
    const QString line = text.trimmed();
    if (line.isEmpty())
        return;
    if (isFinal) {
        m_partial.clear();
        m_lines.append(line);
        // The oldest lines go first once the limit is passed.
        while (m_lines.size() > kMaxLines)
            m_lines.removeFirst();
    } else {
        m_partial = line;
    }
    refreshTranscript();
}

void TranscriptSection::setTranscriptListening(bool listening)
{
    // Repeating the current state does nothing, so only a real switch to off empties the
    // transcript.
    if (listening == m_listening)
        return;
    m_listening = listening;
    if (!listening) {
        m_lines.clear();
        m_partial.clear();
        m_suggestionsArea->hide();
    }
    refreshTranscript();
}

void TranscriptSection::showVerseSuggestions(const QList<VerseHit>& hits)
{
    Q_UNUSED(hits)
    m_suggestionsArea->hide();
}

void TranscriptSection::refreshTranscript()
{
    // Without the page's widgets there is nothing to update.
    if (!m_statusCaption || !m_view)
        return;
    const QColor status = m_listening ? kPanelLiveGreenColor : panelWhite(140);
    const QColor dot = m_listening ? kPanelLiveGreenColor : panelWhite(64);
    m_statusCaption->setText(m_listening ? tr("TRANSCRIPT LIVE") : tr("TRANSCRIPT IDLE"));
    setStyleSheetIfChanged(m_statusCaption, u"color:%1;background:transparent;"_s.arg(styleColour(status)));
    setStyleSheetIfChanged(m_statusDot, u"color:%1;font-size:8px;"_s.arg(styleColour(dot)));

    if (!m_listening) {
        setTranscriptText(tr("Start detection to see live transcription"), kHintAlpha);
        return;
    }
    // The partial line is added to a copy, so it never enters m_lines: two finished lines and a
    // partial show as three, while two stay stored.
    QStringList shown = m_lines;
    if (!m_partial.isEmpty())
        shown.append(m_partial);
    if (shown.isEmpty())
        setTranscriptText(tr("Listening…"), kHintAlpha);
    else
        setTranscriptText(shown.join(u'\n'), kLiveAlpha);
}

void TranscriptSection::setTranscriptText(const QString& text, int alpha)
{
    // Font and style only change with the alpha; re-setting a style sheet restyles the
    // view, which each partial line would otherwise pay for.
    if (alpha != m_viewAlpha) {
        m_viewAlpha = alpha;
        // The alpha also selects the size: live text at 217 gets 13, a hint at 102 gets 12. Moving
        // either constant across 199 changes the font as well.
        m_view->setFont(uiFont(alpha > 199 ? 13 : 12));
        m_view->setStyleSheet(
            u"QPlainTextEdit{background:transparent;border:none;padding:0;color:rgba(255,255,255,%1);}"_s.arg(alpha));
    }
    QScrollBar* bar = m_view->verticalScrollBar();
    // Position and follow state must be read before the text is replaced, which resets them. While
    // all the text fits, value and maximum are both 0, so a new transcript follows its end from
    // the start.
    const int value = bar->value();
    const bool follow = value >= bar->maximum() - kFollowSlack;
    m_view->setPlainText(text);
    // New text resets the view to its top: one near the bottom follows to the end, one
    // scrolled further up keeps its place.
    bar->setValue(follow ? bar->maximum() : value);
}

// Binds the editor to `target` by reference, so the string must outlive the editor. The binding
// runs one way: a later change to the string made elsewhere does not appear in the editor. The
// editor is returned without a parent for the caller to place.
QPlainTextEdit* makeNotesEditor(const QString& placeholder, QString& target)
{
    auto* editor = new QPlainTextEdit;
    editor->setPlaceholderText(placeholder);
    // Filled before the connection is made, so loading the saved text does not write it back.
    editor->setPlainText(target);
    editor->setFont(uiFont(13));
    editor->setMaximumHeight(110);
    editor->setMinimumHeight(40);
    editor->setStyleSheet(u"QPlainTextEdit{background:%1;color:white;border:none;padding:6px;}"_s.arg(
        kPanelDeepestColor.name(QColor::HexRgb)));
    // The editor is the receiver: the engine holding `target` outlives the panel.
    QObject::connect(editor, &QPlainTextEdit::textChanged, editor,
                     [editor, &target] { target = editor->toPlainText(); });
    return editor;
}

} // namespace ryx
