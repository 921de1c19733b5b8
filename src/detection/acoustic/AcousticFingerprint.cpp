#include "AcousticFingerprint.h"

namespace ryx {

std::vector<float> resampleTo8k(const std::vector<float>& samples, int sampleRate)
{
    Q_UNUSED(sampleRate);
    return samples;
}

void fftInPlace(std::span<std::complex<float>> data)
{
    Q_UNUSED(data);
}

const std::array<float, kFingerprintFrameLength>& fingerprintWindow()
{
    static const std::array<float, kFingerprintFrameLength> window{};
    return window;
}

std::vector<float> fingerprintSpectrogram(const std::vector<float>& samples)
{
    Q_UNUSED(samples);
    return {};
}

std::vector<SpectralPeak> pickSpectralPeaks(const std::vector<float>& spectrogram, int frames)
{
    Q_UNUSED(spectrogram);
    Q_UNUSED(frames);
    return {};
}

QList<quint64> pairSpectralPeaks(const std::vector<SpectralPeak>& peaks)
{
    Q_UNUSED(peaks);
    return {};
}

QList<quint64> extractLandmarks(const std::vector<float>& samples)
{
    return pairSpectralPeaks(pickSpectralPeaks(fingerprintSpectrogram(samples), 0));
}

QList<quint64> fingerprintAudio(const std::vector<float>& samples, int sampleRate)
{
    return extractLandmarks(resampleTo8k(samples, sampleRate));
}

} // namespace ryx
