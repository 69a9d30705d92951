#pragma once
// The course's sounds: short tones and tunes synthesised into 44100 Hz mono 16-bit WAV files.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace coursegen {

enum class Wave { Sine, Bell, Square, Triangle };

struct Note {
    double hz = 0;  // 0 is a rest
    double ms = 100;
};

struct Tone {
    std::string_view name;  // the file is sounds/<name>.wav
    Wave wave = Wave::Sine;
    double gain = 0.5;      // peak level, 0..1
    double decay = 0;       // per second: how fast each note fades after its attack (0 holds it)
    std::vector<Note> notes;
};

// Every sound of the course. Screens name them through toneFile().
const std::vector<Tone>& tones();

// "sounds/<name>.wav"; throws for a name the table lacks, so a screen cannot name a missing sound.
std::string toneFile(std::string_view name);

// Writes 44100 Hz mono 16-bit samples as a WAV file.
void writeMonoWav(const std::filesystem::path& file, const std::vector<short>& samples);

// Writes every tone of the table under <installDir>/sounds.
void writeTones(const std::filesystem::path& installDir);

}  // namespace coursegen
