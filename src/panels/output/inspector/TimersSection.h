/*
 * Declares a plain widget page that stores neither engine nor other state.
 */
#pragma once

#include <QWidget>

namespace ryx {

class KelvaneEngine;

class TimersSection : public QWidget {
    Q_OBJECT
public:
    explicit TimersSection(KelvaneEngine* engine, QWidget* parent = nullptr);
    void refresh();
};

} // namespace ryx
