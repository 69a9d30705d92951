#include "desktop/SdlSoundSystem.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <system_error>
#include <utility>

namespace desktop {

namespace {

// What the audio thread reads: the generation of each channel's current play, and whether the
// frame loop is halting it. Written only by the frame loop.
std::array<std::atomic<std::uint32_t>, SdlSoundSystem::kMaxChannels> generations;
std::array<std::atomic<bool>, SdlSoundSystem::kMaxChannels> halting;
std::atomic<Uint32> endEventType{static_cast<Uint32>(-1)};

// Runs on the audio thread for a natural end, on the halting thread for a halt: it only posts.
void channelFinished(int channel) {
    const Uint32 type = endEventType.load();
    if (channel < 0 || channel >= SdlSoundSystem::kMaxChannels || type == static_cast<Uint32>(-1)) return;
    if (halting[channel].load()) return;
    SDL_Event e{};
    e.type = type;
    e.user.code = channel;
    e.user.data1 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(generations[channel].load()));
    SDL_PushEvent(&e);
}

}  // namespace

SdlSoundSystem::SdlSoundSystem(rt::DebugLog& log) : log_(log) {
    if (endEventType.load() == static_cast<Uint32>(-1)) endEventType = SDL_RegisterEvents(1);

    std::string why;
    if (!openDevice(why)) {
        // Retry on SDL's dummy device: silent, but sounds still take their time and end.
        if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted_ = false;
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string dummyWhy;
        if (openDevice(dummyWhy)) {
            log_.line("sound: no audio device (" + why + "); the program runs silently");
        } else {
            log_.line("sound: no audio device (" + why + "), and no silent one (" + dummyWhy +
                      "); no sound plays");
            return;
        }
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        log_.line(std::string("sound: OGG files cannot play: ") + Mix_GetError());
}

bool SdlSoundSystem::openDevice(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    audioStarted_ = true;
    // No changes allowed: SDL converts to the hardware's format as it plays, the chunks stay exact.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        why = Mix_GetError();
        return false;
    }
    channels_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), ChannelUse{});
    Mix_ChannelFinished(channelFinished);
    open_ = true;
    return true;
}

SdlSoundSystem::~SdlSoundSystem() {
    if (open_) {
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
    }
    Mix_Quit();
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (endEventType.load() != static_cast<Uint32>(-1)) SDL_FlushEvent(endEventType.load());
}

Mix_Chunk* SdlSoundSystem::chunk(const std::filesystem::path& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second.get();
    std::error_code ec;
    ChunkPtr loaded;
    if (!std::filesystem::is_regular_file(file, ec))
        log_.line("sound: cannot play " + file.string() + ": no such file");
    else if (loaded.reset(Mix_LoadWAV(file.c_str())); !loaded)
        log_.line("sound: cannot play " + file.string() + ": " + Mix_GetError());
    return chunks_.emplace(file, std::move(loaded)).first->second.get();
}

// A channel whose play has ended stays taken until the frame loop has seen its end, so an end
// that is still on its way is never mistaken for the end of a later play.
int SdlSoundSystem::freeChannel() {
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].voice == 0 && Mix_Playing(static_cast<int>(i)) == 0) return static_cast<int>(i);
    const int have = static_cast<int>(channels_.size());
    if (have >= kMaxChannels) return -1;
    const int now = Mix_AllocateChannels(std::min(kMaxChannels, have * 2));
    if (now <= have) return -1;
    channels_.resize(static_cast<std::size_t>(now));
    return have;
}

int SdlSoundSystem::play(const std::filesystem::path& file) {
    if (!open_) return -1;
    Mix_Chunk* c = chunk(file);
    if (!c) return -1;
    const int channel = freeChannel();
    if (channel < 0) {
        if (!fullWarned_) log_.line("sound: all " + std::to_string(kMaxChannels) + " channels are busy; a sound is left out");
        fullWarned_ = true;
        return -1;
    }
    const std::uint32_t generation = generations[channel].load() + 1;
    generations[channel] = generation;
    halting[channel] = false;
    if (Mix_PlayChannel(channel, c, 0) < 0) {
        log_.line("sound: cannot play " + file.string() + ": " + Mix_GetError());
        return -1;
    }
    const int voice = nextVoice_++;
    channels_[static_cast<std::size_t>(channel)] = {voice, generation};
    channelOfVoice_[voice] = channel;
    return voice;
}

void SdlSoundSystem::stop(int voice) {
    ended_.erase(std::remove(ended_.begin(), ended_.end(), voice), ended_.end());
    auto it = channelOfVoice_.find(voice);
    if (it == channelOfVoice_.end()) return;
    const int channel = it->second;
    channelOfVoice_.erase(it);
    halting[channel] = true;
    Mix_HaltChannel(channel);
    halting[channel] = false;
    channels_[static_cast<std::size_t>(channel)] = {};
}

bool SdlSoundSystem::handle(const SDL_Event& e) {
    if (e.type != endEventType.load() || endEventType.load() == static_cast<Uint32>(-1)) return false;
    const int channel = e.user.code;
    const auto generation = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(e.user.data1));
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) return true;
    ChannelUse& use = channels_[static_cast<std::size_t>(channel)];
    // A stale generation is a play that was stopped; a channel still playing was not at its end.
    if (use.voice == 0 || use.generation != generation || Mix_Playing(channel) != 0) return true;
    ended_.push_back(use.voice);
    channelOfVoice_.erase(use.voice);
    use = {};
    return true;
}

std::vector<int> SdlSoundSystem::takeEnded() {
    return std::exchange(ended_, {});
}

}  // namespace desktop
