// Synthesises the game's sound clips as 16-bit mono 44.1 kHz WAV files under <assets>/Sounds: interface sounds,
// the whistle, the match sounds of each sound group (moves, tackles, passes, crowd, scores, misses, fouls) and the
// two looping alerts. Everything is computed from a fixed seed, so a run always writes the same bytes.
// Usage: gen-soundgen [assets folder]   (default: ./assets)

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Clips are built as vectors of doubles: Tone and WhiteNoise generate raw material shaped by
// envelope functions from Decay or Hold, Biquad colours it, and Mix layers the parts on a time
// line in seconds. Helpers such as Thud, Bell, Whistle, Murmur and Clank return unscaled levels so
// that callers can balance them. Before saving, each clip passes through Finish or Loop, which set
// its peak. WavWriter then turns the doubles into 16-bit samples, and main pairs each clip with
// its path and seed. Randomness comes from Noise objects seeded by the caller, so changing a seed
// or the order of draws changes the sound.
constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A xorshift generator written out here, so its sequence depends on the seed alone and not on a
// standard library's distribution code.
class Noise {
public:
    // Multiplying by a large odd constant spreads small neighbouring seeds apart. The added 1
    // gives seed 0 a nonzero state; xorshift would stay at zero forever from a zero state.
    explicit Noise(uint64_t seed) : state(seed * 0x9e3779b97f4a7c15ULL + 1) {}
    // Uniform in [-1, 1].
    double Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The top 53 bits fit a double exactly. Dividing by 2^52 gives 0 to just under 2, and
        // subtracting 1 centres that range on zero.
        return static_cast<double>(state >> 11) / 4503599627370496.0 - 1.0;
    }

private:
    uint64_t state;
};

// Truncates to whole samples: 0.004 s is 176.4 samples and gives 176.
int Count(double seconds) {
    return static_cast<int>(seconds * Rate);
}

Samples Silence(double seconds) {
    return Samples(static_cast<size_t>(Count(seconds)), 0.0);
}

// Adds `b` into `a` starting at `at` seconds, growing `a` as needed.
void Mix(Samples& a, const Samples& b, double at = 0, double gain = 1) {
    // `at` must not be negative, because the count is converted to an unsigned index.
    size_t start = static_cast<size_t>(Count(at));
    // Only ever lengthens `a`, so an empty vector is a valid starting point and a short layer
    // leaves a longer clip's tail intact.
    if (a.size() < start + b.size()) a.resize(start + b.size(), 0.0);
    for (size_t i = 0; i < b.size(); ++i)
        a[start + i] += b[i] * gain;
}

// A sine whose frequency follows f(t), with amplitude envelope e(t).
Samples Tone(double seconds, const std::function<double(double)>& f, const std::function<double(double)>& e) {
    Samples out(static_cast<size_t>(Count(seconds)));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / Rate;
        // The phase is summed sample by sample so that a changing pitch stays continuous. Using
        // sin(2 * Pi * f(t) * t) would bend sweeps: for f = 620 + 2600t the heard pitch would
        // climb by 5200 Hz per second instead of 2600.
        phase += 2 * Pi * f(t) / Rate;
        out[i] = std::sin(phase) * e(t);
    }
    return out;
}

