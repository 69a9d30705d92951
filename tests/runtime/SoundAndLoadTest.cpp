/*
 * Checks that sounds, screen loads and timers do their work on stage ticks and fall silent once
 * they are stopped, replaced or left without their owner. Apart from the log test at the end, the
 * tests build a fresh Harness and step time by hand, 50 ms a tick, so tick counts stand for
 * durations. Counters raised by callbacks show what was reported, and extra ticks after a result
 * give a late or repeated report the chance to show up.
 */
#include <gtest/gtest.h>

#include "Harness.h"

using fixture::Harness;

TEST(Sound, ChannelReportsItsNaturalEndOnce) {
    Harness h("pointer");
    auto c = h.stage.playLibrarySound(h.screen(), "blip");  // 200 ms
    ASSERT_TRUE(c);
    int ends = 0;
    c->onComplete("sound_complete", [&] { ++ends; });
    // The name is already taken, so this handler is ignored; run as well it would bring ends to
    // 11, and in place of the first to 10.
    c->onComplete("sound_complete", [&] { ends += 10; });
    h.ticks(3);  // 150 ms at 20 fps
    EXPECT_TRUE(c->playing());
    h.ticks(1);
    EXPECT_TRUE(c->ended());
    h.ticks(10);
    EXPECT_EQ(ends, 1);
}

TEST(Sound, StoppingNeverReportsAnEnd) {
    Harness h("pointer");
    auto one = h.stage.playLibrarySound(h.screen(), "blip");
    auto two = h.stage.playLibrarySound(h.screen(), "blip");
    auto three = h.stage.playLibrarySound(h.screen(), "blip");
    int ends = 0;
    for (auto& c : {one, two, three}) c->onComplete("end", [&] { ++ends; });
    one->stop();
    EXPECT_EQ(h.stage.sounds().playing().size(), 2u);
    h.stage.sounds().stopAll();
    EXPECT_TRUE(h.stage.sounds().playing().empty());
    // 500 ms, well past the 200 ms the sound lasts, so an end that was still due would be counted
    // by now.
    h.ticks(10);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(two->playing());
}

TEST(Sound, MissingLibrarySoundIsLogged) {
    Harness h("pointer");
    EXPECT_EQ(h.stage.playLibrarySound(h.screen(), "nope"), nullptr);
    EXPECT_TRUE(h.log.contains("no sound \"nope\""));
}

TEST(Loader, LoadCompletesOnALaterTickAndCanBeHeldPending) {
    Harness h("pointer");
    auto slot = rt::LoaderSlot::create("slot");
    h.screen().addChild(slot);
    int completed = 0;
    slot->onComplete("done", [&] { ++completed; });
    h.stage.loader().hold(true);
    slot->load("page");
    EXPECT_TRUE(slot->empty());
    h.ticks(3);
    EXPECT_TRUE(slot->empty());
    EXPECT_TRUE(slot->loading());
    // The request has waited through three ticks and goes through on the first one after the hold
    // is lifted.
    h.stage.loader().hold(false);
    h.ticks(1);
    ASSERT_FALSE(slot->empty());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(slot->content()->className(), "page");
    // The new screen stands on its first frame; the tick that loads it does not also advance it.
    EXPECT_EQ(slot->content()->currentFrame(), 1);
}

