#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace host {

// What a method of the host activity is for: every host implementation says what it does
// for each purpose (TableHost::Purposes, in this order, Photo last).
enum class ActivityPurpose { Advertisement, MoreGames, Rating, Back, Photo };

// The methods the game may call, by name.
enum class ActivityCall {
    ShowInterstitial,
    BannerEnabled,
    OpenMoreGame,
    OpenRateGame,
    BackButtonClicked,
    ShareDialog,
    SaveToGallery,
};

// A method of the host activity as the activity declares it: found by name and type
// descriptor, static on the activity class or a method of its instance.
struct ActivityMethod {
    ActivityCall call;
    const char* name;
    const char* descriptor;
    bool isStatic;
    ActivityPurpose purpose;
};

inline constexpr const char* kNoArguments = "()V";
inline constexpr const char* kOneString = "(Ljava/lang/String;)V";

// Every method the game may call, in the order of ActivityCall.
inline constexpr ActivityMethod kActivityMethods[] = {
    {ActivityCall::ShowInterstitial, "showInterstitial", kNoArguments, true,
     ActivityPurpose::Advertisement},
    {ActivityCall::BannerEnabled, "bannerEnabled", kNoArguments, true,
     ActivityPurpose::Advertisement},
    {ActivityCall::OpenMoreGame, "OpenMoreGame", kNoArguments, true, ActivityPurpose::MoreGames},
    {ActivityCall::OpenRateGame, "openRateGame", kNoArguments, true, ActivityPurpose::Rating},
    {ActivityCall::BackButtonClicked, "BackButtonClicked", kNoArguments, true,
     ActivityPurpose::Back},
    {ActivityCall::ShareDialog, "ShareDialog", kOneString, false, ActivityPurpose::Photo},
    {ActivityCall::SaveToGallery, "SaveToGallery", kOneString, false, ActivityPurpose::Photo},
};

constexpr const ActivityMethod& activityMethod(ActivityCall call) {
    return kActivityMethods[static_cast<std::size_t>(call)];
}

// Each row stands where its call points.
static_assert([] {
    for (std::size_t i = 0; i < std::size(kActivityMethods); ++i) {
        if (static_cast<std::size_t>(kActivityMethods[i].call) != i) return false;
    }
    return true;
}());

// The pages for grown-ups (more games, rating), which open only behind the gate.
inline bool isPageForGrownUps(const char* name) {
    return std::any_of(std::begin(kActivityMethods), std::end(kActivityMethods),
                       [name](const ActivityMethod& m) {
                           return (m.purpose == ActivityPurpose::MoreGames ||
                                   m.purpose == ActivityPurpose::Rating) &&
                                  std::strcmp(m.name, name) == 0;
                       });
}

}  // namespace host
