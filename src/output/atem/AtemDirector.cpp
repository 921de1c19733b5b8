/*
 * Turns live cues into switcher cuts and looks after the session they need. reloadSettings starts
 * or closes the client's session, the client's status signal feeds onClientStatus, and that
 * derives the link and runs the retry timer, whose ticks start the next session. failedOnce_ holds
 * the link at Retrying while each new attempt passes through Disconnected and Connecting, until
 * one connects.
 */
#include "output/atem/AtemDirector.h"

#include "engine/KelvaneEngine.h"
#include "output/atem/AtemClient.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr quint16 kDefaultPort = 9910;

} // namespace

quint16 atemPortFromSetting(const QVariant& value)
{
    // Large numbers wrap: 75446 gives 9910, and 65536 gives 0, which falls back to the default
    // just as text that is no number does.
    const auto port = quint16(value.toUInt() % 65536u);
    return port == 0 ? kDefaultPort : port;
}

AtemDirector::AtemDirector(KelvaneEngine* engine, QObject* parent)
    : QObject(parent)
    , engine_(engine)
{
    if (engine_)
        connect(engine_, &KelvaneEngine::liveChanged, this, &AtemDirector::onLiveChanged);
    retryTimer_.setInterval(kRetryIntervalMs);
    connect(&retryTimer_, &QTimer::timeout, this, &AtemDirector::retry);
    reloadSettings();
}

AtemDirector::Link AtemDirector::link() const
{
    return link_;
}

void AtemDirector::onClientStatus(int status)
{
    Link link = Link::Off;
    if (enabled_ && !host_.isEmpty()) {
        if (status == AtemClient::Connected) {
            link = Link::Connected;
            failedOnce_ = false;
            retryTimer_.stop();
        } else if (status == AtemClient::SocketError || failedOnce_) {
            // An error or an unanswered hello: the session stays open for a late answer,
            // and a new one is tried on the timer.
            link = Link::Retrying;
            failedOnce_ = true;
            // A running timer is left alone, because starting it again would push the next attempt
            // back.
            if (!retryTimer_.isActive())
                retryTimer_.start();
        } else {
            link = Link::Connecting;
        }
    }
    // Attempts that leave the link at Retrying emit nothing.
    if (link == link_)
        return;
    link_ = link;
    emit linkChanged(link);
}

void AtemDirector::retry()
{
    if (!client_ || !enabled_ || host_.isEmpty() || client_->status() == AtemClient::Connected) {
        retryTimer_.stop();
        return;
    }
    // Replaces the open session, so an answer to the previous hello counts only until this tick.
    client_->connectTo(host_, port_);
}

void AtemDirector::reloadSettings()
{
    const QSettings settings;
    enabled_ = settings.value("atemEnabled"_L1, false).toBool();
    const QString host = settings.value("atemHost"_L1).toString().trimmed();
    const quint16 port = atemPortFromSetting(settings.value("atemPort"_L1));

    // Host, port and flags are set before close or connectTo, whose status signals run
    // onClientStatus at once and read them.
    host_ = enabled_ ? host : QString();
    port_ = port;
    failedOnce_ = false;
    retryTimer_.stop();
    if (host_.isEmpty()) {
        if (client_)
            client_->close();
        // Called directly because there may be no client yet, or one already Disconnected that
        // emits nothing.
        onClientStatus(AtemClient::Disconnected);
        return;
    }
    if (!client_) {
        client_ = new AtemClient(this);
        connect(client_, &AtemClient::statusChanged, this, &AtemDirector::onClientStatus);
    }
    warned_ = false;
    client_->connectTo(host_, port_);
}

void AtemDirector::onLiveChanged()
{
    if (!enabled_ || !engine_)
        return;
    const Cue* cue = engine_->liveCue();
    if (!cue || !cue->atemTrigger)
        return;
    const AtemTrigger& trigger = *cue->atemTrigger;
    // A trigger with neither an input nor a macro asks for nothing, so it must not use up the
    // warning.
    if (trigger.programInput <= 0 && trigger.macroSlot < 0)
        return;

    if (client_ && client_->status() == AtemClient::Connected) {
        warned_ = false;
        // Macros are not sent: only a program input is cut to.
        if (trigger.programInput > 0)
            client_->cutToInput(trigger.programInput);
        return;
    }
    if (warned_)
        return;
    warned_ = true;
    emit warning(u"\u201C%1\u201D asked the switcher to cut, but the ATEM is not connected."_s.arg(cue->title));
}

} // namespace ryx
