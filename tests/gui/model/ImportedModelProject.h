#pragma once

#include "gui/model/MainWindowProject.h"
#include "core/results/BudgetFileWriter.h"
#include "support/NameFileModelSetup.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"

#include <QDir>

#include <functional>

// The main window over a saved project holding one engine fixture model imported from its name
// file, as a user has it after File > Import Model.
class ImportedModelProject : public MainWindowProject
{
protected:
    // Imports the model of the fixture folder (e.g. "mf2005/bcf2ss"), its copy edited first where
    // an edit is given; null when it fails.
    XModflowItem* importFixture(const QString& fixtureFolder, const std::function<void(const QString& copy)>& edit = {})
    {
        const QString source = dir.filePath("source");
        if (!testsupport::copyFixtureFolder(fixtureFolder, source))
            return nullptr;
        if (edit)
            edit(source);
        const QString nameFile = source + "/" + QDir(source).entryList({"*.nam"}).value(0);
        appData.preferences().saveProjectFileOption = 1;
        testsupport::RecordingInteraction importing;  // takes the notes, e.g. an undefined length unit
        importing.fileNames = QStringList{nameFile};
        modelItem = models()->AddImportedModel(testsupport::acceptNameFileSetup);
        importNotes = importing.messages;
        return modelItem;
    }

    ZModflowData* model() const { return modelItem ? modelItem->model() : nullptr; }
    QString modelFile(const QString& name) const { return model()->GetModelFolderPath(true) + name; }

    // A head file of the model's grid: every step of every period, each layer's cells at
    // valueOf(layer, cell) (layer and cell 0-based).
    QByteArray headFile(const std::function<float(int layer, int cell)>& valueOf) const
    {
        return headFileOfPeriods([&](int, int layer, int cell) { return valueOf(layer, cell); });
    }

    // The same with heads that change from one stress period (0-based) to the next.
    QByteArray headFileOfPeriods(const std::function<float(int period, int layer, int cell)>& valueOf) const
    {
        const ZModflowDiscretization& dis = *model()->grid().discretization;
        BudgetFileWriter heads;
        float time = 0.0f;
        for (int period = 0; period < dis.NPER; ++period)
            for (int step = 0; step < dis.GetNumberOfTimeSteps(period); ++step) {
                time += 1.0f;
                for (int layer = 0; layer < dis.NLAY; ++layer) {
                    QVector<float> values(dis.NCOL * dis.NROW);
                    for (int cell = 0; cell < values.size(); ++cell)
                        values[cell] = valueOf(period, layer, cell);
                    heads.layerRecord(step + 1, period + 1, time, "HEAD", dis.NCOL, dis.NROW, layer + 1, values);
                }
            }
        return heads.bytes();
    }

    // A budget file of the model's grid with the three face flows of every step: flow to the
    // right of rightFlow and downwards of lowerFlow through every face.
    QByteArray budgetFile(float rightFlow, float lowerFlow) const
    {
        const ZModflowDiscretization& dis = *model()->grid().discretization;
        const int cells = dis.NCOL * dis.NROW * dis.NLAY;
        BudgetFileWriter budget;
        for (int period = 0; period < dis.NPER; ++period)
            for (int step = 0; step < dis.GetNumberOfTimeSteps(period); ++step) {
                budget.full(step + 1, period + 1, "FLOW RIGHT FACE", dis.NCOL, dis.NROW, dis.NLAY,
                            QVector<float>(cells, rightFlow));
                budget.full(step + 1, period + 1, "FLOW FRONT FACE", dis.NCOL, dis.NROW, dis.NLAY,
                            QVector<float>(cells, 0.0f));
                budget.full(step + 1, period + 1, "FLOW LOWER FACE", dis.NCOL, dis.NROW, dis.NLAY,
                            QVector<float>(cells, lowerFlow));
            }
        return budget.bytes();
    }

    // Writes the head and budget files as a run of the model would.
    bool writeResults(const std::function<float(int layer, int cell)>& headOf, float rightFlow = 50.0f)
    {
        return testsupport::writeWholeFile(modelFile(model()->results().headFileName), headFile(headOf))
               && testsupport::writeWholeFile(modelFile(model()->results().budgetFileName), budgetFile(rightFlow, 0.0f));
    }

    testsupport::RecordingInteraction interaction;
    QStringList importNotes;
    XModflowItem* modelItem = nullptr;
};
