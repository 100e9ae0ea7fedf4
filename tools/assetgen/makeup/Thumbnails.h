#pragma once

#include <string>

#include "common/Output.h"
#include "makeup/FaceLayers.h"

// The tray thumbnails: a card per variant showing that variant, most as a close-up of the
// girl wearing it (built from the very images the scene shows), earrings and stickers as the
// item itself.

namespace assetgen::makeup {

std::string thumbnailFileName(Family f, int index);
Surface makeThumbnail(Family f, int index, const FaceLayers& face);
void writeThumbnails(const Output& out, const FaceLayers& face);

}  // namespace assetgen::makeup
