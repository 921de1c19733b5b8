/*
 * Decodes the bytes of a playlist message into a tree of folders, playlists and entries.
 * parsePlaylistDocument finds the root node and hands it to readNode, which reaches child nodes
 * through childNodes and parsePlaylistNode and entries through parsePlaylistItem. A depth count
 * travels down with these calls, and a node or entry past the limit is dropped while its siblings
 * stay. Each reader gathers values while walkMessage runs and discards them if the walk fails, so
 * a broken message gives nothing rather than half a result.
 */
#include "import/propresenter/PlaylistTree.h"

#include "import/propresenter/ProtobufWire.h"

#include <QStringDecoder>
#include <QUuid>

#include <algorithm>
#include <bit>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx::propresenter {

namespace {

// Random, so an element without a stored identifier gets a different id each time the same
// document is parsed.
QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// The payload of the last Bytes field with that number: where a field repeats, the last
// one counts. Absent when the message does not parse or has none.
std::optional<QByteArrayView> lastBytesView(QByteArrayView message, std::int32_t number)
{
    std::optional<QByteArrayView> found;
    if (!walkMessage(message, [&](const WireFieldView& field) {
            if (field.number == number && field.kind == WireKind::Bytes)
                found = field.bytes;
        }))
        return std::nullopt;
    // A view, not a copy: it is good only while the bytes behind it live.
    return found;
}

QString strictOrEmpty(QByteArrayView bytes)
{
    return decodeUtf8Strict(bytes).value_or(QString());
}

// Absent for an empty or undecodable identifier as well, which makes the callers fall back to
// newId().
std::optional<QString> idOf(QByteArrayView uuid)
{
    return firstStringField(uuid, 1);
}

// The first usable reference met in a media cue: a message whose first field 1 is a
// "file:" text is a reference itself; otherwise its payloads are searched in order.
std::optional<FileReference> findMediaReference(QByteArrayView message, int depth)
{
    if (depth > kPlaylistTreeDepth)
        return std::nullopt;
    bool sawFirst = false;
    bool urlFirst = false;
    BytesViews nested;
    if (!walkMessage(message, [&](const WireFieldView& field) {
            // Only the first field 1 decides, whatever its wire kind: if that one is a number, a
            // later "file:" text does not make this message a reference.
            if (field.number == 1 && !sawFirst) {
                sawFirst = true;
                urlFirst = field.kind == WireKind::Bytes && field.bytes.startsWith("file:");
            }
            // Payloads are collected rather than searched at once, so nothing below is entered
            // until this whole message has parsed. That also discards payloads that are plain text
            // or other data and do not parse as messages.
            if (field.kind == WireKind::Bytes && !field.bytes.isEmpty())
                nested.append(field.bytes);
        }))
        return std::nullopt;
    if (urlFirst) {
        if (auto reference = parseFileReference(message); reference && reference->isUsable())
            return reference;
    }
    // Depth first in document order. This is also reached when the "file:" text gave no usable
    // reference.
    for (QByteArrayView payload : nested) {
        if (auto reference = findMediaReference(payload, depth + 1))
            return reference;
    }
    return std::nullopt;
}

// What an item field makes of the entry; a linked entry hands over these three.
struct ItemBody
{
    int kind = PlaylistItem::Other;
    QString color;
    std::optional<FileReference> file;
};

// Replaces the whole body, even when the link is missing or too deep: the entry then becomes Other
// and loses what an earlier field gave it. The linked entry's name and id are not taken over. The
// raised depth ends chains of links.
void takeLinked(QByteArrayView link, std::int32_t number, int depth, ItemBody& body)
{
    std::optional<PlaylistItem> linked;
    if (const auto payload = lastBytesView(link, number))
        linked = parsePlaylistItem(*payload, depth + 1);
    if (linked)
        body = ItemBody{linked->kind, linked->color, linked->file};
    else
        body = ItemBody{};
}

// The children are held apart from the node because the kind rules may leave node.children empty,
// while parsePlaylistDocument wants the root's children in any case.
struct NodeRead
{
    PlaylistNode node;
    QList<PlaylistNode> children; // as the document holds them, whatever the kind
};

QList<PlaylistNode> childNodes(QByteArrayView container, int depth)
{
    QList<PlaylistNode> nodes;
    for (QByteArrayView child : repeatedBytesViews(container, 1)) {
        if (auto node = parsePlaylistNode(child, depth))
            nodes.append(std::move(*node));
    }
    return nodes;
}

// Fields may come in any order, so the walk only collects and the kind is settled afterwards.
std::optional<NodeRead> readNode(QByteArrayView message, int depth)
{
    if (depth > kPlaylistTreeDepth)
        return std::nullopt;
    NodeRead read;
    PlaylistNode& node = read.node;
    std::optional<QString> id;
    std::uint64_t type = 0;
    bool hadChildren = false;
    if (!walkMessage(message, [&](const WireFieldView& field) {
            if (field.number == 3 && field.kind == WireKind::Varint) {
                type = field.value >= 1 && field.value <= 4 ? field.value : 0;
                return;
            }
            if (field.kind != WireKind::Bytes)
                return;
            switch (field.number) {
            case 1: id = idOf(field.bytes); break;
            case 2: node.name = strictOrEmpty(field.bytes); break;
            case 6:
                // Field 6 fills an empty reference only, whereas field 14 below replaces or clears
                // whatever is there once it holds an inner field 1.
                if (!node.folderReference) {
                    if (auto reference = parseFileReference(field.bytes); reference && reference->isUsable())
                        node.folderReference = std::move(reference);
                }
                break;
            case 12:
                // Set even when no child could be read: an empty container still makes the node a
                // folder.
                hadChildren = true;
                read.children = childNodes(field.bytes, depth + 1);
                break;
            case 13: {
                // A repeated field 13 replaces the earlier entries instead of adding to them.
                node.entries.clear();
                for (QByteArrayView entry : repeatedBytesViews(field.bytes, 1)) {
                    if (auto item = parsePlaylistItem(entry, depth + 1))
                        node.entries.append(std::move(*item));
                }
                break;
            }
            case 14:
                if (const auto inner = firstBytesView(field.bytes, 1)) {
                    auto reference = parseFileReference(*inner);
                    if (reference && reference->isUsable())
                        node.folderReference = std::move(reference);
                    else
                        node.folderReference.reset();
                }
                break;
            default: break;
            }
        }))
        return std::nullopt;

    // The order of these tests matters. A folder reference outranks children, and children outrank
    // the type number: type 1 with a field 12 is a folder. Folders drop their entries, so only the
    // two playlist kinds carry any.
    if (type == 3 || node.folderReference) {
        node.kind = PlaylistNode::SmartPlaylist;
    } else if (hadChildren) {
        node.kind = PlaylistNode::Folder;
        node.children = read.children;
        node.entries.clear();
    } else if (type == 2 || type == 4) {
        node.kind = PlaylistNode::Folder;
        node.entries.clear();
    } else {
        node.kind = PlaylistNode::Playlist;
    }
    node.id = id.value_or(newId());
    return read;
}

// "#RRGGBB" from a header colour's red, green and blue floats (fields 1 to 3), each
// clamped to 0..1 (NaN as 0); black is a colour here. Empty without any 32-bit field.
QString headerColorText(QByteArrayView message)
{
    bool any = false;
    float rgb[3] = {0, 0, 0};
    if (!walkMessage(message, [&](const WireFieldView& field) {
            if (field.kind != WireKind::Fixed32)
                return;
            // Set before the field number is checked, so a message with field 4 alone gives
            // "#000000", not an empty text.
            any = true;
            if (field.number >= 1 && field.number <= 3)
                rgb[field.number - 1] = std::bit_cast<float>(field.fixed32);
        })
        || !any)
        return {};
    QString text = u"#"_s;
    for (const float component : rgb) {
        // NaN has to be caught first, since std::clamp would pass it through to lround. A
        // component of 0.5 becomes 127.5, rounds to 128 and prints as "80"; 0.02 gives 5 and is
        // padded to "05".
        const float clamped = std::isnan(component) ? 0.0f : std::clamp(component, 0.0f, 1.0f);
        text += QString::number(std::lround(clamped * 255.0f), 16).rightJustified(2, u'0');
    }
    return text.toUpper();
}

QString withoutLastExtension(const QString& fileName)
{
    // A dot in first place is no extension: ".pro" stays whole, while "Song.v2.pro" becomes
    // "Song.v2".
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot > 0 ? fileName.left(dot) : fileName;
}

} // namespace

