#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class QKeyEvent;

namespace ryx {

class KelvaneEngine;

// The application-wide transport keys: installed on the application object, it sees every
// key and mouse press of every window of the program before the widget it is meant for.
// Right/Left and Page Down/Up step the presentation, Down/Up step the slide grid (after
// the engine's row-step hook), Alt+Down/Up only ask that hook, B blanks, Space plays or
// pauses a live video, Delete and Backspace go to the delete router. Dialogs, modal
// widgets, open pop-ups, the menu bar and text inputs keep their keys, except that an
// empty search field lets the stepping keys through. GUI thread only.
class TransportKeys : public QObject {
    Q_OBJECT

public:
    TransportKeys(KelvaneEngine* engine, QObject* parent);

    // True when the event was consumed.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The keys handled here and what each does, for the shortcut sheet.
    static QList<QPair<QKeySequence, QString>> boundKeys();

private:
    bool handleKeyPress(const QKeyEvent& key);

    // The engine is the window's first child and goes before this filter does.
    QPointer<KelvaneEngine> m_engine;
};

} // namespace ryx
