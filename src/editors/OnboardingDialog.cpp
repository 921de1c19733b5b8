/*
 * Shows a fixed-size tour built from a table of English texts. The constructor takes the table
 * from onboardingPages(), has makePageWidget() translate and lay out each entry, and adds one dot
 * per page. After that the current index of the page stack is the only navigation state: goBack()
 * and goForward() move it and then call refreshPager(), which derives the dots and buttons from
 * it. Code that changes the index by another route must call refreshPager() too.
 */
#include "editors/OnboardingDialog.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Decodes the literals as UTF-8, which they need because they contain dashes, arrows and ellipses.
// QT_TRANSLATE_NOOP only marks a text for extraction and yields it unchanged, so no translation
// has happened yet at this point.
QString english(const char* text)
{
    return QString::fromUtf8(text);
}

// Kept in English: each page is translated when it is shown, so a change of language
// reaches the tour the next time it opens.
QList<OnboardingPage> makePages()
{
    // Each entry is filled by position as icon, title, body and tip. All four are strings, so
    // swapping two still compiles. The texts must stay literals inside the macro for the
    // translation tools to find them, and its context must match the one in tourText(). Adding or
    // removing an entry needs no other change in the dialog, since pages and dots are counted from
    // this list.
    return {
        {u"sparkles.tv"_s, english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog", "Welcome to Kelvane")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "Kelvane runs your service — songs, scripture, and sermon — on the audience and stage "
                                   "screens, and can FOLLOW along on its own by listening. This quick tour covers the "
                                   "dashboard's main areas. You can reopen it any time from Help → Welcome Tour.")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog", "Press Ctrl+K any time to open the command palette."))},
        {u"books.vertical"_s, english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog", "Library & service plan")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — "
                                   "to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with "
                                   "paste-the-lyrics (File → New Song…); Kelvane auto-splits it into Verse / Chorus / "
                                   "Bridge.")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "Right-click a library song to edit it, or bring in ChordPro, ProPresenter and CCLI "
                                   "files with File → Import → File…."))},
        {u"play.rectangle.fill"_s, english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog", "Going live")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big "
                                   "PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / "
                                   "BLACK to cut a screen, and AUD / STG to enable each output.")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "The program monitor, NDI feed and recording all mirror the audience theme — what you "
                                   "see is what they get."))},
        {u"waveform.badge.magnifyingglass"_s, english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog", "AI auto-follow")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "Press START to start detection. Kelvane transcribes the mic and follows along: it "
                                   "matches sung LYRICS to your songs and advances slides, and detects Bible references the "
                                   "moment they're spoken. Pick the engine (Whisper on-device or Deepgram) in Detection → "
                                   "Detection Settings….")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one."))},
        {u"music.note.list"_s, english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog", "Acoustic song ID + tap-to-learn")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "In Detection → Detection Settings… → Song Bank, add your own recordings so Kelvane "
                                   "recognizes a song by sound (great for original and studio tracks). To make slides "
                                   "follow one precisely, right-click the song → Learn Timing…, play the recording, and tap "
                                   "once at each slide — it then follows itself on playback.")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "Live band singing? Lyric-following handles that automatically — no timing needed."))},
        {u"book.closed"_s, english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog", "Scripture")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "Say a reference (\"John 3:16\") and it displays; say \"verse 10, verse 11\" and it "
                                   "advances within the chapter. The BIBLE tab has search, passages and multiple "
                                   "translations.")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "Detection → Detection Settings… → Spoken Scripture sends a heard verse straight to the "
                                   "output."))},
        {u"paintpalette"_s, english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog", "Themes & looks")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "Style the audience output in Output → Themes… and the LOOKS tab — fonts, colors, "
                                   "backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its "
                                   "own theme.")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "Looks let you switch a whole visual scene (theme + layers) with one click."))},
        {u"mic.badge.plus"_s, english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog", "Record & AI sermon notes")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "REC captures the sermon. Afterwards, Editors → Past Recordings… can export the "
                                   "transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points "
                                   "and summary — saved as a text file.")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "The transcript is captured whenever detection is running during a recording."))},
        {u"rectangle.on.rectangle"_s, english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog", "Outputs, NDI & streaming")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "In Output → Screen Setup…, map physical displays to outputs (audience / stage). Kelvane "
                                   "can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera "
                                   "/ DeckLink SDI / NDI as a video input. Download optional models and Bible packs from "
                                   "File → Extras Download….")),
         english(QT_TRANSLATE_NOOP("ryx::OnboardingDialog",
                                   "No second monitor? Disable an output and Kelvane previews it internally so you can "
                                   "rehearse."))},
    };
}

