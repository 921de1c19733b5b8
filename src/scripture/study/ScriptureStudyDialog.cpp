#include "scripture/study/ScriptureStudyDialog.h"

#include "engine/KelvaneEngine.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "scripture/bible/BibleService.h"
#include "scripture/bible/CrossReferenceStore.h"
#include "scripture/online/OnlineChapterFetch.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kAccent(200, 16, 46);

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

QFrame* makeStudyCard()
{
    auto* card = new QFrame;
    card->setStyleSheet(u"QFrame{background:%1;border-radius:%2px;}"_s.arg(u"#1a1a1a"_s).arg(4));
    return card;
}

// Bible text, names and links come from files and the gateway: never read as markup.
QLabel* makeTextLabel(const QString& text, int pixelSize, const QColor& color)
{
    QLabel* label = makeLabel(QString(), pixelSize, color, true);
    setPlainLabelText(label, text);
    return label;
}

QString outlinedButtonStyle(int horizontalPadding)
{
    return u"QPushButton{border:1px solid #2a2a2a;border-radius:6px;padding:4px %1px;color:white;"
           "background:transparent;}QPushButton:checked{background:rgba(255,255,255,0.14);}"_s
        .arg(horizontalPadding);
}

QToolButton* makeSymbolButton(const QString& symbol, const QColor& color, int size)
{
    auto* button = new QToolButton;
    button->setIcon(tintedSvgIcon(symbol, color, size));
    button->setIconSize(QSize(size, size));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(u"QToolButton{border:none;background:transparent;}"_s);
    return button;
}

QString chapterKey(const QString& translation, const QString& book, int chapter)
{
    return u"%1|%2|%3"_s.arg(translation, book).arg(chapter);
}

} // namespace

ScriptureStudyDialog::ScriptureStudyDialog(KelvaneEngine* engine, BibleService* bible, const VerseLocation& verse,
                                           QWidget* parent)
    : QDialog(parent)
    , engine(engine)
    , bible(bible)
    , current(verse)
{
    setWindowTitle(tr("Scripture Study"));
    setMinimumSize(672, 660);
    setStyleSheet(u"QDialog{background:%1;}"_s.arg(QColor(8, 8, 8).name()));
    rootLayout = new QVBoxLayout(this);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->setSpacing(0);
    rebuild();
}

void ScriptureStudyDialog::rebuild()
{
    // Deleted later: a rebuild may run inside a click on one of these widgets.
    clearLayout(rootLayout);

    rootLayout->addWidget(buildHeader());
    rootLayout->addWidget(makeDivider(true));

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(u"QScrollArea{background:transparent;}"_s);
    auto* contentWidget = new QWidget;
    contentWidget->setStyleSheet(u"background:transparent;"_s);
    auto* content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(24, 24, 24, 24);
    content->setSpacing(16);
    scroll->setWidget(contentWidget);
    rootLayout->addWidget(scroll, 1);
    scrollArea = scroll;

    QString text = bible->verseText(current.book, current.chapter, current.verse);
    if (text.isEmpty())
        text = u"(verse text unavailable)"_s;
    QFrame* verseCard = makeStudyCard();
    auto* verseLayout = new QVBoxLayout(verseCard);
    verseLayout->setContentsMargins(12, 12, 12, 12);
    verseLayout->setSpacing(6);
    QLabel* verseLabel = makeTextLabel(u"%1. %2"_s.arg(current.verse).arg(text), 16, Qt::white);
    verseLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    verseLabel->setObjectName(u"studyVerseText"_s);
    verseLayout->addWidget(verseLabel);
    content->addWidget(verseCard);

    onlineRowLabels.clear();
    if (compareMode)
        addTranslationsSection(content);
    addCrossReferences(content);

    QLabel* attribution = makeMonoCaption(
        tr("Cross-references: openbible.info (Treasury of Scripture Knowledge), CC-BY."), 8, 0, white(77));
    attribution->setWordWrap(true);
    content->addWidget(attribution);
    content->addStretch();

    if (!onlineRowLabels.isEmpty()) {
        QScrollBar* bar = scroll->verticalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this, &ScriptureStudyDialog::requestVisibleOnlineRows);
        connect(bar, &QScrollBar::rangeChanged, this, &ScriptureStudyDialog::requestVisibleOnlineRows);
        QTimer::singleShot(0, this, &ScriptureStudyDialog::requestVisibleOnlineRows);
    }
}