QString FileReference::fileName() const
{
    if (relativePath.isEmpty())
        return url.fileName();
    QString path = relativePath;
    path.replace(u'\\', u'/');
    // Without this a folder path such as "Songs/Easter/" would end in an empty component instead
    // of "Easter".
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path.section(u'/', -1);
}

// Succeeds for any message that parses, even with neither part present, so callers must test
// isUsable(). The URL and the relative path are judged apart: a bad one leaves the other in place.
std::optional<FileReference> parseFileReference(QByteArrayView message)
{
    std::optional<QByteArrayView> urlText;
    std::optional<QByteArrayView> relative;
    if (!walkMessage(message, [&](const WireFieldView& field) {
            if (field.kind != WireKind::Bytes)
                return;
            if (field.number == 1)
                urlText = field.bytes;
            else if (field.number == 4)
                relative = field.bytes;
        }))
        return std::nullopt;
    FileReference reference;
    if (urlText) {
        // The prefix test is case-sensitive. Where field 1 repeats, only the last is looked at,
        // and a bad last one does not bring back an earlier good one.
        if (const auto text = decodeUtf8Strict(*urlText); text && text->startsWith(u"file:"_s)) {
            const QUrl url(*text, QUrl::TolerantMode);
            if (url.isValid())
                reference.url = url;
        }
    }
    if (relative) {
        // Locals keep a relative-path message that breaks half way from leaving a root without its
        // path. An unknown root code such as 13 becomes 0 but the path is kept.
        int root = 0;
        QString path;
        if (walkMessage(*relative, [&](const WireFieldView& field) {
                if (field.number == 1 && field.kind == WireKind::Varint)
                    root = field.value >= 1 && field.value <= 12 ? int(field.value) : 0;
                else if (field.number == 2 && field.kind == WireKind::Bytes)
                    path = strictOrEmpty(field.bytes);
            })) {
            reference.root = root;
            reference.relativePath = path;
        }
    }
    return reference;
}

