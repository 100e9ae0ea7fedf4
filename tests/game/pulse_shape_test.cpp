// A tapped button, arrow or tool swells and settles back to the shape it had, on the phone's
// 9:16 as on 3:4, where the view scales the design unevenly.
#include <ostream>

#include "DressUpFixture.h"
#include "MakeUpFixture.h"

namespace {

struct Shape {
    const char* name;
    int width, height;
};
const Shape kShapes[] = {{"ThreeByFour", 768, 1024}, {"NineBySixteen", 576, 1024}};

void PrintTo(const Shape& shape, std::ostream* os) {
    *os << shape.name;
}

std::string shapeName(const testing::TestParamInfo<Shape>& info) {
    return info.param.name;
}

struct Scale {
    float x, y;
};
Scale scaleOf(const pf::Node* node) {
    return {node->scaleX(), node->scaleY()};
}
void expectScale(const pf::Node* node, Scale want) {
    EXPECT_FLOAT_EQ(node->scaleX(), want.x);
    EXPECT_FLOAT_EQ(node->scaleY(), want.y);
}

constexpr double kSettled = 1.0;  // seconds: past every pulse and settle

class MakeUpShapeTest : public MakeUpTest, public testing::WithParamInterface<Shape> {
  protected:
    void SetUp() override {
        MakeUpTest::SetUp();
        boot(GetParam().width, GetParam().height);
        open();
    }
};

TEST_P(MakeUpShapeTest, ThePhaseButtonsSettleBackToTheirShape) {
    for (const pf::Node* button : {panel().nextButton(), panel().prevButton()}) {
        const Scale before = scaleOf(button);
        tapNode(button);
        harness().advance(kSettled);
        expectScale(button, before);
        tapNode(button);
        harness().step();  // a second tap in the middle of the swell
        tapNode(button);
        harness().advance(kSettled);
        expectScale(button, before);
    }
}

TEST_P(MakeUpShapeTest, TheEyeShadowBrushIsPutBackInItsShape) {
    openCategory(4);
    const Scale before = scaleOf(tool(T::EyeshadowBrush));
    const pf::Vec2 onFace = middle(face().girl());
    harness().down(onFace.x, onFace.y);
    harness().step();
    harness().up(onFace.x, onFace.y);
    harness().advance(kSettled);
    expectScale(tool(T::EyeshadowBrush), before);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MakeUpShapeTest, testing::ValuesIn(kShapes), shapeName);

class WardrobeShapeTest : public DressUpTest, public testing::WithParamInterface<Shape> {
  protected:
    WardrobeShapeTest() : DressUpTest(GetParam().width, GetParam().height) {}
};

TEST_P(WardrobeShapeTest, TheArrowsAndCategoryButtonsSettleBackToTheirShape) {
    DressUpScene& s = open();
    for (const pf::Node* node : {static_cast<const pf::Node*>(s.panel().nodes().downArrow),
                                 static_cast<const pf::Node*>(s.panel().nodes().upArrow),
                                 static_cast<const pf::Node*>(s.panel().nodes().hairButton)}) {
        const Scale before = scaleOf(node);
        tapNode(node);
        harness.advance(kSettled);
        expectScale(node, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WardrobeShapeTest, testing::ValuesIn(kShapes), shapeName);

}  // namespace
