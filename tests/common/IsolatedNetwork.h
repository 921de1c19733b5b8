#pragma once

#include <QNetworkInterface>
#include <QStringList>
#include <QTest>

// Tests that use the real mDNS group would reach the real network when run by hand
// outside the test launcher's private namespace; they fail instead.
namespace ryx::test {

// The names of the interfaces other than loopback; empty inside the launcher's namespace.
inline QStringList realNetworkInterfaces()
{
    QStringList names;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        if (!interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            names.append(interface.name());
    }
    return names;
}

} // namespace ryx::test

#define KELVANE_REQUIRE_ISOLATED_NETWORK()                                                                    \
    do {                                                                                                      \
        const QStringList realInterfaces_ = ryx::test::realNetworkInterfaces();                               \
        if (!realInterfaces_.isEmpty())                                                                       \
            QFAIL(qPrintable(QStringLiteral("refusing to use the real network (interfaces: %1); run this "    \
                                            "test through ctest, whose launcher isolates it")                 \
                                 .arg(realInterfaces_.join(QStringLiteral(", ")))));                          \
    } while (false)
