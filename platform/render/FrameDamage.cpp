#include "platform/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace pf {

namespace {

// FNV-1a over the bytes of each value mixed in.
class Hash {
  public:
    explicit Hash(std::uint64_t seed = kOffset) : value_(seed) {}
    template <typename T>
    Hash& add(const T& v) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char b : bytes) value_ = (value_ ^ b) * kPrime;
        return *this;
    }
    Hash& add(const Vertex& v) { return add(v.x).add(v.y).add(v.u).add(v.v).add(colourOf(v)); }
    std::uint64_t value() const { return value_; }

  private:
    static constexpr std::uint64_t kOffset = 14695981039346656037ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    static std::uint32_t colourOf(const Vertex& v) {
        return std::uint32_t{v.r} | std::uint32_t{v.g} << 8 | std::uint32_t{v.b} << 16 |
               std::uint32_t{v.a} << 24;
    }
    std::uint64_t value_;
};

PixelBox unite(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

// What a union costs beyond its two boxes, in pixels shaded for nothing.
long long growth(const PixelBox& a, const PixelBox& b) {
    return unite(a, b).area() - a.area() - b.area();
}

// The pixels a shape's frame may touch: its bounds grown to whole pixels and one more on
// every side (rounding of the raster's grid), within the target.
PixelBox pixelsOfFrame(const Vertex* corners, const OcclusionTarget& target) {
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, corners[i].x * target.pixelsPerUnitX);
        maxX = std::max(maxX, corners[i].x * target.pixelsPerUnitX);
        minY = std::min(minY, corners[i].y * target.pixelsPerUnitY);
        maxY = std::max(maxY, corners[i].y * target.pixelsPerUnitY);
    }
    const auto clamped = [](float value, int size) {
        return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(size)));
    };
    return {clamped(std::floor(minX) - 1, target.pixelWidth),
            clamped(std::floor(minY) - 1, target.pixelHeight),
            clamped(std::ceil(maxX) + 1, target.pixelWidth),
            clamped(std::ceil(maxY) + 1, target.pixelHeight)};
}

bool sameTarget(const OcclusionTarget& a, const OcclusionTarget& b) {
    return a.pixelWidth == b.pixelWidth && a.pixelHeight == b.pixelHeight &&
           a.pixelsPerUnitX == b.pixelsPerUnitX && a.pixelsPerUnitY == b.pixelsPerUnitY;
}

// The clip masks in force while a list is walked, as one hash: a mask being written
// gathers the hashes of its shapes; once complete it stands for them in what it clips.
class ClipContext {
  public:
    std::uint64_t current() const { return masks_.empty() ? 0 : masks_.back().hash; }
    bool writing() const { return !masks_.empty() && masks_.back().writing; }
    void begin(float threshold) {
        masks_.push_back({Hash(current()).add(threshold).add('m').value(), true});
    }
    void drawn(std::uint64_t shapes) {
        if (writing()) masks_.back().hash = Hash(masks_.back().hash).add(shapes).value();
    }
    void clipped() {
        if (!masks_.empty()) {
            masks_.back().writing = false;
            masks_.back().hash = Hash(masks_.back().hash).add('c').value();
        }
    }
    void end() {
        if (!masks_.empty()) masks_.pop_back();
    }

  private:
    struct Mask {
        std::uint64_t hash;
        bool writing;
    };
    std::vector<Mask> masks_;
};

}  // namespace

bool FrameDamage::isFrame(const DrawList& list) {
    const auto& commands = list.commands();
    if (commands.empty() || commands[0].op != DrawOp::SetTarget || commands[0].target) {
        return false;
    }
    return std::none_of(commands.begin() + 1, commands.end(),
                        [](const DrawCommand& c) { return c.op == DrawOp::SetTarget; });
}

void FrameDamage::record(const DrawList& list, const OcclusionTarget& target,
                         const CanvasChanged& canvasChanged, Frame& out) {
    out.records.clear();
    out.boxes.clear();
    out.target = target;
    ClipContext clip;
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    const auto& frames = list.frames();
    for (const DrawCommand& c : list.commands()) {
        Record& r = out.records.emplace_back();
        Hash h;
        h.add(c.op).add(clip.current()).add(clip.writing());
        switch (c.op) {
            case DrawOp::SetTarget:
                h.add(c.targetWidth).add(c.targetHeight);
                r.reachesAll = true;
                break;
            case DrawOp::Clear:
                h.add(c.clearColor.r).add(c.clearColor.g).add(c.clearColor.b).add(c.clearColor.a);
                r.reachesAll = true;
                break;
            case DrawOp::BeginStencil:
                h.add(c.alphaThreshold);
                clip.begin(c.alphaThreshold);
                r.reachesAll = true;
                break;
            case DrawOp::BeginClipped:
                clip.clipped();
                r.reachesAll = true;
                break;
            case DrawOp::EndClip:
                clip.end();
                r.reachesAll = true;
                break;
            case DrawOp::Triangles: {
                h.add(c.texture ? c.texture->id() : 0).add(c.blend.src).add(c.blend.dst);
                h.add(c.tight).add(c.indexCount).add(c.frameCount);
                if (c.texture && c.texture->isRenderTarget() && canvasChanged(*c.texture)) {
                    h.add(++changes_);
                }
                const std::uint32_t endIndex = std::min<std::uint32_t>(
                    c.firstIndex + c.indexCount, static_cast<std::uint32_t>(indices.size()));
                for (std::uint32_t i = c.firstIndex; i < endIndex; ++i) h.add(vertices[indices[i]]);
                r.firstBox = static_cast<std::uint32_t>(out.boxes.size());
                for (std::uint32_t f = c.firstFrame; f < c.firstFrame + c.frameCount; ++f) {
                    if (std::size_t{f} * 4 + 4 > frames.size()) break;
                    const Vertex* corners = &frames[std::size_t{f} * 4];
                    for (int k = 0; k < 4; ++k) h.add(corners[k]);
                    const PixelBox box = pixelsOfFrame(corners, target);
                    if (!box.empty()) out.boxes.push_back(box);
                }
                r.boxCount = static_cast<std::uint32_t>(out.boxes.size()) - r.firstBox;
                clip.drawn(h.value());
                break;
            }
        }
        r.hash = h.value();
    }
}

