// The preloader where no thread can be started (the WebAssembly build): the frame thread
// decodes the queue itself, a file at a time, and every name still ends in one state.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/render/ImagePreloader.h"

namespace {

// Stands in for reading from disk: every request succeeds with a one-pixel image, and the name and
// thread are noted so that tests can check what was decoded, in which order and where.
struct Decodes {
    std::vector<std::string> names;
    std::vector<std::thread::id> threads;

    pf::ImagePreloader::Reader reader() {
        // The lambda holds a pointer to this object, so the object must stay alive and in place
        // while the reader may be called.
        return [this](const std::string& name) {
            names.push_back(name);
            threads.push_back(std::this_thread::get_id());
            pf::ImageFile file;
            file.name = name;
            file.status = pf::ImageFile::Status::Decoded;
            file.image.width = 1;
            file.image.height = 1;
            // One RGBA pixel is four bytes, which matches the 1 x 1 size set above.
            file.image.rgba.assign(4, 255);
            return file;
        };
    }
};

TEST(ImagePreloaderFrameThreadTest, EachTakeThatFindsNothingFinishedDecodesTheOldestFile) {
    pf::ImagePreloader preloader(2, /*threadsAvailable=*/false);
    Decodes decodes;
    preloader.add({"a.png", "b.png", "c.png"}, decodes.reader());
    EXPECT_TRUE(decodes.names.empty()) << "queued, not decoded yet";

    for (const char* expected : {"a.png", "b.png", "c.png"}) {
        const auto image = preloader.takeFinished(SIZE_MAX);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->name, expected);
        // 'a' gives 1, 'b' gives 2 and 'c' gives 3, so each take may decode one file and no more.
        EXPECT_EQ(decodes.names.size(), static_cast<std::size_t>(expected[0] - 'a' + 1));
    }
    EXPECT_FALSE(preloader.takeFinished(SIZE_MAX));
    EXPECT_TRUE(preloader.idle());
    for (const std::thread::id id : decodes.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(ImagePreloaderFrameThreadTest, WaitDecodesAllAndALoadOfAQueuedFileTakesItOut) {
    pf::ImagePreloader preloader(1, /*threadsAvailable=*/false);
    Decodes decodes;
    preloader.add({"a.png", "b.png", "c.png"}, decodes.reader());
    // The failed take also removes the name from the queue, which is why wait() below decodes only
    // the other two.
    EXPECT_FALSE(preloader.take("b.png")) << "a queued file is left to the caller to read";
    preloader.wait();
    EXPECT_EQ(decodes.names, (std::vector<std::string>{"a.png", "c.png"}));
    // Taking c.png by name leaves a.png for takeFinished, and after both the preloader has nothing
    // left.
    ASSERT_TRUE(preloader.take("c.png"));
    ASSERT_TRUE(preloader.takeFinished(SIZE_MAX));
    EXPECT_TRUE(preloader.idle());
}

TEST(ImagePreloaderFrameThreadTest, CancelForgetsTheQueue) {
    pf::ImagePreloader preloader(1, /*threadsAvailable=*/false);
    Decodes decodes;
    preloader.add({"a.png", "b.png"}, decodes.reader());
    preloader.cancel();
    EXPECT_FALSE(preloader.takeFinished(SIZE_MAX));
    EXPECT_TRUE(decodes.names.empty());
    EXPECT_TRUE(preloader.idle());
}

}  // namespace
