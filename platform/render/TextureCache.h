#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/ImageFile.h"
#include "platform/render/Texture.h"

namespace pf {

class FileSystem;
class ImagePreloader;

// Loads each image file once. A file that is missing or not a PNG gives null and one
// "texture" log line naming it, at every load (the sprite showing it is then empty). A file
// found but broken is read once in the life of the cache: a lying header or a corrupt file
// asked for again and again (a particle texture, at every burst) costs nothing after the
// first time. removeAll() empties the cache of textures: those in use stay with their
// sprites, later loads read the files again (broken ones stay remembered).
//
// Preloading: preload() has worker threads read and decode files ahead of need; the
// director turns finished ones into textures once a frame (adoptPreloaded), about a
// megabyte of pixels at a time, so that a screen's first visit finds them in the cache.
// Only the decoding leaves the frame thread: textures and the cache are made and changed
// on it alone. A load() of a file still queued takes it out of the queue and decodes it at
// once; of a file a worker is decoding, waits for that one decode rather than doing it
// again. A preload that fails is kept quietly: the load() that asks for the file logs its
// line (reading again only a file that was missing). removeAll() also forgets every preload; images
// being decoded then are dropped when done. The workers read a copy of the search path taken by
// preload(), so changing the file system afterwards does not race with them.
//
// Keeping: keepOnly() names every image the screens may need soon (the running one and those
// it can open). From then on the cache holds only those, plus textures still shown by some
// sprite: the others are released at once, and again by releaseUnused() as sprites go (the
// director calls it after it destroys nodes), queued and finished preloads of other files
// are dropped, and the kept ones not cached yet are preloaded. A texture in use is never
// taken from a sprite; it leaves the cache only once the cache holds the last reference.
// removeAll() forgets the textures but not the list: it preloads again the kept images no
// sprite shows, so that the screen's next presses still find them decoded. Until keepOnly() is
// first called the cache keeps everything it loads.
//
// Without pixels (setPixelsDropped): for a renderer that draws nothing, every texture keeps
// its size and outline and lets its pixels go as soon as it is made. Such textures hold next
// to no memory, so the cache then keeps every one it loads, kept or not: a screen seen
// again loads nothing. What loads and what fails to load, and the log, stay as they are.
class TextureCache {
  public:
    // How a file becomes an image; tests put a counting or blocking one in. It may run on a
    // worker thread and must then touch nothing but its arguments.
    using ImageReader = std::function<ImageFile(const FileSystem&, const std::string&)>;
    // Pixels adopted per frame. Copying and premultiplying runs at about 1 GB/s on a desktop,
    // so a frame adopts a few small images or one full-screen background (3 MiB, 3-5 ms).
    static constexpr std::size_t kAdoptBytesPerFrame = 1u << 20;

    explicit TextureCache(const FileSystem& files, ImageReader reader = readImageFile);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    std::shared_ptr<Texture> load(const std::string& file);
    void removeAll();
    size_t size() const { return textures_.size(); }

    // Queues for decoding, in order, the files not in the cache yet.
    void preload(const std::vector<std::string>& files);
    // The images to keep, in the order to preload them (see above).
    void keepOnly(std::vector<std::string> files);
    // Releases the cached textures not kept that no sprite holds any more.
    void releaseUnused();
    bool contains(const std::string& file) const { return textures_.contains(file); }
    // The files cached now, in no order (for tests and tools).
    std::vector<std::string> cachedFiles() const;
    // Turns finished preloads into cached textures, oldest first: one, then more while
    // their pixels fit in `pixelBytes` together.
    void adoptPreloaded(std::size_t pixelBytes = kAdoptBytesPerFrame);
    // Waits until every queued preload is decoded (they then wait to be adopted), for tests,
    // benchmarks and hosts that show a loading screen.
    void waitForPreloads();
    // Nothing queued, being decoded or waiting to be adopted.
    bool preloadIdle() const;
    // Worker threads for the preloads to come (the default: one, two on a machine with
    // four cores or more); 0 turns preloading off. Drops any preload under way.
    void setPreloadThreads(int threads);
    // Textures made from now on drop their pixels (see above); off by default.
    void setPixelsDropped(bool dropped) { pixelsDropped_ = dropped; }

  private:
    std::shared_ptr<Texture> insert(ImageFile& image);
    bool kept(const std::string& file) const;
    void rememberIfBroken(ImageFile image);

    const FileSystem& files_;
    ImageReader reader_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::unordered_map<std::string, ImageFile> broken_;  // without pixels: why, for the log
    std::optional<std::vector<std::string>> keepList_;   // none: keep everything
    std::unordered_set<std::string> keep_;
    bool pixelsDropped_ = false;
    std::unique_ptr<ImagePreloader> preloader_;  // last: its workers stop first
};

}  // namespace pf
