#include "detection/acoustic/SongBank.h"

#include "detection/acoustic/AudioFileDecoding.h"
#include "detection/acoustic/AcousticFingerprint.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#include <cstring>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr qint32 kMagic = 0x52595842; // "RYXB"
constexpr qint32 kFormatVersion = 1;
static_assert(QDataStream::Qt_6_0 == 20);
constexpr quint32 kFrameMask = 0x3FFFFF;
constexpr int kSongShift = 22;
constexpr quint32 kNullString = 0xFFFFFFFF;
// Matching: hashes posted more often than this say nothing about which song plays; a window
// needs 4 s of audio and a winning cell this many votes, this many times its runner-up's.
constexpr qsizetype kMaxPostings = 400;
constexpr qsizetype kMinWindowSamples = 4 * kFingerprintRate;
constexpr int kMinVotes = 5;
constexpr double kMinConcentration = 1.6;
constexpr double kFrameSeconds = double(kFingerprintHop) / kFingerprintRate;
// The smallest record of each kind: four null strings, a double and a count; a hash and
// a count.
constexpr qint64 kMinSongRecord = 4 * 4 + 8 + 4;
constexpr qint64 kMinHashRecord = 4 + 4;

QString text(const char* source)
{
    return QCoreApplication::translate("ryx", source);
}

// Reads the stream's big-endian fields from the file's bytes; every read and every count
// is checked against what is left, so nothing is allocated beyond the file.
struct BankReader {
    const uchar* at;
    const uchar* end;

    qint64 left() const { return end - at; }
    bool read32(quint32& value)
    {
        if (left() < 4)
            return false;
        value = qFromBigEndian<quint32>(at);
        at += 4;
        return true;
    }
    bool readSigned(qint32& value)
    {
        quint32 bits = 0;
        if (!read32(bits))
            return false;
        value = qint32(bits);
        return true;
    }
    bool readDouble(double& value)
    {
        if (left() < 8)
            return false;
        const quint64 bits = qFromBigEndian<quint64>(at);
        std::memcpy(&value, &bits, 8);
        at += 8;
        return true;
    }
    // A QString as QDataStream writes it: a byte length (all ones for a null string) and
    // that many bytes of UTF-16.
    bool readString(QString& out)
    {
        quint32 bytes = 0;
        if (!read32(bytes))
            return false;
        if (bytes == kNullString) {
            out = QString();
            return true;
        }
        if ((bytes & 1) || qint64(bytes) > left())
            return false;
        out = QString(qsizetype(bytes / 2), Qt::Uninitialized);
        qFromBigEndian<quint16>(at, out.size(), out.data());
        at += bytes;
        return true;
    }
    // A count that must be non-negative and whose records, each at least recordBytes
    // long, must fit in what is left.
    bool readCount(qint64 recordBytes, qint32& count)
    {
        return readSigned(count) && count >= 0 && qint64(count) * recordBytes <= left();
    }
};

bool readBank(BankReader& reader, SongBank& bank)
{
    qint32 magic = 0;
    qint32 version = 0;
    if (!reader.readSigned(magic) || !reader.readSigned(version) || magic != kMagic || version != kFormatVersion)
        return false;

    qint32 songCount = 0;
    if (!reader.readCount(kMinSongRecord, songCount) || songCount > SongBank::kMaxSongs)
        return false;
    bank.songs.reserve(songCount);
    for (qint32 i = 0; i < songCount; ++i) {
        SongBankEntry entry;
        if (!reader.readString(entry.id) || !reader.readString(entry.title) || !reader.readString(entry.reserved)
            || !reader.readString(entry.path) || !reader.readDouble(entry.durationSeconds)
            || !reader.readSigned(entry.landmarkCount))
            return false;
        bank.songs.append(std::move(entry));
    }

    qint32 hashCount = 0;
    if (!reader.readCount(kMinHashRecord, hashCount))
        return false;
    bank.index.reserve(hashCount);
    for (qint32 i = 0; i < hashCount; ++i) {
        quint32 hash = 0;
        qint32 postingCount = 0;
        if (!reader.read32(hash) || !reader.readCount(4, postingCount))
            return false;
        QList<quint32> postings(postingCount);
        qFromBigEndian<quint32>(reader.at, postingCount, postings.data());
        reader.at += qsizetype(postingCount) * 4;
        bank.index.insert(hash, std::move(postings));
    }
    return true;
}

QString recordingId(const QString& absolutePath)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(absolutePath.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

} // namespace

QString SongBank::folderPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/SongBank"_s;
    QDir().mkpath(folder);
    return folder;
}

QString SongBank::defaultFilePath()
{
    return folderPath() + u"/songbank.ryxbank"_s;
}

