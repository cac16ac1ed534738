#pragma once

// The package kinds that a model reaches through a typed pointer (PackageKindTable says what
// each kind is). Kept apart so that the files naming a kind need not read the whole model.
enum class PackageKind {
    Basic, BCF, LPF, UPW, CHD, DRN, DRT, EVT, ETS, FHB, GHB, HFB, IBS, LAK, MNW1, MNW2, OC, RCH, RES,
    RIV, SFR2, STR, SUB, SWI2, UZF, WEL, GAGE, Wetting, DE4, GMG, NWT, PCG, PCGN, SIP,
};