// The body fields compete for one ItemBody and the last to apply wins whole, so a header's colour
// never lingers on a presentation. Fields 3, 6 and 8 always replace it; fields 4 and 5 do so only
// with a usable reference.
std::optional<PlaylistItem> parsePlaylistItem(QByteArrayView message, int depth)
{
    if (depth > kPlaylistTreeDepth)
        return std::nullopt;
    PlaylistItem item;
    std::optional<QString> id;
    ItemBody body;
    if (!walkMessage(message, [&](const WireFieldView& field) {
            if (field.kind != WireKind::Bytes)
                return;
            switch (field.number) {
            case 1: id = idOf(field.bytes); break;
            case 2: item.name = strictOrEmpty(field.bytes); break;
            case 3: {
                const auto colour = lastBytesView(field.bytes, 1);
                body = ItemBody{PlaylistItem::Header, colour ? headerColorText(*colour) : QString(), std::nullopt};
                break;
            }
            case 4:
                if (const auto inner = lastBytesView(field.bytes, 1)) {
                    if (auto reference = parseFileReference(*inner); reference && reference->isUsable())
                        body = ItemBody{PlaylistItem::Presentation, {}, std::move(reference)};
                }
                break;
            case 5:
                // The search counts its depth from 0, independent of how deep the entry itself
                // lies.
                if (auto reference = findMediaReference(field.bytes, 0))
                    body = ItemBody{PlaylistItem::Media, {}, std::move(reference)};
                break;
            case 6: takeLinked(field.bytes, 2, depth, body); break;
            case 8: takeLinked(field.bytes, 1, depth, body); break;
            default: break;
            }
        }))
        return std::nullopt;
    item.kind = body.kind;
    item.color = body.color;
    item.file = std::move(body.file);
    const bool referenced = item.kind == PlaylistItem::Presentation || item.kind == PlaylistItem::Media;
    // Runs after the walk because the name may follow the reference. A linked entry without a name
    // of its own is named after the linked file; headers and other kinds keep an empty name.
    if (item.name.isEmpty() && referenced && item.file) {
        item.name = withoutLastExtension(item.file->fileName());
        if (item.name.isEmpty())
            item.name = u"Untitled"_s;
    }
    item.id = id.value_or(newId());
    return item;
}

