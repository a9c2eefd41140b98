/*
 * Unpacks the interleaved bins of kiss_fftr into a real and an imaginary half. Each call
 * overwrites the object's one bin buffer, so threads must not share an object.
 */
#include "platform/fft/FFTRealWrapper.h"

#include <kiss_fftr.h>

#include <cstdlib>

FFTRealWrapper::FFTRealWrapper()
{
    m_config = kiss_fftr_alloc(kLength, 0, nullptr, nullptr);
    m_bins = static_cast<float*>(std::calloc(kLength / 2 + 1, sizeof(kiss_fft_cpx)));
    if (!m_config || !m_bins) std::abort();
}

FFTRealWrapper::~FFTRealWrapper()
{
    kiss_fftr_free(m_config);
    std::free(m_bins);
}

void FFTRealWrapper::calculateFFT(float* out, const float* in)
{
    constexpr int half = kLength / 2;
    static_assert(sizeof(kiss_fft_cpx) == 2 * sizeof(float), "bins are pairs of floats");
    kiss_fftr(m_config, in, reinterpret_cast<kiss_fft_cpx*>(m_bins));
    for (int i = 0; i <= half; ++i) out[i] = m_bins[2 * i];
    // Bins 0 and 2048 have no imaginary part for real input: 2049 + 2047 values fill out exactly.
    for (int i = 1; i < half; ++i) out[half + i] = m_bins[2 * i + 1];
}
