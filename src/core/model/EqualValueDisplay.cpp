/*
 * Chooses the value to look for and the colour and opacity of the marks, and leaves finding and
 * marking the cells to the model's markEqualValueCells. One path takes the value from the current
 * cell and reports the result in the status bar; the other is handed the value and reports
 * nothing.
 */
#include "core/model/EqualValueDisplay.h"

#include "core/app/Preferences.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>

namespace {

QColor colorOfThisSecond()
{
    // The seed changes once a second, so two calls within the same second give the same colour.
    QRandomGenerator generator{quint32(QDateTime::currentSecsSinceEpoch())};
    const int red = int(generator.generate() % 256);
    const int green = int(generator.generate() % 256);
    const int blue = int(generator.generate() % 256);
    return QColor(red, green, blue, 255);
}

}  // namespace

CellValueMask::Summary EqualValueDisplay::showEqualValueCells(ZModflowData* model, const QList<double>& values)
{
    if (!model || !model->grid().discretization)
        return {};
    const int index = model->grid().GetCurrentCellIndex2D();
    // The index must fit the list as well as the grid; otherwise nothing is marked and the summary
    // stays empty.
    if (index < 0 || index >= values.size())
        return {};
    const int opacity = int(Preferences::orDefaults(model->sessionLink().preferences()).maskOpacity);
    const CellValueMask::Summary summary =
        model->markEqualValueCells(values, values[index], colorOfThisSecond(), opacity);
    UserInteraction::current().statusNote(
        QCoreApplication::translate("EqualValueDisplay", "Number of cells = %1; Area of cells = %2")
            .arg(summary.count)
            .arg(summary.area, 0, 'G', 12));
    return summary;
}

void EqualValueDisplay::showCellsWithValue(ZModflowData* model, const QList<double>& values, double value)
{
    if (model)
        model->markEqualValueCells(values, value, colorOfThisSecond(), 60);
}
