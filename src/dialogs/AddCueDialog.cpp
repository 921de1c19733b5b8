/*
 * Turns a form into a cue and hands it to the engine, either as a new cue or as an update of an
 * existing one. The constructor copies the given cue into working_ and fillFromCue shows it,
 * remembering the content fields as they first read. On the primary button commitCue lays the
 * form's values over working_ and rebuilds the slides only where needed. For an edit,
 * takeInOutsideChange then compares three versions, the opened cue, the form's cue and the
 * engine's present one, before anything is written. An empty editedId_ marks a form that adds.
 */
#include "dialogs/AddCueDialog.h"

#include "engine/KelvaneEngine.h"
#include "model/JsonRead.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/OutsideChangeNotice.h"
#include "render/widgets/WidgetFactories.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The KIND list, in the order it shows.
constexpr std::array kKinds{
    CueKind::Announcement, CueKind::Song,  CueKind::Scripture, CueKind::Sermon, CueKind::Prayer,
    CueKind::Offering,     CueKind::Media, CueKind::Timer,     CueKind::Custom,
};
// Must stay the position of Custom in kKinds: nine entries, Custom last, so 8. The fallback in
// kindIndex and the clamp in commitCue rest on it.
constexpr int kCustomIndex = 8;

const QColor kHintColor{255, 255, 255, 120};

QLabel* wrappedHint(const QString& text)
{
    return makeCaptionLabel(text, 10, kHintColor, true);
}

QPlainTextEdit* slidesField(int minimumHeight)
{
    auto* edit = new QPlainTextEdit;
    edit->setMinimumHeight(minimumHeight);
    edit->setStyleSheet(dialogFieldStyleSheet());
    return edit;
}

// Blocks between "\n\n", empty ones left out.
QStringList blocksOf(const QString& text)
{
    return text.split("\n\n"_L1, Qt::SkipEmptyParts);
}

// Turns slides back into field text: slides with lines {a, b} and {c} give "a\nb\n\nc". The way
// back is not exact, since a slide holding an empty line would be read as two blocks and one
// without lines as none. Unchanged content is therefore not rebuilt from this text.
QString joinedBlocks(const QList<Slide>& slides, bool verses)
{
    QStringList blocks;
    blocks.reserve(slides.size());
    for (const Slide& slide : slides)
        blocks.append((verses ? slide.verses : slide.lines).join(u'\n'));
    return blocks.join("\n\n"_L1);
}

// Cuts the field into one slide per block: "a\nb\n\nc" gives {a, b} and {c}. Text of nothing but
// white space gives one slide showing the title, so the result is never empty. Empty lines inside
// a block are kept: in "a\n\n\nb" the third newline stays with the second block, which becomes
// {"", b}.
QList<Slide> textSlides(const QString& text, const QString& title)
{
    QList<Slide> slides;
    if (text.trimmed().isEmpty()) {
        Slide slide;
        slide.lines = {title};
        slides.append(slide);
        return slides;
    }
    const QStringList blocks = blocksOf(text);
    slides.reserve(blocks.size());
    for (const QString& block : blocks) {
        Slide slide;
        slide.lines = block.split(u'\n');
        slides.append(slide);
    }
    return slides;
}

// The scripture counterpart of textSlides. The same reference and translation go on each slide,
// and empty lines within a block are dropped, not kept. Blank text still gives one slide, without
// verses, so the reference is not lost.
QList<Slide> scriptureSlides(const QString& text, const QString& reference, const QString& translation)
{
    auto slideFor = [&](QStringList verses) {
        Slide slide;
        slide.kind = SlideKind::Scripture;
        slide.reference = reference;
        slide.translation = translation;
        slide.verses = std::move(verses);
        return slide;
    };
    QList<Slide> slides;
    if (text.trimmed().isEmpty()) {
        slides.append(slideFor({}));
        return slides;
    }
    const QStringList blocks = blocksOf(text);
    slides.reserve(blocks.size());
    for (const QString& block : blocks)
        slides.append(slideFor(block.split(u'\n', Qt::SkipEmptyParts)));
    return slides;
}

