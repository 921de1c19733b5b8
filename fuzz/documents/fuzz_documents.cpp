// Feeds arbitrary bytes to the three document readers and to unpackMedia. A document that
// reads must read back the same from what its writer makes of it, and unpackMedia may
// hand its resolve function only paths inside the package root.
#include "documents/packages/DocumentJson.h"
#include "documents/packages/FileNames.h"
#include "documents/packages/OwnDocuments.h"
#include "documents/packages/RyxPackage.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

bool samePlaylist(const ryx::PlaylistDocument& a, const ryx::PlaylistDocument& b)
{
    if (a.generator != b.generator || a.id != b.id || a.name != b.name || a.description != b.description
        || a.items.size() != b.items.size())
        return false;
    for (qsizetype i = 0; i < a.items.size(); ++i) {
        const auto& x = a.items.at(i);
        const auto& y = b.items.at(i);
        if (x.isHeader != y.isHeader || x.name != y.name || x.file != y.file)
            return false;
    }
    return true;
}

// A package root holding one media file, beside a file that must never be handed out.
const QString& packageRoot()
{
    static QTemporaryDir dir;
    static const QString root = [] {
        const QString path = dir.filePath(QStringLiteral("package"));
        QDir().mkpath(path + QStringLiteral("/Media"));
        QFile inside(path + QStringLiteral("/Media/x.jpg"));
        inside.open(QIODevice::WriteOnly);
        QFile outside(dir.filePath(QStringLiteral("outside.jpg")));
        outside.open(QIODevice::WriteOnly);
        return path;
    }();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = QStringLiteral("fuzz");

    if (const auto song = ryx::readSongDocument(bytes, name, nullptr)) {
        const auto again = ryx::readSongDocument(ryx::writeSongDocument(*song), name, nullptr);
        if (!again || again->generator != song->generator || again->entry != song->entry || again->cue != song->cue)
            std::abort();
        ryx::songDocumentTitle(*song);
    }
    if (const auto playlist = ryx::readPlaylistDocument(bytes, name, nullptr)) {
        const auto again = ryx::readPlaylistDocument(ryx::writePlaylistDocument(*playlist), name, nullptr);
        if (!again || !samePlaylist(*again, *playlist))
            std::abort();
    }
    if (const auto theme = ryx::readThemeDocument(bytes, name, nullptr)) {
        const auto again = ryx::readThemeDocument(ryx::writeThemeDocument(theme->generator, theme->theme), name, nullptr);
        if (!again || again->theme != theme->theme)
            std::abort();
    }

    const QString root = QDir::cleanPath(packageRoot());
    const QByteArray unpacked = ryx::RyxPackage::unpackMedia(bytes, root, [&](const QString& path) {
        if (!ryx::isInsideFolder(path, root + QLatin1Char('/')) || QDir::cleanPath(path) != path)
            std::abort();
        return QStringLiteral("/restored");
    });
    if (ryx::parseJsonBytes(bytes).has_value() == unpacked.isEmpty())
        std::abort();
    return 0;
}
