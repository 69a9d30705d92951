/*
 * Lets scripts reach Host members by name through two constant tables, one of member functions and
 * one of int fields. The lookups return pointers to table entries, which the caller applies to its
 * own Host.
 */
#include "player/HostCalls.h"

#include <utility>

namespace player {

namespace {

// What a screen may call and write; the Host's own handlers (errorF, ld_complete, ...) are left out.
const std::pair<std::string_view, HostOperation> kOperations[] = {
    {"menuLoader", &host::Host::menuLoader},     {"ldF", &host::Host::ldF},
    {"caidanLoader", &host::Host::caidanLoader}, {"neirongLoader", &host::Host::neirongLoader},
    {"shuxieLoader", &host::Host::shuxieLoader}, {"shuxie_first", &host::Host::shuxie_first},
    {"qinziLoader", &host::Host::qinziLoader},
};

// Only int members fit this table, since HostField is a pointer to an int member.
const std::pair<std::string_view, HostField> kFields[] = {
    {"lessionNum", &host::Host::lessionNum},
    {"neirongIndex", &host::Host::neirongIndex},
    {"shuxieIndex", &host::Host::shuxieIndex},
    {"youxiID", &host::Host::youxiID},
};

}  // namespace

const HostOperation* hostOperation(std::string_view name) {
    // Bound by reference so that the returned address is that of the table entry; a copy would die
    // with the loop.
    for (const auto& [n, op] : kOperations)
        if (n == name) return &op;
    return nullptr;
}

const HostField* hostField(std::string_view name) {
    for (const auto& [n, f] : kFields)
        if (n == name) return &f;
    return nullptr;
}

}  // namespace player
