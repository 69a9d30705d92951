#include <gtest/gtest.h>

#include <functional>

#include "runtime/Layer.h"

namespace {

struct Tree {
    std::shared_ptr<rt::Layer> root = rt::Layer::create("root");
    std::shared_ptr<rt::Layer> card = rt::Layer::create("card");
    std::shared_ptr<rt::Layer> leaf = rt::Layer::create("leaf");
    Tree() {
        root->addChild(card);
        card->addChild(leaf);
    }
};

struct Stamps {
    std::uint64_t own, tree, content;
    static Stamps of(const rt::Element& e) { return {e.revision(), e.treeRevision(), e.contentRevision()}; }
};

struct RevisionCase {
    const char* name;
    std::function<void(Tree&)> change;
    bool cardOwn, cardContent;  // the card's own revision and its content revision move
};

// What the renderer's caches read: a change moves the tree revision of the element and of every
// ancestor; the content revision leaves out the element's own place, alpha and visibility.
TEST(Revision, ChangesReachAncestorsAndContentLeavesOutOwnPlace) {
    const RevisionCase cases[] = {
        {"card moves", [](Tree& t) { t.card->setPosition({3, 4}); }, true, false},
        {"card fades", [](Tree& t) { t.card->setAlpha(0.5); }, true, false},
        {"card hidden", [](Tree& t) { t.card->setVisible(false); }, true, false},
        {"card glows", [](Tree& t) { t.card->setGlow({}); }, true, true},
        {"child moves", [](Tree& t) { t.leaf->setPosition({1, 1}); }, false, true},
        {"child draws a line", [](Tree& t) { t.leaf->lineStyle(2, 0); t.leaf->lineTo({5, 5}); }, false, true},
        {"child added", [](Tree& t) { t.card->addChild(rt::Layer::create("more")); }, true, true},
        {"child removed", [](Tree& t) { t.card->removeChild(*t.leaf); }, true, true},
    };
    for (const auto& c : cases) {
        Tree t;
        const Stamps card = Stamps::of(*t.card), root = Stamps::of(*t.root);
        c.change(t);
        const Stamps now = Stamps::of(*t.card), rootNow = Stamps::of(*t.root);
        EXPECT_EQ(now.own != card.own, c.cardOwn) << c.name;
        EXPECT_EQ(now.content != card.content, c.cardContent) << c.name;
        EXPECT_NE(now.tree, card.tree) << c.name;
        EXPECT_NE(rootNow.tree, root.tree) << c.name;
        EXPECT_NE(rootNow.content, root.content) << c.name << ": the card's place is the root's content";
        EXPECT_EQ(rootNow.own, root.own) << c.name;
    }
}

// A container lists which children changed lately, one entry per run of changes of one child; a
// reader that looked before the oldest entry kept must look at every child.
TEST(Revision, ContainersListRecentlyChangedChildren) {
    auto parent = rt::Layer::create("parent");
    std::vector<std::shared_ptr<rt::Layer>> kids;
    for (int i = 0; i < 40; ++i) {
        kids.push_back(rt::Layer::create("kid"));
        parent->addChild(kids.back());
    }
    const std::uint64_t seen = parent->treeRevision();
    kids[3]->setX(1);
    kids[3]->setX(2);
    kids[7]->setX(1);
    ASSERT_GE(parent->recentChanges().size(), 2u);
    const auto& last = parent->recentChanges();
    EXPECT_EQ(last[last.size() - 2].child, kids[3].get());
    EXPECT_EQ(last.back().child, kids[7].get());
    EXPECT_EQ(last.back().stamp, kids[7]->treeRevision());
    EXPECT_LE(parent->changesKeptFrom(), seen) << "nothing a reader at `seen` needs was let go";

    for (auto& k : kids) k->setX(5);
    EXPECT_GT(parent->changesKeptFrom(), seen) << "more changed than are listed: look at every child";
    EXPECT_LE(parent->recentChanges().size(), 40u);
    EXPECT_EQ(parent->recentChanges().back().child, kids.back().get());
}

// A new element never shares a stamp with one made or changed before it.
TEST(Revision, NewElementsTakeFreshStamps) {
    auto a = rt::Layer::create("a");
    a->setX(3);
    auto b = rt::Layer::create("b");
    EXPECT_GT(b->revision(), a->revision());
    EXPECT_GT(b->treeRevision(), a->treeRevision());
}

}  // namespace
