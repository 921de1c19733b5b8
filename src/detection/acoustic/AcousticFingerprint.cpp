#include "AcousticFingerprint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ryx {

namespace {

// A frame whose 512 values sum below this (a mean below 0.0001) is silent.
constexpr double kSilentFrameSum = 0.0512;
// A candidate lies within this of the frame's largest value and this above its band mean.
constexpr float kBelowFrameMax = 2.0f;
constexpr float kAboveBandMean = 0.5f;
// The neighbourhood a peak must top: three frames and five bins either side.
constexpr int kNeighbourFrames = 3;
constexpr int kNeighbourBins = 5;

// The complex product written out: the library's operator checks for infinities on every
// call, and stored banks depend on this exact rounding anyway.
inline std::complex<float> multiply(std::complex<float> a, std::complex<float> b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// True when no cell of the peak's neighbourhood, the cell itself excluded, is strictly greater.
bool topsNeighbourhood(const std::vector<float>& spectrogram, int frames, int frame, int bin, float value)
{
    const int firstFrame = std::max(0, frame - kNeighbourFrames);
    const int lastFrame = std::min(frames - 1, frame + kNeighbourFrames);
    const int firstBin = std::max(0, bin - kNeighbourBins);
    const int lastBin = std::min(kFingerprintBins - 1, bin + kNeighbourBins);
    for (int t = firstFrame; t <= lastFrame; ++t) {
        const float* row = spectrogram.data() + std::size_t(t) * kFingerprintBins;
        for (int k = firstBin; k <= lastBin; ++k) {
            if ((t != frame || k != bin) && row[k] > value)
                return false;
        }
    }
    return true;
}

// Cuts a crowded frame's peaks (in bin order) to the five strongest, strongest first. A later
// peak displaces the weakest kept one only when strictly stronger, so ties keep lower bins.
void keepStrongest(std::vector<SpectralPeak>& framePeaks)
{
    constexpr int keep = kFingerprintPeaksPerFrame;
    for (std::size_t i = keep; i < framePeaks.size(); ++i) {
        int weakest = 0;
        for (int j = 1; j < keep; ++j) {
            if (framePeaks[j].strength < framePeaks[weakest].strength)
                weakest = j;
        }
        if (framePeaks[i].strength > framePeaks[weakest].strength)
            framePeaks[weakest] = framePeaks[i];
    }
    framePeaks.resize(keep);
    for (int i = 1; i < keep; ++i) {
        for (int j = i; j > 0 && framePeaks[j].strength > framePeaks[j - 1].strength; --j)
            std::swap(framePeaks[j], framePeaks[j - 1]);
    }
}

} // namespace

std::vector<float> resampleTo8k(const std::vector<float>& samples, int sampleRate)
{
    if (sampleRate == kFingerprintRate)
        return samples;
    // No rate is no audio; dividing by it would ask for an endless output.
    if (samples.empty() || sampleRate <= 0)
        return {};
    const double ratio = sampleRate / double(kFingerprintRate);
    const std::size_t n = samples.size();
    const auto m = std::size_t(std::floor(double(n) / ratio));
    std::vector<float> out(m);
    for (std::size_t i = 0; i < m; ++i) {
        const double position = double(i) * ratio;
        const auto k = std::min(std::size_t(std::floor(position)), n - 1);
        const double f = position - double(k);
        out[i] = float(double(samples[k]) * (1.0 - f) + double(samples[std::min(k + 1, n - 1)]) * f);
    }
    return out;
}

void fftInPlace(std::span<std::complex<float>> data)
{
    const std::size_t n = data.size();
    if (n < 2)
        return;
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / double(len);
        const std::complex<float> step(float(std::cos(angle)), float(std::sin(angle)));
        const std::size_t half = len / 2;
        for (std::size_t start = 0; start < n; start += len) {
            std::complex<float> twiddle(1.0f, 0.0f);
            for (std::size_t j = 0; j < half; ++j) {
                const std::complex<float> u = data[start + j];
                const std::complex<float> v = multiply(data[start + j + half], twiddle);
                data[start + j] = u + v;
                data[start + j + half] = u - v;
                twiddle = multiply(twiddle, step);
            }
        }
    }
}

const std::array<float, kFingerprintFrameLength>& fingerprintWindow()
{
    // A plain array with nothing to destroy, so it stays valid to process end for an
    // identification thread still running at exit.
    static const std::array<float, kFingerprintFrameLength> window = [] {
        std::array<float, kFingerprintFrameLength> w{};
        for (int i = 0; i < kFingerprintFrameLength; ++i)
            w[i] = float((1.0 - std::cos(2.0 * std::numbers::pi * i / (kFingerprintFrameLength - 1))) / 2.0);
        return w;
    }();
    return window;
}

