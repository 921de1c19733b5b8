/*
 * Serves two kinds of remote request: listing and switching outputs, and looking up a Bible verse.
 * Switching changes the engine's screen model and then the separately stored settings of the
 * audience and stage outputs. A lookup runs from bibleSearchResults through parseRemoteReference,
 * which splits the typed text, to remoteVerseText, which finds the book and fetches the verse.
 */
#include "remote/RemoteOutputOps.h"

#include "engine/KelvaneEngine.h"
#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "remote/RemoteServer.h"
#include "scripture/bible/BibleService.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kAudience = u"audience"_s;
const QString kStage = u"stage"_s;

} // namespace

QStringList RemoteServer::targetScreenIds() const
{
    // Audience and stage come first and are listed even when the screen model lacks them; the
    // check below keeps them from appearing twice.
    QStringList ids{kAudience, kStage};
    for (const Output& output : engine->screenModel.outputs) {
        if (!ids.contains(output.id))
            ids.append(output.id);
    }
    return ids;
}

void setOutputsEnabled(KelvaneEngine& engine, const QSet<QString>& outputIds, bool enabled)
{
    for (Output& output : engine.screenModel.outputs) {
        if (outputIds.contains(output.id))
            output.enabled = enabled;
    }
    // Runs after the whole loop, so several outputs cost one save and one signal. Ids that match
    // no output are passed over.
    engine.persistScreens();
    emit engine.screensChanged();
    for (const QString& id : {kAudience, kStage}) {
        if (!outputIds.contains(id))
            continue;
        Output record = readOutputSettings(id);
        // An unchanged record is neither written nor announced on the bus.
        if (record.enabled == enabled)
            continue;
        record.enabled = enabled;
        writeOutputSettings(id, record);
        emit OutputBus::instance()->changed(id);
    }
}

std::optional<RemoteReference> parseRemoteReference(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype colon = trimmed.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const QStringView before = QStringView(trimmed).left(colon);
    // The last space before the colon parts book from chapter, so books may contain spaces: "1
    // John 3:16" gives "1 John", 3 and 16. "John 3 :16" fails, as nothing stands between that
    // space and the colon.
    const qsizetype space = before.lastIndexOf(u' ');
    if (space < 0)
        return std::nullopt;
    bool ok = false;
    const int chapter = before.mid(space + 1).toInt(&ok, 10); // false past the int range too
    if (!ok)
        return std::nullopt;
    const QStringView after = QStringView(trimmed).mid(colon + 1);
    // Only the leading digits count and the rest is ignored, so "John 3:16-18" gives verse 16.
    qsizetype digits = 0;
    while (digits < after.size() && after[digits] >= u'0' && after[digits] <= u'9')
        ++digits;
    if (digits == 0)
        return std::nullopt;
    const int verse = after.left(digits).toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    const QString book = before.left(space).trimmed().toString();
    if (book.isEmpty())
        return std::nullopt;
    return RemoteReference{book, chapter, verse};
}

QString remoteVerseText(BibleService& bible, const QString& translation, const QString& book,
                        int chapter, int verse)
{
    QString canonical;
    for (const BibleBook& entry : bible.books()) {
        // The whole name must match apart from case; abbreviations are not found. The service's
        // own spelling is kept for the lookup.
        if (entry.name.compare(book, Qt::CaseInsensitive) == 0) {
            canonical = entry.name;
            break;
        }
    }
    if (canonical.isEmpty()) {
        // People cite a single "Psalm 23:1", while the book is looked up as "Psalms".
        if (book.compare("psalm"_L1, Qt::CaseInsensitive) != 0)
            return {};
        canonical = u"Psalms"_s;
    }
    return bible.verseTextIn(translation, canonical, chapter, verse);
}

QJsonArray RemoteServer::bibleSearchResults(QWebSocket* socket, const QString& query,
                                            const QJsonObject& request)
{
    // An empty array has two meanings: an error has already been sent to the socket, or, further
    // down, the reference was readable but no text was found, which sends no error.
    if (!bible) {
        sendError(socket, u"Bible isn’t available on this PC."_s);
        return {};
    }
    const QJsonValue requested = request.value("translation"_L1);
    // A missing translation, or one that is not a string, falls back to the current one.
    const QString translation = requested.isString() ? requested.toString() : bible->currentTranslation();
    if (request.value("mode"_L1).toString() == "keyword"_L1) {
        sendError(socket, u"Bible keyword search isn’t supported yet."_s);
        return {};
    }
    const std::optional<RemoteReference> reference = parseRemoteReference(query);
    if (!reference) {
        sendError(socket, u"Couldn’t read reference “%1”."_s.arg(query));
        return {};
    }
    const QString text = remoteVerseText(*bible, translation, reference->book, reference->chapter,
                                         reference->verse);
    if (text.isEmpty())
        return {};
    // One multi-argument arg: a "%1" typed into the book must stay text.
    const QString chapter = QString::number(reference->chapter);
    const QString verse = QString::number(reference->verse);
    // Uses the book as the user typed it, so "psalm 23:1" keeps that spelling in the title and the
    // id.
    const QString title = u"%1 %2:%3"_s.arg(reference->book, chapter, verse);
    return QJsonArray{QJsonObject{
        {u"id"_s, u"%1|%2|%3|%4"_s.arg(reference->book, chapter, verse, translation)},
        {u"kind"_s, u"bible"_s},
        {u"title"_s, title},
        {u"subtitle"_s, text.left(80)},
        {u"reference"_s, title},
    }};
}

} // namespace ryx