// The envelope receives time in seconds from the start of this burst, not from the clip it is
// later mixed into.
Samples WhiteNoise(double seconds, uint64_t seed, const std::function<double(double)>& e) {
    Noise n(seed);
    Samples out(static_cast<size_t>(Count(seconds)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = n.Next() * e(double(i) / Rate);
    return out;
}

// Exponential decay with the given time constant, after an attack of `attack` seconds.
std::function<double(double)> Decay(double tau, double attack = 0.002) {
    // Both branches meet at 1 when t equals attack, so the peak has no jump; tau seconds later the
    // level is about 0.37. Captures are by value because the returned function outlives this call.
    return [=](double t) { return t < attack ? t / attack : std::exp(-(t - attack) / tau); };
}

// Flat with soft edges.
std::function<double(double)> Hold(double seconds, double attack, double release) {
    return [=](double t) {
        if (t < attack) return t / attack;
        // The clamp keeps the level at zero if the envelope is evaluated past `seconds`. Attack
        // and release should together fit inside `seconds`, or the level jumps where the two ramps
        // meet.
        if (t > seconds - release) return std::max(0.0, (seconds - t) / release);
        return 1.0;
    };
}

// RBJ biquad band-pass (constant peak gain) and low-pass, applied in place.
enum class Filter { BandPass, LowPass, HighPass };

// `freq` must stay below half the sample rate, 22050 Hz, and `q` must be nonzero. A higher q
// narrows the band-pass.
void Biquad(Samples& x, Filter kind, double freq, double q) {
    double w = 2 * Pi * freq / Rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    double b0, b1, b2, a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
    switch (kind) {
    case Filter::BandPass:
        b0 = alpha, b1 = 0, b2 = -alpha;
        break;
    case Filter::LowPass:
        b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
        break;
    default:
        b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
        break;
    }
    // The filter history starts at silence on each call, so a clip has to be filtered whole;
    // filtering it in pieces would restart the history at each boundary.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : x) {
        double y = (b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        // The order matters: older values shift before being overwritten, and x1 takes the
        // unfiltered input before v is replaced by the output.
        x2 = x1, x1 = v, y2 = y1, y1 = y;
        v = y;
    }
}

// Takes its own copy, so the caller's samples stay unfiltered. Murmur relies on this to run the
// same noise through four separate bands.
Samples Filtered(Samples x, Filter kind, double freq, double q) {
    Biquad(x, kind, freq, q);
    return x;
}

// Peak-normalise to `peak` and fade the first and last milliseconds so that no clip starts or ends with a click.
Samples Finish(Samples x, double peak = 0.7) {
    double m = 0;
    for (double v : x)
        m = std::max(m, std::fabs(v));
    // An all-zero clip is left alone, which avoids dividing by zero.
    if (m > 0)
        for (double& v : x)
            v *= peak / m;
    // The fade-in is short enough to keep a click's attack.
    size_t in = std::min(x.size() / 2, static_cast<size_t>(Count(0.0005)));
    // Capping each fade at half the clip keeps the two from overlapping in very short clips. An
    // empty clip gets zero-length fades, so neither loop runs.
    size_t out = std::min(x.size() / 2, static_cast<size_t>(Count(0.004)));
    for (size_t i = 0; i < in; ++i)
        x[i] *= double(i) / double(in);
    for (size_t i = 0; i < out; ++i)
        x[x.size() - 1 - i] *= double(i) / double(out);
    return x;
}

// Makes a clip loop without a seam: the tail is cross-faded into the head and cut off.
Samples Loop(Samples x, double overlap) {
    // With the crowd's 2.1 s clip and 0.3 s overlap, the result lasts 1.8 s.
    size_t n = static_cast<size_t>(Count(overlap));
    // A clip too short to hold two overlaps is returned as it is, neither blended nor rescaled.
    if (n * 2 >= x.size()) return x;
    size_t keep = x.size() - n;
    for (size_t i = 0; i < n; ++i) {
        double g = double(i) / double(n);
        // At i = 0 the output is exactly x[keep], the sample that followed the new last one, so
        // the wrap-around is continuous. By the end of the blend the head has taken over and runs
        // on into x[n].
        x[i] = x[i] * g + x[keep + i] * (1 - g);
    }
    x.resize(keep);
    // The level is set here rather than by Finish, whose edge fades would put a dip in the sound
    // at each repeat.
    double m = 0;
    for (double v : x)
        m = std::max(m, std::fabs(v));
    if (m > 0)
        for (double& v : x)
            v *= 0.6 / m;
    return x;
}

// ---- Interface ---------------------------------------------------------------------------------------------------

Samples Click(double pitch = 1) {
    // `pitch` moves both the noise band and the tone: 0.8 puts them at 2800 and 1440 Hz. The noise
    // lasts 12 ms, and mixing in the tone extends the clip to 50 ms.
    Samples out = Filtered(WhiteNoise(0.012, 11, Decay(0.002, 0.0005)), Filter::BandPass, 3500 * pitch, 1.2);
    Mix(out,
        Tone(
            0.05, [=](double) { return 1800 * pitch; }, Decay(0.008, 0.001)),
        0, 0.6);
    return Finish(out, 0.6);
}

Samples Switch() {
    Samples out = Click(0.8);
    // The first click lasts 50 ms, so starting the second at 60 ms leaves a short gap and the two
    // are heard separately.
    Mix(out, Click(1.3), 0.06);
    return Finish(out, 0.6);
}

Samples Select() {
    // The pitch glides from 620 Hz to about 932 Hz over the 0.12 s.
    return Finish(Tone(
                      0.12, [](double t) { return 620 + 2600 * t; }, Decay(0.035, 0.004)),
                  0.55);
}

// A soft bell: a few harmonics, the higher ones fading faster.
Samples Bell(double freq, double seconds, double tau) {
    Samples out;
    // Each row is a frequency ratio and a level. The ratio also divides the decay time: with tau
    // 0.25 the 4.2 partial dies away with a constant of about 0.06 s.
    const double partials[][2] = {{1, 1}, {2.01, 0.45}, {3.02, 0.2}, {4.2, 0.08}};
    for (const auto& p : partials)
        Mix(out,
            Tone(
                seconds, [=](double) { return freq * p[0]; }, Decay(tau / p[0], 0.003)),
            0, p[1]);
    return out;
}

Samples SaveChime() {
    Samples out;
    const double notes[] = {1046.5, 1318.5, 1568.0};
    // Notes start 90 ms apart but ring for 0.6 s, so they overlap into a chord and the clip lasts
    // 0.78 s.
    for (int i = 0; i < 3; ++i)
        Mix(out, Bell(notes[i], 0.6, 0.25), i * 0.09, 0.8);
    return Finish(out);
}

Samples Notification() {
    Samples out = Bell(1318.5, 0.35, 0.12);
    // The second note enters while the first is still ringing; its later end sets the clip length
    // at 0.56 s.
    Mix(out, Bell(1975.5, 0.45, 0.16), 0.11);
    return Finish(out, 0.6);
}

Samples Purchase() {
    Samples out;
    // The drawer's clatter, then the bell, then a few coins.
    Mix(out, Filtered(WhiteNoise(0.08, 21, Decay(0.02)), Filter::BandPass, 1200, 0.8), 0, 0.8);
    Mix(out, Filtered(WhiteNoise(0.05, 22, Decay(0.012)), Filter::BandPass, 2400, 1.5), 0.09, 0.6);
    const double bell[][2] = {{2637, 1}, {3951, 0.5}, {5274, 0.3}, {6830, 0.15}};
    for (const auto& p : bell)
        Mix(out,
            Tone(
                0.7, [=](double) { return p[0]; }, Decay(0.18, 0.002)),
            0.16, p[1] * 0.7);
    // One generator supplies both pitch and timing, two draws per coin, so an extra draw would
    // alter the coins after it.
    Noise n(23);
    for (int i = 0; i < 7; ++i) {
        // Gives pitches from 2400 to just under 6000 Hz. The value is fixed before Tone runs, so
        // each coin holds a steady pitch.
        double f = 4200 + 1800 * n.Next();
        Mix(out,
            Tone(
                0.08, [=](double) { return f; }, Decay(0.015, 0.001)),
            0.3 + i * 0.045 + 0.01 * n.Next(), 0.25);
    }
    return Finish(out);
}

// ---- Whistle, buzzer, alerts ---------------------------------------------------------------------------------------

// A pea whistle: a bright tone warbling between two pitches, with breath noise around it.
Samples Whistle(double seconds, double trill = 24, uint64_t seed = 31) {
    // The same envelope shapes the tone, its octave and the breath noise, so they start and stop
    // together.
    auto env = Hold(seconds, 0.02, 0.08);
    // tanh flattens the sine's peaks, so the pitch dwells near its extremes, roughly 2791 and 3309
    // Hz, and moves quickly between them. A trill of 0 gives a steady 3050 Hz, which Cheer uses.
    Samples out = Tone(
        seconds, [=](double t) { return 3050 + 260 * std::tanh(3 * std::sin(2 * Pi * trill * t)); },
        [=](double t) { return env(t) * (0.85 + 0.15 * std::sin(2 * Pi * trill * t)); });
    Mix(out,
        Tone(
            seconds, [=](double t) { return 2 * (3050 + 260 * std::tanh(3 * std::sin(2 * Pi * trill * t))); }, env),
        0, 0.12);
    Mix(out, Filtered(WhiteNoise(seconds, seed, env), Filter::BandPass, 3100, 3), 0, 0.9);
    return out;
}

Samples RefereeWhistle() {
    return Finish(Whistle(0.75));
}

Samples Buzzer() {
    const double seconds = 1.1;
    auto env = Hold(seconds, 0.01, 0.05);
    Samples out(static_cast<size_t>(Count(seconds)));
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / Rate, v = 0;
        // Harmonics of 196 Hz are weighted by 1/h, the even ones reduced further to 0.6 of that.
        // The twelfth lies at 2352 Hz, just under the low-pass cutoff used below.
        for (int h = 1; h <= 12; ++h)
            v += std::sin(2 * Pi * 196 * h * t) / h * (h % 2 ? 1 : 0.6);
        // Clipping roughens the tone by adding overtones, so it has to come before the low-pass
        // that softens them.
        out[i] = std::clamp(v * 1.6, -1.0, 1.0) * env(t);
    }
    Biquad(out, Filter::LowPass, 2600, 0.7);
    return Finish(out, 0.5);
}

// Beeps placed in a loop of `period` seconds.
Samples Alert(double period, const std::vector<std::pair<double, double>>& beeps, double length) {
    // Starting from a full period of silence provides the pause between repeats: beeps ending at
    // 0.3 s in a 1 s period leave 0.7 s quiet.
    Samples out = Silence(period);
    for (const auto& beep : beeps) {
        // clang before 16 cannot capture a structured binding in a lambda.
        const double at = beep.first, freq = beep.second;
        Samples b = Tone(
            length, [=](double) { return freq; }, Hold(length, 0.008, 0.03));
        Mix(b,
            Tone(
                length, [=](double) { return freq * 2; }, Hold(length, 0.008, 0.03)),
            0, 0.2);
        Mix(out, b, at);
    }
    // Mix may have lengthened the clip if a beep ran past the period; trimming restores the exact
    // loop length.
    out.resize(static_cast<size_t>(Count(period)));
    return Finish(out, 0.45);
}

// ---- Crowd ---------------------------------------------------------------------------------------------------------

// Many voices: noise through a few vowel-like resonances, with slow swells.
Samples Murmur(double seconds, uint64_t seed, double brightness) {
    // Loudness draws from its own seed, so the swells do not follow the noise samples themselves.
    Noise swell(seed + 100);
    Samples base = WhiteNoise(seconds, seed, [](double) { return 1.0; });
    Samples out(base.size(), 0.0);
    // Each row is a centre frequency and a level. `brightness` scales the centres only: 1.35 moves
    // 420 Hz to 567 Hz.
    const double formants[][2] = {{420, 1}, {850, 0.7}, {1500, 0.35}, {2600, 0.15}};
    for (const auto& f : formants) {
        Samples band = Filtered(base, Filter::BandPass, f[0] * brightness, 2.2);
        for (size_t i = 0; i < out.size(); ++i)
            out[i] += band[i] * f[1];
    }
    // Slow random loudness: a smoothed random walk.
    double level = 0.6, target = 0.6;
    for (size_t i = 0; i < out.size(); ++i) {
        // A new target between 0.45 and 0.8 is drawn every 2205 samples, which is 50 ms.
        if (i % 2205 == 0) target = 0.45 + 0.35 * std::fabs(swell.Next());
        // Moves 0.04% of the remaining distance per sample, a time constant of 2500 samples or
        // about 57 ms, so target changes are heard as swells and not as steps.
        level += (target - level) * 0.0004;
        out[i] *= level;
    }
    Biquad(out, Filter::HighPass, 180, 0.7);
    return out;
}

Samples CrowdLoop(uint64_t seed, double brightness) {
    return Loop(Murmur(2.1, seed, brightness), 0.3);
}

Samples Cheer(double seconds, uint64_t seed) {
    Samples out = Murmur(seconds, seed, 1.35);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / Rate;
        // Rises over the first 0.15 s and falls linearly to zero over the last 0.5 s. The voices
        // and whistle are mixed in afterwards and keep their own envelopes.
        out[i] *= std::min(1.0, t / 0.15) * (t > seconds - 0.5 ? (seconds - t) / 0.5 : 1.0) * 1.8;
    }
    // A few voices on a sung "hey" and a whistle from the stands.
    Noise n(seed + 7);
    for (int v = 0; v < 6; ++v) {
        // Voices sit between 260 and 400 Hz and start between 0.05 and 0.15 s. For a 1.1 s cheer
        // each lasts 0.77 s, so even the latest ends before the crowd does.
        double f = 260 + 140 * std::fabs(n.Next()), at = 0.05 + 0.1 * std::fabs(n.Next());
        Samples voice = Tone(
            seconds * 0.7, [=](double t) { return f * (1 + 0.05 * t) + 4 * std::sin(2 * Pi * 5.5 * t); },
            Hold(seconds * 0.7, 0.08, 0.3));
        Mix(out, Filtered(voice, Filter::LowPass, 1400, 0.7), at, 0.08);
    }
    Mix(out, Whistle(0.35, 0, seed + 9), 0.25 + 0.2 * std::fabs(n.Next()), 0.06);
    return out;
}

