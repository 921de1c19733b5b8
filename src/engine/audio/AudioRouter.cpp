/*
 * Maps output roles and translation languages to audio devices, keeping the choices in QSettings
 * and resolving them against the devices connected at the time of the query. Setters write the
 * store and then emit changed, upon which listeners ask again. Device changes arrive from a Qt
 * signal or from the poll, pass through one restartable debounce timer and end in settleDevices,
 * which updates the front-of-house fallback flag before announcing them. Language names go through
 * normalizedLanguage before they become part of a settings key.
 */
#include "engine/audio/AudioRouter.h"

#include <QMediaDevices>
#include <QSettings>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kDebounceMs = 400;
constexpr int kPollMs = 500;
constexpr qsizetype kMaxLanguageLength = 16;

const QString kLanguagesKey = u"audio/translationLanguages"_s;
const QString kSpatialKey = u"audio/spatial"_s;

// Role values outside the enum get the same key as front of house, because audioRoleName falls
// back to that word. Changing those words would orphan assignments already stored.
QString roleKey(int role)
{
    return u"audio/role/"_s + audioRoleName(role);
}

QString translationKey(const QString& language)
{
    return u"audio/translation/"_s + language;
}

QString azimuthKey(const QString& language)
{
    return u"audio/azimuth/"_s + language;
}

// The ids keep the order of the device list, which the change detection relies on when it compares
// two lists.
QList<QByteArray> idsOf(const QList<QAudioDevice>& devices)
{
    QList<QByteArray> ids;
    ids.reserve(devices.size());
    for (const QAudioDevice& device : devices)
        ids.append(device.id());
    return ids;
}

} // namespace

QString audioRoleName(int role)
{
    switch (role) {
    case StageMonitor:
        return u"monitor"_s;
    case Binaural:
        return u"binaural"_s;
    default:
        return u"foh"_s;
    }
}

AudioRouter* AudioRouter::instance()
{
    // Never destroyed: Qt Multimedia's back-end is gone by the time statics are.
    static AudioRouter* router = new AudioRouter();
    return router;
}

AudioRouter::AudioRouter()
    : m_mediaDevices(new QMediaDevices(this))
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDebounceMs);
    connect(&m_debounce, &QTimer::timeout, this, &AudioRouter::settleDevices);
    connect(m_mediaDevices, &QMediaDevices::audioOutputsChanged, this, [this] {
        // Taking over the new list here keeps the next poll from seeing the same change again and
        // restarting the debounce.
        m_outputIds = idsOf(QMediaDevices::audioOutputs());
        m_debounce.start();
    });
    // The first lists are taken before the poll starts, so devices present at launch do not count
    // as a change.
    m_outputIds = idsOf(QMediaDevices::audioOutputs());
    m_inputIds = idsOf(QMediaDevices::audioInputs());
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &AudioRouter::pollDevices);
    m_poll.start();
    // The starting state is recorded without a signal; later, settleDevices announces departures
    // from it.
    m_fohFellBack = isAssignedDeviceMissing(FrontOfHouse);
}

void AudioRouter::pollDevices()
{
    // Qt's cached lists: no server round trip. The order counts, so a device that is
    // unplugged and back between two polls (it comes back last) is still noticed.
    const QList<QByteArray> outputs = idsOf(QMediaDevices::audioOutputs());
    if (outputs != m_outputIds) {
        m_outputIds = outputs;
        // Starting a running timer restarts it, so a burst is announced once, after it ends:
        // changes noticed at 0 ms and 300 ms settle at 700 ms.
        m_debounce.start();
    }
    const QList<QByteArray> inputs = idsOf(QMediaDevices::audioInputs());
    if (inputs != m_inputIds) {
        m_inputIds = inputs;
        // Input changes are passed on straight away, without the debounce that outputs go through.
        emit inputDevicesChanged();
    }
}

