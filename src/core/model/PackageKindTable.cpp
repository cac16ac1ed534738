#include "core/model/PackageKindTable.h"

#include "core/app/XEnum.h"
#include "core/model/ModflowRunSettings.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

using Kind = PackageKind;

// Grid refinement of a kind: once, per period, and the reload afterwards.
enum Refinement : unsigned { Once = 1, PerPeriod = 2, Reloaded = 4 };
// What an edit of the kind's own data type outdates: its input file, and with it the gage file.
enum Outdating : unsigned { OwnFile = 1, GageFile = 2 };

// One row of the package-kind table: the kind and its data type, and what the named setters give;
// what a row does not set it has not (no flag, no file, no place, no refinement, ...).
struct KindRow {
    Kind kind;
    int dataType;
    const char* flag = nullptr;             // document flag
    const char* fileType = nullptr;         // name-file type and unit of the kind's input file
    int fileUnit = 0;
    const char* defaultFileName = nullptr;  // every kind that writes a file
    const char* importTypes = nullptr;      // name-file types the import reads into the kind, space-separated
    int inspectionPlace = 0;
    int treePlace = 0;
    unsigned refinement = 0;
    bool sectionOverlay = false;
    unsigned outdating = 0;

    constexpr KindRow documentFlag(const char* name) const
    {
        KindRow row = *this;
        row.flag = name;
        return row;
    }
    // The kind's name-file line: type, unit and default file name.
    constexpr KindRow inputFile(const char* type, int unit, const char* defaultName) const
    {
        KindRow row = *this;
        row.fileType = type;
        row.fileUnit = unit;
        row.defaultFileName = defaultName;
        return row;
    }
    constexpr KindRow imports(const char* types) const
    {
        KindRow row = *this;
        row.importTypes = types;
        return row;
    }
    constexpr KindRow inspectedAt(int place) const
    {
        KindRow row = *this;
        row.inspectionPlace = place;
        return row;
    }
    constexpr KindRow inTreeAt(int place) const
    {
        KindRow row = *this;
        row.treePlace = place;
        return row;
    }
    constexpr KindRow refined(unsigned how) const
    {
        KindRow row = *this;
        row.refinement = how;
        return row;
    }
    // The kind's cells drawn over the section windows.
    constexpr KindRow onSections() const
    {
        KindRow row = *this;
        row.sectionOverlay = true;
        return row;
    }
    constexpr KindRow editOutdates(unsigned what) const
    {
        KindRow row = *this;
        row.outdating = what;
        return row;
    }
};

constexpr KindRow row(Kind kind, int dataType)
{
    return KindRow{kind, dataType};
}