// ---- Ball and players
// ------------------------------------------------------------------------------------------------

Samples Squeak(double base, uint64_t seed) {
    Noise n(seed);
    // The wobble is 12 to 24 Hz and the rise 400 to 800 Hz, so seeds vary the character of the
    // squeak around the same base pitch.
    double wobble = 18 + 6 * n.Next(), rise = 600 + 200 * n.Next();
    Samples out = Tone(
        0.13, [=](double t) { return base + rise * t / 0.13 + 90 * std::sin(2 * Pi * wobble * t); },
        [](double t) { return std::sin(Pi * std::min(1.0, t / 0.13)) * std::sin(Pi * std::min(1.0, t / 0.13)); });
    Mix(out, Filtered(WhiteNoise(0.13, seed, Decay(0.05)), Filter::BandPass, base * 1.5, 2), 0, 0.2);
    return Finish(out, 0.4);
}

// A low body hit: a sine dropping in pitch plus a short noisy attack.
Samples Thud(double freq, double tau, uint64_t seed) {
    // The pitch starts at 2.5 times `freq` and settles within a few hundredths of a second: for 95
    // Hz it begins near 237 Hz. This quick drop gives the hit its punch.
    Samples out = Tone(
        0.3, [=](double t) { return freq * (1 + 1.5 * std::exp(-t / 0.012)); }, Decay(tau, 0.001));
    Mix(out, Filtered(WhiteNoise(0.03, seed, Decay(0.006, 0.0005)), Filter::LowPass, 1800, 0.7), 0, 0.5);
    return out;
}