// Equal ends are matched first; the rest by the longest common subsequence when it is
// small enough to tabulate (frames change a few commands), else left unmatched.
void FrameDamage::match(std::vector<bool>& lastMatched, std::vector<bool>& nowMatched) const {
    const auto& a = last_.records;
    const auto& b = now_.records;
    lastMatched.assign(a.size(), false);
    nowMatched.assign(b.size(), false);
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head].hash == b[head].hash) {
        lastMatched[head] = nowMatched[head] = true;
        ++head;
    }
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail].hash == b[b.size() - 1 - tail].hash) {
        lastMatched[a.size() - 1 - tail] = nowMatched[b.size() - 1 - tail] = true;
        ++tail;
    }
    const std::size_t n = a.size() - head - tail;
    const std::size_t m = b.size() - head - tail;
    constexpr std::size_t kMostCells = 1 << 18;
    if (n == 0 || m == 0 || (n + 1) * (m + 1) > kMostCells) return;
    // lengths[i][j]: the longest common run of a[head + i ..] and b[head + j ..].
    std::vector<std::uint16_t> lengths((n + 1) * (m + 1), 0);
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& {
        return lengths[i * (m + 1) + j];
    };
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            at(i, j) = a[head + i].hash == b[head + j].hash
                           ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                           : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (a[head + i].hash == b[head + j].hash) {
            lastMatched[head + i] = nowMatched[head + j] = true;
            ++i;
            ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
}

FrameDamage::Result FrameDamage::next(const DrawList& list, const OcclusionTarget& target,
                                      const CanvasChanged& canvasChanged) {
    Result result;
    if (!isFrame(list)) {
        known_ = false;
        return result;
    }
    record(list, target, canvasChanged, now_);
    if (known_ && sameTarget(last_.target, target)) {
        std::vector<bool> lastMatched;
        std::vector<bool> nowMatched;
        match(lastMatched, nowMatched);
        std::vector<PixelBox> boxes;
        bool reachesAll = false;
        const auto collect = [&](const Frame& frame, const std::vector<bool>& matched) {
            for (std::size_t i = 0; i < frame.records.size(); ++i) {
                if (matched[i]) continue;
                const Record& r = frame.records[i];
                reachesAll = reachesAll || r.reachesAll;
                boxes.insert(boxes.end(), frame.boxes.begin() + r.firstBox,
                             frame.boxes.begin() + r.firstBox + r.boxCount);
            }
        };
        collect(last_, lastMatched);
        collect(now_, nowMatched);
        if (!reachesAll) {
            result.boxes = merge(std::move(boxes));
            long long area = 0;
            for (const PixelBox& box : result.boxes) area += box.area();
            const double whole = static_cast<double>(target.pixelWidth) * target.pixelHeight;
            result.whole = static_cast<double>(area) > kMostShare * whole;
            if (result.whole) result.boxes.clear();
        }
    }
    std::swap(last_, now_);
    known_ = true;
    return result;
}

std::vector<PixelBox> FrameDamage::merge(std::vector<PixelBox> boxes) {
    std::vector<PixelBox> out;
    for (PixelBox box : boxes) {
        if (box.empty()) continue;
        // The box takes in every box already out that is cheaper merged, and what the
        // grown box then meets, until none is left.
        for (std::size_t i = 0; i < out.size();) {
            if (growth(out[i], box) <= kPassPixels) {
                box = unite(out[i], box);
                out[i] = out.back();
                out.pop_back();
                i = 0;
            } else {
                ++i;
            }
        }
        out.push_back(box);
    }
    while (out.size() > kMostBoxes) {
        std::size_t bestA = 0;
        std::size_t bestB = 1;
        long long best = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < out.size(); ++i) {
            for (std::size_t j = i + 1; j < out.size(); ++j) {
                const long long g = growth(out[i], out[j]);
                if (g < best) {
                    best = g;
                    bestA = i;
                    bestB = j;
                }
            }
        }
        out[bestA] = unite(out[bestA], out[bestB]);
        out[bestB] = out.back();
        out.pop_back();
    }
    return out;
}

}  // namespace pf
