/*
 * Finds constant-head cells whose head leaves no saturated thickness in a layer the engine tests,
 * and refuses them with a ModflowReadError. Readers leave notes through noteStartingHeads,
 * noteChdPeriod and noteFhbCell, with thicknessOf choosing the test and leavesDry applying it.
 * checkNoted then weighs the notes against each other: a starting head counts where neither CHD's
 * first period nor FHB sets the cell, a CHD head where FHB does not. The notes sit in the basic
 * package's check and are emptied before the verdict. importAlone builds the same notes from one
 * file and the stored packages.
 */
#include "core/packages/flow/ConstantHeadDryCheck.h"

#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/PackageKind.h"
#include "core/model/PackageKindTable.h"
#include "core/model/PackageModelServices.h"
#include "core/model/StressPeriod.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/basic/ZModflowBasicPackage.h"
#include "core/packages/chd/ZModflowCHDPackage.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"
#include "core/model/ZModflowData.h"

#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

// Whether the model's engine files hold the package of the name-file type: its name file's entry
// where the name file was read in this session (a model's import, and a file imported alone after
// it), else the model's own package in use (a file imported alone in a later session).
bool listed(const ConstantHeadDryCheck::CheckedModel& model, const char* type)
{
    const ModflowFileModel& files = model.files;
    if (files.GetInputFileByType(QStringLiteral("bas6")))
        return files.GetInputFileByType(QLatin1String(type)) != nullptr;
    PackageKind kind{};
    if (!PackageKindTable::kindOfImportType(QLatin1String(type), kind))
        return false;
    // A flow package is judged by the run settings' primary flow package, not by its Active flag:
    // with LPF chosen there, "bcf6" is not listed even if a BCF package is active.
    if (PackageKindTable::info(kind).flowPackagePlace > 0) {
        PackageKind flow{};
        return PackageKindTable::flowPackageKind(model.runSettings.PrimaryFlowPackage, flow) && flow == kind;
    }
    const ZModflowPackage* package = model.packages.typedPackage(kind);
    return package && package->Active;
}

QString cellText(int layer, int row, int column)
{
    // Indices count from 0 inside the program and from 1 in messages: layer 0, row 4, column 9
    // reads [1, 5, 10].
    return QStringLiteral("[%1, %2, %3]").arg(layer + 1).arg(row + 1).arg(column + 1);
}

// The files that may set another head than the starting one, and that set none at this cell.
QString noOtherHeadText(bool chd, bool fhb)
{
    if (chd && fhb)
        return QStringLiteral("neither the CHD file's first stress period nor the FHB file sets another head there, "
                              "and ");
    if (chd)
        return QStringLiteral("the CHD file's first stress period sets no other head there, and ");
    if (fhb)
        return QStringLiteral("the FHB file sets no other head there, and ");
    return {};
}

// The head the engine gives a CHD cell at a fraction of its period, in single precision.
float chdHeadAt(const ConstantHeadDryCheck::ChdCell& cell, float fraction)
{
    // Both heads are narrowed to float before the subtraction, so the rounding is that of single
    // precision. SHEAD 100 and EHEAD 90 at fraction 0.25 give 100 + (-10) * 0.25 = 97.5.
    const float start = float(cell.shead);
    return start + (float(cell.ehead) - start) * fraction;
}

QString chdHeadsText(const ConstantHeadDryCheck::ChdCell& cell)
{
    return QStringLiteral("SHEAD %1, EHEAD %2%3")
        .arg(cell.shead)
        .arg(cell.ehead)
        .arg(cell.records > 1 ? QStringLiteral(", the sums of its %1 records").arg(cell.records) : QString());
}

}  // namespace

// The members are references into the model behind the package, so a CheckedModel must not outlive
// that model; it is meant to be built for a call and dropped.
ConstantHeadDryCheck::CheckedModel::CheckedModel(const ZModflowPackage& package)
    : grid(package.grid()),
      packages(package.packageSet()),
      runSettings(package.runSettings()),
      files(package.engineFiles())
{
}

