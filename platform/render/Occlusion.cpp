#include "platform/render/Occlusion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace pf {

namespace {

constexpr std::uint32_t kSrcAlphaSaturate = 0x0308;
// How far inside a cover a covered shape's bounds must lie, in pixels.
constexpr float kCoverMargin = 0.5f;
constexpr float kBeyond = std::numeric_limits<float>::infinity();

// Bounds in pixels of the target, y up.
struct Bounds {
    float minX = kBeyond, minY = kBeyond, maxX = -kBeyond, maxY = -kBeyond;

    void add(float x, float y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    bool encloses(const Bounds& inner) const {
        return minX + kCoverMargin <= inner.minX && inner.maxX <= maxX - kCoverMargin &&
               minY + kCoverMargin <= inner.minY && inner.maxY <= maxY - kCoverMargin;
    }
    float area() const { return (maxX - minX) * (maxY - minY); }
};

Bounds boundsOf(const DrawList& list, const DrawCommand& c, const OcclusionTarget& target) {
    Bounds b;
    const auto& frames = list.frames();
    const std::size_t begin = std::size_t{c.firstFrame} * 4;
    const std::size_t end = std::min(frames.size(), begin + std::size_t{c.frameCount} * 4);
    for (std::size_t i = begin; i < end; ++i) {
        b.add(frames[i].x * target.pixelsPerUnitX, frames[i].y * target.pixelsPerUnitY);
    }
    return b;
}

// A quad's corners, as the list keeps frames: bottom-left, bottom-right, top-right, top-left.
struct Quad {
    const Vertex& bl;
    const Vertex& br;
    const Vertex& tr;
    const Vertex& tl;

