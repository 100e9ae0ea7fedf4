#pragma once

namespace host {
class Host;
}

// The game's only channel to the host activity: advertisements, the share dialog, the
// more-games and rating pages and the back action. Every operation returns at once and
// ignores what the host does; without a host installed, nothing happens.
class AdCall_Jni {
  public:
    static void showFullScreenAd();
    static void showSmallBanner();
    static void MoreGame();
    static void RateGame();
    static void BackButtonClicked();
    // The boolean is not read.
    static void ShareImageToJNI(bool share);
    static void SaveImageToJNI(bool save);
    // Full-page advertisements are never reported as ready.
    static bool isFull_PageAdAvailable() { return false; }

    // The host the operations call through (not owned; null = none). The program installs
    // it before the first scene runs and removes it before the host goes away.
    static void setHost(host::Host* host);
    static host::Host* currentHost();
};
