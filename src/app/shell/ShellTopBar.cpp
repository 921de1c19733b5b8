// The main window's top status bar: the brand, and the pills that summarise the venue, the
// NDI network outputs, every output's health, detection, the matcher, the operator mic and
// the record marker. Built once; each pill is restyled in place by the signals it follows.
#include "app/ShellWindow.h"

#include "app/banners/DetectionFollowControl.h"
#include "app/banners/DetectionMicBanner.h"
#include "app/shell/DialogOpeners.h"
#include "app/shell/ShellBars.h"
#include "app/shell/StatusPills.h"
#include "appcommon/ShortcutTip.h"
#include "detection/DetectionController.h"
#include "dialogs/VenuesDialog.h"
#include "editors/NDIInstallDialog.h"
#include "engine/KelvaneEngine.h"
#include "output/atem/AtemDirector.h"
#include "output/OutputBus.h"
#include "output/feeds/FeedSnapshot.h"
#include "output/ndi/NdiRuntime.h"
#include "output/ndi/ScreenNdiOutputs.h"
#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "voice/OperatorVoiceController.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The label has no parent yet; the layout it is added to takes care of that. The refresh methods
// that swap an icon later draw it at the same size 11, so a change of colour or glyph does not
// resize the pill.
QLabel* makeIconLabel(const QString& icon, const QColor& colour)
{
    auto* label = new QLabel;
    label->setPixmap(tintedSvgPixmap(icon, colour, 11));
    return label;
}

QLabel* makeDot()
{
    auto* dot = new QLabel(u"●"_s);
    // A QLabel guesses by default whether its text is markup; plain text switches that guess off.
    dot->setTextFormat(Qt::PlainText);
    return dot;
}

// HexArgb keeps the alpha, which the dimmed captions depend on: white at alpha 102 becomes
// "#66ffffff", where the default form would give an opaque "#ffffff". The transparent background
// lets the pill's own tint show through behind the text.
QString captionStyle(const QColor& colour)
{
    return u"color:%1;background:transparent;"_s.arg(colour.name(QColor::HexArgb));
}

// Whether the output's picture can reach anybody: its display is connected or its network
// feed is sending.
bool outputReachable(const Output& output, const ScreenNdiOutputs* screenNdi, const QStringList& displayNames,
                     const QSettings& settings)
{
    switch (output.kind) {
    case OutputKind::Hdmi: {
        // The display chosen in the settings wins over the one the configuration remembers.
        QString name = settings.value(u"screen/%1Display"_s.arg(output.id)).toString();
        if (name.isEmpty())
            name = output.displayUUID;
        // The names in displayNames come from QScreen::name(), so whichever value was picked, the
        // setting or displayUUID, has to be such a name to match. An output with no display chosen
        // in either place counts as unreachable.
        return !name.isEmpty() && displayNames.contains(name);
    }
    case OutputKind::Ndi:
        // A feed counts once the publisher reports it active for this output; being enabled in the
        // configuration is not enough. Without a publisher the answer is false.
        return screenNdi && screenNdi->isFeedActive(output.id);
    default:
        return false;
    }
}

// Tells whether the picture of a reachable output is currently taken away. An output no screen
// uses has nothing to blank, and while the quick screen is shown the output does not count as
// blanked, even with the blank flag set.
bool outputBlanked(const KelvaneEngine& engine, const Output& output)
{
    const Screen* screen = screenCarryingOutput(engine.screenModel, output.id);
    if (!screen || !engine.blank || engine.quickScreen.shown)
        return false;
    // The roles are split in two: stage, and everything else. With clearTarget 1, multiview and
    // confidence screens are therefore blanked along with the audience; with 2 they keep their
    // picture. Other values blank every role.
    const bool stage = screen->role == ScreenRole::Stage;
    switch (engine.clearTarget) {
    case 1:
        return !stage; // audience only: the stage keeps its picture
    case 2:
        return stage;
    default:
        return true;
    }
}