Samples Pass(double freq, uint64_t seed) {
    return Finish(Thud(freq, 0.04, seed), 0.6);
}

Samples Bounce() {
    // The thud carries the weight of the hit; the two quieter tones added to it supply a hollow
    // ring.
    Samples out = Thud(95, 0.07, 41);
    Mix(out,
        Tone(
            0.3, [](double) { return 410; }, Decay(0.05)),
        0, 0.25);
    Mix(out,
        Tone(
            0.3, [](double) { return 660; }, Decay(0.03)),
        0, 0.1);
    return Finish(out, 0.65);
}

Samples BouncePass() {
    Samples out = Bounce();
    // Bounce is already scaled to a 0.65 peak while Thud is unscaled, so the 0.8 gain is not a
    // ratio to the first hit. The final Finish rescales both together.
    Mix(out, Thud(120, 0.035, 42), 0.24, 0.8);
    return Finish(out, 0.65);
}

Samples Tackle(uint64_t seed) {
    Samples out = Thud(80, 0.06, seed);
    Mix(out, Filtered(WhiteNoise(0.18, seed + 1, Decay(0.05)), Filter::BandPass, 900, 0.9), 0.01, 0.35);
    // The seed also picks the squeak's pitch from 1500, 1700 or 1900 Hz: 80 % 3 is 2 and gives
    // 1900, while 81 % 3 is 0 and gives 1500.
    Mix(out, Squeak(1500 + 200 * (seed % 3), seed + 2), 0.05, 0.5);
    return Finish(out, 0.65);
}

