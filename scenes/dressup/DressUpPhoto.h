#pragma once

#include <functional>
#include <string>

#include "platform/core/Size.h"

namespace pf {
class Node;
class SolidRect;
}  // namespace pf

// The wardrobe's camera: the whole scene drawn without its controls into a canvas of the
// window's size and written as "Image_Save.png" (no alpha) in the writable folder, then a
// white flash and the shutter's click, and the photo handed to the host to share. It owns
// the flash, made at the first photo.
class DressUpPhoto {
  public:
    // Everything happens inside the camera button's callback, before the next frame is
    // drawn, so the player never sees the controls disappear. `showControls(false)` hides
    // them for the picture; `layer` is the scene's layer, whose parent is drawn.
    void take(pf::Node& layer, pf::Size visible, const std::function<void(bool)>& showControls);

    const pf::SolidRect* flash() const { return flash_; }

  private:
    static std::string save(pf::Node& scene, const std::string& path);
    void flashOver(pf::Node& layer, pf::Size visible);

    pf::SolidRect* flash_ = nullptr;
};