    bool axisAligned() const {
        return bl.y == br.y && tl.y == tr.y && bl.x == tl.x && br.x == tr.x && bl.x != br.x &&
               bl.y != tl.y;
    }
    bool textureAligned() const {
        return bl.v == br.v && tl.v == tr.v && bl.u == tl.u && br.u == tr.u && bl.u != br.u &&
               bl.v != tl.v;
    }
};

// The part of [from, to] (texture coordinates) over opaque texels [first, last) of `size`,
// one texel in from each end that is not the texture's edge; none when it is empty.
std::optional<std::pair<double, double>> opaqueSpan(float from, float to, int first, int last,
                                                    int size) {
    const double lo = (first == 0 ? 0.0 : first + 1.0) / size;
    const double hi = (last == size ? size : last - 1.0) / size;
    const double a = std::max<double>(std::min(from, to), lo);
    const double b = std::min<double>(std::max(from, to), hi);
    if (a >= b) return std::nullopt;
    return std::make_pair(a, b);
}

// Where the frame shows opaque texels, in pixels; sides at or past the target's edges
// reach beyond them, since no pixel lies there.
std::optional<Bounds> coverOf(const Quad& q, const Texture* texture, const PixelBox& opaque,
                              const OcclusionTarget& target) {
    if (!q.axisAligned() || opaque.empty()) return std::nullopt;
    Bounds cover;
    if (texture == nullptr) {  // a solid colour: the quad itself
        cover.add(q.bl.x, q.bl.y);
        cover.add(q.tr.x, q.tr.y);
    } else {
        if (!q.textureAligned() || texture->width() <= 0 || texture->height() <= 0) {
            return std::nullopt;
        }
        const auto us = opaqueSpan(q.bl.u, q.br.u, opaque.left, opaque.right, texture->width());
        const auto vs = opaqueSpan(q.bl.v, q.tl.v, opaque.bottom, opaque.top, texture->height());
        if (!us || !vs) return std::nullopt;
        const auto xAt = [&](double u) {
            return q.bl.x + (u - q.bl.u) * (q.br.x - q.bl.x) / (q.br.u - q.bl.u);
        };
        const auto yAt = [&](double v) {
            return q.bl.y + (v - q.bl.v) * (q.tl.y - q.bl.y) / (q.tl.v - q.bl.v);
        };
        cover.add(static_cast<float>(xAt(us->first)), static_cast<float>(yAt(vs->first)));
        cover.add(static_cast<float>(xAt(us->second)), static_cast<float>(yAt(vs->second)));
    }
    cover.minX *= target.pixelsPerUnitX;
    cover.maxX *= target.pixelsPerUnitX;
    cover.minY *= target.pixelsPerUnitY;
    cover.maxY *= target.pixelsPerUnitY;
    if (cover.minX <= 0) cover.minX = -kBeyond;
    if (cover.minY <= 0) cover.minY = -kBeyond;
    if (cover.maxX >= static_cast<float>(target.pixelWidth)) cover.maxX = kBeyond;
    if (cover.maxY >= static_cast<float>(target.pixelHeight)) cover.maxY = kBeyond;
    return cover;
}

// No pixel centre of the target lies within the bounds (or there are none).
bool outside(const Bounds& b, const OcclusionTarget& target) {
    return b.maxX <= 0 || b.maxY <= 0 || b.minX >= static_cast<float>(target.pixelWidth) ||
           b.minY >= static_cast<float>(target.pixelHeight);
}

// Keeps the largest covers: a new one takes the place of the smallest when they are full.
void keep(std::vector<Bounds>& covers, const Bounds& cover) {
    if (covers.size() < Occlusion::kMostCovers) {
        covers.push_back(cover);
        return;
    }
    auto smallest = std::min_element(covers.begin(), covers.end(),
                                     [](auto& a, auto& b) { return a.area() < b.area(); });
    if (smallest->area() < cover.area()) *smallest = cover;
}

}  // namespace

void OpaqueArea::cleared(int width, int height, float alpha) {
    box_ = alpha >= 1.0f ? PixelBox{0, 0, width, height} : PixelBox{};
}

void OpaqueArea::lowered(const PixelBox& drawn) {
    const bool overlaps = drawn.left < box_.right && box_.left < drawn.right &&
                          drawn.bottom < box_.top && box_.bottom < drawn.top;
    if (!overlaps) return;
    const PixelBox& b = box_;
    const PixelBox parts[] = {{b.left, b.bottom, drawn.left, b.top},
                              {drawn.right, b.bottom, b.right, b.top},
                              {b.left, b.bottom, b.right, drawn.bottom},
                              {b.left, drawn.top, b.right, b.top}};
    PixelBox largest;
    for (const PixelBox& part : parts) {
        if (part.area() > largest.area()) largest = part;
    }
    box_ = largest;
}

bool OpaqueArea::keepsOpaque(BlendFunc blend) {
    if (blend.dst == BlendFunc::kOne) return true;
    const bool addsCoveredBack =
        blend.dst == BlendFunc::kOneMinusSrcAlpha || blend.dst == BlendFunc::kOneMinusSrcColor;
    const bool sourceWhole = blend.src == BlendFunc::kOne || blend.src == BlendFunc::kDstAlpha ||
                             blend.src == kSrcAlphaSaturate;
    return addsCoveredBack && sourceWhole;
}

void Occlusion::findHidden(const DrawList& list, std::size_t first, std::size_t end,
                           const OcclusionTarget& target, const OpaqueTexels& opaqueTexels,
                           std::vector<bool>& hidden) {
    const auto& commands = list.commands();
    hidden.resize(commands.size(), false);
    const auto& frames = list.frames();
    std::vector<Bounds> covers;
    for (std::size_t i = std::min(end, commands.size()); i-- > first;) {
        const DrawCommand& c = commands[i];
        const Bounds bounds = boundsOf(list, c, target);
        hidden[i] = outside(bounds, target) ||
                    std::any_of(covers.begin(), covers.end(),
                                [&](const Bounds& cover) { return cover.encloses(bounds); });
        if (hidden[i] || c.tight || c.frameCount > kMostCoverFrames) continue;
        const std::size_t lastFrame = std::size_t{c.firstFrame} + c.frameCount;
        if (lastFrame * 4 > frames.size()) continue;
        const PixelBox opaque = opaqueTexels(i);
        if (opaque.empty()) continue;
        for (std::size_t f = c.firstFrame; f < lastFrame; ++f) {
            const Quad q{frames[f * 4], frames[f * 4 + 1], frames[f * 4 + 2], frames[f * 4 + 3]};
            if (auto cover = coverOf(q, c.texture.get(), opaque, target)) keep(covers, *cover);
        }
    }
}

PixelBox Occlusion::pixelsTouched(const DrawList& list, std::size_t commandIndex,
                                  const OcclusionTarget& target) {
    const Bounds b = boundsOf(list, list.commands()[commandIndex], target);
    if (b.minX > b.maxX) return {};
    const auto clamped = [](float value, int size) {
        return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(size)));
    };
    return {clamped(std::floor(b.minX) - 1, target.pixelWidth),
            clamped(std::floor(b.minY) - 1, target.pixelHeight),
            clamped(std::ceil(b.maxX) + 1, target.pixelWidth),
            clamped(std::ceil(b.maxY) + 1, target.pixelHeight)};
}

}  // namespace pf
