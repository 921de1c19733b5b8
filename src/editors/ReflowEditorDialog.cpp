#include "editors/ReflowEditorDialog.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Cue.h"
#include "model/service/SlideMatch.h"
#include "model/service/TextSlide.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QHBoxLayout>
#include <QHash>
#include <QSet>
#include <QSignalBlocker>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kSavePauseMs = 400;

} // namespace

ReflowEditorDialog::ReflowEditorDialog(KelvaneEngine* engine, QWidget* parent, const QString& cueId)
    : QDialog(parent)
    , m_engine(engine)
{
    const Cue* cue = cueId.isEmpty() ? m_engine->liveCue() : m_engine->cueById(cueId);
    if (cue)
        m_cueId = cue->id;

    m_saveTimer.setSingleShot(true);
    // Never early: a coarse timer may fire a few per cent before its interval.
    m_saveTimer.setTimerType(Qt::PreciseTimer);
    m_saveTimer.setInterval(kSavePauseMs);
    connect(&m_saveTimer, &QTimer::timeout, this, [this] { saveSections(); });

    setWindowTitle(tr("Reflow"));
    setFixedSize(640, 480);
    setStyleSheet(dialogStyleSheet(kDialogBackground));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->addWidget(makeMonoLabel(tr("REFLOW"), 12, 2, kDefaultAccentColor));
    auto* title = makeCaptionLabel(u"· %1"_s.arg(cue ? cue->title : tr("(no live cue)")), 12,
                                   QColor(255, 255, 255, 166), false);
    title->setTextFormat(Qt::PlainText);
    header->addWidget(title);
    header->addStretch();
    auto* addButton = new QPushButton(tr("Add section"));
    addButton->setAutoDefault(false);
    connect(addButton, &QPushButton::clicked, this, [this] {
        addSectionRow(QString(), QString());
        m_saveTimer.start();
    });
    header->addWidget(addButton);
    column->addLayout(header);

    m_notice = new QLabel;
    m_notice->setObjectName(u"ReflowNotice"_s);
    m_notice->setWordWrap(true);
    m_notice->setStyleSheet(u"color:#ffd27a;"_s);
    m_notice->hide();
    column->addWidget(m_notice);
    // Direct: the rows follow before anything else can reach a save.
    connect(m_engine, &KelvaneEngine::presentationChanged, this, &ReflowEditorDialog::followCue);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* rows = new QWidget;
    m_rowsLayout = new QVBoxLayout(rows);
    m_rowsLayout->setSpacing(8);
    if (cue) {
        m_seenSlides = cue->slides;
        for (const Slide& slide : cue->slides)
            addRow(slide.sectionLabel, slide.lines.join(u'\n'), slide.id);
    }
    m_rowsLayout->addStretch();
    scroll->setWidget(rows);
    column->addWidget(scroll, 1);

    auto* footer = new QHBoxLayout;
    footer->addWidget(makeMonoLabel(tr("Edits save as you type"), 9, 1, QColor(255, 255, 255, 115)));
    footer->addStretch();
    auto* doneButton = makePrimaryButton(tr("Done"));
    connect(doneButton, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(doneButton);
    column->addLayout(footer);
}

void ReflowEditorDialog::addSectionRow(const QString& label, const QString& text)
{
    addRow(label, text, QString());
}

void ReflowEditorDialog::addRow(const QString& label, const QString& text, const QString& slideId)
{
    auto* widget = new QWidget;
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(u"background:#1a1a1a;border-radius:6px;"_s);
    auto* rowColumn = new QVBoxLayout(widget);
    rowColumn->setContentsMargins(8, 8, 8, 8);
    rowColumn->setSpacing(4);

    auto* top = new QHBoxLayout;
    auto* labelEdit = new QLineEdit(label);
    labelEdit->setPlaceholderText(tr("Section label"));
    labelEdit->setFont(monoFontSpaced(10, 1.5));
    top->addWidget(labelEdit, 1);
    auto* deleteButton = new QToolButton;
    deleteButton->setIcon(tintedSvgIcon(u"xmark"_s, QColor(255, 255, 255, 115), 13));
    deleteButton->setStyleSheet(u"border:none;background:transparent;"_s);
    deleteButton->setCursor(Qt::PointingHandCursor);
    deleteButton->setToolTip(tr("Delete this section"));
    top->addWidget(deleteButton);
    rowColumn->addLayout(top);

    auto* textEdit = new QPlainTextEdit;
    textEdit->setPlainText(text);
    textEdit->setMinimumHeight(80);
    textEdit->setMaximumHeight(220);
    textEdit->setStyleSheet(u"background:#080808;color:white;border-radius:4px;"_s);
    rowColumn->addWidget(textEdit);

    SectionRow row;
    row.widget = widget;
    row.label = labelEdit;
    row.text = textEdit;
    row.slideId = slideId;
    row.openedLabel = label;
    // Read back through the editor, so an untouched row compares equal however the
    // editor normalises line breaks.
    row.openedText = textEdit->toPlainText();
    m_rows.append(row);

    connect(labelEdit, &QLineEdit::textChanged, this, [this] { m_saveTimer.start(); });
    connect(textEdit, &QPlainTextEdit::textChanged, this, [this] { m_saveTimer.start(); });
    connect(deleteButton, &QToolButton::clicked, this, [this, widget] {
        removeRow(widget);
        m_saveTimer.start();
    });

    // Before the trailing stretch once it is there.
    const int stretchAt = m_rowsLayout->count() - 1;
    const bool hasStretch = stretchAt >= 0 && m_rowsLayout->itemAt(stretchAt)->spacerItem();
    m_rowsLayout->insertWidget(hasStretch ? stretchAt : m_rowsLayout->count(), widget);
}

void ReflowEditorDialog::removeRow(QWidget* widget)
{
    // Out of the list at once, so no save can still see it; the widget goes at the next
    // turn of the loop, after the click that asked for it has returned.
    m_rows.removeIf([widget](const SectionRow& row) { return row.widget == widget; });
    widget->hide();
    widget->deleteLater();
}

void ReflowEditorDialog::followCue()
{
    if (m_cueId.isEmpty())
        return;
    const Cue* cue = m_engine->cueById(m_cueId);
    if (!cue || sameSlides(cue->slides, m_seenSlides))
        return;
    mergeSlides(cue->slides);
}

void ReflowEditorDialog::mergeSlides(const QList<Slide>& current)
{
    // What this dialog changed and has not saved yet, by the id of the slide it came from.
    struct Pending {
        QString label;
        QString text;
    };
    QHash<QString, Pending> edited;
    QSet<QString> kept;
    QList<Pending> added;
    for (const SectionRow& row : std::as_const(m_rows)) {
        const Pending now{row.label->text(), row.text->toPlainText()};
        if (row.slideId.isEmpty()) {
            added.append(now);
            continue;
        }
        kept.insert(row.slideId);
        if (now.label != row.openedLabel || now.text != row.openedText)
            edited.insert(row.slideId, now);
    }
    // Which slide the dialog saw each current one was.
    const QHash<QString, QString> seenIdOf = matchSeenSlides(m_seenSlides, current);
    // Untouched by the other change: the slide the dialog saw, drawn alike.
    const auto untouchedElsewhere = [&](const Slide& slide) {
        const Slide* seen = slideWithId(m_seenSlides, seenIdOf.value(slide.id));
        return seen && drawsAlike(*seen, slide);
    };

    const bool pendingBefore = m_saveTimer.isActive();
    const QList<SectionRow> old = m_rows;
    m_rows.clear();
    for (const SectionRow& row : old) {
        if (row.widget) {
            row.widget->hide();
            row.widget->deleteLater();
        }
    }
    bool pending = false;
    QSet<QString> carried;
    for (const Slide& slide : current) {
        const QString seenId = seenIdOf.value(slide.id);
        const bool untouched = untouchedElsewhere(slide);
        // A section deleted here stays deleted unless the other change touched it.
        if (!seenId.isEmpty() && !kept.contains(seenId) && untouched) {
            pending = true;
            continue;
        }
        addRow(slide.sectionLabel, slide.lines.join(u'\n'), slide.id);
        const auto mine = edited.constFind(seenId);
        if (!seenId.isEmpty() && mine != edited.cend() && untouched) {
            SectionRow& row = m_rows.last();
            const QSignalBlocker labelQuiet(row.label);
            const QSignalBlocker textQuiet(row.text);
            row.label->setText(mine->label);
            row.text->setPlainText(mine->text);
            carried.insert(seenId);
            pending = true;
        }
    }
    for (const Pending& section : std::as_const(added)) {
        addRow(section.label, section.text, QString());
        pending = true;
    }
    // Edits here to sections the other change also touched gave way to it.
    QStringList replaced;
    for (auto it = edited.cbegin(); it != edited.cend(); ++it) {
        if (!carried.contains(it.key()))
            replaced.append(u"“%1”"_s.arg(it->label.isEmpty() ? tr("untitled") : it->label));
    }
    m_seenSlides = current;
    m_notice->setText(replaced.isEmpty()
                          ? tr("This song was changed elsewhere while Reflow was open. The sections below now show "
                               "that change, with your edits kept.")
                          : tr("This song was changed elsewhere while Reflow was open. The sections below now show "
                               "that change; your edit of %1 gave way to it.")
                                .arg(replaced.join(u", "_s)));
    m_notice->show();
    if (pending || pendingBefore)
        m_saveTimer.start();
    else
        m_saveTimer.stop();
}

void ReflowEditorDialog::saveSections()
{
    m_saveTimer.stop();
    if (m_cueId.isEmpty())
        return;
    const Cue* stored = m_engine->cueById(m_cueId);
    if (!stored)
        return;
    // Never over slides the rows have not taken in.
    if (!sameSlides(stored->slides, m_seenSlides)) {
        mergeSlides(stored->slides);
        m_saveTimer.stop();
    }
    // Only the slides and the arrangements change: a title or kind set elsewhere meanwhile
    // stays.
    Cue cue = *stored;
    const QList<Slide> oldSlides = cue.slides;
    QHash<int, int> newIndexOf; // old slide position -> new one, for the rows kept
    cue.slides.clear();
    for (const SectionRow& row : std::as_const(m_rows)) {
        const QString label = row.label->text();
        const QString text = row.text->toPlainText();
        const Slide* old = row.slideId.isEmpty() ? nullptr : slideWithId(oldSlides, row.slideId);
        if (old) {
            newIndexOf.insert(int(old - oldSlides.constData()), int(cue.slides.size()));
            if (label == row.openedLabel && text == row.openedText) {
                cue.slides.append(*old);
                continue;
            }
            Slide slide = makeTextSlide(text.split(u'\n'), label);
            if (old->kind == SlideKind::Text) {
                slide = *old;
                slide.lines = text.split(u'\n');
                slide.sectionLabel = label;
            }
            slide.id = old->id;
            cue.slides.append(slide);
            continue;
        }
        cue.slides.append(makeTextSlide(text.split(u'\n'), label));
    }
    if (cue.slides.isEmpty())
        cue.slides.append(makeTextSlide({cue.title}, QString()));

    // Entries follow their sections; those of deleted sections go.
    for (Arrangement& arrangement : cue.arrangements) {
        QList<int> order;
        for (const int entry : std::as_const(arrangement.order)) {
            const auto moved = newIndexOf.constFind(entry);
            if (moved != newIndexOf.cend())
                order.append(*moved);
        }
        arrangement.order = order;
    }
    // The rows stand for the slides about to be saved, in their order: the engine's change
    // signal then finds nothing new, and the next save compares with what this one wrote.
    m_seenSlides = cue.slides;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        SectionRow& row = m_rows[i];
        row.slideId = cue.slides.at(i).id;
        row.openedLabel = row.label->text();
        row.openedText = row.text->toPlainText();
    }
    // A song cue's edit reaches its library song too, so the two never disagree.
    QList<int> origin(cue.slides.size(), -1);
    for (auto it = newIndexOf.cbegin(); it != newIndexOf.cend(); ++it)
        origin[it.value()] = it.key();
    m_engine->updateSongCue(cue, origin);
}

void ReflowEditorDialog::done(int result)
{
    if (m_saveTimer.isActive())
        saveSections();
    QDialog::done(result);
}

} // namespace ryx