// The package-kind table, one row per kind in the order of PackageKind.
// clang-format off
constexpr KindRow kKindRows[] = {
    row(Kind::Basic, XEnum::MDT_BAS6).documentFlag("iBasicPackage").inputFile("BAS6", 103, "modflow.bas6"),
    row(Kind::BCF, XEnum::MDT_BCF).documentFlag("iBCFPackage").inputFile("BCF6", 104, "modflow.bcf6").imports("bcf bcf6"),
    row(Kind::LPF, XEnum::MDT_LPF).documentFlag("iLPFPackage").inputFile("LPF", 115, "modflow.lpf").imports("lpf"),
    row(Kind::UPW, XEnum::MDT_UPW).documentFlag("iUPWPackage").inputFile("UPW", 124, "modflow.upw").imports("upw"),
    row(Kind::CHD, XEnum::MDT_CHD).inputFile("CHD", 105, "modflow.chd").imports("chd")
        .inspectedAt(6).inTreeAt(1).refined(PerPeriod | Reloaded).onSections().editOutdates(OwnFile),
    row(Kind::DRN, XEnum::MDT_DRN).inputFile("DRN", 106, "modflow.drn").imports("drn")
        .inspectedAt(1).inTreeAt(2).refined(PerPeriod | Reloaded).onSections().editOutdates(OwnFile),
    row(Kind::DRT, XEnum::MDT_DRT).inputFile("DRT", 107, "modflow.drt").imports("drt")
        .inspectedAt(2).inTreeAt(3).refined(PerPeriod | Reloaded).onSections().editOutdates(OwnFile),
    row(Kind::EVT, XEnum::MDT_EVT).inputFile("EVT", 108, "modflow.evt").imports("evt")
        .inTreeAt(4).refined(PerPeriod | Reloaded).editOutdates(OwnFile),
    row(Kind::ETS, XEnum::MDT_ETS).inputFile("ETS", 109, "modflow.ets").imports("ets")
        .inTreeAt(5).refined(PerPeriod | Reloaded).editOutdates(OwnFile),
    row(Kind::FHB, XEnum::MDT_FHB).inputFile("FHB", 110, "modflow.fhb").imports("fhb")
        .inspectedAt(3).inTreeAt(6).refined(Once | PerPeriod | Reloaded).onSections().editOutdates(OwnFile),
    row(Kind::GHB, XEnum::MDT_GHB).inputFile("GHB", 111, "modflow.ghb").imports("ghb")
        .inspectedAt(4).inTreeAt(7).refined(PerPeriod | Reloaded).onSections().editOutdates(OwnFile),
    row(Kind::HFB, XEnum::MDT_HFB).inputFile("HFB6", 112, "modflow.hfb6").imports("hfb hfb6")
        .inTreeAt(8).refined(Once | Reloaded).onSections().editOutdates(OwnFile),
    row(Kind::IBS, XEnum::MDT_IBS).inputFile("IBS", 113, "modflow.ibs").imports("ibs")
        .inspectedAt(14).inTreeAt(9).refined(Once | Reloaded).editOutdates(OwnFile),
    row(Kind::LAK, XEnum::MDT_LAK).inputFile("LAK", 114, "modflow.lak").imports("lak")
        .inspectedAt(13).inTreeAt(10).refined(PerPeriod | Reloaded).onSections().editOutdates(OwnFile | GageFile),
    row(Kind::MNW1, XEnum::MDT_MNW1).inputFile("MNW1", 116, "modflow.mnw1").imports("mnw1")
        .inTreeAt(12).refined(PerPeriod | Reloaded).onSections().editOutdates(OwnFile),
    row(Kind::MNW2, XEnum::MDT_MNW2).inputFile("MNW2", 117, "modflow.mnw2").imports("mnw2")
        .inTreeAt(13).refined(Once).onSections().editOutdates(OwnFile),
    row(Kind::OC, XEnum::MDT_MODFLOW_OC).documentFlag("iOCPackage").inputFile("OC", 118, "modflow.oc"),
    row(Kind::RCH, XEnum::MDT_RCH).inputFile("RCH", 119, "modflow.rch").imports("rch")
        .inTreeAt(14).refined(PerPeriod | Reloaded).editOutdates(OwnFile),
    row(Kind::RES, XEnum::MDT_RES).inputFile("RES", 120, "modflow.res1").imports("res")
        .inspectedAt(8).inTreeAt(15).refined(Once | Reloaded).onSections().editOutdates(OwnFile),
    row(Kind::RIV, XEnum::MDT_RIV).inputFile("RIV", 121, "modflow.riv").imports("riv")
        .inspectedAt(5).inTreeAt(16).refined(PerPeriod | Reloaded).onSections().editOutdates(OwnFile),
    row(Kind::SFR2, XEnum::MDT_SFR2).inputFile("SFR", 122, "modflow.sfr2").imports("sfr")
        .inspectedAt(11).inTreeAt(19).refined(Once | PerPeriod | Reloaded).onSections().editOutdates(OwnFile | GageFile),
    row(Kind::STR, XEnum::MDT_STR).inputFile("STR", 122, "modflow.str").imports("str")
        .inspectedAt(9).inTreeAt(17).refined(PerPeriod | Reloaded).onSections().editOutdates(OwnFile),
    row(Kind::SUB, XEnum::MDT_SUB).inputFile("SUB", 127, "modflow.sub").imports("sub")
        .inspectedAt(12).inTreeAt(20).refined(Once | Reloaded).editOutdates(OwnFile),
    row(Kind::SWI2, XEnum::MDT_SWI2).inputFile("SWI2", 123, "modflow.swi").imports("swi2")
        .inspectedAt(10).inTreeAt(18).refined(Once | Reloaded).editOutdates(OwnFile),
    row(Kind::UZF, XEnum::MDT_UZF).inputFile("UZF", 125, "modflow.uzf").imports("uzf")
        .inTreeAt(11).refined(Once | PerPeriod | Reloaded).editOutdates(OwnFile),
    row(Kind::WEL, XEnum::MDT_WEL).inputFile("WEL", 126, "modflow.wel").imports("wel")
        .inspectedAt(7).inTreeAt(21).refined(PerPeriod | Reloaded).onSections().editOutdates(OwnFile),
    row(Kind::GAGE, XEnum::MDT_GAGE).inputFile("GAGE", 129, "modflow.gage"),
    row(Kind::Wetting, XEnum::MDT_WETDRY).documentFlag("iWettingPackage").inTreeAt(22),
    row(Kind::DE4, XEnum::MDT_DE4).inputFile("DE4", 504, "modflow.de4").imports("de4"),
    row(Kind::GMG, XEnum::MDT_GMG).inputFile("GMG", 503, "modflow.gmg").imports("gmg"),
    row(Kind::NWT, XEnum::MDT_NWT).inputFile("NWT", 506, "modflow.nwt").imports("nwt"),
    row(Kind::PCG, XEnum::MDT_PCG).inputFile("PCG", 501, "modflow.pcg").imports("pcg"),
    row(Kind::PCGN, XEnum::MDT_PCGN).inputFile("PCGN", 505, "modflow.pcgn").imports("pcgn"),
    row(Kind::SIP, XEnum::MDT_SIP).inputFile("SIP", 502, "modflow.sip").imports("sip"),
};
// clang-format on
static_assert(std::size(kKindRows) == PackageKindTable::kCount, "one row per package kind");

