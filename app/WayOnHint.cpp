#include "app/WayOnHint.h"

#include "platform/core/Actions.h"
#include "platform/core/ParticleEmitter.h"
#include "platform/core/TouchListener.h"

namespace game {

std::unique_ptr<WayOnHint> WayOnHint::create(Source source, const WayOnHintStyle& style) {
    std::unique_ptr<WayOnHint> hint(new WayOnHint(std::move(source), style));
    auto listener = std::make_unique<pf::TouchListener>();
    listener->swallow = false;
    WayOnHint* self = hint.get();
    // Claimed without swallowing, so that the quiet spell waits for the finger to lift;
    // the touch goes on to everything below as if the hint were not there.
    listener->onBegan = [self](pf::Touch&) {
        self->hide();
        self->touching_ = true;
        self->quiet_ = 0;
        return true;
    };
    const auto lifted = [self](pf::Touch&) {
        self->touching_ = false;
        self->quiet_ = 0;
    };
    listener->onEnded = lifted;
    listener->onCancelled = lifted;
    hint->addTouchListener(std::move(listener));
    return hint;
}

WayOnHint::WayOnHint(Source source, const WayOnHintStyle& style)
    : source_(std::move(source)), style_(style) {}

void WayOnHint::onEnter() {
    pf::Node::onEnter();
    scheduleUpdate();
}

// A screen going away takes its nodes with it; the pulse must not be left on a button that
// outlives the hint (a toolbar button of a scene being faded out is still drawn).
void WayOnHint::onExit() {
    hide();
    pf::Node::onExit();
}

void WayOnHint::update(float dt) {
    if (isShowing() || touching_) return;
    quiet_ += dt;
    const bool atEnd = source_.atEnd && source_.atEnd();
    if (quiet_ < (atEnd ? style_.endSeconds : style_.quietSeconds)) return;
    if (pf::Node* target = source_.target ? source_.target() : nullptr) show(target);
}

void WayOnHint::show(pf::Node* target) {
    target_ = target;
    restingScale_ = {target->scaleX(), target->scaleY()};
    const float gx = restingScale_.x * style_.grow;
    const float gy = restingScale_.y * style_.grow;
    pulse_ = target->runAction(pf::repeatForever(
        pf::sequence(pf::scaleTo(style_.swellSeconds, gx, gy), pf::callback([this] { glint(); }),
                     pf::scaleTo(style_.swellSeconds, restingScale_.x, restingScale_.y),
                     pf::delay(style_.pauseSeconds))));
}

void WayOnHint::hide() {
    if (!isShowing()) return;
    target_->stopAction(pulse_);
    target_->setScale(restingScale_.x, restingScale_.y);
    if (glints_ != nullptr) glints_->setVisible(false);  // none left flying after the touch
    target_ = nullptr;
    pulse_ = nullptr;
}

// One emitter, made at the first pulse and burst again at each: the glints of a long
// quiet spell do not pile up in the scene.
void WayOnHint::glint() {
    if (!isShowing() || target_->parent() == nullptr) return;
    const pf::Vec2 at =
        convertToNodeSpace(target_->parent()->convertToWorldSpace(target_->position()));
    if (glints_ == nullptr) {
        std::unique_ptr<pf::ParticleEmitter> emitter = pf::ParticleEmitter::create(style_.glints);
        emitter->setName("hintGlints");
        glints_ = add(std::move(emitter), 0);
    }
    glints_->setScale(restingScale_.y);
    glints_->setPosition(at);
    glints_->setVisible(true);
    glints_->resetSystem();
}

}  // namespace game
