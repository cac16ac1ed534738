#pragma once

// The value type codes of the PRMS control entries and parameter blocks, the line end of every file
// the engine reads, and the foot the planar positions of the distance-weighting modules are written in.
namespace PrmsRecordCodes {

constexpr int Integer = 1;
constexpr int Real = 2;  // single precision
constexpr int Double = 3;
constexpr int Text = 4;
// The engine's control, parameter and data readers split lines at LF only: on a system whose text
// lines end in LF, a CR before it would stay in the names and values read (a file "prms.params\r").
#ifdef _WIN32
constexpr const char* LineEnd = "\r\n";
#else
constexpr const char* LineEnd = "\n";
#endif
constexpr double FeetPerMetre = 3.28084;

}  // namespace PrmsRecordCodes
