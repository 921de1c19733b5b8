// The level measures, the voice-activity gate, the scene classifier over whole seconds, the
// six-window hysteresis with its log text, and the gate's settings as stored.
#include "speech/VadSettings.h"
#include "speech/audio/AudioLevels.h"
#include "speech/audio/AudioSceneClassifier.h"
#include "speech/audio/AudioSceneHistory.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

#include <atomic>
#include <cmath>
#include <limits>
#include <numbers>
#include <thread>

using namespace Qt::StringLiterals;
using namespace ryx;

using Samples = std::vector<float>;

namespace {

constexpr int rate = 16000;
// The signals below change level only at multiples of this, so at 16 kHz a measured step never
// mixes two levels. One second holds 50 steps.
constexpr int step = 320; // 20 ms at 16 kHz

Samples constant(int count, float value)
{
    return Samples(std::size_t(count), value);
}

// Alternating 20 ms blocks of a steady level and silence, starting loud: a level that jumps
// from step to step the way syllables do, with a variation of exactly 1.
Samples gated(int count, float level)
{
    Samples samples(std::size_t(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        // Even-numbered steps are loud. Over an even number of steps half the samples are loud, so
        // the level of the whole is the given level divided by the square root of 2: 0.03 measures
        // as about 0.0212.
        if ((i / step) % 2 == 0)
            samples[std::size_t(i)] = level;
    }
    return samples;
}

// The amplitude is the peak, so the level is about 0.707 of it. At 440 Hz a step holds 8.8 cycles,
// not a whole number, so step levels differ slightly and the tests of steady tones allow a
// tolerance of 0.05.
Samples tone(int count, float amplitude, double frequency)
{
    Samples samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        samples[std::size_t(i)] =
            float(amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / rate));
    return samples;
}

// One constant level per 20 ms step.
Samples stepped(const QList<float>& levels)
{
    Samples samples;
    for (const float level : levels)
        samples.insert(samples.end(), std::size_t(step), level);
    return samples;
}

// The pattern of step levels repeated over one second (50 steps).
QList<float> repeated(const QList<float>& pattern)
{
    QList<float> levels;
    // Patterns of two or five levels fit 50 steps a whole number of times, so the second has
    // exactly the mean and deviation of a single pattern.
    for (int i = 0; i < 16000 / step; ++i)
        levels.append(pattern[i % pattern.size()]);
    return levels;
}

// Parts follow each other without padding, so one that is not a multiple of a step shifts the step
// boundaries of those after it.
Samples joined(std::initializer_list<Samples> parts)
{
    Samples samples;
    for (const Samples& part : parts)
        samples.insert(samples.end(), part.begin(), part.end());
    return samples;
}

// The next representable float upwards. Moving a limit by this smallest amount shows whether a
// comparison includes equality, which a rounder number could not.
float above(float value)
{
    return std::nextafter(value, std::numeric_limits<float>::infinity());
}

// The neighbour towards zero, so it is smaller only for positive values.
float below(float value)
{
    return std::nextafter(value, 0.0f);
}

// Letters other than S and M count as idle, so a typing error in a scene string passes as silence
// instead of failing.
AudioScene sceneOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'S':
        return AudioScene::churchSpeech;
    case 'M':
        return AudioScene::worshipMusic;
    default:
        return AudioScene::idle;
    }
}