// The net: a short hiss that swells and dies away, then the crowd.
Samples Swish(uint64_t seed) {
    // The high-pass here and the low-pass below leave a band of roughly 2.5 to 9 kHz, which makes
    // the noise hiss.
    Samples out = Filtered(
        WhiteNoise(0.32, seed, [](double t) { return std::sin(Pi * std::min(1.0, t / 0.32)) * std::exp(-t / 0.2); }),
        Filter::HighPass, 2500, 0.7);
    Biquad(out, Filter::LowPass, 9000, 0.7);
    return out;
}

Samples Score(uint64_t seed) {
    Samples out = Swish(seed);
    // The crowd enters at 0.18 s, before the 0.32 s swish has ended, and its fade sets the clip
    // length at 1.28 s.
    Mix(out, Cheer(1.1, seed + 3), 0.18, 0.35);
    return Finish(out);
}

// A rim: inharmonic metal partials with a sharp strike.
Samples Clank(double scale, uint64_t seed) {
    Samples out;
    // Each row is frequency, level and decay time. The ratios are not whole numbers (1470 / 610 is
    // about 2.41), which makes it sound like metal rather than a note. `scale` shifts pitches but
    // not decay times.
    const double partials[][3] = {
        {610, 1, 0.18}, {1470, 0.7, 0.12}, {2310, 0.5, 0.09}, {3390, 0.35, 0.06}, {4720, 0.2, 0.04}};
    for (const auto& p : partials)
        Mix(out,
            Tone(
                0.6, [=](double) { return p[0] * scale; }, Decay(p[2], 0.0008)),
            0, p[1]);
    Mix(out, Filtered(WhiteNoise(0.02, seed, Decay(0.004, 0.0003)), Filter::HighPass, 1500, 0.7), 0, 0.8);
    return out;
}

