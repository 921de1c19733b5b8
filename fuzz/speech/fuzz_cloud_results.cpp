// Feeds arbitrary bytes to the cloud recogniser's result handler, as a binary message and
// as the text of a text message, and the same bytes as the transcript of a well-formed
// result, and checks what its clients rely on: text emitted is never empty and has no
// white space at either end; a result becomes final text, a partial or an empty final
// exactly as its flag and trimmed transcript say; and nothing else is ever counted.
#include "common/FuzzCheck.h"
#include "speech/cloud/DeepgramTranscriber.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

using namespace ryx;
using namespace Qt::StringLiterals;

using ryx::fuzz::check;

namespace {

struct Heard {
    QStringList finals;
    QStringList partials;
};

DeepgramTranscriber& engine(Heard& heard)
{
    static DeepgramTranscriber transcriber(u"auto"_s);
    static bool connected = false;
    static Heard* current = nullptr;
    current = &heard;
    if (!connected) {
        connected = true;
        QObject::connect(&transcriber, &Transcriber::finalText, [](const QString& text) { current->finals << text; });
        QObject::connect(&transcriber, &Transcriber::partial, [](const QString& text) { current->partials << text; });
    }
    return transcriber;
}

void checkTexts(const QStringList& texts)
{
    for (const QString& text : texts)
        check(!text.isEmpty() && text == text.trimmed());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Heard heard;
    DeepgramTranscriber& transcriber = engine(heard);

    // As a binary message and as a text message: at most one text each, never empty.
    transcriber.handleResult(bytes);
    transcriber.handleResult(QString::fromUtf8(bytes).toUtf8());
    check(heard.finals.size() + heard.partials.size() <= 2);
    checkTexts(heard.finals);
    checkTexts(heard.partials);
    const TranscriberStats any = transcriber.takeStats();
    check(any.rounds == any.emptyRounds && any.reconnects == 0 && any.emptyRounds <= 2);

    // As the transcript of a result: its flag and trimmed text decide exactly.
    heard = {};
    const bool isFinal = size > 0 && (data[0] & 1);
    const QString transcript = QString::fromUtf8(bytes);
    const QJsonObject result{{u"type"_s, u"Results"_s}, {u"is_final"_s, isFinal},
                             {u"channel"_s, QJsonObject{{u"alternatives"_s, QJsonArray{QJsonObject{{u"transcript"_s, transcript}}}}}}};
    transcriber.handleResult(QJsonDocument(result).toJson(QJsonDocument::Compact));
    const QString expected = transcript.trimmed();
    const TranscriberStats stats = transcriber.takeStats();
    if (expected.isEmpty()) {
        check(heard.finals.isEmpty() && heard.partials.isEmpty());
        check(stats.emptyRounds == (isFinal ? 1 : 0));
    } else {
        check((isFinal ? heard.finals : heard.partials) == QStringList{expected});
        check((isFinal ? heard.partials : heard.finals).isEmpty());
        check(stats.emptyRounds == 0);
    }
    check(stats.rounds == stats.emptyRounds);
    return 0;
}