constexpr bool rowsInKindOrder()
{
    for (int i = 0; i < int(std::size(kKindRows)); ++i)
        if (int(kKindRows[i].kind) != i)
            return false;
    return true;
}
static_assert(rowsInKindOrder(), "the rows in the order of PackageKind");

// What the model calls a kind's packages: the name its logs and progress texts give ("Well
// (WEL)") and the description that heads the package's sections of the build and import logs
// ("Modflow Well Package"). They are the model's own words and never translated: the model keeps
// its packages, and with them the lines of the name file it writes, in the order of their names.
struct NameRow {
    Kind kind;
    const char* name;
    const char* description;
};

// clang-format off
constexpr NameRow kNameRows[] = {
    {Kind::Basic, "Basic (BAS6)",                               "Modflow Basic Package"},
    {Kind::BCF,   "Block-Centered Flow (BCF6)",                 "Modflow Block-Centered Flow Package"},
    {Kind::LPF,   "Layer-Property Flow (LPF)",                  "Modflow Layer-Property Flow Package"},
    {Kind::UPW,   "Upstream Weighting (UPW)",                   "Modflow Upstream Weighting Package"},
    {Kind::CHD,   "Time-Variant Specified Head (CHD)",          "Modflow Time-Variant Specified Head Package"},
    {Kind::DRN,   "Drain (DRN)",                                "Modflow Drain Package"},
    {Kind::DRT,   "Drain Return (DRT1)",                        "Modflow Drain Return Package"},
    {Kind::EVT,   "Evapotranspiration (EVT)",                   "Modflow Evapotranspiration Package"},
    {Kind::ETS,   "Evapotranspiration Segments (ETS)",          "Modflow Evapotranspiration Segments Package"},
    {Kind::FHB,   "Flow and Head Boundary (FHB)",               "Modflow Flow and Head Boundary Package"},
    {Kind::GHB,   "General-Head Boundary (GHB)",                "Modflow General-Head Boundary Package"},
    {Kind::HFB,   "Horizontal Flow Barrier (HFB6)",             "Modflow Horizontal Flow Barrier Package"},
    {Kind::IBS,   "Interbed Storage (IBS)",                     "Modflow Interbed Storage Package"},
    {Kind::LAK,   "Lake (LAK3)",                                "Modflow Lake Package"},
    {Kind::MNW1,  "Multi-Node Well (MNW1)",                     "Modflow Multi-Node Drawdown-Limited Well Package"},
    {Kind::MNW2,  "Multi-Node Well 2 (MNW2)",                   "Modflow Multi-Node Well 2 (MNW2) Package"},
    {Kind::OC,    "Output Control (OC)",                        "Modflow Output Control Options"},
    {Kind::RCH,   "Recharge (RCH)",                             "Modflow Recharge Package"},
    {Kind::RES,   "Reservoir (RES)",                            "Modflow Reservoir Package"},
    {Kind::RIV,   "River (RIV)",                                "Modflow River Package"},
    {Kind::SFR2,  "Streamflow-Routing (SFR2)",                  "Modflow Streamflow-Routing (SFR2) Package"},
    {Kind::STR,   "Stream (STR)",                               "Modflow Stream (STR) Package"},
    {Kind::SUB,   "Subsidence (SUB)",                           "Modflow Subsidence Package"},
    {Kind::SWI2,  "Seawater Intrusion (SWI2)",                  "Modflow Seawater Intrusion 2 Package"},
    {Kind::UZF,   "Unsaturated-Zone Flow (UZF1)",               "Modflow Unsaturated-Zone Flow Package"},
    {Kind::WEL,   "Well (WEL)",                                 "Modflow Well Package"},
    {Kind::GAGE,  "Gage (GAGE)",                                "Modflow Gage Package"},
    {Kind::DE4,   "Direct (DE4)",                               "Modflow Direct Solver Package"},
    {Kind::GMG,   "Geometric MultiGrid (GMG)",                  "Modflow Geometric Multigrid Solver Package"},
    {Kind::NWT,   "Newton Solver (MODFLOW-NWT Only)",           "Modflow Newton Solver Package"},
    {Kind::PCG,   "Preconditioned Conjugate Gradient (PCG)",    "Modflow Preconditioned Conjugate-Gradient Solver Package"},
    {Kind::PCGN,  "PCG with Improved Nonlinear Control (PCGN)",
                  "Modflow Preconditioned Conjugate Gradient Solver with Improved Nonlinear Control Package"},
    {Kind::SIP,   "Strongly Implicit Procedure (SIP)",          "Modflow Strongly Implicit Procedure Package"},
};
// clang-format on

