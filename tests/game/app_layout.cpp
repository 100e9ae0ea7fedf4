// The design space on two screen shapes, and the hit test's edges.
#include "ShellFixture.h"
#include "screens/Level_Screen.h"
#include "screens/Select_Charcter.h"
#include "screens/ShellPlacement.h"

namespace {

using LayoutTest = ShellTest;

// One screen shape and the numbers expected for it. sx is the visible width over the design width
// of 768, and centreX is 384 times sx.
struct ShapeCase {
    int frameWidth, frameHeight;
    float visibleWidth, sx;
    float centreX;  // where design X = 384 lands
};

TEST_F(LayoutTest, FixedHeightStretchesTheDesignAcrossTheVisibleWidth) {
    const ShapeCase cases[] = {
        {768, 1024, 768, 1.0f, 384},    // 3:4
        {1080, 1920, 576, 0.75f, 288},  // 9:16
        {1536, 2048, 768, 1.0f, 384},   // 3:4 at twice the pixels
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.frameWidth);
        boot(c.frameWidth, c.frameHeight);
        harness().run(Select_Charcter::createScene());
        EXPECT_EQ(harness().director().visibleSize(), pf::Size(c.visibleWidth, 1024));
        pf::Node* title = node("title");  // at design x 384
        EXPECT_EQ(title->position(), pf::Vec2(c.centreX, restOf(game::shell::kCharactersTitle).y));
        EXPECT_EQ(title->scaleX(), c.sx);
        EXPECT_EQ(title->scaleY(), 1.0f);
        EXPECT_EQ(node("bg")->position(), pf::Vec2(c.visibleWidth / 2, 512));
    }
}

// The back button of the section screen, touched on each edge and just outside them.
TEST_F(LayoutTest, TouchesOnAButtonsEdgeHitIt) {
    boot();
    harness().run(Level_Screen::createScene());
    const pf::Rect box = node("backBtn")->boundingBox();
    // A button without a real size would make its edges and its middle the same point, and the
    // table below would prove nothing.
    ASSERT_GT(box.size.width, 2.0f);
    const float midX = box.origin.x + box.size.width / 2;
    const float midY = box.origin.y + box.size.height / 2;
    const struct {
        float x, y;
        bool hits;
    } cases[] = {
        {box.minX(), midY, true},       {box.maxX(), midY, true},
        {midX, box.minY(), true},       {midX, box.maxY(), true},
        {box.minX(), box.minY(), true}, {box.minX() - 1, midY, false},
        {midX, box.maxY() + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Every tap gets a new harness, so the effect count is 0 or 1 for that tap alone. The box
        // measured above still fits because both boots use the default frame size.
        boot();
        harness().run(Level_Screen::createScene());
        harness().tap(c.x, c.y);
        EXPECT_EQ(effects("Button.mp3"), c.hits ? 1u : 0u);
    }
}

}  // namespace
