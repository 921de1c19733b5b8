/*
 * Builds the small widgets the settings sections share: choice rows, their round indicators,
 * section headers, cards and button styles. A row and its indicator are separate widgets with no
 * link between them, so whoever checks a row must also call setChoiceIndicator to keep the drawn
 * dot in step.
 */
#include "detectionsettings/SettingsChoiceRow.h"

#include "render/widgets/WidgetFactories.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace ryx {

QString choiceRowStyleSheet()
{
    // The unchecked row has a transparent 1 px border so that the checked one, also 1 px, does not
    // shift the text.
    return u"QPushButton{border:1px solid transparent;background:transparent;text-align:left;padding:6px 8px;"
           "border-radius:6px;}QPushButton:hover{background:rgba(255,255,255,0.04);}"
           "QPushButton:checked{background:rgba(200,16,46,0.14);border:1px solid rgba(200,16,46,0.6);}"_s;
}

QPushButton* makeChoiceRow(QWidget* parent)
{
    auto* row = new QPushButton(parent);
    row->setCheckable(true);
    row->setCursor(Qt::PointingHandCursor);
    row->setStyleSheet(choiceRowStyleSheet());
    return row;
}

// The ring spans 2 to 14 and its 1.5 pen reaches 0.75 further, to 1.25 and 14.75, so it is not
// clipped at 16. The dot spans 5 to 11, sharing the centre at 8.
QPixmap choiceIndicatorPixmap(bool selected)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = defaultAccentColor();
    painter.setPen(QPen(selected ? accent : QColor(255, 255, 255, 115), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    if (selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawEllipse(QRectF(5, 5, 6, 6));
    }
    return pixmap;
}

// Starts unselected and without a parent; the caller's layout takes it over.
QLabel* makeChoiceIndicator(const char* objectName)
{
    auto* indicator = new QLabel;
    indicator->setObjectName(QString::fromLatin1(objectName));
    indicator->setFixedSize(16, 16);
    indicator->setStyleSheet(u"background:transparent;"_s);
    // The row underneath takes the click.
    indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    indicator->setPixmap(choiceIndicatorPixmap(false));
    return indicator;
}

void setChoiceIndicator(QLabel* indicator, bool selected)
{
    indicator->setPixmap(choiceIndicatorPixmap(selected));
}

QLabel* makeSettingsSectionHeader(const QString& title)
{
    return makeMonoLabel(title.toUpper(), 11, 2, QColor(255, 255, 255, 128));
}

QWidget* makeSettingsCard(QWidget* parent)
{
    auto* card = new QWidget(parent);
    // A plain QWidget paints its style sheet background only when asked to.
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(u"background:#1A1A1A;border-radius:8px;"_s);
    return card;
}

QString outlinedSettingsButtonStyle()
{
    return u"QPushButton{background:transparent;color:white;border:1px solid #2a2a2a;border-radius:6px;"
           "padding:5px 12px;}"_s;
}

} // namespace ryx
