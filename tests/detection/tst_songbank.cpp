// The song bank: its file written and read (also byte by byte, damaged and cut), audio
// files decoded through the platform decoder and through a scripted stand-in, and the
// bank's edits compared with a bank built afresh.
#include "detection/acoustic/AudioDecodeRun.h"
#include "detection/acoustic/AudioFileDecoding.h"
#include "detection/acoustic/SongBank.h"

#include <QAudioBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <csignal>
#include <numbers>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// Begins with a space because it is appended to a reason, as in "Stream broken." followed by this
// text. The tests compare messages for exact equality, so a change of wording in the decoder has
// to be repeated in these constants.
const QString kPartOnly = u" Only part of the audio was read, which is not enough to fingerprint reliably."_s;
const QString kTooLong = u"Decoding took too long and was stopped."_s;
const QString kTooShort = u"That recording is too short or too quiet to fingerprint."_s;
const QString kUnreadable = u"The Song Bank file could not be read."_s;

// A bank file assembled field by field, as the format's table lays it out.
struct BankBytes {
    QByteArray bytes;
    // Takes a qint64 so that negative counts and unsigned values above 2^31 both fit. The cast
    // keeps the low 32 bits: -1 becomes FF FF FF FF, and 0xFFC00001 goes out unchanged.
    BankBytes& i32(qint64 v)
    {
        char b[4];
        qToBigEndian(quint32(v), b);
        bytes.append(b, 4);
        return *this;
    }
    // The bit pattern of the double is copied out first so that its byte order can be set: 1.0 is
    // written as 3F F0 followed by six zero bytes.
    BankBytes& f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        char b[8];
        qToBigEndian(bits, b);
        bytes.append(b, 8);
        return *this;
    }
    // The length counts bytes, not characters, and big-endian UTF-16 units follow: "a1" becomes 00
    // 00 00 04 00 61 00 31. A null string is the length 0xFFFFFFFF with no data, which keeps it
    // distinct from an empty one of length 0.
    BankBytes& str(const QString& s)
    {
        if (s.isNull())
            return i32(0xFFFFFFFF);
        i32(s.size() * 2);
        for (QChar c : s) {
            char b[2];
            qToBigEndian(c.unicode(), b);
            bytes.append(b, 2);
        }
        return *this;
    }
    // Magic, version 1 and the song count. The count is written as given and not checked against
    // the songs that follow, which is how the damaged rows claim more songs than they hold.
    BankBytes& header(qint64 songs) { return i32(0x52595842).i32(1).i32(songs); }
    // The null string between title and path is the entry's reserved field. The order of these
    // calls is the order of the fields on disk, so it must match what load() reads.
    BankBytes& song(const QString& id, const QString& title, const QString& path, double seconds, qint32 landmarks)
    {
        return str(id).str(title).str(QString()).str(path).f64(seconds).i32(landmarks);
    }
};

// A failed check here returns only from this helper. The calling test is marked as failed but
// carries on with its next statement.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Something like music: a note every quarter second with two harmonics and a little
// noise, different for every seed.
std::vector<qint16> tune(quint32 seed, int rate, double seconds, int channels = 1)
{
    // A fixed seed gives the same samples on every run, so two songs made from one seed can be
    // expected to fingerprint alike.
    QRandomGenerator random(seed);
    const qsizetype frames = qsizetype(seconds * rate);
    std::vector<qint16> out(size_t(frames * channels));
    double frequency = 220.0;
    for (qsizetype i = 0; i < frames; ++i) {
        // The first frame already draws a note, so the initial 220 Hz is not heard. Notes lie from
        // 200 to 1999 Hz and last rate / 4 frames, 5512 at 22050 Hz. The division needs a rate of
        // at least 4.
        if (i % (rate / 4) == 0)
            frequency = 200.0 + random.bounded(1800);
        const double t = double(i) / rate;
        // The parts add up to at most 0.5 + 0.2 + 0.1 + 0.01 = 0.81, which scaled by 20000 is
        // 16200 and stays well inside a qint16.
        const double v = 0.5 * std::sin(2 * std::numbers::pi * frequency * t)
            + 0.2 * std::sin(2 * std::numbers::pi * 2.01 * frequency * t)
            + 0.1 * std::sin(2 * std::numbers::pi * 3.02 * frequency * t) + 0.02 * (random.generateDouble() - 0.5);
        // The second channel is quieter, so the mean of a stereo frame is 0.8 of the first
        // channel. A decoder that took one channel instead of mixing both would fail the
        // comparison in decodesFiles.
        for (int c = 0; c < channels; ++c)
            out[size_t(i * channels + c)] = qint16(std::lround(v * (c ? 0.6 : 1.0) * 20000));
    }
    return out;
}

void writeWav(const QString& path, const std::vector<qint16>& interleaved, int rate, int channels)
{
    QByteArray data(reinterpret_cast<const char*>(interleaved.data()), qsizetype(interleaved.size() * 2));
    QByteArray header;
    auto u32 = [&header](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        header.append(b, 4);
    };
    auto u16 = [&header](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        header.append(b, 2);
    };
    header.append("RIFF");
    // The RIFF size covers what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of
    // data chunk header, 36 together, and then the samples.
    u32(quint32(36 + data.size()));
    header.append("WAVEfmt ");
    // The format chunk is 16 bytes long, and format tag 1 stands for plain PCM.
    u32(16);
    u16(1);
    u16(quint16(channels));
    u32(quint32(rate));
    // Bytes per second, then bytes per frame, at two bytes a sample: stereo at 48000 Hz gives
    // 192000 and 4.
    u32(quint32(rate * channels * 2));
    u16(quint16(channels * 2));
    u16(16);
    header.append("data");
    u32(quint32(data.size()));
    writeFile(path, header + data);
}

