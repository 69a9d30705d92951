#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace rt {

// The debug log: one line per message. Tests read the lines; the desktop shell echoes them to stderr.
class DebugLog {
public:
    void line(std::string_view text);
    void setEcho(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }
    const std::deque<std::string>& lines() const { return lines_; }
    bool contains(std::string_view part) const;
    std::size_t total() const { return total_; }
    void clear() { lines_.clear(); }

private:
    static constexpr std::size_t kKeep = 10000;  // older lines are dropped, so a long run stays small
    std::deque<std::string> lines_;
    std::size_t total_ = 0;
    std::function<void(const std::string&)> echo_;
};

}  // namespace rt