void AudioRouter::settleDevices()
{
    // A change the poll has not seen yet (a device back since the last poll) is part of
    // the same burst: settle 400 ms after it.
    const QList<QByteArray> outputs = idsOf(QMediaDevices::audioOutputs());
    if (outputs != m_outputIds) {
        m_outputIds = outputs;
        m_debounce.start();
        return;
    }
    const bool missing = isAssignedDeviceMissing(FrontOfHouse);
    // The fallback signal goes out when the state flips, in either direction. The two signals
    // below go out on each settled burst, even if front of house is unaffected. The flag is
    // updated first, so a listener that calls back in finds it current.
    if (missing != m_fohFellBack) {
        m_fohFellBack = missing;
        if (missing)
            qWarning("audio: the assigned FOH device is not connected -- playing on the system default");
        emit fohFallbackChanged(missing);
    }
    emit devicesChanged();
    emit changed();
}

QList<QAudioDevice> AudioRouter::outputDevices() const
{
    return QMediaDevices::audioOutputs();
}

// Unlike audioRoleName, an unknown role gives an empty string here and not the front-of-house
// text.
QString AudioRouter::roleDisplayName(int role)
{
    switch (role) {
    case FrontOfHouse:
        return u"Front-of-house (FOH)"_s;
    case StageMonitor:
        return u"Stage monitor"_s;
    case Binaural:
        return u"Binaural / headphones"_s;
    default:
        return QString();
    }
}

QByteArray AudioRouter::roleDeviceId(int role) const
{
    return QSettings().value(roleKey(role)).toByteArray();
}

// An empty id removes the assignment instead of storing an empty value. The inner scope ends the
// QSettings object before changed is emitted, since listeners read the store again in response.
void AudioRouter::setRoleDevice(int role, const QByteArray& id)
{
    {
        QSettings settings;
        if (id.isEmpty())
            settings.remove(roleKey(role));
        else
            settings.setValue(roleKey(role), id);
    }
    // The flag follows the new assignment without a signal, so the next settled device change is
    // compared with this choice and not with the previous one.
    if (role == FrontOfHouse)
        m_fohFellBack = isAssignedDeviceMissing(FrontOfHouse);
    emit changed();
}

QAudioDevice AudioRouter::outputById(const QByteArray& id) const
{
    if (id.isEmpty())
        return QAudioDevice();
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    for (const QAudioDevice& device : outputs) {
        if (device.id() == id)
            return device;
    }
    return QAudioDevice();
}

// Tells "nothing assigned" from "assigned but not connected": with no id, front of house gets the
// system default, while a stored id that matches no output gives a null device even for front of
// house. Use playbackDevice where the fallback should be applied.
QAudioDevice AudioRouter::deviceForRole(int role) const
{
    const QByteArray id = roleDeviceId(role);
    if (id.isEmpty())
        return role == FrontOfHouse ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
    return outputById(id);
}

// Monitor and binaural never move to another device: if theirs is missing the result is null and
// fellBack stays false. Front of house, and any other role value, gets the assigned output if
// connected and the system default if not. fellBack is set to true when an assignment exists but
// cannot be met, not when none was made.
QAudioDevice AudioRouter::playbackDevice(int role, bool* fellBack) const
{
    if (fellBack)
        *fellBack = false;
    const QByteArray assigned = roleDeviceId(role);
    if (role == StageMonitor || role == Binaural)
        return assigned.isEmpty() ? QAudioDevice() : outputById(assigned);

    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    const QAudioDevice defaultOutput = QMediaDevices::defaultAudioOutput();
    QByteArray chosen = defaultOutput.id();
    if (!assigned.isEmpty()) {
        if (idsOf(outputs).contains(assigned)) {
            chosen = assigned;
        } else if (fellBack) {
            *fellBack = true;
        }
    }
    if (chosen == defaultOutput.id())
        return defaultOutput;
    for (const QAudioDevice& device : outputs) {
        if (device.id() == chosen)
            return device;
    }
    return defaultOutput;
}

bool AudioRouter::isAssignedDeviceMissing(int role) const
{
    const QByteArray id = roleDeviceId(role);
    return !id.isEmpty() && outputById(id).isNull();
}

