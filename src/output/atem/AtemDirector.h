#pragma once

#include <QObject>
#include <QString>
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
class AtemDirector : public QObject {
    Q_OBJECT

public:
    // The engine is not owned and must outlive the director.
    explicit AtemDirector(KelvaneEngine* engine, QObject* parent = nullptr);

    // Reads atemEnabled, atemHost and atemPort; when on with a host, starts a new session.
    void reloadSettings();

signals:
    void warning(const QString& message);

private:
    void onLiveChanged();

    KelvaneEngine* engine_ = nullptr;
    AtemClient* client_ = nullptr; // made on first need, then kept
    bool enabled_ = false;
    bool warned_ = false;
};

} // namespace ryx
