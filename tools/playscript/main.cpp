// playscript: runs a small text script of pointer and time steps against an install folder with the
// headless player, and prints a trace of what happened. See docs/playscript.md.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "player/HeadlessPlayer.h"

namespace {

namespace fs = std::filesystem;

fs::path defaultInstallDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path() / "playroom";
}

// "120,45" as a point.
std::optional<rt::Point> point(const std::string& word) {
    double x = 0, y = 0;
    char comma = 0, rest = 0;
    if (std::sscanf(word.c_str(), "%lf%c%lf%c", &x, &comma, &y, &rest) == 3 && comma == ',') return rt::Point{x, y};
    return std::nullopt;
}

class Runner {
public:
    explicit Runner(const fs::path& installDir) : player_(installDir) {}

    // Runs one line; false when the script must stop.
    bool run(const std::string& line, int number) {
        std::istringstream in(line);
        std::vector<std::string> w;
        for (std::string word; in >> word;) w.push_back(word);
        if (w.empty() || w[0][0] == '#') return true;
        flush();
        std::printf("%5d> %s\n", number, line.c_str());
        const std::string& cmd = w[0];
        auto arg = [&](std::size_t i) { return i < w.size() ? w[i] : std::string(); };
        bool ok = true;
        if (cmd == "start") {
            ok = player_.start(w.size() > 1 ? arg(1) : "start");
        } else if (!started()) {
            return fail(number, "start the program first");
        } else if (cmd == "tick") {
            player_.ticks(w.size() > 1 ? std::max(1, std::atoi(arg(1).c_str())) : 1);
        } else if (cmd == "wait") {
            player_.advanceMs(std::atof(arg(1).c_str()));
        } else if (cmd == "settle") {
            ok = player_.settle(100);
        } else if (cmd == "hold") {
            player_.stage().loader().hold(arg(1) != "off");
        } else if (cmd == "click" || cmd == "press" || cmd == "release" || cmd == "move") {
            ok = pointer(cmd, arg(1));
        } else if (cmd == "drag") {
            auto to = point(arg(2));
            if (!to) return fail(number, "drag NAME X,Y");
            auto from = point(arg(1));
            if (from) {
                player_.drag(*from, *to);
            } else {
                ok = player_.drag(arg(1), *to);
            }
        } else if (cmd == "show") {
            auto e = player_.find(arg(1));
            std::printf("      %s\n", e ? player_.describe(*e).c_str() : ("no element " + arg(1)).c_str());
        } else if (cmd == "slots") {
            for (const char* s : {"ld", "ld1", "ld2"}) {
                const std::string held = player_.slotContent(s);
                std::printf("      %s: %s\n", s, held.empty() ? "(empty)" : held.c_str());
            }
        } else if (cmd == "expect") {
            return expect(w, number);
        } else {
            return fail(number, "unknown command " + cmd);
        }
        flush();
        if (!ok) return fail(number, "step failed");
        return true;
    }

    void flush() {
        const auto& t = player_.trace();
        const auto& ms = player_.traceTimes();
        for (; printed_ < t.size(); ++printed_) std::printf("      [%7.0f ms] %s\n", ms[printed_], t[printed_].c_str());
    }

private:
    bool started() { return player_.stage().startScreen() != nullptr; }

    bool pointer(const std::string& cmd, const std::string& target) {
        if (auto p = point(target)) {
            if (cmd == "click") player_.click(*p);
            if (cmd == "press") player_.press(*p);
            if (cmd == "release") player_.release(*p);
            if (cmd == "move") player_.move(*p);
            return true;
        }
        if (cmd == "click") return player_.click(target);
        if (cmd == "press") return player_.press(target);
        if (cmd == "release") return player_.release(target);
        return player_.moveTo(target);
    }

    bool expect(const std::vector<std::string>& w, int number) {
        auto arg = [&](std::size_t i) { return i < w.size() ? w[i] : std::string(); };
        const std::string what = arg(1);
        bool met = false;
        std::string seen;
        if (what == "slot") {
            seen = player_.slotContent(arg(2));
            met = seen == (arg(3) == "empty" ? "" : arg(3));
        } else if (what == "visible" || what == "hidden") {
            auto e = player_.find(arg(2));
            seen = e ? (e->visible() ? "visible" : "hidden") : "missing";
            met = seen == what;
        } else if (what == "frame") {
            auto c = player_.findAs<rt::Clip>(arg(2));
            seen = c ? std::to_string(c->currentFrame()) : "missing";
            met = seen == arg(3);
        } else if (what == "log") {
            std::string text;
            for (std::size_t i = 2; i < w.size(); ++i) text += (i > 2 ? " " : "") + w[i];
            met = player_.log().contains(text);
            seen = "no such line";
        } else if (what == "quit") {
            met = player_.window().quitRequested;
            seen = "still running";
        } else {
            return fail(number, "unknown expectation " + what);
        }
        if (met) return true;
        return fail(number, "expectation not met (" + seen + ")");
    }

    bool fail(int number, const std::string& why) {
        std::printf("FAILED at line %d: %s\n", number, why.c_str());
        failed_ = true;
        return false;
    }

    player::HeadlessPlayer player_;
    std::size_t printed_ = 0;
    bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: playscript SCRIPT [INSTALL_DIR]\n");
        return 2;
    }
    std::ifstream script(argv[1]);
    if (!script) {
        std::fprintf(stderr, "playscript: cannot read %s\n", argv[1]);
        return 2;
    }
    Runner runner(argc == 3 ? fs::path(argv[2]) : defaultInstallDir());
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        if (!runner.run(line, ++number)) return 1;
    }
    runner.flush();
    std::printf("script done\n");
    return 0;
}