QWidget* ScriptureStudyDialog::buildHeader()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(12);

    if (!history.isEmpty()) {
        QToolButton* back = makeSymbolButton(u"chevron.left"_s, white(178), 13);
        back->setToolTip(tr("Back"));
        back->setObjectName(u"studyBack"_s);
        connect(back, &QToolButton::clicked, this, &ScriptureStudyDialog::goBack);
        row->addWidget(back);
    }

    auto* titleColumn = new QVBoxLayout;
    titleColumn->setContentsMargins(0, 0, 0, 0);
    titleColumn->setSpacing(1);
    auto* place = new QLabel;
    setPlainLabelText(place, current.label());
    QFont placeFont(uiFontFamily());
    placeFont.setPixelSize(20);
    placeFont.setWeight(QFont::DemiBold);
    place->setFont(placeFont);
    place->setStyleSheet(u"color:white;background:transparent;"_s);
    place->setObjectName(u"studyPlace"_s);
    titleColumn->addWidget(place);
    titleColumn->addWidget(makeMonoCaption(tr("STUDY"), 9, 2, kAccent));
    row->addLayout(titleColumn);
    row->addStretch();

    auto* translation = new QToolButton;
    translation->setObjectName(u"studyTranslation"_s);
    translation->setText(mnemonicSafe(bible->currentTranslation().toUpper()));
    translation->setFont(monoFont(11));
    translation->setFixedWidth(64);
    translation->setStyleSheet(u"QToolButton{border:none;color:rgba(255,255,255,204);background:transparent;}"
                               "QToolButton::menu-indicator{image:none;width:0;}"_s);
    translation->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(translation);
    for (const BibleTranslation& entry : bible->translations()) {
        const QString id = entry.id;
        QAction* action = menu->addAction(mnemonicSafe(id.toUpper()));
        connect(action, &QAction::triggered, this, [this, id] { chooseTranslation(id); });
    }
    translation->setMenu(menu);
    row->addWidget(translation);

    auto* compare = new QPushButton(tr("Compare"));
    compare->setObjectName(u"studyCompare"_s);
    compare->setCheckable(true);
    compare->setChecked(compareMode);
    compare->setCursor(Qt::PointingHandCursor);
    compare->setStyleSheet(outlinedButtonStyle(10));
    connect(compare, &QPushButton::toggled, this, &ScriptureStudyDialog::setCompareMode);
    row->addWidget(compare);

    auto* display = new QPushButton(tr("Display"));
    display->setObjectName(u"studyDisplay"_s);
    display->setIcon(tintedSvgIcon(u"tv"_s, Qt::white, 11));
    display->setIconSize(QSize(11, 11));
    display->setFont(monoFont(11));
    display->setCursor(Qt::PointingHandCursor);
    display->setStyleSheet(u"QPushButton{background:%1;color:white;border:none;border-radius:6px;padding:5px 12px;}"
                           "QPushButton:disabled{color:rgba(255,255,255,102);}"_s.arg(kAccent.name()));
    // The missing-verse text never goes on air.
    display->setEnabled(!bible->verseTextIn(bible->currentTranslation(), current.book, current.chapter, current.verse)
                             .isEmpty());
    const VerseLocation studied = current;
    connect(display, &QPushButton::clicked, this, [this, studied] { displayLive(studied); });
    row->addWidget(display);

    auto* close = new QPushButton(tr("Close"));
    close->setObjectName(u"studyClose"_s);
    close->setCursor(Qt::PointingHandCursor);
    close->setStyleSheet(outlinedButtonStyle(12));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    return header;
}