// Pushes one scene per letter (I idle, S speech, M music); each transition as
// "from>to@frame" with the scenes' names.
QStringList pushAll(AudioSceneHistory& history, const QString& letters)
{
    // Pushes that change nothing add no entry, so an empty list means the scene held throughout.
    // Four M on a new history give the single entry idle>worshipMusic@4.
    QStringList transitions;
    for (const QChar letter : letters) {
        if (const auto transition = history.push(sceneOf(letter)))
            transitions.append(u"%1>%2@%3"_s.arg(audioSceneName(transition->from),
                                                 audioSceneName(transition->to))
                                   .arg(transition->frameCount));
    }
    return transitions;
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills a table,
// and the slot of the same name without the suffix then runs once for each row, fetching columns
// by name, so names and types must agree between the two.
class TestAudioScene : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A default-constructed QSettings finds its store by these two names, so they must be set
        // before the settings tests run. Those tests delete the detection group, which makes names
        // of the tests' own necessary.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }

    void rms_data()
    {
        QTest::addColumn<Samples>("samples");
        QTest::addColumn<double>("expected");
        QTest::newRow("no samples") << Samples{} << 0.0;
        QTest::newRow("constant") << constant(16000, 0.006f) << double(0.006f);
        // A plain mean would cancel to 0; squaring first keeps the size of both samples.
        QTest::newRow("sign ignored") << Samples{-2.0f, 2.0f} << 2.0;
        // The mean of the squares is (9 + 16) / 2 = 12.5.
        QTest::newRow("3 and 4") << Samples{3.0f, 4.0f} << std::sqrt(12.5);
        // 400 Hz fits one second in whole cycles, so the mean square of the sine is one half.
        QTest::newRow("full-scale tone") << tone(16000, 1.0f, 400.0) << std::sqrt(0.5);
    }

    void rms()
    {
        QFETCH(Samples, samples);
        QFETCH(double, expected);
        // The comparison is relative, so the row expecting 0 demands exactly 0, while the others
        // allow for float rounding.
        QCOMPARE(rmsLevel(samples), float(expected));
    }

    // The measure is the deviation of the step levels divided by their mean. Rows with a tolerance
    // of 0 expect a plain 0 where no ratio can be formed, or silence.
    void variation_data()
    {
        QTest::addColumn<Samples>("samples");
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("no samples") << Samples{} << rate << 0.0 << 0.0;
        // 1279 samples hold only three complete steps. Their levels do jump, but fewer than four
        // steps count as no variation at all.
        QTest::newRow("three steps and one sample short")
            << gated(4 * step - 1, 0.02f) << rate << 0.0 << 0.0;
        QTest::newRow("four steps on and off") << gated(4 * step, 0.02f) << rate << 1.0 << 1e-6;
        QTest::newRow("one second on and off") << gated(16000, 0.02f) << rate << 1.0 << 1e-6;
        // The 319 trailing samples are fifty times louder than the blocks before them; counted as
        // a step, they would push the result well away from 1.
        QTest::newRow("short tail ignored")
            << joined({gated(4 * step, 0.02f), constant(step - 1, 1.0f)}) << rate << 1.0 << 1e-6;
        // Steps 1, 1, 1, 3: mean 1.5, population deviation sqrt(0.75).
        QTest::newRow("population deviation")
            << stepped({1.0f, 1.0f, 1.0f, 3.0f}) << rate << std::sqrt(0.75) / 1.5 << 1e-6;
        QTest::newRow("constant level") << constant(16000, 0.5f) << rate << 0.0 << 1e-7;
        QTest::newRow("steady tone") << tone(16000, 0.5f, 440.0) << rate << 0.0 << 0.05;
        QTest::newRow("silence") << constant(16000, 0.0f) << rate << 0.0 << 0.0;
        // The ratio of these levels would still be 1. Expecting 0 shows that a mean this small is
        // treated as silence and not divided by.
        QTest::newRow("too quiet to divide by") << gated(16000, 1e-10f) << rate << 0.0 << 0.0;
        QTest::newRow("rate 0") << gated(16000, 0.02f) << 0 << 0.0 << 0.0;
        // 20 ms at 49 samples a second is 0.98 of a sample, which rounds down to an empty step.
        // The result must be 0, not a division by zero or an endless loop.
        QTest::newRow("rate under one sample a step") << gated(16000, 0.02f) << 49 << 0.0 << 0.0;
        QTest::newRow("negative rate") << gated(16000, 0.02f) << -16000 << 0.0 << 0.0;
        // At 8 kHz a step is 160 samples, so each 320-sample block fills two steps.
        QTest::newRow("rate sets the step") << gated(16000, 0.02f) << 8000 << 1.0 << 1e-6;
        // A step is 640 samples here, so the eight blocks form four steps of levels 1, 3, 1, 3:
        // mean 2, deviation 1, variation 0.5. Four is also the fewest steps that are measured.
        QTest::newRow("at 32 kHz a step spans two levels")
            << stepped({1.0f, 1.0f, 3.0f, 3.0f, 1.0f, 1.0f, 3.0f, 3.0f}) << 32000 << 0.5 << 1e-6;
    }

    void variation()
    {
        QFETCH(Samples, samples);
        QFETCH(int, sampleRate);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        const float measured = energyVariation(samples, sampleRate);
        // The tolerance is absolute because a relative one means nothing around 0. A result that
        // is not a number fails too, since its comparison is false.
        QVERIFY2(std::abs(measured - expected) <= tolerance,
                 qPrintable(u"variation %1, expected %2"_s.arg(measured).arg(expected)));
    }

    // The rows follow the order of the decision: a disabled gate passes everything; a level under
    // the floor is refused; a level at or over the ceiling passes; in between, the variation must
    // exceed the speech threshold, 0.25 by default.
    void gate_data()
    {
        QTest::addColumn<Samples>("samples");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<float>("floor");
        QTest::addColumn<float>("ceiling");
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<bool>("passes");
        // Rows that take limits from here depend on the defaults, a floor of 0.006 and a ceiling
        // of 0.04. If those change, check that the signal levels still fall on the intended side.
        const VadSettings d;
        QTest::newRow("disabled, silence") << constant(16000, 0.0f) << false << d.silenceFloor
                                           << d.bypassCeiling << rate << true;
        QTest::newRow("disabled, no samples")
            << Samples{} << false << d.silenceFloor << d.bypassCeiling << rate << true;
        // An empty chunk has level 0 and so falls under the floor. Only the disabled gate above
        // lets one through.
        QTest::newRow("no samples")
            << Samples{} << true << d.silenceFloor << d.bypassCeiling << rate << false;
        QTest::newRow("silence")
            << constant(16000, 0.0f) << true << d.silenceFloor << d.bypassCeiling << rate << false;
        // The loud steps exceed the floor, but the whole chunk measures 0.008 / 1.414, about
        // 0.0057. The floor applies to that overall level, and a variation of 1 does not rescue
        // it.
        QTest::newRow("quiet speech under the floor") << gated(16000, 0.008f) << true << 0.006f
                                                      << d.bypassCeiling << rate << false;
        // A steady level passes only by the ceiling; with the ceiling at the floor, a chunk
        // exactly at the floor gets past the floor (strictly below is silent) and passes.
        QTest::newRow("exactly at the floor")
            << constant(16000, 0.006f) << true << 0.006f << 0.006f << rate << true;
        // Both limits move up by one float, which puts the same chunk strictly below the floor.
        // Together with the row before, this pins the comparison from both sides.
        QTest::newRow("just under the floor")
            << constant(16000, 0.006f) << true << above(0.006f) << above(0.006f) << rate << false;
        QTest::newRow("exactly at the ceiling")
            << constant(16000, 0.04f) << true << d.silenceFloor << 0.04f << rate << true;
        // One float short of the ceiling the variation decides, and a constant level has none.
        QTest::newRow("steady just under the ceiling")
            << constant(16000, below(0.04f)) << true << d.silenceFloor << 0.04f << rate << false;
        // At a level of about 0.071 the ceiling decides alone, so even a steady sound passes.
        QTest::newRow("loud tone") << tone(16000, 0.1f, 440.0) << true << d.silenceFloor
                                   << d.bypassCeiling << rate << true;
        // This tone and the speech in the next row both measure about 0.0212, between the limits.
        // Only the variation tells them apart: under 0.05 here, 1 there.
        QTest::newRow("steady tone between the levels") << tone(16000, 0.03f, 440.0) << true
                                                        << d.silenceFloor << d.bypassCeiling
                                                        << rate << false;
        QTest::newRow("speech between the levels") << gated(16000, 0.03f) << true
                                                   << d.silenceFloor << d.bypassCeiling << rate
                                                   << true;
        // The level is between the limits but the variation counts as 0 under four complete steps,
        // so the chunk is refused. One sample more, in the next row, completes the fourth step.
        QTest::newRow("speech shorter than four steps")
            << gated(4 * step - 1, 0.03f) << true << d.silenceFloor << d.bypassCeiling << rate
            << false;
        QTest::newRow("speech of four steps") << gated(4 * step, 0.03f) << true << d.silenceFloor
                                              << d.bypassCeiling << rate << true;
        // Without a usable rate there is no variation to measure, so a chunk between the limits is
        // refused.
        QTest::newRow("speech at rate 0") << gated(16000, 0.03f) << true << d.silenceFloor
                                          << d.bypassCeiling << 0 << false;
    }

    void gate()
    {
        QFETCH(Samples, samples);
        QFETCH(bool, enabled);
        QFETCH(float, floor);
        QFETCH(float, ceiling);
        QFETCH(int, sampleRate);
        QFETCH(bool, passes);
        // The speech threshold is left at its default; no row varies it.
        VadSettings settings;
        settings.enabled = enabled;
        settings.silenceFloor = floor;
        settings.bypassCeiling = ceiling;
        QCOMPARE(passesVoiceActivity(samples, settings, sampleRate), passes);
    }

    // An empty windowsPerCall means the counts for single calls are not checked, only the total
    // and the remainder.
    void windowCounts_data()
    {
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<QList<int>>("windowsPerCall");
        QTest::addColumn<int>("pending");
        QTest::newRow("one sample short") << QList<int>{15999} << QList<int>{0} << 15999;
        QTest::newRow("one more sample completes it")
            << QList<int>{15999, 1} << QList<int>{0, 1} << 0;
        QTest::newRow("one second") << QList<int>{16000} << QList<int>{1} << 0;
        QTest::newRow("2.5 s") << QList<int>{40000} << QList<int>{2} << 8000;
        // The remainder carries over: the second block completes a window with the first, the
        // fourth with the third, and the fifth is left waiting.
        QTest::newRow("half seconds") << QList<int>{8000, 8000, 8000, 8000, 8000}
                                      << QList<int>{0, 1, 0, 1, 0} << 8000;
        QTest::newRow("empty block") << QList<int>{0} << QList<int>{0} << 0;
        // 150 chunks of 160 samples are 24000: one whole window and half of another.
        QTest::newRow("10 ms chunks") << QList<int>(150, 160) << QList<int>() << 8000;
    }

    void windowCounts()
    {
        QFETCH(QList<int>, blocks);
        QFETCH(QList<int>, windowsPerCall);
        QFETCH(int, pending);
        // One classifier takes all the blocks of a row, because the samples left over from a call
        // live in it.
        AudioSceneClassifier classifier;
        QList<int> counts;
        int total = 0;
        for (const int block : blocks) {
            const auto windows = classifier.classify(gated(block, 0.02f));
            counts.append(int(windows.size()));
            total += int(windows.size());
        }
        if (!windowsPerCall.isEmpty())
            QCOMPARE(counts, windowsPerCall);
        int fed = 0;
        for (const int block : blocks)
            fed += block;
        // However the blocks are cut, the windows depend only on the total fed: 40000 samples give
        // 2 windows and leave 8000 pending.
        QCOMPARE(total, fed / AudioSceneClassifier::windowSamples);
        QCOMPARE(int(classifier.pending.size()), pending);
    }

    // A window under the floor is idle with a feature of 0. Otherwise the feature is the variation
    // of its steps, and the scene is speech from one half upwards and music below that.
    void windowScenes_data()
    {
        QTest::addColumn<Samples>("second");
        QTest::addColumn<float>("floor");
        QTest::addColumn<int>("scene");
        QTest::addColumn<double>("feature");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("silence") << constant(16000, 0.0f) << 0.006f << int(AudioScene::idle) << 0.0
                                 << 0.0;
        // Below the floor the variation is not measured at all, however speech-like.
        QTest::newRow("speech under the floor") << gated(16000, 0.005f) << 0.006f
                                                << int(AudioScene::idle) << 0.0 << 0.0;
        QTest::newRow("speech") << gated(16000, 0.1f) << 0.006f << int(AudioScene::churchSpeech)
                                << 1.0 << 1e-6;
        // The gate would pass this tone for its loudness, but here loudness only rules out idle;
        // the low variation makes it music.
        QTest::newRow("tone") << tone(16000, 0.1f, 440.0) << 0.006f
                              << int(AudioScene::worshipMusic) << 0.0 << 0.05;
        // As in the gate, only a level strictly below the floor is silent. The next row raises the
        // floor by one float and the same second turns idle.
        QTest::newRow("steady level exactly at the floor")
            << constant(16000, 0.006f) << 0.006f << int(AudioScene::worshipMusic) << 0.0 << 1e-6;
        QTest::newRow("steady level just under the floor")
            << constant(16000, 0.006f) << above(0.006f) << int(AudioScene::idle) << 0.0 << 0.0;
        // Steps 1, 1, 1, 1, 3 repeated: mean 1.4, deviation 0.8, a variation of 0.571.
        QTest::newRow("variation above one half")
            << stepped(repeated({0.1f, 0.1f, 0.1f, 0.1f, 0.3f})) << 0.006f
            << int(AudioScene::churchSpeech) << 0.8 / 1.4 << 1e-5;
        // Levels exact in binary, so the variation is exactly 0.5: speech.
        QTest::newRow("variation exactly one half")
            << stepped(repeated({0.125f, 0.375f})) << 0.006f << int(AudioScene::churchSpeech)
            << 0.5 << 0.0;
        // Steps 1, 1, 1, 1, 2 repeated: a variation of 1/3, above the gate's threshold but
        // music here.
        QTest::newRow("variation under one half")
            << stepped(repeated({0.1f, 0.1f, 0.1f, 0.1f, 0.2f})) << 0.006f
            << int(AudioScene::worshipMusic) << 1.0 / 3.0 << 1e-5;
    }

    void windowScenes()
    {
        QFETCH(Samples, second);
        QFETCH(float, floor);
        QFETCH(int, scene);
        QFETCH(double, feature);
        QFETCH(double, tolerance);
        AudioSceneClassifier classifier;
        // The floor belongs to the classifier and must be set before the call that completes a
        // window.
        classifier.silenceFloor = floor;
        const auto windows = classifier.classify(second);
        QCOMPARE(windows.size(), std::size_t(1));
        QCOMPARE(int(windows[0].scene), scene);
        // The window reports the level of the whole second as rmsLevel measures it, not a mean of
        // its step levels.
        QCOMPARE(windows[0].rms, rmsLevel(second));
        QVERIFY2(std::abs(windows[0].feature - feature) <= tolerance,
                 qPrintable(u"feature %1, expected %2"_s.arg(windows[0].feature).arg(feature)));
    }

    // A sample that is not a number spoils the window's measures; it counts as music rather
    // than being dropped or taken for silence.
    void notANumberIsMusic()
    {
        Samples second = tone(16000, 0.1f, 440.0);
        // One such sample makes the sum of squares, and so the level, not a number. Comparisons
        // with it are false, so it is neither under the floor nor at least one half, and music is
        // what remains. Turning a condition round could change that outcome.
        second[5000] = std::numeric_limits<float>::quiet_NaN();
        AudioSceneClassifier classifier;
        const auto windows = classifier.classify(second);
        QCOMPARE(windows.size(), std::size_t(1));
        QCOMPARE(windows[0].scene, AudioScene::worshipMusic);
        QVERIFY(std::isnan(windows[0].feature));
    }

    // Windows come in time order and are cut at whole seconds of the capture, not of the
    // blocks: the second window here starts half-way through the first block.
    void windowsFollowTheCapture()
    {
        AudioSceneClassifier classifier;
        const Samples capture = joined(
            {constant(16000, 0.0f), gated(16000, 0.1f), tone(16000, 0.1f, 440.0)});
        std::vector<SceneWindow> windows;
        // Two blocks of 24000 samples. The first call returns the silent second and keeps 8000
        // samples of speech; the second call completes the speech window and returns the music as
        // well.
        for (std::size_t at = 0; at < capture.size(); at += 24000) {
            const Samples block(capture.begin() + std::ptrdiff_t(at),
                                capture.begin() + std::ptrdiff_t(std::min(at + 24000, capture.size())));
            const auto more = classifier.classify(block);
            windows.insert(windows.end(), more.begin(), more.end());
        }
        QCOMPARE(windows.size(), std::size_t(3));
        QCOMPARE(windows[0].scene, AudioScene::idle);
        QCOMPARE(windows[1].scene, AudioScene::churchSpeech);
        QCOMPARE(windows[2].scene, AudioScene::worshipMusic);
        QVERIFY(classifier.pending.empty());
    }

    // Another scene takes over once it fills at least four of the last six windows. Until then the
    // current one stays, so the letters can be checked by counting the last six at each position.
    void hysteresis_data()
    {
        QTest::addColumn<QString>("scenes");
        QTest::addColumn<QStringList>("transitions");
        QTest::addColumn<int>("current");
        QTest::newRow("alternating one by one")
            << u"SMSMSMSMSMSM"_s << QStringList() << int(AudioScene::idle);
        // The last six windows never hold more than three of either scene, so neither takes over.
        QTest::newRow("alternating three by three")
            << u"SSSMMMSSSMMMSSSMMM"_s << QStringList() << int(AudioScene::idle);
        QTest::newRow("three are not enough") << u"MMM"_s << QStringList() << int(AudioScene::idle);
        QTest::newRow("four in a row")
            << u"MMMM"_s << QStringList{u"idle>worshipMusic@4"_s} << int(AudioScene::worshipMusic);
        // The fourth S arrives as the sixth window, while the first S is still among the last six.
        QTest::newRow("four of six")
            << u"SMSMSS"_s << QStringList{u"idle>churchSpeech@6"_s} << int(AudioScene::churchSpeech);
        // Idle is the starting scene, so filling the history with it is no transition.
        QTest::newRow("silence while idle") << u"IIIIII"_s << QStringList() << int(AudioScene::idle);
        // After seven windows the last six are three M and three I, a tie that keeps the music.
        // The eighth makes it two against four.
        QTest::newRow("music then silence")
            << u"MMMMIIII"_s << QStringList{u"idle>worshipMusic@4"_s, u"worshipMusic>idle@8"_s}
            << int(AudioScene::idle);
        QTest::newRow("music then speech")
            << u"MMMMSSSS"_s
            << QStringList{u"idle>worshipMusic@4"_s, u"worshipMusic>churchSpeech@8"_s}
            << int(AudioScene::churchSpeech);
        // Music never reaches four here. The seventh window pushes out the oldest M and leaves two
        // M against four S.
        QTest::newRow("a fourth speech window among music")
            << u"MMMSSSS"_s << QStringList{u"idle>churchSpeech@7"_s}
            << int(AudioScene::churchSpeech);
        // Once current, more of the same scene is no change.
        QTest::newRow("holding")
            << u"MMMMMMMMMM"_s << QStringList{u"idle>worshipMusic@4"_s}
            << int(AudioScene::worshipMusic);
        // Speech fills at most three of the last six windows, so the music is never displaced.
        QTest::newRow("brief interruptions held")
            << u"MMMMSMSMSMSM"_s << QStringList{u"idle>worshipMusic@4"_s}
            << int(AudioScene::worshipMusic);
    }

    void hysteresis()
    {
        QFETCH(QString, scenes);
        QFETCH(QStringList, transitions);
        QFETCH(int, current);
        AudioSceneHistory history;
        QCOMPARE(pushAll(history, scenes), transitions);
        QCOMPARE(int(history.current()), current);
        // Windows are counted, not transitions.
        QCOMPARE(history.frameCount(), int(scenes.size()));
    }

    void reset()
    {
        AudioSceneHistory history;
        // Ends with three speech and three music windows in the history, one short of a change:
        // the state in which an incomplete reset would show.
        QCOMPARE(pushAll(history, u"SSSSMMM"_s), QStringList{u"idle>churchSpeech@4"_s});
        history.reset();
        QCOMPARE(history.current(), AudioScene::idle);
        QCOMPARE(history.frameCount(), 0);
        QVERIFY(history.orderedHistory().empty());

        // Left-over music in the ring would make the next window a fourth.
        QCOMPARE(pushAll(history, u"M"_s), QStringList());
        // Together with the M pushed before, these make four. The frame number in the result shows
        // that counting started again from zero.
        QCOMPARE(pushAll(history, u"MMM"_s), QStringList{u"idle>worshipMusic@4"_s});

        // Idle is current again after a reset, so silence alone changes nothing.
        history.reset();
        QCOMPARE(pushAll(history, u"IIII"_s), QStringList());
        QCOMPARE(history.frameCount(), 4);
    }

    // The history in the text includes the window that caused the change, listed last. It has
    // fewer than six entries when the change comes early.
    void describe_data()
    {
        QTest::addColumn<QString>("scenes");
        QTest::addColumn<QString>("text");
        QTest::newRow("four seconds of music")
            << u"MMMM"_s
            << u"idle → worshipMusic at frame 4 history=[worshipMusic,worshipMusic,worshipMusic,"
               "worshipMusic]"_s;
        // The ring has wrapped: the oldest of the six comes first.
        QTest::newRow("back to silence")
            << u"MMMMIIII"_s
            << u"worshipMusic → idle at frame 8 history=[worshipMusic,worshipMusic,idle,idle,idle,"
               "idle]"_s;
        // Exactly six windows, so nothing has been overwritten yet and the first idle still leads
        // the list.
        QTest::newRow("speech after other scenes")
            << u"ISMSSS"_s
            << u"idle → churchSpeech at frame 6 history=[idle,churchSpeech,worshipMusic,"
               "churchSpeech,churchSpeech,churchSpeech]"_s;
        QTest::newRow("wrapped twice")
            << u"SSSSMMMMMMMM"_s
            << u"churchSpeech → worshipMusic at frame 8 history=[churchSpeech,churchSpeech,"
               "worshipMusic,worshipMusic,worshipMusic,worshipMusic]"_s;
    }

    void describe()
    {
        QFETCH(QString, scenes);
        QFETCH(QString, text);
        AudioSceneHistory history;
        QString last;
        for (const QChar letter : scenes) {
            // Later transitions replace earlier ones, so rows with two changes, such as MMMMIIII,
            // check the text of the second.
            if (const auto transition = history.push(sceneOf(letter)))
                last = transition->describe();
        }
        QCOMPARE(last, text);
    }

    void describeOddValues()
    {
        // Scenes outside the known values are named idle, both as an endpoint and in the history,
        // where 9 and -1 stand beside the valid 1 for speech.
        const AudioSceneTransition made{AudioScene(7), AudioScene::churchSpeech, {1, 9, -1}, 0};
        QCOMPARE(made.describe(), u"idle → churchSpeech at frame 0 history=[churchSpeech,idle,idle]"_s);
        // An empty history prints as empty brackets.
        const AudioSceneTransition bare{AudioScene::worshipMusic, AudioScene::idle, {}, 12};
        QCOMPARE(bare.describe(), u"worshipMusic → idle at frame 12 history=[]"_s);
    }

    // The engine pushes from its audio thread while a start resets from another.
    void pushAndResetFromTwoThreads()
    {
        AudioSceneHistory history;
        std::atomic<bool> stop = false;
        // Violations are counted and compared on the test's own thread, because a failing check in
        // the lambda would only return from the lambda.
        std::atomic<int> bad = 0;
        std::thread pusher([&] {
            // Twelve letters in runs of four, so transitions keep occurring between resets and the
            // checks below have something to examine.
            const QString pattern = u"MMMMIIIISSSS"_s;
            for (int i = 0; !stop.load(); ++i) {
                const auto transition = history.push(sceneOf(pattern[i % pattern.size()]));
                // These hold however the two threads interleave, provided push and reset are each
                // indivisible. A change needs four windows since the last reset, so a frame number
                // under 4 means that a push saw old windows with a new count.
                if (transition && (transition->from == transition->to
                                   || transition->history.size() > 6
                                   || transition->frameCount < 4))
                    ++bad;
            }
        });
        for (int i = 0; i < 2000; ++i) {
            history.reset();
            if (history.orderedHistory().size() > 6)
                ++bad;
        }
        // The thread must have ended before the count is read and the history used again;
        // destroying a thread that was not joined would terminate the program.
        stop = true;
        pusher.join();
        QCOMPARE(bad.load(), 0);
        history.reset();
        // After all the interleaving, a reset must still give an ordinary new history.
        QCOMPARE(pushAll(history, u"MMMM"_s), QStringList{u"idle>worshipMusic@4"_s});
    }

    void settings_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<float>("floor");
        QTest::addColumn<float>("ceiling");
        // Absent keys fall back to the defaults one by one, as the rows with only some keys stored
        // show.
        QTest::newRow("nothing stored") << QVariantMap() << true << 0.006f << 0.04f;
        QTest::newRow("all stored")
            << QVariantMap{{u"detection/vadEnabled"_s, false},
                           {u"detection/silenceFloor"_s, 0.01},
                           {u"detection/bypassCeiling"_s, 0.08}}
            << false << 0.01f << 0.08f;
        // The settings file keeps text; numbers are read back from it.
        QTest::newRow("stored as text")
            << QVariantMap{{u"detection/vadEnabled"_s, u"true"_s},
                           {u"detection/silenceFloor"_s, u"0.002"_s}}
            << true << 0.002f << 0.04f;
        QTest::newRow("only the switch") << QVariantMap{{u"detection/vadEnabled"_s, false}}
                                         << false << 0.006f << 0.04f;
    }

    void settings()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, enabled);
        QFETCH(float, floor);
        QFETCH(float, ceiling);
        {
            QSettings store;
            // Clears what the previous row stored. Otherwise the last row, which stores only the
            // switch, would read the floor of 0.002 left by the row before it.
            store.remove(u"detection"_s);
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                store.setValue(it.key(), it.value());
        }
        // Read on another thread, as the engine may, through a settings object of its own.
        VadSettings vad;
        // Joined before the result is read, so vad needs no lock.
        std::thread reader([&] { vad = loadVadSettings(); });
        reader.join();
        QCOMPARE(vad.enabled, enabled);
        QCOMPARE(vad.silenceFloor, floor);
        QCOMPARE(vad.bypassCeiling, ceiling);
        // The threshold keeps its default in every row; no row stores a value for it.
        QCOMPARE(vad.speechThreshold, 0.25f);
    }

    // Every call reads the store afresh.
    void settingsReadAtEachCall()
    {
        QSettings store;
        store.setValue(u"detection/silenceFloor"_s, 0.003);
        QCOMPARE(loadVadSettings().silenceFloor, 0.003f);
        // Overwrites the value just read, so a result kept from the first call would show here as
        // 0.003.
        store.setValue(u"detection/silenceFloor"_s, 0.005);
        QCOMPARE(loadVadSettings().silenceFloor, 0.005f);
        // Removes the whole group and not just the floor, because the last row of the settings
        // test left the switch stored as false and the comparison below expects every default.
        store.remove(u"detection"_s);
        QCOMPARE(loadVadSettings(), VadSettings());
    }
};

// Runs with a QCoreApplication and needs no display. The moc include after it is required because
// a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestAudioScene)
#include "tst_audioscene.moc"
