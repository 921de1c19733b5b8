// Build-time converter: runs Debian's `bible` program over the whole King James text and
// writes it as a translation file ("books" layout) with its catalogue beside the program.
// Any surprise in the text (an unknown book, a chapter or verse out of sequence, a count
// that differs from the canon) fails the build rather than shipping a damaged Bible.
//
//     kelvane_kjv_convert <bible program> <output folder>
#include "scripture/references/BibleBooks.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCanonBooks = 66;
constexpr int kCanonChapters = 1189;
constexpr int kCanonVerses = 31102;

// Numbers are not stored but follow from position, here and in the JSON arrays: chapters[2][15] is
// chapter 3, verse 16. That holds because the parser refuses gaps and repeats.
struct Book {
    QString name;
    QList<QStringList> chapters;
};

int fail(const QString& message)
{
    std::fprintf(stderr, "kjv: %s\n", qPrintable(message));
    return 1;
}

bool writeJson(const QString& path, const QJsonDocument& document)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = document.toJson(QJsonDocument::Compact);
    // QSaveFile replaces the target only in commit(), so a failed open or a short write leaves an
    // earlier file at this path as it was.
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        return fail(u"usage: kelvane_kjv_convert <bible program> <output folder>"_s);
    const QString program = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);

    // -l0: one verse a line, unbroken; the default output heads every chapter with
    // "<Book> <chapter>" and indents each verse behind its number.
    QProcess bible;
    bible.start(program, {u"-l0"_s, u"Gen1:1-Rev22:21"_s});
    // False covers both a program that could not start and one still running after 120 seconds;
    // errorString() tells them apart.
    if (!bible.waitForFinished(120000))
        return fail(u"%1 did not finish: %2"_s.arg(program, bible.errorString()));
    if (bible.exitStatus() != QProcess::NormalExit || bible.exitCode() != 0)
        return fail(u"%1 failed (exit code %2): %3"_s.arg(program).arg(bible.exitCode())
                        .arg(QString::fromLocal8Bit(bible.readAllStandardError())));

    const QByteArray output = bible.readAllStandardOutput();
    // Stateless makes a sequence cut off at the end of the output an error instead of waiting for
    // more bytes. Assigning to a QString runs the decoding, so hasError() has to come after it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(output);
    if (decoder.hasError())
        return fail(u"the text is not valid UTF-8"_s);

    // The first character tells the two apart: a heading starts with a non-space, a verse with two
    // spaces. The greedy name leaves only the last number for the chapter, so "1 Samuel 3" gives
    // "1 Samuel" and 3.
    static const QRegularExpression heading(u"^(\\S.*) (\\d+)$"_s);
    static const QRegularExpression verseLine(u"^  (\\d+) (.+)$"_s);
    QList<Book> books;
    int lineNumber = 0;
    for (const QString& line : text.split(u'\n')) {
        ++lineNumber;
        if (line.trimmed().isEmpty())
            continue;
        const QString where = u"line %1: "_s.arg(lineNumber);
        if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch()) {
            const QString name = match.captured(1);
            const int chapter = match.captured(2).toInt();
            // A changed name starts a new book, which must be the next in kBibleBooks: with one
            // book read, it has to match entry 1. The limit is tested first, so a 67th book never
            // indexes the table.
            if (books.isEmpty() || books.last().name != name) {
                const int expected = int(books.size());
                if (expected >= kCanonBooks || ryx::kBibleBooks[expected].name != name)
                    return fail(where + u"unexpected book \"%1\""_s.arg(name));
                books.append({name, {}});
            }
            // A new book has no chapters yet, so its first heading must be 1. A number too large
            // for int becomes 0 in toInt() and fails here too.
            if (chapter != books.last().chapters.size() + 1)
                return fail(where + u"%1 %2 out of sequence"_s.arg(name).arg(chapter));
            books.last().chapters.append(QStringList());
            continue;
        }
        const QRegularExpressionMatch match = verseLine.match(line);
        if (!match.hasMatch() || books.isEmpty() || books.last().chapters.isEmpty())
            return fail(where + u"neither a heading nor a verse"_s);
        QStringList& chapter = books.last().chapters.last();
        // Verse 4 is accepted only when three verses are already stored.
        if (match.captured(1).toInt() != chapter.size() + 1)
            return fail(where + u"verse %1 out of sequence"_s.arg(match.captured(1)));
        chapter.append(match.captured(2).trimmed());
    }

    int chapters = 0;
    int verses = 0;
    QJsonArray bookArray;
    for (qsizetype i = 0; i < books.size(); ++i) {
        const Book& book = books[i];
        // The parser accepts the next book's heading however few chapters came before it, so a
        // book that stops early is caught here.
        if (book.chapters.size() != ryx::kBibleBooks[i].chapters)
            return fail(u"%1 has %2 chapters"_s.arg(book.name).arg(book.chapters.size()));
        QJsonArray chapterArray;
        for (const QStringList& chapter : book.chapters) {
            if (chapter.isEmpty())
                return fail(u"a chapter of %1 has no verse"_s.arg(book.name));
            verses += int(chapter.size());
            chapterArray.append(QJsonArray::fromStringList(chapter));
        }
        chapters += int(book.chapters.size());
        bookArray.append(QJsonObject{{u"name"_s, book.name}, {u"chapters"_s, chapterArray}});
    }
    // Catches what leaves no gap in the numbering: books missing at the end of the text, or verses
    // missing at the end of a chapter.
    if (books.size() != kCanonBooks || chapters != kCanonChapters || verses != kCanonVerses)
        return fail(u"saw %1 books, %2 chapters and %3 verses; expected %4, %5 and %6"_s
                        .arg(books.size()).arg(chapters).arg(verses)
                        .arg(kCanonBooks).arg(kCanonChapters).arg(kCanonVerses));

    const QJsonObject catalogueEntry{
        {u"data_file"_s, u"kjv.json"_s},
        {u"display_name"_s, u"King James Version"_s},
        {u"copyright_holder"_s, QString()},
        {u"license"_s, u"Public domain"_s},
    };
    // The steps stop at the first failure, so the catalogue is written only once the kjv.json it
    // names is in place.
    if (!QDir().mkpath(folder)
        || !writeJson(folder + u"/kjv.json"_s, QJsonDocument(QJsonObject{{u"books"_s, bookArray}}))
        || !writeJson(folder + u"/translations.json"_s,
                      QJsonDocument(QJsonObject{{u"translations"_s, QJsonArray{catalogueEntry}}})))
        return fail(u"cannot write to %1"_s.arg(folder));
    std::printf("kjv: %d books, %d chapters, %d verses\n", int(books.size()), chapters, verses);
    return 0;
}
