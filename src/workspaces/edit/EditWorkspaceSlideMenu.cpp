/*
 * Builds the popup menu of one slide tile and turns the chosen item into a change of the cue.
 * showSlideMenu reads the cue once, to decide which items appear and how they are labelled and
 * checked; its handlers then keep ids, a position and plain values, not pointers into the cue.
 * Items that alter the slide itself go through changeSlide, which edits a copy of the cue and
 * hands it to the engine. Theme, transition and split act on the engine from their own handlers.
 */
#include "workspaces/edit/EditWorkspace.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Slide.h"
#include "model/theme/ThemeContent.h"
#include "panels/PlainText.h"
#include "workspaces/edit/CueLabelColors.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include <optional>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// An empty transition is the "Default" entry. It is handed to setCueTransition as empty, so it
// stays distinct from an explicit crossfade.
struct TransitionChoice {
    QString text;
    std::optional<CueTransition> transition;
};

const QList<TransitionChoice>& transitionChoices()
{
    // Built on the first call and kept for the life of the program, which is why a reference can
    // be returned and looped over.
    static const QList<TransitionChoice> choices = {
        {u"Default (crossfade)"_s, std::nullopt},
        {u"Cut (instant)"_s, CueTransition{TransitionStyle::Cut, 0}},
        {u"Crossfade — Fast"_s, CueTransition{TransitionStyle::Crossfade, 200}},
        {u"Crossfade — Normal"_s, CueTransition{TransitionStyle::Crossfade, 350}},
        {u"Crossfade — Slow"_s, CueTransition{TransitionStyle::Crossfade, 700}},
    };
    return choices;
}

const QList<std::pair<QString, MediaFit>>& scalingChoices()
{
    static const QList<std::pair<QString, MediaFit>> choices = {
        {u"Fill"_s, MediaFit::Fill}, {u"Fit"_s, MediaFit::Fit}, {u"Stretch"_s, MediaFit::Stretch}};
    return choices;
}

bool isVideoFile(const QString& path)
{
    static const QStringList kVideoSuffixes = {u"mp4"_s, u"mov"_s, u"m4v"_s, u"webm"_s};
    // Goes by the last suffix, in any letter case: "Clip.final.MP4" gives "mp4" and is a video,
    // while a name without a suffix gives an empty string and is not.
    return kVideoSuffixes.contains(QFileInfo(path).suffix().toLower());
}

} // namespace

