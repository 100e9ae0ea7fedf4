// Writes every sound effect and the menu music.
#include <array>

#include "common/Registry.h"
#include "sounds/Effects.h"
#include "sounds/Encoders.h"
#include "sounds/GentleEffects.h"
#include "sounds/Music.h"

namespace assetgen::sound {
namespace {

enum class Format { Mp3, Wav };

// The name is used as it stands and the format is not derived from it, so the extension and the
// format field must be kept in agreement.
struct SoundFile {
    const char* name;
    Signal (*make)();
    Format format;
};

constexpr std::array<SoundFile, 16> kSounds = {{
    {"Button Tap.wav", buttonTap, Format::Wav},
    {"Button.mp3", buttonClick, Format::Mp3},
    {"Tap_Sound.mp3", tap, Format::Mp3},
    {"Slide.mp3", slideWhoosh, Format::Mp3},
    {"MakeUp_Items.mp3", itemChime, Format::Mp3},
    {"Shower.mp3", showerLoop, Format::Mp3},
    {"CleanSound.mp3", cleanSparkle, Format::Mp3},
    {"Pimple Burst.mp3", pimplePop, Format::Mp3},
    {"Twizzer.mp3", tweezersPluck, Format::Mp3},
    {"towel touch.mp3", towelRub, Format::Mp3},
    {"shutter.mp3", shutter, Format::Mp3},
    {"news_intro.mp3", menuTune, Format::Mp3},
    {"Scrub.mp3", scrubLoop, Format::Mp3},
    {"Towel_Swish.mp3", towelSwish, Format::Mp3},
    {"Cucumber_Pop.mp3", cucumberPop, Format::Mp3},
    {"Soft_Chime.mp3", gentleChime, Format::Mp3},
}};

constexpr int kEffectKbps = 80;
constexpr int kMusicKbps = 112;

void writeSounds(const Output& out) {
    for (const SoundFile& f : kSounds) {
        const Signal s = f.make();
        if (f.format == Format::Wav) {
            out.writeFile(f.name, encodeWav(s));
        } else {
            // The tune is recognised by its function pointer, so a second piece of music would get
            // the effects' bit rate unless it is added to this test.
            const bool music = f.make == menuTune;
            out.writeFile(f.name, encodeMp3(s, music ? kMusicKbps : kEffectKbps));
        }
    }
}

// Constructing this object at static initialisation hands writeSounds to the registry; nothing
// else here calls it.
AssetModule reg("sounds", writeSounds);

}  // namespace
}  // namespace assetgen::sound
