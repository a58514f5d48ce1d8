// Where the main window goes: narrow, as tall as the screen allows, docked to
// the right edge of the screen.
#pragma once

struct FrameRectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The window's outer rectangle on a screen of that size, screen origin at
// 0,0.
FrameRectangle MainFrameRect(int screenWidth, int screenHeight);

// rect moved and, where it must be, shrunk to lie inside the work area (the
// screen less the desktop's panels), still against its right edge; a rect
// that lies inside it already stays as it is.
FrameRectangle FitToWorkArea(const FrameRectangle& rect, const FrameRectangle& workArea);