// The kinds that write a PEST template beside their input file, and its name.
struct TemplateKindRow {
    Kind kind;
    const char* templateFileName;
};

// clang-format off
constexpr TemplateKindRow kTemplateKindRows[] = {
    {Kind::BCF,  "pest.bcf6"}, {Kind::LPF,  "pest.lpf"},  {Kind::UPW, "pest.upw"},  {Kind::DRN, "pest.drn"},
    {Kind::DRT,  "pest.drt"},  {Kind::EVT,  "pest.evt"},  {Kind::ETS, "pest.ets"},  {Kind::GHB, "pest.ghb"},
    {Kind::HFB,  "pest.hfb6"}, {Kind::IBS,  "pest.ibs"},  {Kind::LAK, "pest.lak"},  {Kind::RCH, "pest.rch"},
    {Kind::RES,  "pest.res1"}, {Kind::RIV,  "pest.riv"},  {Kind::SFR2, "pest.sfr2"}, {Kind::STR, "pest.str"},
    {Kind::SUB,  "pest.sub"},  {Kind::SWI2, "pest.swi"},  {Kind::UZF, "pest.uzf"},  {Kind::WEL, "pest.wel"},
};
// clang-format on

// The list packages' own columns: the data-tool name of whole records, the whole numbers of
// item 2 before its options (the values of a line come from the record's field table), the type
// the engine requires of the file's list parameters, and the name of item 2's first count, the
// most records a stress period may hold active, with what it counts; the fields of a record
// (counted from 1, layer, row and column first) that a list's SFAC scales, as the engine's list
// reader takes its lists (HFB's barriers by their own reader, which does the same).
struct ListKindRow {
    Kind kind;
    const char* cellsEntryName;
    int importHeaderCountFields;
    const char* parameterType;
    const char* activeCountName;
    const char* activeRecords;
    int firstScaledField;
    int lastScaledField;
};

// clang-format off
constexpr ListKindRow kListKindRows[] = {
    {Kind::CHD, "CHD Cells", 1, "CHD", "MXACTC", "constant-head cells", 4, 5},
    {Kind::DRN, "Drains",    2, "DRN", "MXACTD", "drains",              5, 5},
    {Kind::DRT, "Drains",    4, "DRT", "MXADRT", "drains",              5, 5},
    {Kind::GHB, "GHB Cells", 2, "GHB", "MXACTB", "general-head cells",  5, 5},
    {Kind::HFB, "HFB Cells", 3, "HFB", "MXFB",   "barriers",            6, 6},
    {Kind::RIV, "Rivers",    2, "RIV", "MXACTR", "river cells",         5, 5},
    {Kind::WEL, "Wells",     2, "Q",   "MXACTW", "wells",               4, 4},
};
// clang-format on

