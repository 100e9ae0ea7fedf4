#include "scenes/spa/SpaFace.h"

#include "platform/core/Director.h"
#include "platform/core/Sprite.h"
#include "platform/render/Canvas.h"

void SpaFace::resetCanvas() const {
    pf::Canvas& c = *canvas;
    c.clear({0, 0, 0, 1});
    c.begin();
    c.visitInto(*background);
    if (girl != nullptr) c.visitInto(*girl);
    c.visitInto(*lips);
    c.end();
    if (pf::hasDirector()) pf::director().flushRenderer();
}

void SpaFace::showClosedEyes(bool shown) const {
    if (closedEyesGirl != nullptr) closedEyesGirl->setVisible(shown);
}
