#pragma once

#include "inbox/SourceMapping.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace ryx {

class KelvaneEngine;

// The source mappings of every earlier import, held in memory and rewritten to one JSON
// file after each change. GUI thread only, without a lock: a worker gets copies of the
// mappings it needs. A file that cannot be read gives an empty store and a save that fails
// leaves the map as it is for the next change to write; neither reaches the operator.
class SourceMappingStore {
public:
    // The process-wide store on "source-mappings.json" in the application data folder,
    // loaded on first use.
    static SourceMappingStore& instance();

    explicit SourceMappingStore(const QString& path);

    std::optional<SourceMapping> find(const QString& source) const;
    // A later mapping replaces an earlier one with the same source; an empty list writes
    // nothing.
    void recordAll(const QList<SourceMapping>& mappings);
    // A renamed source: its mappings and its fragments' now belong to `to`; writes when one
    // moved.
    void moveSources(const QString& from, const QString& to);
    // Drops the mappings whose song, asset, theme or template the engine no longer has;
    // writes only when one went.
    void prune(const KelvaneEngine& engine);
    void save();

    const QString& path() const { return m_path; }
    const QHash<QString, SourceMapping>& mappings() const { return m_mappings; }

private:
    QString m_path;
    QHash<QString, SourceMapping> m_mappings;
};

} // namespace ryx
