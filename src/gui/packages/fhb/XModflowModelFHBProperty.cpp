/*
 * Fills the shared list-package setting table with the FHB package's colour rows and with the
 * record fields that its cells can be highlighted by.
 */
#include "gui/packages/fhb/XModflowModelFHBProperty.h"

#include "gui/forms/RecordFieldForms.h"
#include "gui/packages/fhb/FHBFieldForms.h"
#include "core/packages/fhb/ZModflowFHBCell.h"

// The 0 and 2 tie the rows to the first and third display kinds; the second has no row.
XModflowModelFHBProperty::XModflowModelFHBProperty(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item,
          {{QStringLiteral("Color (Specified Flow)"), 0}, {QStringLiteral("Color (Specified Head)"), 2}},
          FHBFieldForms::forms().rowHighlightLabels(ZModflowFHBCell::fields(), unitsOf(item)),
          QStringLiteral("When double-clicking on a cell, model cells with the same value\nof the selected parameter "
                         "will appear in the same color "))
{
}
