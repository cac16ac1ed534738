/*
 * Holds the texts, menu places, editing tools and flow terms that the interface shows for each
 * package kind. Four constant row tables, for packages, solvers, flow packages and flow terms, are
 * merged on first use into one array indexed by kind, which the lookups by kind read. The menu
 * lists and the list of kinds with flow terms walk the row tables directly, because there the
 * order of the rows is the order shown. A new kind therefore needs its row at the right position,
 * and no place number is written by hand.
 */
#include "gui/model/PackageKindSeenTable.h"

#include "core/model/PackageKindTable.h"

#include <array>

namespace {

using Kind = PackageKind;

// What each "Packages" entry of the MODFLOW menu sets up for the edit of the kind's packages
// (PackageEditTools): the Tools menu's Package sub-menu, the Data menu's entries left on, the
// drawing tools turned off and the status text.
using Tools = PackageEditTools;
using PackageMenu = PackageEditTools::PackageMenu;
//                               on    +wells -wells +import layer  replace
constexpr PackageMenu kImport{true, false, false, true, false, -1};
// The layer entry is added for boundary kinds such as DRN, GHB and RIV, while HFB and CHD use
// kImport without it.
constexpr PackageMenu kImportLayer{true, false, false, true, true, -1};
// Both appending wells one by one and importing a package are offered, but not the layer entry.
constexpr PackageMenu kWells{true, true, false, true, false, -1};
constexpr PackageMenu kLayer{true, false, false, false, true, -1};
constexpr PackageMenu kNothing{true, false, false, false, false, -1};
// The first value turns the whole sub-menu off, so the other flags have no entry left to show.
// Only the Wetting row uses it.
constexpr PackageMenu kDisabled{false, false, false, false, false, -1};
// The last value differs from the -1 of the rows above: 0 actively disables the replace entry,
// where -1 leaves it in the state it had.
constexpr PackageMenu kMnw1{true, false, false, false, false, 0};
// Here the last value is 1, which enables the replace entry, so MNW1 and MNW2 set it in opposite
// ways.
constexpr PackageMenu kMnw2{true, true, false, true, false, 1};
// The entries are single bits joined with OR: 1 | 4 gives 5, which leaves DataMatrix (2) out.
constexpr unsigned kEditCopy = Tools::DataEdit | Tools::DataCopy;
// 1 | 2 | 4 gives 7, all three Data entries.
constexpr unsigned kAllData = Tools::DataEdit | Tools::DataMatrix | Tools::DataCopy;
constexpr unsigned kNoShapes = Tools::Polygon | Tools::Polyline;
// Gives 4 | 8 = 12. Rows combine it with further bits: RES adds Polyline (2) and gets 14, while
// SUB adds kNoShapes (3) and gets 15, which turns off all four tools.
constexpr unsigned kArealOff = Tools::CopyLayer | Tools::Sections;

// A package kind's tree item caption, its entry in the MODFLOW menu's "Packages" (a separator
// above the rows that say so) and the tools its edit sets up: package menu, data entries, drawing
// tools off, status text.
struct PackageRow {
    Kind kind;
    // Must not be empty in a row of this table, since hasTreeItem decides by this text alone.
    const char* treeCaption;
    bool separatorBefore;
    const char* menuText;
    // The line breaks inside the tips are part of the text and set where the tool tip wraps.
    const char* menuTip;
    // A row that gives three values leaves out the status, which then keeps its default,
    // Status::Package. Only MNW2 and RES name another one.
    PackageEditTools tools;
};

// The "Packages" sub-menu, in its order.
constexpr PackageRow kPackageRows[] = {
    {Kind::DRN, "Drain", false, "Drain (DRN)",
     "Simulates head-dependent flux boundaries. Water can only leave \nthe groundwater system through drain cells; "
     "it never re-enters the \ngroundwater system through a drain.",
     {kImportLayer, kEditCopy, 0}},
    {Kind::DRT, "Drain Return", false, "Drain with Return Flow (DRT1)",
     "Simulates drains in which some of the water from the drain can \nbe returned to the groundwater system in a "
     "different location.",
     {kImportLayer, kEditCopy, 0}},
    {Kind::EVT, "Evapotranspiration", false, "Evapotranspiration (EVT)",
     "Simulates a head-dependent flux out of the groundwater system \ndistributed over the top of the model",
     {kNothing, kAllData, kArealOff}},
    {Kind::ETS, "Evapotranspiration Segment", false, "Evapotranspiration Segment (ETS1)",
     "Simulates evapotranspiration with a user-defined relation \nbetween evapotranspiration rate and hydraulic "
     "head.",
     {kNothing, kAllData, kArealOff}},
    {Kind::FHB, "Flow and Head Boundary", false, "Flow and Head Boundary (FHB1)",
     "Simulates specified head cells and/or specified flow cells \nwhose properties can vary over time.",
     {kNothing, 0, 0}},
    {Kind::GHB, "General-Head Boundary", false, "General-Head Boundary (GHB)",
     "Simulates head-dependent flux boundaries. The flux between the boundary \nand groundwater system is "
     "proportional to the difference between the \nspecified head and the calculated head at the cell.",
     {kImportLayer, kEditCopy, 0}},
    {Kind::HFB, "Horizontal Flow Barrier", false, "Horizontal-Flow Barrier (HFB)",
     "Simulates barriers to flow such as slurry walls by reducing \nthe conductance between individual pairs of "
     "cells.",
     {kImport, kEditCopy, Tools::Polygon}},
    {Kind::MNW1, "Multi-Node Well (MNW1)", false, "Multi-Node Well (MNW1)",
     "Simulates wells that extend over several layers.",
     {kMnw1, 0, kNoShapes}},
    {Kind::MNW2, "Multi-Node Well 2 (MNW2)", false, "Multi-Node Well 2 (MNW2)",
     "Simulates wells that extend over several layers.",
     {kMnw2, 0, kNoShapes | Tools::CopyLayer, Tools::Status::AlwaysPeriod}},
    {Kind::RCH, "Recharge", false, "Recharge (RCH)",
     "Simulate a specified flux distributed over the top of the model.",
     {kNothing, kAllData, kArealOff}},
    {Kind::RIV, "River", false, "River (RIV)",
     "Simulates head-dependent flux boundaries. The specified head \nin rivers is unaffected by the interaction "
     "between the river and \nthe groundwater system.",
     {kImportLayer, kEditCopy, 0}},
    {Kind::CHD, "Time-Variant Specified Head", false, "Time-Variant Specified Head (CHD)",
     "Simulates specified head boundaries with head values \nthat can change over time.",
     {kImport, kEditCopy, 0}},
    {Kind::WEL, "Well", false, "Well (WEL)", "Simulates specified flux to individual cells.",
     {kWells, kEditCopy, 0}},
    {Kind::Wetting, "Wetting Capability", false, "Wetting Threshold",
     "BCF or LPF package uses this to reactivate \ncells that went dry during a simulation.",
     {kDisabled, kAllData, 0}},
    {Kind::RES, "Reservoir", true, "Reservoir (RES1)",
     "Simulates head-dependent flux boundaries. The area of a reservoir is a \nfunction of the speficied reservoir "
     "stages. The stages are unaffected \nby the interaction between the reservoir and the groundwater system.",
     {kLayer, kEditCopy, Tools::Polyline | kArealOff, Tools::Status::CellLocations}},
    {Kind::SFR2, "Streamflow-Routing (SFR2)", false, "Streamflow-Routing (SFR2)",
     "Simulates head-dependent flux boundaries and vertical \nunsaturated flow from stream to water table. The "
     "\nstream stage may be calculated.",
     {kLayer, kEditCopy, Tools::Polygon}},
    {Kind::STR, "Stream (STR)", false, "Stream (STR)",
     "Simulates head-dependent flux boundaries. The flow in a stream is \n routed instantaneously to downstream "
     "streams. The stream stage \nmay be calculated.",
     {kLayer, kEditCopy, Tools::Polygon}},
    {Kind::UZF, "Unsaturadted-Zone Flow", false, "Unsaturated-Zone Flow (UZF1)",
     "Simulates unsaturated-flow between the land surface and the groundwater table.",
     {kNothing, kAllData, kArealOff}},
    {Kind::LAK, "Lake", false, "Lake (LAK3)",
     "The heads in the lakes change in response to addition or removal \nof water from ground water or from "
     "surface-water sources",
     {kNothing, kEditCopy, kNoShapes}},
    {Kind::IBS, "Interbed Storage", true, "Interbed Storage (IBS)",
     "Simulates aquifer compaction and subsidence. The package does not \naccount for possible time delays "
     "between when the head is reduced \nand the compaction occurs.",
     {kNothing, kAllData, 0}},
    {Kind::SUB, "Subsidence and Compaction", false, "Subsidence (SUB)",
     "Simulates aquifer-compaction and land subsidence.",
     {kNothing, kAllData, kNoShapes | kArealOff}},
    {Kind::SWI2, "Seawater Intrusion", false, "Seawater Intrusion (SWI2)",
     "Simulates three-dimensional vertically integrated \nvariable-density groundwater flow and seawater "
     "\nintrusion in coastal multiaquifer systems.",
     {kNothing, kAllData, 0}},
};

// The "Solvers" sub-menu, in its order: a solver's entry opens its settings dialog.
struct SolverRow {
    // A kind may stand in the package rows or in the solver rows, not in both: the later table
    // would replace the whole record of the earlier one.
    Kind kind;
    bool separatorBefore;
    const char* menuText;
};

// The position in this list becomes the menu place, so DE4 gets 1 and NWT gets 6, with a separator
// above NWT.
constexpr SolverRow kSolverRows[] = {
    {Kind::DE4, false, "Direct (DE4)..."},
    {Kind::SIP, false, "Strongly Implicit Procedure (SIP)..."},
    {Kind::GMG, false, "Geometric MultiGrid (GMG)..."},
    {Kind::PCG, false, "Preconditioned Conjugate Gradient (PCG)..."},
    {Kind::PCGN, false, "PCG with Improved Nonlinear Control (PCGN)..."},
    {Kind::NWT, true, "Newton Solver (MODFLOW-NWT Only)..."},
};

// The internal flow packages as the flow choice names them (the new-model dialog, the model's
// setting table, the layer property dialog).
struct FlowRow {
    Kind kind;
    const char* flowChoice;
};

// The order of these rows has no effect on the choice list, because flowChoices sorts by the
// kinds' flowPackagePlace and only takes the text from here.
constexpr FlowRow kFlowRows[] = {
    {Kind::LPF, "Layer-Property Flow (LPF)"},
    {Kind::BCF, "Block-Centered Flow (BCF)"},
    {Kind::UPW, "Upstream Weighting (UPW)"},
};

// The boundary kinds' cell-by-cell flow terms in the order the result maps list them (a kind's
// terms side by side), each with its result map's id.
struct FlowTermRow {
    // A kind may have several rows, as STR has with the ids 10 and 11. They must stay next to each
    // other, because flowTermKinds compares a row only with the kind it added last.
    Kind kind;
    const char* caption;
    int resultId;
};

// clang-format off
constexpr FlowTermRow kFlowTermRows[] = {
    {Kind::DRN,  "Drain (Cell-by-Cell Flow)",                       6},
    {Kind::DRT,  "Drain with Return Flow (Cell-by-Cell Flow)",      7},
    {Kind::GHB,  "General Head Boundary (Cell-by-Cell Flow)",       8},
    {Kind::RIV,  "River Leakage (Cell-by-Cell Flow)",               9},
    {Kind::STR,  "STR Stream Leakage (Cell-by-Cell Flow)",          10},
    {Kind::STR,  "STR Stream Flow Out (Cell-by-Cell Flow)",         11},
    {Kind::SFR2, "SFR2 Stream Leakage (Cell-by-Cell Flow)",         200},
    {Kind::EVT,  "Evapotranspiration (Cell-by-Cell Flow)",          12},
    {Kind::ETS,  "Evapotranspiration Segments (Cell-by-Cell Flow)", 13},
    {Kind::RCH,  "Recharge (Cell-by-Cell Flow)",                    14},
};
// clang-format on

PackageKindSeen seenOf(const PackageRow& row, int menuPlace)
{
    // The flow choice and the flow terms stay empty here; seenKinds fills them in after this
    // record is stored.
    PackageKindSeen seen;
    seen.treeCaption = QString::fromLatin1(row.treeCaption);
    seen.menuText = QString::fromLatin1(row.menuText);
    seen.menuTip = QString::fromLatin1(row.menuTip);
    seen.menuPlace = menuPlace;
    seen.menuSeparatorBefore = row.separatorBefore;
    seen.editTools = row.tools;
    return seen;
}

// The tree caption and the tip stay empty, so a solver has no package item in the model tree, and
// its editing tools keep their defaults.
PackageKindSeen seenOf(const SolverRow& row, int menuPlace)
{
    PackageKindSeen seen;
    seen.menuText = QString::fromLatin1(row.menuText);
    seen.menuPlace = menuPlace;
    seen.menuSeparatorBefore = row.separatorBefore;
    return seen;
}

const std::array<PackageKindSeen, PackageKindTable::kCount>& seenKinds()
{
    // The lambda runs once, at the first call, and the array is constant from then on. References
    // handed out by of therefore stay valid until the program's static objects are destroyed.
    static const std::array<PackageKindSeen, PackageKindTable::kCount> kinds = [] {
        std::array<PackageKindSeen, PackageKindTable::kCount> table;
        // Raised before each use, so places start at 1: DRN gets 1, RES 15 and SWI2 22. A kind in
        // neither menu keeps the default 0.
        int place = 0;
        for (const PackageRow& row : kPackageRows)
            table[int(row.kind)] = seenOf(row, ++place);
        // Solvers are counted in their own sub-menu; without the reset DE4 would get place 23
        // instead of 1.
        place = 0;
        for (const SolverRow& row : kSolverRows)
            table[int(row.kind)] = seenOf(row, ++place);
        // From here on single fields are added to records already in the table. These loops must
        // follow the two above, which assign whole records and would wipe the flow terms of kinds
        // such as DRN.
        for (const FlowRow& row : kFlowRows)
            table[int(row.kind)].flowChoice = QString::fromLatin1(row.flowChoice);
        // Appending keeps the row order within a kind, so STR lists its leakage (10) before its
        // flow out (11).
        for (const FlowTermRow& row : kFlowTermRows)
            table[int(row.kind)].flowTerms.append({QString::fromLatin1(row.caption), row.resultId});
        return table;
    }();
    return kinds;
}

}  // namespace