// A rebuilt text slide standing where a text slide stood takes that slide's id, label and
// colour, so a typo fix keeps a song cue's labels and the arrangements that name it.
void keepTextSlideIdentity(QList<Slide>& rebuilt, const QList<Slide>& old)
{
    // Slides are paired purely by position, not by their words. Rebuilt slides beyond the old
    // count keep what they were built with.
    const qsizetype common = std::min(rebuilt.size(), old.size());
    for (qsizetype i = 0; i < common; ++i) {
        const Slide& before = old.at(i);
        Slide& after = rebuilt[i];
        // A text slide standing where a video or image stood is a new slide and must not inherit
        // that one's id.
        if (after.kind != SlideKind::Text || before.kind != SlideKind::Text)
            continue;
        after.id = before.id;
        after.sectionLabel = before.sectionLabel;
        after.labelColor = before.labelColor;
    }
}

// The KIND entry that shows the kind; kinds without an entry of their own show as Custom.
int kindIndex(CueKind kind)
{
    const auto* found = std::find(kKinds.begin(), kKinds.end(), kind);
    return found == kKinds.end() ? kCustomIndex : int(found - kKinds.begin());
}

// The clamp turns the -1 of a combo box without a selection into the first kind instead of reading
// outside the array.
CueKind kindAt(int index)
{
    return kKinds[std::clamp(index, 0, int(kKinds.size()) - 1)];
}

QWidget* captionedColumn(const QString& caption, QWidget* field)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(makeFieldCaption(caption));
    layout->addWidget(field);
    return column;
}

} // namespace

