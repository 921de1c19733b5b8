// Arbitrary bytes as the source-mapping file: loading never fails, files every mapping under
// its own source with a kind the file can name and a valid time, and saving what was read
// then loading it again gives the same store. The text written is Qt's compact text of the
// object it reads as, and the object form is stable under a read and a write.
#include "common/FuzzCheck.h"
#include "common/FuzzJson.h"
#include "inbox/SourceMappingStore.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

using ryx::fuzz::check;

namespace {

QTemporaryDir* folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = folder->filePath(QStringLiteral("source-mappings.json"));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(bytes) == bytes.size());
    }
    ryx::SourceMappingStore store(path);
    for (auto it = store.mappings().cbegin(); it != store.mappings().cend(); ++it) {
        check(it.key() == it.value().source);
        check(it.value().target.kind >= 0 && it.value().target.kind <= 3);
        check(it.value().updatedAt.isValid());
    }
    store.save();
    check(ryx::SourceMappingStore(path).mappings() == store.mappings());

    const QByteArray written = ryx::sourceMappingsText(store.mappings());
    const QJsonObject writtenObject = QJsonDocument::fromJson(written).object();
    check(ryx::fuzz::compact(writtenObject) == written);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isObject()) {
        ryx::fuzz::stableRoundTrip(document.object(), ryx::sourceMappingsFromJson, [](const auto& mappings) {
            return QJsonDocument::fromJson(ryx::sourceMappingsText(mappings)).object();
        });
    }
    return 0;
}
