#pragma once

#include "import/WireWriter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <bit>
#include <cstdint>
#include <optional>

// Builders of presentation and theme messages for tests, fuzz seeds and benchmarks, from
// the field numbers the readers rely on. Fields the readers pass over are mixed in where
// real documents carry them, so a reader that looked at them would show.
namespace ryx::test {

// An RTF document of the lines as paragraphs, after `controls` (such as "\\fs120\\cf1\\qr")
// and a colour table of `colours` ("\\red255\\green0\\blue0;" each).
inline QByteArray rtfDocument(const QStringList& lines, const QByteArray& controls = {},
                              const QByteArray& colours = {})
{
    QByteArray rtf = R"({\rtf1\ansi\ansicpg1252{\fonttbl\f0 Helvetica;}{\colortbl;)" + colours + "}"
                     + controls + " ";
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            rtf += "\\par ";
        for (QChar c : lines[i]) {
            if (c.unicode() < 0x80 && c != u'\\' && c != u'{' && c != u'}')
                rtf += char(c.unicode());
            else
                rtf += "\\u" + QByteArray::number(qint16(c.unicode())) + "?";
        }
    }
    return rtf + "}";
}

inline WireWriter identifierMessage(const QString& identifier)
{
    return WireWriter().bytesField(1, identifier.toUtf8());
}

// Fixed32 fields 1 to 4 (red, green, blue, alpha); an absent component is left out.
inline WireWriter colourMessage(std::optional<float> red, std::optional<float> green, std::optional<float> blue,
                                std::optional<float> alpha = 1.0f)
{
    WireWriter colour;
    const std::optional<float> components[] = {red, green, blue, alpha};
    for (int i = 0; i < 4; ++i) {
        if (components[i])
            colour.fixed32Field(std::uint64_t(i + 1), std::bit_cast<std::uint32_t>(*components[i]));
    }
    return colour;
}

// A cue group: field 1 the group (2 name, 3 colour), field 2 each member's identifier.
inline WireWriter groupMessage(const QString& name, const std::optional<WireWriter>& colour,
                               const QStringList& members)
{
    WireWriter group;
    group.messageField(1, identifierMessage(QStringLiteral("group-uuid"))).bytesField(2, name.toUtf8());
    if (colour)
        group.messageField(3, *colour);
    WireWriter message;
    message.messageField(1, group);
    for (const QString& member : members)
        message.messageField(2, identifierMessage(member));
    return message;
}

// A cue with its identifier (field 1) and each RTF document four levels down (action,
// slide, element, text), as real documents nest them.
inline WireWriter cueWithRtf(const std::optional<QString>& identifier, const QList<QByteArray>& rtfs)
{
    WireWriter cue;
    if (identifier)
        cue.messageField(1, identifierMessage(*identifier));
    for (const QByteArray& rtf : rtfs) {
        WireWriter text;
        text.varintField(2, 1).bytesField(3, rtf);
        WireWriter element;
        element.bytesField(1, "Text element").messageField(2, text);
        WireWriter slide;
        slide.messageField(1, element).fixed64Field(4, 0);
        WireWriter action;
        action.varintField(1, 3).messageField(2, slide);
        cue.messageField(10, action);
    }
    return cue;
}

inline WireWriter cueMessage(const QString& identifier, const QStringList& lines)
{
    return cueWithRtf(identifier, {rtfDocument(lines)});
}

// The presentation: field 2 identifier, 3 name, 12 groups, 13 cues.
class PresentationWriter
{
public:
    PresentationWriter& identifier(const QString& uuid)
    {
        m_writer.messageField(2, identifierMessage(uuid));
        return *this;
    }
    PresentationWriter& name(const QString& name)
    {
        m_writer.bytesField(3, name.toUtf8());
        return *this;
    }
    PresentationWriter& group(const QString& name, const QStringList& members,
                              const std::optional<WireWriter>& colour = std::nullopt)
    {
        m_writer.messageField(12, groupMessage(name, colour, members));
        return *this;
    }
    PresentationWriter& cue(const QString& identifier, const QStringList& lines)
    {
        m_writer.messageField(13, cueMessage(identifier, lines));
        return *this;
    }
    PresentationWriter& cue(const WireWriter& cue)
    {
        m_writer.messageField(13, cue);
        return *this;
    }
    PresentationWriter& raw(const WireWriter& fields)
    {
        m_writer.raw(fields.bytes());
        return *this;
    }
    const QByteArray& bytes() const { return m_writer.bytes(); }

private:
    WireWriter m_writer;
};

// A theme text element: field 2 its name, each RTF document two levels down, then the
// extra fields (a stored size, say).
inline WireWriter themeElement(const QString& name, const QList<QByteArray>& rtfs, const WireWriter& extra = {})
{
    WireWriter element;
    element.messageField(1, identifierMessage(QStringLiteral("element-uuid"))).bytesField(2, name.toUtf8());
    for (const QByteArray& rtf : rtfs) {
        WireWriter text;
        text.bytesField(3, rtf);
        WireWriter fill;
        fill.messageField(13, text);
        element.messageField(5, fill);
    }
    return element.raw(extra.bytes());
}

// Wraps a message in `levels` unnamed messages (field 4 each).
inline WireWriter nestedMessage(const WireWriter& inner, int levels)
{
    WireWriter message = inner;
    for (int i = 0; i < levels; ++i)
        message = WireWriter().varintField(1, std::uint64_t(i)).messageField(4, message);
    return message;
}

// A theme document: its slides (field 3, each with its elements in field 4).
inline QByteArray themeDocument(const QList<WireWriter>& elements)
{
    WireWriter slide;
    slide.messageField(1, identifierMessage(QStringLiteral("slide-uuid")));
    for (const WireWriter& element : elements)
        slide.messageField(4, element);
    return WireWriter().varintField(1, 7).messageField(3, slide).bytes();
}

// Eight bytes of a little-endian double.
inline QByteArray doubleBytes(double value)
{
    const auto word = std::bit_cast<std::uint64_t>(value);
    QByteArray bytes;
    for (int i = 0; i < 8; ++i)
        bytes.append(char((word >> (8 * i)) & 0xff));
    return bytes;
}

} // namespace ryx::test
