#pragma once

#include <cstddef>

namespace pf {

// The live particles of every emitter together, bounded. Each birth takes one from the
// budget and each death gives it back; when none is left, emitters skip births until
// particles die (what is on screen keeps moving; the frame's cost stays bounded whatever
// the definitions ask for).
//
// 2000: the game's busiest moment has about 400 alive (a screen's background sparkles,
// 70, with the spa's shower, smoke and foam, or a handful of wardrobe bursts of 30), so
// the budget never shows in play; 2000 particles update and fill a draw list in well
// under a millisecond (bench_core), where the unbounded case (ten endless emitters of
// 10,000) took 300 ms a frame.
class ParticleBudget {
  public:
    static constexpr std::size_t kMostLiveParticles = 2000;

    explicit ParticleBudget(std::size_t most = kMostLiveParticles) : most_(most) {}
    ParticleBudget(const ParticleBudget&) = delete;
    ParticleBudget& operator=(const ParticleBudget&) = delete;

    // One more particle may be born (and is counted); false when the budget is spent. The
    // first refusal logs one "particles" line; the next comes only after the live count
    // has fallen to half the budget.
    bool take();
    void giveBack(std::size_t count);

    std::size_t live() const { return live_; }
    std::size_t most() const { return most_; }

  private:
    std::size_t most_;
    std::size_t live_ = 0;
    bool said_ = false;
};

}  // namespace pf
