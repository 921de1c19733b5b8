/*
 * Lets the user type a song as plain lyrics, previews the sections found in them, and stores the
 * result through the engine as a new song or as an update. An edit starts from a copy of the
 * stored song and its revision; saving turns the text back into sections and matches them to the
 * old ones by label, so ids and colours survive. If the song changed elsewhere meanwhile, the save
 * is merged against the opened copy and tried once more. When that does not go through either, the
 * form is refilled with the merged text, the stored song becomes the new starting point, and the
 * user saves again.
 */
#include "dialogs/CreateSongDialog.h"

#include "engine/KelvaneEngine.h"
#include "model/JsonRead.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>


using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// A preview sample is the section's first line cut to this length.
constexpr qsizetype kSampleLength = 28;
// The preview lists this many sections; the count caption and the saved song have all.
constexpr int kPreviewSections = 200;

} // namespace

// An empty id, an unknown id or a null engine leaves edited_ unset, and the dialog then works as
// one for a new song.
CreateSongDialog::CreateSongDialog(KelvaneEngine* engine, QWidget* parent, const QString& songId)
    : QDialog(parent)
    , engine_(engine)
    , songId_(songId)
{
    if (engine_ && !songId_.isEmpty()) {
        if (const Song* song = engine_->songById(songId_)) {
            // A full copy, not the engine's pointer: commitSong later needs the song as it was
            // opened, both to carry ids over and as the base of a merge.
            edited_ = *song;
            expectedRevision_ = song->rev;
        }
    }
    const bool editing = edited_.has_value();
    setWindowTitle(editing ? tr("Edit Song") : tr("New Song"));
    // Modal whoever opens it, also when shown rather than run.
    setModal(true);
    setFixedSize(840, 580);
    setStyleSheet(dialogStyleSheet(kDialogBackground));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 8);
    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"music.note.list"_s, defaultAccentColor(), 15));
    header->addWidget(icon);
    header->addWidget(makeMonoLabel(tr("NEW SONG"), 13, 2, Qt::white));
    header->addStretch();
    header->addWidget(makeMonoLabel(tr("Saved to Library"), 10, 0, QColor(255, 255, 255, 140)));
    root->addLayout(header);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(12, 0, 12, 0);
    body->setSpacing(12);
    auto* left = new QVBoxLayout;
    titleEdit_ = new QLineEdit;
    titleEdit_->setPlaceholderText(tr("Song title"));
    titleEdit_->setFont(semiBoldFont(16));
    left->addWidget(titleEdit_);
    artistEdit_ = new QLineEdit;
    artistEdit_->setPlaceholderText(tr("Artist / author (optional)"));
    left->addWidget(artistEdit_);
    left->addWidget(makeCaptionLabel(
        tr("Lyrics — blank line between sections; \"Chorus\" / \"Verse 2\" lines are detected."), 11,
        QColor(255, 255, 255, 140), true));
    lyricsEdit_ = new QPlainTextEdit;
    lyricsEdit_->setStyleSheet(dialogFieldStyleSheet());
    left->addWidget(lyricsEdit_, 1);
    // Stays hidden until reloadAfterClash has something to report.
    noticeLabel_ = makeCaptionLabel(QString(), 11, QColor(0xff, 0xc1, 0x4d), true);
    noticeLabel_->setObjectName(u"SongEditorNotice"_s);
    noticeLabel_->setTextFormat(Qt::PlainText); // names section labels as typed
    noticeLabel_->hide();
    left->addWidget(noticeLabel_);
    body->addLayout(left, 1);

    auto* rightColumn = new QWidget;
    rightColumn->setFixedWidth(260);
    auto* right = new QVBoxLayout(rightColumn);
    right->setContentsMargins(0, 0, 0, 0);
    countLabel_ = makeMonoLabel(tr("SECTIONS (%1)").arg(0), 10, 1.5, QColor(255, 255, 255, 140));
    right->addWidget(countLabel_);
    previewLabel_ = new QLabel;
    // Samples are lyrics as typed, never markup.
    previewLabel_->setTextFormat(Qt::PlainText);
    previewLabel_->setFont(uiFont(11));
    previewLabel_->setWordWrap(true);
    previewLabel_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    right->addWidget(previewLabel_, 1);
    body->addWidget(rightColumn);
    root->addLayout(body, 1);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(12, 8, 12, 12);
    addToServiceBox_ = new QCheckBox(tr("Also add to current service"));
    addToServiceBox_->setFont(uiFont(12));
    footer->addWidget(addToServiceBox_);
    footer->addStretch();
    auto* cancel = new QPushButton(tr("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    footer->addWidget(cancel);
    primaryButton_ = makePrimaryButton(editing ? tr("Save Song") : tr("Add Song"));
    connect(primaryButton_, &QPushButton::clicked, this, &CreateSongDialog::commitSong);
    footer->addWidget(primaryButton_);
    root->addLayout(footer);

    if (editing) {
        titleEdit_->setText(edited_->title);
        artistEdit_->setText(edited_->artist);
        lyricsEdit_->setPlainText(lyricsFromSong(*edited_));
        addToServiceBox_->hide();
    }
    // The fields are filled before textChanged is connected, so the first preview is drawn
    // directly, which also covers the empty form of a new song.
    updateSectionPreview();
    connect(lyricsEdit_, &QPlainTextEdit::textChanged, this, &CreateSongDialog::schedulePreview);
}

// Several text changes within one pass of the event loop lead to a single preview, run when
// control returns to the loop. The timer is tied to the dialog, so it does not fire after the
// dialog is gone.
void CreateSongDialog::schedulePreview()
{
    if (previewPending_)
        return;
    previewPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the update, so that a change arriving from here on can schedule another
        // run.
        previewPending_ = false;
        updateSectionPreview();
    });
}

