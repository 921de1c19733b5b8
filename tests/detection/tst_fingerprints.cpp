// Acoustic fingerprints: the transform against a plain DFT, resampling, the peak and pair
// rules on spectrograms and peak lists made by hand, tones placed on chosen bins and frames,
// and a golden of a generated signal so that any drift of a parameter fails.
#include "detection/acoustic/AcousticFingerprint.h"

#include <QMap>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A tone burst of one frame's length starting at the frame's first sample, exactly on a bin.
struct Tone {
    // The burst starts at sample frame * hop. Frames are longer than a hop, so neighbouring frames
    // hold part of it too, but the whole burst lies in this one alone.
    int frame = 0;
    // Also the number of full cycles in 1024 samples. At 8 kHz bin 100 is 100 * 8000 / 1024 =
    // 781.25 Hz.
    int bin = 0;
    float amplitude = 0.5f;
};

// A value placed in a hand-made spectrogram.
struct Cell {
    int frame = 0;
    int bin = 0;
    float value = 0.0f;
};

using Peaks = std::vector<ryx::SpectralPeak>;

// A small deterministic generator, the same on every standard library.
struct Lcg {
    // Unsigned, so the multiplication in next() wraps around at 64 bits by rule of the language.
    quint64 state;
    explicit Lcg(quint64 seed) : state(seed) {}
    quint32 next()
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Keeps the upper 31 bits, because the low bits of such a generator repeat after short
        // periods.
        return quint32(state >> 33);
    }
    // The remainder runs from 0 to 2000000, so both -1 and 1 can occur.
    float uniform() { return float(next() % 2000001u) / 1000000.0f - 1.0f; } // -1..1
};

// Sums the bursts into silence, so bursts in the same frame mix. Each starts at phase zero, and
// samples beyond the end are dropped.
std::vector<float> tones(int sampleCount, const QList<Tone>& list)
{
    std::vector<float> x(std::size_t(sampleCount), 0.0f);
    for (const Tone& tone : list) {
        for (int i = 0; i < ryx::kFingerprintFrameLength; ++i) {
            const std::size_t s = std::size_t(tone.frame) * ryx::kFingerprintHop + std::size_t(i);
            if (s < x.size())
                x[s] += tone.amplitude * float(std::sin(2.0 * std::numbers::pi * tone.bin * i / 1024.0));
        }
    }
    return x;
}

// The shortest signal with that many frames: 48 frames need 47 * 256 + 1024 = 13056 samples.
int samplesForFrames(int frames) { return (frames - 1) * ryx::kFingerprintHop + ryx::kFingerprintFrameLength; }

// Builds expected values with the library's own hash and packing, so a table can name bins and
// frames. The bit layout itself is pinned by hashLayout().
quint64 landmark(int anchorFrame, int anchorBin, int targetBin, int gap)
{
    return ryx::packLandmark({ryx::landmarkHash(anchorBin, targetBin, gap), anchorFrame});
}

// Values lie frame after frame, one row of bins each. When two cells name the same place the later
// one wins.
std::vector<float> spectrogram(int frames, float background, const QList<Cell>& cells)
{
    std::vector<float> s(std::size_t(frames) * ryx::kFingerprintBins, background);
    for (const Cell& cell : cells)
        s[std::size_t(cell.frame) * ryx::kFingerprintBins + std::size_t(cell.bin)] = cell.value;
    return s;
}

// Keeps the order of the peaks, since that order is part of what the tests compare.
QList<int> bins(const Peaks& peaks)
{
    QList<int> out;
    for (const auto& peak : peaks)
        out.append(peak.bin);
    return out;
}