// Needs the ffmpeg program on the search path. -y stops it from asking before it overwrites a file
// left by an earlier row. A program that does not start, runs over a minute, crashes or returns an
// error gives false.
bool ffmpeg(const QStringList& arguments)
{
    QProcess process;
    process.start(u"ffmpeg"_s, QStringList{u"-y"_s, u"-loglevel"_s, u"error"_s} + arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Every sample is 0.25, since the completeness rows look only at how many samples arrive and at
// what rate. Each float takes 4 bytes, hence the size of count * 4.
QAudioBuffer floatBuffer(int count, int rate)
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelCount(1);
    format.setSampleRate(rate);
    QByteArray data(count * 4, Qt::Uninitialized);
    for (int i = 0; i < count; ++i) {
        const float v = 0.25f;
        std::memcpy(data.data() + i * 4, &v, 4);
    }
    return QAudioBuffer(data, format);
}

// Postings of song, per hash, as frame lists: compared between songs of one bank.
QHash<quint32, QList<quint32>> postingsOf(const ryx::SongBank& bank, quint32 song)
{
    QHash<quint32, QList<quint32>> out;
    for (auto it = bank.index.cbegin(); it != bank.index.cend(); ++it) {
        for (quint32 posting : it.value()) {
            // The top 10 bits of a posting are the song's index in the bank and the low 22 bits
            // the frame: 0x00400007 is song 1, frame 7. Only the frame is kept, so songs at
            // different indices can be compared. Their order in the bank's list is kept too, and
            // counts in the comparison.
            if (posting >> 22 == song)
                out[it.key()].append(posting & 0x3FFFFF);
        }
    }
    return out;
}

// The peak does not fall when memory is released. The difference of two calls is therefore zero
// unless the work between them went beyond the earlier peak. Linux reports it in kilobytes.
qint64 peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// QtTest runs init() before and cleanup() after each test function and each row of its data. A
// slot ending in _data supplies the rows for the slot of the same name. The temporary folder is
// shared by them all.
class TstSongBank : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void folderAndDefaultFile();
    void saveThenLoad();
    void handWrittenFile();
    void damagedFile_data();
    void damagedFile();
    void cutFile();
    void failedSaveKeepsOldFile();

    void decodesFiles_data();
    void decodesFiles();
    void unreadableFiles_data();
    void unreadableFiles();
    void tooShortOrQuiet_data();
    void tooShortOrQuiet();
    void completeness_data();
    void completeness();
    void sampleFormats_data();
    void sampleFormats();

    void sameFileTwice();
    void copiesGiveIdenticalPostings();
    void unknownIdChangesNothing();
    void removalKeepsSongWhoseFileIsGone();
    void removalMatchesFreshBank();
    void fullBankRefusesAnother();
    void relativePathIsMadeAbsolute();
    void eventsRunWhileFingerprinting();

private:
    QString song(int seed, const QString& name, double seconds = 6.0);
    // Lives as long as the test object, so recordings written by one test are found and reused by
    // later ones.
    QTemporaryDir m_dir;
};

void TstSongBank::init()
{
    QVERIFY(m_dir.isValid());
}

void TstSongBank::cleanup()
{
    ryx::setAudioDecoderStandIn({});
    ryx::setAudioDecodeTimeLimitMs(120000);
}

// The name alone decides whether a file is written: a second call with the same name gets the
// existing recording, whatever seed or length it asks for. A name must therefore keep one seed
// throughout, as A.wav keeps 1 and B.wav keeps 2.
QString TstSongBank::song(int seed, const QString& name, double seconds)
{
    const QString path = m_dir.filePath(name);
    if (!QFile::exists(path))
        writeWav(path, tune(quint32(seed), 22050, seconds), 22050, 1);
    return path;
}

void TstSongBank::folderAndDefaultFile()
{
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/SongBank"_s;
    // With the folder gone, the check below shows that folderPath() creates it, and the first load
    // finds no bank file.
    QDir(expected).removeRecursively();
    QCOMPARE(ryx::SongBank::folderPath(), expected);
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(ryx::SongBank::defaultFilePath(), expected + u"/songbank.ryxbank"_s);

    ryx::SongBank bank;
    QString error;
    // An empty path means the default file. A file that does not exist has its own message,
    // different from the one for a file that cannot be read.
    QVERIFY(!bank.load({}, &error));
    QCOMPARE(error, u"There is no Song Bank file yet."_s);
    bank.songs.append({u"0123456789abcdef"_s, u"Amazing"_s, {}, u"/music/Amazing.flac"_s, 12.5, 3});
    bank.index.insert(7, {1});
    QVERIFY(bank.save());
    ryx::SongBank loaded;
    QVERIFY(loaded.load());
    QCOMPARE(loaded.songs, bank.songs);
    QCOMPARE(loaded.index, bank.index);
}

