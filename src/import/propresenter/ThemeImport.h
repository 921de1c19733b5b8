#pragma once

#include "model/theme/Theme.h"

#include <QColor>
#include <QString>

namespace ryx::propresenter {

// A named message of a theme with the text style found below it.
struct ThemeTextElement {
    QString name;
    double fontSize = 0; // points
    QColor color{255, 255, 255};
    int alignment = 1; // 0 leading, 1 centre, 2 trailing
};

// What reading one theme gave: a default theme with the main and secondary text styles.
struct ThemeImport {
    bool ok = false;
    QString error;
    QString name;
    Theme theme;
};

} // namespace ryx::propresenter
