#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/NullAudioPlayer.h"
#include "platform/core/Director.h"
#include "platform/core/ParticleEmitter.h"
#include "platform/core/Scene.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LogCapture.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleBudget.h"
#include "platform/render/ParticleSystem.h"
#include "render/TempFolder.h"

namespace {

using pf::Vec2;

// A definition file's text: its keys and their values (as XML), in order.
class Definition {
  public:
    // A key already there keeps its place and gets the new value, so a definition holds each key
    // once; a new key goes to the end. On a temporary, as in still().set(...), the returned
    // reference dies with the expression, so the result must be copied or used within it.
    Definition& set(const std::string& key, const std::string& xmlValue) {
        for (auto& [k, v] : entries_) {
            if (k == key) {
                v = xmlValue;
                return *this;
            }
        }
        entries_.emplace_back(key, xmlValue);
        return *this;
    }
    // An absent key changes nothing.
    Definition& drop(const std::string& key) {
        std::erase_if(entries_, [&](const auto& e) { return e.first == key; });
        return *this;
    }
    // Values go in unescaped, so callers pass finished XML and an element of the wrong type
    // reaches the loader as written.
    std::string text() const {
        std::string s = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n";
        for (const auto& [k, v] : entries_) s += "<key>" + k + "</key>" + v + "\n";
        return s + "</dict></plist>\n";
    }

  private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

// std::to_string writes six decimals: 0.5 becomes 0.500000, and anything finer than a millionth is
// lost.
std::string real(double v) {
    return "<real>" + std::to_string(v) + "</real>";
}
std::string integer(long long v) {
    return "<integer>" + std::to_string(v) + "</integer>";
}
const std::string kWhite =
    "<array><real>1</real><real>1</real><real>1</real><real>1</real></array>";

// Endless, motionless particles of size 8 that live 10 s, born 60 a second.
Definition still() {
    // At 60 births a second, a frame of 1/60 s adds one particle, until 50 are alive. Tests count
    // on this pace and on the 10 s life, which outlasts their runs.
    return Definition()
        .set("mode", integer(0))
        .set("maxParticles", integer(50))
        .set("rate", real(60))
        .set("duration", real(-1))
        .set("life", real(10))
        .set("speed", real(0))
        .set("startSize", real(8))
        .set("startColor", kWhite)
        .set("texture", "<string>spark.png</string>");
}

// Gives each test a running scene with real file lookup, silent audio and no renderer; what would
// be drawn is read from draw lists instead.
class ParticleEmitterTest : public ::testing::Test {
  protected:
    ParticleEmitterTest() {
        // Definitions written by a test go to this folder; burst.plist and spark.png, which no
        // test writes, have to come from the fixture folder added next.
        files.addSearchPath(folder.path());
        files.addSearchPath(MAKEOVER_FIXTURE_DIR "/render");
        director = std::make_unique<pf::Director>(pf::Services{&files, &audio, nullptr});
        auto s = pf::Scene::create();
        // Taken before the move, which hands the scene to the director and leaves s empty.
        scene = s.get();
        director->runWithScene(std::move(s));
    }

    // The scene owns the emitter, so the returned pointer must not be used once the emitter is
    // removed and that frame has run. A broken or missing file still gives an emitter, but one
    // whose isValid() is false.
    pf::ParticleEmitter* add(const std::string& file, Vec2 at = {200, 200}) {
        auto emitter = pf::ParticleEmitter::create(file);
        emitter->setPosition(at);
        return scene->add(std::move(emitter));
    }

    pf::ParticleEmitter* addDefinition(const std::string& file, const Definition& d,
                                       Vec2 at = {200, 200}) {
        // The file has to be there before add, which loads it at once.
        folder.write(file, d.text());
        return add(file, at);
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) director->step(1.0f / 60);
    }

    // Visits this emitter alone, so the list holds no quads of its neighbours. The emitter must
    // have a parent, whose transform places it in the world.
    static pf::DrawList drawn(pf::ParticleEmitter& e) {
        pf::DrawList list;
        e.visit(list, e.parent()->nodeToWorldTransform());
        return list;
    }