ConstantHeadDryCheck::CheckedModel::CheckedModel(const ZModflowData& model)
    : grid(model.grid()), packages(model.packageSet()), runSettings(model.runSettings()), files(model.engineFiles())
{
}

ConstantHeadDryCheck::Thickness ConstantHeadDryCheck::thicknessOf(const CheckedModel& model, int layer)
{
    const ZModflowDiscretization* dis = model.grid.discretization;
    // No grid or a layer outside it counts as not tested, which makes leavesDry return false
    // before it touches the discretization.
    if (!dis || layer < 0 || layer >= dis->layers.size())
        return Thickness::NotTested;
    // The import keeps LPF's convertible types as 3 and a THICKSTRT layer's as read (below 0).
    const int type = dis->layers.at(layer).LAYTYP;
    // LPF is asked first and its answer is final. Its types above 0 are convertible; 0 and the
    // negative THICKSTRT types are not tested.
    if (listed(model, "lpf"))
        return type > 0 ? Thickness::HeadBelowTop : Thickness::NotTested;
    // BCF tests types 1 and 3 alone. Type 1 takes the head without the cell's top as a limit, so
    // it must not be merged with type 3.
    if (listed(model, "bcf6"))
        return type == 3 ? Thickness::HeadBelowTop : type == 1 ? Thickness::Head : Thickness::NotTested;
    return Thickness::NotTested;
}

bool ConstantHeadDryCheck::leavesDry(const CheckedModel& model, Thickness thickness, int layer, int row, int column,
                                     double head)
{
    // This return also guards the dereference below, because thicknessOf gives NotTested without a
    // discretization. A caller that passes another value of its own, as noteStartingHeads does,
    // must have a grid.
    if (thickness == Thickness::NotTested)
        return false;
    const ZModflowDiscretization* dis = model.grid.discretization;
    const float top = float(dis->GetCellTop(column, row, layer));
    const float bottom = float(dis->GetCellBottom(column, row, layer));
    // A grid without its elevations (none stored) gives no thickness to judge.
    if (!std::isfinite(bottom))
        return false;
    // With bottom 97 and top 107, a head of 120 is cut to 107 and leaves 10, a head of 98 leaves
    // 1, and a head of exactly 97 leaves 0 and counts as dry. Under Thickness::Head the 120 stays
    // and leaves 23.
    const float saturatedTop = thickness == Thickness::Head ? float(head) : std::min(float(head), top);
    return saturatedTop - bottom <= 0.0f;
}

QString ConstantHeadDryCheck::bottomText(const CheckedModel& model, Thickness thickness, int layer, int row,
                                         int column)
{
    const ZModflowDiscretization* dis = model.grid.discretization;
    // The elevations go through float so that the message shows the values leavesDry compared. The
    // top is left out for Thickness::Head, where it plays no part in the test.
    return QStringLiteral("the cell's bottom %1%2 in convertible layer %3")
        .arg(double(float(dis->GetCellBottom(column, row, layer))))
        .arg(thickness == Thickness::Head
                 ? QString()
                 : QStringLiteral(" (top %1)").arg(double(float(dis->GetCellTop(column, row, layer)))))
        .arg(layer + 1);
}

ConstantHeadDryCheck* ConstantHeadDryCheck::ofImport(const CheckedModel& model)
{
    auto* basic = model.packages.packageAs<ZModflowBasicPackage>(PackageKind::Basic);
    return basic ? &basic->constantHeads() : nullptr;
}

void ConstantHeadDryCheck::clear()
{
    *this = ConstantHeadDryCheck();
}

qint64 ConstantHeadDryCheck::keyOf(const CheckedModel& model, int layer, int row, int column)
{
    // One number per cell lets the notes from the basic, CHD and FHB files be matched in sets. The
    // grid takes column, row, layer, the reverse of the order used in this class.
    return model.grid.GetCellIndex3D(column, row, layer);
}

