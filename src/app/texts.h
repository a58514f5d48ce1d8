// The texts the program writes on its own standard streams, outside any
// project: the start without a display and the closing line of a -b run.
// What a run says about its project is the project's and the publish
// layer's to say.
#pragma once

namespace AppTexts {

// No display named (DISPLAY and WAYLAND_DISPLAY unset or empty).
inline constexpr const char* NeedsDisplay = "Tessarine needs a display to show its window.\n";
// %1: the displays named, as the user would set them again.
inline constexpr const char* CannotOpenDisplay =
    "Tessarine cannot open the display %1 to show its window.\n";
// After either of the two above.
inline constexpr const char* StartUnattended =
    "Start it as `tessarine -b [PROJECT.tne | CONTENT-FOLDER]` to publish a web site "
    "unattended.\n";
// %1: the window program's path, %2: the system's reason.
inline constexpr const char* CannotStartWindow = "Tessarine cannot start its window, %1: %2\n";

// The closing line of a -b run that published. %1: how many pages, as
// PublishedPagesText says it; %2: the seconds the run took.
inline constexpr const char* PublishedIn = "%1 in %2 s.";
// Added where the run wrote a home frameset; %1: its full path.
inline constexpr const char* OpenInBrowser = " Open %1 in a browser.";

// Where the environment sets PageCountsVariable, for the benches: after the
// closing line, how the run knew its pages. %1: pages composed, %2: found
// unchanged after composing, %3: vouched for by the last run's record.
inline constexpr const char* PageCountsVariable = "TESSARINE_PAGE_COUNTS";
inline constexpr const char* PageCounts = "Pages composed: %1, found unchanged: %2, vouched for: %3\n";

} // namespace AppTexts
