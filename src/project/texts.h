// Texts of the project layer that the views show as well.
#pragma once

// The status bar between commands: every refresh and publish ends with it.
inline constexpr const char* IdleStatusText = "Press F1 for help...";
