#include "platform/audio/pcm/Mp3Stream.h"

#include <mpg123.h>

namespace pf {
namespace {

constexpr std::size_t kBytesPerFrame = 2 * sizeof(std::int16_t);
constexpr std::size_t kFramesPerPiece = 4096;

// Older libmpg123 versions must be initialised once before the first handle.
bool libraryReady() {
    static const bool ready = mpg123_init() == MPG123_OK;
    return ready;
}

// Every rate the library knows, as 16-bit stereo: the mixer resamples, so the decoder never
// has to (its own resampling is crude).
void acceptStereo16AtAnyRate(mpg123_handle* handle) {
    mpg123_format_none(handle);
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    for (std::size_t i = 0; i < count; ++i) {
        mpg123_format(handle, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
}

}  // namespace

struct Mp3Stream::Decoder {
    mpg123_handle* handle = nullptr;
    ~Decoder() {
        if (handle != nullptr) mpg123_delete(handle);
    }
};

Mp3Stream::Mp3Stream(std::unique_ptr<Decoder> decoder, std::vector<std::uint8_t> bytes)
    : decoder_(std::move(decoder)), bytes_(std::move(bytes)) {}

Mp3Stream::~Mp3Stream() = default;

std::unique_ptr<Mp3Stream> Mp3Stream::open(std::vector<std::uint8_t> bytes, std::string* why) {
    if (!libraryReady()) {
        *why = "libmpg123 did not start";
        return nullptr;
    }
    auto decoder = std::make_unique<Decoder>();
    int error = MPG123_OK;
    decoder->handle = mpg123_new(nullptr, &error);
    if (decoder->handle == nullptr) {
        *why = mpg123_plain_strerror(error);
        return nullptr;
    }
    // No printing of its own: every failure is the caller's one log line.
    mpg123_param(decoder->handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0.0);
    acceptStereo16AtAnyRate(decoder->handle);
    std::unique_ptr<Mp3Stream> stream(new Mp3Stream(std::move(decoder), std::move(bytes)));
    if (!stream->start(why)) return nullptr;
    return stream;
}

// The whole file is fed at once: it is in memory already, and the decoder then never waits.
bool Mp3Stream::start(std::string* why) {
    mpg123_handle* handle = decoder_->handle;
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_open_feed(handle) != MPG123_OK ||
        mpg123_feed(handle, bytes_.data(), bytes_.size()) != MPG123_OK ||
        mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0) {
        if (why != nullptr) *why = bytes_.empty() ? "empty file" : mpg123_strerror(handle);
        return false;
    }
    rate_ = static_cast<int>(rate);
    return true;
}

bool Mp3Stream::rewind() {
    return start(nullptr);
}

std::size_t Mp3Stream::read(std::vector<std::int16_t>& out, std::size_t frames) {
    const std::size_t first = out.size();
    out.resize(first + frames * 2);
    auto* at = reinterpret_cast<unsigned char*>(out.data() + first);
    std::size_t filled = 0;
    const std::size_t wanted = frames * kBytesPerFrame;
    while (filled < wanted) {
        std::size_t done = 0;
        const int result = mpg123_read(decoder_->handle, at + filled, wanted - filled, &done);
        filled += done;
        if (result == MPG123_NEW_FORMAT || (result == MPG123_OK && done > 0)) continue;
        break;  // the end (everything was fed), or a part that cannot be decoded
    }
    const std::size_t got = filled / kBytesPerFrame;
    out.resize(first + got * 2);
    return got;
}

std::optional<PcmClip> decodeMp3(std::vector<std::uint8_t> bytes, std::string* why) {
    std::unique_ptr<Mp3Stream> stream = Mp3Stream::open(std::move(bytes), why);
    if (!stream) return std::nullopt;
    PcmClip clip;
    clip.rate = stream->rate();
    while (stream->read(clip.samples, kFramesPerPiece) > 0) {
    }
    return clip;
}

}  // namespace pf
