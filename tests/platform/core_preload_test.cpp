#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core_fixtures.h"
#include "platform/core/Director.h"
#include "platform/core/Sprite.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LogCapture.h"
#include "platform/render/ImageFile.h"
#include "platform/render/TextureCache.h"

namespace {

// Reads the real files, counting the reads of each; a file put on hold makes its reader
// wait until release(), so a test can catch a decode in flight.
class Reads {
  public:
    pf::TextureCache::ImageReader reader() {
        return [this](const pf::FileSystem& files, const std::string& name) {
            started(name);
            return pf::readImageFile(files, name);
        };
    }
    void hold(const std::string& name) {
        std::lock_guard lock(mutex_);
        held_.insert(name);
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            held_.clear();
        }
        changed_.notify_all();
    }
    // Blocks until some thread has started reading `name`.
    void waitUntilReading(const std::string& name) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return count_.contains(name); });
    }
    int count(const std::string& name) const {
        std::lock_guard lock(mutex_);
        const auto found = count_.find(name);
        return found == count_.end() ? 0 : found->second;
    }

  private:
    void started(const std::string& name) {
        std::unique_lock lock(mutex_);
        ++count_[name];
        changed_.notify_all();
        changed_.wait(lock, [&] { return !held_.contains(name); });
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, int> count_;
    std::set<std::string> held_;
};

// Releases the held reads a moment from now, from another thread, so that the test thread
// can block on one of them first.
class ReleaseSoon {
  public:
    explicit ReleaseSoon(Reads& reads)
        : thread_([&reads] {
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
              reads.release();
          }) {}
    ~ReleaseSoon() { thread_.join(); }

  private:
    std::thread thread_;
};

const std::string kBox = "box_40x20.png";           // 40 x 20: 3,200 bytes of pixels
const std::string kButton = "button_100x60.png";    // 100 x 60: 24,000
const std::string kPressed = "pressed_100x60.png";  // 100 x 60: 24,000

// A cache over the core fixtures with one worker (so that files finish in queue order)
// and counted reads.
class PreloadTest : public testing::Test {
  protected:
    PreloadTest() {
        files.addSearchPath(std::string(MAKEOVER_FIXTURE_DIR) + "/core");
        cache = std::make_unique<pf::TextureCache>(files, reads.reader());
        cache->setPreloadThreads(1);
    }
    void finish() {
        cache->waitForPreloads();
        cache->adoptPreloaded(SIZE_MAX);
    }

    Reads reads;  // outlives the cache, whose workers call it
    pf::FileSystem files;
    std::unique_ptr<pf::TextureCache> cache;
};

TEST_F(PreloadTest, APreloadedFileIsReadOnceAndGivesTheSameTextureAsALoad) {
    cache->preload({kBox, kButton});
    finish();
    EXPECT_EQ(cache->size(), 2u);
    EXPECT_TRUE(cache->preloadIdle());

    const auto box = cache->load(kBox);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(cache->load(kBox), box);
    EXPECT_EQ(reads.count(kBox), 1);

    pf::TextureCache plain(files);
    const auto loaded = plain.load(kBox);
    EXPECT_EQ(box->width(), 40);
    EXPECT_EQ(box->height(), 20);
    EXPECT_EQ(box->pixels(), loaded->pixels()) << "premultiplied once, as a plain load does";
}

TEST_F(PreloadTest, FilesInTheCacheAreNotPreloadedAgain) {
    const auto box = cache->load(kBox);
    cache->preload({kBox, kBox, kButton});
    finish();
    EXPECT_EQ(cache->load(kBox), box);
    EXPECT_EQ(reads.count(kBox), 1);
    EXPECT_EQ(reads.count(kButton), 1);
}

TEST_F(PreloadTest, ALoadOfAFileBeingDecodedWaitsForThatDecode) {
    reads.hold(kBox);
    cache->preload({kBox});
    reads.waitUntilReading(kBox);
    std::shared_ptr<pf::Texture> box;
    {
        ReleaseSoon release(reads);
        box = cache->load(kBox);
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width(), 40);
    EXPECT_EQ(reads.count(kBox), 1);
    finish();
    EXPECT_EQ(cache->load(kBox), box);
    EXPECT_EQ(cache->size(), 1u);
}

