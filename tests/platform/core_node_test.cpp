#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixtures.h"
#include "platform/core/Actions.h"
#include "platform/core/Layer.h"
#include "platform/core/Sprite.h"
#include "platform/render/DrawList.h"

namespace {

using pf::Node;
using pf::Rect;
using pf::Vec2;

struct BoxCase {
    const char* what;
    Vec2 position;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    Rect expected;
};

// A 40 x 20 content rectangle placed at (100, 200).
TEST(NodeTest, BoundingBoxAppliesAnchorScaleAndRotation) {
    const BoxCase cases[] = {
        {"centred", {100, 200}, {0.5f, 0.5f}, 1, 1, 0, {80, 190, 40, 20}},
        {"corner anchor", {100, 200}, {0, 0}, 1, 1, 0, {100, 200, 40, 20}},
        {"scaled", {100, 200}, {0.5f, 0.5f}, 2, 0.5f, 0, {60, 195, 80, 10}},
        {"mirrored", {100, 200}, {0, 0}, -1, 1, 0, {60, 200, 40, 20}},
        {"quarter turn", {100, 200}, {0.5f, 0.5f}, 1, 1, 90, {90, 180, 20, 40}},
        {"turn about corner", {100, 200}, {0, 0}, 1, 1, 90, {100, 160, 20, 40}},
        {"scaled and turned", {100, 200}, {0.5f, 0.5f}, 2, 1, -90, {90, 160, 20, 80}},
        {"zero scale", {100, 200}, {0.5f, 0.5f}, 0, 0, 0, {100, 200, 0, 0}},
    };
    for (const auto& c : cases) {
        Node node;
        node.setContentSize({40, 20});
        node.setPosition(c.position);
        node.setAnchorPoint(c.anchor);
        node.setScale(c.scaleX, c.scaleY);
        node.setRotation(c.rotation);
        const Rect box = node.boundingBox();
        EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-4) << c.what;
        EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-4) << c.what;
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-4) << c.what;
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-4) << c.what;
    }
}

TEST(NodeTest, RotationIsClockwise) {
    Node node;
    node.setAnchorPoint({0, 0});
    node.setRotation(90);
    const Vec2 p = node.convertToWorldSpace({10, 0});  // along x, turned clockwise: down
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, -10, 1e-5);
}