void ConstantHeadDryCheck::noteStartingHeads(const CheckedModel& model, QTextStream* in, int layer,
                                             const QList<double>& ibound, const QList<double>& heads, int firstValue)
{
    const int ncol = model.grid.GetNumberOfColumns();
    // The shorter of the two lists ends the loop, and a grid without columns ends it before the
    // division by ncol.
    for (int i = 0; ncol > 0 && i < ibound.size() && i < heads.size(); ++i) {
        // The values run row by row: with 10 columns, index 23 is row 2, column 3, both from 0.
        const int row = i / ncol, column = i % ncol;
        // The layer's type is read later, with the flow file: the wider test of the two is kept.
        if (ibound.at(i) < 0 && leavesDry(model, Thickness::HeadBelowTop, layer, row, column, heads.at(i)))
            m_startingHeads.append({layer, row, column, ibound.at(i), heads.at(i),
                                    in ? ZModflowUtility::arrayValueLocation(*in, firstValue + i) : QString()});
    }
}

QString ConstantHeadDryCheck::startingHeadProblem(const CheckedModel& model, const StartingHead& start,
                                                  bool withBoundaries)
{
    // The cell was noted with the wider test, before its layer type was known. Here the real type
    // decides, so a noted cell of a confined layer drops out with an empty text.
    const Thickness thickness = thicknessOf(model, start.layer);
    if (!leavesDry(model, thickness, start.layer, start.row, start.column, start.head))
        return {};
    return QStringLiteral("the constant-head cell %1 (IBOUND %2) starts at head %3, leaving no saturated thickness "
                          "above %4; %5%6")
        .arg(cellText(start.layer, start.row, start.column))
        .arg(start.ibound)
        .arg(start.head)
        .arg(bottomText(model, thickness, start.layer, start.row, start.column))
        .arg(withBoundaries ? noOtherHeadText(listed(model, "chd"), listed(model, "fhb")) : QString())
        .arg(QLatin1String(kEngineStops));
}

void ConstantHeadDryCheck::checkStartingHeads(const CheckedModel& model)
{
    const ConstantHeadDryCheck* check = ofImport(model);
    // With CHD or FHB listed, a starting head may still be replaced, so no verdict is possible
    // yet. The notes are left in place in either case, and checkNoted tests them again.
    if (!check || listed(model, "chd") || listed(model, "fhb"))
        return;
    for (const StartingHead& start : check->m_startingHeads) {
        const QString problem = startingHeadProblem(model, start, false);
        if (!problem.isEmpty())
            throw ModflowReadError(start.place + QStringLiteral(": ") + problem);
    }
}

QVector<float> ConstantHeadDryCheck::stepEndFractions(const StressPeriod& period)
{
    // At least one step is assumed, so the result is never empty and firstDryStep may call first()
    // and last() on it.
    const int steps = std::max(1, int(period.nTimeSteps));
    const float length = float(period.Length);
    const float multiplier = float(period.TimeStepMultiplier);
    float step = length / float(steps);
    // The steps form a geometric series. For length 100, 2 steps and multiplier 1.5, power is 2.25
    // and the first step is 100 * (-0.5) / (-1.25) = 40; the second is 60, and the fractions are
    // 0.4 and 1. A multiplier of 1 would divide 0 by 0 here, hence the plain division above.
    if (multiplier != 1.0f) {
        float power = 1.0f;
        for (int s = 0; s < steps; ++s)
            power *= multiplier;
        step = length * (1.0f - multiplier) / (1.0f - power);
    }
    QVector<float> fractions;
    fractions.reserve(steps);
    float elapsed = 0.0f;
    for (int s = 0; s < steps; ++s) {
        if (s > 0)
            step *= multiplier;
        // The sum is kept in float with its rounding, so the last fraction may miss 1 slightly.
        elapsed += step;
        // A period of length 0 would divide 0 by 0; a fraction of 1 gives the cell its EHEAD.
        fractions.append(length == 0.0f ? 1.0f : elapsed / length);
    }
    return fractions;
}

