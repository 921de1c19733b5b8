/*
 * Writes the geometry around a canvas to a log as plain text. The entry function climbs two
 * parents up from the canvas, opens the file and writes the headline figures, then hands the same
 * stream to one helper for the layout items and to another for the direct child widgets. A missing
 * parent is written as -1 instead of ending the record.
 */
#include "panels/output/LayoutSpy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QStandardPaths>
#include <QTextStream>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

bool layoutSpyEnabled()
{
    static const bool enabled = qEnvironmentVariableIsSet("RYX_LAYOUT_SPY");
    return enabled;
}

QString itemName(QLayoutItem* item)
{
    // widget() and layout() return null for the other kinds of item, so whatever passes both tests
    // is named a spacer.
    if (QWidget* widget = item->widget())
        return QString::fromLatin1(widget->metaObject()->className());
    if (item->layout())
        return u"sub-layout"_s;
    return u"spacer"_s;
}

void writeLayout(QTextStream& out, QLayout* layout)
{
    const QSize hint = layout->sizeHint();
    out << "  [layout hintW " << hint.width() << " hintH " << hint.height() << " min "
        << layout->minimumSize().height() << " items " << layout->count() << "]";
    // A nested layout counts as one item here; its own items are not descended into.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        const QSize itemHint = item->sizeHint();
        const QSize minimum = item->minimumSize();
        // "exp" is the orientation bit mask: 1 horizontal, 2 vertical, 3 both, 0 neither.
        out << "  <" << itemName(item) << " W" << itemHint.width() << " minW" << minimum.width() << " h"
            << itemHint.height() << " min" << minimum.height() << " max" << item->maximumSize().height() << " exp"
            << int(item->expandingDirections()) << ">";
    }
}

void writeChildren(QTextStream& out, const QWidget* tile)
{
    for (QObject* object : tile->children()) {
        // The tile's layout is among its children too, as a QObject, and is skipped by this cast.
        auto* child = qobject_cast<QWidget*>(object);
        if (!child)
            continue;
        out << "  | " << child->metaObject()->className() << (child->isVisible() ? "" : "(hidden)") << " y"
            << child->y() << " h" << child->height() << " hint" << child->sizeHint().height() << " min"
            << child->minimumSizeHint().height();
        if (auto* label = qobject_cast<QLabel*>(child)) {
            // "pix" is 0 for a label without a pixmap.
            out << " wrap" << (label->wordWrap() ? 1 : 0) << " pix" << label->pixmap().height() << " text'"
                << label->text().left(18) << "'";
        }
    }
}

} // namespace

void writeLayoutSpy(QWidget* canvas)
{
    if (!layoutSpyEnabled() || !canvas)
        return;
    QWidget* tile = canvas->parentWidget();
    QWidget* column = tile ? tile->parentWidget() : nullptr;

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath also succeeds when the folder is already there.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    QFile file(QDir(folder).filePath(u"layout-spy.log"_s));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;

    QTextStream out(&file);
    const int height = canvas->height();
    // Guards the division for a canvas without height; 640 by 360 gives 1.778.
    const double ratio = height < 1 ? 0.0 : double(canvas->width()) / height;
    out << QDateTime::currentDateTime().toString(Qt::ISODate) << "  board " << canvas->width() << "x" << height
        << "  ratio " << QString::number(ratio, 'f', 3);
    if (tile) {
        out << "  tile h " << tile->height() << " hint " << tile->sizeHint().height() << "  panelW "
            << (column ? column->width() : -1);
    } else {
        out << "  tile h -1 hint -1  panelW -1";
    }
    if (tile && tile->layout())
        writeLayout(out, tile->layout());
    if (tile)
        writeChildren(out, tile);
    out << "\n\n";
}

} // namespace ryx
