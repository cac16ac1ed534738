#pragma once

#include "core/model/ModelParts.h"
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "core/pest/PestUsingPackage.h"
#include "support/RecordingInteraction.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"
#include "core/pest/PestData.h"
#include "core/pest/PestParameterData.h"

#include <QTableWidget>

// A model of the main window's project (3 columns, 2 rows, 1 layer) with its PEST set-up; the
// tests add packages that use PEST parameters.
class PestWindowProject : public MainWindowProject
{
protected:
    void SetUp() override
    {
        MainWindowProject::SetUp();
        appData.preferences().saveProjectFileOption = 1;
        item = models()->AddNewModel(uniformGrid(3, 2, 1, 1));
        ASSERT_NE(item, nullptr);
    }

    ZModflowData* model() const { return item->model(); }
    PestData* pest() const { return model()->GetPestData(); }
    QList<PestParameter>& storedParameters() const { return pest()->parameters->parameters; }
    QString modelFolder() const { return model()->GetModelFolderPath(true); }

    // A recharge package whose cells use these "<name>@<value>" parameters.
    PestUsingPackage* addParameterPackage(const QStringList& uses)
    {
        return new PestUsingPackage(packagePartsOf(model()), PackageKind::RCH, "RCH", uses);
    }

    static QString cellText(QTableWidget* table, int row, int column)
    {
        const QTableWidgetItem* cell = table->item(row, column);
        return cell ? cell->text() : QString();
    }
    // Types a text into a cell, as the cell's editor commits it.
    static void typeInto(QTableWidget* table, int row, int column, const QString& text)
    {
        if (!table->item(row, column))
            table->setItem(row, column, new QTableWidgetItem());
        table->item(row, column)->setText(text);
    }
    static void setChecked(QTableWidget* table, int row, int column, bool checked)
    {
        table->item(row, column)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }

    // The package's parameter RCH_1, active, so that PEST's files name it.
    void activateRechargeParameter()
    {
        addParameterPackage({"RCH_1@2"});
        PestParameter parameter;
        parameter.PARNME = QStringLiteral("RCH_1");
        parameter.PARVAL1 = 2.0;
        parameter.PARLBND = 0.002;
        parameter.PARUBND = 2000.0;
        storedParameters() = {parameter};
    }

    // An observation point inside the grid with one value of the kind (ZObservation::Head,
    // Stage, ...) at the end of the simulation: a head makes the model command run mod2obs.
    void addObservation(const QString& id, int type)
    {
        ObservationPoint point;
        point.id = point.name = point.label = id;
        point.mercator = model()->grid().discretization->GetPointInCell(1, 1, 0.5, 0.5);
        point.geographic = point.mercator;
        point.local = model()->grid().discretization->GetCellFraction(point.mercator.x, point.mercator.y);
        point.UpdateInterpolationWeights(&model()->grid());
        model()->observationSet()->observations()->points.insert(point.id, point);
        TimeValue value;
        value.elapsedTime = model()->grid().discretization->GetSimulationLength();
        value.observedValue = 5.0;
        ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model(), ZObservation::typeKey(type), {value}, point.id, QString()));
    }

    XModflowItem* item = nullptr;
    testsupport::RecordingInteraction interaction;
};