    // Centres of the particles' quads, as drawn.
    static std::vector<Vec2> centres(pf::ParticleEmitter& e) {
        const pf::DrawList list = drawn(e);
        std::vector<Vec2> result;
        const auto& v = list.vertices();
        // Corners i and i + 2 lie opposite each other, so their mean is the centre: a quad of size
        // 8 at x = 100 has corners at 96 and 104. Comparing i + 3 with the size also copes with an
        // empty list, where subtracting from the unsigned size would wrap.
        for (size_t i = 0; i + 3 < v.size(); i += 4) {
            result.emplace_back((v[i].x + v[i + 2].x) / 2, (v[i].y + v[i + 2].y) / 2);
        }
        return result;
    }

    // Members are destroyed in reverse order: the director goes before the files and audio it
    // points to, and the folder goes last.
    render_test::TempFolder folder;
    pf::FileSystem files;
    pf::NullAudioPlayer audio;
    std::unique_ptr<pf::Director> director;
    pf::Scene* scene = nullptr;
};

// One bad file: `says` is a fragment that the log line must contain, not the whole line.
struct Malformed {
    const char* name;
    std::string text;
    const char* says;
};

// Apart from the first two, each case changes one entry of the valid still(), so the logged reason
// must come from that change. A duration of -5 is refused although still() itself uses -1 for
// endless. The last case is well formed but padded with 1100000 characters, past the limit of
// 1048576 bytes.
std::vector<Malformed> malformedFiles() {
    return {
        {"not XML", "this is not a property list", "not XML"},
        {"no dict", "<plist><array/></plist>", "no dict"},
        {"missing key", still().drop("life").text(), "missing key 'life'"},
        {"missing texture", still().drop("texture").text(), "missing key 'texture'"},
        {"missing radial key", still().set("mode", integer(1)).text(), "missing key 'startRadius'"},
        {"real as string", still().set("life", "<string>long</string>").text(),
         "key 'life' should be a real, not a string"},
        {"count as real", still().set("maxParticles", real(5)).text(),
         "key 'maxParticles' should be an integer, not a real"},
        {"colour as real", still().set("startColor", real(1)).text(), "key 'startColor'"},
        {"colour of three", still().set("startColor", "<array><real>1</real></array>").text(),
         "not an array of 4 reals"},
        {"colour above 1",
         still()
             .set("startColor",
                  "<array><real>2</real><real>0</real>"
                  "<real>0</real><real>1</real></array>")
             .text(),
         "outside 0..1"},
        {"texture as number", still().set("texture", integer(3)).text(),
         "key 'texture' should be a string"},
        {"absurd count", still().set("maxParticles", integer(1000000000)).text(),
         "key 'maxParticles' is 1000000000, outside 1..10000"},
        {"no particles", still().set("maxParticles", integer(0)).text(), "outside 1..10000"},
        {"negative life", still().set("life", real(-1)).text(), "key 'life' is -1, not above 0"},
        {"infinite life", still().set("life", "<real>inf</real>").text(), "not a finite number"},
        {"negative duration", still().set("duration", real(-5)).text(), "key 'duration' is -5"},
        {"unknown mode", still().set("mode", integer(7)).text(), "key 'mode' is 7"},
        {"texture anywhere", still().set("texture", "<string>/etc/passwd</string>").text(),
         "key 'texture' names '/etc/passwd', outside the resources"},
        {"texture above", still().set("texture", "<string>../../spark.png</string>").text(),
         "names '../../spark.png', outside the resources"},
        {"texture up and down", still().set("texture", "<string>a/../../b.png</string>").text(),
         "outside the resources"},
        {"texture only up", still().set("texture", "<string>..</string>").text(),
         "outside the resources"},
        {"too large",
         still().set("padding", "<string>" + std::string(1100000, 'x') + "</string>").text(),
         "larger than 1048576 bytes, too large for a particle definition"},
    };
}

TEST_F(ParticleEmitterTest, MalformedFileLogsOneLineAndEmitsNothing) {
    int n = 0;
    for (const Malformed& m : malformedFiles()) {
        SCOPED_TRACE(m.name);
        const std::string file = "broken" + std::to_string(n++) + ".plist";
        folder.write(file, m.text);
        // Made anew for each case and before the emitter, so it holds the lines of this load only.
        pf::LogCapture log;
        pf::ParticleEmitter* e = add(file);
        EXPECT_FALSE(e->isValid());
        // ASSERT rather than EXPECT, because the checks below read lines()[0].
        ASSERT_EQ(log.lines().size(), 1u) << log.text();
        EXPECT_EQ(log.count("particles"), 1u) << log.text();
        EXPECT_NE(log.lines()[0].find(file), std::string::npos) << log.text();
        EXPECT_NE(log.lines()[0].find(m.says), std::string::npos) << log.text();
        // At still()'s rate, ten frames would bear ten particles if any of the definition were
        // used.
        steps(10);
        EXPECT_EQ(e->particleCount(), 0u);
        EXPECT_TRUE(drawn(*e).commands().empty());
    }
}

TEST_F(ParticleEmitterTest, MissingFileLogsOneLine) {
    pf::LogCapture log;
    pf::ParticleEmitter* e = add("nowhere.plist");
    EXPECT_FALSE(e->isValid());
    // Counts only the particles lines, while the malformed files above may cause no other line at
    // all.
    ASSERT_EQ(log.count("particles"), 1u) << log.text();
    EXPECT_NE(log.text().find("nowhere.plist"), std::string::npos) << log.text();
}

TEST_F(ParticleEmitterTest, BurstEndsByItselfAndThenHoldsNothing) {
    pf::ParticleEmitter* e = add("burst.plist");
    ASSERT_TRUE(e->isValid());
    steps(6);  // 0.1 s
    EXPECT_TRUE(e->isActive());
    EXPECT_GT(e->particleCount(), 0u);
    steps(12);  // 0.3 s: the 0.2 s of emission are over
    EXPECT_FALSE(e->isActive());
    // Emission is over but particles are still alive, and finished requires both to have ended.
    EXPECT_FALSE(e->isFinished());
    // This makes 78 frames or 1.3 s, past the 0.2 + 0.9 = 1.1 s at which the last particle can
    // die.
    steps(60);  // every particle lives at most 0.9 s
    EXPECT_TRUE(e->isFinished());
    EXPECT_EQ(e->particleCount(), 0u);
    EXPECT_TRUE(drawn(*e).commands().empty());
}

// Extreme but well-formed emitters share one budget: however many there are, no more than
// it are alive, one line says so, and what dies (or goes with its emitter) comes back.
TEST_F(ParticleEmitterTest, AllEmittersTogetherKeepWithinOneBudget) {
    // Each emitter wants about 16667 births a frame and may hold 10000, so the ten could reach
    // 100000 without a shared limit. The huge life keeps particles from dying and freeing room
    // during the test.
    const Definition endless =
        still().set("maxParticles", integer(10000)).set("rate", real(1e6)).set("life", real(1e6));
    pf::LogCapture log;
    std::vector<pf::ParticleEmitter*> emitters;
    for (int i = 0; i < 10; ++i) emitters.push_back(addDefinition("endless.plist", endless));
    steps(3);
    std::size_t alive = 0;
    for (const auto* e : emitters) alive += e->particleCount();
    const auto& budget = director->particleBudget();
    EXPECT_EQ(budget->most(), 2000u);
    EXPECT_EQ(alive, budget->most());
    EXPECT_EQ(budget->live(), alive);
    // The first emitter takes all 2000 in its first update, and as none die, the other nine stay
    // empty.
    EXPECT_EQ(emitters.front()->particleCount(), budget->most()) << "the first came first";
    ASSERT_EQ(log.count("particles"), 1u) << log.text();
    EXPECT_NE(log.text().find("2000 particles alive"), std::string::npos) << log.text();

    for (auto* e : emitters) e->removeFromParent();
    steps(1);  // removed nodes go after the frame
    EXPECT_EQ(budget->live(), 0u);
    // With the budget still used up, as it was before the removal, this emitter could not bear a
    // single particle.
    pf::ParticleEmitter* burst = add("burst.plist");
    steps(6);
    EXPECT_GT(burst->particleCount(), 0u) << "the budget came back";
}

// Done, an emitter may stay in its scene (the game keeps its bursts), but without storage.
TEST_F(ParticleEmitterTest, AFinishedSystemKeepsNoParticleStorage) {
    pf::ParticleDefinition d;
    d.maxParticles = 500;
    d.rate = 5000;
    d.duration = 0.1f;
    d.life = 0.2f;
    d.startSize = 4;
    pf::ParticleSystem system(std::make_shared<const pf::ParticleDefinition>(d), 1);
    // Asks for 0.05 * 5000 = 250 births, within the 500 allowed.
    system.update(0.05f, {});
    EXPECT_GT(system.particles().capacity(), 0u);
    // Emission stops at 0.1 s and the last particle dies about 0.2 s later; the cap of 30 updates
    // only keeps a system that never finishes from hanging the test.
    for (int i = 0; i < 30 && !system.isFinished(); ++i) system.update(0.05f, {});
    ASSERT_TRUE(system.isFinished());
    // Capacity, not size: a vector that is merely cleared keeps its memory.
    EXPECT_EQ(system.particles().capacity(), 0u);
}

// Compares exactly, without a tolerance, because the same numbers and the same steps must give the
// same floats. The size check comes first so that b is not read past its end; a failure there
// leaves this helper, not the calling test.
void expectSamePlaces(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x) << "particle " << i;
        EXPECT_EQ(a[i].y, b[i].y) << "particle " << i;
    }
}

