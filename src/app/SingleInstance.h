#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QThread;
class QTimer;

namespace ryx {

// One instance per user: later launches hand their file paths to the running one over a
// local socket that only the same user may use.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // "Kelvane-" and the first 12 hex digits of the SHA-1 of USERNAME, else USER.
    static QString serverName();
    // Where the server listens: a full path in the per-user runtime folder where there is
    // one, the bare name otherwise.
    static QString serverAddress();

    // The absolute paths of the arguments after the program that are no option, exist and
    // are of a kind something can import, in command-line order.
    static QStringList fileArguments(const QStringList& arguments);

    // Blocks for at most three time-outs; only for use before any window exists. A running
    // instance that is still starting answers with signs of life first; while they come,
    // the sender waits on for the answer until `whileStarting` expires.
    static bool sendToRunning(const QStringList& paths, int timeoutMs, QDeadlineTimer whileStarting = {});

    bool start();
    // Starts listening on a thread of its own, for a program whose window is not built yet:
    // requests are taken and held, their senders told now and then that the program is
    // still starting. Blocks only while the server begins listening.
    bool startHeld();
    // Back on the calling thread (the one that called startHeld), its own thread joined;
    // the held requests are answered and handed on from the next event-loop turn.
    void release();

    // A connection whose request is not complete after this long is closed.
    static constexpr int kIdleTimeoutMs = 5000;
    // The sign of life a held request's sender gets, and how often.
    static constexpr char kStartingBeat = '.';
    static constexpr int kStartingBeatMs = 500;
    // A sender that saw a sign of life waits this long for the next one.
    static constexpr int kStartingSilenceMs = 4 * kStartingBeatMs;

signals:
    void filesReceived(const QStringList& paths);

private:
    struct Connection
    {
        QByteArray buffer;
        QTimer* idle = nullptr;
    };

    struct Held
    {
        QPointer<QLocalSocket> socket;
        QStringList paths;
    };

    void acceptConnections();
    void readRequest(QLocalSocket* socket);
    void hold(QLocalSocket* socket, const QList<QStringList>& requests);
    void beat();
    void deliverHeld();
    void drop(QLocalSocket* socket);
    // Back on the thread that called startHeld, the start thread joined.
    void takeBack();

    QLocalServer* m_server = nullptr;
    QHash<QLocalSocket*, Connection> m_connections;
    std::unique_ptr<QThread> m_startThread;
    bool m_holding = false;
    QList<Held> m_held;
    QTimer* m_beat = nullptr;
};

} // namespace ryx