Samples Miss(uint64_t seed, double scale, bool doubleHit) {
    Samples out = Clank(scale, seed);
    // The second strike is 3% higher and half as loud, so it reads as another contact and not an
    // echo. The thud below then moves from 0.4 to 0.5 s to stay behind it.
    if (doubleHit) Mix(out, Clank(scale * 1.03, seed + 1), 0.16, 0.5);
    Mix(out, Thud(100, 0.05, seed + 2), doubleHit ? 0.5 : 0.4, 0.5);
    return Finish(out);
}

// A whistle blast and the crowd's "ooh".
Samples Foul(uint64_t seed, double blast) {
    Samples out = Whistle(blast, 24, seed);
    // A brightness of 0.8 lowers the voice resonances, and the low-pass further down darkens them
    // more, unlike the bright Cheer.
    Samples ooh = Murmur(0.9, seed + 1, 0.8);
    for (size_t i = 0; i < ooh.size(); ++i) {
        double t = double(i) / Rate;
        ooh[i] *= std::sin(Pi * std::min(1.0, t / 0.9)) * 1.4;
    }
    Biquad(ooh, Filter::LowPass, 1200, 0.8);
    // The crowd starts before the whistle stops: a 0.35 s blast brings it in at 0.28 s.
    Mix(out, ooh, blast * 0.8, 0.5);
    return Finish(out);
}

// ---- Output
// ----------------------------------------------------------------------------------------------------------

class WavWriter {
public:
    explicit WavWriter(std::filesystem::path root) : root(std::move(root)) {}

