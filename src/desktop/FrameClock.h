#pragma once
#include <chrono>
#include <cstdint>

namespace desktop {

// The schedule of ticks at the stage's frame rate. Deadlines are counted from a start point, so
// rounding never makes the rate drift; after a stall only a few ticks are made up and the rest of
// the lost time is dropped, for timelines and timers alike.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kMaxCatchUp = 3;

    FrameClock(double frameMs, Clock::time_point start);

    // How many ticks are due at `now` (0 to kMaxCatchUp); they count as made.
    int takeDue(Clock::time_point now);
    Clock::time_point nextTick() const;
    double frameMs() const { return frameMs_; }

private:
    double frameMs_;
    Clock::time_point start_;
    std::uint64_t made_ = 0;
};

}  // namespace desktop
