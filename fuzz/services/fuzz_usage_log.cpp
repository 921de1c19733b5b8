// Random bytes as the song usage log: loading never crashes, and the report reads back,
// through a plain RFC 4180 reader, as one row per entry with its four fields and one
// total row per song with three.
#include "common/FuzzCheck.h"
#include "services/SongUsageLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;
using ryx::fuzz::check;

namespace {

QTemporaryDir* folder = nullptr;

using Row = QStringList;

// Rows of quoted or bare fields; quotes inside quoted fields are doubled.
QList<Row> readCsv(const QString& text, qsizetype& pos)
{
    QList<Row> rows;
    Row row;
    QString field;
    bool quoted = false;
    while (pos < text.size()) {
        const QChar c = text.at(pos++);
        if (quoted) {
            if (c == u'"') {
                if (pos < text.size() && text.at(pos) == u'"') {
                    field += u'"';
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row.append(std::exchange(field, QString()));
        } else if (c == u'\n') {
            row.append(std::exchange(field, QString()));
            if (row.size() == 1 && row.first().isEmpty())
                return rows; // the empty line between the two parts
            rows.append(std::exchange(row, Row()));
        } else {
            field += c;
        }
    }
    check(field.isEmpty() && row.isEmpty() && !quoted);
    return rows;
}

// The guard's apostrophe comes off a field that would start a formula.
QString unguarded(const QString& field)
{
    static const QString formulaStarts = u"=+-@\t\r"_s;
    if (field.size() >= 2 && field.front() == u'\'' && formulaStarts.contains(field.at(1)))
        return field.mid(1);
    return field;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder->filePath(u"song-usage.jsonl"_s);
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QList<ryx::SongUsageEntry> entries = ryx::SongUsageLog::load(path);
    const QString report = ryx::SongUsageLog::buildCsvReport(entries);

    qsizetype pos = 0;
    QList<Row> uses = readCsv(report, pos);
    QList<Row> totals = readCsv(report, pos);
    check(pos == report.size());
    check(!uses.isEmpty() && uses.takeFirst() == Row{u"Date"_s, u"Title"_s, u"Authors"_s, u"CCLI Song Number"_s});
    check(!totals.isEmpty() && totals.takeFirst() == Row{u"Title"_s, u"CCLI Song Number"_s, u"Times Used"_s});

    check(uses.size() == entries.size());
    QList<Row> expected;
    for (const ryx::SongUsageEntry& entry : entries)
        expected.append({entry.date, entry.title, entry.authors, entry.ccliNumber});
    for (Row& row : uses) {
        check(row.size() == 4);
        for (QString& field : row)
            field = unguarded(field);
    }
    std::sort(expected.begin(), expected.end());
    std::sort(uses.begin(), uses.end());
    check(uses == expected);

    QSet<QString> keys;
    for (const ryx::SongUsageEntry& entry : entries)
        keys.insert(ryx::SongUsageLog::songKey(entry.title, entry.ccliNumber));
    check(totals.size() == keys.size());
    qsizetype counted = 0;
    for (const Row& row : std::as_const(totals)) {
        check(row.size() == 3);
        bool ok = false;
        counted += row.at(2).toInt(&ok);
        check(ok);
    }
    check(counted == entries.size());
    return 0;
}