    // `resourcePath` is relative to the root, uses forward slashes and has no extension. Samples
    // are expected within -1 to 1.
    void Save(const std::string& resourcePath, const Samples& x) {
        std::filesystem::path file = root / (resourcePath + ".wav");
        // An output stream does not create folders, so nested ones such as Match/Moves must exist
        // before the file is opened.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream f(file, std::ios::binary);
        uint32_t dataBytes = static_cast<uint32_t>(x.size() * 2);
        f.write("RIFF", 4);
        // The RIFF size leaves out its own 8-byte prefix: the 44-byte header less 8 is 36, plus
        // the samples.
        Put32(f, 36 + dataBytes);
        f.write("WAVEfmt ", 8);
        // The format block is 16 bytes long: PCM, one channel, sample rate, bytes per second,
        // bytes per frame and bits per sample. The last three must agree with the 16-bit mono data
        // written below.
        Put32(f, 16);
        Put16(f, 1);
        Put16(f, 1);
        Put32(f, Rate);
        Put32(f, Rate * 2);
        Put16(f, 2);
        Put16(f, 16);
        f.write("data", 4);
        Put32(f, dataBytes);
        // Clamping first keeps the rounded value inside 16 bits. Going through int16_t preserves
        // the sign bits, so -1 is stored as 0xffff.
        for (double v : x)
            Put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
        ++count;
        bytes += 44 + dataBytes;
    }
    // Returns 0 so that main can use it as the exit code.
    int Finish() const {
        std::cout << "gen-soundgen: wrote " << count << " clips (" << bytes / 1024 << " KiB) under " << root.string()
                  << "\n";
        return 0;
    }

private:
    static void Put16(std::ofstream& f, uint16_t v) {
        // WAV fields are little-endian; splitting the value by hand gives that order on any host.
        // Put32 builds on it by writing the low half first.
        char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
        f.write(b, 2);
    }
    static void Put32(std::ofstream& f, uint32_t v) {
        Put16(f, static_cast<uint16_t>(v & 0xffff));
        Put16(f, static_cast<uint16_t>(v >> 16));
    }
    std::filesystem::path root;
    int count = 0;
    size_t bytes = 0;
};

} // namespace

int main(int argc, char** argv) {
    // The default folder is relative to the working directory, not to the program's location.
    WavWriter out(std::filesystem::path(argc > 1 ? argv[1] : "assets") / "Sounds");

    out.Save("UI/Click", Click());
    out.Save("UI/Switch", Switch());
    out.Save("UI/Select", Select());
    out.Save("UI/Save", SaveChime());
    out.Save("UI/Notification", Notification());
    out.Save("UI/Purchase", Purchase());

    out.Save("Match/Whistle", RefereeWhistle());
    out.Save("Match/Buzzer", Buzzer());
    out.Save("Match/Bounce", Bounce());
    // Cheer returns unscaled levels because Score mixes it quietly under the net, so used alone it
    // needs Finish here.
    out.Save("Match/Cheer", Finish(Cheer(1.5, 51)));
    out.Save("Match/BackCourt", Alert(1.0, {{0.0, 880}, {0.18, 880}}, 0.12));
    out.Save("Match/Injury", Alert(1.2, {{0.0, 659}, {0.3, 523}}, 0.25));

    const double squeaks[] = {1300, 1650, 1900};
    // The files are numbered from 1 while the seeds run from 60 to 62, giving each step its own
    // base pitch and wobble.
    for (int i = 0; i < 3; ++i)
        out.Save("Match/Moves/Step" + std::to_string(i + 1), Squeak(squeaks[i], 60 + i));
    out.Save("Match/Passes/Pass1", Pass(110, 70));
    out.Save("Match/Passes/Pass2", Pass(135, 71));
    out.Save("Match/Passes/BouncePass", BouncePass());
    out.Save("Match/Tackles/Tackle1", Tackle(80));
    out.Save("Match/Tackles/Tackle2", Tackle(81));
    // The two crowds differ in both seed and brightness, so the second is a different and brighter
    // murmur.
    out.Save("Match/Stadiums/Crowd1", CrowdLoop(90, 1.0));
    out.Save("Match/Stadiums/Crowd2", CrowdLoop(91, 1.15));
    out.Save("Match/Scores/Score1", Score(100));
    out.Save("Match/Scores/Score2", Score(101));
    out.Save("Match/Misses/Miss1", Miss(110, 1.0, false));
    out.Save("Match/Misses/Miss2", Miss(111, 0.92, true));
    out.Save("Match/Fouls/Foul1", Foul(120, 0.35));
    out.Save("Match/Fouls/Foul2", Foul(121, 0.55));
    return out.Finish();
}
