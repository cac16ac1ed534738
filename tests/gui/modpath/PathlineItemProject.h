#pragma once

#include "gui/canvas/MapView.h"
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "support/RecordingInteraction.h"
#include "gui/model/XFlowPathFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/modpath/ImportParticlesDialog.h"
#include "gui/modpath/XModflowPathlineItem.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPoint>
#include <QTimer>

#include <vtkRenderer.h>

#include <cmath>

#include <functional>

// The main window over a saved project with one new model (uniform cells) and its "MODPATH"
// folder, where the tests add particle-tracking instances as the folder's "Add" does.
class PathlineItemProject : public MainWindowProject
{
protected:
    void makeModel(int columns, int rows, int layers)
    {
        appData.preferences().saveProjectFileOption = 1;
        modelItem = models()->AddNewModel(uniformGrid(columns, rows, layers, 1));
        ASSERT_NE(modelItem, nullptr);
        findFolder();
    }

    void findFolder()
    {
        folder = dynamic_cast<XFlowPathFolder*>(modelItem->childFolder(QStringLiteral("FlowPathFolder")));
        ASSERT_NE(folder, nullptr);
    }

    // A new instance at the end of the folder; null when the folder made none.
    XModflowPathlineItem* addInstance()
    {
        const int before = folder->childCount();
        folder->AddXItem();
        if (folder->childCount() != before + 1)
            return nullptr;
        return dynamic_cast<XModflowPathlineItem*>(folder->child(before));
    }

    // The display point of a position inside a cell of the active model, as the map shows it now.
    QPoint displayOfCell(int column, int row, double fx = 0.5, double fy = 0.5) const
    {
        const ZPoint2D map = modelItem->model()->grid().discretization->GetPointInCell(column, row, fx, fy);
        const ZPoint2D view = appData.mapView().mapToView(map);
        vtkRenderer* renderer = appData.mapView().canvas()->m_renderer;
        renderer->SetWorldPoint(view.x, view.y, 0.0, 1.0);
        renderer->WorldToDisplay();
        double d[3];
        renderer->GetDisplayPoint(d);
        return QPoint(int(std::lround(d[0])), int(std::lround(d[1])));
    }

    // Answers the next modal import dialog with `fill`, as a person would while it is open.
    static void whenImportDialogOpens(const std::function<void(ImportParticlesDialog&)>& fill)
    {
        auto* poll = new QTimer;
        QDeadlineTimer deadline(20000);
        QObject::connect(poll, &QTimer::timeout, [poll, fill, deadline] {
            auto* dialog = qobject_cast<ImportParticlesDialog*>(QApplication::activeModalWidget());
            if (!dialog && !deadline.hasExpired())
                return;
            poll->deleteLater();
            poll->stop();
            if (dialog)
                fill(*dialog);
        });
        poll->start(10);
    }

    testsupport::RecordingInteraction interaction;
    XModflowItem* modelItem = nullptr;
    XFlowPathFolder* folder = nullptr;
};
