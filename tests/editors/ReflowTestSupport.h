#pragma once

// Driving the reflow editor as a person would: its section editors after the rows rebuilt
// by the last change are gone, typing at the end of one, and a cue read back the way the
// rows show it.
#include "model/service/Cue.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

namespace reflowtest {

// Rows taken out go at the next turn of the loop.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline QList<QPlainTextEdit*> texts(QWidget* dialog)
{
    settle();
    return dialog->findChildren<QPlainTextEdit*>();
}

// Types at the end of the editor's text; a line feed is the Return key.
inline void typeAtEnd(QPlainTextEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    const QStringList parts = text.split(u'\n');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, parts.at(i));
    }
}

// "label: line|line" per slide.
inline QStringList shown(const ryx::Cue& cue)
{
    QStringList out;
    for (const ryx::Slide& slide : cue.slides)
        out.append(slide.sectionLabel + QStringLiteral(": ") + slide.lines.join(u'|'));
    return out;
}

} // namespace reflowtest
