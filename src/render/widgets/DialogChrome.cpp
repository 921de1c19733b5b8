/*
 * Builds the widgets and style strings of a dark dialog frame. Both header factories fill a row
 * with an icon, a title and a stretch, then put what follows at the far end. The row layout is
 * created on the header, so the header becomes the parent of each widget added, and the caller has
 * only the returned widget to place.
 */
#include "render/widgets/DialogChrome.h"

#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QLabel* iconLabel(const QString& iconName, int size)
{
    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(iconName, defaultAccentColor(), size));
    return icon;
}

} // namespace

QString dialogStyleSheet(const QColor& background)
{
    // HexRgb drops the alpha, so a translucent colour still gives an opaque background: QColor(8,
    // 8, 8) becomes #080808.
    return u"QDialog{background:%1;}"_s.arg(background.name(QColor::HexRgb));
}

QString dialogFieldStyleSheet()
{
    return u"background:%1;color:white;border-radius:4px;"_s.arg(kDialogFieldColor.name(QColor::HexRgb));
}

QString notImplementedText()
{
    return QCoreApplication::translate("DialogChrome", "Not implemented yet.");
}

QWidget* dimUnavailable(QWidget* widget, const QString& toolTip)
{
    widget->setEnabled(false);
    widget->setToolTip(toolTip);
    // The widget takes ownership of the effect and deletes one installed earlier, so a second call
    // leaves the opacity at 0.35 instead of fading it further.
    auto* fade = new QGraphicsOpacityEffect(widget);
    fade->setOpacity(0.35);
    widget->setGraphicsEffect(fade);
    return widget;
}

QWidget* makeDialogHeader(const QString& iconName, const QString& title, QDialog* dialog, const QString& subtitle)
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 12, 12, 8);
    row->setSpacing(8);
    row->addWidget(iconLabel(iconName, 15));
    row->addWidget(makeMonoLabel(title, 13, 2, Qt::white));
    row->addStretch();
    if (!subtitle.isEmpty())
        row->addWidget(makeMonoLabel(subtitle, 10, 0, QColor(255, 255, 255, 140)));
    auto* close = new QPushButton(QCoreApplication::translate("DialogChrome", "Close"));
    close->setCursor(Qt::PointingHandCursor);
    // The dialog is the receiver, so it has to exist already; the connection ends with it.
    // Accepting makes exec() return Accepted, while the compact header's button gives Rejected.
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    row->addWidget(close);
    return header;
}

QWidget* makeCompactHeader(const QString& iconName, const QString& title, QDialog* dialog, bool withClose,
                           int iconSize)
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(6);
    row->addWidget(iconLabel(iconName, iconSize));
    row->addWidget(makeMonoCaption(title.toUpper(), 11, 2, QColor(255, 255, 255, 178)));
    row->addStretch();
    if (withClose) {
        auto* close = new QPushButton(QCoreApplication::translate("DialogChrome", "Close"));
        close->setFlat(true);
        close->setCursor(Qt::PointingHandCursor);
        // The same white at alpha 178, about 70 percent, as the caption, so the flat button reads
        // as part of the title row.
        close->setStyleSheet(u"color:rgba(255,255,255,178);border:none;background:transparent;"_s);
        QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
        row->addWidget(close);
    }
    return header;
}

} // namespace ryx
