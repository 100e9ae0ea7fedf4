#pragma once

namespace assetgen::shell {

// Maps the 768 x 1024 design space (y up) into the pixels of one image whose node is
// centred at (nodeX, nodeY): drawing a shape at its design position through this frame
// makes it land there on screen, whatever the image's size.
struct DesignFrame {
    double nodeX, nodeY;
    int width, height;

    double px(double designX) const { return designX - nodeX + width / 2.0; }
    double py(double designY) const { return (nodeY - designY) + height / 2.0; }
};

}  // namespace assetgen::shell
