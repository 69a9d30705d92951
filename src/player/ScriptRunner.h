#pragma once
// Runs a playscript (docs/playscript.md) against the headless player, printing each step and the
// trace of what it caused.
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "player/HeadlessPlayer.h"
#include "player/Playscript.h"

namespace player {

class ScriptRunner {
public:
    ScriptRunner(HeadlessPlayer& player, std::FILE* out) : player_(player), out_(out) {}

    // Runs the steps in order; false at the first step that fails, after a `FAILED at line N` line.
    bool run(const std::vector<script::Step>& steps);

private:
    // Each gives the reason when the step fails.
    std::optional<std::string> step(const script::Step& s);
    std::optional<std::string> expect(const script::Expectation& e);
    std::optional<std::string> expectOfElement(const script::Expectation& e);
    std::optional<rt::Point> where(const script::Target& t, std::string& why) const;
    void show(const std::string& name);
    std::string missing(const std::string& path) const;
    void flush();

    HeadlessPlayer& player_;
    std::FILE* out_;
    std::size_t printed_ = 0;
    std::size_t mark_ = 0;                   // trace lines before the last `mark`
    std::map<std::string, rt::Point> homes_;  // by the name a `home` step gave
};

// Exit codes of a script run.
enum class ScriptResult { Passed = 0, Failed = 1, UsageError = 2 };

// Reads, checks and runs a script file against an install folder. With no registry the program's
// own classes are bound. Usage errors go to `err`, the run to `out`.
ScriptResult runScriptFile(const std::filesystem::path& script, const std::filesystem::path& installDir,
                           const rt::Registry* registry, std::FILE* out, std::FILE* err);

}  // namespace player