void ScriptureStudyDialog::addTranslationsSection(QVBoxLayout* content)
{
    auto* section = new QVBoxLayout;
    section->setSpacing(8);
    section->addWidget(makeMonoCaption(tr("TRANSLATIONS"), 9, 2, white(102)));

    auto addRow = [section](const BibleTranslation& entry, const QString& text, const QColor& color) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        QLabel* code = makeMonoCaption(entry.id.toUpper(), 10, 0, kAccent);
        code->setTextFormat(Qt::PlainText);
        code->setFixedWidth(52);
        code->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        code->setToolTip(plainToolTip(entry.name));
        row->addWidget(code, 0, Qt::AlignTop);
        QLabel* label = makeTextLabel(text, 13, color);
        label->setProperty("ryxCompareCode", entry.id);
        row->addWidget(label, 1);
        section->addLayout(row);
        return label;
    };

    QList<BibleTranslation> online;
    // A copy: loading a translation's file may touch the service's list.
    const QList<BibleTranslation> rows = bible->translations();
    for (const BibleTranslation& entry : rows) {
        if (bible->isOnlineTranslation(entry.id)) {
            online.append(entry);
            continue;
        }
        const QString text = bible->verseTextIn(entry.id, current.book, current.chapter, current.verse);
        if (!text.isEmpty())
            addRow(entry, text, white(217));
    }
    if (!online.isEmpty()) {
        QLabel* caption = makeMonoCaption(tr("ONLINE"), 9, 2, white(102));
        caption->setContentsMargins(0, 4, 0, 0);
        section->addWidget(caption);
        for (const BibleTranslation& entry : online) {
            onlineRowLabels.insert(entry.id, addRow(entry, QString(), white(102)));
            refreshOnlineRow(entry.id);
        }
    }
    content->addLayout(section);
}

void ScriptureStudyDialog::addCrossReferences(QVBoxLayout* content)
{
    CrossReferenceStore& store = CrossReferenceStore::instance();
    const QList<VerseLocation> links = store.lookup(current.book, current.chapter, current.verse);

    auto* section = new QVBoxLayout;
    section->setSpacing(8);
    section->addWidget(makeMonoCaption(tr("CROSS-REFERENCES  (%1)").arg(links.size()), 9, 2, white(102)));
    const QString translation = bible->currentTranslation();
    for (const VerseLocation& link : links) {
        QFrame* card = makeStudyCard();
        card->setCursor(Qt::PointingHandCursor);
        card->setObjectName(u"studyLink"_s);
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(8, 8, 8, 8);
        row->setSpacing(10);

        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        QLabel* name = makeMonoCaption(link.label(), 11, 0, kAccent);
        name->setTextFormat(Qt::PlainText);
        column->addWidget(name);
        QLabel* text = makeTextLabel(bible->verseText(link.book, link.chapter, link.verse), 13, white(217));
        text->setMaximumHeight(54);
        column->addWidget(text);
        row->addLayout(column, 1);

        QToolButton* show = makeSymbolButton(u"tv"_s, white(115), 13);
        show->setObjectName(u"studyLinkDisplay"_s);
        show->setToolTip(plainToolTip(tr("Display %1 live").arg(link.label())));
        show->setEnabled(!bible->verseTextIn(translation, link.book, link.chapter, link.verse).isEmpty());
        connect(show, &QToolButton::clicked, this, [this, link] { displayLive(link); });
        row->addWidget(show, 0, Qt::AlignTop);
        row->addWidget(makeIconLabel(u"chevron.right"_s, white(77), 12), 0, Qt::AlignTop);

        card->setProperty("ryxNavBook", link.book);
        card->setProperty("ryxNavChapter", link.chapter);
        card->setProperty("ryxNavVerse", link.verse);
        card->installEventFilter(this);
        section->addWidget(card);
    }
    if (links.isEmpty()) {
        const QString message = store.isAvailable() ? u"No cross-references for this verse."_s
                                                    : u"Cross-reference data not available in this build."_s;
        QLabel* label = makeTextLabel(message, 12, white(128));
        label->setObjectName(u"studyNoLinks"_s);
        section->addWidget(label);
    }
    content->addLayout(section);
}

