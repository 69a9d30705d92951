// Every sound that a narrated, syllable or scene screen of the generated course names is a WAV file
// the program can read, and it is not silent. Spoken files are as long as the synthesizer made
// them, so nothing here depends on their length.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "NarratedFixture.h"
#include "runtime/ScreenFileReader.h"
#include "runtime/SoundSystem.h"

namespace {

// The loudest 16-bit sample of a PCM WAV file's data, or -1 when the file is no such file.
int loudestSample(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::string(bytes.data(), 4) != "RIFF" || std::string(bytes.data() + 8, 4) != "WAVE") return -1;
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        const std::size_t size = std::min<std::size_t>(u32(at + 4), bytes.size() - at - 8);
        if (id == "data") {
            int loudest = 0;
            for (std::size_t i = at + 8; i + 1 < at + 8 + size; i += 2) {
                const auto s = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
                loudest = std::max(loudest, std::abs(static_cast<int>(s)));
            }
            return loudest;
        }
        at += 8 + size + (size & 1);
    }
    return -1;
}

TEST(CourseSounds, EverySoundOfTheNarratedAndSceneScreensIsAReadableAudibleWav) {
    int checked = 0;
    for (const course::Lesson& lesson : course::lessons()) {
        for (const char* name : {"pin", "kuai", "si"}) {
            // Scene screens whose classes another part of the program binds may be missing yet.
            if (!lesson.screen(name) || !std::filesystem::exists(narrated_test::kCourse / (lesson.path(name) + ".json"))) continue;
            const rt::ReadResult read = rt::readScreenFile(narrated_test::kCourse, lesson.path(name));
            ASSERT_TRUE(read) << read.error;
            for (const auto& [symbol, def] : read.document->library) {
                const auto* sound = std::get_if<rt::SoundDef>(&def.def);
                if (!sound) continue;
                SCOPED_TRACE(lesson.path(name) + ": " + symbol + " (" + sound->file + ")");
                EXPECT_GT(rt::wavLengthMs(sound->resolved), 0);
                EXPECT_GT(loudestSample(sound->resolved), 1000);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
