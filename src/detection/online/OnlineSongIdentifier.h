#pragma once

#include "services/ServiceRequest.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace ryx {

// A song named by the language model from a transcript; empty title when it named none.
struct SongIdentification {
    QString title;
    QString artist;
    double confidence = 0.0;
};

// Asks a language model to name the song behind a partial transcript: through the web
// gateway when the signed-in account holds a usable token, else straight to the messages
// API with the operator's own key. The key lives in the keychain; its cached copy keeps
// canIdentify() synchronous and is never logged. It goes only over https to the build's
// API origin, never through a redirect off that origin. GUI thread only.
class OnlineSongIdentifier : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(const SongIdentification&)>;

    static constexpr int kShortestTranscript = 12;
    static constexpr int kDirectTimeoutMs = 8000;

    explicit OnlineSongIdentifier(QObject* parent = nullptr);
    ~OnlineSongIdentifier() override;

    // Calls done exactly once: at once when there is nothing to ask, else from the event
    // loop when the reply has been handled. Nothing is called once this object is gone.
    void identify(const QString& transcript, Callback done);
    bool canIdentify() const;

    // Tests only, never a setting: another API origin (a non-https one is given no key),
    // the certificates to trust for it and a shorter time-out. Applies to later requests.
    using Endpoint = ServiceRequest::Endpoint;
    static void overrideEndpointForTests(const Endpoint& endpoint);
    static void restoreBuildEndpoint();
    static QByteArray buildBaseUrl();

private:
    void identifyDirect(const QByteArray& body, const QString& key, Callback done);

    QNetworkAccessManager* network_ = nullptr;
    std::shared_ptr<int> alive_; // the gateway outlives this object; its callbacks check this
};

// The operator's key as last read from the keychain (trimmed; empty when none is stored).
QString anthropicKey();
// Reads the key into the cache, moving a copy still kept in the settings into the
// keychain first; then calls loaded (when context still lives). Needs an event loop.
void loadAnthropicKey(QObject* context, std::function<void()> loaded = {});
// Name of the key in the keychain and of the setting an earlier version kept it in.
QString anthropicKeySecretName();

// The untrusted-text envelope around text handed to a model.
QString wrapUntrusted(const QString& text, const QString& source);
QByteArray buildIdentifyRequest(const QString& transcript);
SongIdentification parseMessagesReply(const QByteArray& bytes);
SongIdentification parseIdentification(const QString& text);

} // namespace ryx
