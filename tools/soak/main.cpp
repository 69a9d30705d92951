// soak: walks every screen of the course that the install folder holds and gives each one a long
// run of seeded random pointer use: presses, moves, releases, drags, clicks on its named elements
// and tabs, reloads by its own tab, backs and reopenings. After every screen it checks that the
// program still runs, that a screen opened again builds the same tree as the first time, that an
// unloaded screen is freed at once (so none of its handlers can run again), that no sound of an
// unloaded screen still plays, and at the end that memory stayed flat.
//
//   soak [--events N] [--seed S] [--rounds R] [INSTALL_DIR]
//
// Prints one line per screen and a summary; exits 1 at the first failed check.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "course/CourseTable.h"
#include "host/Host.h"
#include "player/HeadlessPlayer.h"
#include "runtime/ScreenFileReader.h"

namespace {

namespace fs = std::filesystem;

// Under AddressSanitizer freed memory waits in a quarantine, so resident memory says nothing of leaks
// there (the sanitizer's own leak check does that).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryTells = false;
#else
constexpr bool kMemoryTells = true;
#endif

fs::path defaultInstallDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path() / "playroom";
}

// Resident memory of this process in kilobytes.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}


// The named clips and buttons of a screen, for clicks that a child would aim at.
void namedTargets(const rt::Element& e, std::vector<std::weak_ptr<rt::Element>>& out) {
    const auto* c = dynamic_cast<const rt::Container*>(&e);
    if (!c) return;
    for (const auto& child : c->children()) {
        const bool aimable = child->kind() == rt::ElementKind::Clip || child->kind() == rt::ElementKind::Button;
        // The quit buttons would end the run.
        if (aimable && !child->name().empty() && child->name() != "_exit") out.push_back(child);
        namedTargets(*child, out);
    }
}

// One screen of a lesson and the Host call that opens it directly.
struct Target {
    const course::Lesson* lesson;
    const course::ScreenEntry* entry;
    std::string path;
};

class Soak {
public:
    Soak(const fs::path& installDir, unsigned seed) : player_(installDir), random_(seed) {}

    bool startUp() {
        if (!player_.start()) return fail("the start screen does not load");
        player_.advanceMs(2000);
        player_.settle(100);
        return true;
    }

    // Opens the screen as its lesson would and checks its tree against the first opening.
    bool open(const Target& t) {
        host::Host* h = hostOf();
        if (!h) return fail("no Host");
        h->lessionNum = t.lesson->number;
        const std::string& name = std::string(t.entry->name);
        if (name == "caidan") {
            h->caidanLoader();
        } else if (name.rfind("jy", 0) == 0) {
            h->youxiID = std::atoi(name.c_str() + 2);
            h->qinziLoader();
        } else if (name == "shu") {
            h->shuxie_first();
        } else if (name.rfind("shu", 0) == 0) {
            h->shuxieIndex = std::atoi(name.c_str() + 3);
            h->shuxieLoader();
        } else {
            static const std::map<std::string, int> parts = {{"kuai", 1}, {"si", 2}, {"pin", 5}};
            const auto it = parts.find(name);
            if (it == parts.end()) return fail("no way to open " + t.path);
            h->neirongIndex = it->second;
            h->neirongLoader();
        }
        if (!player_.settle(100)) return fail(t.path + " never finished loading");
        rt::ClipPtr screen = shown();
        if (!screen || screen->document()->path != t.path) return fail(t.path + " is not shown after opening it");
        const std::size_t size = rt::subtreeSize(*screen);
        const auto [it, first] = firstSize_.emplace(t.path, size);
        if (!first && it->second != size)
            return fail(t.path + " opened again has " + std::to_string(size) + " elements, the first time " +
                        std::to_string(it->second));
        watch(screen);
        return true;
    }

    // Random use of whatever is shown, with a bias towards the target screen's own elements.
    bool use(const Target& t, long events) {
        std::uniform_real_distribution<double> x(-40, player_.stage().width() + 40);
        std::uniform_real_distribution<double> y(-40, player_.stage().height() + 40);
        std::uniform_int_distribution<int> action(0, 19);
        for (long i = 0; i < events; ++i) {
            const rt::Point at{x(random_), y(random_)};
            const int a = action(random_);
            if (a < 6) {
                clickNamed();
            } else if (a < 8) {
                player_.press(at);
            } else if (a < 10) {
                player_.move(at);
            } else if (a < 12) {
                player_.release(at);
            } else if (a < 14) {
                player_.drag(at, {x(random_), y(random_)});
            } else if (a < 15) {
                player_.ticks(12);
            } else if (a < 16) {
                // Back, or a tab; then the screen is opened again.
                if (player_.click(a % 2 ? "_back" : "g1")) player_.settle(100);
                if (!checkUnloaded()) return false;
                if (!open(t)) return false;
            } else if (!keepsAwayFromQuit(at)) {
                player_.click(at);
            }
            player_.ticks(1);
            // The trace is for scripts; a long run keeps none of it.
            player_.clearTrace();
            ++events_;
            if (player_.window().quitRequested) return fail("the program was asked to quit");
            if (!checkUnloaded()) return false;
        }
        return true;
    }

