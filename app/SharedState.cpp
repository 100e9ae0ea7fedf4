/*
 * Holds the process-wide integers that outlive a screen, with one function that returns them to
 * their starting values.
 */
#include "app/SharedState.h"

#include <initializer_list>

std::int32_t MUSIC = 1;

std::int32_t BRIDGE_CHAR_1 = 0;
std::int32_t BRIDGE_CHAR_2 = 0;
std::int32_t BRIDGE_CHAR_3 = 0;

std::int32_t BRIDGE_HAIR = 0;
std::int32_t BRIDGE_EARINGS = 0;
std::int32_t BRIDGE_TATTOO = 0;
std::int32_t BRIDGE_EYES = 0;
std::int32_t BRIDGE_EYELINER = 0;
std::int32_t BRIDGE_EYESHADOW = 0;
std::int32_t BRIDGE_EYELESH = 0;
std::int32_t BRIDGE_EYEBROW = 0;
std::int32_t BRIDGE_BLUZER = 0;
std::int32_t BRIDGE_LIPS = 0;

void resetSharedState() {
    MUSIC = 1;
    // A choice added above must join this list too, or its value survives the reset; MUSIC is set
    // apart because it starts at 1.
    for (std::int32_t* choice :
         {&BRIDGE_CHAR_1, &BRIDGE_CHAR_2, &BRIDGE_CHAR_3, &BRIDGE_HAIR, &BRIDGE_EARINGS,
          &BRIDGE_TATTOO, &BRIDGE_EYES, &BRIDGE_EYELINER, &BRIDGE_EYESHADOW, &BRIDGE_EYELESH,
          &BRIDGE_EYEBROW, &BRIDGE_BLUZER, &BRIDGE_LIPS}) {
        *choice = 0;
    }
}
