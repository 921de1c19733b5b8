#include "import/propresenter/Pro6Document.h"

#include "import/propresenter/DocumentFile.h"
#include "import/propresenter/RtfText.h"
#include "model/service/TextSlide.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace ryx::propresenter {

namespace {

struct Group {
    QString name;
    QStringList texts;
};

Pro6Document failure(const QString& message)
{
    Pro6Document document;
    document.error = message;
    return document;
}

QString unreadable(const QString& fileName)
{
    return u"Couldn't read %1 as text."_s.arg(fileName);
}

// RTF travels as base64 that the writer wraps over several lines.
QString unwrapped(QStringView text)
{
    QString flat = text.toString();
    flat.remove(u'\n');
    flat.remove(u'\r');
    return flat.trimmed();
}

// The text of every descendant up to the element's end tag, which it consumes. Qt's own
// readElementText recurses once per child element and overflows the stack on deeply
// nested input; this loop only counts.
QString elementText(QXmlStreamReader& reader)
{
    QString text;
    int open = 1;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        case QXmlStreamReader::StartElement:
            ++open;
            break;
        case QXmlStreamReader::EndElement:
            if (--open == 0)
                return text;
            break;
        default:
            break;
        }
    }
    return text;
}

void addText(std::optional<Group>& group, const QString& text)
{
    if (group && !text.isEmpty())
        group->texts.append(text);
}

} // namespace

bool isPro6Document(QByteArrayView bytes)
{
    return bytes.contains(QByteArrayView("<RVPresentationDocument"));
}

Pro6Document readPro6File(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    QByteArray bytes;
    if (!readDocumentFile(path, &bytes, nullptr))
        return failure(unreadable(fileName));
    return readPro6Bytes(bytes, fileName);
}

Pro6Document readPro6Bytes(QByteArrayView bytes, const QString& fileName)
{
    // Stateless: a sequence cut short at the end is an error too, not state kept for more.
    // A leading byte-order mark is dropped; nothing guesses another encoding.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return failure(unreadable(fileName));
    return parsePro6Xml(text);
}

Pro6Document parsePro6Xml(const QString& text)
{
    if (!text.contains(u"<RVPresentationDocument"))
        return failure(u"Couldn't find <RVPresentationDocument> root element."_s);

    std::optional<Group> group;
    QList<Group> finished;
    std::optional<QString> title;
    int depth = 0;
    std::optional<int> textDepth;
    bool textHasAttribute = false;

    // No entity resolver is set, so nothing external is ever fetched.
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            // Declared entities are where expansion bombs and external references live;
            // such a document is read no further than a malformed one.
            if (!reader.entityDeclarations().isEmpty())
                break;
            continue;
        }
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            const QStringView name = reader.name();
            if (name == u"RVSlideGrouping" && group) {
                finished.append(std::move(*group));
                group.reset();
            } else if (name == u"RVTextElement" && textDepth == depth) {
                textDepth.reset();
            }
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;

        const QStringView name = reader.name();
        const QXmlStreamAttributes attributes = reader.attributes();
        if (name == u"RVPresentationDocument") {
            const QStringView songTitle = attributes.value("CCLISongTitle"_L1);
            const QStringView presentationName = attributes.value("presentationName"_L1);
            if (!songTitle.isEmpty())
                title = songTitle.toString();
            else if (!presentationName.isEmpty())
                title = presentationName.toString();
        } else if (name == u"RVSlideGrouping") {
            // A group opened inside another replaces it: only one is ever open.
            const QString groupName = attributes.value("name"_L1).trimmed().toString();
            group = Group{groupName.isEmpty() ? u"Section"_s : groupName, {}};
        } else if (name == u"RVTextElement") {
            textDepth = depth;
            textHasAttribute = attributes.hasAttribute("RTFData"_L1);
            if (textHasAttribute)
                addText(group, unwrapped(attributes.value("RTFData"_L1)));
        } else if (textDepth && !textHasAttribute && attributes.value("rvXMLIvarName"_L1) == u"RTFData") {
            // Reading the element text consumes its end tag: the depth stays as it is.
            addText(group, unwrapped(elementText(reader)));
            continue;
        }
        ++depth;
    }

    Pro6Document document;
    document.ok = true;
    document.title = title.value_or(u"Imported ProPresenter Song"_s);
    for (const Group& finishedGroup : std::as_const(finished)) {
        for (const QString& encoded : finishedGroup.texts) {
            const QByteArray rtf = QByteArray::fromBase64(encoded.toLatin1());
            if (rtf.isEmpty())
                continue;
            QStringList lines = rtfToLines(rtf);
            if (lines.isEmpty())
                continue;
            document.slides.append(makeTextSlide(std::move(lines), finishedGroup.name));
        }
    }
    if (document.slides.isEmpty())
        document.slides.append(makeTextSlide({u"[Empty .pro6 \u2014 no lyric text extracted]"_s}, QString()));
    return document;
}

} // namespace ryx::propresenter
