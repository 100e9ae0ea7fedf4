#include "web/WebHost.h"

#include <ctime>
#include <filesystem>
#include <random>
#include <string>

#include "host/AdCall_Jni.h"
#include "host/LocalHost.h"
#include "platform/io/Log.h"

// web/library.js
extern "C" {
void makeover_offer_photo(const char* path, const char* name);
void makeover_open_page(const char* url);
}

namespace web {
WebHost::WebHost(std::string photoFolder, std::string shelfFolder)
    : photoFolder_(std::move(photoFolder)),
      shelf_(std::move(shelfFolder)),
      gate_(dialog_, std::random_device{}()) {
    const auto noAds = [](const std::string&) {
        pf::logTagged(pf::LogLevel::Info, "host", "no advertisements on the web");
    };
    declareActivity({
        .advertisement = noAds,
        .moreGames = [this](const std::string&) { askGate(host::LocalHost::kMoreGamesPage); },
        .rating = [this](const std::string&) { askGate(host::LocalHost::kRatePage); },
        .back =
            [](const std::string&) {
                pf::logTagged(pf::LogLevel::Info, "host", "back on the main menu: the page stays");
            },
        .photo = [this](const std::string& file) { offerPhoto(file); },
    });
    std::error_code ec;
    std::filesystem::create_directories(shelf_.folder(), ec);
    AdCall_Jni::setHost(this);
}

WebHost::~WebHost() {
    // A host set after this one stays in place.
    if (AdCall_Jni::currentHost() == this) AdCall_Jni::setHost(nullptr);
}

// The game passes the bare name of a file in its writable folder. The shelf gives the copy
// its unique name, which the download keeps.
void WebHost::offerPhoto(const std::string& file) {
    std::string error;
    const std::string kept = shelf_.keep(photoFolder_ + "/" + file, std::time(nullptr), &error);
    if (kept.empty()) {
        pf::logTagged(pf::LogLevel::Warning, "host", "photo not offered: %s", error.c_str());
        return;
    }
    // Only the last part of the path: "/photos/a.png" gives "a.png".
    const std::string name = std::filesystem::path(kept).filename().string();
    pf::logTagged(pf::LogLevel::Info, "host", "photo offered as %s", name.c_str());
    makeover_offer_photo(kept.c_str(), name.c_str());
}

void WebHost::askGate(const char* url) {
    // The answer can come after this call has returned, so the callback owns a copy of the
    // address.
    gate_.ask([page = std::string(url)](bool admitted) {
        if (!admitted) {
            pf::logTagged(pf::LogLevel::Info, "host", "gate closed: %s not opened", page.c_str());
            return;
        }
        pf::logTagged(pf::LogLevel::Info, "host", "opening %s", page.c_str());
        makeover_open_page(page.c_str());
    });
}

}  // namespace web