AddCueDialog::AddCueDialog(KelvaneEngine* engine, QWidget* parent, const Cue* cue)
    : QDialog(parent)
    , engine_(engine)
{
    // The cue is copied, so the caller's pointer is not needed after construction. The copy is
    // also the base that later changes are measured against.
    if (cue) {
        working_ = *cue;
        editedId_ = cue->id;
    }
    const bool editing = cue != nullptr;
    const QString title = editing ? tr("Edit Cue") : tr("Add Cue");
    setWindowTitle(title);
    setModal(true);
    setMinimumSize(520, 480);
    setStyleSheet(dialogStyleSheet(kDialogBackgroundDeep));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 24, 24, 24);
    root->setSpacing(8);

    auto* heading = new QLabel(title);
    heading->setFont(semiBoldFont(20));
    heading->setStyleSheet(u"color:white;"_s);
    root->addWidget(heading);
    root->addWidget(makeCaptionLabel(editing ? tr("Edits this cue's title, kind, and slides in place.")
                                             : tr("Creates a new cue at the end of the service order."),
                                     12, QColor(255, 255, 255, 140), false));
    notice_ = makeOutsideChangeNoticeLabel(u"CueNotice"_s);
    root->addWidget(notice_);

    root->addWidget(makeFieldCaption(tr("TITLE")));
    titleEdit_ = new QLineEdit;
    titleEdit_->setPlaceholderText(tr("Untitled"));
    root->addWidget(titleEdit_);

    root->addWidget(makeFieldCaption(tr("KIND")));
    kindCombo_ = new QComboBox;
    // These labels must keep the order of kKinds, because only the index links the two: entry 6
    // reads "Video" and stands for CueKind::Media.
    kindCombo_->addItems({tr("Announcement"), tr("Song"), tr("Scripture"), tr("Sermon"), tr("Prayer"),
                          tr("Offering"), tr("Video"), tr("Timer"), tr("Custom")});
    root->addWidget(kindCombo_);

    root->addWidget(makeFieldCaption(tr("CONTENT TYPE")));
    auto* pill = new QWidget;
    pill->setObjectName(u"SegPill"_s);
    auto* pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(0, 0, 0, 0);
    pillRow->setSpacing(0);
    contentGroup_ = new QButtonGroup(this);
    contentGroup_->setExclusive(true);
    const QStringList segments{tr("Text"), tr("Scripture")};
    for (int i = 0; i < segments.size(); ++i) {
        auto* button = new QToolButton;
        button->setObjectName(u"SegBtn"_s);
        button->setText(segments.at(i));
        button->setCheckable(true);
        button->setChecked(i == 0);
        // The ids carry meaning elsewhere: 0 is Text and 1 is Scripture, and the other methods
        // test for 1.
        contentGroup_->addButton(button, i);
        pillRow->addWidget(button);
    }
    auto* pillLine = new QHBoxLayout;
    pillLine->addWidget(pill);
    pillLine->addStretch();
    root->addLayout(pillLine);

    textArea_ = new QWidget;
    auto* textLayout = new QVBoxLayout(textArea_);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(8);
    textLayout->addWidget(makeFieldCaption(tr("SLIDES (OPTIONAL)")));
    textLayout->addWidget(wrappedHint(tr("One slide per blank-line-separated block. Lines within a block become "
                                         "slide lines. Leave empty to use the title as a single slide.")));
    slidesEdit_ = slidesField(140);
    textLayout->addWidget(slidesEdit_);
    root->addWidget(textArea_);

    scriptureArea_ = new QWidget;
    auto* scriptureLayout = new QVBoxLayout(scriptureArea_);
    scriptureLayout->setContentsMargins(0, 0, 0, 0);
    scriptureLayout->setSpacing(8);
    auto* passageRow = new QHBoxLayout;
    referenceEdit_ = new QLineEdit;
    referenceEdit_->setPlaceholderText(tr("John 3:16"));
    referenceEdit_->setLayoutDirection(Qt::LeftToRight); // a Latin reference, in any language
    translationEdit_ = new QLineEdit;
    translationEdit_->setPlaceholderText(tr("KJV"));
    passageRow->addWidget(captionedColumn(tr("REFERENCE"), referenceEdit_), 2);
    passageRow->addWidget(captionedColumn(tr("TRANSLATION"), translationEdit_), 1);
    scriptureLayout->addLayout(passageRow);
    scriptureLayout->addWidget(makeFieldCaption(tr("VERSES")));
    scriptureLayout->addWidget(wrappedHint(tr("One verse per line (or blank-line-separated for multiple slides).")));
    versesEdit_ = slidesField(120);
    scriptureLayout->addWidget(versesEdit_);
    scriptureArea_->hide();
    root->addWidget(scriptureArea_);

    auto* advanceRow = new QHBoxLayout;
    autoAdvanceBox_ = new QCheckBox(tr("Auto-advance after"));
    autoAdvanceBox_->setFont(uiFont(12));
    autoAdvanceSpin_ = new QSpinBox;
    // Starting at 1 leaves 0 free to mean no auto-advance, which is what commitCue stores when the
    // box is unchecked.
    autoAdvanceSpin_->setRange(1, 300);
    autoAdvanceSpin_->setValue(10);
    autoAdvanceSpin_->setSuffix(tr(" s"));
    autoAdvanceSpin_->setEnabled(false);
    connect(autoAdvanceBox_, &QCheckBox::toggled, autoAdvanceSpin_, &QWidget::setEnabled);
    advanceRow->addWidget(autoAdvanceBox_);
    advanceRow->addWidget(autoAdvanceSpin_);
    advanceRow->addStretch();
    root->addLayout(advanceRow);

    // Decided once: turning switcher control on or off meanwhile leaves this form alone.
    if (QSettings().value(u"atemEnabled"_s, false).toBool()) {
        root->addWidget(makeFieldCaption(tr("VIDEO SWITCHER")));
        auto* switcherRow = new QHBoxLayout;
        switcherBox_ = new QCheckBox(tr("Cut the ATEM to input"));
        switcherBox_->setFont(uiFont(12));
        switcherSpin_ = new QSpinBox;
        switcherSpin_->setRange(1, 40);
        switcherSpin_->setValue(1);
        switcherSpin_->setEnabled(false);
        connect(switcherBox_, &QCheckBox::toggled, switcherSpin_, &QWidget::setEnabled);
        switcherRow->addWidget(switcherBox_);
        switcherRow->addWidget(switcherSpin_);
        switcherRow->addStretch();
        root->addLayout(switcherRow);
        root->addWidget(wrappedHint(tr("Fires when this cue goes live — the same moment its audio does.")));
    }

    root->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(tr("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    auto* primary = makePrimaryButton(editing ? tr("Save Cue") : tr("Add Cue"));
    primary->setDefault(true);
    connect(primary, &QPushButton::clicked, this, &AddCueDialog::commitCue);
    buttons->addWidget(primary);
    root->addLayout(buttons);

    // Connected before fillFromCue runs, so that checking the Scripture button there also swaps
    // the visible area. A switch in an exclusive group sends two signals, one for the button going
    // off and one for the button going on; only the latter acts.
    connect(contentGroup_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            showContentType(id == 1);
    });

    if (editing)
        fillFromCue();
    else
        kindCombo_->setCurrentIndex(0);
}

