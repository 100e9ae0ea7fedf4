#include "platform/render/TextureCache.h"

#include <cstdint>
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

}  // namespace

TextureCache::TextureCache(const FileSystem& files, ImageReader reader)
    : files_(files),
      reader_(std::move(reader)),
      preloader_(std::make_unique<ImagePreloader>(defaultPreloadThreads())) {}

TextureCache::~TextureCache() = default;

// Failures are not remembered: every sprite asking for a missing file logs its own line,
// so a log names each place that wanted it.
std::shared_ptr<Texture> TextureCache::load(const std::string& file) {
    if (auto found = textures_.find(file); found != textures_.end()) return found->second;
    std::optional<ImageFile> image = preloader_->take(file);
    if (!image) image = reader_(files_, file);
    if (image->status != ImageFile::Status::Decoded) {
        logImageFailure(*image);
        return nullptr;
    }
    return insert(*image);
}

std::shared_ptr<Texture> TextureCache::insert(ImageFile& image) {
    auto texture = Texture::fromPremultiplied(std::move(image.image), image.name, image.outline);
    textures_.emplace(std::move(image.name), texture);
    return texture;
}

void TextureCache::removeAll() {
    preloader_->cancel();
    textures_.clear();
}

void TextureCache::preload(const std::vector<std::string>& files) {
    std::vector<std::string> missing;
    for (const std::string& file : files) {
        if (!textures_.contains(file)) missing.push_back(file);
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
        if (image->status == ImageFile::Status::Decoded && !textures_.contains(image->name)) {
            insert(*image);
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