const PackageKindSeen& PackageKindSeenTable::of(PackageKind kind)
{
    // The kind is used as an index without a range check, so it must be a real kind below
    // PackageKindTable::kCount.
    return seenKinds()[int(kind)];
}

QList<PackageKind> PackageKindSeenTable::packagesMenu()
{
    QList<PackageKind> kinds;
    for (const PackageRow& row : kPackageRows)
        kinds << row.kind;
    return kinds;
}

QList<PackageKind> PackageKindSeenTable::solversMenu()
{
    QList<PackageKind> kinds;
    for (const SolverRow& row : kSolverRows)
        kinds << row.kind;
    return kinds;
}

bool PackageKindSeenTable::hasTreeItem(PackageKind kind)
{
    return !of(kind).treeCaption.isEmpty();
}

QStringList PackageKindSeenTable::flowChoices()
{
    QStringList choices;
    // A kind that has a flow package place but no row in kFlowRows would add an empty text here;
    // the entry is not skipped, so the positions of the others hold.
    for (PackageKind kind : PackageKindTable::kindsByPlace(&PackageKindInfo::flowPackagePlace))
        choices << of(kind).flowChoice;
    return choices;
}

QList<PackageKind> PackageKindSeenTable::flowTermKinds()
{
    QList<PackageKind> kinds;
    // Takes a kind only when it differs from the last one added, which folds the two STR rows into
    // one: ten rows give nine kinds. The empty check comes first because last() needs an element.
    for (const FlowTermRow& row : kFlowTermRows)
        if (kinds.isEmpty() || kinds.last() != row.kind)
            kinds << row.kind;
    return kinds;
}