// A list package's cell file: the title of its first line (its upper case marks the file), what
// its count line counts, the refusal of an unmarked file in the context it is translated in, the
// subject and patterns of its file filters, and for a few kinds the comment after the first data
// line (otherwise made of the record's fields) or a package option's name on its own line.
struct CellFileKindRow {
    Kind kind;
    const char* title;
    const char* counted;
    const char* refusalContext;
    const char* refusal;
    const char* subject;
    const char* patterns;
    const char* columns = nullptr;
    const char* option = nullptr;
};

// clang-format off
constexpr CellFileKindRow kCellFileKindRows[] = {
    {Kind::CHD,  "#CHDCells",   "CHD cell instances",   "ZModflowCHDPackage",
     QT_TRANSLATE_NOOP("ZModflowCHDPackage", "The file does not contain CHD data."),   "CHD Cells",   "*.CHDCells"},
    {Kind::DRN,  "#DrainCells", "drain cell instances", "ZModflowDRNPackage",
     QT_TRANSLATE_NOOP("ZModflowDRNPackage", "The file does not contain drain data."), "Drain Cells", "*.DRNCells"},
    {Kind::DRT,  "#DRTCELLS",   "drain cell instances", "ZModflowDRTPackage",
     QT_TRANSLATE_NOOP("ZModflowDRTPackage", "The file does not contain drain data."), "Drain Cells", "*.DRTCells",
     nullptr, "IsReturnFlowActivated"},
    {Kind::GHB,  "#GHBCells",   "GHB cell instances",   "ZModflowGHBPackage",
     QT_TRANSLATE_NOOP("ZModflowGHBPackage", "The file does not contain general-head boundary data."), "GHB Cells", "*.GHBCells"},
    {Kind::HFB,  "#HFBCells",   "HFB cell instances",   "ZModflowHFBPackage",
     QT_TRANSLATE_NOOP("ZModflowHFBPackage", "The file does not contain HFB data."),   "HFB Cells",   "*.HFBCells",
     "-- Layer row column direction Hydchr parameterNumber"},
    {Kind::MNW1, "#MNW1Cells",  "MNW1 cell instances",  "ZModflowListPackage",
     QT_TRANSLATE_NOOP("ZModflowListPackage", "The file does not contain MNW1 data."), "MNW1 Cells",  "*.MNW1Cells"},
    {Kind::RIV,  "#RiverCells", "river cell instances", "ZModflowRIVPackage",
     QT_TRANSLATE_NOOP("ZModflowRIVPackage", "The file does not contain river data."), "River Cells", "*.RIVCells"},
    {Kind::WEL,  "#Wells",      "wells",                "ZModflowWELPackage",
     QT_TRANSLATE_NOOP("ZModflowWELPackage", "The file does not contain well data."),  "Wells",       "*.WELCells"},
};
// clang-format on

// The record files of the kinds that are not list packages (their files' own layout is their
// packages'): the subject and patterns of the file filters.
struct RecordFileKindRow {
    Kind kind;
    const char* subject;
    const char* patterns;
};

constexpr RecordFileKindRow kRecordFileKindRows[] = {
    {Kind::RES, "Reservior Cells", "*.RESCells"},
    {Kind::SFR2, "Stream Cells", "*.SFR2Cells"},
    {Kind::STR, "Stream Cells", "*.STRCells"},
};

// The array formats a kind's arrays are exported to, in the order the data tools offer them.
using Format = ExchangeFormat;
constexpr Format::Kind kArealArrays[] = {Format::Matrix2D, Format::ModflowArray2D, Format::SurferGrid, Format::PointCsv,
                                         Format::AsciiRaster};
constexpr Format::Kind kArealArraysWithShapefile[] = {Format::Matrix2D, Format::ModflowArray2D, Format::SurferGrid,
                                                      Format::PointCsv, Format::AsciiRaster, Format::Shapefile};
constexpr Format::Kind kLayeredArrays[] = {Format::Matrix2D, Format::ModflowArray2D, Format::ModflowArray3D,
                                           Format::SurferGrid, Format::PointCsv, Format::AsciiRaster};

