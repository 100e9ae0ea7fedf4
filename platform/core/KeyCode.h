#pragma once

namespace pf {

// Keys the platform reports. The phone's back button and the Escape key share one code.
enum class KeyCode : int {
    Unknown = 0,
    Back = 6,
    Escape = Back,
    Menu = 15,
    Enter = 35,
    Space = 59,
};

}  // namespace pf
