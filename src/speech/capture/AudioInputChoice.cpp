/*
 * Resolves the saved input preference against the devices present now. Both functions ask
 * QMediaDevices afresh and keep nothing between calls, so two calls in a row can differ when a
 * device comes or goes.
 */
#include "speech/capture/AudioInputChoice.h"

#include <QByteArray>
#include <QList>
#include <QMediaDevices>
#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

QAudioDevice chooseAudioInput(bool* fellBack)
{
    const QByteArray wanted = QSettings().value(u"detection/audioInputId"_s).toString().toUtf8();
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    const QAudioDevice fallback = QMediaDevices::defaultAudioInput();

    // Starts from the default's id, which a wanted id replaces only when it is found in the list.
    // With no saved id, fell stays false.
    QByteArray chosen = fallback.id();
    bool fell = false;
    if (!wanted.isEmpty()) {
        const bool connected = std::any_of(inputs.cbegin(), inputs.cend(),
                                           [&](const QAudioDevice& input) { return input.id() == wanted; });
        if (connected) {
            chosen = wanted;
        } else {
            fell = true;
            const QString described = fallback.isNull() ? u"(none)"_s : u"\"%1\""_s.arg(fallback.description());
            qWarning("detection: preferred input \"%s\" is not connected -- using the system default %s",
                     wanted.constData(), qUtf8Printable(described));
        }
    }
    if (fellBack)
        *fellBack = fell;
    // The id is looked up in the same list it was checked against; the return after the loop
    // serves a default that the list lacks.
    for (const QAudioDevice& input : inputs) {
        if (input.id() == chosen)
            return input;
    }
    return fallback;
}

bool isAudioInputListed(const QByteArray& id)
{
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    return std::any_of(inputs.cbegin(), inputs.cend(), [&id](const QAudioDevice& input) { return input.id() == id; });
}

} // namespace ryx
