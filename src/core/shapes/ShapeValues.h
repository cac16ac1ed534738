#pragma once

// Conventions shared by the polylines, polygons and their vertex entries.
namespace ShapeValues {

// A value list entry that holds no value; as an int, an unset attribute.
constexpr double noValue = -999999999.0;
constexpr int unsetInt = -999999999;

// The transport model's species slots: per-species lists are built or padded to this length.
constexpr int speciesSlots = 100;

}  // namespace ShapeValues