void CreateSongDialog::updateSectionPreview()
{
    // The blocks are read as views, so the text is held in a local for the whole loop.
    const QString lyrics = lyricsEdit_->toPlainText();
    int count = 0;
    QStringList previewLines;
    // Handed to carriedLabel for each block in turn, so blocks have to be visited in text order.
    QString lastLabel;
    for (QStringView block : lyricsBlocks(lyrics)) {
        ++count;
        if (count > kPreviewSections)
            continue; // counted only
        QStringList lines = block.toString().split(u'\n');
        const QString label = carriedLabel(lines, lastLabel);
        // Read after carriedLabel has had the lines. A split gives at least one line, so the list
        // can be empty here only if that call took lines out.
        QString sample = lines.isEmpty() ? QString() : lines.first().trimmed();
        if (sample.size() > kSampleLength)
            sample = sample.left(kSampleLength) + u'…';
        // The number is the block's place among all blocks, labelled ones included: an unlabelled
        // third block is Section 3.
        const QString name = label.isEmpty() ? tr("Section %1").arg(count) : label;
        // Both values go into one arg call, so a percent sign with a digit in a label or lyric is
        // not taken for a placeholder.
        previewLines.append(u"%1  %2"_s.arg(name, sample));
    }
    countLabel_->setText(tr("SECTIONS (%1)").arg(count));
    if (count == 0) {
        previewLabel_->setText(tr("Type lyrics to preview sections."));
        previewLabel_->setStyleSheet(u"color:rgba(255,255,255,0.4);"_s);
        return;
    }
    // With 230 blocks the list shows 200 lines and this ellipsis, while the caption still says
    // 230.
    if (count > kPreviewSections)
        previewLines.append(u"…"_s);
    previewLabel_->setText(previewLines.join(u'\n'));
    previewLabel_->setStyleSheet(u"color:rgba(255,255,255,0.75);"_s);
}

