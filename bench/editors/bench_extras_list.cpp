// The extras download dialog rebuilding its list of 200 packages in four categories. As a
// change of the manager's state does it (BM_RebuildList): the same packages, their rows
// brought up to date. As a manifest with other packages does it (BM_RebuildNewList): the
// rows made, the old ones deleted and the new ones shown, timed from the rebuild's start to
// the end of the loop's next turn. "of60Hz" is the share of a 60 Hz frame (16.7 ms) one
// rebuild takes (printed as a rate: 100m is a tenth). Wall-clock time: a frame is missed by
// the clock.
#include "common/FakeGateway.h"
#include "common/FrameShare.h"
#include "common/WidgetBenchMain.h"
#include "editors/ExtrasDownloadDialog.h"
#include "extras/ExtrasManager.h"
#include "services/AccountSession.h"
#include "services/GatewayClient.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using ryx::ExtrasDownloadDialog;
using ryx::ExtrasManager;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;

namespace {

constexpr int kPackages = 200;

QByteArray manifestOf(int count, const QByteArray& base, const QString& edition = {})
{
    const QString categories[] = {u"Bible"_s, u"Themes"_s, u"Runtime"_s, u"Media"_s};
    QJsonArray packages;
    for (int i = 0; i < count; ++i) {
        const QString id = u"package-%1"_s.arg(i);
        const QJsonObject file{{u"url"_s, QString::fromLatin1(base) + u"/files/"_s + id},
                               {u"path"_s, id + u".bin"_s},
                               {u"sizeBytes"_s, 1000}};
        packages.append(QJsonObject{{u"id"_s, id},
                                    {u"name"_s, u"Package number %1 with a name of some length%2"_s.arg(i).arg(edition)},
                                    {u"category"_s, categories[i % 4]},
                                    {u"summary"_s, u"What package %1 holds, in one line"_s.arg(i)},
                                    {u"sizeBytes"_s, double(i + 1) * 1048576},
                                    {u"files"_s, QJsonArray{file}}});
    }
    return QJsonDocument(QJsonObject{{u"packages"_s, packages}}).toJson(QJsonDocument::Compact);
}

void BM_RebuildList(benchmark::State& state)
{
    FakeGateway fake;
    if (!fake.start()) {
        state.SkipWithError(qPrintable(fake.error()));
        return;
    }
    ryx::GatewayClient::overrideEndpointForTests({fake.baseUrl(), {FakeGateway::certificate()}, 30000});
    ryx::AccountSession::instance().setSignedIn(u"bench@example.org"_s, u"tok-bench"_s);
    fake.enqueueFor(u"/v1/extras/manifest"_s, FakeReply::json(manifestOf(kPackages, fake.baseUrl())));
    {
        ExtrasDownloadDialog dialog;
        dialog.resize(900, 700);
        QEventLoop loop;
        QObject::connect(dialog.manager(), &ExtrasManager::stateChanged, &loop, &QEventLoop::quit);
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        dialog.show();
        loop.exec();
        if (dialog.manager()->packages().size() != kPackages) {
            state.SkipWithError("the manifest did not arrive");
        } else {
            QCoreApplication::processEvents();
            for (auto _ : state) {
                dialog.rebuildPackageList();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QCoreApplication::processEvents();
            }
            ryx::bench::setOf60Hz(state);
            state.counters["packages"] = double(dialog.manager()->packages().size());
        }
    }
    ryx::AccountSession::instance().signOut();
    ryx::GatewayClient::restoreBuildEndpoint();
}
BENCHMARK(BM_RebuildList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RebuildNewList(benchmark::State& state)
{
    FakeGateway fake;
    if (!fake.start()) {
        state.SkipWithError(qPrintable(fake.error()));
        return;
    }
    ryx::GatewayClient::overrideEndpointForTests({fake.baseUrl(), {FakeGateway::certificate()}, 30000});
    ryx::AccountSession::instance().setSignedIn(u"bench@example.org"_s, u"tok-bench"_s);
    {
        ExtrasDownloadDialog dialog;
        dialog.resize(900, 700);
        dialog.show();
        QCoreApplication::processEvents();
        // The dialog's own rebuild on a change of state, with its start on the clock.
        QObject::disconnect(dialog.manager(), SIGNAL(stateChanged()), &dialog, nullptr);
        QElapsedTimer clock;
        QObject::connect(dialog.manager(), &ExtrasManager::stateChanged, &dialog, [&] {
            clock.start();
            dialog.rebuildPackageList();
        });
        int edition = 0;
        for (auto _ : state) {
            // Names that differ from the shown ones every time: no row can stay.
            fake.enqueueFor(u"/v1/extras/manifest"_s,
                            FakeReply::json(manifestOf(kPackages, fake.baseUrl(), u" (%1)"_s.arg(++edition))));
            QEventLoop loop;
            QObject::connect(dialog.manager(), &ExtrasManager::stateChanged, &loop, &QEventLoop::quit);
            QTimer::singleShot(15000, &loop, &QEventLoop::quit);
            clock.invalidate();
            dialog.manager()->fetchManifest();
            loop.exec();
            if (!clock.isValid() || dialog.manager()->packages().size() != kPackages) {
                state.SkipWithError("the manifest did not arrive");
                break;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        }
        ryx::bench::setOf60Hz(state);
        state.counters["packages"] = double(dialog.manager()->packages().size());
    }
    ryx::AccountSession::instance().signOut();
    ryx::GatewayClient::restoreBuildEndpoint();
}
BENCHMARK(BM_RebuildNewList)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
