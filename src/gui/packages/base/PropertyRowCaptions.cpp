/*
 * Writes the translated captions of header, instance and "None" rows, turning the cell's
 * zero-based indices into numbers counted from 1.
 */
#include "gui/packages/base/PropertyRowCaptions.h"

#include "core/model/CellPropertyRow.h"

#include <QCoreApplication>

namespace {

QString captionText(const char* source)
{
    // Translations of the captions are looked up under this context name, so it has to match the
    // one they are stored with.
    return QCoreApplication::translate("PropertyRowCaptions", source);
}

}  // namespace

void PropertyRowCaptions::name(CellPropertyRow& row) const
{
    if (!header || !row.label.isEmpty())
        return;
    // A negative layer marks a header without one: cellRow 4 and cellColumn 6 fill the two
    // placeholders with 5 and 7.
    if (row.kind == CellPropertyRow::Header && row.cellLayer < 0) {
        row.label = captionText(header).arg(row.cellRow + 1).arg(row.cellColumn + 1);
        row.toolTip = captionText("cell location is given in [row, column]");
    } else if (row.kind == CellPropertyRow::Header)
        row = CellPropertyRow::locationHeader(captionText(header), row.cellLayer, row.cellRow, row.cellColumn);
    else if (row.kind == CellPropertyRow::Instance)
        row.label = captionText(instance).arg(row.instanceNumber);
    else if (row.kind == CellPropertyRow::None)
        row.label = captionText("None");
}