TEST_F(ParticleEmitterTest, EmittersOfOneFileReplayTheSameParticles) {
    pf::ParticleEmitter* first = add("burst.plist");
    pf::ParticleEmitter* twin = add("burst.plist");
    steps(20);
    // Saved now, because `first` will be 40 frames old when the late emitter reaches its
    // twentieth.
    const std::vector<Vec2> afterTwenty = centres(*first);
    ASSERT_GT(afterTwenty.size(), 5u);
    expectSamePlaces(centres(*twin), afterTwenty);

    // One made later, after other emitters have drawn their numbers, starts the same.
    pf::ParticleEmitter* late = add("burst.plist");
    steps(20);
    expectSamePlaces(centres(*late), afterTwenty);
}

TEST_F(ParticleEmitterTest, ParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
    pf::ParticleEmitter* e = addDefinition("still.plist", still(), {100, 100});
    steps(1);
    // The first particle was born at (100, 100) in the frame before; the one born in the next
    // frame must start here without dragging the first along.
    e->setPosition(300, 300);
    steps(1);
    const std::vector<Vec2> at = centres(*e);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0].x, 100, 1e-3);
    EXPECT_NEAR(at[0].y, 100, 1e-3);
    EXPECT_NEAR(at[1].x, 300, 1e-3);
    EXPECT_NEAR(at[1].y, 300, 1e-3);
}

