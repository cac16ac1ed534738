#pragma once

#include "packages/ZModflowArealPackage.h"

#include <QDialog>
#include <QGroupBox>
#include <QString>

// Runs the cell dialog of an areal package (recharge, evapotranspiration) modally in the role
// of an edit request: a polygon or a polyline vertex titles the values group and shows the
// apply buttons bound to that shape, a reset puts "Reset - " before the window title. True
// when the dialog was accepted; the caller reads its values.
template <class Dialog>
bool runArealEditor(Dialog& dialog, QGroupBox* values, QWidget* focus,
                    const ZModflowArealPackage::EditRequest& request)
{
    using Role = ZModflowArealPackage::EditRequest::Role;
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowContextHelpButtonHint);
    dialog.setModal(true);
    switch (request.role) {
    case Role::Polygon:
        values->setTitle(QDialog::tr("Polygon Properties"));
        dialog.ShowApplyButtons(true);
        dialog.m_pPolygon = request.polygon;
        break;
    case Role::Vertex:
        values->setTitle(QDialog::tr("Vertex Properties"));
        dialog.ShowApplyButtons(true);
        dialog.m_pPolyline = request.polyline;
        dialog.m_nVertex = request.vertex;
        break;
    case Role::Reset:
        dialog.setWindowTitle(QStringLiteral("Reset - ") + dialog.windowTitle());
        break;
    case Role::CurrentCell:
        break;
    }
    focus->setFocus();
    return dialog.exec() == QDialog::Accepted;
}
