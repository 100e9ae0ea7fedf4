#include "makeup/Layers.h"

namespace assetgen::makeup {

void paintLayers(cairo_t* cr, const std::vector<Layer>& layers) {
    for (const Layer& layer : layers) {
        const int w = cairo_image_surface_get_width(layer.image);
        const int h = cairo_image_surface_get_height(layer.image);
        cairo_save(cr);
        // The image's top-left pixel sits at design (X - W/2, Y + H/2); its rows run down.
        cairo_translate(cr, layer.centre.x - w / 2.0, layer.centre.y + h / 2.0);
        cairo_scale(cr, 1.0, -1.0);
        cairo_set_source_surface(cr, layer.image, 0.0, 0.0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

}  // namespace assetgen::makeup
