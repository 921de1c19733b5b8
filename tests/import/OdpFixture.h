/*
 * Builds the parts of an ODF package in memory as a list that still has to be zipped. The XML
 * strings refer to each other by name: each page names a master page, which names the page layout
 * that sets the size. With a marker path, the load event in the content names a Basic library,
 * module and procedure that three extra parts supply. The manifest grows alongside and is closed
 * last, so that it lists those extra parts too.
 */
#pragma once

#include "import/PythonZip.h"

#include <QList>
#include <QString>

// A small OpenDocument presentation: `slides` pages of 12 x 6.75 inches (16:9), each with
// one line of text; with `macroMarker` set, a Basic module bound to the document's open
// event writes that file.
namespace ryx::test {

// Returns four parts without a marker and seven with one. A slide count of zero or less gives a
// presentation with no pages.
inline QList<ZipPart> odpDeck(int slides, const QString& macroMarker = {})
{
    // Attributes shared by the root elements of the styles and the content. The string has no
    // space at either end, so the text before it must end in one.
    const QByteArray ns = R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
                          R"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" )"
                          R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
                          R"(xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" )"
                          R"(xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" )"
                          R"(xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" )"
                          R"(xmlns:script="urn:oasis:names:tc:opendocument:xmlns:script:1.0" )"
                          R"(xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:ooo="http://openoffice.org/2004/office" )"
                          R"(office:version="1.3")";
    // The page size takes two hops: master page Default points to layout PM1, which holds 12 by
    // 6.75 inches. Renaming either means changing its references as well, including the one in
    // each page.
    const QByteArray styles = R"(<?xml version="1.0" encoding="UTF-8"?><office:document-styles )" + ns
                              + R"(><office:styles/><office:automatic-styles><style:page-layout style:name="PM1">)"
                                R"(<style:page-layout-properties fo:margin-top="0in" fo:margin-bottom="0in" )"
                                R"(fo:margin-left="0in" fo:margin-right="0in" fo:page-width="12in" )"
                                R"(fo:page-height="6.75in" style:print-orientation="landscape"/></style:page-layout>)"
                                R"(</office:automatic-styles><office:master-styles><style:master-page )"
                                R"(style:name="Default" style:page-layout-name="PM1"/></office:master-styles></office:document-styles>)";
    QByteArray pages;
    // Counts from 1, so two slides give pages p1 and p2 with the texts "Slide 1" and "Slide 2".
    for (int i = 1; i <= slides; ++i)
        pages += R"(<draw:page draw:name="p)" + QByteArray::number(i)
                 + R"(" draw:master-page-name="Default"><draw:frame svg:x="1in" svg:y="1in" svg:width="6in" )"
                   R"(svg:height="1in"><draw:text-box><text:p>Slide )"
                 + QByteArray::number(i) + "</text:p></draw:text-box></draw:frame></draw:page>";
    const bool macro = !macroMarker.isEmpty();
    // The link resolves as library Standard, module Module1, procedure Main, inside the document
    // itself. These names must match the Basic parts below. The ampersand is written as an entity
    // because it stands in an XML attribute.
    const QByteArray scripts
        = macro ? QByteArray(R"(<office:scripts><office:event-listeners><script:event-listener script:language="ooo:script" )"
                             R"(script:event-name="dom:load" xlink:type="simple" )"
                             R"(xlink:href="vnd.sun.star.script:Standard.Module1.Main?language=Basic&amp;location=document"/>)"
                             R"(</office:event-listeners></office:scripts>)")
                : QByteArray();
    const QByteArray content = R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content )" + ns + ">" + scripts
                               + "<office:body><office:presentation>" + pages
                               + "</office:presentation></office:body></office:document-content>";
    // Left without its closing tag so that the macro branch can add entries.
    QByteArray manifest = R"(<?xml version="1.0" encoding="UTF-8"?><manifest:manifest )"
                          R"(xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">)"
                          R"(<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.presentation"/>)"
                          R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)"
                          R"(<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>)";
    // ODF wants the mimetype entry first in the archive and uncompressed, so it must stay at the
    // head of the list.
    QList<ZipPart> parts{{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.presentation", -1, true},
                         {QStringLiteral("content.xml"), content},
                         {QStringLiteral("styles.xml"), styles}};
    if (macro) {
        // These paths must equal the names of the three parts appended below.
        for (const char* name : {"Basic/script-lc.xml", "Basic/Standard/script-lb.xml", "Basic/Standard/Module1.xml"})
            manifest += R"(<manifest:file-entry manifest:full-path=")" + QByteArray(name) + R"(" manifest:media-type="text/xml"/>)";
        // The marker lands unescaped inside a Basic string literal, so it must not contain a
        // double quote. Running Main creates or overwrites that file with the word "ran".
        const QString code = QStringLiteral("Sub Main\n  Dim n As Integer\n  n = FreeFile\n  Open \"%1\" For Output As #n\n"
                                            "  Print #n, \"ran\"\n  Close #n\nEnd Sub\n")
                                 .arg(macroMarker);
        // The library index of the document; it names Standard, whose own index follows in the
        // next part.
        parts.append({QStringLiteral("Basic/script-lc.xml"),
                      R"(<?xml version="1.0" encoding="UTF-8"?><library:libraries xmlns:library="http://openoffice.org/2000/library" )"
                      R"(xmlns:xlink="http://www.w3.org/1999/xlink"><library:library library:name="Standard" library:link="false"/>)"
                      R"(</library:libraries>)"});
        parts.append({QStringLiteral("Basic/Standard/script-lb.xml"),
                      R"(<?xml version="1.0" encoding="UTF-8"?><library:library xmlns:library="http://openoffice.org/2000/library" )"
                      R"(library:name="Standard" library:readonly="false" library:passwordprotected="false">)"
                      R"(<library:element library:name="Module1"/></library:library>)"});
        // Escaping keeps the quotes and any markup characters in the path valid as XML text; an
        // XML parser turns them back into the Basic source.
        parts.append({QStringLiteral("Basic/Standard/Module1.xml"),
                      R"(<?xml version="1.0" encoding="UTF-8"?><script:module xmlns:script="http://openoffice.org/2000/script" )"
                      R"(script:name="Module1" script:language="StarBasic">)"
                          + code.toHtmlEscaped().toUtf8() + "</script:module>"});
    }
    // Comes after the macro branch because the manifest is complete only then.
    parts.append({QStringLiteral("META-INF/manifest.xml"), manifest + "</manifest:manifest>"});
    return parts;
}

} // namespace ryx::test