// The dialog closes only once the song is stored, or when there is no engine to store it in. Every
// other way out leaves it open with the text still in the form.
void CreateSongDialog::commitSong()
{
    if (!engine_) {
        accept();
        return;
    }
    Song record;
    record.title = titleEdit_->text();
    record.artist = artistEdit_->text();
    record.sections = sectionsFromLyrics(lyricsEdit_->toPlainText());

    QHash<QString, QString> rememberedColors;
    // Old sections by label, in stored order, each id handed out once.
    QHash<QString, QStringList> oldIds;
    if (edited_) {
        for (const SongSection& section : std::as_const(edited_->sections)) {
            // The first section with a colour decides for its label; later ones with the same
            // label do not override it.
            if (!section.labelColor.isEmpty() && !rememberedColors.contains(section.label))
                rememberedColors.insert(section.label, section.labelColor);
            oldIds[section.label].append(section.id);
        }
    }
    QSet<QString> keptIds;
    for (SongSection& section : record.sections) {
        section.labelColor = rememberedColors.value(section.label, section.labelColor);
        // For a label the old song did not have, the lookup creates an empty list, so the section
        // gets a fresh id. A new song takes this path for every section.
        QStringList& free = oldIds[section.label];
        // Ids are reused in order per label. If the old song had Verse a, Chorus b, Verse c and
        // the text now reads Verse, Verse, Verse, Chorus, the ids become a, c, a new one, and b.
        section.id = free.isEmpty() ? newId() : free.takeFirst();
        keptIds.insert(section.id);
    }

    if (!edited_) {
        const Song created = engine_->createSong(record);
        if (addToServiceBox_->isChecked())
            engine_->addSongCue(created.id);
        accept();
        return;
    }

    record.id = edited_->id;
    if (record.sections.isEmpty()) {
        // No lyrics keeps the old sections, so the whole arrangement stays meaningful.
        record.arrangement = edited_->arrangement;
    } else {
        // Order and repeats are kept and only ids without a section drop out: b, a, b becomes a
        // once b is gone.
        for (const QString& id : std::as_const(edited_->arrangement)) {
            if (keptIds.contains(id))
                record.arrangement.append(id);
        }
    }
    Song result;
    // Passes the revision the form was filled from. When this fails and the song still exists,
    // result is used below as the song now stored.
    if (engine_->updateSongInfo(record.id, expectedRevision_, record, result)) {
        accept();
        return;
    }
    // Tells a deleted song from a changed one. The dialog stays open, so the typed text is not
    // lost.
    if (!engine_->songById(record.id)) {
        QMessageBox::warning(this, windowTitle(), tr("This song is no longer in the library, so it was not saved."));
        return;
    }
    // Stored elsewhere meanwhile: no lyrics typed stands for the sections as opened.
    if (record.sections.isEmpty())
        record.sections = edited_->sections;
    // Copied because result is passed to the second update as well, while current must stay the
    // version the merge was made against.
    const Song current = result;
    // A three-way merge of the song as opened, the form's edits and the stored song. It is written
    // without asking only if nothing clashed, and against the stored song's revision.
    const SongMerge merged = mergeSongEdits(*edited_, record, current);
    if (!merged.clashed() && engine_->updateSongInfo(record.id, current.rev, merged.song, result)) {
        accept();
        return;
    }
    // Also reached when the merge was clean but the second update failed; the list of overruled
    // edits may then be empty.
    reloadAfterClash(current, merged);
}

void CreateSongDialog::reloadAfterClash(const Song& current, const SongMerge& merged)
{
    // The stored song becomes the base and its revision the expected one, so the next save is
    // compared with what is shown now. Keeping the old revision would make it run into the same
    // change again.
    edited_ = current;
    expectedRevision_ = current.rev;
    // An empty merged title falls back to the stored one, so the form does not come back without a
    // name.
    titleEdit_->setText(merged.song.title.isEmpty() ? current.title : merged.song.title);
    artistEdit_->setText(merged.song.artist);
    // Setting the text emits textChanged, so the section preview follows by itself.
    lyricsEdit_->setPlainText(lyricsFromSong(merged.song));
    QStringList parts;
    for (const QString& label : merged.sectionsGaveWay)
        parts.append(u"“%1”"_s.arg(label.isEmpty() ? tr("untitled") : label));
    if (merged.titleGaveWay)
        parts.append(tr("the title"));
    if (merged.artistGaveWay)
        parts.append(tr("the artist"));
    if (merged.orderGaveWay)
        parts.append(tr("the order of the sections"));
    // With nothing overruled, the notice asks only for a check. Otherwise it names what gave way,
    // for example “Chorus”, the title.
    noticeLabel_->setText(parts.isEmpty()
                              ? tr("This song was changed elsewhere while it was open here, so it was not saved. The "
                                   "form now shows that change with your edits. Check it and save again.")
                              : tr("This song was changed elsewhere while it was open here, so it was not saved. The "
                                   "form now shows that change with your other edits; your edit of %1 gave way to it. "
                                   "Check it and save again.")
                                    .arg(parts.join(u", "_s)));
    noticeLabel_->show();
}

} // namespace ryx
