// Actions made of other actions or of a function: callback, sequence, repeat-forever.

#include "platform/core/Actions.h"

namespace pf {

namespace {

class Callback final : public Action {
  public:
    explicit Callback(std::function<void()> fn) : fn_(std::move(fn)) {}

    void start(Node& target) override {
        Action::start(target);
        done_ = false;
    }
    // Runs once; the whole step is left to what follows. The function may stop this very
    // action: a stopped action is destroyed only after the pass.
    void step(double dt) override {
        if (done_) return;
        done_ = true;
        left_ = dt;
        if (fn_) fn_();
    }
    bool isDone() const override { return done_; }
    double overshoot() const override { return done_ ? left_ : 0.0; }
    std::unique_ptr<Action> clone() const override { return std::make_unique<Callback>(fn_); }

  private:
    std::function<void()> fn_;
    bool done_ = false;
    double left_ = 0.0;
};

class Sequence final : public Action {
  public:
    explicit Sequence(std::vector<std::unique_ptr<Action>> actions) : actions_(std::move(actions)) {
        std::erase(actions_, nullptr);
    }

    void start(Node& target) override {
        Action::start(target);
        index_ = 0;
        left_ = 0.0;
        done_ = actions_.empty();
        if (!done_) actions_[0]->start(target);
    }

    // Time one action does not use goes on to the next, in the same step.
    void step(double dt) override {
        double remaining = dt;
        while (!done_) {
            Action& current = *actions_[index_];
            current.step(remaining);
            if (!current.isDone()) return;
            remaining = current.overshoot();
            if (++index_ == actions_.size()) {
                done_ = true;
                left_ = remaining;
                return;
            }
            actions_[index_]->start(*target_);
        }
    }

    bool isDone() const override { return done_; }
    double overshoot() const override { return done_ ? left_ : 0.0; }

    std::unique_ptr<Action> clone() const override {
        std::vector<std::unique_ptr<Action>> copies;
        for (const auto& a : actions_) copies.push_back(a->clone());
        return std::make_unique<Sequence>(std::move(copies));
    }

  private:
    std::vector<std::unique_ptr<Action>> actions_;
    size_t index_ = 0;
    double left_ = 0.0;
    bool done_ = false;
};

class RepeatForever final : public Action {
  public:
    explicit RepeatForever(std::unique_ptr<Action> inner) : inner_(std::move(inner)) {}

    void start(Node& target) override {
        Action::start(target);
        if (inner_) inner_->start(target);
    }

    // Restarts the inner action as soon as it ends and hands it the rest of the step. An
    // inner action that ends without using time (a bare callback) runs once per frame.
    void step(double dt) override {
        if (!inner_) return;
        inner_->step(dt);
        for (int guard = 0; inner_->isDone() && guard < 1000; ++guard) {
            const double left = inner_->overshoot();
            inner_->start(*target_);
            if (left <= 0.0 || left >= dt) return;
            dt = left;
            inner_->step(dt);
        }
    }

    bool isDone() const override { return false; }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<RepeatForever>(inner_ ? inner_->clone() : nullptr);
    }

  private:
    std::unique_ptr<Action> inner_;
};

}  // namespace

std::unique_ptr<Action> callback(std::function<void()> fn) {
    return std::make_unique<Callback>(std::move(fn));
}

std::unique_ptr<Action> sequence(std::vector<std::unique_ptr<Action>> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

std::unique_ptr<Action> repeatForever(std::unique_ptr<Action> action) {
    return std::make_unique<RepeatForever>(std::move(action));
}

}  // namespace pf
