// Feeds arbitrary bytes to the song bank's reader as a bank file: it never reads or
// reserves beyond the file, a refused file leaves an empty bank, and a bank it accepts
// is written and read back unchanged.
#include "detection/acoustic/SongBank.h"

#include <QFile>
#include <QTemporaryDir>

#include <bit>
#include <cstdlib>

namespace {

// Entries as stored: a duration that reads as NaN is still the same bits.
bool sameSongs(const QList<ryx::SongBankEntry>& a, const QList<ryx::SongBankEntry>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        ryx::SongBankEntry x = a[i];
        ryx::SongBankEntry y = b[i];
        if (std::bit_cast<quint64>(x.durationSeconds) != std::bit_cast<quint64>(y.durationSeconds)
            || x.id.isNull() != y.id.isNull() || x.title.isNull() != y.title.isNull()
            || x.reserved.isNull() != y.reserved.isNull() || x.path.isNull() != y.path.isNull())
            return false;
        x.durationSeconds = y.durationSeconds = 0;
        if (!(x == y))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    static const QString input = folder.filePath(QStringLiteral("input.ryxbank"));
    static const QString again = folder.filePath(QStringLiteral("again.ryxbank"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    ryx::SongBank bank;
    QString error;
    if (!bank.load(input, &error)) {
        if (!bank.songs.isEmpty() || !bank.index.isEmpty() || error.isEmpty())
            std::abort();
        return 0;
    }
    if (bank.songs.size() > ryx::SongBank::kMaxSongs)
        std::abort();
    ryx::SongBank reread;
    if (!bank.save(again) || !reread.load(again) || !sameSongs(reread.songs, bank.songs) || reread.index != bank.index)
        std::abort();
    return 0;
}