struct ExportFormatKindRow {
    Kind kind;
    const Format::Kind* formats;
    int count;
};

template <int N>
constexpr ExportFormatKindRow exportsTo(Kind kind, const Format::Kind (&formats)[N])
{
    return ExportFormatKindRow{kind, formats, N};
}

constexpr ExportFormatKindRow kExportFormatKindRows[] = {
    exportsTo(Kind::ETS, kArealArrays), exportsTo(Kind::EVT, kArealArrays),  exportsTo(Kind::IBS, kLayeredArrays),
    exportsTo(Kind::LAK, kLayeredArrays), exportsTo(Kind::RCH, kArealArrays), exportsTo(Kind::SUB, kArealArrays),
    exportsTo(Kind::SWI2, kArealArrays), exportsTo(Kind::UZF, kArealArraysWithShapefile),
};

// How the flows of a kind meet the transport model's sink/source mixing (SSM): they carry solute
// into or out of the model (the transport inspection then asks for SSM), and an edit of the
// kind's data outdates the SSM input file and, for streams, the stream-transport file. UZF
// carries solute but reaches the SSM file only through the mixing package's own UZF options.
enum Mixing : unsigned { CarriesSolute = 1, OutdatesMixing = 2, OutdatesStreamTransport = 4, ConcentrationPerCell = 8 };

// The kind's source type (ITYPE) in the SSM file's point-source list, 0 for the kinds whose
// concentrations are areal arrays; ConcentrationPerCell marks the kinds whose cells keep the
// concentrations the SSM import reads for that type.
struct SinkSourceKindRow {
    Kind kind;
    unsigned mixing;
    int sourceType;
};

constexpr unsigned kCarriesAndOutdates = CarriesSolute | OutdatesMixing;
constexpr unsigned kPointSource = CarriesSolute | OutdatesMixing | ConcentrationPerCell;

// clang-format off
constexpr SinkSourceKindRow kSinkSourceKindRows[] = {
    {Kind::CHD,  kCarriesAndOutdates, 1},
    {Kind::DRN,  kCarriesAndOutdates, 0},
    {Kind::DRT,  kPointSource,        28},
    {Kind::EVT,  kCarriesAndOutdates, 0},
    {Kind::ETS,  kCarriesAndOutdates, 0},
    {Kind::FHB,  kPointSource,        23},
    {Kind::GHB,  kPointSource,        5},
    {Kind::LAK,  kCarriesAndOutdates, 26},
    {Kind::MNW1, kPointSource,        27},
    {Kind::MNW2, kPointSource,        27},
    {Kind::RCH,  kCarriesAndOutdates, 0},
    {Kind::RES,  kPointSource,        22},
    {Kind::RIV,  kPointSource,        4},
    {Kind::SFR2, kPointSource | OutdatesStreamTransport, 30},
    {Kind::STR,  kPointSource,        21},
    {Kind::UZF,  CarriesSolute,       0},
    {Kind::WEL,  kPointSource,        2},
};
// clang-format on

// The internal flow packages in the order of the model's PrimaryFlowPackage, and whether the
// kind's file carries the wetting settings (IWDFLG): an edit of them outdates it.
// The package's name says which file the import failed to read.
struct FlowKindRow {
    Kind kind;
    bool rewetting;
    const char* packageName;
};

constexpr FlowKindRow kFlowPackageKinds[] = {
    {Kind::LPF, true, "Layer-Property Flow Package"},
    {Kind::BCF, true, "Block-Centered Flow Package"},
    {Kind::UPW, false, "Upstream Weighting Package"},
};
static_assert(kFlowPackageKinds[ModflowRunSettings::LpfFlowPackage].kind == Kind::LPF &&
                  kFlowPackageKinds[ModflowRunSettings::BcfFlowPackage].kind == Kind::BCF &&
                  kFlowPackageKinds[ModflowRunSettings::UpwFlowPackage].kind == Kind::UPW,
              "the flow kinds in the order the model numbers them");

// The kinds whose packages are areal arrays over the grid's top (ZModflowArealPackage).
constexpr Kind kArealArrayKinds[] = {Kind::EVT, Kind::ETS, Kind::RCH, Kind::UZF};

