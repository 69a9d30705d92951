/*
 * Keeps messages as single lines and searches those kept; total_ also counts lines since dropped.
 */
#include "DebugLog.h"

namespace rt {

void DebugLog::line(std::string_view text) {
    std::string one(text);
    for (char& c : one)
        if (c == '\n' || c == '\r') c = ' ';
    ++total_;
    // Must come before the move, which gives the text away.
    if (echo_) echo_(one);
    lines_.push_back(std::move(one));
    if (lines_.size() > kKeep) lines_.pop_front();
}

bool DebugLog::contains(std::string_view part) const {
    for (const auto& l : lines_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace rt
