#pragma once

#include "scripture/bible/VerseLocation.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ryx {

// Source key ("45.8.28") to its target keys, exactly as the file lists them. Nothing for
// bytes that are not a JSON object (or larger than the bound, or not valid UTF-8).
using CrossReferenceTable = QHash<QString, QStringList>;
std::optional<CrossReferenceTable> parseCrossReferences(const QByteArray& bytes);

// The linked verses of one verse in file order; malformed targets are dropped one by one.
QList<VerseLocation> crossReferencesOf(const CrossReferenceTable& table, const QString& book,
                                       int chapter, int verse);

// The verse links of "cross-references.json", read once per run on first use and kept
// until exit. GUI thread only.
class CrossReferenceStore {
public:
    static CrossReferenceStore& instance();
    static QStringList candidatePaths();

    // The process-wide store reads candidatePaths(); tests hand their own candidates.
    explicit CrossReferenceStore(QStringList candidates);

    QList<VerseLocation> lookup(const QString& book, int chapter, int verse);
    bool isAvailable();
    void ensureLoaded();

private:
    QStringList m_candidates;
    CrossReferenceTable m_links;
    bool m_loadAttempted = false;
};

} // namespace ryx