void AddCueDialog::showContentType(bool scripture)
{
    textArea_->setVisible(!scripture);
    scriptureArea_->setVisible(scripture);
}

// Runs from the constructor for an edit and again from takeInOutsideChange after working_ has been
// replaced. It reads nothing but working_, so that must be set first.
void AddCueDialog::fillFromCue()
{
    titleEdit_->setText(working_.title);
    kindCombo_->setCurrentIndex(kindIndex(working_.kind));

    const QList<Slide>& slides = working_.slides;
    // The first slide decides as well as the kind, so a sermon cue that opens with a scripture
    // slide is edited as verses.
    const bool scripture = working_.kind == CueKind::Scripture
                           || (!slides.isEmpty() && slides.first().kind == SlideKind::Scripture);
    if (scripture) {
        contentGroup_->button(1)->setChecked(true);
        if (!slides.isEmpty()) {
            referenceEdit_->setText(slides.first().reference);
            translationEdit_->setText(slides.first().translation);
        }
        versesEdit_->setPlainText(joinedBlocks(slides, true));
    } else {
        slidesEdit_->setPlainText(joinedBlocks(slides, false));
    }
    // The baseline is read back from the fields, not taken from working_, so anything a field does
    // to its text on the way in does not count as an edit.
    openedScripture_ = scripture;
    openedSlidesText_ = slidesEdit_->toPlainText();
    openedVersesText_ = versesEdit_->toPlainText();
    openedReference_ = referenceEdit_->text();
    openedTranslation_ = translationEdit_->text();

    // Filled again after an outside change, so every control follows the cue.
    autoAdvanceBox_->setChecked(working_.autoAdvanceSeconds > 0);
    // With 0 the spin box keeps its earlier value, so ticking the box offers a usable number such
    // as the initial 10.
    if (working_.autoAdvanceSeconds > 0)
        autoAdvanceSpin_->setValue(working_.autoAdvanceSeconds);
    if (switcherBox_) {
        // A trigger may exist only for its macro, with input 0; the box then stays unchecked.
        const bool switches = working_.atemTrigger && working_.atemTrigger->programInput > 0;
        switcherBox_->setChecked(switches);
        if (switches)
            switcherSpin_->setValue(working_.atemTrigger->programInput);
    }
}

// Compares the fields with the baseline from fillFromCue, so text typed and then undone by hand
// counts as unchanged. The title is not part of it: renaming a cue leaves a slide that shows the
// old title as it was.
bool AddCueDialog::contentChanged() const
{
    const bool scripture = contentGroup_->checkedId() == 1;
    return scripture != openedScripture_ || slidesEdit_->toPlainText() != openedSlidesText_
           || versesEdit_->toPlainText() != openedVersesText_ || referenceEdit_->text() != openedReference_
           || translationEdit_->text() != openedTranslation_;
}

