/*
 * Runs the modal editor for one vertex of a stream polyline, together with the polyline's layer
 * method and segment number. Opening values are kept in m_values and the m_filled members, while
 * widgets and the lists m_conc, m_aux1 and m_aux2 hold the edits. editVertex builds the dialog,
 * sets the attributes, then the values, which fills the form, and runs it. On OK, accept() writes
 * straight into the polyline and the package, and IsModified then compares the widgets with the
 * opening values to tell the caller whether anything changed.
 */
#include "gui/packages/sfr2/ModflowSFR2PolylineDialog.h"

#include "core/app/Preferences.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableCellHelpers.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/ModelPackageServices.h"
#include "core/model/ModelSessionLink.h"
#include "core/observations/ZObservation.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "gui/packages/sfr2/SFR2SegmentDialog.h"
#include "gui/packages/sfr2/SFR2VariableTables.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/model/ZModflowObservationSet.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const char* const kNoVertexObservationPoint = "-999999999";
// Converts the length tip for users who work in feet: 100 metres become 328.084 feet.
const double kPolylineFeetPerMetre = 3.28084;

// The order must match SegmentProperties, BoundaryType and Concentration, by which the table is
// filled and its changes are told apart.
QList<SFR2VariableRow> vertexPeriodRows()
{
    return {{QObject::tr("Segment Properties"), QObject::tr("Click [Edit...] to define segment properties."), {}},
            {QObject::tr("Boundary Type"),
             QObject::tr("This is the boundary type assigned to current vertex. The boundary types of stream reaches "
                         "are used by the SFT Package of MT3D-USGS"),
             {}},
            {QObject::tr("Concentration"),
             QObject::tr("Click [Edit...] to enter the concentration values associated with the current vertex. "
                         "Refer to the Gravale user guide for details."),
             {}}};
}

}  // namespace

bool ModflowSFR2PolylineDialog::edit(ZModflowSFR2Package& package, ZModflowSFR2Package::VertexEditRequest& request, QWidget* parent)
{
    // QList::value gives a default vertex for an index out of range, so this line is harmless for
    // a bad index; editVertex then turns it down and returns false.
    const QList<double> values = request.polyline.vertices.value(request.vertex).values;
    return editVertex(package, &request.polyline, request.vertex, values, request.modified, parent);
}

bool ModflowSFR2PolylineDialog::editVertex(ZModflowSFR2Package& package, ZBaseline2D* polyline, int vertexIndex,
                                           const QList<double>& values, bool& modified, QWidget* parent)
{
    // The index is checked once here, before the vertex is read with at(), which requires a valid
    // index.
    if (!polyline || vertexIndex < 0 || vertexIndex >= polyline->vertices.size())
        return false;
    ModflowSFR2PolylineDialog dialog(&package, polyline, vertexIndex, parent, packageSettingsFile(&package));
    // When startForm fails, the constructor returns before building the form, and there is no OK
    // button. The dialog is then given up before its widgets are used.
    if (!dialog.pbOK)
        return false;
    dialog.prepareForShape(nullptr, polyline, vertexIndex);
    const ZVertex2D& vertex = polyline->vertices.at(vertexIndex);
    // Has to precede SetVertexValues: that call fills the form from m_values, including the gage
    // flag, observation point and weight set here.
    dialog.SetVertexAttributes(vertex.gage, vertex.ObsptID, vertex.weight);
    if (!dialog.SetVertexValues(values) || dialog.exec() != QDialog::Accepted)
        return false;
    // accept() has already changed the polyline by now, but m_values and the m_filled members
    // still hold the opening state, so the comparison remains valid.
    modified = dialog.IsModified();
    return true;
}

