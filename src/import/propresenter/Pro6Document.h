#pragma once

#include "model/service/Slide.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// ProPresenter 4 to 6 documents: XML whose root element is RVPresentationDocument, slide
// groups of text elements holding base64 RTF. Only the title, the group names and the
// lyric lines are read. Pure; safe on any thread.
namespace ryx::propresenter {

// What reading one document gave. A failure carries its message and nothing else; a
// success carries a title and at least one text slide.
struct Pro6Document {
    bool ok = false;
    QString error; // the user-facing message; empty on success
    QString title;
    QList<Slide> slides;
};

// The raw bytes contain "<RVPresentationDocument" anywhere (case-sensitive, no parsing).
bool isPro6Document(QByteArrayView bytes);

// The regular file within the document cap, decoded as strict UTF-8, then scanned.
Pro6Document readPro6File(const QString& path);

// The decoding and scan of readPro6File on bytes already read; fileName names the file in
// the error.
Pro6Document readPro6Bytes(QByteArrayView bytes, const QString& fileName);

// Scans decoded XML text. Nothing the document declares is expanded or fetched: a DTD
// that declares entities ends the scan, and what came before it counts.
Pro6Document parsePro6Xml(const QString& text);

} // namespace ryx::propresenter