void AddCueDialog::commitCue()
{
    // Starting from working_ carries over the cue's values that this form does not show.
    Cue cue = working_;
    const bool editing = !editedId_.isEmpty();
    const bool scripture = contentGroup_->checkedId() == 1;

    cue.title = titleEdit_->text();
    if (cue.title.isEmpty())
        cue.title = u"Untitled"_s;

    const int index = std::clamp(kindCombo_->currentIndex(), 0, kCustomIndex);
    // Presentation and LowerThird have no entry and show as Custom. Without this test, saving a
    // LowerThird cue after a mere title edit would turn it into Custom; picking another entry,
    // such as Song, still changes the kind.
    const bool keepsOwnKind = editing && index == kCustomIndex
                              && (working_.kind == CueKind::Presentation || working_.kind == CueKind::LowerThird);
    if (!keepsOwnKind)
        cue.kind = kindAt(index);

    // An edit that leaves the content alone keeps the slides as they are: media, flags,
    // labels, colours and ids.
    const bool rebuild = !editing || working_.slides.isEmpty() || contentChanged();
    if (scripture) {
        // The content type wins over the KIND list: Song chosen together with Scripture content is
        // saved as Scripture.
        cue.kind = CueKind::Scripture;
        if (rebuild) {
            QString reference = referenceEdit_->text().trimmed();
            if (reference.isEmpty())
                reference = cue.title;
            cue.slides = scriptureSlides(versesEdit_->toPlainText(), reference, translationEdit_->text().trimmed());
        }
    } else if (rebuild) {
        // An edited cue that had no slides also comes this way, so saving it with an empty field
        // gives it a single title slide.
        cue.slides = textSlides(slidesEdit_->toPlainText(), cue.title);
        if (editing)
            keepTextSlideIdentity(cue.slides, working_.slides);
    }

    cue.autoAdvanceSeconds = autoAdvanceBox_->isChecked() ? autoAdvanceSpin_->value() : 0;

    // Without the switcher controls the cue keeps the trigger it came with.
    if (switcherBox_) {
        AtemTrigger trigger = working_.atemTrigger.value_or(AtemTrigger{0, -1});
        if (switcherBox_->isChecked()) {
            trigger.programInput = std::max(1, switcherSpin_->value());
            cue.atemTrigger = trigger;
        } else {
            // Unchecking removes only the cut. A trigger with input 3 and macro slot 2 becomes
            // input 0 with slot 2, while one with input 3 and slot -1 is dropped whole.
            trigger.programInput = 0;
            if (trigger.macroSlot >= 0)
                cue.atemTrigger = trigger;
            else
                cue.atemTrigger.reset();
        }
    }

    // Without an engine nothing is stored, yet the form still closes as accepted.
    if (engine_) {
        if (editing) {
            cue.id = editedId_;
            // This may replace cue with the merged one, so it has to run before updateCue. On
            // false the form stays open and nothing has been written.
            if (!takeInOutsideChange(cue))
                return;
            engine_->updateCue(cue);
        } else {
            engine_->appendCue(cue);
        }
    }
    accept();
}

// A phone, undo or another window may have changed the cue since the form opened: `cue`
// becomes the cue as it is now with this form's own changes on top. Where both changed the
// same field, the form shows the other change and the save waits for another press.
bool AddCueDialog::takeInOutsideChange(Cue& cue)
{
    const Cue* current = engine_->cueById(editedId_);
    // The cue is no longer there, so there is nothing to merge and the form's version goes on
    // unchanged.
    if (!current)
        return true;
    Cue merged = *current;
    bool overlapped = false;
    // Merges one field against working_ as the common base. With a base of 10 seconds, a form
    // value of 20 is taken if the engine still has 10 or already has 20, and is an overlap if it
    // has 15. A form value of 10 counts as untouched, so the engine's 15 stays.
    const auto take = [&](auto Cue::*field, auto same) {
        if (same(cue.*field, working_.*field))
            return;
        if (!same(merged.*field, working_.*field) && !same(merged.*field, cue.*field)) {
            overlapped = true;
            return;
        }
        merged.*field = cue.*field;
    };
    const auto equal = [](const auto& a, const auto& b) { return a == b; };
    // Slides are compared through their JSON form and as one whole list, so edits to two different
    // slides of the same cue still overlap.
    const auto sameSlides = [](const QList<Slide>& a, const QList<Slide>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const Slide& x, const Slide& y) { return slideToJson(x) == slideToJson(y); });
    };
    // These are the fields the form can change. One added to the form needs a line here too, or
    // its edit is lost whenever the cue is still present, because merged starts from the engine's
    // version.
    take(&Cue::title, equal);
    take(&Cue::kind, equal);
    take(&Cue::slides, sameSlides);
    take(&Cue::autoAdvanceSeconds, equal);
    take(&Cue::atemTrigger, equal);
    if (!overlapped) {
        cue = merged;
        return true;
    }
    working_ = merged;
    fillFromCue();
    notice_->setText(outsideChangeNotice(tr("This cue"), OutsideChangeOutcome::Overlapped));
    notice_->setVisible(true);
    return false;
}

} // namespace ryx
