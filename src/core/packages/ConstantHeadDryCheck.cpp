/*
 * Finds constant-head cells whose head leaves them no saturated thickness. thicknessOf turns the
 * layer's type and the listed flow package into a rule, leavesDry applies that rule to one cell,
 * and startingHeadProblem scans a layer's IBOUND and starting heads with both. checkStartingHeads
 * runs the scan over the layers and refuses the input or logs a warning. Layer, row and column
 * count from 0 in the code and from 1 in messages.
 */
#include "packages/ConstantHeadDryCheck.h"

#include "formats/ModflowFileModel.h"
#include "formats/ModflowInputReader.h"
#include "model/ModelDataStore.h"
#include "model/ModelGrid.h"
#include "model/ModelParts.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"

#include <QList>
#include <QTextStream>

#include <algorithm>

namespace {

// Needs a model that is not null; thicknessOf calls it only after it has found a discretization.
bool listed(ZModflowData* model, const char* type)
{
    return fileModelOf(model)->GetInputFileByType(QLatin1String(type)) != nullptr;
}

}  // namespace

ConstantHeadDryCheck::Thickness ConstantHeadDryCheck::thicknessOf(ZModflowData* model, int layer)
{
    const ZModflowDiscretization* dis = model ? gridOf(model)->discretization : nullptr;
    if (!dis || layer < 0 || layer >= dis->layers.size())
        return Thickness::NotTested;
    // The import keeps LPF's convertible types as 3 and a THICKSTRT layer's as read (below 0).
    const int type = dis->layers.at(layer).LAYTYP;
    // LPF is asked first and decides alone when listed: each type above 0 is tested. Under BCF
    // only types 1 and 3 are, so type 2 gives NotTested.
    if (listed(model, "lpf"))
        return type > 0 ? Thickness::HeadBelowTop : Thickness::NotTested;
    if (listed(model, "bcf6"))
        return type == 3 ? Thickness::HeadBelowTop : type == 1 ? Thickness::Head : Thickness::NotTested;
    return Thickness::NotTested;
}

bool ConstantHeadDryCheck::leavesDry(ZModflowData* model, Thickness thickness, int layer, int row, int column,
                                     double head)
{
    // This return also guards the next line: thicknessOf gives another value only when the
    // discretization exists.
    if (thickness == Thickness::NotTested)
        return false;
    const ZModflowDiscretization* dis = gridOf(model)->discretization;
    // Rounding to float can decide the result: with a bottom of 97, a head of 97.000001 becomes 97
    // and the cell counts as dry, though in double it would be just wet.
    const float top = float(dis->GetCellTop(column, row, layer));
    const float bottom = float(dis->GetCellBottom(column, row, layer));
    // With top 107 and bottom 97, a head of 120 counts as 107 and leaves 10 under HeadBelowTop,
    // but leaves 23 under Head. A head of 97 leaves 0, which is dry under both.
    const float saturatedTop = thickness == Thickness::Head ? float(head) : std::min(float(head), top);
    return saturatedTop - bottom <= 0.0f;
}

// Shows the float values that leavesDry compared, and leaves out the top where the rule does not
// use it. The discretization must exist, as it does for a thickness that is tested.
QString ConstantHeadDryCheck::bottomText(ZModflowData* model, Thickness thickness, int layer, int row, int column)
{
    const ZModflowDiscretization* dis = gridOf(model)->discretization;
    return QStringLiteral("the cell's bottom %1%2 in convertible layer %3")
        .arg(double(float(dis->GetCellBottom(column, row, layer))))
        .arg(thickness == Thickness::Head
                 ? QString()
                 : QStringLiteral(" (top %1)").arg(double(float(dis->GetCellTop(column, row, layer)))))
        .arg(layer + 1);
}

QString ConstantHeadDryCheck::startingHeadProblem(ZModflowData* model, int layer, bool& refused)
{
    refused = false;
    const Thickness thickness = thicknessOf(model, layer);
    if (thickness == Thickness::NotTested)
        return {};
    const int ncol = gridOf(model)->GetNumberOfColumns();
    QList<double> ibound, heads;
    // Arrays that cannot be read give an empty text, the same answer as a layer without a dry
    // cell.
    if (ncol <= 0 ||
        !ModelDataStore::readDoubleList(model->m_id, QStringLiteral("ModelData"), QStringLiteral("MDT_IBOUND"), layer,
                                        -1, -1, ibound) ||
        !ModelDataStore::readDoubleList(model->m_id, QStringLiteral("ModelData"), QStringLiteral("MDT_StartingHead"),
                                        layer, -1, -1, heads))
        return {};
    for (int i = 0; i < ibound.size() && i < heads.size(); ++i) {
        // The lists run row by row: with 20 columns, entry 45 is row 2, column 5, shown as row 3,
        // column 6.
        const int row = i / ncol, column = i % ncol;
        if (!(ibound.at(i) < 0) || !leavesDry(model, thickness, layer, row, column, heads.at(i)))
            continue;
        // CHD and FHB set the heads of their cells at each step, the starting head aside.
        refused = !listed(model, "chd") && !listed(model, "fhb");
        const QString what = QStringLiteral("the constant-head cell [%1, %2, %3] (IBOUND %4) starts at head %5, leaving "
                                            "no saturated thickness above %6")
                                 .arg(layer + 1)
                                 .arg(row + 1)
                                 .arg(column + 1)
                                 .arg(ibound.at(i))
                                 .arg(heads.at(i))
                                 .arg(bottomText(model, thickness, layer, row, column));
        if (refused)
            return what + QStringLiteral("; the engine stops: \"CONSTANT-HEAD CELL WENT DRY -- SIMULATION ABORTED\"");
        return what + QStringLiteral("; the engine stops there (\"CONSTANT-HEAD CELL WENT DRY\") unless the CHD or FHB "
                                     "file gives the cell a head above it; kept as read");
    }
    return {};
}

void ConstantHeadDryCheck::checkStartingHeads(QTextStream& in, ZModflowData* model, int layers, QTextStream& log)
{
    // Without a model nothing is checked. Each layer yields at most one message, for its first dry
    // cell.
    for (int layer = 0; model && layer < layers; ++layer) {
        bool refused = false;
        const QString problem = startingHeadProblem(model, layer, refused);
        if (refused)
            ModflowInputReader::refuseAt(in, problem);
        if (!problem.isEmpty())
            log << ModflowInputReader::warningLine(ModflowInputReader::locationAt(in) + QStringLiteral(": ") + problem);
    }
}
