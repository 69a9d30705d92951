/*
 * Turns a fixed table of tones and tunes into WAV files. writeTones goes through the table, has
 * synthesise compute the samples note by note from a wave form and an envelope, and hands them to
 * writeWav. toneFile checks a name against the same table and gives the path that writeTones
 * writes to, so screens and disk agree. Samples made elsewhere reach the same writer through
 * writeMonoWav.
 */
#include "Tones.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace coursegen {

namespace {

constexpr int kRate = 44100;
constexpr double kAttackMs = 4;
constexpr double kReleaseMs = 12;  // every note ends in a short fade, so notes never click

double waveAt(Wave wave, double phase) {  // phase in cycles
    const double s = std::sin(2 * std::numbers::pi * phase);
    switch (wave) {
        case Wave::Sine: return s;
        case Wave::Bell:  // a few soft overtones make a chime
            // The weights add up to 1, so the sum stays within -1 and 1.
            return 0.7 * s + 0.2 * std::sin(4 * std::numbers::pi * phase) + 0.1 * std::sin(6 * std::numbers::pi * phase);
        case Wave::Square: return s >= 0 ? 0.6 : -0.6;
        case Wave::Triangle: {
            const double f = phase - std::floor(phase);
            // Falls from 1 at f = 0 through 0 at a quarter to -1 at a half, then climbs back. It
            // starts at its peak, so a note relies on the attack ramp in synthesise to begin from
            // silence.
            return 4 * std::abs(f - 0.5) - 1;
        }
    }
    return s;
}

// WAV numbers are little-endian: the low byte goes first whatever the host's own order, and put32
// sends the low half first for the same reason. 44100, hex ac44, is written as 44 ac 00 00.
void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

void writeWav(const std::filesystem::path& file, const std::vector<short>& samples) {
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts what comes after it: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the head of the data chunk, then the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    // Bytes per second, followed by bytes per sample frame and bits per sample. These depend on
    // each other and on the channel count, so they must change together.
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (short s : samples) put16(out, static_cast<std::uint16_t>(s));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<short> synthesise(const Tone& tone) {
    std::vector<short> out;
    for (const Note& note : tone.notes) {
        const int n = std::max(1, static_cast<int>(note.ms * kRate / 1000));
        const int attack = static_cast<int>(kAttackMs * kRate / 1000);
        // A short note gives at most half its length to the release: the 22 ms tick has 970
        // samples, so it fades over 485 instead of 529. With a single sample the release is 0 and
        // the division by it below is not reached.
        const int release = std::min(n / 2, static_cast<int>(kReleaseMs * kRate / 1000));
        for (int i = 0; i < n; ++i) {
            double v = 0;
            if (note.hz > 0) {
                // Time restarts with each note, so its decay and wave start afresh. The attack
                // ramp makes the first sample 0.
                const double t = double(i) / kRate;
                double env = std::exp(-tone.decay * t);
                if (i < attack) env *= double(i) / attack;
                if (i >= n - release) env *= double(n - i) / release;
                v = tone.gain * env * waveAt(tone.wave, note.hz * t);
            }
            out.push_back(static_cast<short>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
        }
    }
    return out;
}

}  // namespace

void writeMonoWav(const std::filesystem::path& file, const std::vector<short>& samples) { writeWav(file, samples); }

// Built on first use and kept until the program ends, so references to it stay valid. A name
// becomes a file name and must be unique, or a later tone would overwrite an earlier one.
const std::vector<Tone>& tones() {
    // Notes in Hz: C5 523, E5 659, G5 784, A5 880, C6 1047.
    static const std::vector<Tone> all = {
        {"click", Wave::Sine, 0.45, 60, {{1400, 35}}},
        {"right", Wave::Bell, 0.5, 6, {{784, 110}, {1047, 300}}},
        {"wrong", Wave::Square, 0.3, 2, {{165, 170}, {0, 30}, {147, 260}}},
        {"tick", Wave::Triangle, 0.35, 120, {{2200, 22}}},
        // Background tunes of the scene screens, 4 to 8 s each.
        {"tune1", Wave::Bell, 0.3, 3, {{523, 400}, {659, 400}, {784, 400}, {659, 400}, {587, 400}, {698, 400}, {880, 400}, {698, 400}, {659, 400}, {784, 400}, {1047, 800}}},
        {"tune2", Wave::Triangle, 0.3, 2, {{392, 300}, {440, 300}, {494, 300}, {523, 600}, {494, 300}, {440, 300}, {392, 600}, {330, 300}, {349, 300}, {392, 300}, {440, 600}, {392, 300}, {349, 300}, {330, 900}}},
        {"tune3", Wave::Sine, 0.35, 1, {{659, 250}, {659, 250}, {784, 500}, {659, 250}, {587, 250}, {523, 500}, {587, 250}, {659, 250}, {587, 500}, {523, 250}, {440, 250}, {392, 500}, {440, 250}, {523, 250}, {587, 500}, {523, 1000}}},
        {"tune4", Wave::Bell, 0.3, 4, {{784, 350}, {698, 350}, {659, 350}, {587, 350}, {523, 700}, {659, 350}, {784, 350}, {880, 700}, {784, 350}, {659, 350}, {587, 350}, {523, 350}, {587, 700}, {523, 1050}}},
        // The short tunes of the layout B scene screens, one each, about 3 s.
        {"tune25", Wave::Bell, 0.3, 3, {{523, 250}, {587, 250}, {659, 250}, {784, 500}, {659, 250}, {587, 250}, {523, 750}}},
        {"tune26", Wave::Triangle, 0.3, 2, {{440, 250}, {523, 250}, {659, 500}, {587, 250}, {523, 250}, {440, 750}, {392, 500}}},
        {"tune27", Wave::Sine, 0.35, 1, {{784, 250}, {659, 250}, {784, 250}, {880, 500}, {784, 250}, {659, 250}, {587, 750}}},
        {"tune28", Wave::Bell, 0.3, 4, {{659, 300}, {784, 300}, {880, 300}, {1047, 600}, {880, 300}, {784, 900}}},
        {"tune29", Wave::Triangle, 0.3, 2, {{392, 250}, {494, 250}, {587, 250}, {784, 500}, {587, 250}, {494, 250}, {392, 750}}},
        // The pitch contours of the four tones, hummed: level, rising, dipping, falling.
        {"pitch1", Wave::Sine, 0.45, 0, {{330, 700}}},
        {"pitch2", Wave::Sine, 0.45, 0, {{247, 140}, {262, 140}, {285, 140}, {311, 140}, {340, 160}}},
        {"pitch3", Wave::Sine, 0.45, 0, {{262, 140}, {233, 140}, {208, 180}, {233, 140}, {294, 160}}},
        {"pitch4", Wave::Sine, 0.45, 0, {{349, 120}, {311, 120}, {262, 120}, {220, 120}, {196, 140}}},
    };
    return all;
}

std::string toneFile(std::string_view name) {
    const auto& all = tones();
    if (std::none_of(all.begin(), all.end(), [&](const Tone& t) { return t.name == name; }))
        throw std::logic_error("no tone named " + std::string(name));
    return "sounds/" + std::string(name) + ".wav";
}

void writeTones(const std::filesystem::path& installDir) {
    // The folder comes first because opening an output file does not create it, and writeWav
    // throws when it cannot open one.
    std::filesystem::create_directories(installDir / "sounds");
    for (const Tone& tone : tones()) writeWav(installDir / toneFile(tone.name), synthesise(tone));
}

}  // namespace coursegen
