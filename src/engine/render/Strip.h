#pragma once

#include <span>

#include "engine/render/Geometry.h"

namespace gamehost {

/// A point of a band: its middle, its full width there, its colour, and how far along the band's texture it lies.
struct StripPoint {
    Vector3 position{};
    float width = 1;
    Color color;
    float u = 0;
};

/// Adds a band through the points, flat in the plane of the xy axes, with two vertices at each point joined at
/// their corners (mitred, up to four times as wide on a sharp turn) and both faces drawn. The texture's u runs
/// with the points and its v across, 0 on the left of the way. A point on top of the one before it is skipped;
/// fewer than two points add nothing.
void AppendStrip(Geometry& geometry, std::span<const StripPoint> points);

/// The part of the whole length of the line through the points at which each lies, from 0 at the first to 1 at the
/// last; all 0 for a line of no length.
void MeasureAlong(std::span<StripPoint> points);

}  // namespace gamehost