int ConstantHeadDryCheck::firstDryStep(const CheckedModel& model, Thickness thickness, const ChdCell& cell,
                                       const QVector<float>& fractions)
{
    const auto dry = [&](float fraction) {
        return leavesDry(model, thickness, cell.layer, cell.row, cell.column, chdHeadAt(cell, fraction));
    };
    // The head is linear in the period's fraction: the lowest lies at its first or last step's end.
    if (!dry(fractions.first()) && !dry(fractions.last()))
        return -1;
    // The search finds a step for certain, since the first or the last was just seen to be dry.
    // With SHEAD 100, EHEAD 90, bottom 97 and fractions 0.25, 0.5, 0.75, 1, the heads start 97.5,
    // 95, so the result is 1, which the message shows as time step 2.
    return int(std::find_if(fractions.cbegin(), fractions.cend(), dry) - fractions.cbegin());
}

void ConstantHeadDryCheck::noteChdPeriod(const CheckedModel& model, int period, const QVector<ChdCell>& cells,
                                         const QString& fileName, QTextStream& log)
{
    const ZModflowDiscretization* dis = model.grid.discretization;
    if (!dis || period < 0 || period >= dis->periods.size())
        return;
    const QVector<float> fractions = stepEndFractions(dis->periods.at(period));
    QVector<Thickness> thickness;
    // Worked out once per layer rather than once per cell. The layer types must already be read by
    // now, because unlike a starting head a CHD head is judged at once.
    for (int k = 0; k < dis->NLAY; ++k)
        thickness.append(thicknessOf(model, k));
    for (const ChdCell& cell : cells) {
        const qint64 key = keyOf(model, cell.layer, cell.row, cell.column);
        // Noted before the skips below: CHD replaces the starting head in the first period whether
        // or not its own head is dry. Cells that appear in later periods are left out, as their
        // starting head still stands in the first period.
        if (period == 0)
            m_chdFirstPeriodCells.insert(key);
        if (m_chdProblemCells.contains(key))  // its first stop is noted; a reused list brings it again
            continue;
        // A layer outside the grid falls back to NotTested, so no elevation is looked up for it.
        const Thickness layerThickness = thickness.value(cell.layer, Thickness::NotTested);
        const QString place = fileName.isEmpty() ? QString() : ModflowInputReader::location(fileName, cell.line);
        // The empty text never reaches a message: for NotTested, leavesDry is false, which rules
        // out both the problem and the warning below.
        const QString bottom = layerThickness == Thickness::NotTested
                                   ? QString()
                                   : bottomText(model, layerThickness, cell.layer, cell.row, cell.column);
        const int step = firstDryStep(model, layerThickness, cell, fractions);
        if (step >= 0) {
            m_chdProblemCells.insert(key);
            // The problem is stored, not thrown, because FHB may set the same cell and thereby
            // cancel it; checkNoted decides.
            m_chdProblems.append(
                {key, cellText(cell.layer, cell.row, cell.column), place,
                 QStringLiteral("the constant head of the cell %1 at the end of time step %2 of stress period %3 is "
                                "%4 (%5), leaving no saturated thickness above %6; %7")
                     .arg(cellText(cell.layer, cell.row, cell.column))
                     .arg(step + 1)
                     .arg(period + 1)
                     .arg(double(chdHeadAt(cell, fractions.at(step))))
                     .arg(chdHeadsText(cell), bottom, QLatin1String(kEngineStops))});
            continue;
        }
        // No step's end is dry here, yet an end of the period may be. With SHEAD 96, EHEAD 100,
        // bottom 97 and a single step, the engine uses 100 and runs, while the start lies below
        // the bottom. This gives a warning, and one per check, until clear() resets the flag.
        const bool startDry = leavesDry(model, layerThickness, cell.layer, cell.row, cell.column, float(cell.shead));
        if (m_chdWarned ||
            !(startDry || leavesDry(model, layerThickness, cell.layer, cell.row, cell.column, float(cell.ehead))))
            continue;
        m_chdWarned = true;
        log << ModflowInputReader::warningLine(
            place + QStringLiteral(": the constant head of the cell %1 in stress period %2 (%3) lies at or below %4 at "
                                   "the period's %5; the engine sets the head it interpolates at the end of each "
                                   "time step, none of which lies there, and runs on; kept as read")
                        .arg(cellText(cell.layer, cell.row, cell.column))
                        .arg(period + 1)
                        .arg(chdHeadsText(cell), bottom, startDry ? QStringLiteral("start") : QStringLiteral("end")));
    }
}

