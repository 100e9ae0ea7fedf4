// The sprite frame of bench_render drawn with SFML 2.5, for comparison: a 768 x 1024
// background and 300 alpha-blended 128 x 128 sprites, into an offscreen render texture,
// glFinish at the end of each frame. Prints the median time per frame. SFML needs an X
// display for its GL context: run it under Xvfb (xvfb-run -a bench_sfml_sprites).
#include <dlfcn.h>

#include <SFML/Graphics.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/sfml/SpriteFrame.h"

namespace {

// SFML brings libGL in; its glFinish is looked up rather than linked, so that the program
// needs nothing beyond SFML's own libraries.
using GlFinish = void (*)();
using GlGetString = const unsigned char* (*)(unsigned);

sf::Texture textureOf(const sprite_frame::Picture& p) {
    sf::Image image;
    image.create(static_cast<unsigned>(p.width), static_cast<unsigned>(p.height), p.rgba.data());
    sf::Texture texture;
    texture.loadFromImage(image);
    texture.setSmooth(true);
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    sf::RenderTexture target;
    if (!target.create(sprite_frame::kWidth, sprite_frame::kHeight)) {
        std::fprintf(stderr, "bench_sfml_sprites: no render texture (is there an X display?)\n");
        return 1;
    }
    target.setActive(true);
    const auto glFinish = reinterpret_cast<GlFinish>(dlsym(RTLD_DEFAULT, "glFinish"));
    const auto glGetString = reinterpret_cast<GlGetString>(dlsym(RTLD_DEFAULT, "glGetString"));
    if (glFinish == nullptr || glGetString == nullptr) {
        std::fprintf(stderr, "bench_sfml_sprites: libGL's glFinish is not loaded\n");
        return 1;
    }

    const sf::Texture background = textureOf(sprite_frame::background());
    const sf::Texture blob = textureOf(sprite_frame::blob());
    sf::Sprite backgroundSprite(background);
    std::vector<sf::Sprite> sprites;
    const float half = sprite_frame::kSpriteSize / 2.0f;
    for (const sprite_frame::Place& place : sprite_frame::places()) {
        sf::Sprite s(blob);
        s.setOrigin(half, half);
        // SFML's y runs down; the places count from the bottom.
        s.setPosition(place.x, static_cast<float>(sprite_frame::kHeight) - place.y);
        s.setRotation(place.rotation);
        sprites.push_back(s);
    }

    auto drawFrame = [&] {
        target.clear(sf::Color::Black);
        target.draw(backgroundSprite);
        for (const sf::Sprite& s : sprites) target.draw(s);
        target.display();
        glFinish();
    };
    for (int i = 0; i < 10; ++i) drawFrame();

    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        drawFrame();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        ms.push_back(took.count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf(
        "SFML %d.%d sprite frame on %s: median %.3f ms per frame over %d frames "
        "(%d draw calls)\n",
        SFML_VERSION_MAJOR, SFML_VERSION_MINOR, glGetString(0x1F01 /* GL_RENDERER */),
        ms[ms.size() / 2], frames, sprite_frame::kSprites + 1);
    return 0;
}
