#include "model/motion/AutoPlace.h"
#include "model/motion/Easing.h"
#include "model/motion/KeyframeAnimation.h"
#include "model/motion/ObjectMotion.h"
#include "model/motion/TextAnimation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

QJsonObject parse(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("bad fixture %s: %s", json.constData(), qPrintable(error.errorString()));
    return document.object();
}

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray compact(const QJsonValue& value)
{
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
}

} // namespace

class MotionJsonTest : public QObject {
    Q_OBJECT

private slots:
    void easingRead_data();
    void easingRead();
    void easingWrite_data();
    void easingWrite();
    void animationRead();
    void animationWrite();
    void textAnimation_data();
    void textAnimation();
    void objectMotion_data();
    void objectMotion();
    void fullMotionRoundTrips();
    void autoPlace_data();
    void autoPlace();
};

void MotionJsonTest::easingRead_data()
{
    QTest::addColumn<QByteArray>("json"); // the easing value, as the one element of an array
    QTest::addColumn<QList<double>>("numbers");
    const QList<double> linear{0, 0, 1, 1};
    QTest::newRow("name") << QByteArray(R"(["expoOut"])") << QList<double>{0.16, 1, 0.3, 1};
    QTest::newRow("backOut") << QByteArray(R"(["backOut"])") << QList<double>{0.34, 1.56, 0.64, 1};
    QTest::newRow("name in wrong case") << QByteArray(R"(["EaseIn"])") << linear;
    QTest::newRow("unknown name") << QByteArray(R"(["bounce"])") << linear;
    QTest::newRow("four numbers") << QByteArray(R"([[0.1,0.2,0.3,0.4]])") << QList<double>{0.1, 0.2, 0.3, 0.4};
    QTest::newRow("non-number element") << QByteArray(R"([[0.1,"x",null,0.4]])") << QList<double>{0.1, 0, 0, 0.4};
    QTest::newRow("three numbers") << QByteArray(R"([[0.1,0.2,0.3]])") << linear;
    QTest::newRow("five numbers") << QByteArray(R"([[0.1,0.2,0.3,0.4,0.5]])") << linear;
    QTest::newRow("number") << QByteArray(R"([0.5])") << linear;
    QTest::newRow("object") << QByteArray(R"([{"x1":0.5}])") << linear;
    QTest::newRow("null") << QByteArray(R"([null])") << linear;
}

void MotionJsonTest::easingRead()
{
    QFETCH(QByteArray, json);
    QFETCH(QList<double>, numbers);
    const Easing easing = easingFromJson(QJsonDocument::fromJson(json).array().at(0));
    QCOMPARE(QList<double>({easing.x1, easing.y1, easing.x2, easing.y2}), numbers);
}

void MotionJsonTest::easingWrite_data()
{
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("linear") << QList<double>{0, 0, 1, 1} << QByteArray(R"(["linear"])");
    QTest::newRow("easeIn") << QList<double>{0.42, 0, 1, 1} << QByteArray(R"(["easeIn"])");
    QTest::newRow("easeOut") << QList<double>{0, 0, 0.58, 1} << QByteArray(R"(["easeOut"])");
    QTest::newRow("easeInOut") << QList<double>{0.42, 0, 0.58, 1} << QByteArray(R"(["easeInOut"])");
    QTest::newRow("expoOut") << QList<double>{0.16, 1, 0.3, 1} << QByteArray(R"(["expoOut"])");
    QTest::newRow("backOut") << QList<double>{0.34, 1.56, 0.64, 1} << QByteArray(R"(["backOut"])");
    QTest::newRow("near miss") << QList<double>{0.16, 1, 0.3, 0.99} << QByteArray(R"([[0.16,1,0.3,0.99]])");
}

void MotionJsonTest::easingWrite()
{
    QFETCH(QList<double>, numbers);
    QFETCH(QByteArray, written);
    const Easing easing{numbers[0], numbers[1], numbers[2], numbers[3]};
    QCOMPARE(compact(easingToJson(easing)), written);
    const bool named = written.startsWith("[\"");
    QCOMPARE(easingName(easing).isEmpty(), !named);
    QCOMPARE(easingByName(easingName(easing)).has_value(), named);
    QVERIFY(easingFromJson(easingToJson(easing)) == easing);
}

