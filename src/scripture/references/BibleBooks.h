#pragma once

#include <QString>

#include <array>

namespace ryx {

// One book of the 66-book canon: its canonical name and chapter count.
struct BibleBook {
    QString name;
    int chapters = 0;
};

// The built-in book table in canonical order, "Genesis" first, "Revelation" last.
extern const std::array<BibleBook, 66> kBibleBooks;

// The canonical name for a book name read from a translation file: the exact name, the
// name in any capitalisation, or one of five known alternative names; empty otherwise.
QString normalizeBookName(const QString& name);

// Position 0..65 of an exact canonical name; 999 for any other text, so that unknown
// names sort after every book.
int bookIndex(const QString& book);

// The USFM three-letter identifier of an exact canonical name ("John" gives "JHN");
// empty for any other text.
QString bookCode(const QString& book);

} // namespace ryx