// Spread over 40 units around the source, falling at most 60 units in their 2 s of life.
Definition spread() {
    return still()
        .set("maxParticles", integer(500))
        .set("life", real(2))
        .set("positionVarianceX", real(20))
        .set("positionVarianceY", real(20))
        .set("speed", real(30));
}

// An emitter waits out of sight (a shower put away): it keeps none of what it would give
// birth to there, so its frames stay the same, and once it is back in sight it gives the
// same particles as one that never left.
TEST_F(ParticleEmitterTest, AnEmitterParkedOutOfSightKeepsNothingAndComesBackTheSame) {
    pf::ParticleEmitter* stayed = addDefinition("spread.plist", spread(), {200, 200});
    pf::ParticleEmitter* parked = add("spread.plist", {2000, 2000});
    steps(90);
    EXPECT_EQ(parked->particleCount(), 0u);
    EXPECT_TRUE(drawn(*parked).commands().empty());
    EXPECT_GT(stayed->particleCount(), 0u);
    stayed->setPosition(500, 500);
    parked->setPosition(500, 500);
    steps(30);
    std::vector<Vec2> bornSinceTheMove;
    for (Vec2 at : centres(*stayed)) {
        if (at.x > 350) bornSinceTheMove.push_back(at);
    }
    ASSERT_FALSE(bornSinceTheMove.empty());
    expectSamePlaces(centres(*parked), bornSinceTheMove);
}

// Whether births are kept, by where the source is: inside the visible area (768 x 1024),
// or outside it by less or more than its particles can travel (here about 110 units).
TEST_F(ParticleEmitterTest, BirthsAreKeptWhereTheirParticlesCanReachTheVisibleArea) {
    struct Case {
        const char* name;
        Vec2 at;
        bool kept;
    };
    const Case cases[] = {
        {"inside", {384, 512}, true},         {"just left of it", {-60, 512}, true},
        {"just above it", {384, 1080}, true}, {"far to the right", {1200, 512}, false},
        {"far below", {384, -400}, false},    {"far off a corner", {-300, -300}, false},
    };
    for (const Case& c : cases) {
        pf::ParticleEmitter* e = addDefinition("spread.plist", spread(), c.at);
        steps(10);
        EXPECT_EQ(e->particleCount() > 0, c.kept) << c.name;
        e->removeFromParent();
    }
}

