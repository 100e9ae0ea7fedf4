#pragma once

#include "platform/base/Color.h"
#include "platform/core/Rect.h"

namespace pf {
class DrawList;
}

namespace host {

// A rectangle of one colour (straight alpha), drawn with the normal blend.
void addSolidQuad(pf::DrawList& list, const pf::Rect& rect, pf::Color4B colour);

}  // namespace host
