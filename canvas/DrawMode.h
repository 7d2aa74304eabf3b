// The canvas's drawing modes. Pointer input paints only in Default,
// CustomBrush and ShapeLines; the other values are accepted and paint nothing.
#pragma once

enum class DrawMode {
    Default = 0,      // circular brush
    CustomBrush = 1,  // brush image
    FloodFill = 2,
    Pattern = 3,
    ShapeLines = 4,  // straight lines
    Eraser = 5,
};
