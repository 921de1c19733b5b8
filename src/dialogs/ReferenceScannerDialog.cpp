/*
 * Finds scripture references in edited text and offers each as a cue. An edit restarts a timer,
 * its timeout runs scan, scan rebuilds the result rows, and a row's button passes its reference to
 * addReference, which fetches the verses and hands a cue to the engine. Picking an image is a
 * separate path: a worker decodes it and the GUI thread shows it above the editor. The timer and
 * the BibleService are both shut down when the dialog finishes.
 */
#include "dialogs/ReferenceScannerDialog.h"

#include "dialogs/ScriptureCue.h"
#include "engine/KelvaneEngine.h"
#include "panels/PanelWidgets.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "scripture/bible/BibleService.h"
#include "scripture/references/ScriptureReference.h"
#include "scripture/references/ScriptureReferenceFinder.h"

#include <QApplication>
#include <QFileDialog>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// This is the quiet time after the last edit, not a polling period: typing without a pause this
// long puts the scan off.
constexpr int kScanDelayMs = 350;
constexpr int kImageWidth = 420;

// The end verse counts only when there is a start verse, which gives three forms: "John 3", "John
// 3:16" and "John 3:16-18". The result is both the row's text and the cue's title.
QString labelOf(const ScriptureReference& reference)
{
    QString label = u"%1 %2"_s.arg(reference.book).arg(reference.chapter);
    if (reference.verse) {
        label += u":%1"_s.arg(*reference.verse);
        if (reference.endVerse)
            label += u"-%1"_s.arg(*reference.endVerse);
    }
    return label;
}

// The scroll area takes ownership of the content. Being resizable lets the content follow the
// viewport's width instead of staying at its size hint.
QScrollArea* makeScroll(QWidget* content)
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

} // namespace