// What a chip says: for a window on a display, the screen it carries (AUD, STG), so the two
// placeholders of a new library read AUD and STG rather than their kind twice; for a feed
// (NDI, SDI, SPOUT) and for a window no screen uses (HDMI, WINDOW), its kind.
QString chipLetters(const KelvaneEngine& engine, const Output& output)
{
    const bool window = output.kind == OutputKind::Hdmi || output.kind == OutputKind::Placeholder;
    // The screen is looked up for window kinds alone, so a feed skips this block and is named by
    // its kind even when a screen uses it. A window without a screen gets a null pointer here and
    // falls through to the kind names below.
    if (const Screen* screen = window ? screenCarryingOutput(engine.screenModel, output.id) : nullptr) {
        switch (screen->role) {
        case ScreenRole::Stage:
            return QCoreApplication::translate("ShellWindow", "STG");
        case ScreenRole::Multiview:
            return QCoreApplication::translate("ShellWindow", "MUL");
        case ScreenRole::Confidence:
            return QCoreApplication::translate("ShellWindow", "CNF");
        // The audience case leaves the switch and shares the AUD return below it, which also
        // serves as the answer for a role value outside the enumeration.
        case ScreenRole::Audience:
            break;
        }
        return QCoreApplication::translate("ShellWindow", "AUD");
    }
    // The kind's own name, whole: cut to three letters "spout" read as "SPO".
    switch (output.kind) {
    case OutputKind::Ndi:
        return u"NDI"_s;
    case OutputKind::Sdi:
        return u"SDI"_s;
    case OutputKind::Spout:
        return u"SPOUT"_s;
    case OutputKind::Placeholder:
        return QCoreApplication::translate("ShellWindow", "WINDOW");
    case OutputKind::Hdmi:
        break;
    }
    return u"HDMI"_s;
}

} // namespace

// The pills are built first, then the signals are connected, and the four refresh calls come last
// because they write into members the build methods set. A new pill that follows the engine needs
// all three: a build call, a connection and a first refresh, or it shows its built look until the
// next signal.
QWidget* ShellWindow::buildTopStatusBar()
{
    QWidget* bar = makeShellBar(u"TopStatusBar"_s, 32, QMargins(12, 0, 12, 0), 8);
    QHBoxLayout* layout = shellBarLayout(bar);

    auto* brandDot = new QLabel(u"●"_s);
    brandDot->setStyleSheet(u"color:%1;font-size:10px;"_s.arg(u"#C8102E"_s));
    layout->addWidget(brandDot);
    auto* wordmark = new QLabel(u"kelvane"_s);
    wordmark->setFont(semiBoldFont(16));
    wordmark->setStyleSheet(u"color:white;"_s);
    layout->addWidget(wordmark);
    layout->addStretch(1);
    layout->addWidget(makeMonoLabel(u"Kelvane"_s, 11, 0, QColor(255, 255, 255, 191)));
    layout->addStretch(1);

    layout->addWidget(buildVenuePill());
    layout->addWidget(buildNdiPill());
    layout->addWidget(buildAtemPill());
    // This pill's layout is reserved for chips. refreshOutputHealthPill compares its item count
    // with the number of outputs and deletes the items when they differ, so any other widget added
    // here would be destroyed or force a rebuild.
    m_outHealthPill = makePill(u"OutHealthPill"_s);
    m_outHealthPill->layout()->setSpacing(6);
    layout->addWidget(m_outHealthPill);
    layout->addWidget(buildListenPill());
    layout->addWidget(buildMatcherPill());
    // It shows the controller's mode from the start; wireDetection connects it both ways.
    m_followControl = new DetectionFollowControl;
    m_followControl->setMode(m_detection ? m_detection->followMode : int(DetectionController::Follow));
    layout->addWidget(m_followControl);
    layout->addWidget(buildOpMicPill());
    layout->addWidget(buildRecPill());

    connect(m_engine, &KelvaneEngine::screensChanged, this, &ShellWindow::refreshOutputHealthPill);
    // A slide step reaches the chips only through what blanks them.
    connect(m_engine, &KelvaneEngine::liveChanged, this, [this] {
        // liveChanged also fires for changes that cannot alter a chip. These three values are the
        // live state outputBlanked reads, so comparing them with the last set skips the walk over
        // displays, settings and outputs. If outputBlanked comes to depend on another live value,
        // it must join this tuple.
        const auto blanking = std::tuple(m_engine->blank, m_engine->clearTarget, m_engine->quickScreen.shown);
        if (blanking == m_outHealthBlanking)
            return;
        m_outHealthBlanking = blanking;
        refreshOutputHealthPill();
    });
    connect(m_engine, &KelvaneEngine::screensChanged, this, &ShellWindow::refreshNdiPill);
    connect(OutputBus::instance(), &OutputBus::changed, this, &ShellWindow::refreshOutputHealthPill);
    connect(qApp, &QGuiApplication::screenAdded, this, &ShellWindow::refreshOutputHealthPill);
    // Queued: the display going away may still be listed while the signal is delivered.
    connect(qApp, &QGuiApplication::screenRemoved, this, &ShellWindow::refreshOutputHealthPill, Qt::QueuedConnection);
    // Both pills follow the same count: the NDI pill shows it as a number, and the output chips
    // use it as the moment to ask again which feeds are active.
    if (m_screenNdi) {
        connect(m_screenNdi, &ScreenOutputPublisher::liveCountChanged, this, &ShellWindow::refreshNdiPill);
        connect(m_screenNdi, &ScreenOutputPublisher::liveCountChanged, this, &ShellWindow::refreshOutputHealthPill);
    }
    // A lost microphone refreshes the pill through onMicLostChanged.
    if (m_detection)
        connect(m_detection, &DetectionController::listeningChanged, this, &ShellWindow::refreshListenPill);
    if (m_voice)
        connect(m_voice, &OperatorVoiceController::stateChanged, this, &ShellWindow::refreshOpMicPill);
    // The phone remote reports its device count once the server exists (ShellRemote.cpp).

    refreshNdiPill();
    refreshOutputHealthPill();
    refreshListenPill();
    refreshOpMicPill();
    return bar;
}

