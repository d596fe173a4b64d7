#pragma once

namespace WindowsLib
{
// A point in pixels, screen or client coordinates as the caller decides.
class Point
{
  public:
    int x = 0;
    int y = 0;

    Point() = default;
    Point(int xValue, int yValue)
        : x(xValue)
        , y(yValue)
    {
    }

    bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Point& other) const { return !(*this == other); }
};
}  // namespace WindowsLib
