#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "platform/render/Renderer.h"

namespace pf {
class FileSystem;
}

namespace phone {

// The renderer the director keeps for the library's whole life, in front of a backend that
// a phone may take away: when the GL context is lost, every GPU object goes with it, and
// the images' pixels were dropped after their first upload. replaceBackend() takes the
// backend made in the new context; from then on each image drawn that has no pixels is
// read again from its file (its texture's name) before the backend sees it, once per
// texture. A canvas comes back empty (the scene draws into it again when it needs it); an
// image whose file cannot be read again stays blank, with one "render" line naming it.
class RestoringRenderer final : public pf::Renderer {
  public:
    explicit RestoringRenderer(const pf::FileSystem& files);
    ~RestoringRenderer() override;

    // Destroys the backend in use, before the one for a new context is made: its GL objects
    // died with their context, and deleting their names must not reach the new backend's.
    void dropBackend() { backend_.reset(); }
    // The backend to draw with from now on (null: draw nothing); after a lost context, the
    // images drawn are read again from their files.
    void setBackend(std::unique_ptr<pf::Renderer> backend, bool contextLost);
    bool hasBackend() const { return backend_ != nullptr; }
    // Images read again from their files since the last context loss.
    int restoredCount() const { return restored_; }

    void beginFrame(int pixelWidth, int pixelHeight) override;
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
