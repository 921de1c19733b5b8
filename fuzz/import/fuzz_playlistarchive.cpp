// Arbitrary bytes as a playlist archive, unpacked into a fresh folder inside a fresh
// parent. Nothing may appear beside the folder; below it there are only plain files and
// folders, no more files than were counted as written, and no more bytes than the input
// (entries never overlap). The chunked scan over a device writes the same tree.
#include "import/propresenter/PlaylistArchive.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <cstdlib>

using namespace ryx::propresenter;

namespace {

// Relative path -> content ("<folder>" for folders); aborts on anything else.
QMap<QString, QByteArray> treeBelow(const QString& root)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !(info.isFile() || info.isDir()))
            std::abort();
        QByteArray content("<folder>");
        if (info.isFile()) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                std::abort();
            content = file.readAll();
        }
        tree.insert(QDir(root).relativeFilePath(path), content);
    }
    return tree;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QTemporaryDir parent;
    if (!parent.isValid())
        std::abort();
    const QString destination = parent.filePath(QStringLiteral("dest"));
    const QString again = parent.filePath(QStringLiteral("again"));
    if (!QDir().mkpath(destination) || !QDir().mkpath(again))
        std::abort();

    const int written = extractStoredZipEntries(input, destination);
    QBuffer device;
    device.setData(input);
    if (!device.open(QIODevice::ReadOnly) || extractStoredZipEntries(device, again) != written)
        std::abort();

    const QStringList beside = QDir(parent.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (beside != QStringList{QStringLiteral("again"), QStringLiteral("dest")})
        std::abort();
    const QMap<QString, QByteArray> tree = treeBelow(destination);
    if (tree != treeBelow(again))
        std::abort();
    int files = 0;
    qint64 bytes = 0;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        if (it.value() == "<folder>" && QFileInfo(destination + u'/' + it.key()).isDir())
            continue;
        ++files;
        bytes += it.value().size();
        if (!input.contains(it.value()))
            std::abort();
    }
    if (files > written || bytes > qint64(size))
        std::abort();
    return 0;
}
