#include "remote/RemoteServer.h"

#include <QBuffer>
#include <QImage>

using namespace Qt::StringLiterals;

namespace ryx {

struct RemoteServer::Previews {
    int drawCount = 0;
};

void RemoteServer::PreviewsDeleter::operator()(Previews* previews) const
{
    delete previews;
}

void RemoteServer::connectPreviewStamps()
{
    previews_.reset(new Previews);
}

void RemoteServer::stopPreviews() {}

int RemoteServer::pictureDrawCount() const
{
    return previews_ ? previews_->drawCount : 0;
}

void RemoteServer::handleHttp(const minihttp::Request&, minihttp::Reply reply)
{
    reply.send({404, "application/x-empty", {}, {}});
}

QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", -1);
    return bytes;
}

void setRemoteControlEnabled(bool enabled)
{
    RemoteAccessStore::instance().setServerEnabled(enabled);
}

bool isRemoteControlEnabled()
{
    return RemoteAccessStore::instance().serverEnabled();
}

} // namespace ryx