TEST(Loader, ALaterLoadReplacesAPendingOne) {
    Harness h("pointer");
    auto slot = rt::LoaderSlot::create("slot");
    h.screen().addChild(slot);
    int completed = 0, failed = 0;
    slot->onComplete("done", [&] { ++completed; });
    slot->onError("failed", [&] { ++failed; });
    // Alone, this path raises onError, as the next test shows, so failed staying at 0 means the
    // request was dropped and not tried first.
    slot->load("broken");
    slot->load("page");
    h.ticks(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(slot->requestPath(), "page");
}

TEST(Loader, BadScreenFilesFailWithAReasonInTheLog) {
    const std::pair<const char*, const char*> cases[] = {
        {"missing", "load failed: missing"},
        {"broken", "load failed: broken"},
        {"unknown-class", "unknown screen class \"no-such-class\""},
        {"../runtime/page", "load failed"},
        {"/etc/passwd", "load failed"},
    };
    // A new harness for each path keeps the log to one case, so a message from an earlier path
    // cannot satisfy a later check.
    for (const auto& [path, message] : cases) {
        Harness h("pointer");
        auto slot = rt::LoaderSlot::create("slot");
        h.screen().addChild(slot);
        int failed = 0;
        slot->onError("failed", [&] { ++failed; });
        slot->load(path);
        h.ticks(1);
        EXPECT_EQ(failed, 1) << path;
        EXPECT_TRUE(slot->empty()) << path;
        // The last log line is printed as a hint; back() on an empty vector is undefined, hence
        // the test for empty first.
        EXPECT_TRUE(h.log.contains(message)) << path << ": " << (h.log.lines().empty() ? "" : h.log.lines().back());
    }
}

TEST(Loader, UnloadCancelsALoadPendingInTheSlot) {
    std::vector<std::string> trace;  // outlives the stage, which traces as it goes
    int started = 0;
    Harness h("pointer");
    // Counts how often the screen's own code is started, which a cancelled load must not do even
    // once.
    h.registry.addScreen("page", [&](rt::Clip&) {
        ++started;
        return nullptr;
    });
    h.stage.setTracer([&](const std::string& line) { trace.push_back(line); });
    auto slot = rt::LoaderSlot::create("slot");
    h.screen().addChild(slot);
    int completed = 0;
    slot->onComplete("done", [&] { ++completed; });
    h.stage.loader().hold(true);
    slot->load("page");
    slot->unload();
    EXPECT_FALSE(slot->loading());
    h.stage.loader().hold(false);
    h.ticks(3);
    EXPECT_TRUE(slot->empty());
    EXPECT_EQ(started, 0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "loaded page into slot"), 0);
    // The slot loads as ever afterwards.
    slot->load("page");
    h.ticks(1);
    EXPECT_TRUE(slot->content());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
}

TEST(Loader, UnloadStopsEverythingOfTheScreen) {
    Harness h("pointer");
    auto slot = rt::LoaderSlot::create("slot");
    h.screen().addChild(slot);
    slot->load("page");
    h.ticks(1);
    rt::ClipPtr page = slot->content();
    ASSERT_TRUE(page);
    std::weak_ptr<rt::Clip> weakPage = page;
    int frames = 0, ends = 0;
    page->onFrame("gensui", [&] { ++frames; });
    auto channel = h.stage.playLibrarySound(*page, "blip");
    channel->onComplete("end", [&] { ++ends; });
    auto other = h.stage.playLibrarySound(h.screen(), "blip");  // not the page's
    h.stage.pointerMove({20, 20});
    h.stage.startDrag(*page->child("item"));
    // This tick runs the frame handler once and leaves both 200 ms sounds 50 ms in, so everything
    // is under way when the page goes.
    h.ticks(1);
    EXPECT_EQ(frames, 1);
    slot->unload();
    // The test's own reference must go too, or weakPage could not expire. The channel is still
    // held here, so it must not keep its page alive.
    page.reset();
    h.ticks(5);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(channel->playing());
    EXPECT_TRUE(other->ended());
    EXPECT_EQ(h.stage.dragged(), nullptr);
    EXPECT_TRUE(weakPage.expired());  // freed
}

TEST(Timer, FiresOnceAfterItsTimeUnlessItsOwnerLeft) {
    Harness h("pointer");
    int fired = 0;
    h.stage.startTimer(h.screen(), 100, [&] { ++fired; });
    h.ticks(1);
    EXPECT_EQ(fired, 0);
    h.ticks(1);
    EXPECT_EQ(fired, 1);
    h.ticks(10);
    EXPECT_EQ(fired, 1);
    auto layer = rt::Layer::create("gone");
    h.screen().addChild(layer);
    h.stage.startTimer(*layer, 50, [&] { ++fired; });
    // The test still holds the layer, so it is leaving the stage that cancels the timer, not the
    // layer's destruction.
    h.screen().removeChild(*layer);
    h.ticks(5);
    EXPECT_EQ(fired, 1);
}

TEST(DebugLog, KeepsOneLinePerMessage) {
    rt::DebugLog log;
    log.line("two\nlines");
    log.line("third");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "two lines");
}
