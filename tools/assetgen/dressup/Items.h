#pragma once

#include <cstdio>
#include <string>

#include "dressup/Figure.h"
#include "dressup/OwnHair.h"

namespace dressup {

// The feature point each face-layer family covers with every variant.
struct FeaturePoint {
    const char* family;  // the file prefix without "dressup_"
    Point at;
};

inline constexpr FeaturePoint kFeaturePoints[] = {
    {"eyes", kEyeL},
    {"eyeshad", {kEyeL.x, kEyeL.y + kEyeRy + 3}},
    {"eyelash", {kEyeL.x, kEyeL.y + kEyeRy + 0.8}},
    // On the lower lip: a lipstick leaves the middle of her smile open.
    {"lips", {kMouth.x, kMouth.y - 4.5}},
    {"eyebro", {kBrowL.x + kBrowHalf - 1, kBrowL.y - 1}},  // the thick inner end
    {"hair", kOwnHairClip},  // her own hair carries the clip, every style covers it
    {"earings", {kLobeL.x, kLobeL.y - 1}},
    {"bluser", kCheekL},
};

inline std::string faceFeatureLines() {
    std::string s;
    for (const FeaturePoint& f : kFeaturePoints) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "%s %.1f %.1f\n", f.family, f.at.x, f.at.y);
        s += buf;
    }
    return s;
}

}  // namespace dressup
