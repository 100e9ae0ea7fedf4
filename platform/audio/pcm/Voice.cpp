#include "platform/audio/pcm/Voice.h"

#include <cmath>
#include <utility>
#include <vector>

namespace pf {
namespace {

constexpr std::size_t kStreamPiece = 2048;

class ClipSource final : public FrameSource {
  public:
    ClipSource(std::shared_ptr<const PcmClip> clip, bool loop)
        : clip_(std::move(clip)), loop_(loop) {}
    int rate() const override { return clip_->rate; }
    bool next(float& left, float& right) override {
        if (frame_ >= clip_->frames()) {
            if (!loop_ || clip_->frames() == 0) return false;
            frame_ = 0;
        }
        left = clip_->samples[2 * frame_];
        right = clip_->samples[2 * frame_ + 1];
        ++frame_;
        return true;
    }

  private:
    std::shared_ptr<const PcmClip> clip_;
    bool loop_;
    std::size_t frame_ = 0;
};

class StreamSource final : public FrameSource {
  public:
    StreamSource(std::unique_ptr<Mp3Stream> stream, bool loop)
        : stream_(std::move(stream)), loop_(loop) {}
    int rate() const override { return stream_->rate(); }
    bool next(float& left, float& right) override {
        if (2 * frame_ >= piece_.size() && !refill()) return false;
        left = piece_[2 * frame_];
        right = piece_[2 * frame_ + 1];
        ++frame_;
        return true;
    }

  private:
    // A track that yields nothing right after a rewind has ended too, or it would loop forever.
    bool refill() {
        piece_.clear();
        frame_ = 0;
        if (stream_->read(piece_, kStreamPiece) > 0) return true;
        return loop_ && stream_->rewind() && stream_->read(piece_, kStreamPiece) > 0;
    }

    std::unique_ptr<Mp3Stream> stream_;
    bool loop_;
    std::vector<std::int16_t> piece_;
    std::size_t frame_ = 0;
};

}  // namespace

std::unique_ptr<FrameSource> clipSource(std::shared_ptr<const PcmClip> clip, bool loop) {
    return std::make_unique<ClipSource>(std::move(clip), loop);
}

std::unique_ptr<FrameSource> streamSource(std::unique_ptr<Mp3Stream> stream, bool loop) {
    return std::make_unique<StreamSource>(std::move(stream), loop);
}

Voice::Voice(std::unique_ptr<FrameSource> source, float pitch)
    : source_(std::move(source)), pitch_(std::isfinite(pitch) && pitch > 0.0f ? pitch : 1.0f) {}

bool Voice::advance() {
    before_[0] = after_[0];
    before_[1] = after_[1];
    if (!source_->next(after_[0], after_[1])) ended_ = true;
    return !ended_;
}

bool Voice::mixInto(float* mix, std::size_t frames, int outputRate, float leftGain,
                    float rightGain) {
    if (!started_) {
        started_ = true;
        if (!source_->next(after_[0], after_[1]) || !advance()) ended_ = true;
    }
    if (ended_ || outputRate <= 0) return !ended_;
    const double step = static_cast<double>(source_->rate()) * pitch_ / outputRate;
    for (std::size_t i = 0; i < frames; ++i) {
        const auto t = static_cast<float>(phase_);
        mix[2 * i] += leftGain * (before_[0] + t * (after_[0] - before_[0]));
        mix[2 * i + 1] += rightGain * (before_[1] + t * (after_[1] - before_[1]));
        phase_ += step;
        while (phase_ >= 1.0) {
            phase_ -= 1.0;
            if (!advance()) return false;
        }
    }
    return true;
}

}  // namespace pf