// Finds the translation by context and exact source text. When there is none, translate() gives
// the source back, so an untranslated entry appears in English.
QString tourText(const QString& source)
{
    // The temporary byte array lives until the end of the full expression, so the pointer taken
    // from it stays valid during the call.
    return QCoreApplication::translate("ryx::OnboardingDialog", source.toUtf8().constData());
}

// Stops QLabel from guessing the format: by default, text that looks like markup would be rendered
// as rich text. The same label is returned so that the call can wrap the expression creating it.
QLabel* plainLabel(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Builds one page from top to bottom: badge and title, body, tip box. The texts are looked up here
// once, so a page keeps its language for as long as the widget exists. The widget comes back
// without a parent, and the caller must hand it to an owner, as the constructor does by adding it
// to the stack.
QWidget* makePageWidget(const OnboardingPage& page)
{
    auto* widget = new QWidget;
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setSpacing(14);
    auto* badge = new QLabel;
    badge->setFixedSize(32, 32);
    badge->setAlignment(Qt::AlignCenter);
    // A radius of 16 on a 32-pixel square gives a full circle, so the two sizes must change
    // together.
    badge->setStyleSheet(u"background:rgba(200,16,46,0.15);border-radius:16px;"_s);
    badge->setPixmap(tintedSvgPixmap(page.iconName, kDefaultAccentColor, 18));
    header->addWidget(badge);
    auto* title = plainLabel(new QLabel(tourText(page.title)));
    QFont titleFont(u"Geist"_s);
    titleFont.setPixelSize(20);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setWordWrap(true);
    title->setStyleSheet(u"color:white;"_s);
    // The stretch factor gives the title all the width beside the fixed badge, and a long
    // translation wraps inside it.
    header->addWidget(title, 1);
    column->addLayout(header);

    column->addWidget(plainLabel(makeEditorLabel(tourText(page.body), 13, QColor(255, 255, 255, 217), true)));

    auto* tipBox = new QWidget;
    // The style sheet below selects by this name, which keeps the background and rounding on the
    // box itself instead of passing them on to the labels inside it.
    tipBox->setObjectName(u"OnboardingTip"_s);
    tipBox->setAttribute(Qt::WA_StyledBackground);
    tipBox->setStyleSheet(u"#OnboardingTip{background:rgba(26,26,26,0.4);border-radius:6px;}"_s);
    auto* tipRow = new QHBoxLayout(tipBox);
    tipRow->setContentsMargins(12, 8, 12, 8);
    tipRow->setSpacing(8);
    auto* bulb = new QLabel;
    bulb->setPixmap(tintedSvgPixmap(u"lightbulb"_s, QColor(245, 158, 11), 13));
    // Top alignment keeps the bulb beside the first line when the tip wraps over several.
    tipRow->addWidget(bulb, 0, Qt::AlignTop);
    tipRow->addWidget(makeMonoLabelWrapped(tourText(page.tip), 11, 0, QColor(255, 255, 255, 166), true), 1);
    column->addWidget(tipBox);
    column->addStretch();
    return widget;
}

} // namespace

const QList<OnboardingPage>& onboardingPages()
{
    // The language rule makes this initialisation run once, even if two threads get here together.
    // Keeping the list does not freeze a language, because it holds only the English sources.
    static const QList<OnboardingPage> pages = makePages();
    return pages;
}

