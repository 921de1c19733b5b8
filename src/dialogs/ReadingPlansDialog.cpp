/*
 * Works out which chapters a built-in plan assigns to one day and turns a chosen one into a
 * scripture cue. planReadingsForDay gets the readings by arithmetic alone, rebuildRows makes a row
 * for each, and a click on a row's button takes the reading through addReading to the engine. The
 * BibleService lives from construction until the dialog finishes, so the methods that use it test
 * the pointer first.
 */
#include "dialogs/ReadingPlansDialog.h"

#include "dialogs/ScriptureCue.h"
#include "engine/KelvaneEngine.h"
#include "panels/PanelWidgets.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "scripture/bible/BibleService.h"
#include "services/SongUsageLog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QStringList& yearPlanBooks()
{
    // The length must match the tens in planReadingsForDay. The names are also the keys passed to
    // BibleService, so they are not translated.
    static const QStringList books = {u"Genesis"_s, u"Exodus"_s, u"Leviticus"_s, u"Numbers"_s, u"Deuteronomy"_s,
                                      u"Joshua"_s,  u"Judges"_s, u"Ruth"_s,      u"1 Samuel"_s, u"2 Samuel"_s};
    return books;
}

QLabel* makeIcon(int size)
{
    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"book.closed"_s, defaultAccentColor(), size));
    return icon;
}

QString titleOf(const PlanReading& reading)
{
    return u"%1 %2"_s.arg(reading.book).arg(reading.chapter);
}

} // namespace

QList<PlanReading> planReadingsForDay(int plan, int dayOfYear)
{
    const int n = dayOfYear - 1;
    switch (plan) {
    case 0: {
        const QStringList& books = yearPlanBooks();
        // Each day moves on to the next book, and the chapter rises by one after ten days. Day 48
        // gives n = 47: index 7, Ruth, chapter 5. The double remainder keeps the index within 0 to
        // 9 even for a negative n, because the C++ remainder takes the sign of the dividend.
        return {{books.at(((n % 10) + 10) % 10), n / 10 + 1}};
    }
    // Each book wraps at its own chapter count, so the two drift apart: day 51 gives n = 50, which
    // is Genesis 1 but Matthew 23.
    case 1: return {{u"Genesis"_s, n % 50 + 1}, {u"Matthew"_s, n % 28 + 1}};
    case 2: return {{u"Psalms"_s, n % 150 + 1}, {u"Proverbs"_s, n % 31 + 1}};
    default: return {};
    }
}

ReadingPlansDialog::ReadingPlansDialog(KelvaneEngine* engine, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_bible(std::make_unique<BibleService>())
    , m_day(SongUsageLog::today().dayOfYear())
{
    setWindowTitle(tr("Reading Plans"));
    setFixedSize(640, 480);
    setStyleSheet(dialogStyleSheet(kDialogBackground));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 8);
    header->setSpacing(8);
    header->addWidget(makeIcon(15));
    header->addWidget(makeMonoLabel(tr("READING PLANS"), 13, 2, Qt::white));
    header->addStretch();
    m_plans = new QComboBox;
    // The position in this list is the plan number given to planReadingsForDay, so the order must
    // follow its cases.
    m_plans->addItems({tr("Bible in a Year"), tr("Genesis & Matthew"), tr("Psalms & Proverbs (30-day)")});
    m_plans->setFixedWidth(220);
    header->addWidget(m_plans);
    auto* close = new QPushButton(tr("Close"));
    header->addWidget(close);
    root->addLayout(header);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 0, 12, 12);
    body->setSpacing(8);
    body->addWidget(makeMonoLabel(tr("TODAY \u00B7 DAY %1").arg(m_day), 10, 1.5, QColor(255, 255, 255, 140)));
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(8);
    body->addLayout(m_rows);
    body->addStretch();
    root->addLayout(body, 1);

    // Filling the combo box selected its first entry before the connection below existed, so the
    // first rows have to be built by a direct call.
    rebuildRows();
    connect(m_plans, &QComboBox::currentIndexChanged, this, &ReadingPlansDialog::rebuildRows);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Finishing releases the service even if the dialog object lives on; addReading then returns
    // early.
    connect(this, &QDialog::finished, this, [this] { m_bible.reset(); });
}

ReadingPlansDialog::~ReadingPlansDialog() = default;

void ReadingPlansDialog::rebuildRows()
{
    clearLayout(m_rows);
    const QList<PlanReading> readings = planReadingsForDay(m_plans->currentIndex(), m_day);
    for (const PlanReading& reading : readings) {
        auto* row = new QHBoxLayout;
        row->addWidget(makeIcon(12));
        row->addWidget(makeCaptionLabel(titleOf(reading), 13, QColor(255, 255, 255, 230), false));
        row->addStretch();
        auto* add = new QPushButton(tr("Add cue"));
        add->setCursor(Qt::PointingHandCursor);
        // A chapter past the book's end would put an empty cue in the running order.
        if (m_bible && reading.chapter > m_bible->chapterCount(reading.book)) {
            add->setEnabled(false);
            add->setToolTip(tr("Not in this translation"));
        }
        // The reading is captured by value because the list it comes from ends with this call.
        // Disabling the button stops a second click from adding the chapter twice, until a change
        // of plan builds new rows.
        connect(add, &QPushButton::clicked, this, [this, reading, add] {
            addReading(reading);
            add->setText(tr("Added \u2713"));
            add->setEnabled(false);
        });
        row->addWidget(add);
        m_rows->addLayout(row);
    }
}

void ReadingPlansDialog::addReading(const PlanReading& reading)
{
    if (!m_bible)
        return;
    const int count = m_bible->verseCount(reading.book, reading.chapter);
    const Cue cue = makeScriptureCue(titleOf(reading), m_bible->currentTranslationLabel(),
                                     chapterVerseTexts(*m_bible, reading.book, reading.chapter, 1, count));
    if (m_engine)
        m_engine->appendCue(cue);
}

} // namespace ryx
