// A real forward FFT of fixed length 4096 for the spectrum analysis.
// Output layout: out[i] for i = 0 .. 2048 is the real part of bin i, out[2048 + i] for i = 1 .. 2047
// its imaginary part. The sums are plain (no 1/N), which the analysis's logarithmic scale relies on.
#pragma once

struct kiss_fftr_state;

class FFTRealWrapper {
public:
    static constexpr int kLength = 4096;

    FFTRealWrapper();
    ~FFTRealWrapper();
    FFTRealWrapper(const FFTRealWrapper&) = delete;
    FFTRealWrapper& operator=(const FFTRealWrapper&) = delete;

    // in and out hold kLength floats each; they may not overlap.
    void calculateFFT(float* out, const float* in);

private:
    kiss_fftr_state* m_config = nullptr;
    float* m_bins = nullptr;  // kLength / 2 + 1 complex bins (re, im) of the last transform
};