TEST_F(PreloadTest, ALoadOfAQueuedFileTakesItOutOfTheQueue) {
    reads.hold(kBox);
    cache->preload({kBox, kButton});
    reads.waitUntilReading(kBox);  // the one worker is busy: the button waits in the queue
    const auto button = cache->load(kButton);
    ASSERT_NE(button, nullptr);
    reads.release();
    finish();
    EXPECT_EQ(reads.count(kButton), 1);
    EXPECT_EQ(cache->load(kButton), button);
    EXPECT_EQ(cache->size(), 2u);
}

TEST_F(PreloadTest, EachFrameAdoptsOneImageThenWhatFitsInItsBudget) {
    cache->preload({kBox, kButton, kPressed});
    cache->waitForPreloads();
    EXPECT_FALSE(cache->preloadIdle());
    EXPECT_EQ(cache->size(), 0u) << "nothing becomes a texture off the frame thread";

    cache->adoptPreloaded(0);
    EXPECT_EQ(cache->size(), 1u) << "one, however small the budget";
    cache->adoptPreloaded(24000);
    EXPECT_EQ(cache->size(), 2u) << "the button fills the budget: the pressed one waits";
    cache->adoptPreloaded(SIZE_MAX);
    EXPECT_EQ(cache->size(), 3u);
    EXPECT_TRUE(cache->preloadIdle());
}

TEST_F(PreloadTest, RemoveAllDuringAPreloadDropsItAndLaterLoadsReadTheFilesAgain) {
    reads.hold(kBox);
    cache->preload({kBox, kButton});
    reads.waitUntilReading(kBox);
    cache->removeAll();
    reads.release();
    cache->waitForPreloads();
    cache->adoptPreloaded(SIZE_MAX);
    EXPECT_EQ(cache->size(), 0u) << "the image decoded meanwhile is dropped";
    EXPECT_TRUE(cache->preloadIdle());
    EXPECT_EQ(reads.count(kButton), 0) << "the queue went with the cache";

    ASSERT_NE(cache->load(kBox), nullptr);
    EXPECT_EQ(reads.count(kBox), 2);
}

// The line a preload's failure gives is the one a plain load gives, logged when a sprite
// asks for the file and not before.
TEST_F(PreloadTest, AFileThatCannotBeReadPreloadsToNothingAndLogsOnceWhenLoaded) {
    for (const std::string file : {"missing.png", "broken.png"}) {
        SCOPED_TRACE(file);
        std::string plainLine;
        {
            pf::LogCapture capture;
            pf::TextureCache plain(files);
            EXPECT_EQ(plain.load(file), nullptr);
            ASSERT_EQ(capture.lines().size(), 1u);
            plainLine = capture.lines().front();
        }
        pf::LogCapture capture;
        cache->preload({file});
        finish();
        EXPECT_EQ(cache->size(), 0u);
        EXPECT_TRUE(capture.lines().empty()) << capture.text();

        EXPECT_EQ(cache->load(file), nullptr);
        EXPECT_EQ(capture.count("texture"), 1u);
        EXPECT_EQ(capture.lines(), std::vector<std::string>{plainLine});
    }
}

// A broken file asked for at every burst is read the first time only; each ask still logs
// its line. A missing one is looked for each time (it may be a typo in one place only).
TEST_F(PreloadTest, ABrokenFileIsReadOnceAndLogsAtEveryLoad) {
    struct Case {
        std::string file;
        int reads;
    };
    for (const Case& c :
         {Case{"broken.png", 1}, Case{"lying_header_16384x16384.png", 1}, Case{"missing.png", 5}}) {
        SCOPED_TRACE(c.file);
        pf::LogCapture capture;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cache->load(c.file), nullptr);
        cache->removeAll();
        cache->preload({c.file});
        finish();
        EXPECT_EQ(cache->load(c.file), nullptr);
        EXPECT_EQ(reads.count(c.file), c.reads);
        EXPECT_EQ(capture.count("texture"), 4u) << capture.text();
    }
}

