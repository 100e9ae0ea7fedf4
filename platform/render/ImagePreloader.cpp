/*
 * Moves image names through a queue, decoding and a finished list under one mutex. add() fills the
 * queue and wakes the workers; each loops through nextJob(), the batch's reader run without the
 * lock, and finish(), which stores the image and wakes whoever waits. The frame thread then
 * collects images by name or in finishing order, and the name leaves the state map with its image.
 * Where no worker exists, the frame thread does the decoding itself. cancel() raises the
 * generation number, by which finish() recognises images nobody wants any more.
 */
#include "platform/render/ImagePreloader.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace pf {

ImagePreloader::ImagePreloader(int threads, bool threadsAvailable)
    : threads_(std::max(threads, 0)), threadsAvailable_(threadsAvailable) {}

ImagePreloader::~ImagePreloader() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock: a worker that has tested its condition but not yet gone to sleep
        // could otherwise miss the wake-up, and join() would hang.
        stopping_ = true;
        queue_.clear();
    }
    workAdded_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

// Without threads the queue is decoded on the frame thread instead (decodeHere).
void ImagePreloader::startThreads() {
    if (!workers_.empty() || !threadsAvailable_) return;
    for (int i = 0; i < threads_; ++i) {
        try {
            workers_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // Makes do with the threads already started. If there are none, workers_ stays empty,
            // the frame thread decodes, and the next add() tries again.
            break;
        }
    }
}

void ImagePreloader::add(const std::vector<std::string>& names, Reader reader) {
    if (threads_ == 0) return;
    startThreads();
    auto shared = std::make_shared<const Reader>(std::move(reader));
    {
        std::lock_guard lock(mutex_);
        for (const std::string& name : names) {
            // A name already in some state is skipped, and so is a repeat within the batch.
            if (!states_.emplace(name, State::Queued).second) continue;
            queue_.push_back({name, shared});
        }
    }
    workAdded_.notify_all();
}

std::optional<ImageFile> ImagePreloader::take(const std::string& name) {
    std::unique_lock lock(mutex_);
    const auto found = states_.find(name);
    if (found == states_.end()) return std::nullopt;
    if (found->second == State::Queued) {
        states_.erase(found);
        std::erase_if(queue_, [&](const Job& job) { return job.name == name; });
        return std::nullopt;
    }
    // Only the frame thread cancels, and it is here: the name cannot vanish meanwhile.
    workDone_.wait(lock, [&] { return states_.at(name) != State::Decoding; });
    return takeFinishedLocked(name);
}

std::optional<ImageFile> ImagePreloader::takeFinishedLocked(const std::string& name) {
    const auto image = std::find_if(finished_.begin(), finished_.end(),
                                    [&](const ImageFile& f) { return f.name == name; });
    if (image == finished_.end()) return std::nullopt;
    std::optional<ImageFile> result(std::move(*image));
    finished_.erase(image);
    states_.erase(name);
    return result;
}

std::optional<ImageFile> ImagePreloader::takeFinished(std::size_t maxBytes) {
    // The order of the test matters: with workers it stops at the first half, so finished_ is not
    // read without the lock.
    if (workers_.empty() && finished_.empty()) decodeHere();
    std::lock_guard lock(mutex_);
    // Only the front is weighed: an image over maxBytes stays there and holds back smaller ones
    // behind it.
    if (finished_.empty() || finished_.front().image.rgba.size() > maxBytes) return std::nullopt;
    std::optional<ImageFile> result(std::move(finished_.front()));
    finished_.pop_front();
    states_.erase(result->name);
    return result;
}

void ImagePreloader::cancel() {
    std::deque<ImageFile> dropped;
    {
        std::lock_guard lock(mutex_);
        ++generation_;
        states_.clear();
        queue_.clear();
        // Swapped out so that the pixels are freed after the lock is released.
        dropped.swap(finished_);
        decoding_ = 0;
    }
    workDone_.notify_all();
}

void ImagePreloader::keepOnly(const std::unordered_set<std::string>& keep) {
    std::deque<ImageFile> dropped;
    {
        std::lock_guard lock(mutex_);
        const auto unwanted = [&](const std::string& name) { return !keep.contains(name); };
        std::erase_if(queue_, [&](const Job& job) { return unwanted(job.name); });
        std::deque<ImageFile> kept;
        for (ImageFile& image : finished_) {
            (unwanted(image.name) ? dropped : kept).push_back(std::move(image));
        }
        finished_.swap(kept);
        std::erase_if(states_, [&](const auto& entry) {
            // A name being decoded keeps its entry, or add() could queue it a second time and
            // take() would not wait for it.
            return entry.second != State::Decoding && unwanted(entry.first);
        });
    }
    workDone_.notify_all();
}

void ImagePreloader::wait() {
    if (workers_.empty()) {
        while (!queue_.empty()) decodeHere();
        return;
    }
    std::unique_lock lock(mutex_);
    workDone_.wait(lock, [&] { return queue_.empty() && decoding_ == 0; });
}

bool ImagePreloader::idle() const {
    std::lock_guard lock(mutex_);
    return states_.empty();
}

// The single-thread form: the oldest queued file, decoded by the caller. No worker runs, so
// nothing else touches the state meanwhile.
void ImagePreloader::decodeHere() {
    if (queue_.empty()) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    states_[job.name] = State::Finished;
    finished_.push_back((*job.reader)(job.name));
}

void ImagePreloader::work() {
    std::unique_lock lock(mutex_);
    std::uint64_t generation = 0;
    while (std::optional<Job> job = nextJob(lock, generation)) {
        lock.unlock();
        ImageFile image = (*job->reader)(job->name);
        // Lets go of the reader before the image is published, so this job no longer holds it when
        // a waiter wakes.
        job.reset();
        finish(std::move(image), generation);
        lock.lock();
    }
}

// Null when the preloader is stopping. Called and returns with the lock held.
std::optional<ImagePreloader::Job> ImagePreloader::nextJob(std::unique_lock<std::mutex>& lock,
                                                           std::uint64_t& generation) {
    workAdded_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return std::nullopt;
    std::optional<Job> job(std::move(queue_.front()));
    queue_.pop_front();
    states_[job->name] = State::Decoding;
    ++decoding_;
    generation = generation_;
    return job;
}

// The image of an older generation is dropped, after the lock is released so that freeing
// it holds nobody up.
void ImagePreloader::finish(ImageFile image, std::uint64_t generation) {
    {
        std::lock_guard lock(mutex_);
        // Example: a file picked up in generation 0 ends after a cancel() has made it 1. The
        // counter was zeroed then, so decrementing could wrap it, and the name may have been
        // queued anew.
        if (generation == generation_) {
            --decoding_;
            states_[image.name] = State::Finished;
            finished_.push_back(std::move(image));
        }
    }
    workDone_.notify_all();
}

}  // namespace pf
