// Where the main window goes: narrow, as tall as the screen allows, docked to
// the right edge of the screen.
#pragma once

struct FrameRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The window's outer rectangle on a screen of that size, screen origin at
// 0,0.
FrameRect MainFrameRect(int screenWidth, int screenHeight);