// A file whose preload failed is not read again by the load that asks for it.
TEST_F(PreloadTest, ABrokenPreloadIsNotReadAgainWhenLoaded) {
    cache->preload({"broken.png"});
    finish();
    pf::LogCapture capture;
    EXPECT_EQ(cache->load("broken.png"), nullptr);
    EXPECT_EQ(reads.count("broken.png"), 1);
    EXPECT_EQ(capture.count("texture"), 1u);
}

// The destructor waits for the file in the worker's hands, and nothing is read after it.
TEST_F(PreloadTest, DestroyingTheCacheFinishesTheFileInHandAndStopsItsWorkers) {
    reads.hold(kBox);
    cache->preload({kBox, kButton, kPressed});
    reads.waitUntilReading(kBox);
    {
        ReleaseSoon release(reads);
        cache.reset();
    }
    const int button = reads.count(kButton), pressed = reads.count(kPressed);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(reads.count(kBox), 1);
    EXPECT_EQ(reads.count(kButton), button);
    EXPECT_EQ(reads.count(kPressed), pressed);
}

TEST_F(PreloadTest, NoThreadsMeansNoPreload) {
    cache->setPreloadThreads(0);
    cache->preload({kBox});
    cache->waitForPreloads();
    cache->adoptPreloaded(SIZE_MAX);
    EXPECT_EQ(cache->size(), 0u);
    EXPECT_EQ(reads.count(kBox), 0);
    ASSERT_NE(cache->load(kBox), nullptr);
    EXPECT_EQ(reads.count(kBox), 1);
}

// The director turns finished preloads into textures in its frames; one destroyed with a
// preload under way goes cleanly.
TEST(DirectorPreloadTest, FramesAdoptPreloadedImagesAndSpritesFindThem) {
    test::Harness h(coreFixtures());
    pf::TextureCache& cache = h.director().textureCache();
    cache.preload({kBox, kButton});
    cache.waitForPreloads();
    EXPECT_EQ(cache.size(), 0u);
    h.step();
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_TRUE(cache.preloadIdle());
    const auto sprite = pf::Sprite::create(kButton);
    EXPECT_EQ(sprite->texture(), cache.load(kButton));
}

// The game's own backgrounds, big enough to be mid-decode when the director goes; the
// sanitizers watch for work after that.
TEST(DirectorPreloadTest, ADirectorDestroyedWhilePreloadingGoesCleanly) {
    auto h = std::make_unique<test::Harness>();
    h->director().textureCache().preload(
        {"mainscreen_bg_1.png", "choose_character_bg.png", "levelscreen_bg.png", "dressup_bg.png"});
    h->step();
    h.reset();
}

// --- keeping only what the screens need ---

// What is kept stays, what is not goes unless a sprite still shows it; a texture in use is
// never taken from its holder, and goes once the last holder lets go.
TEST_F(PreloadTest, KeepOnlyReleasesWhatIsNeitherKeptNorInUse) {
    const auto box = cache->load(kBox);
    auto button = cache->load(kButton);
    cache->load(kPressed);
    cache->keepOnly({kPressed});
    EXPECT_TRUE(cache->contains(kBox)) << "in use";
    EXPECT_TRUE(cache->contains(kButton)) << "in use";
    EXPECT_TRUE(cache->contains(kPressed)) << "kept";
    EXPECT_EQ(box->width(), 40) << "the holder's texture is whole";

    button.reset();
    cache->releaseUnused();
    EXPECT_FALSE(cache->contains(kButton));
    EXPECT_TRUE(cache->contains(kBox));
    EXPECT_EQ(cache->load(kBox), box) << "still the one its sprite shows";
    EXPECT_TRUE(cache->contains(kPressed));
}

// Nothing is released before the game says what to keep: tests and tools load freely.
TEST_F(PreloadTest, WithoutAKeepListNothingIsReleased) {
    cache->load(kBox);
    cache->releaseUnused();
    EXPECT_TRUE(cache->contains(kBox));
}

