#include "packages/XModflowModelFHBProperty.h"

XModflowModelFHBProperty::XModflowModelFHBProperty(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item,
          {{QStringLiteral("Color (Specified Flow)"), 0}, {QStringLiteral("Color (Specified Head)"), 2}},
          {tr("Boundary Type"), tr("Cell Face")},
          QStringLiteral("When double-clicking on a cell, model cells with the same value\nof the selected parameter "
                         "will appear in the same color "))
{
}