TEST(NodeTest, ConvertsBetweenNestedSpaces) {
    Node root;
    auto* parent = root.addChild(Node::create());
    parent->setAnchorPoint({0, 0});
    parent->setPosition(100, 50);
    parent->setScale(2);
    auto* child = parent->addChild(Node::create());
    child->setAnchorPoint({0, 0});
    child->setPosition(10, 10);
    child->setRotation(180);

    const Vec2 world = child->convertToWorldSpace({5, 0});
    EXPECT_NEAR(world.x, 100 + 2 * (10 - 5), 1e-4);
    EXPECT_NEAR(world.y, 50 + 2 * 10, 1e-4);
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST(NodeTest, IgnoreAnchorPutsTheOriginOnThePosition) {
    Node node;
    node.setContentSize({40, 20});
    node.setIgnoreAnchorForPosition(true);
    node.setPosition(100, 200);
    EXPECT_EQ(node.boundingBox(), Rect(100, 200, 40, 20));
}

// Which fixture each quad of the frame showed, in drawing order.
std::vector<std::string> drawnFiles(const pf::DrawList& list) {
    std::vector<std::string> files;
    for (const auto& command : list.commands()) {
        if (command.op != pf::DrawOp::Triangles || !command.texture) continue;
        for (std::uint32_t i = 0; i < command.indexCount / 6; ++i) {
            files.push_back(command.texture->name());
        }
    }
    return files;
}

TEST(NodeTest, EqualZDrawsInOrderOfAdditionAndNegativeZUnderTheParent) {
    test::Harness h(coreFixtures());
    auto scene = pf::Scene::create();
    auto* parent = scene->add(pf::Sprite::create("frame_2.png"));
    parent->addChild(pf::Sprite::create("box_40x20.png"), 1);
    parent->addChild(pf::Sprite::create("frame_1.png"), 0);
    parent->addChild(pf::Sprite::create("button_100x60.png"), 1);
    parent->addChild(pf::Sprite::create("pressed_100x60.png"), -1);
    parent->addChild(pf::Sprite::create("box_40x20.png"), 0);
    h.run(std::move(scene));
    h.step();

    const std::vector<std::string> expected = {"pressed_100x60.png", "frame_2.png",
                                               "frame_1.png",        "box_40x20.png",
                                               "box_40x20.png",      "button_100x60.png"};
    EXPECT_EQ(drawnFiles(h.director().lastFrame()), expected);
}

TEST(NodeTest, ChangingZMovesAChildAfterItsNewEqualsAndTheSameZChangesNothing) {
    Node parent;
    auto* a = parent.addChild(Node::create(), 0, 1);
    parent.addChild(Node::create(), 0, 2);
    parent.addChild(Node::create(), 0, 3);
    auto tags = [&parent] {
        std::vector<int> order;
        for (const auto& child : parent.children()) order.push_back(child->tag());
        return order;
    };
    a->setLocalZOrder(0);  // unchanged: stays where it is
    EXPECT_EQ(tags(), (std::vector<int>{1, 2, 3}));
    a->setLocalZOrder(5);
    a->setLocalZOrder(0);  // back among the zeros, as the latest of them
    EXPECT_EQ(tags(), (std::vector<int>{2, 3, 1}));
}

TEST(NodeTest, FindsByNameAndTag) {
    Node root;
    auto* a = root.addChild(Node::create(), 0, 7);
    auto* deep = a->addChild(Node::create());
    deep->setName("deep");
    EXPECT_EQ(root.findByName("deep"), deep);
    EXPECT_EQ(root.findByName("none"), nullptr);
    EXPECT_EQ(root.childByTag(7), a);
    EXPECT_EQ(root.childByTag(8), nullptr);
}

// Counts onEnter and onExit calls.
struct Watched : Node {
    int* entered;
    int* exited;
    Watched(int* e, int* x) : entered(e), exited(x) {}
    void onEnter() override {
        Node::onEnter();
        ++*entered;
    }
    void onExit() override {
        Node::onExit();
        ++*exited;
    }
};

TEST(NodeTest, ChildAddedToARunningNodeEntersAtOnceAndLeavesOnRemoval) {
    test::Harness h;
    h.run(pf::Scene::create());
    int entered = 0, exited = 0;
    auto* child = h.scene()->add(std::make_unique<Watched>(&entered, &exited));
    auto* grandchild = child->add(std::make_unique<Watched>(&entered, &exited));
    EXPECT_EQ(entered, 2);
    EXPECT_TRUE(grandchild->isRunning());

    child->removeFromParent();
    EXPECT_EQ(exited, 2);
    EXPECT_FALSE(grandchild->isRunning());
    EXPECT_TRUE(h.scene()->children().empty());
    h.step();  // destroyed at the end of the frame
}

// Destroyed marks itself, so a test sees when a node is gone.
struct Mortal : Node {
    bool* gone;
    explicit Mortal(bool* g) : gone(g) {}
    ~Mortal() override { *gone = true; }
};

TEST(NodeTest, RemovingItselfFromItsOwnActionCallbackIsSafe) {
    test::Harness h;
    h.run(pf::Scene::create());
    bool gone = false;
    auto* node = h.scene()->add(std::make_unique<Mortal>(&gone));
    // The rest of the sequence still runs in that step, on a node that must still be alive.
    node->runAction(pf::sequence(pf::callback([node] { node->removeFromParent(); }),
                                 pf::callback([node] { node->setPosition(1, 1); })));
    node->runAction(pf::moveTo(1, {10, 10}));
    h.step();
    EXPECT_TRUE(gone);  // after the frame, not inside its own callback
    EXPECT_TRUE(h.scene()->children().empty());
    h.step(3);
}

TEST(NodeTest, RemoveAllChildrenReleasesAfterTheFrame) {
    test::Harness h;
    h.run(pf::Scene::create());
    bool gone1 = false, gone2 = false;
    h.scene()->add(std::make_unique<Mortal>(&gone1));
    h.scene()->add(std::make_unique<Mortal>(&gone2));
    h.scene()->scheduleOnce([&](float) { h.scene()->removeAllChildren(); }, 0, "clear");
    h.step();
    EXPECT_TRUE(gone1 && gone2);
    EXPECT_TRUE(h.scene()->children().empty());
}

}  // namespace
