#include "model/secrets/SecretStore.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

#include <qt6keychain/keychain.h>

namespace ryx {

namespace {

Q_LOGGING_CATEGORY(lcSecrets, "kelvane.secrets")

// Jobs are never parented to the caller: a keychain call still in flight must outlive a
// closed dialog, so each job deletes itself once finished and the callback is dropped
// when its context is gone.
void run(QKeychain::Job* job, const QString& name, QObject* context, SecretStore::Callback done,
         std::function<QString(QKeychain::Job*)> secretOf, bool missingIsDone = false)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(name);
    QPointer<QObject> guard(context);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [guard, hasContext = context != nullptr, name, done = std::move(done),
                      secretOf = std::move(secretOf), missingIsDone](QKeychain::Job* finished) {
        SecretStore::Result result;
        switch (finished->error()) {
        case QKeychain::NoError:
            result.status = SecretStore::Status::Ok;
            if (secretOf)
                result.secret = secretOf(finished);
            break;
        case QKeychain::EntryNotFound:
            result.status = missingIsDone ? SecretStore::Status::Ok : SecretStore::Status::NotFound;
            break;
        default:
            result.status = SecretStore::Status::Unavailable;
            result.error = finished->errorString();
            // The keychain's own text names the service and the key, never the secret.
            qCWarning(lcSecrets).noquote() << "keychain entry" << name << "not reached:" << result.error;
            break;
        }
        if (!done || (hasContext && !guard))
            return;
        done(result);
    });
    job->start();
}

} // namespace

QString SecretStore::serviceName()
{
    return QCoreApplication::applicationName();
}

void SecretStore::read(const QString& name, QObject* context, Callback done)
{
    auto* job = new QKeychain::ReadPasswordJob(serviceName());
    run(job, name, context, std::move(done),
        [](QKeychain::Job* finished) { return static_cast<QKeychain::ReadPasswordJob*>(finished)->textData(); });
}

void SecretStore::write(const QString& name, const QString& secret, QObject* context, Callback done)
{
    auto* job = new QKeychain::WritePasswordJob(serviceName());
    job->setTextData(secret);
    run(job, name, context, std::move(done), {});
}

void SecretStore::remove(const QString& name, QObject* context, Callback done)
{
    // Keychains differ on removing what is not there; either way nothing is stored now.
    run(new QKeychain::DeletePasswordJob(serviceName()), name, context, std::move(done), {}, true);
}

} // namespace ryx