ReferenceScannerDialog::ReferenceScannerDialog(KelvaneEngine* engine, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_bible(std::make_unique<BibleService>())
{
    setWindowTitle(tr("Reference Scanner"));
    setMinimumSize(720, 540);
    setStyleSheet(dialogStyleSheet(kDialogBackground));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 12, 12, 12);
    headerRow->setSpacing(8);
    auto* headerIcon = new QLabel;
    headerIcon->setPixmap(tintedSvgPixmap(u"doc.text.viewfinder"_s, defaultAccentColor(), 14));
    headerRow->addWidget(headerIcon);
    headerRow->addWidget(makeMonoCaption(tr("REFERENCE SCANNER"), 11, 2, Qt::white));
    headerRow->addStretch();
    root->addWidget(header);
    root->addWidget(makeDivider(true));

    // Page 0 is the start page and page 1 the work page. showWorkPage selects by number, so the
    // order of the two addWidget calls matters.
    m_pages = new QStackedWidget;
    auto* start = new QWidget;
    auto* startLayout = new QVBoxLayout(start);
    startLayout->setSpacing(12);
    startLayout->addStretch();
    auto* bigIcon = new QLabel;
    // Alpha 64: the pixmap carries the hue only, so the fade goes on the label.
    bigIcon->setPixmap(tintedSvgPixmap(u"doc.text.viewfinder"_s, Qt::white, 56));
    bigIcon->setStyleSheet(u"background:transparent;"_s);
    auto* fade = new QGraphicsOpacityEffect(bigIcon);
    fade->setOpacity(64 / 255.0);
    bigIcon->setGraphicsEffect(fade);
    startLayout->addWidget(bigIcon, 0, Qt::AlignHCenter);
    startLayout->addWidget(makeLabel(tr("Pick a bulletin image, or skip straight to pasting its text."), 12,
                                     QColor(255, 255, 255, 166), false),
                           0, Qt::AlignHCenter);
    QPushButton* pick = makeAccentButton(u"Pick image…"_s);
    startLayout->addWidget(pick, 0, Qt::AlignHCenter);
    QPushButton* paste = makeSecondaryButton(u"Paste text instead"_s);
    startLayout->addWidget(paste, 0, Qt::AlignHCenter);
    startLayout->addStretch();
    m_pages->addWidget(start);

    auto* work = new QWidget;
    auto* workRow = new QHBoxLayout(work);
    workRow->setContentsMargins(0, 0, 0, 0);
    workRow->setSpacing(0);
    auto* textSide = new QWidget;
    auto* textLayout = new QVBoxLayout(textSide);
    textLayout->setContentsMargins(12, 12, 12, 12);
    textLayout->setSpacing(8);
    m_image = new QLabel;
    textLayout->addWidget(m_image, 0, Qt::AlignHCenter);
    textLayout->addWidget(makeMonoCaption(tr("RECOGNIZED TEXT"), 9, 1.5, QColor(255, 255, 255, 140)));
    m_editor = new QPlainTextEdit;
    m_editor->setMinimumHeight(120);
    m_editor->setStyleSheet(dialogFieldStyleSheet());
    m_editor->setPlaceholderText(tr("Paste or type the bulletin text — references are detected as you edit. (OCR "
                                    "auto-fills this once a scanner backend is installed.)"));
    textLayout->addWidget(m_editor, 1);
    workRow->addWidget(makeScroll(textSide), 1);
    workRow->addWidget(makeDivider(false));

    auto* results = new QWidget;
    results->setFixedWidth(260);
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    resultsLayout->setSpacing(0);
    auto* countRow = new QHBoxLayout;
    countRow->setContentsMargins(12, 12, 12, 12);
    m_count = makeMonoCaption(tr("%n REF(S) DETECTED", nullptr, 0), 9, 1.5, QColor(255, 255, 255, 140));
    countRow->addWidget(m_count);
    countRow->addStretch();
    resultsLayout->addLayout(countRow);
    resultsLayout->addWidget(makeDivider(true));
    auto* rowsContent = new QWidget;
    auto* rowsOuter = new QVBoxLayout(rowsContent);
    rowsOuter->setContentsMargins(12, 8, 12, 8);
    rowsOuter->setSpacing(8);
    // The rows sit in a layout of their own above the stretch, so a scan empties only them.
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(8);
    rowsOuter->addLayout(m_rows);
    rowsOuter->addStretch();
    resultsLayout->addWidget(makeScroll(rowsContent), 1);
    workRow->addWidget(results);
    m_pages->addWidget(work);
    root->addWidget(m_pages, 1);

    root->addWidget(makeDivider(true));
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(12, 12, 12, 12);
    // Stays hidden while the start page offers its own pick button; showWorkPage reveals it.
    m_pickDifferent = makeSecondaryButton(u"Pick different…"_s);
    m_pickDifferent->hide();
    footer->addWidget(m_pickDifferent);
    footer->addStretch();
    QPushButton* close = makeSecondaryButton(u"Close"_s);
    footer->addWidget(close);
    root->addLayout(footer);

    m_scanTimer.setSingleShot(true);
    m_scanTimer.setInterval(kScanDelayMs);
    // A coarse timer may fire up to 5% early.
    m_scanTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_scanTimer, &QTimer::timeout, this, &ReferenceScannerDialog::scan);
    // Starting a running timer restarts it, so a burst of edits ends in one scan. The empty
    // qOverload picks the start() without arguments, which keeps the interval set above.
    connect(m_editor, &QPlainTextEdit::textChanged, &m_scanTimer, qOverload<>(&QTimer::start));
    connect(pick, &QPushButton::clicked, this, &ReferenceScannerDialog::pickImage);
    connect(m_pickDifferent, &QPushButton::clicked, this, &ReferenceScannerDialog::pickImage);
    connect(paste, &QPushButton::clicked, this, &ReferenceScannerDialog::showWorkPage);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // A scan still waiting must not run once the dialog has finished. With the service gone,
    // addReference returns before it looks anything up.
    connect(this, &QDialog::finished, this, [this] {
        m_scanTimer.stop();
        m_bible.reset();
    });
}

// Defined here because destroying the unique_ptr needs the complete BibleService, which the header
// only declares.
ReferenceScannerDialog::~ReferenceScannerDialog() = default;

void ReferenceScannerDialog::showWorkPage()
{
    m_pages->setCurrentIndex(1);
    m_pickDifferent->show();
    m_editor->setFocus();
}