// Ten seconds at 22.05 kHz: chords of eight tones of varied loudness changing every 0.15 s
// over faint noise, so that frames are crowded and both resampling and the cut are pinned.
std::vector<float> goldenSignal()
{
    // The golden values depend on every number here and on the order in which the generator is
    // called. A change to either means new constants.
    constexpr int rate = 22050;
    constexpr int voices = 8;
    Lcg lcg(20260101);
    std::vector<float> x(std::size_t(rate) * 10);
    double freqs[voices] = {};
    double amplitudes[voices] = {};
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The division is in whole numbers: 22050 * 15 / 100 gives 3307 samples per chord. The
        // test holds at i = 0, so the arrays are filled before their first use.
        if (i % std::size_t(rate * 15 / 100) == 0) {
            for (int k = 0; k < voices; ++k) {
                // Gives 60 to 3959 Hz, below the 4000 Hz that a rate of 8 kHz can carry.
                freqs[k] = 60.0 + double(lcg.next() % 3900u);
                amplitudes[k] = 0.02 + 0.1 * double(lcg.next() % 1000u) / 1000.0;
            }
        }
        // Time runs from the start of the signal and not of the chord, so tones begin at whatever
        // phase they have reached.
        const double t = double(i) / rate;
        double v = 0.01 * lcg.uniform();
        for (int k = 0; k < voices; ++k)
            v += amplitudes[k] * std::sin(2.0 * std::numbers::pi * freqs[k] * t);
        x[i] = float(v);
    }
    return x;
}

// Order-sensitive digest of a whole landmark list.
quint64 digest(const QList<quint64>& landmarks)
{
    // An empty list gives this start value. Multiplying after each byte makes the result depend on
    // the order of the values, and taking bytes by shifts makes it the same on every byte order.
    quint64 h = 1469598103934665603ULL;
    for (quint64 value : landmarks) {
        for (int byte = 0; byte < 8; ++byte) {
            h ^= (value >> (8 * byte)) & 0xFF;
            h *= 1099511628211ULL;
        }
    }
    return h;
}

} // namespace

// Needed for the table columns of these types, as QTest keeps the cells as QVariant.
Q_DECLARE_METATYPE(QList<Tone>)
Q_DECLARE_METATYPE(QList<Cell>)
Q_DECLARE_METATYPE(Peaks)