void EditWorkspace::showSlideMenu(const QString& cueId, int position, QWidget* tile, bool hasMedia, const QPoint& pos)
{
    const Cue* cue = engine->cueById(cueId);
    if (!cue || position < 0 || position >= cue->slides.size())
        return;
    const Slide& slide = cue->slides.at(position);
    // Copied out here because popup() returns at once and the handlers run later, when the cue and
    // slide read above may have been replaced.
    const bool disabled = slide.disabled;
    const QString labelColor = slide.labelColor;
    const QString slideId = slide.id;
    const bool splittable = contentLowerThirdText(slide, cue->kind).has_value();
    const std::optional<CueTransition> transition = cue->transition;

    // Not exec(): a chosen item that changes the cue rebuilds the pane, and the tile with
    // this menu goes with it once control is back in the event loop, where no nested loop
    // of the menu's is left on the stack.
    auto* menu = new QMenu(tile);
    menu->setAttribute(Qt::WA_DeleteOnClose);

    connect(menu->addAction(tr("Edit Slide…")), &QAction::triggered, this,
            [this, cueId, position] { editSlide(cueId, position); });
    if (splittable) {
        connect(menu->addAction(tr("Split in Two")), &QAction::triggered, this,
                [this, cueId, slideId] { engine->splitSlide(cueId, slideId); });
    }
    connect(menu->addAction(disabled ? tr("Enable (show live)") : tr("Disable (skip live)")), &QAction::triggered,
            this, [this, cueId, position] {
                changeSlide(cueId, position, [](Slide& s) { s.disabled = !s.disabled; });
            });
    fillLabelColorMenu(menu->addMenu(tr("Label Color")), labelColor, [this, cueId, position](const QString& text) {
        changeSlide(cueId, position, [text](Slide& s) { s.labelColor = text; });
    });
    menu->addSeparator();

    QMenu* themes = menu->addMenu(tr("Apply Theme (this cue)"));
    // as_const keeps the range loop from detaching, and so copying, the engine's implicitly shared
    // list.
    for (const Theme& theme : std::as_const(engine->themes)) {
        const QString themeId = theme.id;
        // Qt reads an ampersand in an action's text as a mnemonic marker, hence mnemonicSafe
        // around the theme name.
        connect(themes->addAction(mnemonicSafe(theme.name)), &QAction::triggered, this, [this, cueId, themeId] {
            // The cue is looked up again at the click; one removed while the menu was open is left
            // alone.
            const Cue* current = engine->cueById(cueId);
            if (!current)
                return;
            Cue copy = *current;
            copy.themeID = themeId;
            engine->updateCue(copy);
        });
    }

    QMenu* transitions = menu->addMenu(tr("Transition (this cue)"));
    for (const TransitionChoice& choice : transitionChoices()) {
        QAction* action = transitions->addAction(choice.text);
        action->setCheckable(true);
        // Two empty optionals compare equal, so "Default" is checked for a cue without a
        // transition of its own.
        action->setChecked(choice.transition == transition);
        const std::optional<CueTransition> value = choice.transition;
        connect(action, &QAction::triggered, this,
                [this, cueId, value] { engine->setCueTransition(cueId, value); });
    }
    menu->addSeparator();

    connect(menu->addAction(tr("Background Media…")), &QAction::triggered, this, [this, cueId, position] {
        // From the event loop, like the edit dialog: the pane may be rebuilt meanwhile.
        QTimer::singleShot(0, this, [this, cueId, position] {
            const QString path = QFileDialog::getOpenFileName(
                this, tr("Choose background media"), QString(),
                u"Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)"_s);
            // The file dialog returns an empty path when it is cancelled.
            if (path.isEmpty())
                return;
            // Whatever is not a video suffix counts as an image, which in the filter above leaves
            // png, jpg, jpeg, bmp and gif.
            const SlideKind kind = isVideoFile(path) ? SlideKind::Video : SlideKind::Image;
            changeSlide(cueId, position, [path, kind](Slide& s) {
                s.source = path;
                s.kind = kind;
            });
        });
    });
    QMenu* scaling = menu->addMenu(tr("Scaling"));
    for (const auto& [text, fit] : scalingChoices()) {
        // A plain copy for the inner lambdas, since a structured binding cannot be captured before
        // C++20.
        const MediaFit value = fit;
        connect(scaling->addAction(text), &QAction::triggered, this,
                [this, cueId, position, value] { changeSlide(cueId, position, [value](Slide& s) { s.fit = value; }); });
    }
    if (hasMedia) {
        connect(menu->addAction(tr("Clear Background")), &QAction::triggered, this, [this, cueId, position] {
            // Source and kind change together, as they do when media is chosen, so a slide is not
            // left as an image or video without a file. The slide's lines are not touched by
            // either.
            changeSlide(cueId, position, [](Slide& s) {
                s.source.clear();
                s.kind = SlideKind::Text;
            });
        });
    }
    menu->popup(tile->mapToGlobal(pos));
}

// Looks the cue up and checks the position again, because a menu choice or the file dialog may end
// long after the menu opened. If the cue is gone or the position is out of range, change is not
// called and nothing is committed.
void EditWorkspace::changeSlide(const QString& cueId, int position, const std::function<void(Slide&)>& change)
{
    const Cue* cue = engine->cueById(cueId);
    if (!cue || position < 0 || position >= cue->slides.size())
        return;
    Cue copy = *cue;
    // The non-const access detaches the copy's slide list, so the engine's own cue stays as it was
    // until updateCue.
    change(copy.slides[position]);
    engine->updateCue(copy);
}

} // namespace ryx
