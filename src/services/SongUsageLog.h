#pragma once

#include "services/SongUsageEntry.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

namespace ryx {

// The record of which songs went live on which day, for the CCLI usage report: one JSON
// line per song and day, only ever appended to. GUI thread only.
class SongUsageLog {
public:
    // The process-wide log, over songUsageLogPath().
    static SongUsageLog& instance();
    explicit SongUsageLog(QString path);

    QString path() const { return m_path; }

    // Records one use unless the song is already logged for that date. A write that fails
    // loses the entry with one warning line; nothing reaches the operator.
    void append(const QString& title, const QString& authors, const QString& ccliNumber, QDate date);

    // The good entries of a log file in file order; damaged lines are skipped.
    static QList<SongUsageEntry> load(const QString& path);
    // Rows per use, newest first, then totals per song; every line ends in LF.
    static QString buildCsvReport(const QList<SongUsageEntry>& entries);
    // The CCLI number, or the lower-cased title when there is none.
    static QString songKey(const QString& title, const QString& ccliNumber);

    // Today's local date; tests move it.
    static QDate today();
    static void setTodayForTest(std::function<QDate()> today);

private:
    QString m_path;
    QString m_cachedDate;
    QSet<QString> m_loggedKeys;
};

// The application data folder's "song-usage.jsonl".
QString songUsageLogPath();

} // namespace ryx
