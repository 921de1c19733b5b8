#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace ryx {

// Keys and tokens of the program, kept in the system keychain under the application's
// name as the service and the secret's name as the key; never in a plain file, so a
// keychain that does not answer is reported, not worked around. Every operation runs
// asynchronously and reports once to its callback on the caller's thread, unless the
// context object is gone by then. Needs a running event loop.
class SecretStore {
public:
    enum class Status {
        Ok,          // read: the secret is in `secret`; write: stored; remove: none is left
        NotFound,    // read: nothing is stored under the name
        Unavailable, // no keychain answered, or it refused; `error` says why
    };

    struct Result {
        Status status = Status::Unavailable;
        QString secret;
        QString error;
    };

    using Callback = std::function<void(const Result&)>;

    static void read(const QString& name, QObject* context, Callback done);
    // An empty secret is stored as such; remove takes a secret away.
    static void write(const QString& name, const QString& secret, QObject* context, Callback done);
    static void remove(const QString& name, QObject* context, Callback done);

    // QCoreApplication::applicationName().
    static QString serviceName();
};

} // namespace ryx
