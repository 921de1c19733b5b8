// What live detection brings to the Bible workspace: references heard in the final
// transcript (the detected bar and the recent chips) and the verses the speaker seems to
// paraphrase (the suggestion cards). Nothing here moves the place or the outputs until the
// operator presses a button.
#include "scripture/workspace/BibleWorkspace.h"

#include "panels/PanelWidgets.h"
#include "render/widgets/Fonts.h"
#include "scripture/references/ScriptureReferenceFinder.h"
#include "scripture/slides/ScriptureText.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kMaxRecentReferences = 6;

QLabel* makePlainLabel(const QString& text, const QFont& font, const QString& style)
{
    auto* label = new QLabel;
    // Book names and verse text come from detection and the translation files.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setStyleSheet(style);
    return label;
}

QPushButton* makeCardButton(const QString& text, const QString& style)
{
    auto* button = new QPushButton(text);
    button->setFont(monoFontSpaced(9, 1));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}

// The score as a whole percentage, rounded half up: 0.455 reads 46%.
QString scoreText(double score)
{
    return u"%1%"_s.arg(int(score * 100 + 0.5));
}

QWidget* makeSuggestionCard(const VerseHit& hit, const std::function<void()>& onPreview,
                            const std::function<void(QWidget* card)>& onShow)
{
    auto* card = new QWidget;
    card->setObjectName(u"SuggestionCard"_s);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(u"background:rgba(26,26,26,0.5);border-radius:6px;"_s);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    line->addWidget(makePlainLabel(verseReference(hit.book, hit.chapter, hit.verse), monoFont(11),
                                   u"color:white;background:transparent;"_s));
    line->addWidget(makePlainLabel(scoreText(hit.score), monoFont(9),
                                   u"color:rgba(255,255,255,0.4);background:transparent;"_s));
    line->addStretch();
    left->addLayout(line);
    QLabel* text = makePlainLabel(hit.text, uiFont(11), u"color:rgba(255,255,255,0.7);background:transparent;"_s);
    text->setWordWrap(true);
    text->setMaximumHeight(2 * QFontMetrics(text->font()).lineSpacing());
    left->addWidget(text);
    row->addLayout(left, 1);

    auto* buttons = new QWidget;
    buttons->setStyleSheet(u"background:transparent;"_s);
    buttons->setFixedWidth(84);
    auto* right = new QVBoxLayout(buttons);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(4);
    QPushButton* preview = makeCardButton(
        BibleWorkspace::tr("Preview"), u"QPushButton{background:transparent;color:rgba(255,255,255,0.8);"
                                "border:1px solid rgba(255,255,255,0.3);border-radius:4px;padding:4px 8px;}"_s);
    QPushButton* show = makeCardButton(
        BibleWorkspace::tr("Show"),
        u"QPushButton{background:%1;color:white;border:none;border-radius:4px;padding:4px 8px;}"_s.arg(u"#c8102e"_s));
    // The buttons are the card's children, so the card outlives every click on them.
    QObject::connect(preview, &QPushButton::clicked, card, [onPreview] { onPreview(); });
    QObject::connect(show, &QPushButton::clicked, card, [onShow, card] { onShow(card); });
    right->addWidget(preview);
    right->addWidget(show);
    row->addWidget(buttons, 0, Qt::AlignTop);
    return card;
}

} // namespace

void BibleWorkspace::onTranscript(const QString& text)
{
    const QList<ScriptureReference> found = ScriptureReferenceFinder::find(text);
    if (found.isEmpty())
        return;
    // Only the first reference counts, even when it names no chapter and a later one does.
    const ScriptureReference& first = found.first();
    if (first.chapter <= 0)
        return;
    showDetectedReference(first.book, first.chapter, first.verse.value_or(1));
}

void BibleWorkspace::showDetectedReference(const QString& detected, int detectedChapterNumber,
                                           int detectedVerseNumber)
{
    detectedBook = detected;
    detectedChapter = detectedChapterNumber;
    detectedVerse = detectedVerseNumber;
    // One pass, so a "%" in the book stays as written.
    detectedLabel->setText(tr("Detected: %1 %2:%3")
                               .arg(detected, QString::number(detectedChapterNumber),
                                    QString::number(detectedVerseNumber)));
    detectedBar->show();
    detectedTimer.start();

    const RecentReference reference{detected, detectedChapterNumber, detectedVerseNumber};
    recentReferences.removeAll(reference);
    recentReferences.prepend(reference);
    while (recentReferences.size() > kMaxRecentReferences)
        recentReferences.removeLast();
    rebuildRecentChips();
}

void BibleWorkspace::rebuildRecentChips()
{
    auto* row = qobject_cast<QHBoxLayout*>(recentStrip->layout());
    if (!row)
        return;
    // The chips sit between the "Recent:" label and the closing stretch. A chip's own click
    // lands here, so the old chips are hidden now and deleted once that click is over.
    while (row->count() > 2) {
        QLayoutItem* item = row->takeAt(1);
        if (QWidget* chip = item->widget()) {
            chip->hide();
            chip->deleteLater();
        }
        delete item;
    }
    const QString chipStyle = u"QToolButton{color:rgba(255,255,255,0.8);background:%1;border:1px solid %2;"
                              "border-radius:10px;padding:2px 8px;} QToolButton:hover{border-color:%3;}"_s.arg(
                                  u"#1a1a1a"_s, u"#2a2a2a"_s, u"#c8102e"_s);
    for (int i = 1; i < recentReferences.size(); ++i) {
        const RecentReference entry = recentReferences.at(i);
        auto* chip = new QToolButton;
        chip->setText(verseReference(entry.book, entry.chapter, entry.verse));
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFont(monoFont(9));
        chip->setStyleSheet(chipStyle);
        connect(chip, &QToolButton::clicked, this,
                [this, entry] { showDetectedReference(entry.book, entry.chapter, entry.verse); });
        row->insertWidget(row->count() - 1, chip);
    }
    recentStrip->setVisible(recentReferences.size() > 1);
}

void BibleWorkspace::showVerseSuggestions(const QList<VerseHit>& hits)
{
    if (!suggestionsPanel || !suggestionsList)
        return;
    // Cards and the closing stretch go; a card's own Show may still be on the stack.
    clearLayout(suggestionsList);
    if (hits.isEmpty()) {
        suggestionsPanel->hide();
        return;
    }
    suggestionsHeading->setText(tr("SUGGESTED VERSES (%1)").arg(hits.size()));
    for (const VerseHit& hit : hits) {
        auto goTo = [this, hit] {
            setBook(hit.book);
            setChapter(hit.chapter);
            selectVerse(hit.verse);
        };
        suggestionsList->addWidget(makeSuggestionCard(hit, goTo, [this, goTo](QWidget* card) {
            goTo();
            presentRange(true);
            card->hide();
        }));
    }
    suggestionsList->addStretch();
    suggestionsPanel->show();
    suggestionsScroll->setVisible(suggestionsExpanded);
}

} // namespace ryx
