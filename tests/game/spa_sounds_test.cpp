// The quiet answers of the spa: a scrubbing loop while a painting tool paints, a towel
// swish as it dries, a pop as a cucumber slice lands, a chime when the clock runs out and
// when the steamer's stars show; every one silent with the sound off.
#include <functional>
#include <utility>

#include "SpaFixture.h"
#include "app/SharedState.h"

namespace {

constexpr pf::Vec2 kOnFace{420, 470};

class SpaSoundTest : public SpaTest {
  public:  // the cases' lambdas act through these
    using SpaTest::careTools;
    using SpaTest::goToPage;
    using SpaTest::grab;
    using SpaTest::harness;
    using SpaTest::middle;
    using SpaTest::moves;
    using SpaTest::release;
    using SpaTest::washPages;

    std::size_t plays(const std::string& file) { return effects(file); }
    std::size_t stops() { return harness().audioPlayer().count("stopEffect"); }

    void wetTheFace() {
        grab(washPages().page(1).shower);
        moves(kOnFace, 85);
        release(kOnFace);
    }
    void land(int k) {
        grab(careTools().cucumber(k).whole);
        // Later moves over the eye land it again.
        moves(careTools().cucumber(k).eyeTarget->position(), 3);
        release(careTools().cucumber(k).eyeTarget->position());
    }
};

// Each action, played with the sound on and off: how often its sound plays (a loop counts
// once) and how many looped effects it stops (a towel's includes the shower that wet the
// face).
TEST_F(SpaSoundTest, EachQuietActionAnswersOnceWithTheSoundOnAndNotAtAllOff) {
    const struct Case {
        const char* name;
        const char* file;
        std::size_t plays, stops;
        std::function<void(SpaSoundTest&)> act;
    } cases[] = {
        {"soap painted, finger lifted", "Scrub.mp3 loop=1", 1, 1,
         [](SpaSoundTest& t) {
             t.grab(t.washPages().page(1).painter);
             t.moves(kOnFace, 20);
             t.release(kOnFace);
         }},
        {"lotion painted, touch taken away", "Scrub.mp3 loop=1", 1, 1,
         [](SpaSoundTest& t) {
             t.goToPage(3);
             t.grab(t.washPages().page(3).holder);
             t.moves(kOnFace, 20);
             t.harness().director().touchCancel(0);
             t.harness().step();
         }},
        {"soap picked and put back unused", "Scrub.mp3", 0, 0,
         [](SpaSoundTest& t) {
             t.grab(t.washPages().page(1).painter);
             t.release(t.middle(t.washPages().page(1).painter));
         }},
        {"towel held still on the wet face", "Towel_Swish.mp3", 1, 1,
         [](SpaSoundTest& t) {
             t.wetTheFace();
             t.grab(t.washPages().page(1).towel);
             t.moves(kOnFace, 40);
             t.release(kOnFace);
         }},
        {"towel rubbed to and fro, three strokes", "Towel_Swish.mp3", 3, 1,
         [](SpaSoundTest& t) {
             t.wetTheFace();
             t.grab(t.washPages().page(1).towel);
             // 20 units a move: 180 there, 180 back (a swish at each turn), 100 there.
             float x = 330;
             t.moves({x, 470}, 1);
             for (const auto& [step, count] : {std::pair{20.0f, 9}, {-20.0f, 9}, {20.0f, 5}}) {
                 for (int i = 0; i < count; ++i) t.moves({x += step, 470}, 1);
             }
             t.release(kOnFace);
         }},
        {"towel on a dry face", "Towel_Swish.mp3", 0, 0,
         [](SpaSoundTest& t) {
             t.grab(t.washPages().page(1).towel);
             t.moves(kOnFace, 10);
             t.release(kOnFace);
         }},
        {"both cucumbers land", "Cucumber_Pop.mp3", 2, 0,
         [](SpaSoundTest& t) {
             t.goToPage(6);
             t.land(1);
             t.land(2);
         }},
        {"the clock runs out", "Soft_Chime.mp3", 1, 0,
         [](SpaSoundTest& t) {
             t.goToPage(6);
             t.land(1);
             t.land(2);
             t.harness().advance(4.9);
             EXPECT_EQ(t.plays("Soft_Chime.mp3"), 0u) << "not before the end";
             t.harness().advance(0.2);
         }},
        {"the steamer's stars show", "Soft_Chime.mp3", 1, 0,
         [](SpaSoundTest& t) {
             t.goToPage(6);
             t.grab(t.careTools().steamer);
             t.moves({400, 300}, 60 * 6);
             t.release({400, 300});
         }},
    };
    for (const Case& c : cases) {
        for (std::int32_t music : {1, 0}) {
            SCOPED_TRACE(std::string(c.name) + (music == 1 ? ", sound on" : ", sound off"));
            MUSIC = music;
            open();
            harness().audioPlayer().clear();
            c.act(*this);
            EXPECT_EQ(plays(c.file), music == 1 ? c.plays : 0u);
            EXPECT_EQ(stops(), music == 1 ? c.stops : 0u);
        }
    }
}

}  // namespace
