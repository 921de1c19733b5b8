// The per-output records in the settings (what an unwritten, foreign or damaged value
// reads as, and the bytes written), the screen-model lookups and edits of the screen
// setup, and the order in which an edit of a record is committed and announced.
#include "engine/screens/ScreenModelEdits.h"
#include "output/OutputBus.h"
#include "output/OutputSettings.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Every id in outputIds becomes an assignment with a default mode, in the order given. Fields not
// set here keep the defaults of Screen.
Screen screen(const QString& id, const QString& name, ScreenRole role, const QStringList& outputIds = {})
{
    Screen s;
    s.id = id;
    s.name = name;
    s.role = role;
    for (const QString& outputId : outputIds)
        s.outputAssignments.append({outputId, {}});
    return s;
}

// The name equals the id, as in a record read for an id that was never written.
Output output(const QString& id)
{
    Output o;
    o.id = id;
    o.name = id;
    return o;
}

// "<screen id>:<output ids>" per screen, e.g. "audience-main:a,b".
QStringList layout(const ScreenModel& model)
{
    // Screens and assignments keep their order in the model, so a comparison also catches
    // something put in the wrong place. A screen without outputs gives its id and a bare colon.
    QStringList result;
    for (const Screen& s : model.screens) {
        QStringList ids;
        for (const OutputAssignment& assignment : s.outputAssignments)
            ids.append(assignment.outputID);
        result.append(s.id + u':' + ids.join(u','));
    }
    return result;
}

} // namespace

// The tests share the application's settings and the process-wide OutputBus. The settings are
// emptied between tests; a connection to the bus has to be dropped by the test that made it.
class OutputSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // A default-constructed QSettings takes its location from these two names, so they must be set
    // before init() first clears it.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }
    // Runs before each data row too, so a value stored by one row can't be read by the next, and
    // "never written" really finds nothing.
    void init() { QSettings().clear(); }

    void readBack_data();
    void readBack();
    void storedBytesAreCompactJson();
    void lookups();
    void uniqueScreenName_data();
    void uniqueScreenName();
    void reinsertOutput_data();
    void reinsertOutput();
    void idForSelection_data();
    void idForSelection();
    void editWritesThenAnnouncesOnce();
};

// Three outcomes: a missing or empty value gives the default record for the id asked for, an
// object gives its own fields, and anything else gives a record with empty id and name.
void OutputSettingsTest::readBack_data()
{
    // "No value" needs a mark of its own because an empty value is a separate case, stored as such
    // by the second row.
    QTest::addColumn<QByteArray>("stored"); // raw setting bytes; "-" for none
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("never written") << QByteArray("-") << u"stage"_s << u"stage"_s << true;
    QTest::newRow("empty value") << QByteArray() << u"stage"_s << u"stage"_s << true;
    QTest::newRow("record of its own id") << QByteArray(R"({"id":"audience-2","name":"Left","enabled":false})")
                                          << u"audience-2"_s << u"Left"_s << false;
    // A missing id is not filled in from the settings key: reading "stage" gives an empty id here.
    QTest::newRow("record without id") << QByteArray(R"({"name":"Left"})") << QString() << u"Left"_s << true;
    // This parses as JSON but is an array; the next row doesn't parse at all. Both give the same
    // record, still enabled but without the "stage" id that a missing value would get.
    QTest::newRow("no JSON object") << QByteArray("[1,2]") << QString() << QString() << true;
    QTest::newRow("no JSON at all") << QByteArray("{oops") << QString() << QString() << true;
}

void OutputSettingsTest::readBack()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    if (stored != "-")
        QSettings().setValue(u"screen/output/stage"_s, stored);

    // The id asked for is "stage" in every row, so the "audience-2" row shows that a stored id
    // wins over the key.
    const Output read = readOutputSettings(u"stage"_s);
    QCOMPARE(read.id, id);
    QCOMPARE(read.name, name);
    QCOMPARE(read.enabled, enabled);
    // No row stores these three fields, so they must come back as defaults, with the hidden layers
    // unset rather than an empty list.
    QCOMPARE(read.kind, OutputKind::Hdmi);
    QCOMPARE(read.fullscreenMode, FullscreenMode::BorderlessFullscreen);
    QVERIFY(!read.hiddenLayers);
}