    bool fail(const std::string& why) {
        std::cerr << "soak: FAILED: " << why << "\n";
        failed_ = true;
        return false;
    }
    long events() const { return events_; }

private:
    static bool keepsAwayFromQuit(rt::Point at) { return (at.y < 50 && at.x > 960) || (at.y > 690 && at.x > 920); }

    host::Host* hostOf() {
        rt::ClipPtr start = player_.stage().startScreen();
        return start ? start->codeAs<host::Host>() : nullptr;
    }

    // The screen of the slot that is shown: the one slot that holds a screen at rest.
    rt::ClipPtr shown() {
        host::Host* h = hostOf();
        if (!h) return nullptr;
        for (int i = 0; i < 3; ++i)
            if (rt::ClipPtr c = h->slot(i)->content()) return c;
        return nullptr;
    }

    void clickNamed() {
        rt::ClipPtr screen = shown();
        if (!screen) return;
        std::vector<std::weak_ptr<rt::Element>> targets;
        namedTargets(*screen, targets);
        if (targets.empty()) return;
        std::uniform_int_distribution<std::size_t> pick(0, targets.size() - 1);
        if (auto e = targets[pick(random_)].lock()) {
            if (auto p = player_.pointOn(*e); p && !keepsAwayFromQuit(*p)) player_.click(*p);
        }
    }

    void watch(const rt::ClipPtr& screen) {
        for (const auto& w : watched_)
            if (w.lock() == screen) return;
        watched_.push_back(screen);
    }

    // A screen that left its slot is freed at once, and no sound it started still plays.
    bool checkUnloaded() {
        std::set<const rt::Clip*> live;
        if (host::Host* h = hostOf()) {
            live.insert(player_.stage().startScreen().get());
            for (int i = 0; i < 3; ++i)
                if (rt::ClipPtr c = h->slot(i)->content()) live.insert(c.get());
        }
        for (auto it = watched_.begin(); it != watched_.end();) {
            if (auto s = it->lock()) {
                if (!live.contains(s.get()))
                    return fail(s->document()->path + " left its slot but was not freed");
                ++it;
            } else {
                it = watched_.erase(it);
            }
        }
        for (const rt::ChannelPtr& c : player_.stage().sounds().playing()) {
            if (c->screen() && !live.contains(c->screen()))
                return fail("sound " + c->soundClass() + " of an unloaded screen still plays");
        }
        return true;
    }

    player::HeadlessPlayer player_;
    std::mt19937 random_;
    std::map<std::string, std::size_t> firstSize_;
    std::vector<std::weak_ptr<rt::Clip>> watched_;
    long events_ = 0;
    bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    long events = 20000;
    unsigned seed = 20270101;
    int rounds = 2;
    fs::path installDir = defaultInstallDir();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--events" && hasValue) {
            events = std::atol(argv[++i]);
        } else if (arg == "--seed" && hasValue) {
            seed = static_cast<unsigned>(std::atol(argv[++i]));
        } else if (arg == "--rounds" && hasValue) {
            rounds = std::atoi(argv[++i]);
        } else if (!arg.empty() && arg[0] != '-') {
            installDir = arg;
        } else {
            std::cerr << "usage: soak [--events N] [--seed S] [--rounds R] [INSTALL_DIR]\n";
            return 2;
        }
    }
    if (events < 1 || rounds < 1) {
        std::cerr << "soak: --events and --rounds must be at least 1\n";
        return 2;
    }

    std::vector<Target> targets;
    for (const course::Lesson& lesson : course::lessons()) {
        for (const course::ScreenEntry& entry : lesson.screens) {
            const std::string path = lesson.path(entry.name);
            if (fs::is_regular_file(installDir / (path + std::string(rt::kScreenFileExtension))))
                targets.push_back({&lesson, &entry, path});
        }
    }
    if (targets.empty()) {
        std::cerr << "soak: no lesson screen in " << installDir << "\n";
        return 1;
    }

    Soak soak(installDir, seed);
    if (!soak.startUp()) return 1;
    const long perScreen = std::max(1L, events / (static_cast<long>(targets.size()) * rounds));
    const auto began = std::chrono::steady_clock::now();
    long firstRoundKb = 0, peakKb = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (const Target& t : targets) {
            if (!soak.open(t) || !soak.use(t, perScreen)) return 1;
            peakKb = std::max(peakKb, residentKb());
        }
        if (round == 1) firstRoundKb = residentKb();
        std::cout << "round " << round << ": " << targets.size() << " screens, " << soak.events() << " events, "
                  << residentKb() / 1024 << " MB resident\n";
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const long lastKb = residentKb();
    std::cout << soak.events() << " events in " << seconds << " s (" << static_cast<long>(soak.events() / seconds)
              << " per second), peak " << peakKb / 1024 << " MB resident\n";
    // Later rounds walk the same screens again: what they hold must not grow.
    constexpr long kAllowanceKb = 32 * 1024;
    if (kMemoryTells && rounds > 1 && lastKb - firstRoundKb > kAllowanceKb) {
        std::cerr << "soak: FAILED: memory grew from " << firstRoundKb / 1024 << " MB after the first round to "
                  << lastKb / 1024 << " MB\n";
        return 1;
    }
    return 0;
}
