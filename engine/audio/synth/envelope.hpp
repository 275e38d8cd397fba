#pragma once
// Attack-decay-sustain-release amplitude envelope, evaluated at a time since the note started.
// Attack rises linearly; decay and release fall exponentially (as struck and plucked things do),
// reaching their targets at the end of their times.
namespace engine::synth {

struct Envelope {
    float attack = 0.005f;  // seconds
    float decay = 0.1f;     // seconds from the peak to the sustain level
    float sustain = 0.0f;   // level held while the note is held (0..1)
    float release = 0.05f;  // seconds from the note's end to silence

    // `held`: seconds the note is held; the release starts there.
    float At(float t, float held) const;
    // Seconds after which At is 0 for a note held `held` seconds.
    float Length(float held) const { return (held > attack + decay ? held : attack + decay) + release; }

private:
    float Held(float t) const;  // level while held (no release)
};

}  // namespace engine::synth