OnboardingDialog::OnboardingDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Welcome to Kelvane"));
    setFixedSize(520, 360);
    setStyleSheet(dialogStyleSheet(kDialogBackground));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_pages = new QStackedWidget;
    // Pages are added in list order, so a page has the same index in the list, in the stack and in
    // m_dots. The first one added becomes current, which is why the tour opens at index 0.
    for (const OnboardingPage& page : onboardingPages())
        m_pages->addWidget(makePageWidget(page));
    root->addWidget(m_pages, 1);
    root->addWidget(makeDivider(true));

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(16, 12, 16, 12);
    auto* dots = new QHBoxLayout;
    dots->setSpacing(6);
    for (int i = 0; i < m_pages->count(); ++i) {
        auto* dot = new QLabel;
        dot->setFixedSize(8, 8);
        dots->addWidget(dot);
        // The list only keeps pointers for recolouring; the labels belong to the dialog once the
        // footer is part of its layout.
        m_dots.append(dot);
    }
    footer->addLayout(dots);
    footer->addStretch();
    auto* skip = new QPushButton(tr("Skip"));
    skip->setObjectName(u"OnboardingSkip"_s);
    skip->setFlat(true);
    skip->setStyleSheet(u"color:rgba(255,255,255,140);border:none;background:transparent;"_s);
    // Skip ends in accept() just like Done, so the dialog's result does not tell a finished tour
    // from a skipped one.
    connect(skip, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(skip);
    m_back = new QPushButton(tr("Back"));
    m_back->setObjectName(u"OnboardingBack"_s);
    m_back->setCursor(Qt::PointingHandCursor);
    connect(m_back, &QPushButton::clicked, this, &OnboardingDialog::goBack);
    footer->addWidget(m_back);
    m_forward = makePrimaryButton(tr("Next"));
    connect(m_forward, &QPushButton::clicked, this, &OnboardingDialog::goForward);
    footer->addWidget(m_forward);
    root->addLayout(footer);

    // Has to come last, as it uses the stack, the dots and both buttons. Here it lights the first
    // dot and hides Back before the window is shown.
    refreshPager();
}

// Works everything out from the current index and remembers nothing between calls, so an extra
// call does no harm. With nine pages, index 0 hides Back and shows Next, while index 8 shows Back
// and turns Next into Done.
void OnboardingDialog::refreshPager()
{
    const int current = m_pages->currentIndex();
    for (int i = 0; i < m_dots.size(); ++i) {
        const QColor color = i == current ? kDefaultAccentColor : QColor(255, 255, 255, 46);
        // HexArgb keeps the alpha: the inactive white with alpha 46 becomes #2effffff, which style
        // sheets read with the alpha first. The plain colour name would drop it and leave those
        // dots solid white.
        m_dots[i]->setStyleSheet(u"background:%1;border-radius:4px;"_s.arg(color.name(QColor::HexArgb)));
    }
    m_back->setVisible(current > 0);
    m_forward->setText(current == m_pages->count() - 1 ? tr("Done") : tr("Next"));
}

void OnboardingDialog::goBack()
{
    // Back is hidden on the first page, but the check also keeps the index from going below 0 if
    // this is called another way.
    if (m_pages->currentIndex() == 0)
        return;
    m_pages->setCurrentIndex(m_pages->currentIndex() - 1);
    refreshPager();
}

void OnboardingDialog::goForward()
{
    // This is the same test that labels the button Done in refreshPager(), and the two must agree.
    // With nine pages, a press at index 7 moves to 8 and relabels the button; the next press
    // closes the dialog and returns before the index can pass the end.
    if (m_pages->currentIndex() == m_pages->count() - 1) {
        accept();
        return;
    }
    m_pages->setCurrentIndex(m_pages->currentIndex() + 1);
    refreshPager();
}

} // namespace ryx
