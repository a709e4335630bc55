#pragma once
//! \file
//! \brief Clock texts of extended-time runs and solver progress, the labels
//! of the elapsed-time display levels, and timing on the seconds-since-
//! midnight timer (a single-precision count that restarts at 0 each midnight).

#include <cstdint>
#include <functional>
#include <string>

namespace korvi {

//! "hh:mm:ss" (1), "d hh:mm:ss" (2), "y d hh:mm:ss" (3); "" for other levels.
std::string GetTimeFormatLabel(int level);

//! An elapsed time as "[Yy ][Dd ][hh:]mm:ss[.decimals]", shaped by the
//! reference time (the run's end time) so that all times of a run line up.
//! \p decimals 0 writes whole seconds, 2 or more fixed decimals, 1 or
//! negative up to |decimals| optional decimals (trailing zeros dropped).
std::string FormatElapsedTime(double seconds, bool showDays, bool showYears, int decimals, double referenceSeconds);

//! "days:hours:minutes:seconds" with two decimals, the leading fields only
//! when needed: 3725.5 gives "1:02:05.50", 45.25 gives "45.25".
std::string FormatSecondsAsClock(double seconds);

//! Seconds since midnight of the system clock (single precision).
float SecondsSinceMidnight();

//! Seconds from \p start to \p now on the seconds-since-midnight timer,
//! counting across midnight (86,400 added when negative).
float GetElapsedSeconds(float start, float now);
//! The same against the system clock now.
float GetElapsedSeconds(float start);

//! Returns once more than \p seconds have passed, calling \p processEvents
//! (the user interface's pending events) meanwhile.  \p timer reads the
//! seconds-since-midnight timer (the system clock when empty).
void WaitSeconds(float seconds, const std::function<void()>& processEvents = {},
                 const std::function<float()>& timer = {});

}  // namespace korvi
