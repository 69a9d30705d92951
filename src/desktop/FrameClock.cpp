/*
 * Derives each tick time from a start and a count, so rounding errors don't add up.
 */
#include "desktop/FrameClock.h"

#include <cmath>

namespace desktop {

FrameClock::FrameClock(double frameMs, Clock::time_point start) : frameMs_(frameMs), start_(start) {}

FrameClock::Clock::time_point FrameClock::nextTick() const {
    const std::chrono::duration<double, std::milli> offset(frameMs_ * static_cast<double>(made_ + 1));
    return start_ + std::chrono::duration_cast<Clock::duration>(offset);
}

int FrameClock::takeDue(Clock::time_point now) {
    const Clock::time_point next = nextTick();
    if (now < next) return 0;
    const double late = std::chrono::duration<double, std::milli>(now - next).count();
    // With 40 ms frames, 90 ms late gives floor(2.25) + 1 = 3 ticks.
    const double due = std::floor(late / frameMs_) + 1;
    if (due > kMaxCatchUp) {
        // Restarting at now drops the remaining backlog; the next tick falls one frame later.
        start_ = now;
        made_ = 0;
        return kMaxCatchUp;
    }
    made_ += static_cast<std::uint64_t>(due);
    return static_cast<int>(due);
}

}  // namespace desktop
