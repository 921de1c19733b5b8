#include "editors/ReflowEditorDialog.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Cue.h"
#include "model/service/TextSlide.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QHBoxLayout>
#include <QHash>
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

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* rows = new QWidget;
    m_rowsLayout = new QVBoxLayout(rows);
    m_rowsLayout->setSpacing(8);
    if (cue) {
        for (int i = 0; i < cue->slides.size(); ++i) {
            const Slide& slide = cue->slides.at(i);
            addRow(slide.sectionLabel, slide.lines.join(u'\n'), i);
        }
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
    addRow(label, text, -1);
}

void ReflowEditorDialog::addRow(const QString& label, const QString& text, int slideIndex)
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
    row.slideIndex = slideIndex;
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

void ReflowEditorDialog::saveSections()
{
    m_saveTimer.stop();
    if (m_cueId.isEmpty())
        return;
    const Cue* stored = m_engine->cueById(m_cueId);
    if (!stored)
        return;
    // Only the slides and the arrangements change: a title or kind set elsewhere meanwhile
    // stays.
    Cue cue = *stored;
    const QList<Slide> oldSlides = cue.slides;
    QHash<int, int> newIndexOf; // old slide position -> new one, for the rows kept
    cue.slides.clear();
    for (const SectionRow& row : std::as_const(m_rows)) {
        const QString label = row.label->text();
        const QString text = row.text->toPlainText();
        const bool fromSlide = row.slideIndex >= 0 && row.slideIndex < oldSlides.size();
        if (fromSlide) {
            newIndexOf.insert(row.slideIndex, int(cue.slides.size()));
            const Slide& old = oldSlides.at(row.slideIndex);
            if (label == row.openedLabel && text == row.openedText) {
                cue.slides.append(old);
                continue;
            }
            Slide slide = makeTextSlide(text.split(u'\n'), label);
            if (old.kind == SlideKind::Text) {
                slide = old;
                slide.lines = text.split(u'\n');
                slide.sectionLabel = label;
            }
            slide.id = old.id;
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
    m_engine->updateCue(cue);
    // The rows now stand for the slides just saved, in their order: the next save compares
    // with what this one wrote, not with the cue as it was opened.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        SectionRow& row = m_rows[i];
        row.slideIndex = int(i);
        row.openedLabel = row.label->text();
        row.openedText = row.text->toPlainText();
    }
}

void ReflowEditorDialog::done(int result)
{
    if (m_saveTimer.isActive())
        saveSections();
    QDialog::done(result);
}

} // namespace ryx
