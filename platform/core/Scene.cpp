/*
 * Prepares scene roots: the constructor settles placement and size, then create() runs init() and
 * returns null if it fails.
 */
#include "platform/core/Scene.h"

#include "platform/core/Director.h"

namespace pf {

Scene::Scene() {
    setIgnoreAnchorForPosition(true);
    if (hasDirector()) setContentSize(director().visibleSize());
}

std::unique_ptr<Scene> Scene::create() {
    auto scene = std::make_unique<Scene>();
    if (!scene->init()) return nullptr;
    return scene;
}

}  // namespace pf