std::vector<float> fingerprintSpectrogram(const std::vector<float>& samples)
{
    if (samples.size() < std::size_t(kFingerprintFrameLength))
        return {};
    const auto frames = (samples.size() - kFingerprintFrameLength) / kFingerprintHop + 1;
    const auto& window = fingerprintWindow();
    std::vector<float> spectrogram(frames * kFingerprintBins);
    std::vector<std::complex<float>> buffer(kFingerprintFrameLength);
    for (std::size_t t = 0; t < frames; ++t) {
        const float* frame = samples.data() + t * kFingerprintHop;
        for (int i = 0; i < kFingerprintFrameLength; ++i)
            buffer[i] = {frame[i] * window[i], 0.0f};
        fftInPlace(buffer);
        float* row = spectrogram.data() + t * kFingerprintBins;
        for (int k = 0; k < kFingerprintBins; ++k)
            row[k] = std::log(1.0f + 100.0f * std::hypot(buffer[k].real(), buffer[k].imag()));
    }
    return spectrogram;
}

std::vector<SpectralPeak> pickSpectralPeaks(const std::vector<float>& spectrogram, int frames)
{
    std::vector<SpectralPeak> peaks;
    if (frames <= 0 || spectrogram.size() < std::size_t(frames) * kFingerprintBins)
        return peaks;
    std::vector<SpectralPeak> framePeaks;
    framePeaks.reserve(kFingerprintBins);
    for (int t = 0; t < frames; ++t) {
        const float* row = spectrogram.data() + std::size_t(t) * kFingerprintBins;
        double sum = 0.0;
        float frameMax = 0.0f;
        for (int k = 0; k < kFingerprintBins; ++k) {
            sum += row[k];
            frameMax = std::max(frameMax, row[k]);
        }
        if (sum < kSilentFrameSum)
            continue;
        std::array<float, kFingerprintBins / kFingerprintBandWidth> bandMean{};
        for (std::size_t b = 0; b < bandMean.size(); ++b) {
            double bandSum = 0.0;
            for (int k = 0; k < kFingerprintBandWidth; ++k)
                bandSum += row[b * kFingerprintBandWidth + k];
            bandMean[b] = float(bandSum / kFingerprintBandWidth);
        }
        framePeaks.clear();
        for (int k = 1; k < kFingerprintBins - 1; ++k) {
            const float v = row[k];
            const float mean = bandMean[k / kFingerprintBandWidth];
            if (!(v > 0.0f) || v < std::max(frameMax - kBelowFrameMax, mean + kAboveBandMean))
                continue;
            if (topsNeighbourhood(spectrogram, frames, t, k, v))
                framePeaks.push_back({t, k, v - mean});
        }
        if (framePeaks.size() > std::size_t(kFingerprintPeaksPerFrame))
            keepStrongest(framePeaks);
        peaks.insert(peaks.end(), framePeaks.begin(), framePeaks.end());
    }
    return peaks;
}

QList<quint64> pairSpectralPeaks(const std::vector<SpectralPeak>& peaks)
{
    QList<quint64> landmarks;
    landmarks.reserve(qsizetype(peaks.size()) * kFingerprintPairsPerAnchor);
    for (std::size_t a = 0; a < peaks.size(); ++a) {
        const SpectralPeak& anchor = peaks[a];
        int paired = 0;
        for (std::size_t b = a + 1; b < peaks.size() && paired < kFingerprintPairsPerAnchor; ++b) {
            const SpectralPeak& target = peaks[b];
            const int gap = target.frame - anchor.frame;
            if (gap < 1)
                continue;
            if (gap > kFingerprintMaxGap)
                break;
            if (std::abs(target.bin - anchor.bin) > kFingerprintMaxBinDistance)
                continue;
            landmarks.append(packLandmark({landmarkHash(anchor.bin, target.bin, gap), anchor.frame}));
            ++paired;
        }
    }
    return landmarks;
}

QList<quint64> extractLandmarks(const std::vector<float>& samples)
{
    const std::vector<float> spectrogram = fingerprintSpectrogram(samples);
    const int frames = int(spectrogram.size() / kFingerprintBins);
    return pairSpectralPeaks(pickSpectralPeaks(spectrogram, frames));
}

QList<quint64> fingerprintAudio(const std::vector<float>& samples, int sampleRate)
{
    return extractLandmarks(resampleTo8k(samples, sampleRate));
}

} // namespace ryx
