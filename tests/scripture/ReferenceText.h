#pragma once

#include "scripture/references/ChapterVerse.h"
#include "scripture/references/ScriptureReference.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ryx::test {

// "3", "3:16" or "3:16-18"; the tables below state expected results in this form.
inline QString chapterVerseText(int chapter, std::optional<int> verse, std::optional<int> endVerse)
{
    QString text = QString::number(chapter);
    if (verse)
        text += u':' + QString::number(*verse);
    if (endVerse)
        text += u'-' + QString::number(*endVerse);
    return text;
}

inline QString chapterVerseText(const std::optional<ChapterVerse>& parsed)
{
    return parsed ? chapterVerseText(parsed->chapter, parsed->verse, parsed->endVerse) : QStringLiteral("none");
}

// "John 3:16; Genesis 1:1", in list order.
inline QString referencesText(const QList<ScriptureReference>& references)
{
    QStringList parts;
    for (const ScriptureReference& reference : references)
        parts.append(reference.book + u' ' +
                     chapterVerseText(reference.chapter, reference.verse, reference.endVerse));
    return parts.join(QStringLiteral("; "));
}

} // namespace ryx::test