// The boundary kinds (ZModflowFlowPackage). They are drawn with shapes, and so is the array of
// one kind beside them, the wetting thresholds.
constexpr Kind kBoundaryKinds[] = {Kind::CHD, Kind::DRN, Kind::DRT, Kind::EVT, Kind::ETS, Kind::FHB, Kind::GHB,
                                   Kind::HFB, Kind::IBS, Kind::LAK, Kind::MNW1, Kind::MNW2, Kind::RCH, Kind::RES,
                                   Kind::RIV, Kind::SFR2, Kind::STR, Kind::SUB, Kind::SWI2, Kind::UZF, Kind::WEL};
constexpr Kind kOtherShapeKinds[] = {Kind::Wetting};

// The boundary kinds whose "Modify Data" offers a choice of period.
constexpr Kind kModifyPeriodKinds[] = {Kind::CHD, Kind::DRN, Kind::DRT, Kind::GHB, Kind::MNW2, Kind::RIV, Kind::WEL};

// The solvers: their import selects them as the model's solver, and they have no tree item.
constexpr Kind kSolverKinds[] = {Kind::DE4, Kind::GMG, Kind::NWT, Kind::PCG, Kind::PCGN, Kind::SIP};

QString textOrEmpty(const char* text)
{
    return text ? QString::fromLatin1(text) : QString();
}

PackageKindInfo kindInfoOf(const KindRow& row)
{
    PackageKindInfo info;
    info.dataType = row.dataType;
    info.flag = textOrEmpty(row.flag);
    info.fileType = textOrEmpty(row.fileType);
    info.fileUnit = row.fileUnit;
    info.defaultFileName = textOrEmpty(row.defaultFileName);
    info.importTypes = textOrEmpty(row.importTypes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    info.inspectionPlace = row.inspectionPlace;
    info.treePlace = row.treePlace;
    info.refinedOnce = row.refinement & Once;
    info.refinedPerPeriod = row.refinement & PerPeriod;
    info.reloadedAfterRefinement = row.refinement & Reloaded;
    info.sectionOverlay = row.sectionOverlay;
    info.outdatedByOwnData = row.outdating & OwnFile;
    info.outdatesGage = row.outdating & GageFile;
    return info;
}

void addListColumns(PackageKindInfo& info, const ListKindRow& row)
{
    info.cellsEntryName = QString::fromLatin1(row.cellsEntryName);
    info.importHeaderCountFields = row.importHeaderCountFields;
    info.listParameterType = QString::fromLatin1(row.parameterType);
    info.activeCountName = QString::fromLatin1(row.activeCountName);
    info.activeRecords = QString::fromLatin1(row.activeRecords);
    info.firstScaledListField = row.firstScaledField;
    info.lastScaledListField = row.lastScaledField;
}

void addCellFileColumns(PackageKindInfo& info, const CellFileKindRow& row)
{
    info.cellFileTitle = QString::fromLatin1(row.title);
    info.cellFileCounted = QString::fromLatin1(row.counted);
    info.cellFileRefusalContext = row.refusalContext;
    info.cellFileRefusal = row.refusal;
    info.cellFileSubject = QString::fromLatin1(row.subject);
    info.cellFilePatterns = QString::fromLatin1(row.patterns);
    info.cellFileColumns = textOrEmpty(row.columns);
    info.cellFileOption = textOrEmpty(row.option);
    info.layerCellFile = true;
}

void addSinkSourceColumns(PackageKindInfo& info, const SinkSourceKindRow& row)
{
    info.sinkSource = row.mixing & CarriesSolute;
    info.outdatesTransportMixing = row.mixing & OutdatesMixing;
    info.outdatesStreamTransport = row.mixing & OutdatesStreamTransport;
    info.sinkSourceType = row.sourceType;
    info.concentrationPerCell = row.mixing & ConcentrationPerCell;
}

std::array<PackageKindInfo, PackageKindTable::kCount>& packageKinds()
{
    static std::array<PackageKindInfo, PackageKindTable::kCount> kinds = [] {
        std::array<PackageKindInfo, PackageKindTable::kCount> table;
        for (const KindRow& row : kKindRows)
            table[int(row.kind)] = kindInfoOf(row);
        for (const NameRow& row : kNameRows) {
            table[int(row.kind)].name = QString::fromLatin1(row.name);
            table[int(row.kind)].description = QString::fromLatin1(row.description);
        }
        for (const TemplateKindRow& row : kTemplateKindRows)
            table[int(row.kind)].templateFileName = QString::fromLatin1(row.templateFileName);
        for (const ListKindRow& row : kListKindRows)
            addListColumns(table[int(row.kind)], row);
        for (const CellFileKindRow& row : kCellFileKindRows)
            addCellFileColumns(table[int(row.kind)], row);
        for (const RecordFileKindRow& row : kRecordFileKindRows) {
            table[int(row.kind)].cellFileSubject = QString::fromLatin1(row.subject);
            table[int(row.kind)].cellFilePatterns = QString::fromLatin1(row.patterns);
        }
        for (const ExportFormatKindRow& row : kExportFormatKindRows)
            table[int(row.kind)].exportFormats = QList<Format::Kind>(row.formats, row.formats + row.count);
        for (const SinkSourceKindRow& row : kSinkSourceKindRows)
            addSinkSourceColumns(table[int(row.kind)], row);
        for (Kind kind : kBoundaryKinds) {
            table[int(kind)].boundary = true;
            table[int(kind)].takesShapes = true;
        }
        for (Kind kind : kOtherShapeKinds)
            table[int(kind)].takesShapes = true;
        for (Kind kind : kModifyPeriodKinds)
            table[int(kind)].modifyOffersPeriod = true;
        int flowPlace = 0;
        for (const FlowKindRow& row : kFlowPackageKinds) {
            table[int(row.kind)].flowPackagePlace = ++flowPlace;
            table[int(row.kind)].flowRewetting = row.rewetting;
            table[int(row.kind)].flowPackageName = QString::fromLatin1(row.packageName);
        }
        for (Kind kind : kArealArrayKinds)
            table[int(kind)].arealArrays = true;
        for (Kind kind : kSolverKinds)
            table[int(kind)].solver = true;
        return table;
    }();
    return kinds;
}

}  // namespace

