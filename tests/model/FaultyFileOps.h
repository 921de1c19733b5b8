#pragma once

// The real file system with faults staged on request: a rename or copy that fails, a disk
// that fills up, a file held open elsewhere. Lets the store's file work be tested for
// failures that a test running as root could not otherwise provoke.
#include "model/store/LocalFileOps.h"

#include <QSet>

class FaultyFileOps : public ryx::LocalFileOps {
public:
    enum Op { Rename, Copy, Write, Remove, Read };

    // Fails `op` on every path that contains `fragment`.
    void fail(Op op, const QString& fragment) { m_failures.append({op, fragment}); }
    // A file held open by another program: nothing can read, move, copy or delete it.
    void lock(const QString& path) { m_locked.insert(path); }
    // Writes and copies that need more than `bytes` fail, as on a full disk.
    void setSpaceLeft(qint64 bytes) { m_spaceLeft = bytes; }
    void heal()
    {
        m_failures.clear();
        m_locked.clear();
        m_spaceLeft = -1;
    }
    int injected() const { return m_injected; }

    bool remove(const QString& path) override
    {
        return !blocked(Remove, path) && LocalFileOps::remove(path);
    }
    bool rename(const QString& from, const QString& to) override
    {
        return !blocked(Rename, from, to) && LocalFileOps::rename(from, to);
    }
    bool copy(const QString& from, const QString& to) override
    {
        if (blocked(Copy, from, to) || !take(LocalFileOps::size(from)))
            return false;
        return LocalFileOps::copy(from, to);
    }
    std::optional<QByteArray> read(const QString& path) const override
    {
        if (blocked(Read, path))
            return std::nullopt;
        return LocalFileOps::read(path);
    }
    bool write(const QString& path, const QByteArray& bytes) override
    {
        if (blocked(Write, path) || !take(bytes.size()))
            return false;
        return LocalFileOps::write(path, bytes);
    }

private:
    struct Failure {
        Op op;
        QString fragment;
    };

    bool blocked(Op op, const QString& path, const QString& other = QString()) const
    {
        bool hit = m_locked.contains(path) || (!other.isEmpty() && m_locked.contains(other));
        for (const Failure& failure : m_failures)
            hit = hit || (failure.op == op && (path.contains(failure.fragment)
                                               || (!other.isEmpty() && other.contains(failure.fragment))));
        if (hit)
            ++m_injected;
        return hit;
    }
    bool take(qint64 bytes)
    {
        if (m_spaceLeft < 0)
            return true;
        if (bytes > m_spaceLeft) {
            ++m_injected;
            return false;
        }
        m_spaceLeft -= bytes;
        return true;
    }

    QList<Failure> m_failures;
    QSet<QString> m_locked;
    qint64 m_spaceLeft = -1; // unlimited
    mutable int m_injected = 0;
};
