#pragma once

// The real file system, with devices of our own swapped in where a test asks: files that
// fail halfway, files larger than the disk, and a zip writer that keeps only its headers.
#include "model/store/LocalFileOps.h"

#include <QFile>
#include <QMap>

#include <cstring>

#include <functional>

// A file of `size` zero bytes that takes no disk space.
class ZeroDevice : public QIODevice {
public:
    explicit ZeroDevice(qint64 size) : m_size(size) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 n = std::min(max, m_size - pos());
        std::memset(data, 0, size_t(std::max<qint64>(n, 0)));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 m_size;
};

// A real file whose reads fail once `budget` bytes have been read in all.
class FailingReadDevice : public QIODevice {
public:
    FailingReadDevice(const QString& path, qint64 budget) : m_file(path), m_budget(budget)
    {
        m_file.open(QIODevice::ReadOnly);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_file.size(); }
    bool seek(qint64 at) override { return QIODevice::seek(at) && m_file.seek(at); }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        if (m_budget <= 0)
            return -1;
        const qint64 got = m_file.read(data, std::min(max, m_budget));
        m_budget -= std::max<qint64>(got, 0);
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile m_file;
    qint64 m_budget;
};

// What a HeaderCapture saw: every write of up to 64 KiB (the headers and the directory)
// at its offset; larger ones (file content) are only counted.
struct Capture {
    QMap<qint64, QByteArray> pieces;
    qint64 total = 0;
    bool committed = false;

    // The bytes written at `offset`, zeros where only content went.
    QByteArray at(qint64 offset, qint64 length) const
    {
        QByteArray out(length, '\0');
        for (auto it = pieces.cbegin(); it != pieces.cend(); ++it)
            for (qint64 i = 0; i < it.value().size(); ++i)
                if (it.key() + i >= offset && it.key() + i < offset + length)
                    out[it.key() + i - offset] = it.value()[i];
        return out;
    }
};

// A zip writer that needs no disk space.
class HeaderCapture : public ryx::SaveDevice {
public:
    explicit HeaderCapture(Capture& capture)
        : m_capture(capture)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool commit() override
    {
        close();
        m_capture.committed = true;
        return true;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (length <= 65536)
            m_capture.pieces.insert(m_capture.total, QByteArray(data, length));
        m_capture.total += length;
        return length;
    }

private:
    Capture& m_capture;
};

// A device over the captured headers, zeros elsewhere, to read the directory back.
class CapturedZip : public QIODevice {
public:
    explicit CapturedZip(const Capture& capture)
        : m_capture(capture)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_capture.total; }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 n = std::min(max, size() - pos());
        if (n <= 0)
            return 0;
        const QByteArray bytes = m_capture.at(pos(), n);
        std::memcpy(data, bytes.constData(), size_t(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const Capture& m_capture;
};

class SeamFiles : public ryx::LocalFileOps {
public:
    // Devices to hand out instead of the real file, by the path's file name.
    QMap<QString, std::function<std::unique_ptr<QIODevice>(const QString& path)>> readers;
    std::function<std::unique_ptr<ryx::SaveDevice>(const QString& path)> saver;

    std::unique_ptr<QIODevice> openRead(const QString& path) const override
    {
        const QString name = path.section(QLatin1Char('/'), -1);
        if (readers.contains(name))
            return readers.value(name)(path);
        return LocalFileOps::openRead(path);
    }
    std::unique_ptr<ryx::SaveDevice> openSave(const QString& path) override
    {
        return saver ? saver(path) : LocalFileOps::openSave(path);
    }
};