std::optional<PlaylistNode> parsePlaylistNode(QByteArrayView message, int depth)
{
    auto read = readNode(message, depth);
    if (!read)
        return std::nullopt;
    return std::move(read->node);
}

// Only the lack of a field 3 or a broken top level makes this fail. A root that is not a Bytes
// field, or does not parse, still gives a document, with no playlists.
std::optional<PlaylistDocument> parsePlaylistDocument(QByteArrayView data, const QString& name,
                                                      const QString& sourcePath)
{
    bool hasRoot = false;
    std::optional<QByteArrayView> root;
    std::uint64_t type = 0;
    if (!walkMessage(data, [&](const WireFieldView& field) {
            if (field.number == 3) {
                hasRoot = true;
                if (field.kind == WireKind::Bytes)
                    root = field.bytes;
            } else if (field.number == 2 && field.kind == WireKind::Varint) {
                type = field.value;
            }
        })
        || !hasRoot)
        return std::nullopt;
    PlaylistDocument document;
    document.name = name;
    document.sourcePath = sourcePath;
    // Stored types 1 to 3 map to enum values 0 to 2, so 2 becomes MediaFiles; 0 and 4 both become
    // OtherType.
    document.type = type >= 1 && type <= 3 ? int(type) - 1 : PlaylistDocument::OtherType;
    if (root) {
        if (auto node = readNode(*root, 0))
            document.playlists = std::move(node->children);
    }
    return document;
}

std::optional<QByteArray> firstBytesField(QByteArrayView message, std::int32_t number)
{
    const auto view = firstBytesView(message, number);
    if (!view)
        return std::nullopt;
    // Copies the bytes, so the result outlives the message it came from.
    return view->toByteArray();
}

std::optional<QString> firstStringField(QByteArrayView message, std::int32_t number)
{
    std::optional<QString> found;
    if (!walkMessage(message, [&](const WireFieldView& field) {
            // Empty or undecodable occurrences are passed over, so an empty text followed by "abc"
            // gives "abc". The whole message must still parse.
            if (found || field.number != number || field.kind != WireKind::Bytes)
                return;
            if (auto text = decodeUtf8Strict(field.bytes); text && !text->isEmpty())
                found = std::move(text);
        }))
        return std::nullopt;
    return found;
}

QList<QByteArray> repeatedMessages(QByteArrayView message)
{
    return repeatedBytes(message, 1);
}

std::optional<QString> decodeUtf8Strict(QByteArrayView bytes)
{
    // A leading byte-order mark is text like any other here, not a marker to drop.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // decode() converts only when its result is assigned to a QString, so hasError() means
    // something only after this line. Stateless makes a sequence cut off at the end an error.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::uint32_t readUInt32LE(QByteArrayView bytes, qsizetype offset)
{
    // Subtracting from the size avoids overflow with a huge offset. Ten bytes allow offsets up to
    // 6; fewer than four bytes allow none.
    if (offset < 0 || offset > bytes.size() - 4)
        return 0;
    std::uint32_t value = 0;
    // Goes from the highest byte down: 01 02 00 00 gives 0x0201, which is 513. The unsigned cast
    // keeps bytes above 7F from being sign-extended.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[offset + i]);
    return value;
}

} // namespace ryx::propresenter