void ReferenceScannerDialog::pickImage()
{
    // A cancelled file dialog returns an empty path. That leaves the method before the serial is
    // raised, so an earlier pick that is still decoding stays valid and is shown.
    const QString path = QFileDialog::getOpenFileName(this, u"Pick image"_s, QString(),
                                                      tr("Images (*.png *.jpg *.jpeg *.tiff *.bmp)"));
    if (path.isEmpty())
        return;
    // Decoding a large scan takes longer than a frame: it runs on a worker, and only the
    // latest pick is shown.
    const int serial = ++m_pickSerial;
    // The dialog may be destroyed while the worker decodes. The worker only carries this guarded
    // pointer along; it is tested and followed on the GUI thread.
    QPointer<ReferenceScannerDialog> self(this);
    QThreadPool::globalInstance()->start([self = std::move(self), serial, path]() mutable {
        // The worker stays with QImage, which may be used outside the GUI thread; the conversion
        // to QPixmap waits for showImage. Scaling keeps the proportions, so a 2100 by 2970 scan
        // becomes 420 by 594.
        QImageReader reader(path);
        QImage image = reader.read();
        if (!image.isNull())
            image = image.scaledToWidth(kImageWidth, Qt::SmoothTransformation);
        // The application object is the target because it does not depend on the dialog's
        // lifetime. It lives on the GUI thread, so the call is queued there.
        QMetaObject::invokeMethod(qApp, [self = std::move(self), serial, image = std::move(image)] {
            // If pick 1 finishes decoding after pick 2 was made, its serial 1 no longer equals 2
            // and its image is dropped. An image that could not be read is null and leaves the
            // display as it was.
            if (self && serial == self->m_pickSerial && !image.isNull())
                self->showImage(image);
        });
    });
}

void ReferenceScannerDialog::showImage(const QImage& scaled)
{
    // Switching pages here rather than in pickImage means that a cancelled or unreadable pick
    // leaves the dialog on its current page.
    m_image->setPixmap(QPixmap::fromImage(scaled));
    showWorkPage();
}

void ReferenceScannerDialog::scan()
{
    // The rows are rebuilt from the whole text, not patched, so after a further edit a reference
    // already added gets a fresh, enabled button.
    clearLayout(m_rows);
    const QList<ScriptureReference> references = ScriptureReferenceFinder::find(m_editor->toPlainText());
    const auto count = references.size();
    m_count->setText(tr("%n REF(S) DETECTED", nullptr, int(count)));
    for (const ScriptureReference& reference : references) {
        const QString label = labelOf(reference);
        auto* row = new QHBoxLayout;
        row->addWidget(makeLabel(label, 12, QColor(255, 255, 255, 230), false));
        row->addStretch();
        QPushButton* add = makeSecondaryButton(u"Add cue"_s);
        // The reference and label are copied into the handler because the list ends with this scan
        // while the button stays.
        connect(add, &QPushButton::clicked, this, [this, reference, label, add] {
            addReference(reference, label);
            add->setText(tr("Added \u2713"));
            add->setEnabled(false);
        });
        row->addWidget(add);
        m_rows->addLayout(row);
    }
}

void ReferenceScannerDialog::addReference(const ScriptureReference& reference, const QString& label)
{
    if (!m_bible)
        return;
    const int chapterVerses = m_bible->verseCount(reference.book, reference.chapter);
    // These defaults cover a reference without a verse, which means the whole chapter. With a
    // verse, "35-40" in a chapter of 36 verses gives 35 to 36, and a lone 16 gives 16 to 16
    // because the missing end falls back to the start.
    int first = 1;
    int last = chapterVerses;
    if (reference.verse) {
        first = *reference.verse;
        // A range past the chapter's end stops at its last verse instead of adding
        // placeholders for verses no translation has.
        last = std::min(reference.endVerse.value_or(first), chapterVerses);
    }
    const Cue cue = makeScriptureCue(label, m_bible->currentTranslationLabel(),
                                     chapterVerseTexts(*m_bible, reference.book, reference.chapter, first, last));
    if (m_engine)
        m_engine->appendCue(cue);
}

} // namespace ryx