void OutputSettingsTest::storedBytesAreCompactJson()
{
    // Stored under the id given, not the record's own: reading "stage" gives "audience-2".
    Output record = output(u"audience-2"_s);
    // Fractions such as 0.97 have no exact binary form, so the comparison at the end also shows
    // that numbers survive being written as text.
    record.cornerPin = CornerPin{{0.01, 0.02}, {0.99, 0}, {1, 1}, {0, 0.97}};
    record.colorAdjustments = ColorAdjustments{0.1, 1.2, 0.9};
    record.hiddenLayers = QStringList{u"media"_s, u"props"_s};
    record.mirrorProgram = true;
    writeOutputSettings(u"stage"_s, record);

    const QByteArray bytes = QSettings().value(u"screen/output/stage"_s).toByteArray();
    QVERIFY(!bytes.contains('\n'));
    // The expected bytes come from outputToJson too, so this fixes the compact format. The key
    // names id, name and enabled are held by the raw rows of readBack.
    QCOMPARE(bytes, QJsonDocument(outputToJson(record)).toJson(QJsonDocument::Compact));
    QVERIFY(!QSettings().contains(u"screen/output/audience-2"_s));

    const Output read = readOutputSettings(u"stage"_s);
    QCOMPARE(read.id, u"audience-2"_s);
    // Comparing the JSON forms covers every field that outputToJson writes.
    QCOMPARE(outputToJson(read), outputToJson(record));
}

void OutputSettingsTest::lookups()
{
    // "b" is on the stage screen first and then on an audience screen too.
    ScreenModel model;
    // The screen lookups take the first match in screen order, so "b" belongs to s1 with the stage
    // role, although a1 lists it as well.
    model.screens = {screen(u"s1"_s, u"Stage Main"_s, ScreenRole::Stage, {u"b"_s}),
                     screen(u"a1"_s, u"Audience Main"_s, ScreenRole::Audience, {u"a"_s, u"b"_s})};
    // The order matters: findOutputIndex gives the position in this list, which is 1 for "b".
    model.outputs = {output(u"a"_s), output(u"b"_s), output(u"loose"_s)};

    QCOMPARE(findOutputIndex(model, u"b"_s), std::optional<int>(1));
    QCOMPARE(findOutputIndex(model, u"gone"_s), std::nullopt);
    QCOMPARE(roleOfOutput(model, u"b"_s), std::optional<ScreenRole>(ScreenRole::Stage));
    QCOMPARE(screenIdOfOutput(model, u"b"_s), u"s1"_s);
    QCOMPARE(roleOfOutput(model, u"a"_s), std::optional<ScreenRole>(ScreenRole::Audience));
    // An output that no screen carries has no role and no screen.
    QCOMPARE(roleOfOutput(model, u"loose"_s), std::nullopt);
    QCOMPARE(screenIdOfOutput(model, u"loose"_s), QString());

    setOutputKind(model, u"b"_s, int(OutputKind::Ndi));
    QCOMPARE(model.outputs[1].kind, OutputKind::Ndi);
    // Copied after the change to Ndi, so the loop below shows that an unknown id alters no output
    // and leaves that change in place.
    const ScreenModel before = model;
    setOutputKind(model, u"gone"_s, int(OutputKind::Placeholder));
    for (qsizetype i = 0; i < model.outputs.size(); ++i)
        QCOMPARE(outputToJson(model.outputs[i]), outputToJson(before.outputs[i]));
}

// A role's first name ends in "Main"; once that is taken, the lowest free "Screen n" from 2
// upwards is used. Names are compared across screens of all roles.
void OutputSettingsTest::uniqueScreenName_data()
{
    QTest::addColumn<QStringList>("audienceNames");
    QTest::addColumn<QStringList>("stageNames");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty model") << QStringList() << QStringList() << int(ScreenRole::Audience) << u"Audience Main"_s;
    QTest::newRow("default and 2 taken") << QStringList{u"Audience Main"_s, u"Audience Screen 2"_s} << QStringList()
                                         << int(ScreenRole::Audience) << u"Audience Screen 3"_s;
    // The number is not the screen count plus one: two screens would give 3, which is taken, while
    // 2 is free.
    QTest::newRow("gap before 3") << QStringList{u"Audience Main"_s, u"Audience Screen 3"_s} << QStringList()
                                  << int(ScreenRole::Audience) << u"Audience Screen 2"_s;
    QTest::newRow("stage screen blocks the audience name")
        << QStringList() << QStringList{u"Audience Main"_s} << int(ScreenRole::Audience) << u"Audience Screen 2"_s;
    QTest::newRow("other role's default is no obstacle")
        << QStringList{u"Audience Main"_s} << QStringList() << int(ScreenRole::Stage) << u"Stage Main"_s;
    QTest::newRow("confidence") << QStringList() << QStringList{u"Confidence Main"_s} << int(ScreenRole::Confidence)
                                << u"Confidence Screen 2"_s;
}

