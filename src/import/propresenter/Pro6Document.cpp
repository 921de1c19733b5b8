#include "import/propresenter/Pro6Document.h"

namespace ryx::propresenter {

bool isPro6Document(QByteArrayView bytes)
{
    return bytes.contains(QByteArrayView("<RVPresentationDocument"));
}

Pro6Document readPro6File(const QString& path)
{
    Q_UNUSED(path);
    return {};
}

Pro6Document parsePro6Xml(const QString& text)
{
    Q_UNUSED(text);
    return {};
}

} // namespace ryx::propresenter