bool SongBank::load(const QString& path, QString* error)
{
    songs.clear();
    index.clear();
    const QString file = path.isEmpty() ? defaultFilePath() : path;
    QFile in(file);
    if (!in.exists()) {
        if (error)
            *error = text("There is no Song Bank file yet.");
        return false;
    }
    // Mapped, the file is read in place; a file that cannot be mapped is read whole. The
    // bank is only ever replaced by renaming a new file over it, never rewritten in place,
    // so the mapped bytes stay as they were while they are read.
    bool ok = in.open(QIODevice::ReadOnly);
    QByteArray whole;
    const uchar* bytes = nullptr;
    qint64 length = 0;
    if (ok) {
        length = in.size();
        bytes = length > 0 ? in.map(0, length) : nullptr;
        if (!bytes) {
            whole = in.readAll();
            ok = in.error() == QFileDevice::NoError;
            bytes = reinterpret_cast<const uchar*>(whole.constData());
            length = whole.size();
        }
    }
    BankReader reader{bytes, bytes + length};
    if (!ok || !readBank(reader, *this)) {
        songs.clear();
        index.clear();
        if (error)
            *error = text("The Song Bank file could not be read.");
        return false;
    }
    return true;
}

bool SongBank::save(const QString& path) const
{
    QSaveFile file(path.isEmpty() ? defaultFilePath() : path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kFormatVersion << qint32(songs.size());
    for (const SongBankEntry& entry : songs)
        out << entry.id << entry.title << entry.reserved << entry.path << entry.durationSeconds << entry.landmarkCount;
    out << qint32(index.size());
    QList<quint32> bigEndian;
    for (auto it = index.cbegin(); it != index.cend(); ++it) {
        const QList<quint32>& postings = it.value();
        out << qint32(it.key()) << qint32(postings.size());
        bigEndian.resize(postings.size());
        qToBigEndian<quint32>(postings.constData(), postings.size(), bigEndian.data());
        out.writeRawData(reinterpret_cast<const char*>(bigEndian.constData()), int(bigEndian.size() * 4));
    }
    return out.status() == QDataStream::Ok && file.commit();
}

bool SongBank::isFullFor(const QString& id) const
{
    if (songs.size() < kMaxSongs)
        return false;
    for (const SongBankEntry& entry : songs) {
        if (entry.id == id)
            return false;
    }
    return true;
}

bool SongBank::addRecording(const QString& path, QString* error)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString id = recordingId(absolute);
    const QString fullText = text("The Song Bank is full (1024 recordings).");
    if (isFullFor(id)) {
        if (error)
            *error = fullText;
        return false;
    }
    std::vector<float> samples;
    int rate = 0;
    if (!decodeAudioFile(absolute, samples, rate, error))
        return false;

    // Minutes of audio take a while to fingerprint: a worker does it while this thread
    // keeps handling its events. The result crosses under a lock of its own, so the
    // hand-over is ordered whatever carries the wake-up.
    QList<quint64> landmarks;
    {
        std::mutex handOver;
        QEventLoop loop;
        std::unique_ptr<QThread> worker(QThread::create([&landmarks, &handOver, &samples, rate] {
            QList<quint64> found = fingerprintAudio(samples, rate);
            const std::lock_guard lock(handOver);
            landmarks = std::move(found);
        }));
        QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        worker->start();
        loop.exec();
        worker->wait();
        // Taken after the worker let go: everything it wrote is now visible here.
        const std::lock_guard lock(handOver);
    }

    SongBankEntry entry;
    entry.id = id;
    entry.title = QFileInfo(absolute).completeBaseName();
    entry.path = absolute;
    entry.durationSeconds = double(samples.size()) / rate;
    switch (insert(std::move(entry), landmarks)) {
    case Added::ok:
        return true;
    case Added::full:
        if (error)
            *error = fullText;
        return false;
    case Added::noLandmarks:
        break;
    }
    if (error)
        *error = text("That recording is too short or too quiet to fingerprint.");
    return false;
}

bool SongBank::addSong(const QString& id, const QString& title, const QString& reserved, const QString& path,
                       const std::vector<float>& samples, int sampleRate)
{
    SongBankEntry entry;
    entry.id = id;
    entry.title = title;
    entry.reserved = reserved;
    entry.path = path;
    entry.durationSeconds = double(samples.size()) / sampleRate;
    return insert(std::move(entry), fingerprintAudio(samples, sampleRate)) == Added::ok;
}

SongBank::Added SongBank::insert(SongBankEntry entry, const QList<quint64>& landmarks)
{
    if (landmarks.isEmpty())
        return Added::noLandmarks;
    // Checked before the replaced entry goes, so a refused addition changes nothing.
    if (isFullFor(entry.id))
        return Added::full;
    removeSong(entry.id);
    entry.landmarkCount = qint32(landmarks.size());
    const quint32 song = quint32(songs.size()) << kSongShift;
    songs.append(std::move(entry));
    for (const quint64 packed : landmarks) {
        const Landmark landmark = unpackLandmark(packed);
        index[landmark.hash].append((quint32(landmark.anchorFrame) & kFrameMask) | song);
    }
    return Added::ok;
}

