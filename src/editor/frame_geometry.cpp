#include "editor/frame_geometry.h"

namespace {

constexpr int maxWidth = 558;
constexpr int maxHeight = 774;
// Left free for a task bar at the bottom of the screen.
constexpr int reservedHeight = 28;

} // namespace

FrameRect MainFrameRect(int screenWidth, int screenHeight)
{
    FrameRect rect{0, 0, screenWidth, screenHeight - reservedHeight};
    if (rect.width > maxWidth) {
        rect.x = screenWidth - maxWidth;
        rect.width = maxWidth;
    }
    if (rect.height > maxHeight)
        rect.height = maxHeight;
    return rect;
}
