#include "app/Appearance.h"

#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QStandardPaths>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kMenuStyle = u"QMenu{background:#26262A;color:#EBEBEB;border:1px solid #44444A;padding:4px;}"
                           "QMenu::item{padding:5px 28px 5px 20px;border-radius:4px;}"
                           "QMenu::item:selected{background:#C8102E;color:white;}"
                           "QMenu::separator{height:1px;background:#44444A;margin:4px 6px;}"_s;

void logMenuPolish(const QMenu* menu, bool translucentBefore)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    QFile file(folder + u"/layout-spy.log"_s);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    QTextStream out(&file);
    out << "menu polish: " << menu->metaObject()->className() << " actions " << menu->actions().size()
        << " translucentBefore " << (translucentBefore ? 1 : 0) << " winFlags 0x"
        << QString::number(uint(menu->windowFlags().toInt()), 16) << '\n';
}

// Menus on Windows are drawn as translucent native pop-ups that lose their background
// under a style sheet; this makes each one opaque once, when it is polished.
class MenuOpaque : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                const bool translucent = menu->testAttribute(Qt::WA_TranslucentBackground);
                if (qEnvironmentVariableIsSet("RYX_LAYOUT_SPY"))
                    logMenuPolish(menu, translucent);
                menu->setAttribute(Qt::WA_TranslucentBackground, false);
                menu->setAttribute(Qt::WA_NoSystemBackground, false);
                QPalette palette = menu->palette();
                const QColor surface(38, 38, 42);
                palette.setBrush(QPalette::All, QPalette::Window, surface);
                palette.setBrush(QPalette::All, QPalette::Base, surface);
                menu->setPalette(palette);
                menu->setAutoFillBackground(true);
                menu->setWindowOpacity(1.0);
                // The menu's own sheet paints its background opaque whatever the style's
                // polish, which runs after this filter, makes of the fill flag.
                menu->setStyleSheet(kMenuStyle);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void applyTheme(QApplication& app)
{
    registerBundledFonts();

    QFont font;
    font.setFamilies(withScriptFallbacks(uiFontFamily()));
    font.setPixelSize(14);
    QApplication::setFont(font);

    QFile sheet(u":/theme.qss"_s);
    if (sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        app.setStyleSheet(QString::fromUtf8(sheet.readAll()));

    app.installEventFilter(new MenuOpaque(&app));
}

} // namespace ryx
