/*
 * Declares a plain widget page with no fields, signals or engine pointer kept.
 */
#pragma once

#include <QWidget>

namespace ryx {

class KelvaneEngine;

class MessagesSection : public QWidget {
    Q_OBJECT
public:
    explicit MessagesSection(KelvaneEngine* engine, QWidget* parent = nullptr);
    void refresh();
};

} // namespace ryx