void TstSongBank::saveThenLoad()
{
    ryx::SongBank bank;
    // The entries sit at the edges of the format: an empty title, a character that takes two
    // UTF-16 units, a tiny duration and the largest landmark count an i32 can hold.
    bank.songs = {
        {u"00aa11bb22cc33dd"_s, u"Great Is Thy Faithfulness"_s, {}, u"/m/Great Is Thy Faithfulness.mp3"_s, 245.125, 900},
        {u"ffee"_s, u""_s, {}, u"/m/.wav"_s, 0.05, 1},
        {u"1234"_s, u"\u00c9glise \u2014 \U0001F3B5"_s, {}, u"/m/\u00c9glise.ogg"_s, 1e-9, 2147483647},
    };
    QRandomGenerator random(7);
    // A key drawn twice gets a longer list, not a second one. The postings are arbitrary, so many
    // of them name songs the bank does not have, and they have to come back unchanged.
    for (int k = 0; k < 2000; ++k) {
        QList<quint32>& postings = bank.index[random.bounded(0x400000u)];
        // The bound is drawn again on each pass. It is at least 1, so the first posting is always
        // added, and at most 6, so a draw adds between one and six.
        for (int p = 0; p < 1 + random.bounded(6); ++p)
            postings.append(random.generate());
    }
    const QString path = m_dir.filePath(u"round.ryxbank"_s);
    QVERIFY(bank.save(path));
    ryx::SongBank loaded;
    // An entry already in the bank shows that load() replaces the contents instead of adding to
    // them.
    loaded.songs.append(ryx::SongBankEntry{u"stale"_s});
    QVERIFY(loaded.load(path));
    QCOMPARE(loaded.songs, bank.songs);
    // A null and an empty QString compare equal, so the comparison above cannot tell them apart.
    // These checks make sure that null stays null and that the empty title does not turn into
    // null.
    for (const ryx::SongBankEntry& entry : loaded.songs) {
        QVERIFY(entry.reserved.isNull());
        QVERIFY(!entry.title.isNull());
    }
    QCOMPARE(loaded.index, bank.index);
}

void TstSongBank::handWrittenFile()
{
    BankBytes file;
    // After the songs comes the number of hash records. Each record is a key, its posting count
    // and the postings, so a record with the count 0 is just eight bytes.
    file.header(2)
        .song(u"a1"_s, u"First"_s, u"/x/First.wav"_s, 61.5, 3)
        .song(u"b2"_s, QString(), u"/x/Second.wav"_s, 2.0, 1)
        .i32(3)
        .i32(0x3FFFFF).i32(2).i32(0x00000005).i32(0x00400007)
        .i32(12).i32(0)
        .i32(0x3FFFFF).i32(1).i32(0xFFC00001); // a later record of a key replaces the earlier
    const QString path = m_dir.filePath(u"hand.ryxbank"_s);
    writeFile(path, file.bytes);
    ryx::SongBank bank;
    QVERIFY(bank.load(path));
    QCOMPARE(bank.songs.size(), 2);
    QCOMPARE(bank.songs[0], (ryx::SongBankEntry{u"a1"_s, u"First"_s, {}, u"/x/First.wav"_s, 61.5, 3}));
    QVERIFY(bank.songs[1].title.isNull());
    QCOMPARE(bank.songs[1].path, u"/x/Second.wav"_s);
    // Three records but two keys, because 0x3FFFFF occurs twice. Key 12 has no postings and still
    // stays in the index as an empty list.
    QCOMPARE(bank.index.size(), 2);
    QCOMPARE(bank.index.value(0x3FFFFF), QList<quint32>{0xFFC00001});
    QVERIFY(bank.index.contains(12));
    QVERIFY(bank.index.value(12).isEmpty());

    // Postings that name no song load as they are.
    BankBytes orphans;
    orphans.header(0).i32(1).i32(99).i32(1).i32(0x00C00010);
    writeFile(path, orphans.bytes);
    // The bank still holds the two songs of the previous load, so this also shows that a
    // successful load clears them.
    QVERIFY(bank.load(path));
    QVERIFY(bank.songs.isEmpty());
    QCOMPARE(bank.index.value(99), QList<quint32>{0x00C00010});

    // What this build writes is the same layout, byte for byte.
    ryx::SongBank one;
    one.songs = {{u"a1"_s, u"First"_s, {}, u"/x/First.wav"_s, 61.5, 3}};
    // A single key keeps the expected bytes fixed, since a QHash yields its keys in no particular
    // order.
    one.index.insert(0x3FFFFF, {5, 0x00000007});
    QVERIFY(one.save(path));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    BankBytes expected;
    expected.header(1).song(u"a1"_s, u"First"_s, u"/x/First.wav"_s, 61.5, 3).i32(1).i32(0x3FFFFF).i32(2).i32(5).i32(7);
    // Spaced hex makes a differing byte readable in the failure message.
    QCOMPARE(written.readAll().toHex(' '), expected.bytes.toHex(' '));
}