ModflowSFR2PolylineDialog::ModflowSFR2PolylineDialog(ZModflowSFR2Package* package, ZBaseline2D* polyline,
                                                     int vertexIndex, QWidget* parent, const QString& settingsFile)
    : ModflowListShapeDialog(package, Shape::Polyline, {}, {}, parent, settingsFile), m_streams(package),
      m_polyline(polyline), m_vertexIndex(vertexIndex)
{
    m_bSilentClose = true;
    m_values.observationPointName.clear();  // until SetVertexAttributes names the vertex's point
    const ShapeTexts& texts = textsOf(PackageKind::SFR2);
    // Nothing below may run without a started form. The early return leaves the widget members
    // unset, which editVertex recognises by the missing OK button.
    if (!startForm(tr("Streamflow-Routing Package (SFR2)"), QSize(texts.width, texts.height)))
        return;
    if (m_polyline) {
        m_layerMethod = m_polyline->AutoLayerMethod;
        // value(0) gives 0 for a polyline without properties, which shows as segment 0.
        m_segmentNumber = int(m_polyline->properties.value(0));
        if (m_vertexIndex >= 0 && m_vertexIndex < m_polyline->vertices.size()) {
            const ZVertex2D& vertex = m_polyline->vertices.at(m_vertexIndex);
            // Two copies of each list: the editors change one, and the m_filled one stays as
            // IsModified's point of comparison.
            m_filledConc = m_conc = vertex.conc;
            m_filledAux1 = m_aux1 = vertex.aux1;
            m_filledAux2 = m_aux2 = vertex.aux2;
            m_boundaryIndex = vertex.att1 + 1;
        }
    }
    // Valid indices are 0 to 4, that is att1 from -1 to 3. An att1 of 7 would give index 8 and
    // falls back to entry 0. IsModified compares with this corrected index, so the fallback alone
    // does not count as a change.
    if (m_boundaryIndex < 0 || m_boundaryIndex > 4)
        m_boundaryIndex = 0;
    if (m_streams)
        m_segments = m_streams->m_PeriodData.segment_data;
    if (ZModflowObservationSet* observations = m_package ? m_package->modelServices().observationSet() : nullptr)
        m_observationPoints = observations->observations()->GetRunoffPoints(true);
    m_observationPoints.insert(QString::fromLatin1(kNoVertexObservationPoint), tr("None"));
    // Builds the tables and the segment group; the connection and the length tip below need its
    // widgets.
    buildForm();
    connect(cbISFROPT, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModflowSFR2PolylineDialog::ISFROPTChanged);
    gbSegment->setToolTip(polylineLengthTip());
}

void ModflowSFR2PolylineDialog::buildForm()
{
    setObjectName(QStringLiteral("ModflowSFR2PolylineDialog"));
    auto* tabs = new QTabWidget(this);
    tabs->addTab(propertiesTab(), tr("Properties"));
    tabs->setTabToolTip(0, tr("The geometry and physical properties of reaches\ndo not vary with time."));
    options = new SFR2OptionsTab(tabs);
    cbISFROPT = options->cbISFROPT;
    tabs->addTab(options, tr("Options"));
    tabs->setTabToolTip(1, tr("additional options"));
    tabs->setCurrentIndex(0);
    addBody(tabs);
    finishForm(nullptr, {});
}

QGroupBox* ModflowSFR2PolylineDialog::segmentGroup(QWidget* parent)
{
    gbSegment = new QGroupBox(tr("Segment (Polyline Properties)"), parent);
    gbSegment->setObjectName(QStringLiteral("gbSegment"));
    gbSegment->setFlat(true);
    cbLayer = new QComboBox(gbSegment);
    cbLayer->setObjectName(QStringLiteral("cbLayer"));
    // The position in this list is what AutoLayerMethod stores, 0 for the current layer up to 3
    // for the combined choice. Reordering the entries would change the meaning of stored
    // polylines.
    cbLayer->addItems({tr("Current Layer"), tr("Highest Active Layer"), tr("Streambed Elevation"),
                       tr("Highest Active Layer & Streambed Elevation")});
    cbLayer->setToolTip(
        tr("<html><head/><body><p>Current Layer: the cells go to the current layer.</p><p>Highest Active Layer: the "
           "cells go to the highest active layer.</p><p>Streambed Elevation: each cell goes to the layer whose upper "
           "and lower bounds enclose the streambed bottom (STRTOP - STRTHICK); above the model top the highest "
           "layer, below the model bottom the lowest layer.</p><p>Highest Active Layer &amp; Streambed Elevation: "
           "the highest active layer whose bounds enclose the streambed bottom; where no layer encloses it, the "
           "highest active layer.</p></body></html>"));
    sbISEG = new QSpinBox(gbSegment);
    sbISEG->setObjectName(QStringLiteral("sbISEG"));
    // QSpinBox holds its value within these bounds, so a number outside them is shown as the
    // nearest bound.
    sbISEG->setRange(0, 10000);
    sbISEG->setToolTip(tr("The number of the segment to which the cells \nalong the polyline belong. "));
    auto* form = new QFormLayout(gbSegment);
    form->addRow(tr("Layer Number:"), cbLayer);
    form->addRow(tr("Segment Number (ISEG) [-]:"), sbISEG);
    form->labelForField(sbISEG)->setToolTip(tr("The number of the segment to which the current cell belongs."));
    return gbSegment;
}

