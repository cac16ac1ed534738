// The well package's side of the list packages' data tools: the layout of "#Wells" cell files
// (the fields come from the well's field table).
#include "packages/ZModflowWELPackage.h"

namespace {

QString welDataText(const char* text)
{
    return QCoreApplication::translate("ZModflowWELPackage", text);
}

}  // namespace

ZModflowWELPackage::CellFileLayout ZModflowWELPackage::cellFileLayout() const
{
    CellFileLayout layout = ZModflowListPackage::cellFileLayout();
    layout.firstLine = QStringLiteral("#Wells -- Exported from Gravale");
    layout.marker = QStringLiteral("#WELLS");
    layout.countComment = QStringLiteral(" -- number of wells");
    layout.refusal = welDataText("The file does not contain well data.");
    return layout;
}

