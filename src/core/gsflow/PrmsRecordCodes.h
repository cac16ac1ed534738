#pragma once

// The value type codes of the PRMS control entries and parameter blocks, and their line end.
namespace PrmsRecordCodes {

constexpr int Integer = 1;
constexpr int Real = 2;  // single precision
constexpr int Double = 3;
constexpr int Text = 4;
constexpr const char* LineEnd = "\r\n";

}  // namespace PrmsRecordCodes
