// The makeup screen's art: the girls and every face layer, the room, the side desk and its
// tray of thumbnails, and the tools and category icons of the bottom panel.
#include "common/Registry.h"
#include "makeup/FaceLayers.h"
#include "makeup/RoomAndTools.h"
#include "makeup/Thumbnails.h"

namespace {

void generateMakeup(const assetgen::Output& out) {
    using namespace assetgen::makeup;
    const FaceLayers face = makeFaceLayers();
    writeFaceLayers(out, face);
    writeThumbnails(out, face);
    writeRoomAndTools(out);
}

static assetgen::AssetModule reg("makeup", generateMakeup);

}  // namespace
