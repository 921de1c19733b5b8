#include "services/SongUsageLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtDebug>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// A longer line is damage, not an entry; it is skipped without being held whole.
constexpr qint64 kMaxLineBytes = 64 * 1024;

std::function<QDate()>& todayHook()
{
    static std::function<QDate()> hook;
    return hook;
}

QByteArray entryLine(const SongUsageEntry& entry)
{
    QJsonObject object; // QJsonObject keeps its keys sorted, as the file's form wants
    object.insert(u"date"_s, entry.date);
    object.insert(u"title"_s, entry.title);
    if (!entry.authors.isEmpty())
        object.insert(u"authors"_s, entry.authors);
    if (!entry.ccliNumber.isEmpty())
        object.insert(u"ccliNumber"_s, entry.ccliNumber);
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// One write of the whole line, so a kill can tear only the last line. A torn last line
// gets a line feed before the new entry, which then stands on a line of its own.
bool appendLine(const QString& path, QByteArray line)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 size = file.size();
    if (size > 0) {
        char last = '\n';
        if (!file.seek(size - 1) || file.read(&last, 1) != 1)
            return false;
        if (last != '\n')
            line.prepend('\n');
    }
    return file.write(line) == line.size();
}

QString csvField(const QString& field)
{
    static const QString formulaStarts = u"=+-@\t\r"_s;
    const bool formula = !field.isEmpty() && formulaStarts.contains(field.front());
    const bool special = field.contains(u',') || field.contains(u'"') || field.contains(u'\n')
        || field.contains(u'\r');
    if (!formula && !special)
        return field;
    QString quoted = formula ? u"'"_s + field : field;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

QString csvRow(const QStringList& fields)
{
    QStringList escaped;
    escaped.reserve(fields.size());
    for (const QString& field : fields)
        escaped.append(csvField(field));
    return escaped.join(u',') + u'\n';
}

// Calls `take` with every line of the file without its line end, skipping lines longer
// than the limit without holding them whole.
template<typename Take>
void forEachEntryLine(const QString& path, Take take)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        QByteArray line = file.readLine(kMaxLineBytes + 3);
        if (line.isEmpty())
            break;
        if (!line.endsWith('\n') && !file.atEnd()) {
            while (!file.atEnd() && !file.readLine(kMaxLineBytes).endsWith('\n')) {
            }
            continue;
        }
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() <= kMaxLineBytes)
            take(QByteArrayView(line));
    }
}

std::optional<SongUsageEntry> parseEntry(QByteArrayView line)
{
    const QJsonObject object = QJsonDocument::fromJson(line.toByteArray()).object();
    if (object.isEmpty())
        return std::nullopt;
    return SongUsageEntry{object.value(u"date"_s).toString(), object.value(u"title"_s).toString(),
                          object.value(u"authors"_s).toString(), object.value(u"ccliNumber"_s).toString()};
}

} // namespace

SongUsageLog& SongUsageLog::instance()
{
    static SongUsageLog log(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                            + u"/song-usage.jsonl"_s);
    return log;
}

SongUsageLog::SongUsageLog(QString path)
    : m_path(std::move(path))
{
}

QString songUsageLogPath()
{
    return SongUsageLog::instance().path();
}

QDate SongUsageLog::today()
{
    return todayHook() ? todayHook()() : QDate::currentDate();
}

void SongUsageLog::setTodayForTest(std::function<QDate()> today)
{
    todayHook() = std::move(today);
}

QString SongUsageLog::songKey(const QString& title, const QString& ccliNumber)
{
    return ccliNumber.isEmpty() ? title.toLower() : ccliNumber;
}

void SongUsageLog::append(const QString& title, const QString& authors, const QString& ccliNumber, QDate date)
{
    const QString day = date.toString(Qt::ISODate);
    if (day != m_cachedDate) {
        m_cachedDate = day;
        m_loggedKeys.clear();
        // Only lines naming the day are parsed: the first song of a service must not cost
        // the outputs a frame over years of weekly entries. (A date written with JSON
        // escapes for its digits counts as another day's.)
        const QByteArray dayBytes = day.toLatin1();
        forEachEntryLine(m_path, [&](QByteArrayView line) {
            if (!line.contains(dayBytes))
                return;
            const std::optional<SongUsageEntry> entry = parseEntry(line);
            if (entry && entry->date == day)
                m_loggedKeys.insert(songKey(entry->title, entry->ccliNumber));
        });
    }
    const QString key = songKey(title, ccliNumber);
    if (m_loggedKeys.contains(key))
        return;
    // Before the write: a failed write is not retried for that day.
    m_loggedKeys.insert(key);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (!appendLine(m_path, entryLine({day, title, authors, ccliNumber})))
        qWarning("Song usage log: could not append to %s", qPrintable(m_path));
}

QList<SongUsageEntry> SongUsageLog::load(const QString& path)
{
    QList<SongUsageEntry> entries;
    forEachEntryLine(path, [&entries](QByteArrayView line) {
        if (std::optional<SongUsageEntry> entry = parseEntry(line))
            entries.append(*entry);
    });
    return entries;
}

QString SongUsageLog::buildCsvReport(const QList<SongUsageEntry>& entries)
{
    QList<SongUsageEntry> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const SongUsageEntry& a, const SongUsageEntry& b) {
        if (a.date != b.date)
            return a.date > b.date;
        return a.title > b.title;
    });
    QString report = csvRow({u"Date"_s, u"Title"_s, u"Authors"_s, u"CCLI Song Number"_s});
    for (const SongUsageEntry& entry : sorted)
        report += csvRow({entry.date, entry.title, entry.authors, entry.ccliNumber});
    report += u'\n';
    report += csvRow({u"Title"_s, u"CCLI Song Number"_s, u"Times Used"_s});

    struct Total {
        QString title;
        QString ccliNumber;
        int count = 0;
    };
    QList<Total> totals;
    QHash<QString, qsizetype> indexByKey;
    for (const SongUsageEntry& entry : entries) {
        const QString key = songKey(entry.title, entry.ccliNumber);
        auto found = indexByKey.constFind(key);
        if (found == indexByKey.constEnd()) {
            found = indexByKey.insert(key, totals.size());
            totals.append({entry.title, entry.ccliNumber, 0});
        }
        ++totals[*found].count;
    }
    std::stable_sort(totals.begin(), totals.end(), [](const Total& a, const Total& b) { return a.count > b.count; });
    for (const Total& total : totals)
        report += csvRow({total.title, total.ccliNumber, QString::number(total.count)});
    return report;
}

} // namespace ryx
