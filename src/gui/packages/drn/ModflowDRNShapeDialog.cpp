/*
 * Builds the form shared by the drain polygon and vertex dialogs and opens the right one for an
 * edit request. The two shapes differ here in where the auto-layer check box goes; the value rows
 * come from the field forms. A null leCd marks a dialog that was left without a form.
 */
#include "gui/packages/drn/ModflowDRNShapeDialog.h"

#include "gui/packages/drn/DRNFieldForms.h"
#include "gui/packages/drn/ModflowDRNPolygonDialog.h"
#include "gui/packages/drn/ModflowDRNPolylineDialog.h"
#include "core/model/ModelPackageSet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

ModflowDRNShapeDialog::ModflowDRNShapeDialog(ModelPackageSet* packages, Shape shape, QWidget* parent,
                                             const QString& settingsFile)
    : ModflowRecordShapeDialog(packages ? packages->typedPackage(PackageKind::DRN) : nullptr, shape,
                               DRNFieldForms::forms(), {}, parent, settingsFile)
{
    const ShapeTexts& texts = textsOf(PackageKind::DRN);
    // Leaving here keeps leCd null, so CheckInput fails and UpdateDialog has nothing to show.
    if (!startForm(QStringLiteral("Drain Package"), QSize(texts.width, texts.height)))
        return;
    // The box has to exist before it is placed, in the grid's header for a polygon or in a group
    // of its own for a polyline.
    createAutoLayerBox(texts);
    groupBox_5 = startValues(texts.groupTitle, QStringLiteral("groupBox_5"));
    if (polygonForm())
        addGridHeader(cbAutoLayerNumber);
    else
        groupBox_4 = settingsGroup(QStringLiteral("Polyline Properties"), QStringLiteral("groupBox_4"), QString(),
                                   {cbAutoLayerNumber}, Qt::Horizontal);
    addRecordRows();
    leCd = formWidget<QLineEdit>("leCd");
    leElevation = formWidget<QLineEdit>("leElevation");
    leBottomElevation = formWidget<QLineEdit>("leBottomElevation");
    pbApplyCd = formWidget<QPushButton>("pbApplyCd");
    pbApplyElevation = formWidget<QPushButton>("pbApplyElevation");
    pbApplyBottomElevation = formWidget<QPushButton>("pbApplyBottomElevation");
    // For a polygon groupBox_4 is still null here, since only the polyline branch creates it.
    finishForm(groupBox_4, {cbAutoLayerNumber});
}

bool ModflowDRNShapeDialog::edit(ZModflowListPackage<ZModflowDRNCell>& package, Request& request, QWidget* parent)
{
    // The template arguments name the shared class, then the polygon dialog, then the vertex
    // dialog; a null result becomes false.
    return editRequest<ModflowDRNShapeDialog, ModflowDRNPolygonDialog, ModflowDRNPolylineDialog>(
        request, parent, packageSettingsFile(&package), false, packageSetOf(&package))
           != nullptr;
}
