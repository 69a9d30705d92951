#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/DebugLog.h"
#include "runtime/SoundSystem.h"

namespace desktop {

// Sound through SDL2_mixer. Every play gets a channel of its own, so feedback, voices and tunes
// never cut each other. Natural ends come from the audio thread as SDL events, which the frame
// loop hands to `handle`; the stage collects them with `takeEnded` on its next tick.
//
// With no audio device it opens SDL's silent dummy device, which keeps real-time pacing, so
// sounds still end after their length and the program runs exactly as with sound, only silent.
//
// SDL2_mixer's finished callback carries no user pointer, so only one may exist at a time.
class SdlSoundSystem final : public rt::SoundSystem {
public:
    static constexpr int kSampleRate = 44100;  // the course's sounds: no resampling, no shortened ends
    static constexpr int kFirstChannels = 32;
    static constexpr int kMaxChannels = 256;

    explicit SdlSoundSystem(rt::DebugLog& log);
    ~SdlSoundSystem() override;
    SdlSoundSystem(const SdlSoundSystem&) = delete;
    SdlSoundSystem& operator=(const SdlSoundSystem&) = delete;

    int play(const std::filesystem::path& file) override;
    void stop(int voice) override;
    std::vector<int> takeEnded() override;

    // Takes an event from the frame loop; true when it was a channel's end.
    bool handle(const SDL_Event& e);
    // False when not even the silent device opened: then nothing plays and play returns -1.
    bool open() const { return open_; }

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
    struct ChannelUse {
        int voice = 0;  // 0: free
        std::uint32_t generation = 0;
    };

    bool openDevice(std::string& why);
    Mix_Chunk* chunk(const std::filesystem::path& file);
    int freeChannel();

    rt::DebugLog& log_;
    bool audioStarted_ = false;
    bool open_ = false;
    std::map<std::filesystem::path, ChunkPtr> chunks_;  // null for a file that would not load
    std::vector<ChannelUse> channels_;
    std::map<int, int> channelOfVoice_;
    std::vector<int> ended_;
    int nextVoice_ = 1;
    bool fullWarned_ = false;
};

}  // namespace desktop
