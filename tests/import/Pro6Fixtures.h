#pragma once

// Older presentation documents written by hand: XML whose root is RVPresentationDocument,
// slide groups of display slides, text elements carrying base64 RTF either in an RTFData
// attribute or in a child element named by rvXMLIvarName.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ryx::test {

// A small RTF document of the lines, as the older writer laid it out: a font table, a
// colour table, then the text. Lines are plain ASCII.
inline QByteArray pro6Rtf(const QStringList& lines)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;}"
                     "{\\colortbl;\\red255\\green255\\blue255;}\\pard\\qc\\f0\\fs120\\cf1 ";
    rtf += lines.join(QStringLiteral("\\par ")).toLatin1();
    return rtf + "}";
}

// Base64 broken into lines of `columns` characters, each ended by `lineEnd`.
inline QString wrappedBase64(const QByteArray& bytes, int columns = 76, const QString& lineEnd = QStringLiteral("\n"))
{
    const QString flat = QString::fromLatin1(bytes.toBase64());
    QString wrapped;
    for (qsizetype at = 0; at < flat.size(); at += columns)
        wrapped += flat.mid(at, columns) + lineEnd;
    return wrapped;
}

inline QString pro6TextAttribute(const QString& base64)
{
    return QStringLiteral("<RVTextElement displayName=\"Default\" RTFData=\"%1\"/>").arg(base64);
}

inline QString pro6TextChild(const QString& base64)
{
    return QStringLiteral("<RVTextElement displayName=\"Default\"><NSString rvXMLIvarName=\"PlainText\">x</NSString>"
           "<NSString rvXMLIvarName=\"RTFData\">%1</NSString></RVTextElement>").arg(base64);
}

// One display slide per text element.
inline QString pro6Group(const QString& name, const QStringList& textElements)
{
    QString slides;
    for (const QString& element : textElements)
        slides += QStringLiteral("<RVDisplaySlide enabled=\"true\"><array rvXMLIvarName=\"displayElements\">%1</array>"
                  "</RVDisplaySlide>").arg(element);
    return QStringLiteral("<RVSlideGrouping name=\"%1\" color=\"0 0 0 0\"><array rvXMLIvarName=\"slides\">%2</array>"
           "</RVSlideGrouping>").arg(name.toHtmlEscaped(), slides);
}

inline QString pro6Document(const QString& body, const QString& rootAttributes = {},
                            const QString& prolog = {})
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n%1"
                          "<RVPresentationDocument height=\"768\" width=\"1024\" versionNumber=\"600\" %2>"
                          "<array rvXMLIvarName=\"groups\">%3</array></RVPresentationDocument>\n")
        .arg(prolog, rootAttributes, body);
}

} // namespace ryx::test