void MotionJsonTest::animationRead()
{
    const KeyframeAnimation animation = keyframeAnimationFromJson(parse(R"({
        "preset": "rise",
        "tracks": [
            {"property": "Opacity", "keyframes": [{"time": 0, "value": 1}]},
            {"keyframes": [{"time": 0, "value": 1}]},
            7,
            {"property": "scale", "keyframes": [
                {"time": 2, "value": 20, "easing": "easeIn"},
                {"time": 1, "value": 10, "easing": "bogus"},
                {"time": 1, "value": 11, "easing": [0.1, 0.2]},
                "not a keyframe",
                {"time": "3", "value": null}
            ]},
            {"property": "blur"}
        ]})"));
    QCOMPARE(animation.preset, u"rise"_s);
    QCOMPARE(animation.tracks.size(), 2); // the capitalised and the nameless tracks are dropped

    const KeyframeTrack& scale = animation.tracks.at(0);
    QCOMPARE(scale.property, KeyframeProperty::Scale);
    // Put in time order, keyframes at one time keeping their order; the non-object and the
    // mistyped numbers read as time 0, value 0.
    QList<double> times, values;
    for (const Keyframe& keyframe : scale.keyframes) {
        times << keyframe.time;
        values << keyframe.value;
    }
    QCOMPARE(times, QList<double>({0, 0, 1, 1, 2}));
    QCOMPARE(values, QList<double>({0, 0, 10, 11, 20}));
    for (qsizetype i = 0; i < 4; ++i)
        QVERIFY(scale.keyframes.at(i).easing == Easing::linear()); // missing or malformed
    QVERIFY(scale.keyframes.at(4).easing == Easing::easeIn());

    QCOMPARE(animation.tracks.at(1).property, KeyframeProperty::Blur);
    QVERIFY(animation.tracks.at(1).keyframes.isEmpty());

    QVERIFY(keyframeAnimationFromJson(parse(R"({"tracks": {"property": "scale"}})")).tracks.isEmpty());
    QCOMPARE(keyframeAnimationFromJson(parse(R"({"preset": 3})")).preset, QString());
}

void MotionJsonTest::animationWrite()
{
    KeyframeAnimation animation;
    animation.tracks = {KeyframeTrack(KeyframeProperty::MaskBottom,
                                      {{0.5, 0, Easing::expoOut()}, {0.25, 1, {0.16, 1, 0.3, 0.99}}})};
    QCOMPARE(compact(keyframeAnimationToJson(animation)),
             QByteArray(R"({"tracks":[{"keyframes":[{"easing":[0.16,1,0.3,0.99],"time":0.25,"value":1},)"
                        R"({"easing":"expoOut","time":0.5,"value":0}],"property":"maskBottom"}]})"));

    animation.preset = u"wipeDown"_s;
    const QJsonObject written = keyframeAnimationToJson(animation);
    QCOMPARE(written.value("preset"_L1).toString(), u"wipeDown"_s);
    const KeyframeAnimation back = keyframeAnimationFromJson(written);
    QCOMPARE(back.preset, animation.preset);
    QVERIFY(keyframeAnimationsEqual(back, animation));

    QCOMPARE(compact(keyframeAnimationToJson({})), QByteArray(R"({"tracks":[]})"));
}

