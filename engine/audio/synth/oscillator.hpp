#pragma once
// A band-limited oscillator with a running phase, so the frequency may change every sample
// (glides, vibrato) without clicks. Saw and square use polyBLEP corrections against aliasing.
namespace engine::synth {

enum class Waveform {
    Sine,
    Triangle,
    Saw,
    Square,   // duty cycle from pulseWidth
    Glottal,  // Rosenberg glottal flow pulse (0..1, closed for the last third): the source of voices
};

class Oscillator {
public:
    explicit Oscillator(float sampleRate, Waveform waveform = Waveform::Sine, float phase = 0)
        : sampleRate_(sampleRate), waveform_(waveform), phase_(phase) {}

    // One sample at `frequency` Hz, then the phase advances.
    float Next(float frequency);
    float phase() const { return phase_; }  // turns, 0..1
    void Reset(float phase = 0) { phase_ = phase; }

    float pulseWidth = 0.5f;   // Square: part of the period spent high
    float openQuotient = 0.66f;  // Glottal: part of the period the glottis is open

private:
    float sampleRate_;
    Waveform waveform_;
    float phase_;
};

}  // namespace engine::synth
