/*
 * Declares a plain widget page that keeps no engine pointer or state.
 */
#pragma once

#include <QWidget>

namespace ryx {

class KelvaneEngine;

class MacrosSection : public QWidget {
    Q_OBJECT
public:
    explicit MacrosSection(KelvaneEngine* engine, QWidget* parent = nullptr);
    void refresh();
};

} // namespace ryx