QWidget* ShellWindow::buildVenuePill()
{
    QWidget* pill = makePill(u"VenuePill"_s);
    const QColor dim(255, 255, 255, 102);
    pill->layout()->addWidget(makeIconLabel(u"building.columns"_s, dim));
    pill->layout()->addWidget(makeMonoLabel(tr("NO VENUE"), 9, 1, dim));
    pill->setToolTip(shortcutTip(tr("Pick a venue"), QKeySequence(u"Ctrl+Shift+V"_s)));
    // The dialog lives on the stack and exec() runs its own event loop, so the handler does not
    // return until the dialog is closed. Signals keep arriving and restyling the bar meanwhile.
    installPillClick(pill)->onClick = [this] {
        VenuesDialog venues(this);
        venues.exec();
    };
    return pill;
}

QWidget* ShellWindow::buildNdiPill()
{
    m_ndiPill = makePill(u"NdiPill"_s);
    m_ndiDot = makeDot();
    m_ndiText = makeMonoLabel(u"NDI"_s, 9, 1.5, QColor(255, 255, 255, 102));
    m_ndiCount = makeMonoLabel(QString(), 9, 0, QColor(255, 255, 255, 179));
    m_ndiCount->setTextFormat(Qt::PlainText);
    m_ndiCount->hide();
    for (QLabel* label : {m_ndiDot, m_ndiText, m_ndiCount})
        m_ndiPill->layout()->addWidget(label);
    // The click matters only while the runtime is missing. The check is made at the click, not
    // when the pill is built, so installing the runtime during the session turns the click off as
    // soon as isNdiRuntimeInstalled() reports it.
    installPillClick(m_ndiPill)->onClick = [this] {
        if (isNdiRuntimeInstalled())
            return;
        openModal(new NDIInstallDialog(this));
    };
    return m_ndiPill;
}

