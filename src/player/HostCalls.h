#pragma once
// The Host's load operations and navigation values by name, for scripts that reach a page directly.
#include <string_view>

#include "host/Host.h"

namespace player {

using HostOperation = void (host::Host::*)();
using HostField = int host::Host::*;

// Null when the Host has no load operation or navigation value of that name.
const HostOperation* hostOperation(std::string_view name);
const HostField* hostField(std::string_view name);

}  // namespace player
