/*
 * Reads play lengths out of WAV headers and keeps simulated voices that run down as test time
 * passes. Starting a file puts a voice with its full length in the map; advancing time shortens
 * each voice and moves those that run out to the ended list, which the caller then takes. Stopping
 * a voice that still plays removes it from the map, so it never reaches that list.
 */
#include "SoundSystem.h"

#include <cstdint>
#include <fstream>
#include <utility>

namespace rt {

namespace {
// Little-endian: bytes 44 AC 00 00 give 44100. The top byte is widened first, since 128 or more
// shifted by 24 does not fit a signed int.
std::uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
}  // namespace

double wavLengthMs(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) return -1;
    if (std::string(reinterpret_cast<char*>(head), 4) != "RIFF" || std::string(reinterpret_cast<char*>(head) + 8, 4) != "WAVE")
        return -1;
    std::uint32_t byteRate = 0;
    // Walk the chunks; a broken size ends the walk rather than seeking without end.
    for (int chunks = 0; chunks < 64; ++chunks) {
        unsigned char ch[8];
        if (!in.read(reinterpret_cast<char*>(ch), 8)) return -1;
        const std::string id(reinterpret_cast<char*>(ch), 4);
        const std::uint32_t size = le32(ch + 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1;
            byteRate = le32(fmt + 8);
            // 16 bytes are already read, and chunks are padded to even length: a size of 17 skips
            // 1 + 1 bytes.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // 88200 bytes at 176400 bytes a second give 500 ms. A data chunk met before the format
            // chunk finds a zero rate and gives -1.
            return byteRate ? 1000.0 * size / byteRate : -1;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
        if (!in) return -1;
    }
    return -1;
}

double SimulatedSoundSystem::lengthOf(const std::filesystem::path& file) {
    auto it = lengths_.find(file);
    if (it != lengths_.end()) return it->second;
    const double ms = wavLengthMs(file);
    // An unreadable or empty file gets the fallback length, and the result is kept, so the header
    // is read once per path.
    return lengths_[file] = ms > 0 ? ms : kUnknownLengthMs;
}

int SimulatedSoundSystem::play(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return -1;
    const int voice = next_++;
    voices_[voice] = Voice{lengthOf(file)};
    return voice;
}

void SimulatedSoundSystem::stop(int voice) { voices_.erase(voice); }

std::vector<int> SimulatedSoundSystem::takeEnded() { return std::exchange(ended_, {}); }

void SimulatedSoundSystem::advance(double ms) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        it->second.left -= ms;
        if (it->second.left <= 0) {
            ended_.push_back(it->first);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt
