#include "platform/render/TextureCache.h"

#include <cstdint>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <optional>
#include <thread>
#include <utility>

#include "platform/io/FileSystem.h"
#include "platform/render/ImagePreloader.h"

namespace pf {

namespace {

// One worker leaves a two-core machine a core for the frame thread.
int defaultPreloadThreads() {
    return std::thread::hardware_concurrency() >= 4 ? 2 : 1;
}

// Images are the program's big blocks, each mapped on its own (the hosts' allocator
// setting, session/Allocator.h); what the heap keeps is trimmed when a screen's images go.
void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

TextureCache::TextureCache(const FileSystem& files, ImageReader reader)
    : files_(files),
      reader_(std::move(reader)),
      preloader_(std::make_unique<ImagePreloader>(defaultPreloadThreads())) {}

TextureCache::~TextureCache() = default;

// Every sprite asking for a file that failed logs its own line, so a log names each place
// that wanted it; a broken file is read only the first time. A missing one is looked for
// again (a look costs no more than the stat of a folder or two).
std::shared_ptr<Texture> TextureCache::load(const std::string& file) {
    if (auto found = textures_.find(file); found != textures_.end()) return found->second;
    if (auto failed = broken_.find(file); failed != broken_.end()) {
        logImageFailure(failed->second);
        return nullptr;
    }
    std::optional<ImageFile> image = preloader_->take(file);
    if (!image) image = reader_(files_, file);
    logImageFailure(*image);
    if (image->status != ImageFile::Status::Decoded) {
        rememberIfBroken(std::move(*image));
        return nullptr;
    }
    return insert(*image);
}

void TextureCache::rememberIfBroken(ImageFile image) {
    if (image.status != ImageFile::Status::Broken) return;
    image.image = {};
    image.bakedError.clear();  // said once, with the first failure
    broken_.emplace(image.name, std::move(image));
}

std::shared_ptr<Texture> TextureCache::insert(ImageFile& image) {
    auto texture = Texture::fromPremultiplied(std::move(image.image), image.name, image.outline);
    textures_.emplace(std::move(image.name), texture);
    return texture;
}

// The kept images still shown stay with their sprites: decoding them again now would only
// hold two copies; a later load reads them then.
void TextureCache::removeAll() {
    preloader_->cancel();
    std::unordered_set<std::string> shown;
    for (const auto& [name, texture] : textures_) {
        if (texture.use_count() > 1) shown.insert(name);
    }
    textures_.clear();
    if (!keepList_) return;
    std::vector<std::string> again;
    for (const std::string& file : *keepList_) {
        if (!shown.contains(file)) again.push_back(file);
    }
    preload(again);
}

void TextureCache::keepOnly(std::vector<std::string> files) {
    keep_ = std::unordered_set<std::string>(files.begin(), files.end());
    keepList_ = std::move(files);
    preloader_->keepOnly(keep_);
    releaseUnused();
    preload(*keepList_);
}

std::vector<std::string> TextureCache::cachedFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : textures_) files.push_back(entry.first);
    return files;
}

bool TextureCache::kept(const std::string& file) const {
    return !keepList_ || keep_.contains(file);
}

// use_count is exact here: textures are shared only on the frame thread.
void TextureCache::releaseUnused() {
    if (!keepList_) return;
    const std::size_t released = std::erase_if(textures_, [&](const auto& entry) {
        return entry.second.use_count() == 1 && !kept(entry.first);
    });
    if (released > 0) returnFreedMemory();
}

void TextureCache::preload(const std::vector<std::string>& files) {
    std::vector<std::string> missing;
    for (const std::string& file : files) {
        if (!textures_.contains(file) && !broken_.contains(file)) missing.push_back(file);
    }
    if (missing.empty()) return;
    auto snapshot = std::make_shared<const FileSystem>(files_);
    preloader_->add(missing, [snapshot, reader = reader_](const std::string& file) {
        return reader(*snapshot, file);
    });
}

// The first image is taken whatever its size, so that a big one cannot wait for ever.
void TextureCache::adoptPreloaded(std::size_t pixelBytes) {
    std::optional<ImageFile> image = preloader_->takeFinished(SIZE_MAX);
    std::size_t adopted = 0;
    while (image) {
        adopted += image->image.rgba.size();
        // A file no longer kept that was being decoded when the list changed is dropped.
        if (image->status == ImageFile::Status::Decoded && !textures_.contains(image->name) &&
            kept(image->name)) {
            insert(*image);
        } else {
            rememberIfBroken(std::move(*image));
        }
        if (adopted >= pixelBytes) return;
        image = preloader_->takeFinished(pixelBytes - adopted);
    }
}

void TextureCache::waitForPreloads() {
    preloader_->wait();
}

bool TextureCache::preloadIdle() const {
    return preloader_->idle();
}

void TextureCache::setPreloadThreads(int threads) {
    preloader_ = std::make_unique<ImagePreloader>(threads);
}

}  // namespace pf
