/*
 * Hooks the data tools into the stress-period dialog and the import target areas, and offers
 * building blocks that the tool dialogs share. install stores callbacks in static members of other
 * classes, so it has to run before those callbacks are used. savedViews is the common source for
 * both the area boxes and the look-up by id, so a key that fillAreas puts in a box can be resolved
 * again by findSavedView.
 */
#include "gui/dialogs/DataToolDialogs.h"

#include "gui/dialogs/CopyPeriodDataDialog.h"
#include "gui/dialogs/InterpolateDataDialog.h"
#include "gui/dialogs/TransformationDialog.h"
#include "core/model/ImportTargetArea.h"
#include "gui/model/StressPeriodDataDialog.h"
#include "core/model/ZModflowPackage.h"
#include "gui/tree/XViewFolder.h"
#include "gui/tree/XViewItem.h"
#include "core/tree/ZViewData.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

template <class Dialog>
StressPeriodDataDialog::DataToolRunner periodToolRunner(const QString& settingsFile)
{
    // The file name is captured by value because the runner is stored and called long after
    // install has returned.
    return [settingsFile](QWidget* parent, ZModflowPackage* edited, const ModelGrid& grid) {
        Dialog dialog(parent, edited, grid, settingsFile);
        dialog.exec();
    };
}

bool findSavedView(const QString& id, std::function<bool(const ZPoint2D&)>& contains)
{
    for (const auto& view : DataToolDialogs::savedViews()) {
        if (view.second && view.second->m_id == id) {
            const ZViewData* data = view.second;
            // Captures the bare view pointer, so the predicate may be used only while that view
            // exists. Without a match, contains is left untouched.
            contains = [data](const ZPoint2D& point) { return data->containsPoint(point); };
            return true;
        }
    }
    return false;
}

}  // namespace

void DataToolDialogs::install(const QString& settingsFile)
{
    TransformationDialog::installLayerEditor();
    StressPeriodDataDialog::copyPeriodDataRunner = periodToolRunner<CopyPeriodDataDialog>(settingsFile);
    StressPeriodDataDialog::interpolateDataRunner = periodToolRunner<InterpolateDataDialog>(settingsFile);
    ImportTargetArea::setViewFinder(findSavedView);
}

QList<QPair<QString, ZViewData*>> DataToolDialogs::savedViews()
{
    QList<QPair<QString, ZViewData*>> views;
    const XViewFolder* folder = XViewFolder::instance();
    if (!folder)
        return views;
    for (XItem* item : folder->getChildItems(false))
        if (auto* view = qobject_cast<XViewItem*>(item))
            if (ZViewData* data = view->viewData())
                views << qMakePair(data->m_qsDisplayName, data);
    // Views without data are left out, so fillAreas can use each pointer unchecked. The pointers
    // stay owned by the views.
    return views;
}

void DataToolDialogs::fillAreas(QComboBox* box, const ZModflowPackage* package, const QString& firstText,
                                const QString& firstKey)
{
    // Clearing first allows refilling; the first entry then becomes the current one.
    box->clear();
    box->addItem(firstText, firstKey);
    if (package)
        for (const ZPolygon2D& polygon : package->polygons)
            box->addItem(polygon.Name, polygon.m_id);
    for (const auto& view : savedViews())
        box->addItem(view.first, view.second->m_id);
}

DataToolDialogs::ButtonRow DataToolDialogs::buttonRow(bool withProgress)
{
    ButtonRow row;
    row.layout = new QHBoxLayout;
    if (withProgress) {
        row.progressLabel = new QLabel(QStringLiteral("Progress:"));
        row.progressBar = new QProgressBar;
        row.progressBar->setMaximumHeight(12);
        row.progressBar->setTextVisible(false);
        row.layout->addWidget(row.progressLabel);
        row.layout->addWidget(row.progressBar);
    }
    row.ok = new QPushButton(QStringLiteral("&OK"));
    row.cancel = new QPushButton(QStringLiteral("&Cancel"));
    // Push buttons in a dialog are auto-default and take Enter when focused; Cancel is exempted.
    row.cancel->setAutoDefault(false);
    row.layout->addStretch();
    row.layout->addWidget(row.ok);
    row.layout->addWidget(row.cancel);
    return row;
}
