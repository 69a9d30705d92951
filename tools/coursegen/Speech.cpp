/*
 * Gives each text a WAV file named after the text itself in hex, and later fills those files with
 * speech. speechFile makes the names; writeSpeech reads the finished screens back, gathers the
 * speech files their sounds use and decodes each name to learn what to say. Synthesizer processes
 * write into a cache folder, and good results are copied from there to the install folder. Once a
 * process fails, texts not yet started are hummed by tone unless the cache already has them.
 */
#include "Speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <map>
#include <numbers>
#include <set>
#include <stdexcept>

#include "Tones.h"
#include "runtime/ScreenFileReader.h"

extern char** environ;

namespace coursegen {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSpeechFolder = "sounds/speech/";
constexpr const char* kSynthesizer = "espeak-ng";
constexpr const char* kVoice = "cmn-latn-pinyin";
constexpr int kParallel = 4;
// Must equal the rate writeMonoWav puts in the header: hum counts its samples by this one, and a
// mismatch would shift both speed and pitch.
constexpr int kRate = 44100;

struct Teaching {
    std::string_view written;
    std::string_view said;
};

// Initials, the two half-vowels and the letters of the alphabet, each with the syllable a teacher says.
constexpr Teaching kTeaching[] = {
    {"a", "ā"},   {"b", "bō"},  {"c", "cī"},   {"ch", "chī"}, {"d", "dē"},  {"e", "ē"},  {"f", "fō"},
    {"g", "gē"},  {"h", "hē"},  {"i", "yī"},   {"j", "jī"},   {"k", "kē"},  {"l", "lē"}, {"m", "mō"},
    {"n", "nē"},  {"o", "ō"},   {"p", "pō"},   {"q", "qī"},   {"r", "rì"},  {"s", "sī"}, {"sh", "shī"},
    {"t", "tē"},  {"u", "wū"},  {"v", "yū"},   {"w", "wū"},   {"x", "xī"},  {"y", "yī"}, {"z", "zī"},
    {"zh", "zhī"}, {"ü", "yū"},
};

// Two lower-case digits per byte, so UTF-8 text becomes a plain ASCII file name that textOf can
// turn back: "bō" is the bytes 62 c5 8d and gives 62c58d. The loop variable is unsigned because a
// negative char would give a negative index after the shift.
std::string hexOf(std::string_view text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Undoes hexOf and reads only its digits, 0-9 and a-f. An odd digit at the end is dropped, and an
// empty name gives an empty text.
std::string textOf(std::string_view hex) {
    std::string out;
    auto value = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(value(hex[i]) * 16 + value(hex[i + 1]));
    return out;
}

// The tone of each syllable, from its tone mark: 1 to 4, or 0 for none.
std::vector<int> tonesOf(std::string_view text) {
    static const std::map<std::string, int, std::less<>> marks = {
        {"ā", 1}, {"ō", 1}, {"ē", 1}, {"ī", 1}, {"ū", 1}, {"ǖ", 1}, {"á", 2}, {"ó", 2}, {"é", 2}, {"í", 2},
        {"ú", 2}, {"ǘ", 2}, {"ǎ", 3}, {"ǒ", 3}, {"ě", 3}, {"ǐ", 3}, {"ǔ", 3}, {"ǚ", 3}, {"à", 4}, {"ò", 4},
        {"è", 4}, {"ì", 4}, {"ù", 4}, {"ǜ", 4}};
    std::vector<int> out;
    bool inSyllable = false;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t len = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        const std::string_view ch = text.substr(i, len);
        i += len;
        // Characters beyond ASCII count as letters, so marked vowels stay inside their syllable.
        // Other ASCII characters, such as spaces and digits, end it: "pāi shǒu" gives 1 and 3,
        // while syllables written together share one entry that keeps the last mark.
        const bool letter = len > 1 || std::isalpha(c);
        if (!letter) {
            inSyllable = false;
            continue;
        }
        if (!inSyllable) out.push_back(0);
        inSyllable = true;
        if (auto it = marks.find(ch); it != marks.end()) out.back() = it->second;
    }
    return out;
}

// A hummed voice that rises, dips and falls as the tones do: one note per syllable.
std::vector<short> hum(std::string_view text) {
    struct Contour {
        double from, middle, to;
    };
    constexpr Contour contours[] = {{215, 205, 200}, {260, 260, 260}, {190, 225, 275}, {200, 150, 215}, {285, 230, 165}};
    std::vector<short> out;
    double phase = 0;
    for (int tone : tonesOf(text)) {
        const Contour c = contours[tone];
        // A marked syllable lasts 420 ms or 18522 samples, an unmarked one 250 ms or 11025.
        const int n = kRate * (tone == 0 ? 250 : 420) / 1000;
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / n;
            const double hz = t < 0.5 ? c.from + (c.middle - c.from) * t * 2 : c.middle + (c.to - c.middle) * (t - 0.5) * 2;
            // The phase is summed sample by sample, in cycles, because the pitch keeps changing;
            // taking it as hz times the time would bend the sound away from the contour.
            phase += hz / kRate;
            const double env = std::min({1.0, t * 12, (1 - t) * 8});
            const double v = 0.4 * env * (std::sin(2 * std::numbers::pi * phase) + 0.3 * std::sin(4 * std::numbers::pi * phase));
            out.push_back(static_cast<short>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
        }
        out.insert(out.end(), kRate * 60 / 1000, 0);
    }
    // A text without syllables still gets a quarter second of silence, so its file holds samples.
    if (out.empty()) out.assign(kRate / 4, 0);
    return out;
}

// Starts the synthesizer on one text, without a shell: the text is one argument of its own.
pid_t startSynthesizer(const fs::path& file, const std::string& text) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // argv wants writable char pointers, so each argument has its own string that lives until the
    // spawn call returns.
    std::string program = kSynthesizer, v = "-v", voice = kVoice, w = "-w", out = file.string(), said = text;
    char* argv[] = {program.data(), v.data(), voice.data(), w.data(), out.data(), said.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, kSynthesizer, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns an error number on failure; -1 lets finishedWell treat a failed start
    // like a failed run.
    return rc == 0 ? pid : -1;
}

// Blocks until the child ends, which also reaps it. A plain WAV header takes 44 bytes, so a good
// file must be longer; file_size returns a huge value on error, which is why ec is tested as well.
bool finishedWell(pid_t pid, const fs::path& file) {
    if (pid < 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    std::error_code ec;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && fs::file_size(file, ec) > 44 && !ec;
}

}  // namespace

// The name is made from the spoken form, so "b" and "bō" share sounds/speech/62c58d.wav.
std::string speechFile(std::string_view text) { return std::string(kSpeechFolder) + hexOf(spokenForm(text)) + ".wav"; }

std::string spokenForm(std::string_view text) {
    for (const Teaching& t : kTeaching)
        if (t.written == text) return std::string(t.said);
    return std::string(text);
}

int writeSpeech(const fs::path& installDir, const std::vector<std::string>& screens) {
    std::set<std::string> files;
    for (const std::string& path : screens) {
        const rt::ReadResult read = rt::readScreenFile(installDir, path);
        if (!read) continue;
        for (const auto& [name, symbol] : read.document->library) {
            const auto* sound = std::get_if<rt::SoundDef>(&symbol.def);
            if (sound && sound->file.starts_with(kSpeechFolder)) files.insert(sound->file);
        }
    }
    fs::create_directories(installDir / kSpeechFolder);
    // Spoken files are kept beside the install folder, so a rebuild does not speak them again.
    const fs::path cache = installDir.parent_path() / "speech-cache";
    fs::create_directories(cache);
    auto textFor = [](const std::string& file) {
        const std::string name = fs::path(file).stem().string();
        return textOf(name);
    };
    bool synthesizer = true;
    std::vector<std::string> pending(files.begin(), files.end());
    std::vector<std::pair<pid_t, std::string>> running;
    auto finishOne = [&] {
        auto [pid, file] = running.front();
        running.erase(running.begin());
        const fs::path spoken = cache / fs::path(file).filename();
        if (finishedWell(pid, spoken)) {
            fs::copy_file(spoken, installDir / file, fs::copy_options::overwrite_existing);
            return;
        }
        // What a failed run left behind must go, or the next build would take it for a finished
        // recording. The hum goes to the install folder alone, so a later build tries the
        // synthesizer again.
        std::error_code ec;
        fs::remove(spoken, ec);
        if (synthesizer) {
            std::cerr << "coursegen: warning: " << kSynthesizer << " with the voice " << kVoice
                      << " is not available; the course's speech is hummed\n";
        }
        synthesizer = false;
        writeMonoWav(installDir / file, hum(textFor(file)));
    };
    for (const std::string& file : pending) {
        const fs::path spoken = cache / fs::path(file).filename();
        if (fs::is_regular_file(spoken)) {
            fs::copy_file(spoken, installDir / file, fs::copy_options::overwrite_existing);
            continue;
        }
        if (!synthesizer) {
            writeMonoWav(installDir / file, hum(textFor(file)));
            continue;
        }
        running.emplace_back(startSynthesizer(spoken, textFor(file)), file);
        if (running.size() >= kParallel) finishOne();
    }
    while (!running.empty()) finishOne();
    return static_cast<int>(files.size());
}

}  // namespace coursegen
