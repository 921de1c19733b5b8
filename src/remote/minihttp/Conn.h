#pragma once

#include "remote/minihttp/Request.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QTcpSocket;

namespace ryx::minihttp {

// One accepted socket's state; a child of the socket, so it dies with it.
class Conn : public QObject
{
    Q_OBJECT

public:
    explicit Conn(QTcpSocket* socket);

    QTcpSocket* socket = nullptr;
    QTimer timer;                // idle time-out, request deadline, close delay
    QElapsedTimer requestClock;  // valid only while a request is partly received
    bool closing = false;        // once set, all further input is read and dropped

    // A deferred answer is outstanding: nothing else is served until it is given.
    bool awaitingReply = false;
    quint64 replySerial = 0;
    // More answers than the limit wait unsent: serving pauses until they drain.
    bool outputBlocked = false;
    // What the last incomplete parse saw, so a slow sender is not re-parsed per byte.
    qint64 scannedBytes = 0;
    qint64 lastLineEnd = 0;
};

} // namespace ryx::minihttp