void OutputSettingsTest::uniqueScreenName()
{
    QFETCH(QStringList, audienceNames);
    QFETCH(QStringList, stageNames);
    QFETCH(int, role);
    QFETCH(QString, expected);
    ScreenModel model;
    for (const QString& name : audienceNames)
        model.screens.append(screen(name, name, ScreenRole::Audience));
    for (const QString& name : stageNames)
        model.screens.append(screen(name, name, ScreenRole::Stage));
    // The ryx:: is needed: inside the class the plain name finds the test method, which hides the
    // free function.
    QCOMPARE(ryx::uniqueScreenName(model, ScreenRole(role)), expected);
}

void OutputSettingsTest::reinsertOutput_data()
{
    QTest::addColumn<QString>("outputId");
    QTest::addColumn<QString>("screenId");
    QTest::addColumn<int>("role");
    QTest::addColumn<QStringList>("expected");

    // The model holds "a" on the audience screen a1, and a stage screen s1 with "s".
    const QStringList start{u"a1:a"_s, u"s1:s"_s};
    // A known id changes nothing: "a" is neither moved to s1 nor assigned a second time.
    QTest::newRow("id already in the model") << u"a"_s << u"s1"_s << int(ScreenRole::Stage) << start;
    // A screen that still exists wins over the role: x lands on the stage screen s1 although the
    // role given is Audience.
    QTest::newRow("its screen still there") << u"x"_s << u"s1"_s << int(ScreenRole::Audience)
                                            << QStringList{u"a1:a"_s, u"s1:s,x"_s};
    QTest::newRow("its screen gone, role has one") << u"x"_s << u"gone"_s << int(ScreenRole::Stage)
                                                   << QStringList{u"a1:a"_s, u"s1:s,x"_s};
    // A new screen goes at the end and takes the id that was asked for; with an empty id, as in
    // the next row, the id is made from the role.
    QTest::newRow("no screen of the role") << u"x"_s << u"mv"_s << int(ScreenRole::Multiview)
                                           << QStringList{u"a1:a"_s, u"s1:s"_s, u"mv:x"_s};
    QTest::newRow("no screen of the role, no id") << u"x"_s << QString() << int(ScreenRole::Confidence)
                                                  << QStringList{u"a1:a"_s, u"s1:s"_s, u"confidence-main:x"_s};
}

void OutputSettingsTest::reinsertOutput()
{
    QFETCH(QString, outputId);
    QFETCH(QString, screenId);
    QFETCH(int, role);
    QFETCH(QStringList, expected);
    ScreenModel model;
    model.screens = {screen(u"a1"_s, u"Audience Main"_s, ScreenRole::Audience, {u"a"_s}),
                     screen(u"s1"_s, u"Confidence Main"_s, ScreenRole::Stage, {u"s"_s})};
    model.outputs = {output(u"a"_s), output(u"s"_s)};
    const OutputAssignmentMode mode{OutputAssignmentKind::EdgeBlend, u"wall"_s, 12};

    Output removed = output(outputId);
    // Differs from the id so that the record put back can be told from one already in the model.
    removed.name = u"Put back"_s;
    ryx::reinsertOutput(model, removed, screenId, mode, ScreenRole(role));

    QCOMPARE(layout(model), expected);
    const qsizetype outputCount = outputId == "a"_L1 ? 2 : 3;
    QCOMPARE(model.outputs.size(), outputCount);
    // In the row for "a" the record passed in is named "Put back", so finding "a" here shows that
    // the existing output was not overwritten.
    QCOMPARE(model.outputs.first().name, u"a"_s);
    // Nothing was inserted in that row: the last output is still "s", and the assignment of "a"
    // has its default mode, so the checks below don't apply.
    if (outputCount == 2)
        return;
    QCOMPARE(model.outputs.last().name, u"Put back"_s);
    // The assignment keeps its mode wherever it lands.
    for (const Screen& s : std::as_const(model.screens)) {
        for (const OutputAssignment& assignment : s.outputAssignments) {
            // The layout comparison has already shown that the assignment exists, so this loop
            // can't pass by finding none.
            if (assignment.outputID == outputId) {
                QCOMPARE(assignment.mode.kind, OutputAssignmentKind::EdgeBlend);
                QCOMPARE(assignment.mode.group, u"wall"_s);
                QCOMPARE(assignment.mode.blendPercent, 12.0);
            }
        }
    }
    // A third screen exists only in the rows whose role had no screen, Multiview and Confidence,
    // hence the two names below.
    if (model.screens.size() == 3) {
        const Screen& made = model.screens.last();
        QCOMPARE(int(made.role), role);
        // The stage screen already carries the confidence default name.
        QCOMPARE(made.name, role == int(ScreenRole::Confidence) ? u"Confidence Screen 2"_s : u"MultiView Main"_s);
        QCOMPARE(made.visibleLayers, (LayerSet{Layer::Background, Layer::Slide, Layer::Media, Layer::Props,
                                               Layer::Messages}));
        // The source list stays unset even on a new multiview screen.
        QVERIFY(!made.multiviewSourceScreenIDs);
    }
}

