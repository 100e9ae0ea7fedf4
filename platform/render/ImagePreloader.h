#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/ImageFile.h"

namespace pf {

// Reads and decodes image files ahead of need on worker threads, so that the frame that
// first shows them does not have to. The workers run the reader given with each batch and
// nothing else: no logging, no textures, no scene graph. Every method is called from the
// frame thread, which queues names, takes the finished images and cancels.
//
// A name is in one state at a time: queued, being decoded, or finished (and not yet taken).
// The threads start with the first batch; the destructor drops the queue, lets each worker
// finish the file in its hands (whose image is then dropped) and joins them. Where no
// thread can be started (a WebAssembly build without threads), the frame thread decodes
// the queue itself, one file in each takeFinished() that finds nothing finished, so that
// the work is spread over frames as the director adopts the images.
class ImagePreloader {
  public:
    using Reader = std::function<ImageFile(const std::string& name)>;

    // A WebAssembly build without threads aborts when a thread is started.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr bool kThreadsAvailable = false;
#else
    static constexpr bool kThreadsAvailable = true;
#endif

    // One or two threads is plenty: decoding a few hundred images takes a second or two.
    // With none, add() does nothing. Without `threadsAvailable` the frame thread decodes.
    explicit ImagePreloader(int threads, bool threadsAvailable = kThreadsAvailable);
    ~ImagePreloader();
    ImagePreloader(const ImagePreloader&) = delete;
    ImagePreloader& operator=(const ImagePreloader&) = delete;

    // Queues, in order, the names not already queued, being decoded or finished; `reader`
    // reads them on a worker thread.
    void add(const std::vector<std::string>& names, Reader reader);
    // The image of `name` if it was finished, or once it is (waiting for the worker that is
    // decoding it, at most one decode). Nothing when it was not preloaded; a name still in
    // the queue leaves it, so that the caller reads it at once and nobody reads it twice.
    std::optional<ImageFile> take(const std::string& name);
    // The oldest finished image, if there is one and its pixels fit in `maxBytes`.
    std::optional<ImageFile> takeFinished(std::size_t maxBytes);
    // Forgets every name: the queue and the finished images go, and the images being decoded
    // now are dropped when they are done.
    void cancel();
    // Forgets the queued and finished names `keep` does not hold; those being decoded finish
    // and are taken as usual (the caller decides what to do with them).
    void keepOnly(const std::unordered_set<std::string>& keep);
    // Waits until nothing is queued or being decoded (finished images stay to be taken).
    void wait();
    // Nothing queued, being decoded or finished.
    bool idle() const;
    int threads() const {
        return threads_;
    }

  private:
    enum class State { Queued, Decoding, Finished };
    struct Job {
        std::string name;
        std::shared_ptr<const Reader> reader;
    };

    void startThreads();
    void decodeHere();
    void work();
    std::optional<Job> nextJob(std::unique_lock<std::mutex>& lock, std::uint64_t& generation);
    void finish(ImageFile image, std::uint64_t generation);
    std::optional<ImageFile> takeFinishedLocked(const std::string& name);

    const int threads_;
    const bool threadsAvailable_;
    std::vector<std::thread> workers_;

    mutable std::mutex mutex_;
    std::condition_variable workAdded_;
    std::condition_variable workDone_;
    // All below under mutex_. A cancel starts a new generation: a worker that finishes a
    // file of an older one drops it.
    std::unordered_map<std::string, State> states_;
    std::deque<Job> queue_;
    std::deque<ImageFile> finished_;
    std::size_t decoding_ = 0;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
};

}  // namespace pf