void SongBank::removeSong(const QString& id)
{
    // New index of every old song, -1 for a removed one. Postings keep their order, so
    // each list stays ordered by song as a bank built afresh would be.
    QList<qint32> moved(songs.size(), -1);
    QList<SongBankEntry> kept;
    kept.reserve(songs.size());
    for (qsizetype i = 0; i < songs.size(); ++i) {
        if (songs[i].id == id)
            continue;
        moved[i] = qint32(kept.size());
        kept.append(songs[i]);
    }
    if (kept.size() == songs.size())
        return;
    songs = std::move(kept);
    // Emptied keys go after the walk: erasing during it can shift a visited entry into the
    // part not yet walked, whose postings would then be renumbered twice.
    QList<quint32> emptied;
    for (auto it = index.begin(); it != index.end(); ++it) {
        QList<quint32>& postings = it.value();
        qsizetype out = 0;
        for (qsizetype i = 0; i < postings.size(); ++i) {
            const quint32 posting = postings.at(i);
            const quint32 old = posting >> kSongShift;
            if (old >= quint32(moved.size()) || moved[old] < 0)
                continue;
            postings[out++] = (posting & kFrameMask) | (quint32(moved[old]) << kSongShift);
        }
        postings.resize(out);
        if (postings.isEmpty())
            emptied.append(it.key());
    }
    for (const quint32 key : std::as_const(emptied))
        index.remove(key);
}

AcousticMatch SongBank::identify(const std::vector<float>& samples, int sampleRate, IdentifyTrace* trace) const
{
    IdentifyTrace scratch;
    IdentifyTrace& out = trace ? *trace : scratch;
    if (songs.isEmpty() || index.isEmpty()) {
        out.reason = u"bank empty"_s;
        return {};
    }
    const std::vector<float> window = resampleTo8k(samples, sampleRate);
    if (qsizetype(window.size()) < kMinWindowSamples) {
        out.reason = u"window shorter than 4s"_s;
        return {};
    }
    const QList<quint64> landmarks = extractLandmarks(window);
    if (landmarks.isEmpty()) {
        out.reason = u"no landmarks in the window"_s;
        return {};
    }

    // Key: song index in the high 32 bits, the song's frame offset against the window in
    // pairs of frames in the low 32.
    QHash<quint64, int> votes;
    votes.reserve(landmarks.size());
    for (const quint64 packed : landmarks) {
        const Landmark landmark = unpackLandmark(packed);
        const auto found = index.constFind(landmark.hash);
        if (found == index.cend() || found->size() > kMaxPostings)
            continue;
        for (const quint32 posting : *found) {
            const qint64 offset = qint64(posting & kFrameMask) - landmark.anchorFrame;
            if (offset >= 0)
                ++votes[(quint64(posting >> kSongShift) << 32) | quint64(offset / 2)];
        }
    }
    out.landmarks = int(landmarks.size());
    if (votes.isEmpty()) {
        out.reason = u"no landmark agreed with the bank"_s;
        return {};
    }

    int best = 0;
    int runnerUp = 0;
    quint64 bestKey = 0;
    for (auto it = votes.cbegin(); it != votes.cend(); ++it) {
        const quint64 song = it.key() >> 32;
        if (it.value() > best) {
            if (best > 0 && (bestKey >> 32) != song)
                runnerUp = best;
            best = it.value();
            bestKey = it.key();
        } else if (it.value() > runnerUp && (bestKey >> 32) != song) {
            runnerUp = it.value();
        }
    }
    const double concentration = runnerUp < 1 ? double(best) : double(best) / runnerUp;
    out.best = best;
    out.runnerUp = runnerUp;
    out.concentration = concentration;
    if (best < kMinVotes) {
        out.reason = u"too few agreeing landmarks (need 5)"_s;
        return {};
    }
    if (runnerUp > 0 && concentration < kMinConcentration) {
        out.reason = u"votes split across songs (need 1.6)"_s;
        if (qEnvironmentVariableIsSet("RYX_FP_DEBUG"))
            qWarning("rejected: best=%d runnerUp=%d conc=%.2f", best, runnerUp, concentration);
        return {};
    }
    const quint64 song = bestKey >> 32;
    // Only a damaged bank has postings beyond its songs; such a cell names nothing.
    if (song >= quint64(songs.size()))
        return {};
    const SongBankEntry& entry = songs.at(qsizetype(song));
    AcousticMatch match;
    match.id = entry.id;
    match.title = entry.title;
    match.reserved = entry.reserved;
    match.positionSeconds = double((bestKey & 0xFFFFFFFFu) * 2) * kFrameSeconds + double(window.size()) / kFingerprintRate;
    match.votes = best;
    match.confidence = concentration;
    out.reason = u"MATCH %1"_s.arg(entry.title);
    return match;
}

} // namespace ryx
