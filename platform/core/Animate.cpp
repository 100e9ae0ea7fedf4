// The frame animation action: shows an animation's frames on a sprite.

#include <algorithm>
#include <cmath>

#include "platform/core/Actions.h"
#include "platform/core/Director.h"
#include "platform/core/Sprite.h"
#include "platform/render/TextureCache.h"

namespace pf {

namespace {

// Lasts frames x delay x loops. Frame k of the whole run (k = 0 .. frames x loops - 1)
// shows from k x delay until the next one; at the end the last frame stays. The textures
// are loaded through the cache on the first start, so a repeat costs no lookup; a frame
// file that cannot be loaded shows as an empty sprite.
class Animate final : public IntervalAction {
  public:
    explicit Animate(const Animation& animation)
        : IntervalAction(double(animation.delayPerFrame) * double(animation.frames.size()) *
                         std::max(1u, animation.loops)),
          animation_(animation) {
        animation_.loops = std::max(1u, animation_.loops);
    }

    void start(Node& target) override {
        IntervalAction::start(target);
        sprite_ = dynamic_cast<Sprite*>(&target);
        shown_ = kNone;
        if (!loaded_) load();
    }

    void update(double t) override {
        const size_t frames = animation_.frames.size();
        if (!sprite_ || frames == 0 || textures_.size() != frames) return;
        const size_t total = frames * animation_.loops;
        const auto k = t >= 1.0
                           ? total - 1
                           : std::min(total - 1, static_cast<size_t>(t * double(total) + 1e-9));
        const size_t frame = k % frames;
        if (frame == shown_) return;
        shown_ = frame;
        sprite_->setTexture(textures_[frame]);
    }

    std::unique_ptr<Action> clone() const override { return std::make_unique<Animate>(animation_); }

  private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    void load() {
        loaded_ = true;
        if (!hasDirector()) return;
        TextureCache& cache = director().textureCache();
        for (const std::string& file : animation_.frames) textures_.push_back(cache.load(file));
    }

    Animation animation_;
    std::vector<std::shared_ptr<Texture>> textures_;
    Sprite* sprite_ = nullptr;
    size_t shown_ = kNone;
    bool loaded_ = false;
};

}  // namespace

std::unique_ptr<Action> animate(const Animation& animation) {
    return std::make_unique<Animate>(animation);
}

}  // namespace pf
