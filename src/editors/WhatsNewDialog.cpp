/*
 * Builds the release notes window: a fixed header and footer around a scrolling column with one
 * row for each note. The constructor asks whatsNewItems for the notes of the version the program
 * was built as, turns each into a row through makeEntryRow and places it in the scroll area. The
 * lookup tries the notes written out for one release, then those of a few earlier ones, and ends
 * with a generic entry, so the list has something to show whatever the version. Whether to open
 * the window at all is a separate static decision that needs no dialog and stores nothing.
 */
#include "editors/WhatsNewDialog.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Fixed at build time by the KELVANE_VERSION macro, which must expand to a string literal for
// QStringLiteral to accept it. The same text picks the notes and appears in the header.
const QString kVersion = QStringLiteral(KELVANE_VERSION);

constexpr QColor kOrange{255, 159, 64};
constexpr QColor kGreen{64, 204, 102};
constexpr QColor kBlue{64, 153, 255};

// Earlier releases, never shown by this one: their titles with a line each.
QList<WhatsNewItem> earlierNotes(const QString& version)
{
    if (version == u"1.0.8"_s)
        return {{u"waveform"_s, u"Song Detection by Ear"_s, u"Songs are recognised from what the microphone hears."_s, kGreen},
                {u"paintbrush"_s, u"Theme Editor Fixed"_s, u"The theme editor saves what it shows again."_s, kBlue},
                {u"rectangle.on.rectangle"_s, u"Every Screen Agrees"_s, u"Every output shows the same slide at the same moment."_s, kBlue},
                {u"list.bullet.rectangle"_s, u"No More Duplicate Cues"_s, u"Adding an item twice no longer repeats its cue."_s, kOrange}};
    if (version == u"0.3.2"_s)
        return {{u"square.3.layers.3d"_s, u"Smarter Layer Controls"_s, u"Each layer shows what it holds and clears on its own."_s, kBlue},
                {u"text.below.photo"_s, u"Lower Thirds — Cue Plan & Styling"_s, u"Lower thirds can be planned as cues and styled."_s, kGreen},
                {u"sparkles"_s, u"Alpha Compositing Fixed"_s, u"Translucent layers blend as they should."_s, kOrange}};
    if (version == u"0.3.0"_s)
        return {{u"square.3.layers.3d"_s, u"Per-Layer Clear Controls"_s, u"Clear one layer without touching the others."_s, kBlue},
                {u"text.below.photo"_s, u"Built-in Lower Thirds"_s, u"Names and captions over the picture, built in."_s, kGreen},
                {u"display.2"_s, u"HDMI & External Display Support"_s, u"Outputs go to any connected display."_s, kOrange}};
    return {};
}

// Returns a row without a parent. The caller must put it into a layout that belongs to a widget,
// which then owns and deletes it together with its labels.
QWidget* makeEntryRow(const WhatsNewItem& item)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto* badge = new QLabel;
    badge->setFixedSize(44, 44);
    badge->setAlignment(Qt::AlignCenter);
    QColor tint = item.color;
    // An alpha of 38 out of 255 is about 15 percent, so the badge is a faint wash of the colour
    // its icon has in full.
    tint.setAlpha(38);
    // HexArgb keeps the alpha in the text: orange (255, 159, 64) becomes #26ff9f40. The plain
    // name() would drop it and paint a solid badge.
    badge->setStyleSheet(u"background:%1;border-radius:10px;"_s.arg(tint.name(QColor::HexArgb)));
    badge->setPixmap(tintedSvgPixmap(item.iconName, item.color, 20));
    layout->addWidget(badge, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    QLabel* title = makeCaptionLabel(item.title, 14, Qt::white, true);
    // A QLabel guesses the format by default, so a note containing something that looks like a tag
    // would be rendered as rich text. The body below is pinned for the same reason.
    title->setTextFormat(Qt::PlainText);
    QLabel* body = makeCaptionLabel(item.body, 12, QColor(255, 255, 255, 166), true);
    body->setTextFormat(Qt::PlainText);
    column->addWidget(title);
    column->addWidget(body);
    // Takes up spare height below the text, so a one-line body stays close to its title when the
    // badge is the taller side.
    column->addStretch();
    layout->addLayout(column, 1);
    return row;
}

} // namespace

