/*
 * Turns a float signal into the bytes of a WAV or an MP3 file, in memory. Both encoders first pass
 * the signal through toPcm16, so they share one rule for clipping and rounding. encodeWav then
 * lays out a fixed 44-byte header and the samples, while encodeMp3 drives LAME through setup,
 * encoding, flush and a final rewrite of the first frame, an order that LAME needs. An empty
 * result from encodeMp3 means that it failed, with a message on stderr.
 */
#include "sounds/Encoders.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen::sound {
namespace {

// Clamping comes before the scaling, because a float beyond full scale would not fit in a short.
// The scale is 32767 on both sides, so -1.0 becomes -32767 and 0.5 (16383.5) rounds to 16384.
std::vector<short> toPcm16(const Signal& s) {
    std::vector<short> pcm(s.size());
    std::transform(s.begin(), s.end(), pcm.begin(), [](float x) {
        return static_cast<short>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

// Writes `bytes` little-endian bytes of v at b[at].
void putLe(Bytes& b, size_t at, std::uint32_t v, int bytes) {
    // The lowest byte goes first: 44100 is 0xAC44, stored in four bytes as 44 AC 00 00. The caller
    // must have sized b already.
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The array type admits only four-character literals; their closing zero is not copied.
void putTag(Bytes& b, size_t at, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(tag[i]);
}

}  // namespace

Bytes encodeWav(const Signal& s) {
    const std::vector<short> pcm = toPcm16(s);
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    Bytes b(44 + dataBytes);
    putTag(b, 0, "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file. Three samples give 6 data bytes, a
    // size field of 42 and a file of 50 bytes.
    putLe(b, 4, 36 + dataBytes, 4);
    putTag(b, 8, "WAVE");
    putTag(b, 12, "fmt ");
    putLe(b, 16, 16, 4);
    putLe(b, 20, 1, 2);  // PCM
    putLe(b, 22, 1, 2);  // mono
    putLe(b, 24, kSampleRate, 4);
    // Bytes per second: 44100 samples of 2 bytes make 88200.
    putLe(b, 28, kSampleRate * 2, 4);
    putLe(b, 32, 2, 2);
    putLe(b, 34, 16, 2);
    putTag(b, 36, "data");
    putLe(b, 40, dataBytes, 4);
    for (size_t i = 0; i < pcm.size(); ++i)
        putLe(b, 44 + 2 * i, static_cast<std::uint16_t>(pcm[i]), 2);
    return b;
}

Bytes encodeMp3(const Signal& s, int kbps) {
    std::vector<short> pcm = toPcm16(s);
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kbps);
    lame_set_VBR(lame, vbr_off);
    lame_set_quality(lame, 2);
    // An ID3v2 tag at the front would push the Info frame away from offset 0, where it is
    // overwritten below.
    lame_set_write_id3tag_automatic(lame, 0);
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        std::fprintf(stderr, "assetgen: lame rejected its settings\n");
        lame_close(lame);
        return {};
    }
    // LAME's worst case for one encode call is 1.25 bytes per sample plus 7200; the other 16384
    // leave room for the flush, which writes into the same buffer.
    Bytes out(pcm.size() * 5 / 4 + 7200 + 16384);
    const int written = lame_encode_buffer(lame, pcm.data(), nullptr, static_cast<int>(pcm.size()),
                                           out.data(), static_cast<int>(out.size()));
    // A negative count is an error code, so it must not be used as an offset into the buffer.
    const int flushed = written < 0 ? -1
                                    : lame_encode_flush(lame, out.data() + written,
                                                        static_cast<int>(out.size()) - written);
    if (written < 0 || flushed < 0) {
        std::fprintf(stderr, "assetgen: lame failed to encode\n");
        lame_close(lame);
        return {};
    }
    out.resize(static_cast<size_t>(written + flushed));
    // The Info frame was reserved as the first frame; fill it in now that the sizes are known.
    std::uint8_t tag[2880];
    // The frame can be fetched only after the flush, when the totals are final, and before
    // lame_close frees the encoder.
    const size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
    if (tagSize > 0 && tagSize <= out.size()) std::copy(tag, tag + tagSize, out.begin());
    lame_close(lame);
    return out;
}

}  // namespace assetgen::sound
