#include "host/LocalHost.h"

#include "platform/io/AtomicFile.h"
#include "platform/io/Log.h"

namespace host {

LocalHost::LocalHost(Config config)
    : config_(std::move(config)), shelf_(config_.shelfFolder, config_.noShelf) {
    if (!config_.clock) config_.clock = [] { return std::time(nullptr); };
    removeLeftovers();
    declareActivity({
        .advertisement = [](const std::string&) {},
        .moreGames = [this](const std::string&) { openBehindGate(kMoreGamesPage); },
        .rating = [this](const std::string&) { openBehindGate(kRatePage); },
        .back =
            [this](const std::string&) {
                if (config_.quit) config_.quit();
            },
        .photo = [this](const std::string& file) { keepPhoto(file); },
    });
}

// The game writes pictures only; in the shelf, which is the user's folder, only the shelf's
// own unfinished copies go.
void LocalHost::removeLeftovers() const {
    const int saves = config_.photoFolder.empty()
                          ? 0
                          : pf::removeLeftoverTemporaries(config_.photoFolder, ".png");
    const int copies = shelf_.removeLeftovers();
    if (saves > 0) {
        pf::logTagged(pf::LogLevel::Info, "host", "removed %d unfinished save(s) from %s", saves,
                      config_.photoFolder.c_str());
    }
    if (copies > 0) {
        pf::logTagged(pf::LogLevel::Info, "host", "removed %d unfinished copy(ies) from %s", copies,
                      shelf_.folder().c_str());
    }
}

void LocalHost::setPageOpener(std::function<void(const std::string& url)> open) {
    config_.openPage = std::move(open);
}

// The game passes the bare name of a file in its writable folder.
void LocalHost::keepPhoto(const std::string& file) {
    std::string error;
    // An empty path means failure; the reason goes to the log and the player is told nothing.
    const std::string kept = shelf_.keep(config_.photoFolder + "/" + file, config_.clock(), &error);
    if (kept.empty()) {
        pf::logTagged(pf::LogLevel::Warning, "host", "photo not kept: %s", error.c_str());
        return;
    }
    pf::logTagged(pf::LogLevel::Info, "host", "photo kept at %s", kept.c_str());
    if (config_.tell) config_.tell("Photo saved to " + kept);
}

// The page opens when (and if) the answer comes; the game goes on meanwhile.
void LocalHost::openBehindGate(const char* url) {
    const auto closed = [url] {
        pf::logTagged(pf::LogLevel::Info, "host", "gate closed: %s not opened", url);
    };
    if (config_.gate == nullptr) return closed();
    // The answer may come after this method has returned, so the lambda copies the pointer and the
    // closing step. The url must therefore outlive the question, as the two page constants do, and
    // so must this host.
    config_.gate->ask([this, url, closed](bool admitted) {
        if (!admitted) return closed();
        pf::logTagged(pf::LogLevel::Info, "host", "opening %s", url);
        if (config_.openPage) config_.openPage(url);
    });
}

}  // namespace host
