#pragma once

// The value type codes of the PRMS control entries and parameter blocks, their line end, and the
// foot the planar positions of the distance-weighting modules are written in.
namespace PrmsRecordCodes {

constexpr int Integer = 1;
constexpr int Real = 2;  // single precision
constexpr int Double = 3;
constexpr int Text = 4;
constexpr const char* LineEnd = "\r\n";
constexpr double FeetPerMetre = 3.28084;

}  // namespace PrmsRecordCodes
