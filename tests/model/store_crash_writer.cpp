// Child process of the crash tests, killed with SIGKILL by its parent.
//   loop <db>: opens the store and writes a song, the running order, a large value and a
//              counter, in that order, again and again, printing each counter once it is
//              committed.
//   hold <db>: starts a large write transaction, lets it spill into the file, prints
//              "held" and waits to be killed with the transaction open.
//   quarantine <db> <step>, restore <db> <step>: opens the store (which quarantines a
//              damaged file) or restores the newest backup, and kills itself with SIGKILL
//              when the file work reaches the StoreSafety::Step numbered <step>.
#include "model/service/Cue.h"
#include "model/service/Song.h"
#include "model/store/Store.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <csignal>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int loop(const QString& path)
{
    ryx::Store store(path, ryx::StoreSafety(path, 10, 14, 524288000));
    if (!store.open())
        return 2;
    const QList<ryx::Song> songs = store.loadSongs();
    ryx::Song song = songs.isEmpty() ? ryx::Song() : songs.first();
    song.title = u"Crash"_s;
    int counter = store.loadValue(u"crashCounter"_s).toInt();
    std::printf("ready\n");
    std::fflush(stdout);
    const QString filler(1 << 18, u'f');
    QList<ryx::Cue> cues;
    for (int c = 0; c < 40; ++c) {
        ryx::Cue cue;
        for (int s = 0; s < 8; ++s) {
            ryx::Slide slide;
            slide.lines = {u"Line of lyrics number %1 for cue %2"_s.arg(s).arg(c)};
            cue.slides.append(slide);
        }
        cues.append(cue);
    }
    for (;;) {
        ++counter;
        song.rev = counter;
        store.saveSong(song);
        for (ryx::Cue& cue : cues)
            cue.title = QString::number(counter);
        store.saveRunningOrder(cues);
        // A large value keeps each commit busy long enough for kills to land inside it.
        store.putValue(u"crashBlob"_s, QString::number(counter) + u':' + filler);
        store.putValue(u"crashCounter"_s, QString::number(counter));
        if (store.loadValue(u"crashCounter"_s) != QString::number(counter))
            return 3;
        std::printf("%d\n", counter);
        std::fflush(stdout);
    }
}

int hold(const QString& path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"hold"_s);
        db.setDatabaseName(path);
        if (!db.open())
            return 2;
        QSqlQuery query(db);
        // A tiny page cache makes SQLite write changed pages into the file before the
        // commit, so the file is only whole again once the journal is rolled back.
        query.exec(u"PRAGMA cache_size=1"_s);
        query.exec(u"BEGIN"_s);
        query.prepare(u"UPDATE kv SET json=?"_s);
        query.addBindValue(QString(300000, u'z'));
        if (!query.exec())
            return 3;
        std::printf("held\n");
        std::fflush(stdout);
        QThread::sleep(600);
    }
    return 0;
}

int dieAt(const QString& mode, const QString& path, int step)
{
    ryx::StoreSafety safety(path, 10, 14, 524288000);
    safety.setStepHook([step](ryx::StoreSafety::Step reached) {
        if (static_cast<int>(reached) == step)
            std::raise(SIGKILL);
    });
    ryx::Store store(path, safety);
    if (mode == "quarantine"_L1)
        store.open();
    else
        store.restoreLatestBackup();
    return 4; // the step was never reached
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && (args[1] == "quarantine"_L1 || args[1] == "restore"_L1))
        return dieAt(args[1], args[2], args[3].toInt());
    if (args.size() != 3)
        return 1;
    if (args[1] == "loop"_L1)
        return loop(args[2]);
    if (args[1] == "hold"_L1)
        return hold(args[2]);
    return 1;
}