void TstSongBank::damagedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Ends right after the song, so each row can add its own hash section, damaged or left out.
    const auto oneSong = [] { return BankBytes().header(1).song(u"a"_s, u"t"_s, u"/p"_s, 1.0, 1); };
    QTest::newRow("wrong magic") << BankBytes().i32(0x52595843).i32(1).i32(0).i32(0).bytes;
    QTest::newRow("wrong version") << BankBytes().i32(0x52595842).i32(2).i32(0).i32(0).bytes;
    QTest::newRow("version 0") << BankBytes().i32(0x52595842).i32(0).i32(0).i32(0).bytes;
    // One song follows a count of over two billion. The count has to be refused or the data run
    // out, without memory being set aside for what was claimed.
    QTest::newRow("song count 2^31-1") << BankBytes().header(0x7FFFFFFF).song(u"a"_s, u"t"_s, u"/p"_s, 1, 1).bytes;
    QTest::newRow("negative song count") << BankBytes().header(-1).i32(0).bytes;
    // All 1025 songs are really there and complete, so the count, one above the bank's limit of
    // 1024, is the only reason to refuse the file.
    QTest::newRow("1025 songs") << [] {
        BankBytes b;
        b.header(1025);
        for (int i = 0; i < 1025; ++i)
            b.song(QString::number(i), u"t"_s, u"/p"_s, 1, 1);
        return b.i32(0).bytes;
    }();
    QTest::newRow("hash count 2^31-1") << oneSong().i32(0x7FFFFFFF).i32(1).i32(1).i32(0).bytes;
    QTest::newRow("negative hash count") << oneSong().i32(-5).bytes;
    QTest::newRow("posting count 2^31-1") << oneSong().i32(1).i32(1).i32(0x7FFFFFFF).i32(0).i32(0).bytes;
    QTest::newRow("negative posting count") << oneSong().i32(1).i32(1).i32(-1).bytes;
    // One below the mark for a null string, so it is a real length of nearly 4 GB with no data
    // behind it.
    QTest::newRow("string length 2^32-2") << BankBytes().header(1).i32(0xFFFFFFFE).bytes;
    // Characters take two bytes each, so a length of 3 cannot be a whole number of them.
    QTest::newRow("odd string length") << BankBytes().header(1).i32(3).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).bytes;
    QTest::newRow("no hash count") << oneSong().bytes;
    // A file that exists but is empty counts as unreadable, not as missing.
    QTest::newRow("empty file") << QByteArray();
}

void TstSongBank::damagedFile()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(u"damaged.ryxbank"_s);
    writeFile(path, bytes);
    ryx::SongBank bank;
    // Contents from before the call: a failed load has to leave the bank empty, not as it was.
    bank.songs.append({u"x"_s, u"old"_s, {}, u"/old"_s, 1, 1});
    bank.index.insert(1, {1});
    const qint64 rssBefore = peakRssKb();
    QString error;
    QVERIFY(!bank.load(path, &error));
    // A list filled to a claimed 2^31-1 postings of 4 bytes would take about 8 GB, so 32 MB of
    // growth is enough to expose it.
    QVERIFY(peakRssKb() - rssBefore < 32 * 1024);
    QVERIFY(bank.songs.isEmpty());
    QVERIFY(bank.index.isEmpty());
    QCOMPARE(error, kUnreadable);
}

void TstSongBank::cutFile()
{
    ryx::SongBank bank;
    bank.songs = {{u"a1"_s, u"First"_s, {}, u"/x/First.wav"_s, 61.5, 3}, {u"b2"_s, u"Second"_s, {}, u"/x/S.wav"_s, 2, 2}};
    bank.index.insert(5, {1, 2, 0x00400003});
    bank.index.insert(9, {4, 5});
    const QString path = m_dir.filePath(u"whole.ryxbank"_s);
    QVERIFY(bank.save(path));
    QFile whole(path);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString cutPath = m_dir.filePath(u"cut.ryxbank"_s);
    // Every length from nothing to one byte short is tried. The counts stand ahead of what they
    // count, so no shortened file can pass for a smaller whole one.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        writeFile(cutPath, bytes.left(length));
        ryx::SongBank cut;
        QString error;
        QVERIFY2(!cut.load(cutPath, &error), qPrintable(u"cut at %1"_s.arg(length)));
        QVERIFY(cut.songs.isEmpty() && cut.index.isEmpty());
        QCOMPARE(error, kUnreadable);
    }
}

void TstSongBank::failedSaveKeepsOldFile()
{
    const QString path = m_dir.filePath(u"kept.ryxbank"_s);
    ryx::SongBank old;
    old.songs = {{u"a1"_s, u"Old"_s, {}, u"/x/Old.wav"_s, 3, 1}};
    old.index.insert(5, {7});
    QVERIFY(old.save(path));

    // A file size limit makes the writes fail part way, as a full disk would.
    ryx::SongBank large = old;
    for (quint32 k = 0; k < 40000; ++k)
        large.index.insert(k, {k, k + 1});
    rlimit previous{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write return an error that save() can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered. It can then be raised again up to the unchanged hard limit
    // without special rights.
    small.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit and the handler are restored. A failing
    // QVERIFY returns at once and would leave both in force for the tests that follow.
    const bool saved = large.save(path);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!saved);

    // save() does not create missing folders.
    QVERIFY(!large.save(m_dir.filePath(u"no/such/folder/x.ryxbank"_s)));
    ryx::SongBank loaded;
    // The first bank has to come back whole, so a failed save must not have touched the file
    // already at that path.
    QVERIFY(loaded.load(path));
    QCOMPARE(loaded.songs, old.songs);
    QCOMPARE(loaded.index, old.index);
}

void TstSongBank::decodesFiles_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    // Decides whether samples are compared one by one. Lossy formats change the waveform, so those
    // rows are held only to length and energy.
    QTest::addColumn<bool>("lossless");
    QTest::newRow("wav mono 44.1k") << u"wav"_s << 1 << 44100 << true;
    QTest::newRow("wav stereo 48k") << u"wav"_s << 2 << 48000 << true;
    QTest::newRow("flac stereo 44.1k") << u"flac"_s << 2 << 44100 << true;
    QTest::newRow("flac mono 48k") << u"flac"_s << 1 << 48000 << true;
    QTest::newRow("mp3 mono 48k") << u"mp3"_s << 1 << 48000 << false;
    QTest::newRow("mp3 stereo 44.1k") << u"mp3"_s << 2 << 44100 << false;
    QTest::newRow("ogg stereo 48k") << u"ogg"_s << 2 << 48000 << false;
    QTest::newRow("ogg mono 44.1k") << u"ogg"_s << 1 << 44100 << false;
    QTest::newRow("m4a mono 44.1k") << u"m4a"_s << 1 << 44100 << false;
    QTest::newRow("m4a stereo 48k") << u"m4a"_s << 2 << 48000 << false;
}