void MotionJsonTest::textAnimation_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<double>>("timing"); // duration, stagger, delay
    QTest::addColumn<QString>("easing");
    QTest::newRow("empty") << QByteArray("{}") << 0 << 1 << QList<double>{0.4, 0.03, 0} << u"easeOut"_s;
    QTest::newRow("all set") << QByteArray(R"({"unit":"word","style":"blur","duration":1,"stagger":0.5,)"
                                           R"("delay":2,"easing":"linear"})")
                             << 1 << 4 << QList<double>{1, 0.5, 2} << u"linear"_s;
    QTest::newRow("unknown words") << QByteArray(R"({"unit":"Word","style":"spin"})") << 0 << 1
                                   << QList<double>{0.4, 0.03, 0} << u"easeOut"_s;
    QTest::newRow("fade") << QByteArray(R"({"style":"fade"})") << 0 << 0 << QList<double>{0.4, 0.03, 0} << u"easeOut"_s;
    QTest::newRow("negative timing") << QByteArray(R"({"duration":-1,"stagger":-0.1,"delay":-2})") << 0 << 1
                                     << QList<double>{0, 0, 0} << u"easeOut"_s;
    QTest::newRow("mistyped timing") << QByteArray(R"({"duration":"1","stagger":true,"delay":null})") << 0 << 1
                                     << QList<double>{0.4, 0.03, 0} << u"easeOut"_s;
    // A present but malformed easing is linear, not the default.
    QTest::newRow("malformed easing") << QByteArray(R"({"easing":[1,2,3]})") << 0 << 1
                                      << QList<double>{0.4, 0.03, 0} << u"linear"_s;
}

void MotionJsonTest::textAnimation()
{
    QFETCH(QByteArray, json);
    QFETCH(int, unit);
    QFETCH(int, style);
    QFETCH(QList<double>, timing);
    QFETCH(QString, easing);
    const TextAnimation animation = textAnimationFromJson(parse(json));
    QCOMPARE(int(animation.unit), unit);
    QCOMPARE(int(animation.style), style);
    QCOMPARE(QList<double>({animation.duration, animation.stagger, animation.delay}), timing);
    QCOMPARE(easingName(animation.easing), easing);

    const QJsonObject written = textAnimationToJson(animation);
    QCOMPARE(written.keys(), QStringList({u"delay"_s, u"duration"_s, u"easing"_s, u"stagger"_s, u"style"_s, u"unit"_s}));
    QCOMPARE(compact(textAnimationToJson(textAnimationFromJson(written))), compact(written));
}

void MotionJsonTest::objectMotion_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("empty") << QByteArray("{}") << QByteArray("{}");
    QTest::newRow("origin group") << QByteArray(R"({"origin":"group"})") << QByteArray(R"({"origin":"group"})");
    QTest::newRow("origin in wrong case") << QByteArray(R"({"origin":"Group"})") << QByteArray("{}");
    QTest::newRow("origin not text") << QByteArray(R"({"origin":true})") << QByteArray("{}");
    QTest::newRow("empty change") << QByteArray(R"({"change":{}})") << QByteArray(R"({"change":{}})");
    QTest::newRow("change not an object") << QByteArray(R"({"change":1})") << QByteArray(R"({"change":{}})");
    QTest::newRow("change parts") << QByteArray(R"({"change":{"out":{},"text":[]}})")
                                  << QByteArray(R"({"change":{"out":{"tracks":[]},"text":{"delay":0,"duration":0.4,)"
                                                R"("easing":"easeOut","stagger":0.03,"style":"rise","unit":"character"}}})");
    QTest::newRow("blocks not objects") << QByteArray(R"({"in":5,"out":null,"loop":"x"})")
                                        << QByteArray(R"({"in":{"tracks":[]},"loop":{"tracks":[]},"out":{"tracks":[]}})");
}

void MotionJsonTest::objectMotion()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, written);
    const ObjectMotion motion = objectMotionFromJson(parse(json));
    QCOMPARE(compact(objectMotionToJson(motion)), written);
    QCOMPARE(motion.isEmpty(), written == "{}" || written == R"({"origin":"group"})");
}

void MotionJsonTest::fullMotionRoundTrips()
{
    const QByteArray json = R"({"change":{"in":{"preset":"fade","tracks":[{"keyframes":[)"
                            R"({"easing":"linear","time":0.08,"value":0},{"easing":"easeOut","time":0.3,"value":1}],)"
                            R"("property":"opacity"}]}},)"
                            R"("in":{"tracks":[{"keyframes":[{"easing":"linear","time":0,"value":-1},)"
                            R"({"easing":[0.2,0.1,0.3,1],"time":0.5,"value":0}],"property":"shiftY"}]},)"
                            R"("loop":{"tracks":[{"keyframes":[{"easing":"linear","time":0,"value":0},)"
                            R"({"easing":"easeInOut","time":2,"value":360}],"property":"rotation"}]},)"
                            R"("origin":"group",)"
                            R"("out":{"preset":"defocus","tracks":[]},)"
                            R"("text":{"delay":0.1,"duration":0.3,"easing":"backOut","stagger":0.05,"style":"drop","unit":"word"}})";
    const ObjectMotion motion = objectMotionFromJson(parse(json));
    QVERIFY(motion.in && motion.out && motion.loop && motion.text && motion.change && motion.originGroup);
    QVERIFY(motion.change->in && !motion.change->out && !motion.change->text);
    QCOMPARE(compact(objectMotionToJson(motion)), json);
}