const PackageKindInfo& PackageKindTable::info(PackageKind kind)
{
    return packageKinds()[int(kind)];
}

const PackageKindInfo& PackageKindTable::infoOfType(int dataType)
{
    static const PackageKindInfo none;
    PackageKind kind;
    return kindOfType(dataType, kind) ? info(kind) : none;
}

QList<PackageKind> PackageKindTable::kindsWhere(
    const std::function<bool(const PackageKindInfo&)>& test)
{
    QList<PackageKind> kinds;
    for (int i = 0; i < kCount; ++i)
        if (test(packageKinds()[i]))
            kinds << PackageKind(i);
    return kinds;
}

QList<PackageKind> PackageKindTable::kindsByPlace(int PackageKindInfo::*place)
{
    QList<PackageKind> kinds = kindsWhere([place](const PackageKindInfo& row) { return row.*place > 0; });
    std::stable_sort(kinds.begin(), kinds.end(), [place](PackageKind a, PackageKind b) {
        return info(a).*place < info(b).*place;
    });
    return kinds;
}

bool PackageKindTable::kindOfImportType(const QString& type, PackageKind& kind)
{
    for (int i = 0; i < kCount; ++i) {
        if (packageKinds()[i].importTypes.contains(type)) {
            kind = PackageKind(i);
            return true;
        }
    }
    return false;
}

bool PackageKindTable::kindOfType(int dataType, PackageKind& kind)
{
    for (int i = 0; i < kCount; ++i) {
        if (packageKinds()[i].dataType == dataType) {
            kind = PackageKind(i);
            return true;
        }
    }
    return false;
}

QList<PackageKind> PackageKindTable::flowPackageKinds()
{
    return kindsWhere([](const PackageKindInfo& info) { return info.flowPackagePlace > 0; });
}

bool PackageKindTable::flowPackageKind(int primaryFlowPackage, PackageKind& kind)
{
    const QList<PackageKind> flowKinds = kindsByPlace(&PackageKindInfo::flowPackagePlace);
    if (primaryFlowPackage < 0 || primaryFlowPackage >= flowKinds.size())
        return false;
    kind = flowKinds.at(primaryFlowPackage);
    return true;
}

void PackageKindTable::registerFactory(PackageKind kind, const PackageKindInfo::Factory& create)
{
    packageKinds()[int(kind)].create = create;
}