class FingerprintsTest : public QObject {
    Q_OBJECT

private slots:
    // Covers the frame length 1024 and goes down to 2, the smallest size with anything to combine.
    // All lengths are powers of two.
    void fftMatchesDft_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("complexInput");
        QTest::newRow("1024 real") << 1024 << false;
        QTest::newRow("1024 complex") << 1024 << true;
        QTest::newRow("2 complex") << 2 << true;
        QTest::newRow("64 complex") << 64 << true;
    }
    void fftMatchesDft()
    {
        QFETCH(int, length);
        QFETCH(bool, complexInput);
        // A seed for each row: 7168 for 1024 real values, 7169 for 1024 complex ones.
        Lcg lcg(quint64(length) * 7 + complexInput);
        std::vector<std::complex<float>> data(static_cast<std::size_t>(length));
        for (auto& value : data)
            value = {lcg.uniform(), complexInput ? lcg.uniform() : 0.0f};
        // Has to be worked out before fftInPlace() overwrites its input. Double precision keeps
        // the reference's own error far below the tolerance.
        std::vector<std::complex<double>> expected(data.size());
        for (int k = 0; k < length; ++k) {
            std::complex<double> sum;
            for (int n = 0; n < length; ++n) {
                // The minus sign makes this the forward transform; with a plus the result would be
                // the conjugate for real input.
                const double angle = -2.0 * std::numbers::pi * double(k) * double(n) / length;
                sum += std::complex<double>(data[n]) * std::complex<double>(std::cos(angle), std::sin(angle));
            }
            expected[k] = sum;
        }
        ryx::fftInPlace(data);
        // Unscaled: values reach about sqrt(length); float rounding stays far below 1e-3.
        double worst = 0.0;
        for (int k = 0; k < length; ++k)
            worst = std::max(worst, std::abs(std::complex<double>(data[k]) - expected[k]));
        QVERIFY2(worst < 1e-3, qPrintable(u"largest error %1"_s.arg(worst)));
    }

    // The cosine is divided by 1023, not 1024, which makes the window symmetric and brings both
    // ends to zero.
    void window()
    {
        const auto& w = ryx::fingerprintWindow();
        // QCOMPARE on floats allows a relative error, and relative to zero that leaves none, so
        // the ends must be exactly 0.
        QCOMPARE(w[0], 0.0f);
        QCOMPARE(w[1023], 0.0f);
        for (int i = 0; i < 1024; ++i) {
            QCOMPARE(w[i], w[1023 - i]);
            QCOMPARE(w[i], float((1.0 - std::cos(2.0 * std::numbers::pi * i / 1023.0)) / 2.0));
        }
        // The same address on a second call shows that the table is shared and not built anew.
        QCOMPARE(&ryx::fingerprintWindow(), &w);
    }

    // Output i is read at input position i * rate / 8000, between two samples by linear
    // interpolation. The length is the input length divided by rate / 8000, rounded down.
    void resample_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<std::vector<float>>("input");
        QTest::addColumn<std::vector<float>>("expected");
        // Each value equals its index, so an expected output shows the input position it was read
        // from.
        const std::vector<float> ramp{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("empty") << 44100 << std::vector<float>{} << std::vector<float>{};
        QTest::newRow("8000 passes unchanged") << 8000 << ramp << ramp;
        QTest::newRow("16000 takes every second sample") << 16000 << ramp << std::vector<float>{0, 2, 4, 6, 8};
        // The step is 1.5, so ten samples give floor(10 / 1.5) = 6 outputs at 0, 1.5, 3, 4.5, 6
        // and 7.5.
        QTest::newRow("12000 interpolates") << 12000 << ramp
                                            << std::vector<float>{0, 1.5f, 3, 4.5f, 6, 7.5f};
        // The step is 0.5, so three samples give six outputs. The last lies at 2.5, where there is
        // no right neighbour, and repeats the final 4.
        QTest::newRow("4000 holds the last sample")
            << 4000 << std::vector<float>{0, 2, 4} << std::vector<float>{0, 1, 2, 3, 4, 4};
        QTest::newRow("rate 0 gives nothing") << 0 << ramp << std::vector<float>{};
        QTest::newRow("negative rate gives nothing") << -16000 << ramp << std::vector<float>{};
        // The step is 6, and floor(5 / 6) leaves no output.
        QTest::newRow("48000 shorter than one output step") << 48000 << std::vector<float>{1, 2, 3, 4, 5}
                                                            << std::vector<float>{};
    }
    void resample()
    {
        QFETCH(int, rate);
        QFETCH(std::vector<float>, input);
        QFETCH(std::vector<float>, expected);
        // Vectors are compared exactly. That works because the expected values are whole numbers
        // and halves, which float holds without error.
        QCOMPARE(ryx::resampleTo8k(input, rate), expected);
    }

    void resampledLength_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("length");
        QTest::newRow("44100, 1 s") << 44100 << 44100 << 8000;
        // 44101 / 5.5125 is a little over 8000, and the fraction is dropped.
        QTest::newRow("44100, odd count") << 44100 << 44101 << 8000;
        QTest::newRow("22050, 1000") << 22050 << 1000 << 362; // floor(1000 / 2.75625)
        QTest::newRow("48000, 5 s") << 48000 << 240000 << 40000;
    }
    void resampledLength()
    {
        QFETCH(int, rate);
        QFETCH(int, samples);
        QFETCH(int, length);
        // Only the count matters here, so the signal is a constant level.
        QCOMPARE(int(ryx::resampleTo8k(std::vector<float>(std::size_t(samples), 0.25f), rate).size()), length);
    }

    // Whole extraction from tone bursts placed on chosen frames and bins.
    void tones_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<QList<Tone>>("placed");
        QTest::addColumn<QList<quint64>>("expected");
        // One sample short of a frame, so there is nothing to analyse.
        QTest::newRow("1023 samples") << 1023 << QList<Tone>{{0, 100}} << QList<quint64>{};
        // The frame does have a peak, as oneFrameHasItsPeak() shows, but a pair needs a second
        // peak in a later frame.
        QTest::newRow("1024 samples, one frame") << 1024 << QList<Tone>{{0, 100}} << QList<quint64>{};
        QTest::newRow("digital silence, 8 s") << 64000 << QList<Tone>{} << QList<quint64>{};
        // The gap is 42 - 2 = 40, the largest that pairs. 48 frames leave room for the whole
        // second burst.
        QTest::newRow("gap 40 pairs") << samplesForFrames(48) << QList<Tone>{{2, 100}, {42, 150}}
                                      << QList<quint64>{landmark(2, 100, 150, 40)};
        QTest::newRow("gap 41 does not") << samplesForFrames(48) << QList<Tone>{{2, 100}, {43, 150}}
                                         << QList<quint64>{};
        // 300 - 204 = 96 is still within reach. The target lies below the anchor, so the distance
        // counts in both directions.
        QTest::newRow("bin distance 96 pairs") << samplesForFrames(20) << QList<Tone>{{2, 300}, {10, 204}}
                                               << QList<quint64>{landmark(2, 300, 204, 8)};
        QTest::newRow("bin distance 97 does not") << samplesForFrames(20) << QList<Tone>{{2, 300}, {10, 203}}
                                                  << QList<quint64>{};
        // An anchor takes at most three targets. Five peaks in a frame stay in bin order, so 120,
        // 140 and 160 are taken although 200 is the loudest.
        QTest::newRow("five targets in the next frame, the first three pair")
            << samplesForFrames(10)
            << QList<Tone>{{2, 100}, {3, 120, 0.35f}, {3, 140, 0.3f}, {3, 160, 0.45f}, {3, 180, 0.4f}, {3, 200, 0.5f}}
            << QList<quint64>{landmark(2, 100, 120, 1), landmark(2, 100, 140, 1), landmark(2, 100, 160, 1)};
        // The tone at bin 400 is 300 bins from the first anchor and is passed over without using
        // up one of its three targets. The result is grouped by anchor, in order of frames.
        QTest::newRow("nearest frames first, far bins skipped")
            << samplesForFrames(40) << QList<Tone>{{2, 100}, {8, 400}, {12, 120}, {20, 140}, {30, 90}}
            << QList<quint64>{landmark(2, 100, 120, 10), landmark(2, 100, 140, 18), landmark(2, 100, 90, 28),
                              landmark(12, 120, 140, 8), landmark(12, 120, 90, 18), landmark(20, 140, 90, 10)};
    }
    void tones()
    {
        QFETCH(int, samples);
        QFETCH(QList<Tone>, placed);
        QFETCH(QList<quint64>, expected);
        // The slot has the same name as the helper and hides it, hence the leading colons.
        const std::vector<float> x = ::tones(samples, placed);
        QCOMPARE(ryx::extractLandmarks(x), expected);
        QCOMPARE(ryx::fingerprintAudio(x, 8000), expected);
        // The same audio at 16 kHz (each sample doubled) gives the same landmarks.
        std::vector<float> doubled;
        // Resampling from 16 kHz takes every second sample, which gives back exactly the samples
        // of x.
        for (float v : x)
            doubled.insert(doubled.end(), {v, v});
        QCOMPARE(ryx::fingerprintAudio(doubled, 16000), expected);
    }

    void oneFrameHasItsPeak()
    {
        const auto s = ryx::fingerprintSpectrogram(::tones(1024, {{0, 100}}));
        // A frame of 1024 samples gives 512 values.
        QCOMPARE(int(s.size()), 512);
        const Peaks peaks = ryx::pickSpectralPeaks(s, 1);
        QCOMPARE(bins(peaks), QList<int>{100});
        QCOMPARE(peaks[0].frame, 0);
        // A tail shorter than a hop is not analysed.
        QCOMPARE(int(ryx::fingerprintSpectrogram(std::vector<float>(1024 + 255, 0.1f)).size()), 512);
        // 1280 samples hold a second frame, which starts at 256, so there are two rows of 512.
        QCOMPARE(int(ryx::fingerprintSpectrogram(std::vector<float>(1024 + 256, 0.1f)).size()), 1024);
    }

    // Seven tones in one frame: the four loudest share band 0 and raise its mean, so three
    // quieter ones in band 4 are stronger; the five largest values are not what remains.
    void crowdedFrameOfTones()
    {
        // Bands are 64 bins wide: bins 0 to 63 form band 0 and bins 256 to 319 band 4. The tones
        // lie at least 15 bins apart, so none suppresses another.
        const QList<Tone> placed{{4, 10, 0.5f},   {4, 25, 0.49f},  {4, 40, 0.48f}, {4, 55, 0.47f},
                                 {4, 270, 0.42f}, {4, 290, 0.41f}, {4, 310, 0.40f}};
        const auto s = ryx::fingerprintSpectrogram(::tones(samplesForFrames(10), placed));
        const Peaks peaks = ryx::pickSpectralPeaks(s, 10);
        // Seven candidates are more than five, so they are ordered by strength and cut. Bins 40
        // and 55 drop out.
        QCOMPARE(bins(peaks), (QList<int>{270, 290, 310, 10, 25}));
        for (const auto& peak : peaks)
            QCOMPARE(peak.frame, 4);
        // Checks what the case rests on: bin 55 has the larger raw value and still loses to bin
        // 270.
        QVERIFY(s[4 * 512 + 55] > s[4 * 512 + 270]);
    }

    // The peak rules on spectrograms written by hand.
    void peaks_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<float>("background");
        QTest::addColumn<QList<Cell>>("cells");
        // Only peaks of this frame are compared; the other frames are there to influence it.
        QTest::addColumn<int>("frame");
        QTest::addColumn<QList<int>>("expectedBins");
        QTest::newRow("five or fewer keep bin order")
            << 1 << 0.0f << QList<Cell>{{0, 300, 5.0f}, {0, 100, 6.0f}, {0, 200, 5.5f}} << 0 << QList<int>{100, 200, 300};
        // Band 0 sits on a raised floor: its larger values are weaker above their band mean.
        QTest::newRow("crowded frame keeps the strongest over their band means")
            << 1 << 0.0f
            << QList<Cell>{{0, 10, 6.0f},  {0, 30, 6.0f},  {0, 50, 6.0f},  {0, 200, 5.0f},
                           {0, 220, 5.1f}, {0, 240, 5.2f}, {0, 270, 5.4f}, {0, 290, 5.5f}}
                   + [] {
                         // With the floor the mean of band 0 is (61 * 3 + 3 * 6) / 64 = 3.14, so
                         // its sixes have a strength of 2.86. The 5.0 at bin 200 keeps 5.0 - 15.3
                         // / 64 = 4.76 and wins.
                         QList<Cell> floor;
                         for (int k = 0; k < 64; ++k) {
                             // Later cells win in spectrogram(), so floor cells at these bins
                             // would erase the peaks.
                             if (k != 10 && k != 30 && k != 50)
                                 floor.append({0, k, 3.0f});
                         }
                         return floor;
                     }()
            << 0 << QList<int>{290, 270, 240, 220, 200};
        // Bands 0 and 1 hold four fives each, so both means are 20 / 64 and all eight strengths
        // are 4.6875. Listing bin 100 first shows that the order of the cells plays no part.
        QTest::newRow("equal strengths at the cut keep lower bins")
            << 1 << 0.0f
            << QList<Cell>{{0, 100, 5.0f}, {0, 10, 5.0f}, {0, 25, 5.0f}, {0, 40, 5.0f}, {0, 55, 5.0f},
                           {0, 70, 5.0f}, {0, 85, 5.0f}, {0, 115, 5.0f}}
            << 0 << QList<int>{10, 25, 40, 55, 70};
        QTest::newRow("bins 0 and 511 are never peaks")
            << 1 << 0.0f << QList<Cell>{{0, 0, 6.0f}, {0, 511, 6.0f}, {0, 256, 5.0f}} << 0 << QList<int>{256};
        // The limit here is 6 - 2 = 4: 4.01 stays in and 3.99 falls out.
        QTest::newRow("more than 2 below the frame's largest is no candidate")
            << 1 << 0.0f << QList<Cell>{{0, 100, 6.0f}, {0, 200, 4.01f}, {0, 300, 3.99f}} << 0 << QList<int>{100, 200};
        // The band means lie just above 1, so 1.6 stands 0.59 above its own and 1.4 only 0.39.
        QTest::newRow("less than 0.5 above the band mean is no candidate")
            << 1 << 1.0f << QList<Cell>{{0, 100, 1.6f}, {0, 300, 1.4f}} << 0 << QList<int>{100};
        QTest::newRow("greater value 5 bins away suppresses, 6 does not")
            << 1 << 0.0f << QList<Cell>{{0, 100, 5.0f}, {0, 105, 5.1f}, {0, 200, 5.0f}, {0, 206, 5.1f}} << 0
            << QList<int>{105, 200, 206};
        // Only a strictly greater value nearby suppresses, so a tie leaves both.
        QTest::newRow("equal neighbours are both peaks")
            << 1 << 0.0f << QList<Cell>{{0, 100, 5.0f}, {0, 101, 5.0f}} << 0 << QList<int>{100, 101};
        QTest::newRow("a later frame 3 away suppresses") << 8 << 0.0f << QList<Cell>{{2, 100, 5.0f}, {5, 102, 5.1f}}
                                                         << 2 << QList<int>{};
        QTest::newRow("a later frame 4 away does not") << 8 << 0.0f << QList<Cell>{{2, 100, 5.0f}, {6, 102, 5.1f}}
                                                       << 2 << QList<int>{100};
        QTest::newRow("an earlier frame 3 away suppresses") << 8 << 0.0f << QList<Cell>{{5, 100, 5.0f}, {2, 95, 5.1f}}
                                                            << 5 << QList<int>{};
        // Real spectrograms never go below 0; a negative cell is the way to reach the sum rule.
        QTest::newRow("a sum below 0.0512 is silent")
            << 2 << 0.0f << QList<Cell>{{0, 100, 0.6f}, {0, 300, -0.56f}, {1, 100, 0.6f}, {1, 300, -0.54f}} << 0
            << QList<int>{};
        // Frame 0 sums to 0.04 and is silent, frame 1 to 0.06 and is not. Its peak must still be
        // reported for frame 1, or later gaps would shrink.
        QTest::newRow("a silent frame keeps its index")
            << 2 << 0.0f << QList<Cell>{{0, 100, 0.6f}, {0, 300, -0.56f}, {1, 200, 0.6f}, {1, 300, -0.54f}} << 1
            << QList<int>{200};
        QTest::newRow("all zeros") << 3 << 0.0f << QList<Cell>{} << 1 << QList<int>{};
    }
    void peaks()
    {
        QFETCH(int, frames);
        QFETCH(float, background);
        QFETCH(QList<Cell>, cells);
        QFETCH(int, frame);
        QFETCH(QList<int>, expectedBins);
        // Picks over the whole spectrogram and filters afterwards, because frames up to three away
        // take part in the suppression.
        const Peaks all = ryx::pickSpectralPeaks(spectrogram(frames, background, cells), frames);
        Peaks ofFrame;
        for (const auto& peak : all) {
            QVERIFY(peak.bin >= 1 && peak.bin <= 510);
            if (peak.frame == frame)
                ofFrame.push_back(peak);
        }
        QList<int> found = bins(ofFrame);
        // Equal strengths among the five kept may come in any order.
        if (QByteArray(QTest::currentDataTag()).startsWith("equal strengths"))
            std::sort(found.begin(), found.end());
        QCOMPARE(found, expectedBins);
    }

    void strengthIsAboveBandMean()
    {
        const Peaks peaks =
            ryx::pickSpectralPeaks(spectrogram(1, 1.0f, {{0, 70, 5.0f}, {0, 300, 4.0f}}), 1);
        QCOMPARE(int(peaks.size()), 2);
        // Bin 70 lies in band 1, whose mean includes the peak itself: (63 + 5) / 64 = 1.0625,
        // which leaves a strength of 3.9375.
        QCOMPARE(peaks[0].strength, 5.0f - float((63.0 + 5.0) / 64.0));
        QCOMPARE(peaks[1].strength, 4.0f - float((63.0 + 4.0) / 64.0));
    }

    // The pair rules on peak lists written by hand.
    void pairs_data()
    {
        // A peak is written as frame, bin, strength. Targets are taken in the order of the list,
        // so the order of a row's entries matters.
        QTest::addColumn<Peaks>("peaks");
        QTest::addColumn<QList<quint64>>("expected");
        QTest::newRow("no peaks") << Peaks{} << QList<quint64>{};
        QTest::newRow("same frame only") << Peaks{{3, 100, 1}, {3, 120, 1}} << QList<quint64>{};
        // Bins 150, 110 and 130 come first in the list and are taken, though 120 and 140 are
        // nearer than 150.
        QTest::newRow("five targets in one frame give the first three")
            << Peaks{{0, 100, 1}, {1, 150, 5}, {1, 110, 4}, {1, 130, 3}, {1, 120, 2}, {1, 140, 1}}
            << QList<quint64>{landmark(0, 100, 150, 1), landmark(0, 100, 110, 1), landmark(0, 100, 130, 1)};
        // The first anchor stops at frame 41. The peak in frame 40 is an anchor in its turn and
        // reaches both peaks of frame 41, which are in the same frame and do not pair with each
        // other.
        QTest::newRow("gap 40 pairs, 41 ends the scan")
            << Peaks{{0, 100, 1}, {40, 100, 1}, {41, 100, 1}, {41, 101, 1}}
            << QList<quint64>{landmark(0, 100, 100, 40), landmark(40, 100, 100, 1), landmark(40, 100, 101, 1)};
        // From 200 both 297 and 103 are 97 bins away, while 296 and 104 are 96. The skipped peaks
        // still serve as anchors for their own neighbours in frame 2.
        QTest::newRow("distance 97 is skipped, the scan goes on")
            << Peaks{{0, 200, 1}, {1, 297, 1}, {1, 103, 1}, {2, 296, 1}, {2, 104, 1}}
            << QList<quint64>{landmark(0, 200, 296, 2), landmark(0, 200, 104, 2), landmark(1, 297, 296, 1),
                              landmark(1, 103, 104, 1)};
        QTest::newRow("largest fields") << Peaks{{7, 510, 1}, {47, 510, 1}}
                                        << QList<quint64>{ryx::packLandmark({0x3FFFD4u, 7})};
    }
    void pairs()
    {
        QFETCH(Peaks, peaks);
        QFETCH(QList<quint64>, expected);
        QCOMPARE(ryx::pairSpectralPeaks(peaks), expected);
    }

    // The hash is anchor bin, target bin and gap, each halved and rounded down, at bits 14, 6 and
    // 0. Two neighbouring bins or gaps can therefore share a hash.
    void hashLayout_data()
    {
        QTest::addColumn<int>("anchorBin");
        QTest::addColumn<int>("targetBin");
        QTest::addColumn<int>("gap");
        QTest::addColumn<quint32>("hash");
        QTest::newRow("smallest") << 1 << 1 << 1 << 0u;
        // 3, 5 and 3 become 1, 2 and 1, which makes 16384 + 128 + 1 = 16513.
        QTest::newRow("halves") << 3 << 5 << 3 << ((1u << 14) | (2u << 6) | 1u);
        // 510 becomes 255 and 40 becomes 20, so the bins fill their eight bits and the whole hash
        // fits in 22.
        QTest::newRow("largest") << 510 << 510 << 40 << 0x3FFFD4u;
    }
    void hashLayout()
    {
        QFETCH(int, anchorBin);
        QFETCH(int, targetBin);
        QFETCH(int, gap);
        QFETCH(quint32, hash);
        QCOMPARE(ryx::landmarkHash(anchorBin, targetBin, gap), hash);
        const quint64 packed = ryx::packLandmark({hash, 123456});
        // The anchor frame sits in the upper 32 bits, so packed values sort by frame first.
        QCOMPARE(packed, (quint64(123456) << 32) | hash);
        QCOMPARE(ryx::unpackLandmark(packed).hash, hash);
        QCOMPARE(ryx::unpackLandmark(packed).anchorFrame, 123456);
    }

    // The generated signal's landmarks, pinned: a change to any parameter shows here.
    void golden()
    {
        const QList<quint64> landmarks = ryx::fingerprintAudio(goldenSignal(), 22050);
        int previousFrame = 0;
        for (quint64 packed : landmarks) {
            const ryx::Landmark l = ryx::unpackLandmark(packed);
            QVERIFY(l.hash <= 0x3FFFFFu);
            // The low six bits hold the halved gap, at most 40 / 2 = 20.
            QVERIFY((l.hash & 0x3F) <= 20);
            // Several landmarks may share an anchor frame, but the frames must not go backwards.
            QVERIFY(l.anchorFrame >= previousFrame);
            previousFrame = l.anchorFrame;
        }
        // first() must not be asked for more than the list holds, so a short result is capped here
        // and fails in the checks below with its message.
        QList<quint64> first = landmarks.first(std::min<qsizetype>(8, landmarks.size()));
        QString shown;
        for (quint64 v : first)
            shown += u"0x"_s + QString::number(v, 16) + u"ull, "_s;
        // Gives the found values in the form of the constants at the end of the class, so a
        // failure shows all three at once.
        const QString found = u"count %1 digest 0x%2 first %3"_s.arg(landmarks.size())
                                  .arg(QString::number(digest(landmarks), 16), shown);
        QVERIFY2(landmarks.size() == kGoldenCount, qPrintable(found));
        QVERIFY2(first == kGoldenFirst, qPrintable(found));
        QVERIFY2(digest(landmarks) == kGoldenDigest, qPrintable(found));

        // The signal crowds frames, so the five-peak cut is part of what is pinned.
        const auto s = ryx::fingerprintSpectrogram(ryx::resampleTo8k(goldenSignal(), 22050));
        const Peaks peaks = ryx::pickSpectralPeaks(s, int(s.size() / 512));
        QMap<int, int> perFrame;
        for (const auto& peak : peaks)
            ++perFrame[peak.frame];
        // Iterating a QMap yields its values, so this counts the frames that have exactly five
        // peaks.
        QVERIFY(std::ranges::count(perFrame, 5) > 10);
    }

    // Several threads extracting at once agree with one alone.
    void concurrentExtraction()
    {
        const std::vector<float> x = goldenSignal();
        const QList<quint64> alone = ryx::fingerprintAudio(x, 22050);
        // Sized before the threads start, so the references they hold stay valid. Each thread
        // writes its own element, and x is only read.
        std::vector<QList<quint64>> results(4);
        std::vector<std::thread> threads;
        for (auto& result : results)
            threads.emplace_back([&x, &result] { result = ryx::fingerprintAudio(x, 22050); });
        // All threads are joined before the first comparison. QCOMPARE leaves the function on
        // failure, and destroying a thread that is still joinable ends the program.
        for (auto& thread : threads)
            thread.join();
        for (const auto& result : results)
            QCOMPARE(result, alone);
    }

private:
    // The three constants describe one and the same list and have to be replaced together.
    static constexpr qsizetype kGoldenCount = 1148;
    // All eight are below 2^32, so their anchors lie in frame 0.
    static inline const QList<quint64> kGoldenFirst{0x34f842ull, 0x34fb03ull, 0x34f385ull, 0x2198c0ull,
                                                    0x219b82ull, 0x21a6c4ull, 0x3cf842ull, 0x3cfb03ull};
    static constexpr quint64 kGoldenDigest = 0xddc6f26abddccb3eull;
};

// Nothing here needs a display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(FingerprintsTest)
#include "tst_fingerprints.moc"
