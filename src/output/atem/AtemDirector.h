#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>

namespace ryx {

class AtemClient;
class KelvaneEngine;

// The port a stored "atemPort" (text or number) names: 9910 when it is absent, empty, 0
// or not a number. The Preferences connection test tries the same one.
quint16 atemPortFromSetting(const QVariant& value);

// Keeps one switcher session open while switcher control is on and cuts the switcher's
// program bus when a cue that asks for it goes live. A cut that cannot be sent gives one
// warning, and no more until a cut reaches a connected switcher or the settings reconnect.
// While a switcher is set and not connected a new session is tried now and then, so one
// switched on after the program is taken up without a visit to the settings.
class AtemDirector : public QObject {
    Q_OBJECT

public:
    static constexpr int kRetryIntervalMs = 10000;

    enum class Link { Off, Connecting, Connected, Retrying };
    Q_ENUM(Link)

    // The engine is not owned and must outlive the director.
    explicit AtemDirector(KelvaneEngine* engine, QObject* parent = nullptr);

    // Reads atemEnabled, atemHost and atemPort; when on with a host, starts a new session.
    void reloadSettings();
    // Off while switcher control is off or has no host; Retrying once a session failed or
    // went unanswered, until one connects.
    Link link() const;
    // Test seam: how long after a failed session the next is tried.
    void setRetryIntervalMs(int ms) { retryTimer_.setInterval(ms); }

signals:
    void warning(const QString& message);
    void linkChanged(ryx::AtemDirector::Link link);

private:
    void onLiveChanged();
    void onClientStatus(int status);
    void retry();

    KelvaneEngine* engine_ = nullptr;
    AtemClient* client_ = nullptr; // made on first need, then kept
    QString host_;
    quint16 port_ = 0;
    QTimer retryTimer_;
    Link link_ = Link::Off;
    bool enabled_ = false;
    bool warned_ = false;
    bool failedOnce_ = false; // since the settings last started a session
};

} // namespace ryx
