#include "editor/frame_geometry.h"

#include <algorithm>

namespace {

constexpr int maxWidth = 558;
constexpr int maxHeight = 774;
// Left free for a task bar at the bottom of the screen.
constexpr int reservedHeight = 28;

} // namespace

FrameRectangle MainFrameRect(int screenWidth, int screenHeight)
{
    FrameRectangle rect{0, 0, screenWidth, screenHeight - reservedHeight};
    if (rect.width > maxWidth) {
        rect.x = screenWidth - maxWidth;
        rect.width = maxWidth;
    }
    if (rect.height > maxHeight)
        rect.height = maxHeight;
    return rect;
}

FrameRectangle FitToWorkArea(const FrameRectangle& rect, const FrameRectangle& workArea)
{
    FrameRectangle fitted = rect;
    fitted.width = std::min(rect.width, workArea.width);
    fitted.height = std::min(rect.height, workArea.height);
    const int right = std::min(rect.x + rect.width, workArea.x + workArea.width);
    fitted.x = std::max(right - fitted.width, workArea.x);
    fitted.y = std::clamp(rect.y, workArea.y, workArea.y + workArea.height - fitted.height);
    return fitted;
}
