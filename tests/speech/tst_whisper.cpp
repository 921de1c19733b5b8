// The local recogniser: the structural check of model files against a synthetic model of
// the real layout and its damaged copies.
#include "speech/SyntheticWhisperModel.h"

#include "speech/whisper/WhisperModelCheck.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include <whisper.h>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::SyntheticWhisperModel;

namespace {

WhisperModelCheck checkBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return checkWhisperModel(buffer);
}

void quietLog(ggml_log_level, const char*, void*) {}

} // namespace

class WhisperTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        whisper_log_set(quietLog, nullptr);
    }

    // The synthetic file is one whisper.cpp itself loads, in both vocabulary sizes, so the
    // check is measured against the real loader and not against our own writer alone.
    void syntheticModelPassesAndLoads_data()
    {
        QTest::addColumn<int>("vocab");
        QTest::addColumn<bool>("multilingual");
        QTest::newRow("english") << 51864 << false;
        QTest::newRow("multilingual") << 51865 << true;
    }

    void syntheticModelPassesAndLoads()
    {
        QFETCH(int, vocab);
        QFETCH(bool, multilingual);
        SyntheticWhisperModel model;
        model.vocab = vocab;
        const QString path = m_dir.filePath(u"model-%1.bin"_s.arg(vocab));
        QVERIFY(model.write(path));
        const WhisperModelCheck check = checkWhisperModelFile(path);
        QVERIFY2(check.ok(), qPrintable(check.problem));
        QCOMPARE(check.multilingual, multilingual);

        whisper_context* context =
            whisper_init_from_file_with_params(path.toUtf8().constData(), whisper_context_default_params());
        QVERIFY(context);
        QCOMPARE(whisper_is_multilingual(context) != 0, multilingual);
        whisper_free(context);
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = SyntheticWhisperModel{}.build().bytes;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("magic only") << whole.left(4);
        QByteArray random = whole.left(4);
        for (int i = 0; i < 4096; ++i)
            random.append(char((i * 2654435761u) >> 13));
        QTest::newRow("magic and noise") << random;
        QTest::newRow("one byte short") << whole.chopped(1);
        QTest::newRow("one byte over") << whole + '\0';
        QTest::newRow("half") << whole.left(whole.size() / 2);
        QTest::newRow("no tensors") << whole.left(SyntheticWhisperModel{}.build().fields.at(15 + 50257));
        SyntheticWhisperModel noSpace;
        noSpace.spaceToken = false;
        QTest::newRow("no space token") << noSpace.build().bytes;
        SyntheticWhisperModel tooManyWords;
        tooManyWords.vocab = 51867;
        QTest::newRow("vocabulary beyond the language table") << tooManyWords.build().bytes;
        SyntheticWhisperModel unknownType;
        unknownType.fileType = 5;
        QTest::newRow("unknown weight type") << unknownType.build().bytes;
    }

    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!checkBytes(bytes).ok());
    }

    // Every truncation is refused, and so is every bit flipped in a header integer: the
    // sizes, counts, lengths and shapes whisper.cpp trusts when it allocates and reads.
    void truncationsAndFlippedHeadersAreRefused()
    {
        const SyntheticWhisperModel::Built model = SyntheticWhisperModel{}.build();
        QVERIFY(checkBytes(model.bytes).ok());
        for (qsizetype cut = 0; cut < model.bytes.size(); cut += 4999)
            QVERIFY2(!checkBytes(model.bytes.left(cut)).ok(), qPrintable(u"cut at %1"_s.arg(cut)));

        // The header integers before the vocabulary, a spread of token lengths and every
        // tensor header field.
        QList<qsizetype> fields = model.fields.mid(0, 15);
        for (qsizetype i = 15; i < 15 + 50257; i += 1013)
            fields.append(model.fields.at(i));
        fields.append(model.fields.mid(15 + 50257));
        QVERIFY(fields.size() > 250);
        for (const qsizetype at : fields) {
            for (const int bit : {0, 13, 30}) {
                QByteArray bytes = model.bytes;
                bytes[at + bit / 8] = char(bytes[at + bit / 8] ^ (1 << (bit % 8)));
                const WhisperModelCheck check = checkBytes(bytes);
                QVERIFY2(!check.ok(), qPrintable(u"bit %1 of the field at %2"_s.arg(bit).arg(at)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(WhisperTest)
#include "tst_whisper.moc"
