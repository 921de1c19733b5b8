#pragma once

#include <QAudioDevice>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>

class QMediaDevices;

namespace ryx {

// The audio roles; their settings words come from audioRoleName.
enum OutputRole : int {
    FrontOfHouse = 0,
    StageMonitor = 1,
    Binaural = 2,
};

// "foh", "monitor", "binaural"; any other value "foh".
QString audioRoleName(int role);

// Which system output plays what: the three roles and the translation languages mapped to
// device ids, the spatial switch and the per-language azimuths, all in the settings store
// and read again on every query. Devices are named only by their QAudioDevice id.
//
// Qt's PulseAudio back-end keeps the device lists current without announcing changes, so
// beside audioOutputsChanged the router compares the id lists every 500 ms; both feed the
// 400 ms debounce. The same poll announces a changed input list (inputDevicesChanged),
// for whoever watches capture devices. GUI thread only.
class AudioRouter : public QObject {
    Q_OBJECT

public:
    static AudioRouter* instance();

    QList<QAudioDevice> outputDevices() const;
    static QString roleDisplayName(int role);

    QByteArray roleDeviceId(int role) const;
    void setRoleDevice(int role, const QByteArray& id);
    QAudioDevice outputById(const QByteArray& id) const;
    // Nothing assigned: the system default for front of house, a null device otherwise.
    // An assigned device that is not connected gives a null device.
    QAudioDevice deviceForRole(int role) const;
    // Front of house falls back to the system default output and says so in fellBack.
    QAudioDevice playbackDevice(int role, bool* fellBack = nullptr) const;
    bool isAssignedDeviceMissing(int role) const;
    void reportFohFallback();

    QAudioDevice translationDevice(const QString& language) const;
    void setTranslationDevice(const QString& language, const QByteArray& id);
    void removeTranslationLanguage(const QString& language);
    QMap<QString, QByteArray> translationRoutes() const;

    double azimuth(const QString& key) const;
    void setAzimuth(const QString& key, double degrees);

    bool isSpatialEnabled() const;
    void setSpatialEnabled(bool enabled);

    // Trimmed and lower-cased; empty unless it is 1 to 16 letters, digits, '-' or '_', so
    // a language can never address another settings key.
    static QString normalizedLanguage(const QString& language);

signals:
    void changed();
    void devicesChanged();
    void fohFallbackChanged(bool fellBack);
    void inputDevicesChanged();

private:
    AudioRouter();
    void pollDevices();
    void settleDevices();

    QMediaDevices* m_mediaDevices = nullptr;
    QTimer m_debounce;
    QTimer m_poll;
    QList<QByteArray> m_outputIds;
    QList<QByteArray> m_inputIds;
    bool m_fohFellBack = false;
};

} // namespace ryx
