/*
 * Assembles the river form shared by the polygon and polyline dialogs, with the shape passed in by
 * the subclass selecting the variant. The constructor creates the option boxes, groups them, adds
 * the value rows and only then looks up the generated widgets by name. Callers go through edit(),
 * which picks the dialog class and reports whether the request was edited.
 */
#include "gui/packages/riv/ModflowRIVShapeDialog.h"

#include "gui/packages/riv/ModflowRIVPolygonDialog.h"
#include "gui/packages/riv/ModflowRIVPolylineDialog.h"
#include "gui/packages/riv/RIVFieldForms.h"
#include "core/model/ModelPackageSet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

ModflowRIVShapeDialog::ModflowRIVShapeDialog(ModelPackageSet* packages, Shape shape, const QList<double>& conc,
                                             QWidget* parent, const QString& settingsFile)
    : ModflowRecordShapeDialog(packages ? packages->typedPackage(PackageKind::RIV) : nullptr, shape,
                               RIVFieldForms::forms(), conc, parent, settingsFile)
{
    const ShapeTexts& texts = textsOf(PackageKind::RIV);
    // When the form cannot be started the constructor stops here, leaving the field and button
    // pointers it would have looked up unassigned.
    if (!startForm(QStringLiteral("River Package"), QSize(texts.width, texts.height)))
        return;
    createAutoLayerBox(texts);
    createConcBox();
    // Both check boxes are handed over by pointer, so they must be created before this group.
    groupBox_6 = settingsGroup(QStringLiteral("Simulation Settings"), QStringLiteral("groupBox_6"),
                               QStringLiteral("Simulation Settings apply to the entire simulation."),
                               {cbAutoLayerNumber, cbConc}, Qt::Vertical);
    groupBox_4 = startValues(texts.groupTitle, QStringLiteral("groupBox_4"));
    addRecordRows();
    pbConc->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // These names must match the ones in the river field forms, since the rows come from there and
    // not from this constructor.
    leCd = formWidget<QLineEdit>("leCd");
    leStage = formWidget<QLineEdit>("leStage");
    leRiverbedBottomElevation = formWidget<QLineEdit>("leRiverbedBottomElevation");
    leRiverbedThickness = formWidget<QLineEdit>("leRiverbedThickness");
    leRiverWaterDensity = formWidget<QLineEdit>("leRiverWaterDensity");
    pbApplyCd = formWidget<QPushButton>("pbApplyCd");
    pbApplyStage = formWidget<QPushButton>("pbApplyStage");
    pbApplyRiverbedBottomElevation = formWidget<QPushButton>("pbApplyRiverbedBottomElevation");
    pbApplyRiverbedThickness = formWidget<QPushButton>("pbApplyRiverbedThickness");
    pbApplyRiverWaterDensity = formWidget<QPushButton>("pbApplyRiverWaterDensity");
    // The automatic layer box always joins the trailing widgets; the concentration box follows
    // only where the texts for this shape ask for it.
    QList<QWidget*> trailing{cbAutoLayerNumber};
    if (texts.concBoxInTabOrder)
        trailing << cbConc;
    finishForm(groupBox_6, trailing);
}

// Both dialog types are named so that editRequest() can open the one fitting the request's shape.
// Its pointer result is reduced to a bool: null means false, anything else true.
bool ModflowRIVShapeDialog::edit(ZModflowListPackage<ZModflowRIVCell>& package, Request& request, QWidget* parent)
{
    return editRequest<ModflowRIVShapeDialog, ModflowRIVPolygonDialog, ModflowRIVPolylineDialog>(
               request, parent, packageSettingsFile(&package), false, packageSetOf(&package), request.conc)
           != nullptr;
}