QWidget* ModflowSFR2PolylineDialog::propertiesTab()
{
    auto* tab = new QWidget(this);
    splitter = new QSplitter(Qt::Vertical, tab);
    splitter->setObjectName(QStringLiteral("splitter"));

    auto* upper = new QGroupBox(tr("Time-Independent Properties"), splitter);
    auto* reachGroup = new QGroupBox(tr("Reach (Vertex Properties)"), upper);
    reachGroup->setFlat(true);
    table = new XTableWidget(reachGroup);
    table->setObjectName(QStringLiteral("table"));
    setVariableRows(table, sfr2FieldRows(SFR2Table::Vertex, packageUnitsOf(m_package)));
    (new QVBoxLayout(reachGroup))->addWidget(table);
    auto* upperLayout = new QVBoxLayout(upper);
    // Layer method and segment number belong to the whole polyline, so changing them while editing
    // one vertex changes them for the others too. The table below concerns this vertex only.
    upperLayout->addWidget(segmentGroup(upper));
    upperLayout->addWidget(reachGroup);

    auto* lower = new QGroupBox(tr("Properties for Current Stress Period"), splitter);
    table1 = new XTableWidget(lower);
    table1->setObjectName(QStringLiteral("table1"));
    setVariableRows(table1, vertexPeriodRows());
    (new QVBoxLayout(lower))->addWidget(table1);

    splitter->addWidget(upper);
    splitter->addWidget(lower);
    (new QVBoxLayout(tab))->addWidget(splitter);
    return tab;
}

QString ModflowSFR2PolylineDialog::polylineLengthTip() const
{
    const ModelSessionLink* session = m_package ? m_package->sessionLink() : nullptr;
    const double metres = m_polyline ? m_polyline->GetLength(session && session->isGeographicProject()) : 0.0;
    // Without a session, orDefaults supplies default preferences, so the tip still gets a unit.
    const bool inMetres = Preferences::orDefaults(session ? session->preferences() : nullptr).gsElevationUnit == 1;
    // The length is in metres, so 250 reads "250 [m]" or 250 * 3.28084 = "820.21 [ft]". Format 'g'
    // with 6 digits turns very long lines into exponent notation.
    const double shown = inMetres ? metres : metres * kPolylineFeetPerMetre;
    return tr("Length of the polyline = %1 %2")
        .arg(shown, 0, 'g', 6)
        .arg(inMetres ? QStringLiteral("[m]") : QStringLiteral("[ft]"));
}

ProjectSession* ModflowSFR2PolylineDialog::projectSession() const
{
    const ModelSessionLink* link = m_package ? m_package->sessionLink() : nullptr;
    return link ? link->session() : nullptr;
}

// Only stores the attributes; they become visible when SetVertexValues fills the form.
void ModflowSFR2PolylineDialog::SetVertexAttributes(bool gage, const QString& observationPointId, double weight)
{
    m_values.isObservationPoint = gage;
    m_values.observationPointName = observationPointId;
    m_values.weight = weight;
}

bool ModflowSFR2PolylineDialog::SetVertexValues(const QList<double>& values)
{
    // A list that is too short is refused before any field is written, so m_values is not left
    // half filled. Surplus values are ignored.
    if (values.size() < ZModflowSFR2Package::kVertexValueCount)
        return false;
    // shapeField(slot) ties a position in the vertex's value list to a record field. accept() and
    // IsModified go through the same mapping, so the order is defined in one place.
    for (int slot = 0; slot < ZModflowSFR2Package::kVertexValueCount; ++slot)
        ZModflowSFR2Package::reachFields().shapeField(slot)->set(m_values, values.at(slot));
    ShowVertexData();
    return true;
}

// Includes the ISFROPT box, since ShowVertexData also fills the options. Unique connections make
// the repeated joining harmless, even after the constructor's own connect.
void ModflowSFR2PolylineDialog::connectHandlers(bool on)
{
    if (on) {
        connect(table, &QTableWidget::cellChanged, this, &ModflowSFR2PolylineDialog::table_ValueChanged,
                Qt::UniqueConnection);
        connect(table1, &QTableWidget::cellChanged, this, &ModflowSFR2PolylineDialog::table1_ValueChanged,
                Qt::UniqueConnection);
        connect(cbISFROPT, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &ModflowSFR2PolylineDialog::ISFROPTChanged, Qt::UniqueConnection);
    } else {
        disconnect(table, &QTableWidget::cellChanged, this, &ModflowSFR2PolylineDialog::table_ValueChanged);
        disconnect(table1, &QTableWidget::cellChanged, this, &ModflowSFR2PolylineDialog::table1_ValueChanged);
        disconnect(cbISFROPT, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &ModflowSFR2PolylineDialog::ISFROPTChanged);
    }
}