// A selected output wins; otherwise a mirror number from 0 up gives "<role>-mirror-<n>", and -1
// means no mirror and leaves the plain role.
void OutputSettingsTest::idForSelection_data()
{
    QTest::addColumn<QString>("selectedOutput");
    QTest::addColumn<QString>("role");
    QTest::addColumn<int>("mirror");
    QTest::addColumn<QString>("expected");

    QTest::newRow("start") << QString() << u"audience"_s << -1 << u"audience"_s;
    QTest::newRow("mirror 2") << QString() << u"audience"_s << 2 << u"audience-mirror-2"_s;
    QTest::newRow("stage mirror 0") << QString() << u"stage"_s << 0 << u"stage-mirror-0"_s;
    QTest::newRow("output beats role and mirror") << u"stage-3"_s << u"audience"_s << 2 << u"stage-3"_s;
}

void OutputSettingsTest::idForSelection()
{
    QFETCH(QString, selectedOutput);
    QFETCH(QString, role);
    QFETCH(int, mirror);
    QFETCH(QString, expected);
    QCOMPARE(outputIdForSelection(selectedOutput, role, mirror), expected);
}

void OutputSettingsTest::editWritesThenAnnouncesOnce()
{
    Output stored = output(u"stage"_s);
    stored.displayUUID = u"uuid-7"_s;
    stored.stageThemeID = u"theme-dark"_s;
    writeOutputSettings(u"stage"_s, stored);

    // A listener re-reads the record when told, so it must already be written then.
    QStringList seen;
    // Created after the record is first written, so it counts the announcements of the edits
    // alone.
    QSignalSpy spy(OutputBus::instance(), &OutputBus::changed);
    // Kept for the disconnect below: the lambda holds a reference to the local list, while its
    // context object outlives this function.
    const QMetaObject::Connection connection =
        connect(OutputBus::instance(), &OutputBus::changed, this, [&seen](const QString& id) {
            // An unset mirrorProgram counts as off, so an announcement sent before the write would
            // leave "stage=off" in the list.
            seen.append(id + u'=' + (readOutputSettings(id).mirrorProgram.value_or(false) ? u"on"_s : u"off"_s));
        });
    editOutputSettings(u"stage"_s, [](Output& record) { record.mirrorProgram = true; });
    disconnect(connection);

    // Checked without running an event loop: the announcement has arrived by the time
    // editOutputSettings returns.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toString(), u"stage"_s);
    QCOMPARE(seen, QStringList{u"stage=on"_s});
    // Fields the edit did not touch are written back as read.
    const Output read = readOutputSettings(u"stage"_s);
    QCOMPARE(read.displayUUID, u"uuid-7"_s);
    QCOMPARE(read.stageThemeID, u"theme-dark"_s);

    // An edit of an id never written starts from the default record.
    editOutputSettings(u"audience-mirror-1"_s, [](Output& record) { record.enabled = false; });
    // The stored record starts with enabled true and its id taken from the key, so false here can
    // only come from the edit.
    const Output mirror = readOutputSettings(u"audience-mirror-1"_s);
    QCOMPARE(mirror.id, u"audience-mirror-1"_s);
    QCOMPARE(mirror.enabled, false);
    // The spy is still connected, unlike the lambda: one announcement for each of the two edits.
    QCOMPARE(spy.count(), 2);
}

// Settings, models and the bus need no windows, so a core application without a display is enough.
QTEST_GUILESS_MAIN(OutputSettingsTest)
#include "tst_outputsettings.moc"
