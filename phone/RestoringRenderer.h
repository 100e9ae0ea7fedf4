#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>

#include "platform/render/Renderer.h"

namespace pf {
class FileSystem;
}

namespace phone {

// The renderer the director keeps for the library's whole life, in front of a backend that
// a phone may take away: when the GL context is lost, every GPU object goes with it, and
// the images' pixels were dropped after their first upload. remakeAfterLostContext() puts a
// backend made in the new context in its place; from then on each image drawn that has no
// pixels is read again from its file (its texture's name) before the backend sees it, once
// per texture. A canvas comes back empty (the photo's canvas lives for one frame); an image
// whose file cannot be read again stays blank, with one "render" line naming it.
class RestoringRenderer final : public pf::Renderer {
  public:
    explicit RestoringRenderer(const pf::FileSystem& files);
    ~RestoringRenderer() override;

    using BackendMaker = std::function<std::unique_ptr<pf::Renderer>()>;

    // The first backend (null: draw nothing).
    void setBackend(std::unique_ptr<pf::Renderer> backend);
    // The context was lost and a new one is current: the old backend goes first (its GL
    // objects died with their context; the names it deletes mean nothing yet in the new
    // one and only raise errors, which are drained so the new backend does not take them
    // for its own), then `make` makes the new one. From then on the images drawn are read
    // again from their files.
    void remakeAfterLostContext(const BackendMaker& make);
    void dropBackend() { backend_.reset(); }
    bool hasBackend() const { return backend_ != nullptr; }
    // Images read again from their files since the last context loss.
    int restoredCount() const { return restored_; }

    void beginFrame(int pixelWidth, int pixelHeight) override;
    void setWindowArea(const pf::WindowArea& area) override;
    void render(const pf::DrawList& list) override;
    void endFrame() override;
    pf::Image readTarget(const pf::Texture& target) override;
    pf::Image readWindow() override;
    size_t drawCallsLastFrame() const override;

  private:
    void restore(pf::Texture& texture);

    const pf::FileSystem& files_;
    std::unique_ptr<pf::Renderer> backend_;
    bool restoring_ = false;                  // a context was lost: images may lack pixels
    std::unordered_set<std::uint64_t> seen_;  // textures checked since the loss
    int restored_ = 0;
};

}  // namespace phone
