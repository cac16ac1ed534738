#pragma once

// Damaged copies of the uzsft transport model's name file (and link options) that give a
// transport package a unit of its own: MT3D-USGS reads the stream and unsaturated-zone transport
// files (the stream file whole, the unsaturated zone's stress periods) from their types' own
// units, 19 and 7, whatever the name file gives, where the link file holds those flows. Shared by
// the import's test and the engine check.
#include "support/TextEdits.h"

namespace transportunitcases {

using testsupport::Edit;
using testsupport::replaceLine;

struct UnitCase
{
    const char* what;
    Edit nameFileEdit;                      // of uzsft_mt.nam
    int line;                               // of the refusal; 0 where the import takes the copy
    const char* refusal;                    // after "<name file>, line <line>: "
    Edit linkEdit = [](const QByteArray& text) { return text; };  // of uzsft.lmt
};

inline const UnitCase kUnitCases[] = {
    {"StreamTransportOnAFarUnit", replaceLine(8, "SFT 99999999 uzsft.sft"), 8,
     "the engine reads the SFT file from unit 19 whatever unit the name file gives it; on unit 99999999 it reads no "
     "file there, and stops"},
    {"StreamTransportOnAnotherUnit", replaceLine(8, "SFT 45 uzsft.sft"), 8,
     "the engine reads the SFT file from unit 19 whatever unit the name file gives it; on unit 45 it reads no file "
     "there, and stops"},
    {"StreamTransportOnItsOwnUnit", replaceLine(8, "SFT 19 uzsft.sft"), 0, nullptr},
    {"UnsaturatedZoneTransportOnAnotherUnit", replaceLine(7, "UZT2 45 uzsft.uzt"), 7,
     "the engine reads the UZT2 file from unit 7 whatever unit the name file gives it; on unit 45 it reads no file "
     "there, and stops"},
};

// Where the link file holds no stream flows the engine passes over the stream transport file
// ("SFT FILE WILL NOT BE USED"), on whatever unit it stands.
inline const UnitCase kUnlinkedStreams{"StreamTransportOnAnotherUnitUnlinked", replaceLine(8, "SFT 45 uzsft.sft"), 0,
                                       nullptr, replaceLine(6, "PACKAGE_FLOWS UZF")};

}  // namespace transportunitcases
