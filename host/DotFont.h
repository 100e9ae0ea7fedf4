#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"

namespace pf {
class DrawList;
}

namespace host {

// Text drawn by the game itself, without a font file: each character is a grid of
// kColumns x kRows dots, each dot a square of solid colour. Capitals, digits and the few
// signs the grown-ups' question uses; small letters are drawn as capitals, anything else
// as a space.
namespace dotfont {

constexpr int kColumns = 5;
constexpr int kRows = 7;
// A character's advance and a line's, in dots (one dot of space between).
constexpr int kAdvance = kColumns + 1;
constexpr int kLineAdvance = kRows + 2;

// Width of `text` (one line) in drawing units, dots of `dot` units.
float widthOf(std::string_view text, float dot);
// Adds `text` (one line) with its top-left corner at `topLeft`.
void addText(pf::DrawList& list, std::string_view text, pf::Vec2 topLeft, float dot,
             pf::Color4B colour);
// The lines of `text`: its own line breaks, and long lines broken between words so that
// none has more than `columns` characters (a longer word stays whole).
std::vector<std::string> wrap(std::string_view text, int columns);

}  // namespace dotfont
}  // namespace host
