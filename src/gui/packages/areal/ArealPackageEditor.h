#pragma once

#include "core/packages/areal/ZModflowArealPackage.h"

#include <QDialog>
#include <QGroupBox>
#include <QString>

// Runs the cell dialog of an areal package (recharge, evapotranspiration, and the interbed
// storage package, whose edit request has the same roles) modally in the role of an edit
// request: a polygon or a polyline vertex titles the values group and shows the apply buttons
// bound to that shape, a reset puts "Reset - " before the window title. True when the dialog
// was accepted; the caller reads its values.
template <class Dialog, class Request = ZModflowArealPackage::EditRequest>
bool runArealEditor(Dialog& dialog, QGroupBox* values, QWidget* focus, const Request& request)
{
    using Role = typename Request::Role;
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowContextHelpButtonHint);
    dialog.setModal(true);
    if (request.role == Role::Polygon) {
        values->setTitle(QDialog::tr("Polygon Properties"));
        dialog.ShowApplyButtons(true);
        dialog.m_pPolygon = request.polygon;
    } else if (request.role == Role::Vertex) {
        values->setTitle(QDialog::tr("Vertex Properties"));
        dialog.ShowApplyButtons(true);
        dialog.m_pPolyline = request.polyline;
        dialog.m_nVertex = request.vertex;
    } else if (request.role == Role::Reset) {
        dialog.setWindowTitle(QStringLiteral("Reset - ") + dialog.windowTitle());
    }
    focus->setFocus();
    return dialog.exec() == QDialog::Accepted;
}
