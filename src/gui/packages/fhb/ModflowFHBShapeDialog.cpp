/*
 * Edits the boundary values of a polygon, or of a polyline and one of its vertices, in one form
 * that the shape argument switches. edit checks the request, builds the fitting subclass, names
 * the shape, fills the form through showValues and copies the results back on OK. Until then the
 * series is held in m_timeSeries, while type and face are read from their boxes. The Apply buttons
 * do not wait for OK: they send a value or the series on to the shape's cells at once.
 */
#include "gui/packages/fhb/ModflowFHBShapeDialog.h"

#include "gui/forms/ModelUnitText.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/values/ModflowCell.h"
#include "core/model/PackageShapes.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ZModflowShapeCells.h"
#include "gui/packages/fhb/FHBTimeDialog.h"
#include "gui/packages/fhb/FHBTimeSeriesDialog.h"
#include "gui/packages/fhb/FHBFieldForms.h"
#include "gui/packages/fhb/ModflowFHBDialog.h"
#include "gui/packages/fhb/ModflowFHBPolygonDialog.h"
#include "gui/packages/fhb/ModflowFHBPolylineDialog.h"
#include "core/shapes/ZBaseline2D.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <memory>

namespace {

// Selectors that follow on from the entries of values(): 0 is the type, 1 the face, 2 the time
// series and 3 the concentrations.
constexpr int kConcentrationSelector = 3;
constexpr int kTimeSeriesSelector = 2;

// The index a stored value names in the box; the box keeps its item for a value it has none for.
void showIndex(QComboBox* box, double value)
{
    // The cast drops the fraction, so 1.9 shows item 1; -1 or an index past the last item leaves
    // the box alone.
    const int index = int(value);
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

}  // namespace

ModflowFHBShapeDialog::ModflowFHBShapeDialog(ModelPackageSet* packages, Shape shape, const QList<double>& conc,
                                             QWidget* parent, const QString& settingsFile)
    : ModflowListShapeDialog(packages ? packages->typedPackage(PackageKind::FHB) : nullptr, shape,
                             ValueSlots{-1, kConcentrationSelector}, conc, parent, settingsFile)
{
    const bool polygon = shape == Shape::Polygon;
    m_SettingsGroup = polygon ? QStringLiteral("Dialogs/ModflowFHBPolygonDialog")
                              : QStringLiteral("Dialogs/ModflowFHBPolylineDialog");
    // When startForm refuses, the form stays unbuilt. The callers allow for that: edit looks at
    // pbOK, showValues and values look at cbBoundary.
    if (!startForm(tr("Flow and Head Boundary Package"), polygon ? QSize(487, 364) : QSize(525, 366)))
        return;
    m_rows = std::make_unique<Rows>(FHBFieldForms::forms(), polygon ? Rows::Form::Polygon : Rows::Form::Polyline,
                                    packageUnitsOf(m_package));
    QGroupBox* settings = simulationSettings();
    addPropertyRows();
    startValues(tr("Properties for Current Stress Period"), polygon ? "groupBox" : "groupBox_3");
    const Rows::Row& concRow = *m_rows->rowOf(m_rows->widget<QPushButton>("pbConc"));
    addConcRow(concRow.label, static_cast<QPushButton*>(concRow.widget));

    connect(pbBDTIM, &QPushButton::clicked, this, &ModflowFHBShapeDialog::BDTIMClicked);
    connect(pbTimeSeries, &QPushButton::clicked, this, &ModflowFHBShapeDialog::TimeSeriesClicked);
    connect(cbBoundary, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModflowFHBShapeDialog::BoundaryTypeChanged);
    finishForm(settings, {});

    // The list is chained pair by pair, so the widgets in it must exist by now. The polyline form
    // has no Apply buttons for type and face, hence its shorter start.
    QList<QWidget*> order;
    if (polygon)
        order = {cbConc, pbBDTIM, cbBoundary, pbApplyBoundary, cbFace, pbApplyFace};
    else
        order = {pbBDTIM, cbConc, cbBoundary, cbFace};
    order << pbTimeSeries << pbApplyTimeSeries << pbConc << pbApplyConc << pbOK << pbCancel;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    m_bInitialized = true;
}

QGroupBox* ModflowFHBShapeDialog::simulationSettings()
{
    auto* group = new QGroupBox(tr("Simulation Settings"));
    group->setObjectName(polygonForm() ? "groupBox_2" : "groupBox_4");
    setTip(group, tr("Simulation Settings apply to the entire simulation."));
    QLabel* times = label(tr("Times of Specified Values (BDTIM):"), ModflowFHBDialog::timesLabelTip());
    times->setObjectName("label_2");
    pbBDTIM = new QPushButton(QStringLiteral("Edit..."));
    pbBDTIM->setObjectName(QStringLiteral("pbBDTIM"));
    // Push buttons in a QDialog are auto-default unless told otherwise; with this off, Enter does
    // not open the time list just because the button comes early in the form.
    pbBDTIM->setAutoDefault(false);
    setTip(pbBDTIM, ModflowFHBDialog::timesButtonTip());
    auto* grid = new QGridLayout(group);
    grid->addWidget(times, 0, 0);
    grid->addWidget(pbBDTIM, 0, 1);
    // The spacer takes up the spare width, so that the label and the button stay together on the
    // left.
    grid->addItem(polygonForm() ? new QSpacerItem(199, 12, QSizePolicy::Expanding, QSizePolicy::Minimum)
                                : new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
                  0, 2);
    grid->addWidget(createConcBox(), 1, 0, 1, 2);
    return group;
}

void ModflowFHBShapeDialog::addPropertyRows()
{
    const bool polygon = polygonForm();
    // addRow and addPlainRow name no group, so the calls must keep this order: startValues, then
    // the rows that belong under its title.
    startValues(polygon ? tr("Polygon Properties") : tr("Polyline Properties"), polygon ? "groupBox_3" : "groupBox_2");
    cbBoundary = m_rows->widget<QComboBox>("cbBoundary");
    cbFace = m_rows->widget<QComboBox>("cbFace");
    pbTimeSeries = m_rows->widget<QPushButton>("pbTimeSeries");
    label_TimeSeries = m_rows->rowOf(pbTimeSeries)->label;
    const Rows::Row& type = *m_rows->rowOf(cbBoundary);
    const Rows::Row& face = *m_rows->rowOf(cbFace);
    if (polygon) {
        pbApplyBoundary = addRow(type.label, cbBoundary, type.place->applyName(), &ModflowFHBShapeDialog::ApplyBoundaryClicked);
        pbApplyFace = addRow(face.label, cbFace, face.place->applyName(), &ModflowFHBShapeDialog::ApplyFaceClicked);
    } else {
        // The type and the face are the polyline's; the series is the vertex's.
        addPlainRow(type.label, cbBoundary);
        addPlainRow(face.label, cbFace);
        startValues(tr("Vertex Properties"), "groupBox");
    }
    pbApplyTimeSeries = addRow(label_TimeSeries, pbTimeSeries, m_rows->rowOf(pbTimeSeries)->place->applyName(),
                               &ModflowFHBShapeDialog::ApplyTimeSeriesClicked);
}

bool ModflowFHBShapeDialog::edit(ZModflowFHBPackage& package, Request& request, QWidget* parent)
{
    std::unique_ptr<ModflowFHBShapeDialog> dialog;
    if (request.role == Request::Polygon) {
        dialog = std::make_unique<ModflowFHBPolygonDialog>(packageSetOf(&package), request.polygon, parent,
                                                           packageSettingsFile(&package));
    } else {
        // The vertex is read with at, which needs a valid index, so a request without a polyline
        // or with a vertex outside it ends before a dialog is built.
        if (!request.polyline || request.vertex < 0 || request.vertex >= request.polyline->vertices.size())
            return false;
        dialog = std::make_unique<ModflowFHBPolylineDialog>(packageSetOf(&package),
                                                            request.polyline->vertices.at(request.vertex), parent,
                                                            packageSettingsFile(&package));
    }
    if (!dialog->pbOK)
        return false;
    // The shape has to be known before an Apply button is pressed: the series helpers return
    // without doing anything when it is missing.
    dialog->prepareForShape(request.polygon, request.polyline, request.vertex);
    dialog->showValues(request.values, request.timeSeries);
    dialog->cbConc->setChecked(request.includeConcentrations);
    // On Cancel the request stays as it came, but what Apply has written to the cells is not
    // undone here.
    if (dialog->exec() != QDialog::Accepted)
        return false;
    request.values = dialog->values();
    request.timeSeries = dialog->timeSeries();
    request.conc = dialog->concentrations();
    request.includeConcentrations = dialog->cbConc->isChecked();
    return true;
}

void ModflowFHBShapeDialog::showValues(const QList<double>& values, const QList<double>& timeSeries)
{
    // Stored before the check, so that values still returns the given list when the form was not
    // built.
    m_values = values;
    m_timeSeries = timeSeries;
    if (!cbBoundary)
        return;
    // Short lists are treated differently: {2} sets the type in both forms, but the polygon form
    // leaves the face box alone and the polyline form puts it to 0. An empty list gives the
    // polyline form specified head.
    if (polygonForm()) {
        if (!values.isEmpty())
            showIndex(cbBoundary, values.at(0));
        if (values.size() >= 2)
            showIndex(cbFace, values.at(1));
    } else {
        showIndex(cbBoundary, values.isEmpty() ? double(ZModflowFHBCell::SpecifiedHead) : values.at(0));
        showIndex(cbFace, values.size() < 2 ? 0.0 : values.at(1));
    }
    zeroMissingConcentrations();
    // Called by hand, since a box sends no signal when its index stays the same.
    BoundaryTypeChanged();
}

QList<double> ModflowFHBShapeDialog::values()
{
    // Gives two entries, type then face, in the order of the 0 and 1 that the apply slots send;
    // further entries of the list given to showValues are dropped.
    if (cbBoundary)
        m_values = {double(cbBoundary->currentIndex()), double(cbFace->currentIndex())};
    return m_values;
}

void ModflowFHBShapeDialog::BDTIMClicked()
{
    // A changed time list does not touch m_timeSeries; editSeries fits it to the new times when
    // the series is next edited and accepted.
    FHBTimeDialog dialog(this, fhb(), settingsFilePath());
    dialog.exec();
}

void ModflowFHBShapeDialog::TimeSeriesClicked()
{
    const int type = cbBoundary->currentIndex();
    if (type <= 0 || !fhb())
        return;
    QString valueLabel = tr("Head [L]");
    // A flow is given per size of the shape: L^3/T divided by an area L^2 leaves L/T, divided by a
    // length L it leaves L^2/T.
    if (type == ZModflowFHBCell::SpecifiedFlow)
        valueLabel = polygonForm() ? tr("Flow Rate per Unit Area [L/T]") : tr("Flow Rate per Unit Length [L^2/T]");
    FHBTimeSeriesDialog::editSeries(this, type, fhb()->BDTIM, m_timeSeries, valueLabel, settingsFilePath());
}

void ModflowFHBShapeDialog::BoundaryTypeChanged()
{
    const int type = cbBoundary->currentIndex();
    pbTimeSeries->setEnabled(type > 0);
    if (type == ZModflowFHBCell::SpecifiedHead)
        label_TimeSeries->setText(QStringLiteral("Time Series of Specified-Head"));
    else if (type == ZModflowFHBCell::SpecifiedFlow)
        label_TimeSeries->setText(QStringLiteral("Time Series of Specified-Flow"));
    else
        label_TimeSeries->setText(QStringLiteral("Time Series"));
}

void ModflowFHBShapeDialog::ApplyBoundaryClicked()
{
    // Only the polygon form has a button for this; the index goes out as shown in the box, before
    // any OK.
    applyValue(0, double(cbBoundary->currentIndex()));
}

void ModflowFHBShapeDialog::ApplyFaceClicked()
{
    applyValue(1, double(cbFace->currentIndex()));
}

void ModflowFHBShapeDialog::ApplyTimeSeriesClicked()
{
    // Checked here for both helpers, which use the package and the discretization without asking
    // again.
    if (!m_package || !modelGrid() || !modelGrid()->discretization)
        return;
    bool waitSet = setWaitCursor();
    if (polygonForm())
        applySeriesToPolygon();
    else
        applySeriesToPolyline();
    restoreWaitCursor(waitSet);
}

// The polygon itself keeps its series until OK: the cells are found on a copy carrying the edited one.
void ModflowFHBShapeDialog::applySeriesToPolygon()
{
    if (!m_pPolygon || !m_package->shapes())
        return;
    ZPolygon2D shape = *m_pPolygon;
    shape.var = m_timeSeries;
    const QList<cell> cells = ZModflowShapeCells(*modelGrid()->discretization).GetCellsInPolygon(shape);
    m_package->shapes()->ApplyPolygonIntersections(ShapeValueApplication::Replace, cells, kTimeSeriesSelector);
    m_package->setModifiedFlags();
}

// The other vertices are padded for good, so that every piece interpolates between series of
// the edited length; the edited vertex keeps its own series until OK.
void ModflowFHBShapeDialog::applySeriesToPolyline()
{
    if (!m_pPolyline || m_nVertex < 0 || m_nVertex >= m_pPolyline->vertices.size() || !m_package->shapes())
        return;
    for (int i = 0; i < m_pPolyline->vertices.size(); ++i) {
        QList<double>& var = m_pPolyline->vertices[i].var;
        // With an edited series of three values, a vertex holding 5, 7 gets one NoValue; a longer
        // series is not cut.
        while (i != m_nVertex && var.size() < m_timeSeries.size())
            var << ModflowCell::NoValue;
    }
    // Copied after the padding, so that the copy holds the padded neighbours; only the copy then
    // gets the edited series.
    ZBaseline2D shape = *m_pPolyline;
    shape.vertices[m_nVertex].var = m_timeSeries;
    const QList<cell> cells = ZModflowShapeCells(*modelGrid()->discretization).GetCellsAlongPolyline(shape);
    m_package->shapes()->ApplyPolylineIntersections(true, cells, kTimeSeriesSelector);
    m_package->setModifiedFlags();
}