// Emits each time it is called while the assigned device is missing, even if the flag was already
// set, so a new playback start repeats the notice. It does not announce a return to normal;
// settleDevices does that.
void AudioRouter::reportFohFallback()
{
    if (!isAssignedDeviceMissing(FrontOfHouse))
        return;
    m_fohFellBack = true;
    emit fohFallbackChanged(true);
}

// Trimming and lower-casing come before the checks, so " PT-br " becomes "pt-br" and outer spaces
// do not count towards the length. A name such as "zh/cn" gives an empty string, since a slash
// would open a sub-group in QSettings. Callers treat empty as "no such language".
QString AudioRouter::normalizedLanguage(const QString& language)
{
    const QString key = language.trimmed().toLower();
    if (key.isEmpty() || key.size() > kMaxLanguageLength)
        return QString();
    for (const QChar c : key) {
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'
            || c == u'_';
        if (!allowed)
            return QString();
    }
    return key;
}

QAudioDevice AudioRouter::translationDevice(const QString& language) const
{
    const QString key = normalizedLanguage(language);
    if (key.isEmpty())
        return QAudioDevice();
    return outputById(QSettings().value(translationKey(key)).toByteArray());
}

// The language joins the stored list even when the id is empty. Clearing a device therefore leaves
// the language listed without one; removeTranslationLanguage takes it off the list.
void AudioRouter::setTranslationDevice(const QString& language, const QByteArray& id)
{
    const QString key = normalizedLanguage(language);
    if (key.isEmpty())
        return;
    {
        QSettings settings;
        QStringList languages = settings.value(kLanguagesKey).toStringList();
        if (!languages.contains(key)) {
            languages.append(key);
            settings.setValue(kLanguagesKey, languages);
        }
        if (id.isEmpty())
            settings.remove(translationKey(key));
        else
            settings.setValue(translationKey(key), id);
    }
    emit changed();
}

void AudioRouter::removeTranslationLanguage(const QString& language)
{
    // An empty key would remove the whole audio/translation group.
    const QString key = normalizedLanguage(language);
    if (key.isEmpty())
        return;
    {
        // The list entry, the device and the azimuth go together, so a language added again later
        // does not inherit its old settings.
        QSettings settings;
        QStringList languages = settings.value(kLanguagesKey).toStringList();
        languages.removeAll(key);
        settings.setValue(kLanguagesKey, languages);
        settings.remove(translationKey(key));
        settings.remove(azimuthKey(key));
    }
    emit changed();
}

QMap<QString, QByteArray> AudioRouter::translationRoutes() const
{
    QSettings settings;
    QMap<QString, QByteArray> routes;
    const QStringList languages = settings.value(kLanguagesKey).toStringList();
    for (const QString& language : languages) {
        // An entry that is no valid key (written by hand) has no device.
        const bool valid = normalizedLanguage(language) == language;
        // Languages without a device stay in the result with an empty id, so the map also serves
        // as the list of known languages.
        routes.insert(language, valid ? settings.value(translationKey(language)).toByteArray()
                                      : QByteArray());
    }
    return routes;
}

double AudioRouter::azimuth(const QString& key) const
{
    const QString language = normalizedLanguage(key);
    if (language.isEmpty())
        return 0.0;
    return QSettings().value(azimuthKey(language), 0.0).toDouble();
}

void AudioRouter::setAzimuth(const QString& key, double degrees)
{
    const QString language = normalizedLanguage(key);
    if (language.isEmpty())
        return;
    if (degrees > 90.0)
        degrees = 90.0;
    // The negated comparison also catches not-a-number, for which any comparison is false: it is
    // stored as -90, while 120 was already cut to 90 above.
    if (!(degrees > -90.0))
        degrees = -90.0;
    QSettings().setValue(azimuthKey(language), degrees);
    emit changed();
}

bool AudioRouter::isSpatialEnabled() const
{
    return QSettings().value(kSpatialKey, false).toBool();
}

void AudioRouter::setSpatialEnabled(bool enabled)
{
    QSettings().setValue(kSpatialKey, enabled);
    emit changed();
}

} // namespace ryx
