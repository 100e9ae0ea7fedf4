/*
 * Divides the canvas's width in real pixels by its width on the page: 1536 pixels over 768 CSS
 * pixels give 2.
 */
#include "web/Canvas.h"

#include <emscripten/html5.h>

namespace web {

float canvasPixelsPerCssPixel() {
    int pixelWidth = 0;
    int pixelHeight = 0;
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_canvas_element_size(kCanvas, &pixelWidth, &pixelHeight);
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    return cssWidth > 0 ? static_cast<float>(pixelWidth / cssWidth) : 1.0f;
}

}  // namespace web