// Compares how many enabled NDI outputs the screen model holds with how many feeds are sending,
// and picks one look from the pair. A missing engine or publisher counts as zero. It may run
// before the pill exists and then does nothing.
void ShellWindow::refreshNdiPill()
{
    if (!m_ndiPill)
        return;
    const bool installed = isNdiRuntimeInstalled();
    const int configured = m_engine ? int(enabledNdiOutputs(m_engine->screenModel).size()) : 0;
    const int sending = m_screenNdi ? m_screenNdi->activeFeedCount() : 0;

    m_ndiCount->setText(QString::number(sending));
    m_ndiCount->setVisible(installed && sending >= 1);

    QColor dot;
    double opacity = 0.6;
    QString tip;
    // The order of the tests matters. A missing runtime wins over any counts. Next comes a
    // shortfall: 3 configured and 1 sending gives an amber dot at opacity 0.95 and "1 of 3", while
    // 0 of 3 is amber but dimmer at 0.6. That leaves sending at or above configured, where zero
    // means nothing is set up and the rest is cyan.
    if (!installed) {
        dot = QColor(255, 255, 255, 51);
        opacity = 0.4;
        tip = tr("NDI SDK not installed. Click to see install instructions.");
    } else if (sending < configured) {
        dot = QColor(245, 158, 11, 255);
        opacity = sending >= 1 ? 0.95 : 0.6;
        tip = tr("%1 of %2 NDI screens are sending.").arg(sending).arg(configured);
    } else if (sending == 0) {
        dot = QColor(255, 255, 255, 102);
        tip = tr("NDI ready — set a screen's destination to NDI in Screen Setup.");
    } else {
        dot = QColor(0, 199, 199, 255);
        opacity = 0.95;
        tip = tr("%n screen(s) on the network.", nullptr, sending);
    }
    setPillTint(m_ndiDot, m_ndiText, dot, opacity);
    m_ndiPill->setToolTip(tip);
}

// The switcher director is made after the bar; it refreshes the pill from then on.
QWidget* ShellWindow::buildAtemPill()
{
    m_atemPill = makePill(u"AtemPill"_s);
    m_atemDot = makeDot();
    m_atemText = makeMonoLabel(u"ATEM"_s, 9, 1.5, QColor(255, 255, 255, 102));
    m_atemPill->layout()->addWidget(m_atemDot);
    m_atemPill->layout()->addWidget(m_atemText);
    // Hidden until refreshAtemPill finds a link state other than Off, so a venue without a
    // switcher does not see the pill.
    m_atemPill->hide();
    return m_atemPill;
}

void ShellWindow::refreshAtemPill()
{
    if (!m_atemPill)
        return;
    // No director is treated the same as a link that is off, which lets this run before the
    // director is made.
    const AtemDirector::Link link = m_atem ? m_atem->link() : AtemDirector::Link::Off;
    m_atemPill->setVisible(link != AtemDirector::Link::Off);
    switch (link) {
    case AtemDirector::Link::Off:
        return;
    case AtemDirector::Link::Connecting:
        setPillTint(m_atemDot, m_atemText, QColor(255, 255, 255, 102), 0.6);
        m_atemPill->setToolTip(tr("Connecting to the ATEM switcher…"));
        return;
    case AtemDirector::Link::Connected:
        setPillTint(m_atemDot, m_atemText, QColor(0, 199, 199, 255), 0.95);
        m_atemPill->setToolTip(tr("The ATEM switcher is connected."));
        return;
    case AtemDirector::Link::Retrying:
        setPillTint(m_atemDot, m_atemText, QColor(245, 158, 11, 255), 0.95);
        // The interval is kept in milliseconds and the integer division drops any fraction of a
        // second, so the text is exact only for whole seconds.
        m_atemPill->setToolTip(tr("The ATEM switcher is not answering. Trying again every %1 seconds.")
                                   .arg(AtemDirector::kRetryIntervalMs / 1000));
        return;
    }
}