void TstSongBank::decodesFiles()
{
    QFETCH(QString, suffix);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(bool, lossless);
    const double seconds = 3.0;
    const std::vector<qint16> source = tune(11, rate, seconds, channels);
    const QString wav = m_dir.filePath(u"source-%1-%2.wav"_s.arg(channels).arg(rate));
    writeWav(wav, source, rate, channels);
    QString path = wav;
    if (suffix != u"wav"_s) {
        path = m_dir.filePath(u"coded-%1-%2.%3"_s.arg(channels).arg(rate).arg(suffix));
        QVERIFY(ffmpeg({u"-i"_s, wav, path}));
    }

    std::vector<float> samples;
    int decodedRate = -1;
    // A marker text, to show that a successful call does not write to the error.
    QString error = u"untouched"_s;
    QVERIFY2(ryx::decodeAudioFile(path, samples, decodedRate, &error), qPrintable(error));
    QCOMPARE(error, u"untouched"_s);
    // The file's own rate is returned, without resampling to a common one.
    QCOMPARE(decodedRate, rate);
    const double decodedSeconds = double(samples.size()) / decodedRate;
    // Coded formats may add padding at either end. A tenth of a second, 4410 frames at 44100 Hz,
    // leaves room for that.
    QVERIFY2(std::abs(decodedSeconds - seconds) < 0.1, qPrintable(QString::number(decodedSeconds)));

    double sourceEnergy = 0;
    double decodedEnergy = 0;
    // The expected sample is the mean of the frame's channels, scaled so that -32768 becomes -1.0.
    for (size_t f = 0; f < source.size() / size_t(channels); ++f) {
        float mean = 0;
        for (int c = 0; c < channels; ++c)
            mean += float(source[f * size_t(channels) + size_t(c)]) / 32768.0f;
        mean /= float(channels);
        sourceEnergy += double(mean) * mean;
        if (lossless) {
            QVERIFY(f < samples.size());
            // One step of a 16-bit sample is about 0.00003, so the tolerance allows roughly three
            // steps.
            QVERIFY2(std::abs(samples[f] - mean) < 1e-4f, qPrintable(u"frame %1"_s.arg(f)));
        }
    }
    for (float v : samples)
        decodedEnergy += double(v) * v;
    // Energy does not depend on small shifts in time, so this works for lossy files as well. It
    // catches silence and wrong levels: half the amplitude would give a ratio of 0.25.
    QVERIFY(std::abs(decodedEnergy / sourceEnergy - 1.0) < 0.2);
}

void TstSongBank::unreadableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("text named mp3") << u"notes.mp3"_s << QByteArray("These are the notes for Sunday, not audio.\n");
    QTest::newRow("empty file") << u"empty.wav"_s << QByteArray();
}

void TstSongBank::unreadableFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath(name);
    writeFile(path, content);
    ryx::SongBank bank;
    QString error;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!bank.addRecording(path, &error));
    QCOMPARE(error, u"That file holds no audio Kelvane can read."_s);
    QVERIFY(clock.elapsed() < 30000); // not the decoder's time limit
    QVERIFY(bank.songs.isEmpty());

    // The same variable is passed again, so the new message must replace the old one. The call
    // after it shows that the error pointer can be left out.
    QVERIFY(!bank.addRecording(m_dir.filePath(u"gone.wav"_s), &error));
    QCOMPARE(error, u"That file is not there any more."_s);
    QVERIFY(!bank.addRecording(m_dir.filePath(u"gone.wav"_s)));
}