void ModflowSFR2PolylineDialog::ShowVertexData()
{
    connectHandlers(false);
    if (m_streams) {
        options->showOptions(*m_streams);
        // Kept as a copy because accept() overwrites the package's options before IsModified is
        // asked about them.
        m_filledOptions = SFR2OptionsTab::packageOptions(*m_streams);
    }
    sbISEG->setValue(m_segmentNumber);
    cbLayer->setCurrentIndex(m_layerMethod);
    showSFR2Fields(table, SFR2Table::Vertex, m_values, m_observationPoints);
    // An id the list lacks shows its first entry; OK storing that entry is no change of the person's.
    m_shownObservationPointId = getCellComboBoxData(table, OBSPT, 1).toString();
    setCellEditButton(table1, SegmentProperties);
    setCellComboBox(table1, BoundaryType, 1, m_boundaryIndex, sfr2BoundaryTypeNames());
    setCellEditButton(table1, Concentration);
    formatVariableTable(table);
    formatVariableTable(table1);
    sbISEG->setFocus();
    sbISEG->selectAll();
    connectHandlers(true);
    // The box's signal was cut while the options were filled, so the cell states have to be
    // applied by hand here.
    ISFROPTChanged();
}

void ModflowSFR2PolylineDialog::ISFROPTChanged()
{
    // Only the reach table is disconnected, as its cells are what the next call sets; the other
    // handlers stay joined.
    disconnect(table, &QTableWidget::cellChanged, this, &ModflowSFR2PolylineDialog::table_ValueChanged);
    setIsfroptCellStates(table, SFR2Table::Vertex, cbISFROPT->currentIndex(), options->gbUnsatOpt);
    connect(table, &QTableWidget::cellChanged, this, &ModflowSFR2PolylineDialog::table_ValueChanged,
            Qt::UniqueConnection);
}

QString ModflowSFR2PolylineDialog::restoredText(int row) const
{
    // m_values keeps the opening values while the dialog runs, so a refused cell returns to the
    // value the vertex was opened with, even if another accepted value was typed in between.
    return sfr2StoredFieldText(SFR2Table::Vertex, row, m_values);
}

void ModflowSFR2PolylineDialog::table_ValueChanged(int row, int column)
{
    if (column != 1)
        return;
    markSFR2ProjectModified(projectSession());
    if (sfr2IsValueRow(SFR2Table::Vertex, row)) {
        const QString message = sfr2FieldRefusal(SFR2Table::Vertex, row, getCellText(table, row, 1));
        if (message.isEmpty())
            return;
        showMessageBox(message, this, QString(), true);
        // Putting the old text back is a cell change too, and the handler would otherwise check it
        // and mark the project again.
        connectHandlers(false);
        setShownValueCell(table, row, restoredText(row));
        table->setRowHeight(row, 27);
        connectHandlers(true);
        return;
    }
    // The two lists are easy to swap: dispersion coefficients live in aux2 and initial
    // concentrations in aux1. Their editors work on the dialog's copies, which reach the vertex
    // only in accept().
    if (row == DISPCOEF)
        editSpeciesValues(this, m_package, m_aux2, tr("Dispersion Coefficient"), settingsFilePath());
    else if (row == INITCONC)
        editSpeciesValues(this, m_package, m_aux1, tr("Initial Concentration"), settingsFilePath());
}

void ModflowSFR2PolylineDialog::table1_ValueChanged(int row, int column)
{
    if (column != 1)
        return;
    // The boundary type has no branch below, because accept() and IsModified read it from the
    // combo box.
    markSFR2ProjectModified(projectSession());
    if (row == SegmentProperties)
        segmentsClicked();
    else if (row == Concentration)
        ConcClicked();
}

void ModflowSFR2PolylineDialog::segmentsClicked()
{
    // The dialog's own m_segments is replaced only on OK, and the package gets it in accept(), so
    // cancelling either dialog leaves the package's segments alone.
    SFR2SegmentDialog dialog(this, modelGrid(), m_streams, projectSession(), m_segments, settingsFilePath());
    if (dialog.exec() == QDialog::Accepted)
        m_segments = dialog.getSegments();
}

