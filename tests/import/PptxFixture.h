/*
 * Builds the XML parts of a small PowerPoint package in memory, as UTF-8 byte arrays put together
 * by string concatenation. deck() ties the rest together: it takes finished slide XML, numbers the
 * slides, and adds the content types, the relationship files and the presentation part that refer
 * to them. Its result is a list of ZipPart, the type writePythonZip() takes to produce the actual
 * file. The functions share no state, so a test can also use one part alone or change the list
 * before it is zipped.
 */
#pragma once

#include "import/PythonZip.h"

#include <QList>
#include <QString>
#include <QStringList>

// Small Office Open XML parts for building pptx fixtures.
namespace ryx::test::pptx {

// Carries no type: relationships() works that out from the target's text, so how a target is spelt
// decides what it is declared as.
struct Relationship {
    QString id;
    QString target;
    bool external = false;
};

// The relationship type LibreOffice looks for, judged from the target.
inline QByteArray relationshipType(const QString& target)
{
    const QByteArray base = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    if (target.endsWith(QLatin1String("presentation.xml")))
        return base + "officeDocument";
    // Case matters here, and the slash keeps layouts out: "slides/slide1.xml" matches, while
    // "../slideLayouts/slideLayout1.xml" has no "slides/" in it and falls through to the last
    // return.
    if (target.contains(QLatin1String("slides/")))
        return base + "slide";
    if (target.contains(QLatin1String("media/"), Qt::CaseInsensitive))
        return base + "image";
    // The fallback for a target that matched none of the tests above, external ones included.
    return base + "slideLayout";
}

inline QByteArray relationships(const QList<Relationship>& list)
{
    QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                     R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    for (const Relationship& r : list) {
        // The type is judged from the raw target, while id and target are escaped, so a quote or
        // ampersand in them cannot end the attribute early.
        xml += R"(<Relationship Id=")" + r.id.toHtmlEscaped().toUtf8() + "\" Type=\"" + relationshipType(r.target) + "\" Target=\""
               + r.target.toHtmlEscaped().toUtf8() + '"' + (r.external ? R"( TargetMode="External")" : "") + "/>";
    }
    return xml + "</Relationships>";
}

// The presentation part listing the relationship ids in order, with a slide size in EMU.
inline QByteArray presentation(const QStringList& ids, qint64 width = 10972800, qint64 height = 6172200)
{
    QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                     R"(<p:presentation xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
                     R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
                     R"(xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"><p:sldIdLst>)";
    // PresentationML requires slide ids of at least 256. Three slides get 256, 257 and 258, and
    // the separate r:id is what links each to its relationship.
    int n = 256;
    for (const QString& id : ids)
        xml += "<p:sldId id=\"" + QByteArray::number(n++) + "\" r:id=\"" + id.toUtf8() + "\"/>";
    // At 914400 EMU to the inch the default size is 12 by 6.75 inches, which is 16:9.
    return xml + "</p:sldIdLst><p:sldSz cx=\"" + QByteArray::number(width) + "\" cy=\"" + QByteArray::number(height)
           + R"("/><p:notesSz cx="6858000" cy="9144000"/></p:presentation>)";
}

// A slide with one text box; each paragraph is a list of runs.
inline QByteArray slide(const QList<QStringList>& paragraphs)
{
    // An empty run list still gives an empty paragraph, and no paragraphs at all leave the text
    // box without one.
    QByteArray body;
    for (const QStringList& runs : paragraphs) {
        body += "<a:p>";
        for (const QString& run : runs)
            body += "<a:r><a:t>" + run.toHtmlEscaped().toUtf8() + "</a:t></a:r>";
        body += "</a:p>";
    }
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           R"(<p:sld xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
           R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
           R"(xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"><p:cSld><p:spTree>)"
           R"(<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>)"
           R"(<p:sp><p:nvSpPr><p:cNvPr id="2" name="T"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr><p:spPr>)"
           R"(<a:xfrm><a:off x="914400" y="914400"/><a:ext cx="6000000" cy="1000000"/></a:xfrm>)"
           R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr><p:txBody><a:bodyPr/>)"
           + body + "</p:txBody></p:sp></p:spTree></p:cSld></p:sld>";
}

inline QByteArray textSlide(const QString& text)
{
    // The outer braces make the paragraph list and the inner ones its single paragraph of one run.
    // A line break in the text therefore stays inside that run and starts no new paragraph.
    return slide({{text}});
}

// A whole deck: the package parts, content types, the presentation listing the given
// slides in order and each slide as "ppt/slides/slide<n>.xml".
inline QList<ZipPart> deck(const QList<QByteArray>& slides)
{
    QByteArray types = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                       R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
                       R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
                       R"(<Default Extension="xml" ContentType="application/xml"/><Default Extension="png" ContentType="image/png"/>)"
                       R"(<Override PartName="/ppt/presentation.xml" ContentType="application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml"/>)";
    QStringList ids;
    QList<Relationship> list;
    QList<ZipPart> parts;
    for (int i = 0; i < slides.size(); ++i) {
        // One number, counted from 1, joins the four places that must agree: for the second slide
        // the content type override, the id "rId2", the target "slides/slide2.xml" and the part
        // "ppt/slides/slide2.xml".
        const QString n = QString::number(i + 1);
        types += "<Override PartName=\"/ppt/slides/slide" + n.toUtf8()
                 + R"(.xml" ContentType="application/vnd.openxmlformats-officedocument.presentationml.slide+xml"/>)";
        ids << QStringLiteral("rId") + n;
        // The target is relative to the folder of ppt/presentation.xml, hence no "ppt/" here
        // although the part name below has it.
        list.append({QStringLiteral("rId") + n, QStringLiteral("slides/slide%1.xml").arg(n)});
        parts.append({QStringLiteral("ppt/slides/slide%1.xml").arg(n), slides.at(i)});
    }
    // Each prepend goes in front of the one before, so the finished list starts with the content
    // types, the package relationships, the presentation and its relationships. Slide i, counted
    // from 0, is then at index 4 + i, and an empty deck has just the four.
    parts.prepend({QStringLiteral("ppt/_rels/presentation.xml.rels"), relationships(list)});
    parts.prepend({QStringLiteral("ppt/presentation.xml"), presentation(ids)});
    parts.prepend({QStringLiteral("_rels/.rels"), relationships({{QStringLiteral("rId1"), QStringLiteral("ppt/presentation.xml")}})});
    parts.prepend({QStringLiteral("[Content_Types].xml"), types + "</Types>"});
    return parts;
}

// A tiny PNG picture.
inline QByteArray png()
{
    return QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
}

} // namespace ryx::test::pptx