void ConstantHeadDryCheck::noteFhbCell(const CheckedModel& model, int layer, int row, int column)
{
    m_fhbCells.insert(keyOf(model, layer, row, column));
}

bool ConstantHeadDryCheck::importAlone(ZModflowPackage& package, PackageKind kind, QTextStream& log,
                                      const QString& fileName, const std::function<bool()>& read)
{
    // A model's import checks its constant heads once every file of its name file is read.
    auto* basic = package.modelServices().importInProgress()
                      ? nullptr
                      : package.packageSet().packageAs<ZModflowBasicPackage>(PackageKind::Basic);
    if (!basic)
        return read();
    ConstantHeadDryCheck* check = &basic->constantHeads();
    // Must come before read(), which puts its own notes into this same check.
    check->clear();
    if (!read())
        return false;
    basic->noteStoredStartingHeads();
    // The package not being imported adds the heads it holds, if it is in use. Any kind other than
    // CHD is taken as FHB, so callers pass one of these two.
    if (kind == PackageKind::CHD) {
        auto* fhb = package.packageSet().packageAs<ZModflowFHBPackage>(PackageKind::FHB);
        if (fhb && fhb->Active)
            fhb->noteSpecifiedHeads(*check);
    } else if (auto* chd = package.packageSet().packageAs<ZModflowCHDPackage>(PackageKind::CHD); chd && chd->Active) {
        chd->noteConstantHeads(*check);
    }
    try {
        // The package converts to a CheckedModel here. Heads without a place, those taken from the
        // stored packages, are reported against fileName.
        checkNoted(package, fileName);
    } catch (const ModflowReadError&) {
        PackageFileSteps::logImportException(package, &log);
        return false;
    }
    return true;
}

void ConstantHeadDryCheck::checkImportedModel(ZModflowData& model)
{
    checkNoted(CheckedModel(model), QString());
}

void ConstantHeadDryCheck::checkNoted(const CheckedModel& model, const QString& fileName)
{
    // What the model holds is refused at the file imported alone, which sets no other head there.
    const auto refuse = [&](const QString& place, const QString& cell, const char* held, const QString& problem) {
        // A head read from a file is reported at its own line. One without a place gets a text
        // that blames the file just imported for setting no other head at the cell.
        if (!place.isEmpty())
            throw ModflowReadError(place + QStringLiteral(": ") + problem);
        throw ModflowReadError(QStringLiteral("%1: the file sets no head at the cell %2, %3: %4")
                                   .arg(fileName, cell, QLatin1String(held), problem));
    };
    ConstantHeadDryCheck* check = ofImport(model);
    if (!check)
        return;
    // Forgotten before a refusal leaves: a later import of the model notes afresh.
    const ConstantHeadDryCheck noted = std::move(*check);
    // Needed after the move as well: a moved-from container has no promised content, and a moved
    // bool keeps its value, so m_chdWarned would stay set.
    check->clear();
    const bool withBoundaries = listed(model, "chd") || listed(model, "fhb");
    for (const StartingHead& start : noted.m_startingHeads) {
        const qint64 cell = keyOf(model, start.layer, start.row, start.column);
        // Either package overrides the starting head from the first step on, so a dry starting
        // head does no harm there.
        if (noted.m_fhbCells.contains(cell) || noted.m_chdFirstPeriodCells.contains(cell))
            continue;
        // The layer type and the listed packages are looked up now, when the files are read, which
        // settles the cells noted with the wider test.
        const QString problem = startingHeadProblem(model, start, withBoundaries);
        if (!problem.isEmpty())
            refuse(start.place, cellText(start.layer, start.row, start.column),
                   "a constant-head cell of the model's basic package", problem);
    }
    // FHB sets its cells' heads after CHD at every step: CHD's head of such a cell is never tested.
    for (const HeadProblem& problem : noted.m_chdProblems)
        if (!noted.m_fhbCells.contains(problem.cell))
            refuse(problem.place, problem.cellText, "where the model's CHD package sets one", problem.problem);
}