bool ScriptureStudyDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched->property("ryxNavBook").isValid()) {
        auto* release = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && release->button() == Qt::LeftButton && widget->rect().contains(release->position().toPoint())) {
            navigateTo({watched->property("ryxNavBook").toString(), watched->property("ryxNavChapter").toInt(),
                        watched->property("ryxNavVerse").toInt()});
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ScriptureStudyDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &ScriptureStudyDialog::requestVisibleOnlineRows);
}

void ScriptureStudyDialog::navigateTo(const VerseLocation& verse)
{
    history.append(current);
    current = verse;
    requestedChapters.clear();
    rebuild();
}

void ScriptureStudyDialog::goBack()
{
    if (history.isEmpty())
        return;
    current = history.takeLast();
    requestedChapters.clear();
    rebuild();
}

void ScriptureStudyDialog::chooseTranslation(const QString& id)
{
    bible->setCurrentTranslation(id);
    rebuild();
}

void ScriptureStudyDialog::setCompareMode(bool on)
{
    compareMode = on;
    rebuild();
}

void ScriptureStudyDialog::displayLive(const VerseLocation& verse)
{
    QString text = bible->verseText(verse.book, verse.chapter, verse.verse);
    if (text.isEmpty())
        text = u"(verse text unavailable)"_s;
    Cue cue;
    cue.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    cue.title = verse.label();
    cue.kind = CueKind::Scripture;
    Slide slide;
    slide.kind = SlideKind::Scripture;
    slide.reference = verse.label();
    slide.translation = bible->currentTranslation().toUpper();
    // As every other scripture slide: an online translation's text is licensed.
    slide.isLicensed = bible->isOnlineTranslation(bible->currentTranslation());
    slide.verses = {u"%1. %2"_s.arg(verse.verse).arg(text)};
    cue.slides = {slide};
    engine->appendCue(cue);
    engine->goLive(int(engine->runningOrder.size()) - 1, 0);
}

void ScriptureStudyDialog::refreshOnlineRow(const QString& translation)
{
    QLabel* label = onlineRowLabels.value(translation);
    if (!label)
        return;
    const QString text = bible->verseTextIn(translation, current.book, current.chapter, current.verse);
    QColor color = white(217);
    if (text.isEmpty()) {
        color = white(102);
        setPlainLabelText(label, bible->isChapterMissing(translation, current.book, current.chapter)
                                     ? tr("Not in this translation")
                                     : tr("Loading…"));
    } else {
        setPlainLabelText(label, text);
    }
    label->setStyleSheet(u"color:%1;background:transparent;"_s.arg(color.name(QColor::HexArgb)));
}

void ScriptureStudyDialog::requestVisibleOnlineRows()
{
    if (!scrollArea || !isVisible())
        return;
    // Rows of a fresh rebuild have no place until their layouts have run.
    if (QWidget* content = scrollArea->widget(); content && content->layout())
        content->layout()->activate();
    QWidget* viewport = scrollArea->viewport();
    const QRect visible = viewport->rect();
    // A copy: a fetch answered from the cache refreshes rows while this loop runs.
    const QHash<QString, QPointer<QLabel>> rows = onlineRowLabels;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        QLabel* label = it.value();
        if (!label)
            continue;
        const QString id = it.key();
        if (bible->hasChapter(id, current.book, current.chapter))
            continue;
        const QString key = chapterKey(id, current.book, current.chapter);
        if (requestedChapters.contains(key))
            continue;
        const QRect area(label->mapTo(viewport, QPoint(0, 0)), label->size());
        if (!area.intersects(visible))
            continue;
        requestedChapters.insert(key);
        const QString book = current.book;
        const int chapter = current.chapter;
        fetchOnlineChapter(bible, id, book, chapter, this, [this, id, book, chapter] {
            if (current.book == book && current.chapter == chapter)
                refreshOnlineRow(id);
        });
    }
}

} // namespace ryx
