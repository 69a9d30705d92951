#pragma once
#include <functional>
#include <string>

namespace render {

// Where the render layer reports a file it cannot use: one line per fault, usually the stage's debug log.
using LogSink = std::function<void(const std::string&)>;

}  // namespace render