// For a renderer that draws nothing: sizes and outlines without pixels, loaded once and kept
// whatever the keep list says, since they hold no pixels; broken files fail as ever.
TEST_F(PreloadTest, WithPixelsDroppedTexturesKeepTheirShapeAndStayCached) {
    cache->setPixelsDropped(true);
    pf::TextureCache plain(files);
    const auto whole = plain.load(kButton);
    auto button = cache->load(kButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->width(), whole->width());
    EXPECT_EQ(button->height(), whole->height());
    EXPECT_TRUE(button->pixels().empty());
    EXPECT_EQ(button->outline().area(), whole->outline().area());

    cache->preload({kBox});
    finish();
    EXPECT_TRUE(cache->load(kBox)->pixels().empty()) << "preloaded ones too";
    button.reset();
    cache->keepOnly({kPressed});
    cache->releaseUnused();
    EXPECT_TRUE(cache->contains(kButton));
    EXPECT_TRUE(cache->contains(kBox));
    cache->load(kButton);
    EXPECT_EQ(reads.count(kButton), 1);
    EXPECT_EQ(cache->load("broken.png"), nullptr);
}

TEST_F(PreloadTest, KeepOnlyPreloadsTheKeptFilesAndDropsQueuedOnesNoLongerWanted) {
    reads.hold(kBox);
    cache->preload({kBox, kButton, kPressed});
    reads.waitUntilReading(kBox);  // the single worker is busy: the others wait in the queue
    cache->keepOnly({kPressed, "frame_1.png"});
    reads.release();
    finish();
    EXPECT_EQ(reads.count(kButton), 0) << "dropped from the queue";
    EXPECT_FALSE(cache->contains(kBox)) << "decoded when the list changed, then dropped";
    EXPECT_TRUE(cache->contains(kPressed));
    EXPECT_TRUE(cache->contains("frame_1.png")) << "preloaded by keepOnly";
    EXPECT_TRUE(cache->preloadIdle());
}

// The photo empties the cache: the kept images that no sprite shows are decoded again so
// that the next presses find them; those shown are not decoded twice.
TEST_F(PreloadTest, RemoveAllPreloadsAgainTheKeptImagesNoSpriteShows) {
    cache->keepOnly({kBox, kButton});
    finish();
    const auto shown = cache->load(kBox);
    cache->removeAll();
    EXPECT_EQ(cache->size(), 0u);
    finish();
    EXPECT_EQ(reads.count(kButton), 2);
    EXPECT_TRUE(cache->contains(kButton));
    EXPECT_EQ(reads.count(kBox), 1) << "the sprite holds it still";
    EXPECT_EQ(shown->width(), 40);
}

// The director lets the cache go of textures whose last sprite it destroyed, and tells the
// game which scene runs once it runs alone: as it enters, or when its fade ends.
TEST(DirectorPreloadTest, DestroyedSpritesLeaveOnlyTheKeptTexturesAndSettledScenesAreNamed) {
    test::Harness h(coreFixtures());
    pf::Director& d = h.director();
    std::vector<pf::Scene*> settled;
    d.setSceneSettled([&](pf::Scene& scene) { settled.push_back(&scene); });
    auto first = pf::Scene::create();
    first->addChild(pf::Sprite::create(kBox));
    first->addChild(pf::Sprite::create(kButton));
    pf::Scene* firstScene = first.get();
    h.run(std::move(first));
    EXPECT_EQ(settled, std::vector<pf::Scene*>{firstScene});
    d.textureCache().keepOnly({kButton});

    auto second = pf::Scene::create();
    pf::Scene* secondScene = second.get();
    d.replaceScene(std::move(second), 0.5f);
    h.step(10);
    EXPECT_EQ(settled.size(), 1u) << "not during the fade";
    EXPECT_TRUE(d.textureCache().contains(kBox)) << "the outgoing scene still shows it";
    h.step(30);
    EXPECT_EQ(settled, (std::vector<pf::Scene*>{firstScene, secondScene}));
    EXPECT_FALSE(d.textureCache().contains(kBox));
    EXPECT_TRUE(d.textureCache().contains(kButton));
}

}  // namespace
