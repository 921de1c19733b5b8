#pragma once

// What a person sees wrong in a shown window's widget tree, each finding written like a bug
// report (where, which widget, its text, its rect): a text its control cuts off, two
// controls drawn over each other, a developer's word in a shown text.
#include "ShownTexts.h"

#include "../common/ShownToolTip.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedLayout>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QWidget>

#include <functional>

namespace layoutcheck {

inline QString rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3×%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

inline QString describe(const QWidget* widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QStringLiteral(" '%1'").arg(widget->objectName());
    return name;
}

// The widgets a person sees in `root`'s window: shown, not empty, not in a window of their own.
inline QList<QWidget*> shownWidgets(QWidget* root)
{
    QList<QWidget*> shown;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->window() == root && widget->isVisible() && !widget->rect().isEmpty())
            shown << widget;
    }
    return shown;
}

inline QString withoutMnemonic(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// The room a control leaves its text, or an empty size where it draws no text of its own
// or lays it out itself (word-wrapped and rich labels answer through heightForWidth).
struct TextRoom {
    QString text;
    QSize needed;
    QSize room;
    bool elidesWithTip = false;
};

inline TextRoom textRoom(const QWidget* widget)
{
    const QFontMetrics metrics(widget->font());
    const auto line = [&metrics](const QString& text) {
        const QStringList lines = text.split(u'\n');
        int width = 0;
        for (const QString& each : lines)
            width = std::max(width, metrics.horizontalAdvance(each));
        return QSize(width, metrics.height() * int(lines.size()));
    };
    TextRoom room;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return room;
        room.text = label->text();
        room.room = label->contentsRect().size();
        // A label that draws its text elided (a long song title) keeps the whole in its tip.
        room.elidesWithTip = !label->toolTip().isEmpty() && ryx::test::shownToolTip(label->toolTip()).contains(label->text());
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (label->wordWrap() || rich) {
            const int width = room.room.width();
            room.needed = QSize(width, label->heightForWidth(label->width()) - (label->height() - room.room.height()));
            if (!label->wordWrap())
                room.needed = label->sizeHint() - (label->size() - room.room);
        } else {
            room.needed = line(withoutMnemonic(label->text()));
            room.needed.rwidth() += label->indent() > 0 ? label->indent() : 0;
        }
        return room;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        const auto* tool = qobject_cast<const QToolButton*>(widget);
        if (button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
            return room;
        room.text = withoutMnemonic(button->text());
        room.needed = line(room.text);
        room.room = button->size();
        if (!button->icon().isNull()) {
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
                room.room.rheight() -= button->iconSize().height();
            else
                room.room.rwidth() -= button->iconSize().width();
        }
        if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
            const bool radio = qobject_cast<const QRadioButton*>(widget);
            room.room.rwidth() -= widget->style()->pixelMetric(
                radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, widget);
        }
        return room;
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        if (group->title().isEmpty())
            return room;
        room.text = withoutMnemonic(group->title());
        room.needed = line(room.text);
        room.room = QSize(group->width(), group->height());
        if (group->isCheckable())
            room.room.rwidth() -= widget->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget);
        return room;
    }
    // A combo box elides its current text by design: only with the whole text in its tip.
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        if (combo->currentText().isEmpty() || combo->isEditable())
            return room;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        option.editable = false;
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        room.text = combo->currentText();
        room.needed = QSize(metrics.horizontalAdvance(room.text)
                                + (combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4),
                            metrics.height());
        room.room = QSize(field.width(), combo->height());
        room.elidesWithTip = combo->toolTip().contains(room.text);
        return room;
    }
    return room;
}

// Texts cut off by their own control, beyond a pixel.
inline QStringList clippedTexts(QWidget* root, const QString& where)
{
    QStringList found;
    for (QWidget* widget : shownWidgets(root)) {
        const TextRoom room = textRoom(widget);
        if (room.text.isEmpty() || room.elidesWithTip)
            continue;
        if (room.needed.width() > room.room.width() + 1 || room.needed.height() > room.room.height() + 1) {
            found << QStringLiteral("%1: %2 \"%3\" needs %4×%5, its control gives %6×%7 (at %8 in %9)")
                         .arg(where, describe(widget), room.text)
                         .arg(room.needed.width())
                         .arg(room.needed.height())
                         .arg(room.room.width())
                         .arg(room.room.height())
                         .arg(rectText(widget->geometry()), describe(widget->parentWidget()));
        }
    }
    return found;
}

// Pairs of shown sibling controls drawn over each other by more than a pixel each way.
// `overlay` names the children that are meant to sit over a sibling.
inline QStringList overlaps(QWidget* root, const QString& where, const std::function<bool(const QWidget*)>& overlay)
{
    QStringList found;
    QList<QWidget*> parents = shownWidgets(root);
    parents.prepend(root);
    for (QWidget* parent : parents) {
        // Pages stacked all at once are layered on purpose (an empty-state page over a grid).
        if (const auto* stack = qobject_cast<const QStackedLayout*>(parent->layout());
            stack && stack->stackingMode() == QStackedLayout::StackAll)
            continue;
        QList<QWidget*> children;
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && child->isVisible() && !child->geometry().intersected(parent->rect()).isEmpty()
                && !overlay(child))
                children << child;
        }
        for (qsizetype i = 0; i < children.size(); ++i) {
            for (qsizetype j = i + 1; j < children.size(); ++j) {
                const QRect a = children.at(i)->geometry().intersected(parent->rect());
                const QRect b = children.at(j)->geometry().intersected(parent->rect());
                const QRect both = a.intersected(b);
                if (both.width() > 1 && both.height() > 1) {
                    const auto text = [](const QWidget* widget) {
                        const QString shownText = textRoom(widget).text;
                        return shownText.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(shownText);
                    };
                    found << QStringLiteral("%1: %2%3 at %4 overlaps %5%6 at %7 (in %8)")
                                 .arg(where, describe(children.at(i)), text(children.at(i)), rectText(a),
                                      describe(children.at(j)), text(children.at(j)), rectText(b), describe(parent));
                }
            }
        }
    }
    return found;
}

// Words of a developer, not of the program: the toolkit's name, timing figures, settings
// keys, environment variables, excuses about what was not built or another system, paths
// of the source tree.
inline const QList<QRegularExpression>& developerWords()
{
    static const QList<QRegularExpression> words = {
        QRegularExpression(QStringLiteral("\\bQt\\b")),
        QRegularExpression(QStringLiteral("debounce"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("\\b\\d+\\s?ms\\b")),
        QRegularExpression(QStringLiteral("\\b(kelvane|detection|prefs|stock|bible|screen|stream|layout|update)/\\w")),
        QRegularExpression(QStringLiteral("\\b[A-Z][A-Z0-9]*_[A-Z0-9_]+\\b")),
        QRegularExpression(QStringLiteral("not built"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("\\bWindows\\b")),
        QRegularExpression(QStringLiteral("\\b(src|tests|third_party)/")),
    };
    return words;
}

inline QStringList developerTexts(const QWidget* root, const QString& where)
{
    QStringList found;
    for (const QString& text : shown::texts(root)) {
        for (const QRegularExpression& word : developerWords()) {
            if (const QRegularExpressionMatch match = word.match(text); match.hasMatch()) {
                found << QStringLiteral("%1: \"%2\" reads \"%3\"").arg(where, text, match.captured(0));
                break;
            }
        }
    }
    return found;
}

} // namespace layoutcheck