// Works in two passes. The first gives each output a state, letters and a name without touching a
// widget; if the result equals what is on show, it stops there. The second restyles the existing
// chips or makes new ones. Being cheap when nothing changed, it can be connected to several
// signals that often fire together.
void ShellWindow::refreshOutputHealthPill()
{
    if (!m_outHealthPill || !m_engine)
        return;
    QStringList displayNames;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        displayNames.append(screen->name());

    // The state is an index into the looks table further down: 0 live, 1 blanked, 2 disabled, 3 no
    // display. It starts at 2, so an output that is not enabled needs no further test. Reordering
    // either side means changing both.
    struct Chip {
        int state = 2;
        QString letters;
    };
    QList<Chip> chips;
    QStringList lines;
    const QSettings settings;
    const QList<Output>& outputs = m_engine->screenModel.outputs;
    for (const Output& output : outputs) {
        Chip chip;
        if (output.enabled) {
            // Reachability is asked before blanking: an enabled output whose display is unplugged
            // reads as state 3 even while the screen is blanked, since nobody would see its
            // picture either way.
            if (!outputReachable(output, m_screenNdi, displayNames, settings))
                chip.state = 3;
            else
                chip.state = outputBlanked(*m_engine, output) ? 1 : 0;
        }
        chip.letters = chipLetters(*m_engine, output);
        lines.append(output.name.isEmpty() ? chip.letters : output.name);
        chips.append(chip);
    }
    // The key for the comparison below: all names first, then letters with state. One live
    // audience output called Main gives "Main", "AUD0"; blanking it turns the second entry into
    // "AUD1". It is copied before the state words are added to lines, so those words are not part
    // of it.
    QStringList shown = lines;
    for (const Chip& chip : std::as_const(chips))
        shown.append(chip.letters + QString::number(chip.state));
    m_outHealthPill->setVisible(!outputs.isEmpty());
    // Most live changes leave every output as it was: the chips stay.
    QLayout* layout = m_outHealthPill->layout();
    // The item count is checked as well as the text, so a remembered key cannot suppress the work
    // when the layout does not hold one chip for each output.
    if (shown == m_outHealthShown && layout->count() == chips.size())
        return;
    m_outHealthShown = shown;

    // The same outputs in the same order keep their chips and restyle only the ones whose
    // state changed; any other change makes them anew.
    bool sameOutputs = layout->count() == chips.size();
    // Chips are matched by position and letters, not by output id or name. A renamed output
    // therefore keeps its chip and only the pill's tooltip changes; a window whose screen changes
    // from audience to stage goes from AUD to STG and causes a rebuild.
    for (qsizetype i = 0; sameOutputs && i < chips.size(); ++i)
        sameOutputs = layout->itemAt(int(i))->widget()->property("letters").toString() == chips.at(i).letters;
    if (!sameOutputs) {
        // A layout item does not own its widget, so both are deleted. They go at once rather than
        // through deleteLater, because the layout must be empty before the loop below appends the
        // new chips.
        while (QLayoutItem* item = layout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
    }
    struct Look {
        QColor dot;
        QString word;
    };
    const Look looks[] = {
        {QColor(34, 197, 94, 255), tr("live")},
        {QColor(245, 158, 11, 255), tr("blanked")},
        {QColor(255, 255, 255, 64), tr("disabled")},
        {QColor(255, 255, 255, 38), tr("no display")},
    };
    for (qsizetype i = 0; i < chips.size(); ++i) {
        const Chip& chip = chips.at(i);
        const Look& look = looks[chip.state];
        // This must come before the continue further down: the pill's tooltip lists every output,
        // including those whose chip is left alone.
        lines[i] = u"%1 — %2"_s.arg(lines.at(i), look.word);
        QWidget* widget = sameOutputs ? layout->itemAt(int(i))->widget() : nullptr;
        if (!widget) {
            widget = new QWidget;
            widget->setProperty("letters", chip.letters);
            auto* chipLayout = new QHBoxLayout(widget);
            chipLayout->setContentsMargins(0, 0, 0, 0);
            chipLayout->setSpacing(3);
            chipLayout->addWidget(makeDot());
            chipLayout->addWidget(makeMonoLabel(chip.letters, 8, 1, QColor(255, 255, 255, 115)));
            layout->addWidget(widget);
        } else if (widget->property("state").toInt() == chip.state) {
            // Applies to a kept chip only. A new one carries no state property yet, which would
            // read as 0 and be mistaken for live, so it takes the branch above and is styled
            // below.
            continue;
        }
        widget->setProperty("state", chip.state);
        // The casts rely on the order in which the chip was filled above: the dot at index 0, the
        // caption at index 1. Both are QLabels; inserting a widget before them would break this.
        auto* dot = static_cast<QLabel*>(widget->layout()->itemAt(0)->widget());
        auto* caption = static_cast<QLabel*>(widget->layout()->itemAt(1)->widget());
        dot->setStyleSheet(u"color:%1;font-size:7px;background:transparent;"_s.arg(look.dot.name(QColor::HexArgb)));
        caption->setStyleSheet(
            captionStyle(chip.state == 0 ? QColor(255, 255, 255, 217) : QColor(255, 255, 255, 115)));
        widget->setToolTip(u"%1 — %2"_s.arg(chip.letters, look.word));
    }
    // Output names are the operator's: a tip that looks like markup shows as typed.
    m_outHealthPill->setToolTip(literalToolTip(lines.join(u'\n')));
    m_outHealthPill->setVisible(!outputs.isEmpty());
}

QWidget* ShellWindow::buildListenPill()
{
    m_listenPill = makePill(u"ListenPill"_s);
    const QColor dim(255, 255, 255, 128);
    m_listenIcon = makeIconLabel(u"waveform.slash"_s, dim);
    m_listenText = makeMonoLabel(tr("IDLE"), 9, 1, dim);
    m_listenPill->layout()->addWidget(m_listenIcon);
    m_listenPill->layout()->addWidget(m_listenText);
    m_listenPill->setToolTip(tr("Toggle song/scripture detection"));
    installPillClick(m_listenPill)->onClick = [this] {
        if (!m_detection)
            return;
        // The pill keeps no on/off state of its own. It asks the controller at the click, and its
        // look changes later, when listeningChanged reaches refreshListenPill.
        if (!m_detection->isListening())
            startListening();
        else
            m_detection->stop(u"operator: status pill"_s);
    };
    return m_listenPill;
}

// Derives everything from the controller each time, so it can be called in any state. micLost
// counts only together with listening; with no controller or a stopped one the pill reads IDLE. A
// lost microphone keeps the slashed icon and changes the colour to amber. It also hides the
// matcher pill, which updateMatcherPill brings back with the next usable confidence.
void ShellWindow::refreshListenPill()
{
    const bool listening = m_detection && m_detection->isListening();
    const bool micLost = listening && m_detection->micLost;
    QString caption = tr("IDLE");
    QColor colour(255, 255, 255, 128);
    QString icon = u"waveform.slash"_s;
    if (micLost) {
        caption = tr("MIC LOST");
        colour = QColor(245, 158, 11, 255);
    } else if (listening) {
        caption = tr("LISTENING");
        colour = QColor(34, 197, 94, 255);
        icon = u"waveform"_s;
    }
    if (m_listenText) {
        m_listenText->setText(caption);
        m_listenText->setStyleSheet(captionStyle(colour));
    }
    if (m_listenIcon)
        m_listenIcon->setPixmap(tintedSvgPixmap(icon, colour, 11));
    // No confidence to show without a microphone to match from.
    if ((!listening || micLost) && m_matcherPill)
        m_matcherPill->hide();
    // Only a listening detection can have lost its microphone; stopping hides the strip.
    if (m_micBanner)
        m_micBanner->setVisible(micLost);
}

QWidget* ShellWindow::buildMatcherPill()
{
    m_matcherPill = makePill(u"MatcherPill"_s);
    m_matcherPill->setToolTip(
        tr("How sure Kelvane is of the lyrics it hears — green when sure enough to move on by itself."));
    const QColor dim(255, 255, 255, 140);
    m_matcherIcon = makeIconLabel(u"music.note"_s, dim);
    m_matcherText = makeMonoLabel(u"0%"_s, 9, 1, dim);
    m_matcherPill->layout()->addWidget(m_matcherIcon);
    m_matcherPill->layout()->addWidget(m_matcherText);
    m_matcherPill->hide();
    return m_matcherPill;
}

void ShellWindow::updateMatcherPill(bool visible, double confidence)
{
    if (!m_matcherPill)
        return;
    // Written as a negated comparison so that a NaN confidence also hides the pill; "confidence <
    // 0.05" would let it through to the rounding.
    if (!visible || !(confidence >= 0.05)) {
        m_matcherPill->hide();
        return;
    }
    const bool high = confidence >= 0.55;
    const QColor tone = high ? QColor(34, 197, 94, 255) : QColor(255, 255, 255, 140);
    const QColor background = high ? QColor(34, 197, 94, 38) : QColor(26, 26, 26, 255);
    // The colour is decided from the raw value and the number from the rounded one: 0.546 reads
    // 55% but stays grey, as it is below 0.55. Values above 1 are cut first, so 1.3 reads 100%.
    const int percent = int(std::lround(std::min(confidence, 1.0) * 100.0));
    m_matcherText->setText(u"%1%"_s.arg(percent));
    m_matcherText->setStyleSheet(captionStyle(tone));
    m_matcherIcon->setPixmap(tintedSvgPixmap(u"music.note"_s, tone, 11));
    // The selector keeps the background and the rounded corners on the pill itself. A rule without
    // it would pass on to the icon and text labels inside.
    m_matcherPill->setStyleSheet(u"#MatcherPill{background:%1;border-radius:9px;}"_s.arg(background.name(QColor::HexArgb)));
    m_matcherPill->show();
}

QWidget* ShellWindow::buildOpMicPill()
{
    m_opMicPill = makePill(u"OpMicPill"_s);
    const QColor dim(255, 255, 255, 115);
    m_opMicIcon = makeIconLabel(u"mic.circle"_s, dim);
    m_opMicText = makeMonoLabel(tr("OP MIC"), 9, 1, dim);
    m_opMicPill->layout()->addWidget(m_opMicIcon);
    m_opMicPill->layout()->addWidget(m_opMicText);
    installPillClick(m_opMicPill)->onClick = [this] {
        // The session is fetched at each click instead of being kept, so the handler holds no
        // pointer that could outlive it. Without a voice controller or session the click does
        // nothing.
        OperatorMicSession* session = m_voice ? m_voice->session() : nullptr;
        if (!session)
            return;
        if (session->isRunning())
            session->stop();
        else
            session->start();
    };
    return m_opMicPill;
}

void ShellWindow::refreshOpMicPill()
{
    OperatorMicSession* session = m_voice ? m_voice->session() : nullptr;
    if (!m_opMicPill || !session)
        return;
    const QColor red(200, 16, 46, 255);
    QColor colour = red;
    QString caption = tr("OP MIC");
    QString pillStyle;
    QString tip;
    // The last failure is looked at only while the session is inactive, so a successful start
    // replaces MIC DENIED with the red look without the failure having to be cleared first.
    if (!session->active) {
        if (session->lastFailure == OperatorMicSession::NoMicrophone) {
            colour = QColor(245, 158, 11, 255);
            caption = tr("MIC DENIED");
            tip = OperatorMicSession::noMicrophoneAdvice();
        } else {
            colour = QColor(255, 255, 255, 115);
            tip = tr("Operator mic — voice commands. Click to start.");
        }
    } else {
        QColor background = red;
        background.setAlphaF(0.15);
        pillStyle = u"#OpMicPill{background:%1;border-radius:9px;}"_s.arg(background.name(QColor::HexArgb));
        // Loading is part of being active: the pill is already red then, and only the tooltip
        // tells the two apart.
        tip = session->loading ? tr("Operator mic starting…")
                               : tr("Operator mic active — say 'next', 'blank', 'show John 3:16'. Click to stop.");
    }
    m_opMicText->setText(caption);
    m_opMicText->setStyleSheet(captionStyle(colour));
    m_opMicIcon->setPixmap(tintedSvgPixmap(u"mic.circle"_s, colour, 11));
    // When the session is inactive pillStyle is empty, and setting it removes the red background
    // of an earlier active session.
    m_opMicPill->setStyleSheet(pillStyle);
    m_opMicPill->setToolTip(tip);
}

QWidget* ShellWindow::buildRecPill()
{
    QWidget* pill = makePill(u"RecPill"_s);
    const QColor dim(255, 255, 255, 115);
    pill->layout()->addWidget(makeIconLabel(u"record.circle"_s, dim));
    pill->layout()->addWidget(makeMonoLabel(tr("REC"), 9, 1, dim));
    return pill;
}

} // namespace ryx