void TstSongBank::tooShortOrQuiet_data()
{
    QTest::addColumn<QStringList>("ffmpegArguments");
    QTest::addColumn<QString>("name");
    QTest::newRow("50 ms clip") << QStringList{u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=440:sample_rate=44100:duration=0.05"_s}
                                << u"clip.wav"_s;
    // The source of silence has no end of its own, so -t cuts it at four seconds. That is long
    // enough that quietness, not length, is what gets it refused.
    QTest::newRow("silence") << QStringList{u"-f"_s, u"lavfi"_s, u"-i"_s, u"anullsrc=r=48000:cl=stereo"_s, u"-t"_s, u"4"_s}
                             << u"silence.flac"_s;
}

void TstSongBank::tooShortOrQuiet()
{
    QFETCH(QStringList, ffmpegArguments);
    QFETCH(QString, name);
    const QString path = m_dir.filePath(name);
    QVERIFY(ffmpeg(ffmpegArguments << path));
    ryx::SongBank bank;
    // One good recording goes in first, so the test can tell a bank left unchanged from one that
    // was emptied.
    QVERIFY(bank.addRecording(song(1, u"kept.wav"_s), nullptr));
    const ryx::SongBank before = bank;
    QString error;
    QVERIFY(!bank.addRecording(path, &error));
    QCOMPARE(error, kTooShort);
    QCOMPARE(bank.songs, before.songs);
    QCOMPARE(bank.index, before.index);
}

void TstSongBank::completeness_data()
{
    // The stand-in decodes at 1000 Hz: a sample is a millisecond.
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<int>("samples");
    QTest::addColumn<QString>("end"); // "finish", "fail:<text>", "stall" (the time limit), "finish now"
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    // With 1000 ms announced, 970 samples are 97 % and refused, while 980 are 98 % and accepted in
    // spite of the error.
    QTest::newRow("97 % then error") << qint64(1000) << 970 << u"fail:Stream broken."_s << false
                                     << u"Stream broken."_s + kPartOnly;
    QTest::newRow("98 % then error") << qint64(1000) << 980 << u"fail:Stream broken."_s << true << QString();
    // Without a duration the share that was read cannot be worked out, so after an error even 1000
    // samples count as only a part.
    QTest::newRow("no duration then error") << qint64(0) << 1000 << u"fail:Stream broken."_s << false
                                            << u"Stream broken."_s + kPartOnly;
    // With nothing read, the reason stands alone and the remark about partial audio is left out.
    QTest::newRow("error before any sample") << qint64(1000) << 0 << u"fail:Stream broken."_s << false
                                             << u"Stream broken."_s;
    QTest::newRow("time limit, nothing read") << qint64(1000) << 0 << u"stall"_s << false << kTooLong;
    QTest::newRow("time limit at half") << qint64(1000) << 500 << u"stall"_s << false << kTooLong + kPartOnly;
    QTest::newRow("time limit, no duration") << qint64(0) << 1000 << u"stall"_s << false << kTooLong + kPartOnly;
    QTest::newRow("time limit at 99 %") << qint64(1000) << 990 << u"stall"_s << true << QString();
    // A normal finish counts as complete even when no duration was announced.
    QTest::newRow("finished") << qint64(0) << 300 << u"finish"_s << true << QString();
    QTest::newRow("finished without audio") << qint64(1000) << 0 << u"finish"_s << false
                                            << u"That file holds no audio Kelvane can read."_s;
    QTest::newRow("finished at once") << qint64(0) << 0 << u"finish now"_s << false
                                      << u"That file holds no audio Kelvane can read."_s;
    // An error without text gets a general message, so the user is not shown an empty one.
    QTest::newRow("silent error, nothing read") << qint64(0) << 0 << u"fail:"_s << false
                                                << u"That file could not be decoded."_s;
}

void TstSongBank::completeness()
{
    QFETCH(qint64, durationMs);
    QFETCH(int, samples);
    QFETCH(QString, end);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    // Far beyond the ~15 ms the stand-in needs, so a loaded machine cannot turn a finishing
    // row into a time-limit one.
    ryx::setAudioDecodeTimeLimitMs(2000);
    QString seenPath;
    // The lambda may capture locals by reference because decodeAudioFile() returns only when the
    // run has ended, while they still exist.
    ryx::setAudioDecoderStandIn([&](const QString& path, ryx::AudioDecodeRun& run) {
        seenPath = path;
        run.setDurationMs(durationMs);
        if (end == u"finish now"_s) {
            run.finish();
            return;
        }
        // Buffers of 100 samples arrive from the event loop, then the end.
        for (int sent = 0, n = 1; sent < samples; sent += 100, ++n)
            QTimer::singleShot(n, &run, [&run, count = std::min(100, samples - sent)] { run.deliver(floatBuffer(count, 1000)); });
        // Buffer n arrives after n ms, and the end comes later than the last of them: 970 samples
        // make ten buffers, the last of 70, and the end is due at 14 ms. "stall" matches neither
        // branch, so the time limit has to end the run. With the run as context, a timer still
        // pending is dropped when the run is destroyed.
        QTimer::singleShot(samples / 100 + 5, &run, [&run, end] {
            if (end == u"finish"_s)
                run.finish();
            else if (end.startsWith(u"fail:"_s))
                run.fail(end.mid(5));
        });
    });
    const QString path = song(1, u"standin.wav"_s, 1.0);
    std::vector<float> decoded;
    int rate = -1;
    QString error = u"untouched"_s;
    QCOMPARE(ryx::decodeAudioFile(path, decoded, rate, &error), ok);
    QCOMPARE(seenPath, path);
    QCOMPARE(error, ok ? u"untouched"_s : message);
    if (ok) {
        QCOMPARE(rate, 1000);
        // An accepted partial decode returns just the samples that arrived, 980 for the 98 % row,
        // with no padding up to the announced duration.
        QCOMPARE(decoded.size(), size_t(samples));
    }
}

void TstSongBank::sampleFormats_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("frames"); // two stereo frames
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("second");
    // Appends each value's bytes as they lie in memory. The argument's type sets the width, so the
    // casts in the rows below have to match the sample format.
    const auto bytesOf = [](auto... values) {
        QByteArray out;
        ((out.append(reinterpret_cast<const char*>(&values), sizeof(values))), ...);
        return out;
    };
    // Each frame becomes the mean of its two samples: (0.5 - 0.25) / 2 = 0.125.
    QTest::newRow("float") << int(QAudioFormat::Float) << bytesOf(0.5f, -0.25f, 1.0f, 1.0f) << 0.125f << 1.0f;
    // Divided by 32768, the first frame is -1.0 and 0.5, with a mean of -0.25. The second is 0.25
    // twice.
    QTest::newRow("int16") << int(QAudioFormat::Int16) << bytesOf(qint16(-32768), qint16(16384), qint16(8192), qint16(8192))
                           << -0.25f << 0.25f;
    // Divided by 2^31, the first frame is 0.5 and 0, with a mean of 0.25. The lowest value gives
    // -1.0 and so a mean of -0.5; it is written as a difference because 2147483648 does not fit an
    // int.
    QTest::newRow("int32") << int(QAudioFormat::Int32) << bytesOf(qint32(1073741824), qint32(0), qint32(-2147483647 - 1), qint32(0))
                           << 0.25f << -0.5f;
    // Unsigned samples have their zero at 128: 0 becomes -1.0, 128 becomes 0 and 192 becomes 0.5.
    QTest::newRow("uint8") << int(QAudioFormat::UInt8) << bytesOf(quint8(0), quint8(128), quint8(192), quint8(192))
                           << -0.5f << 0.5f;
}