void MotionJsonTest::autoPlace_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<int>("axes");
    QTest::addColumn<QList<double>>("padding");
    QTest::addColumn<int>("pin");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("empty") << QByteArray("{}") << QStringList() << 0 << QList<double>{0, 0, 0, 0} << 0 << 0.0
                           << QByteArray(R"({"axes":"both","padding":{"bottom":0,"leading":0,"top":0,"trailing":0},"targets":[]})");
    // A pin without thickness places no band, but both are written once a pin is set.
    QTest::newRow("pin only") << QByteArray(R"({"pin":"top"})") << QStringList() << 0 << QList<double>{0, 0, 0, 0} << 1
                              << 0.0
                              << QByteArray(R"({"axes":"both","padding":{"bottom":0,"leading":0,"top":0,"trailing":0},)"
                                            R"("pin":"top","targets":[],"thickness":0})");
    QTest::newRow("thickness without pin") << QByteArray(R"({"thickness":6,"pin":""})") << QStringList() << 0
                                           << QList<double>{0, 0, 0, 0} << 0 << 6.0
                                           << QByteArray(R"({"axes":"both","padding":{"bottom":0,"leading":0,"top":0,)"
                                                         R"("trailing":0},"targets":[]})");
    QTest::newRow("everything") << QByteArray(R"({"targets":["a",3,"b"],"axes":"vertical","pin":"trailing",)"
                                              R"("thickness":4,"padding":{"top":1,"leading":2,"bottom":3,"trailing":"x"}})")
                                << QStringList{u"a"_s, QString(), u"b"_s} << 2 << QList<double>{1, 2, 3, 0} << 4 << 4.0
                                << QByteArray(R"({"axes":"vertical","padding":{"bottom":3,"leading":2,"top":1,"trailing":0},)"
                                              R"("pin":"trailing","targets":["a","","b"],"thickness":4})");
    QTest::newRow("words in wrong case") << QByteArray(R"({"axes":"Vertical","pin":"Bottom","padding":7})") << QStringList()
                                         << 0 << QList<double>{0, 0, 0, 0} << 0 << 0.0
                                         << QByteArray(R"({"axes":"both","padding":{"bottom":0,"leading":0,"top":0,)"
                                                       R"("trailing":0},"targets":[]})");
    QTest::newRow("horizontal, leading") << QByteArray(R"({"axes":"horizontal","pin":"leading","targets":"a"})")
                                         << QStringList() << 1 << QList<double>{0, 0, 0, 0} << 3 << 0.0
                                         << QByteArray(R"({"axes":"horizontal","padding":{"bottom":0,"leading":0,"top":0,)"
                                                       R"("trailing":0},"pin":"leading","targets":[],"thickness":0})");
}

void MotionJsonTest::autoPlace()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, targets);
    QFETCH(int, axes);
    QFETCH(QList<double>, padding);
    QFETCH(int, pin);
    QFETCH(double, thickness);
    QFETCH(QByteArray, written);
    const AutoPlace place = autoPlaceFromJson(parse(json));
    QCOMPARE(place.targets, targets);
    QCOMPARE(int(place.axes), axes);
    QCOMPARE(QList<double>({place.padding.top, place.padding.leading, place.padding.bottom, place.padding.trailing}),
             padding);
    QCOMPARE(int(place.pin), pin);
    QCOMPARE(place.thickness, thickness);
    QCOMPARE(compact(autoPlaceToJson(place)), written);
}

QTEST_GUILESS_MAIN(MotionJsonTest)
#include "tst_motion_json.moc"