// The order of the three lookups matters: an entry for 2.5.1 added to earlierNotes would never be
// reached, because the first test returns before it.
QList<WhatsNewItem> whatsNewItems(const QString& version)
{
    if (version == u"2.5.1"_s)
        return {
            {u"mic.circle"_s, u"You Decide What Detection Changes"_s,
             u"FOLLOW works as before. SUGGEST shows what Kelvane heard in a banner you can click, without changing the "
             u"screen. HOLD keeps listening and changes nothing. The tour, What's New and the privacy question now wait "
             u"until Kelvane has been quiet, so they never block the clicker mid-service."_s,
             kOrange},
            {u"mic.circle"_s, u"Listening You Can Trust"_s,
             u"Input 2 of a two-input interface used to come through at half volume, and one live input on a large USB "
             u"mixer was too quiet to hear at all. Pressing LISTENING no longer freezes the window while the song model "
             u"loads — it now loads in the background when Kelvane opens and stays ready — and listening no longer slows "
             u"the window down."_s,
             kGreen},
            {u"list.bullet.rectangle"_s, u"Your Library Is Protected"_s,
             u"If the library can't be read, Kelvane moves it aside, stops saving over it and offers Restore Backup. Backups "
             u"are made at launch, every hour and on quit — the last 10, plus one a day for 14 days. A save that fails "
             u"is shown."_s,
             kGreen},
            {u"waveform"_s, u"Sound You Can Rely On"_s,
             u"Cue and video sound follow the front-of-house device you chose, and Kelvane tells you when it isn't "
             u"connected. Cues with translation channels no longer lose part of their audio. A missing or unreadable "
             u"file now says so instead of failing silently."_s,
             kBlue},
        };
    QList<WhatsNewItem> earlier = earlierNotes(version);
    if (!earlier.isEmpty())
        return earlier;
    // For an unlisted version such as "2.6.0" the single entry is titled "Kelvane 2.6.0".
    return {{u"sparkles"_s, u"Kelvane %1"_s.arg(version),
             u"Performance improvements, bug fixes, and refinements to keep your services running smoothly."_s,
             kDefaultAccentColor}};
}

// Only compares its arguments; recording the version after the notes were shown is up to the
// caller.
bool WhatsNewDialog::shouldShow(const QString& shownFor, const QString& current, bool eligible)
{
    // This tests for a difference, not for a newer number. With "2.5.0" stored and "2.5.1" running
    // the notes are due, and so they are the other way round. An empty shownFor, as when nothing
    // was stored yet, differs from any known version.
    return eligible && !current.isEmpty() && current != shownFor;
}

WhatsNewDialog::WhatsNewDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("What's New"));
    setFixedSize(500, 560);
    setStyleSheet(dialogStyleSheet(kDialogBackground));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* header = new QWidget;
    header->setObjectName(u"WhatsNewHeader"_s);
    header->setAttribute(Qt::WA_StyledBackground);
    // The id selector confines the background to the header itself; a bare background rule would
    // also be inherited by the labels inside it.
    header->setStyleSheet(u"#WhatsNewHeader{background:#141414;}"_s);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(24, 24, 24, 24);
    headerRow->setSpacing(12);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(makeMonoLabel(u"WHAT'S NEW"_s, 11, 2, kDefaultAccentColor));
    auto* version = new QLabel(tr("Version %1").arg(kVersion));
    version->setFont(semiBoldFont(26));
    version->setStyleSheet(u"color:white;"_s);
    titles->addWidget(version);
    headerRow->addLayout(titles);
    headerRow->addStretch();
    QColor sparkle = kDefaultAccentColor;
    sparkle.setAlpha(178);
    auto* icon = new QLabel;
    icon->setPixmap(fadedSvgPixmap(u"sparkles"_s, sparkle, 32));
    headerRow->addWidget(icon, 0, Qt::AlignTop);
    root->addWidget(header);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* entries = new QVBoxLayout(content);
    entries->setContentsMargins(24, 24, 24, 24);
    entries->setSpacing(16);
    // Rows are added to the layout of content, so content becomes their parent. The scroll area in
    // turn takes ownership of content in setWidget below.
    for (const WhatsNewItem& item : whatsNewItems(kVersion))
        entries->addWidget(makeEntryRow(item));
    // Keeps a short list, such as the single generic entry, at the top instead of spreading it
    // over the height.
    entries->addStretch();
    scroll->setWidget(content);
    // The stretch of 1 gives the scroll area all the height that header and footer leave of the
    // fixed 560 pixels.
    root->addWidget(scroll, 1);

    auto* footer = new QWidget;
    footer->setObjectName(u"WhatsNewFooter"_s);
    footer->setAttribute(Qt::WA_StyledBackground);
    footer->setStyleSheet(u"#WhatsNewFooter{background:#141414;}"_s);
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(24, 12, 24, 12);
    footerRow->addStretch();
    QPushButton* gotIt = makePrimaryButton(tr("Got it"));
    // Closes with the Accepted result; Escape and the window's close button end in Rejected.
    connect(gotIt, &QPushButton::clicked, this, &QDialog::accept);
    footerRow->addWidget(gotIt);
    root->addWidget(footer);
}

} // namespace ryx
