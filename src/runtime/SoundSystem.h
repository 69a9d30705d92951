#pragma once
#include <filesystem>
#include <map>
#include <vector>

namespace rt {

// The platform's audio: plays sound files on voices and reports natural ends.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    // Starts a file on a new voice; returns the voice, or -1 when it cannot play (the reason is
    // the implementation's to log).
    virtual int play(const std::filesystem::path& file) = 0;
    // Stops a voice; a stopped voice is never reported as ended.
    virtual void stop(int voice) = 0;
    // Voices that played to their natural end since the last call, in the order they ended.
    virtual std::vector<int> takeEnded() = 0;
    // Test time passes; real audio ignores it.
    virtual void advance(double /*ms*/) {}
};

// Sound for tests: knows each file's length (from a WAV header, or as set) and ends voices as
// test time passes. Plays nothing aloud.
class SimulatedSoundSystem : public SoundSystem {
public:
    int play(const std::filesystem::path& file) override;
    void stop(int voice) override;
    std::vector<int> takeEnded() override;
    void advance(double ms) override;

    void setLength(const std::filesystem::path& file, double ms) { lengths_[file] = ms; }
    double lengthOf(const std::filesystem::path& file);
    std::size_t playingCount() const { return voices_.size(); }
    static constexpr double kUnknownLengthMs = 1000;

private:
    struct Voice {
        double left;
    };
    std::map<std::filesystem::path, double> lengths_;
    std::map<int, Voice> voices_;
    std::vector<int> ended_;
    int next_ = 1;
};

// The length of a PCM WAV file in milliseconds, or a negative number when it is no such file.
double wavLengthMs(const std::filesystem::path& file);

}  // namespace rt
