#pragma once

#include <cstdint>

// What outlives a screen: a handful of process-wide integers, read and written on the frame
// thread only. Every process starts with the sound on and nothing chosen.

// 1 = sound on, 0 = sound off.
extern std::int32_t MUSIC;

// The chosen girl: exactly one is 1 once the character screen has been left by a name button.
extern std::int32_t BRIDGE_CHAR_1;  // dolly
extern std::int32_t BRIDGE_CHAR_2;  // pinky
extern std::int32_t BRIDGE_CHAR_3;  // sweety

// Makeup choices left by the makeup scene for the dress-up scene: 0 = none yet, 1..9 = the
// variant last chosen. Never cleared while the process lives.
extern std::int32_t BRIDGE_HAIR;
extern std::int32_t BRIDGE_EARINGS;
extern std::int32_t BRIDGE_TATTOO;
extern std::int32_t BRIDGE_EYES;
extern std::int32_t BRIDGE_EYELINER;
extern std::int32_t BRIDGE_EYESHADOW;
extern std::int32_t BRIDGE_EYELESH;
extern std::int32_t BRIDGE_EYEBROW;
extern std::int32_t BRIDGE_BLUZER;
extern std::int32_t BRIDGE_LIPS;

// Puts every variable back to its value at process start (tests run many sessions in one
// process).
void resetSharedState();