// A definition and where its particle should be after 60 frames, relative to the emitter, with y
// up.
struct MotionCase {
    const char* name;
    Definition definition;
    Vec2 offsetAfterOneSecond;
    float tolerance;
};

// The 10 s life sets the pace of the spiral: from radius 10 to 110 is 10 units a second, so 20
// after one second, straight up at 90 degrees. The orbit leaves out endRadius and must keep its
// radius of 50 while turning from 0 to 90 degrees.
std::vector<MotionCase> motions() {
    return {
        {"speed to the right",
         still().set("speed", real(60)).set("angle", real(0)),
         {60, 0},
         0.01f},
        // Stepwise integration of -100 units/s^2 over 60 steps: -100 * 61 / 120.
        {"falling", still().set("gravityY", real(-100)), {0, -50.83f}, 0.05f},
        {"orbit a quarter turn",
         still()
             .set("mode", integer(1))
             .set("startRadius", real(50))
             .set("rotatePerSecond", real(90))
             .set("angle", real(0)),
         {0, 50},
         0.01f},
        {"spiral outwards",
         still()
             .set("mode", integer(1))
             .set("startRadius", real(10))
             .set("endRadius", real(110))
             .set("angle", real(90)),
         {0, 20},
         0.01f},
    };
}

TEST_F(ParticleEmitterTest, ParticlesMoveAsTheirModeSays) {
    int n = 0;
    for (const MotionCase& m : motions()) {
        SCOPED_TRACE(m.name);
        // With room for one particle, the only quad is the one born in the first frame. At speed
        // 60 it moves 1 unit a frame, so a single missed step would exceed the tolerance of 0.01.
        const Definition one = Definition(m.definition).set("maxParticles", integer(1));
        pf::ParticleEmitter* e =
            addDefinition("motion" + std::to_string(n++) + ".plist", one, {200, 200});
        steps(60);
        const std::vector<Vec2> at = centres(*e);
        ASSERT_EQ(at.size(), 1u);
        EXPECT_NEAR(at[0].x - 200, m.offsetAfterOneSecond.x, m.tolerance);
        EXPECT_NEAR(at[0].y - 200, m.offsetAfterOneSecond.y, m.tolerance);
        e->removeFromParent();
    }
}

TEST_F(ParticleEmitterTest, QuadsArePremultipliedScaledByTheEmitterAndGlowAdds) {
    const std::string orange =
        "<array><real>1</real><real>0.5</real><real>0</real><real>0.5</real></array>";
    // Equal start and end colours keep the colour constant, so the particle's age does not affect
    // the expected bytes.
    const Definition glow = still()
                                .set("maxParticles", integer(1))
                                .set("startColor", orange)
                                .set("endColor", orange)
                                .set("blendSource", integer(770))
                                .set("blendDestination", integer(1));
    pf::ParticleEmitter* e = addDefinition("glow.plist", glow);
    e->setScale(2);
    steps(1);
    const pf::DrawList list = drawn(*e);
    ASSERT_EQ(list.commands().size(), 1u);
    // Alpha is already multiplied into the colours, so the source factor is kOne; kOne as
    // destination makes the quad add to what lies below.
    EXPECT_EQ(list.commands()[0].blend, (pf::BlendFunc{pf::BlendFunc::kOne, pf::BlendFunc::kOne}));
    ASSERT_EQ(list.vertices().size(), 4u);
    const pf::Vertex& v = list.vertices()[0];
    // Colour times alpha, as bytes: 1 * 0.5 * 255 = 127.5 gives 128, and 0.5 * 0.5 * 255 = 63.75
    // gives 64. Alpha itself is not multiplied again.
    EXPECT_EQ(v.r, 128);
    EXPECT_EQ(v.g, 64);
    EXPECT_EQ(v.b, 0);
    EXPECT_EQ(v.a, 128);
    EXPECT_NEAR(list.vertices()[2].x - v.x, 16, 1e-3) << "size 8 at scale 2";
}

}  // namespace
