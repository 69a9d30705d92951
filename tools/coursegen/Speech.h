#pragma once
// Spoken syllables, words and sentences of the course. A screen names a spoken text by the file
// speechFile() gives it; once every screen is written, writeSpeech() has the synthesizer speak each
// such text once into its file. Without the synthesizer or its Mandarin pinyin voice each text
// becomes a hum that follows its tones.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace coursegen {

// "sounds/speech/<hex of the spoken form>.wav": the same text always names the same file.
std::string speechFile(std::string_view text);

// What a child hears for a bare initial or a letter is its teaching syllable: b is said "bō",
// zh "zhī"; any other text is said as written.
std::string spokenForm(std::string_view text);

// Speaks every speech file that the written screens name. Returns the number of files written.
int writeSpeech(const std::filesystem::path& installDir, const std::vector<std::string>& screens);

}  // namespace coursegen