void TstSongBank::sampleFormats()
{
    QFETCH(int, format);
    QFETCH(QByteArray, frames);
    QFETCH(float, first);
    QFETCH(float, second);
    ryx::setAudioDecoderStandIn([&](const QString&, ryx::AudioDecodeRun& run) {
        QAudioFormat audio;
        audio.setSampleFormat(QAudioFormat::SampleFormat(format));
        audio.setChannelCount(2);
        audio.setSampleRate(44100);
        run.deliver(QAudioBuffer(frames, audio));
        audio.setSampleRate(22050); // only the first buffer's rate counts
        run.deliver(QAudioBuffer(frames, audio));
        // An invalid buffer must add no samples and must not end the run.
        run.deliver(QAudioBuffer());
        run.finish();
    });
    std::vector<float> decoded;
    int rate = 0;
    QVERIFY(ryx::decodeAudioFile(song(1, u"standin.wav"_s, 1.0), decoded, rate));
    QCOMPARE(rate, 44100);
    QCOMPARE(decoded, (std::vector<float>{first, second, first, second}));
}

void TstSongBank::sameFileTwice()
{
    const QString a = song(1, u"A.wav"_s);
    const QString b = song(2, u"B.wav"_s);
    const QString c = song(3, u"C.wav"_s);
    ryx::SongBank bank;
    QVERIFY(bank.addRecording(a));
    QVERIFY(bank.addRecording(b));
    QVERIFY(bank.addRecording(c));
    QString error;
    // Adding A again removes its old entry and appends a new one, so B moves from index 1 to 0, C
    // from 2 to 1 and A to 2. The postings have to be renumbered to match.
    QVERIFY(bank.addRecording(a, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(bank.songs.size(), 3);
    QCOMPARE(bank.songs.last().title, u"A"_s);
    QCOMPARE(bank.songs.last().path, a);
    // The id is the first 16 hex digits of the SHA-1 of the path, not of the audio, so the same
    // path is the same song.
    QCOMPARE(bank.songs.last().id,
             QString::fromLatin1(QCryptographicHash::hash(a.toUtf8(), QCryptographicHash::Sha1).toHex().left(16)));
    QVERIFY(bank.songs.last().reserved.isNull());
    QVERIFY(std::abs(bank.songs.last().durationSeconds - 6.0) < 1e-9);
    QVERIFY(bank.songs.last().landmarkCount > 100);

    ryx::SongBank fresh;
    // Adding in the order B, C, A gives the indices the edited bank should now have. The
    // comparison covers the order inside each posting list as well.
    for (const QString& path : {b, c, a})
        QVERIFY(fresh.addRecording(path));
    QCOMPARE(bank.songs, fresh.songs);
    QCOMPARE(bank.index, fresh.index);
}

void TstSongBank::copiesGiveIdenticalPostings()
{
    const QString original = song(4, u"Hymn.wav"_s);
    QVERIFY(QDir(m_dir.path()).mkpath(u"copy"_s));
    const QString copy = m_dir.filePath(u"copy/Hymn.wav"_s);
    // QFile::copy() does not overwrite, so a copy that already exists would make it fail.
    QFile::remove(copy);
    QVERIFY(QFile::copy(original, copy));
    ryx::SongBank bank;
    QVERIFY(bank.addRecording(original));
    QVERIFY(bank.addRecording(copy));
    QCOMPARE(bank.songs.size(), 2);
    QVERIFY(bank.songs[0].id != bank.songs[1].id);
    QCOMPARE(bank.songs[0].landmarkCount, bank.songs[1].landmarkCount);
    QVERIFY(!postingsOf(bank, 0).isEmpty());
    // The audio is the same, so the postings may differ only in the song index, which postingsOf()
    // strips.
    QCOMPARE(postingsOf(bank, 0), postingsOf(bank, 1));
}

void TstSongBank::unknownIdChangesNothing()
{
    ryx::SongBank bank;
    QVERIFY(bank.addRecording(song(1, u"A.wav"_s)));
    QVERIFY(bank.addRecording(song(2, u"B.wav"_s)));
    const ryx::SongBank before = bank;
    bank.removeSong(u"0000000000000000"_s);
    // Ids are lowercase hex and matched exactly, so the uppercase form names no song.
    bank.removeSong(bank.songs[0].id.toUpper());
    QCOMPARE(bank.songs, before.songs);
    QCOMPARE(bank.index, before.index);
}

void TstSongBank::removalKeepsSongWhoseFileIsGone()
{
    // Written directly and not through song(), because this test deletes the file and shares it
    // with no other.
    const QString gone = m_dir.filePath(u"Unplugged.wav"_s);
    writeWav(gone, tune(9, 22050, 6.0), 22050, 1);
    ryx::SongBank bank;
    QVERIFY(bank.addRecording(song(1, u"A.wav"_s)));
    QVERIFY(bank.addRecording(gone));
    const QHash<quint32, QList<quint32>> gonePostings = postingsOf(bank, 1);
    QVERIFY(QFile::remove(gone));
    bank.removeSong(bank.songs[0].id);
    QCOMPARE(bank.songs.size(), 1);
    QCOMPARE(bank.songs[0].path, gone);
    // The song moves from index 1 to 0 with its frames unchanged. Its file is gone, so the new
    // postings can only come from those already in the bank.
    QCOMPARE(postingsOf(bank, 0), gonePostings);
}

void TstSongBank::removalMatchesFreshBank()
{
    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths.append(song(20 + i, u"Song %1.wav"_s.arg(i)));
    ryx::SongBank bank;
    for (const QString& path : paths)
        QVERIFY(bank.addRecording(path));
    // Orphan postings from a damaged file go with the first removal, as a fresh build has none.
    bank.index[0x3FFFFF].append(0xFFC00000);
    bank.removeSong(bank.songs[1].id);
    bank.removeSong(bank.songs[3].id); // the fifth song, now at index 3
    ryx::SongBank fresh;
    // Songs 0, 2 and 3 are what the two removals leave, in their original order.
    for (const QString& path : {paths[0], paths[2], paths[3]})
        QVERIFY(fresh.addRecording(path));
    QCOMPARE(bank.songs, fresh.songs);
    // The hashes must also have the same keys, so a key whose last posting was removed has to go
    // too and not stay behind with an empty list.
    QCOMPARE(bank.index, fresh.index);
}

void TstSongBank::fullBankRefusesAnother()
{
    ryx::SongBank bank;
    const QString first = song(1, u"A.wav"_s);
    QVERIFY(bank.addRecording(first));
    // Filler entries without postings bring the bank to its limit without decoding a thousand
    // files. Their ids are "1" to "1023", and "7" is removed further down.
    for (int i = 1; i < ryx::SongBank::kMaxSongs; ++i)
        bank.songs.append({QString::number(i), u"t"_s, {}, u"/p"_s, 1, 1});
    const ryx::SongBank before = bank;
    QString error;
    QVERIFY(!bank.addRecording(song(2, u"B.wav"_s), &error));
    QCOMPARE(error, u"The Song Bank is full (1024 recordings)."_s);
    std::vector<float> samples;
    int rate = 0;
    QVERIFY(ryx::decodeAudioFile(song(3, u"C.wav"_s), samples, rate));
    // addSong() takes samples that are already decoded, so it must hold to the limit by itself and
    // not rely on addRecording().
    QVERIFY(!bank.addSong(u"new"_s, u"New"_s, {}, u"/new"_s, samples, rate));
    QCOMPARE(bank.songs, before.songs);
    QCOMPARE(bank.index, before.index);
    // The same recording again still replaces itself, and a song removed makes room.
    QVERIFY(bank.addRecording(first, &error));
    QCOMPARE(bank.songs.size(), ryx::SongBank::kMaxSongs);
    QCOMPARE(bank.songs.last().path, first);
    bank.removeSong(u"7"_s);
    QVERIFY(bank.addSong(u"new"_s, u"New"_s, {}, u"/new"_s, samples, rate));
    QCOMPARE(bank.songs.size(), ryx::SongBank::kMaxSongs);
    QCOMPARE(bank.songs.last().id, u"new"_s);
}

void TstSongBank::relativePathIsMadeAbsolute()
{
    const QString absolute = song(5, u"Relative.wav"_s);
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    ryx::SongBank bank;
    QString error;
    const bool added = bank.addRecording(u"Relative.wav"_s, &error);
    // Restored before the result is checked, since a failing check would return and leave later
    // tests in the temporary folder.
    QDir::setCurrent(previous);
    QVERIFY2(added, qPrintable(error));
    QCOMPARE(bank.songs[0].path, absolute);
}

void TstSongBank::eventsRunWhileFingerprinting()
{
    // The stand-in hands over a minute of audio at once, so no decoding loop runs: any
    // timer that fires during the call fired while the landmarks were computed.
    const std::vector<qint16> pcm = tune(6, 8000, 60.0);
    // The array copies the samples, so the buffer does not depend on pcm. 60 seconds at 8000 Hz
    // are 480000 samples of two bytes.
    ryx::setAudioDecoderStandIn([&pcm](const QString&, ryx::AudioDecodeRun& run) {
        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Int16);
        format.setChannelCount(1);
        format.setSampleRate(8000);
        run.deliver(QAudioBuffer(QByteArray(reinterpret_cast<const char*>(pcm.data()), qsizetype(pcm.size() * 2)), format));
        run.finish();
    });
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    // With an interval of 0 the timer fires whenever events are processed, so a single pass during
    // the call is enough to count.
    ticker.start(0);
    ryx::SongBank bank;
    QVERIFY(bank.addRecording(song(6, u"Minute.wav"_s, 1.0)));
    ticker.stop();
    QVERIFY(ticks > 0);
    // The file on disk lasts one second. The duration comes from the decoded samples, 480000 /
    // 8000 = 60.
    QCOMPARE(bank.songs[0].durationSeconds, 60.0);
}

int main(int argc, char** argv)
{
    // The program's one media backend.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Has to exist before the tests run, since the timers and event loops they use depend on it.
    QCoreApplication app(argc, argv);
    TstSongBank test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_songbank.moc"
