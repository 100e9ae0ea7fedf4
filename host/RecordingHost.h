#pragma once

#include <string>
#include <vector>

#include "host/TableHost.h"

namespace host {

// For tests: an activity that declares every method the game may call and records each
// call in order, as "showInterstitial" or "ShareDialog Image_Save.png". While it lives it
// is the host the bridge calls through (the one before comes back afterwards).
class RecordingHost : public TableHost {
  public:
    RecordingHost();
    ~RecordingHost() override;
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    const std::vector<std::string>& calls() const { return calls_; }
    std::size_t count(const std::string& call) const;
    void clear() { calls_.clear(); }

  private:
    Host* previous_;
    std::vector<std::string> calls_;
};

}  // namespace host
