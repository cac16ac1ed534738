#pragma once

#include <QString>

class ZModflowFlowVector;

// Writes the plan-view vectors of the flow vector object as the "vector" shapefile: one feature
// of three strokes (shaft and two barbs, each drawn to the head) per vector inside the region
// of interest and the thresholds, at the mid-level of its cell, with the fields "ID", "Layer",
// "Row", "Column", "VRightFace", "VFrontFace", "VLowerFace", "V" and "DataType". A threshold of
// 0 or less is off, as on the map. With worldMercator the map's projection file is written
// beside it. False when the data source, a field or a feature cannot be made.
bool writeFlowVectorShapefile(const ZModflowFlowVector& vectors, const QString& fileName, bool worldMercator);
