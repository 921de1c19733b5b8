#include "app/shell/TransportKeys.h"

#include "app/shell/RowStepKeys.h"
#include "app/shell/TextInputs.h"
#include "appcommon/DeleteRouter.h"
#include "engine/KelvaneEngine.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

namespace ryx {

namespace {

bool isStepKey(int key)
{
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

// A search field the operator has not typed into yet. The line edits inside spin and
// combo boxes never hold the focus themselves: it stays with the box, which keeps its keys.
bool isEmptyLineEdit(const QWidget* focus)
{
    const auto* edit = qobject_cast<const QLineEdit*>(focus);
    return edit && edit->text().isEmpty();
}

// An open menu, combo box list or completer list is a pop-up, which the application hands
// every key; a menu bar the operator walks with the keyboard holds the focus itself.
bool menuHasTheKeys()
{
    return QApplication::activePopupWidget() || qobject_cast<const QMenuBar*>(QApplication::focusWidget());
}

} // namespace

TransportKeys::TransportKeys(KelvaneEngine* engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
{
}

bool TransportKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: the two types are sorted out first.
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKeyPress(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
        clearFocusOnOutsideClick(watched, *static_cast<QMouseEvent*>(event));
        return false;
    default:
        return false;
    }
}

bool TransportKeys::handleKeyPress(const QKeyEvent& key)
{
    if (!m_engine)
        return false;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const int code = key.key();
    const bool alt = modifiers == Qt::AltModifier;
    if (alt) {
        if (code != Qt::Key_Down && code != Qt::Key_Up)
            return false;
    } else if (modifiers != Qt::NoModifier) {
        return false;
    } else if (!isStepKey(code) && code != Qt::Key_B && code != Qt::Key_Delete && code != Qt::Key_Backspace) {
        return false;
    }

    if (QApplication::activeModalWidget() || qobject_cast<QDialog*>(QApplication::activeWindow()) || menuHasTheKeys())
        return false;

    if (const QWidget* focus = QApplication::focusWidget(); isTextInput(focus)) {
        // Delete, Backspace and B edit the text; the stepping keys step only from a field
        // with nothing typed in it.
        if (!isStepKey(code) || !isEmptyLineEdit(focus))
            return false;
    }

    KelvaneEngine& engine = *m_engine;
    if (alt) {
        const int step = code == Qt::Key_Down ? 1 : -1;
        return alternateRowStep(engine, step);
    }
    switch (code) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        engine.nextOrStepVerse();
        return true;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        engine.previousOrStepVerse();
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const int step = code == Qt::Key_Down ? 1 : -1;
        if (!plainRowStep(engine, step))
            engine.stepSlideRow(step, 3);
        return true;
    }
    case Qt::Key_B:
        engine.setBlank(!engine.blank);
        return true;
    case Qt::Key_Space:
        // A blanked output reads as a blank slide, so Space then passes too.
        if (engine.liveSlide().kind != SlideKind::Video)
            return false;
        engine.videoTogglePlay();
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (!DeleteRouter::instance().canDelete(DeleteRouter::instance().currentContext()))
            return false;
        // Run after the key has left the event system: the handler may ask for a
        // confirmation in a dialog of its own.
        QTimer::singleShot(0, this, [] { DeleteRouter::instance().deleteInCurrent(); });
        return true;
    default:
        return false;
    }
}

QList<QPair<QKeySequence, QString>> TransportKeys::boundKeys()
{
    return {
        {QKeySequence(Qt::Key_Right), tr("Next slide, or next verse of a scripture cue")},
        {QKeySequence(Qt::Key_PageDown), tr("Next slide, or next verse of a scripture cue")},
        {QKeySequence(Qt::Key_Left), tr("Previous slide, or previous verse of a scripture cue")},
        {QKeySequence(Qt::Key_PageUp), tr("Previous slide, or previous verse of a scripture cue")},
        {QKeySequence(Qt::Key_Down), tr("Slide row below")},
        {QKeySequence(Qt::Key_Up), tr("Slide row above")},
        {QKeySequence(Qt::Key_B), tr("Blank or show the output")},
        {QKeySequence(Qt::Key_Space), tr("Play or pause a live video")},
        {QKeySequence(Qt::Key_Delete), tr("Delete the selection")},
    };
}

} // namespace ryx
