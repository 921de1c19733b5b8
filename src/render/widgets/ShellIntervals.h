#pragma once

// The timings of the start-up card and the sign-in card, kept in one place so tests can
// run them on a compressed clock. Callers start their timers and animations with
// shellInterval(kName); the shipped values apply while the scale is 1.
namespace ryx {

inline constexpr int kSplashFadeMs = 300;
inline constexpr int kSplashHoldMs = 4500;
inline constexpr int kSignInFirstShowMs = 1000;
inline constexpr int kSignInAutoHideMs = 12000;
inline constexpr int kSignInRecheckMs = 1800000;

// ms times the current scale, rounded, at least 1.
int shellInterval(int ms);
// Multiplies every interval above; anything not above zero restores 1.
void setShellIntervalScaleForTest(double scale);
double shellIntervalScale();

} // namespace ryx