// The concentration editor shows entries without a value as 0 and keeps them so unless the
// person edits them: an untouched vertex keeps its unset entries.
void ModflowSFR2PolylineDialog::ConcClicked()
{
    editSpeciesValues(this, m_package, m_conc, tr("Concentration"), settingsFilePath());
}

ZModflowSFR2Cell ModflowSFR2PolylineDialog::shownValues() const
{
    // Starts from the opening values so that fields without a row in the vertex table keep theirs;
    // the table then overwrites what it shows. m_values itself stays untouched for IsModified.
    ZModflowSFR2Cell shown = m_values;
    saveSFR2Fields(table, SFR2Table::Vertex, shown);
    return shown;
}

void ModflowSFR2PolylineDialog::accept()
{
    if (m_streams)
        options->storeOptions(*m_streams);
    if (m_polyline) {
        m_polyline->AutoLayerMethod = cbLayer->currentIndex();
        // The segment number sits in entry 0, which must exist before it is assigned; further
        // properties are kept as they are.
        if (m_polyline->properties.isEmpty())
            m_polyline->properties.append(0.0);
        m_polyline->properties[0] = sbISEG->value();
        if (m_vertexIndex >= 0 && m_vertexIndex < m_polyline->vertices.size()) {
            ZVertex2D& vertex = m_polyline->vertices[m_vertexIndex];
            // Lengthens a short list so that each slot can be assigned. The filler does not
            // remain, because the loop below writes all of the first kVertexValueCount slots;
            // values beyond them are kept.
            while (vertex.values.size() < ZModflowSFR2Package::kVertexValueCount)
                vertex.values.append(-999999999.0);
            const ZModflowSFR2Cell shown = shownValues();
            for (int slot = 0; slot < ZModflowSFR2Package::kVertexValueCount; ++slot)
                vertex.values[slot] = ZModflowSFR2Package::reachFields().shapeField(slot)->get(shown);
            vertex.ObsptID = shown.observationPointName;
            vertex.gage = shown.isObservationPoint;
            vertex.weight = shown.weight;
            vertex.aux1 = m_aux1;
            vertex.aux2 = m_aux2;
            vertex.conc = m_conc;
            // Undoes the + 1 of the constructor: entry 0 is stored as -1 and entry 4 as 3.
            vertex.att1 = getCellComboBoxIndex(table1, BoundaryType, 1) - 1;
        }
    }
    if (m_streams)
        m_streams->m_PeriodData.segment_data = m_segments;
    // Comes last, so that the polyline and the package hold the new values before the base class
    // finishes the dialog.
    ModflowListShapeDialog::accept();
}

bool ModflowSFR2PolylineDialog::IsModified() const
{
    // These two are compared with what the constructor read from the polyline, not with the
    // polyline itself, which accept() has overwritten by the time editVertex asks.
    if (sbISEG->value() != m_segmentNumber || cbLayer->currentIndex() != m_layerMethod)
        return true;
    const ZModflowSFR2Cell shown = shownValues();
    for (int slot = 0; slot < ZModflowSFR2Package::kVertexValueCount; ++slot) {
        const RecordField<ZModflowSFR2Cell>* field = ZModflowSFR2Package::reachFields().shapeField(slot);
        // The comparison is exact and covers the slots of the value list; weight, gage flag and
        // observation point lie outside that list and are checked separately below.
        if (field->get(shown) != field->get(m_values))
            return true;
    }
    if (shown.weight != m_values.weight || shown.isObservationPoint != m_values.isObservationPoint)
        return true;
    if (shown.observationPointName != m_shownObservationPointId)
        return true;
    if (options->shownOptions() != m_filledOptions)
        return true;
    // Compares whole lists, so one changed species entry is enough, while opening an editor
    // without changing its list does not count.
    if (m_conc != m_filledConc || m_aux1 != m_filledAux1 || m_aux2 != m_filledAux2)
        return true;
    return getCellComboBoxIndex(table1, BoundaryType, 1) != m_boundaryIndex;
}

void ModflowSFR2PolylineDialog::saveState()
{
    ModflowListShapeDialog::saveState();
    saveSplitterSizes(settingsFilePath(), m_SettingsGroup, splitter);
}

void ModflowSFR2PolylineDialog::restoreState()
{
    ModflowListShapeDialog::restoreState();
    // The splitter has to exist by now, so the state can be restored only once the form is built.
    restoreSplitterSizes(settingsFilePath(), m_SettingsGroup, splitter);
}
