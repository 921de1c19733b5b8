#pragma once

#include <QList>
#include <QtGlobal>

#include <array>
#include <complex>
#include <cstdint>
#include <span>
#include <vector>

namespace ryx {

// Fingerprint geometry. Stored song banks hold hashes and frame indices made with exactly
// these values, so changing any of them invalidates every bank on disk.
inline constexpr int kFingerprintRate = 8000;
inline constexpr int kFingerprintFrameLength = 1024;
inline constexpr int kFingerprintHop = 256;
inline constexpr int kFingerprintBins = 512;
inline constexpr int kFingerprintBandWidth = 64;
inline constexpr int kFingerprintPeaksPerFrame = 5;
inline constexpr int kFingerprintMaxGap = 40;
inline constexpr int kFingerprintMaxBinDistance = 96;
inline constexpr int kFingerprintPairsPerAnchor = 3;

// A spectral peak found while extracting: its frame, its bin (1..510) and its value above
// the mean of its 64-bin band.
struct SpectralPeak {
    qint32 frame = 0;
    qint32 bin = 0;
    float strength = 0.0f;
};

// A landmark: a 22-bit hash of a pair of peaks and the frame of the earlier (anchor) peak.
// Lists hold it packed, the hash in the low 32 bits and the anchor frame in the high 32.
struct Landmark {
    quint32 hash = 0;
    qint32 anchorFrame = 0;
};

// The hash of an anchor bin, a target bin and their frame gap (1..40); bits 31..22 are zero.
constexpr quint32 landmarkHash(int anchorBin, int targetBin, int gap)
{
    return (quint32((anchorBin >> 1) & 0xFF) << 14) | (quint32((targetBin >> 1) & 0xFF) << 6)
        | quint32((gap >> 1) & 0x3F);
}

constexpr quint64 packLandmark(Landmark landmark)
{
    return (quint64(quint32(landmark.anchorFrame)) << 32) | landmark.hash;
}

constexpr Landmark unpackLandmark(quint64 packed)
{
    return Landmark{quint32(packed & 0xFFFFFFFFu), qint32(quint32(packed >> 32))};
}

// Linear interpolation to 8000 Hz without an anti-alias filter; 8000 Hz input passes as it
// is, and a rate of 0 or below gives nothing.
std::vector<float> resampleTo8k(const std::vector<float>& samples, int sampleRate);

// Forward radix-2 transform in place, unscaled; the length must be a power of two.
void fftInPlace(std::span<std::complex<float>> data);

// The symmetric 1024-point Hann window, made once per process and shared by every thread.
const std::array<float, kFingerprintFrameLength>& fingerprintWindow();

// The log-magnitude spectrogram of 8 kHz samples: frames × 512 values, frame by frame.
// Fewer than 1024 samples give no frames.
std::vector<float> fingerprintSpectrogram(const std::vector<float>& samples);

// The peaks of a spectrogram of the given number of frames, ordered by frame; within a frame
// by bin, or strongest first where a crowded frame kept only five.
std::vector<SpectralPeak> pickSpectralPeaks(const std::vector<float>& spectrogram, int frames);

// Each peak paired with up to three later peaks within 40 frames and 96 bins, packed.
QList<quint64> pairSpectralPeaks(const std::vector<SpectralPeak>& peaks);

// Spectrogram, peaks and pairs of 8 kHz samples; empty when there is nothing to pair.
QList<quint64> extractLandmarks(const std::vector<float>& samples);

// The landmarks of samples at any positive rate, resampled to 8 kHz first.
QList<quint64> fingerprintAudio(const std::vector<float>& samples, int sampleRate);

} // namespace ryx
