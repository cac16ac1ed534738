/*
 * Edits a model's observation points and their observed time series, using a working copy of the
 * points that replaces the model's own on OK. The two tables show an ObservationPointModel and an
 * ObservationValueModel, each behind a proxy, so a table row need not be the model row, and points
 * are addressed by id. The value table holds one series, chosen by point, type and, for
 * concentration, species. When that choice changes, the shown series is saved under the old choice
 * before the new one is loaded; type and speciesId remember the old choice until then.
 */
#include "gui/observations/ObservationDialog.h"


#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/StoredSplitterSizes.h"
#include "core/interaction/UserInteraction.h"
#include "gui/widgets/XMenu.h"
#include "gui/widgets/XTableView.h"
#include "gui/gsflow/HRUDataDialog.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelParts.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZMt3dData.h"
#include "gui/forms/ModelUnitText.h"
#include "gui/observations/ObervationPointProxyModel.h"
#include "gui/observations/ObervationValueProxyModel.h"
#include "gui/observations/ObservationPointModel.h"
#include "gui/observations/ObservationValueModel.h"
#include "core/observations/ZObservation.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSpacerItem>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr int kObservationTableStateVersion = 4;
// Columns 7 to 11 of the point table, both ends included, are hidden in the view only. They stay
// in the model and can still be read through the proxy.
constexpr int kFirstHiddenPointColumn = 7;
constexpr int kLastHiddenPointColumn = 11;

// One entry of the type list. The texts are only marked for translation here and pass through tr()
// when the list is filled; a null toolTip means the entry has none.
struct TypeEntry
{
    const char* text;
    int type;
    const char* toolTip;
};

// This is the display order, not the order of the type numbers: Streamflow comes fourth but is
// type 10. The number is therefore kept as item data, and code must go through findData and
// currentData, never through the list index.
const TypeEntry kTypeEntries[] = {
    {QT_TRANSLATE_NOOP("ObservationDialog", "Hydraulic Head"), 0, nullptr},
    {QT_TRANSLATE_NOOP("ObservationDialog", "Drawdown"), 1, nullptr},
    {QT_TRANSLATE_NOOP("ObservationDialog", "Concentration"), 2, nullptr},
    {QT_TRANSLATE_NOOP("ObservationDialog", "Streamflow"), 10, nullptr},
    {QT_TRANSLATE_NOOP("ObservationDialog", "Stage"), 13, nullptr},
    {QT_TRANSLATE_NOOP("ObservationDialog", "Maximum Air Temperature"), 3,
     QT_TRANSLATE_NOOP("ObservationDialog", "This is the data for the variable 'tmax' of GSFLOW.\nThe unit is "
                                            "[temp_units] defined in GSFLOW > Settings")},
    {QT_TRANSLATE_NOOP("ObservationDialog", "Minimum Air Temperature"), 4,
     QT_TRANSLATE_NOOP("ObservationDialog", "This is the data for the variable 'tmin' of GSFLOW\nThe unit is "
                                            "[temp_units] defined in GSFLOW > Settings")},
    {QT_TRANSLATE_NOOP("ObservationDialog", "Precipitation"), 5,
     QT_TRANSLATE_NOOP("ObservationDialog", "This is the data for the variable 'precip' of GSFLOW\nThe unit is "
                                            "[precip_units] defined in GSFLOW > Settings")},
    {QT_TRANSLATE_NOOP("ObservationDialog", "Humidity"), 6,
     QT_TRANSLATE_NOOP("ObservationDialog", "This is the data for the variable 'humidity' of GSFLOW\nThe value is "
                                            "given as [decimal fraction] between 0 and 1")},
    {QT_TRANSLATE_NOOP("ObservationDialog", "Pan Evaporation"), 7,
     QT_TRANSLATE_NOOP("ObservationDialog", "This is the data for the variable 'pan_evap' of GSFLOW\nThe unit is "
                                            "[inches]")},
    {QT_TRANSLATE_NOOP("ObservationDialog", "Potential ET"), 8,
     QT_TRANSLATE_NOOP("ObservationDialog", "Potential ET may be used as Climate by HRU data in the\nprecipitation "
                                            "distribution module of GSFLOW. \nThe unit is [inches]")},
    {QT_TRANSLATE_NOOP("ObservationDialog", "Wind Speed"), 9,
     QT_TRANSLATE_NOOP("ObservationDialog", "This is the data for the variable 'wind_speed' of GSFLOW\nThe unit is "
                                            "[miles per hour]")},
    {QT_TRANSLATE_NOOP("ObservationDialog", "Snow Depth"), 11,
     QT_TRANSLATE_NOOP("ObservationDialog", "This is the data for the variable 'snowdepth' of GSFLOW\nThe unit is "
                                            "[inches]")},
    {QT_TRANSLATE_NOOP("ObservationDialog", "Solar Radiation"), 12,
     QT_TRANSLATE_NOOP("ObservationDialog", "This is the data for the variable 'solrad' of GSFLOW.\nThe unit of the "
                                            "product of the variable rad_conv and\nthe specified data is [Langleys].")},
};

// The clear-values question of each type.
const char* const kClearQuestions[ZObservation::kTypeCount] = {
    QT_TRANSLATE_NOOP("ObservationDialog", "Delete all head observations of the point \"%1\"?\n"),
    QT_TRANSLATE_NOOP("ObservationDialog", "Delete all drawdown observations of the point \"%1\"?\n"),
    QT_TRANSLATE_NOOP("ObservationDialog",
                      "Delete all concentration observations of the current species\nof the point \"%1\"?\n"),
    QT_TRANSLATE_NOOP("ObservationDialog", "Delete all tmax observations of the point \"%1\"?\n"),
    QT_TRANSLATE_NOOP("ObservationDialog", "Delete all tmin observations of the point \"%1\"?\n"),
    QT_TRANSLATE_NOOP("ObservationDialog", "Delete all precip observations of the point \"%1\"?\n"),
    QT_TRANSLATE_NOOP("ObservationDialog", "Delete all humidity observations of the point \"%1\"?\n"),
    QT_TRANSLATE_NOOP("ObservationDialog", "Delete all pan_evap observations of the point \"%1\"?\n"),
    QT_TRANSLATE_NOOP("ObservationDialog", "Delete all potet observations of the point \"%1\"?\n"),
    QT_TRANSLATE_NOOP("ObservationDialog", "Delete all wind speed observations of the point \"%1\"?\n"),
    QT_TRANSLATE_NOOP("ObservationDialog", "Delete all runoff observations of the point \"%1\"?\n"),
    QT_TRANSLATE_NOOP("ObservationDialog", "Delete all snow depth observations of the point \"%1\"?\n"),
    QT_TRANSLATE_NOOP("ObservationDialog", "Delete all solrad observations of the point \"%1\"?\n"),
    QT_TRANSLATE_NOOP("ObservationDialog", "Delete all stage observations of the point \"%1\"?\n"),
};

// A push button in a dialog is an auto-default button unless told otherwise, so Enter pressed
// while working in a table could trigger one. Buttons of this dialog should be made here for that
// reason.
QPushButton* pushButton(QWidget* parent, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The order of the steps counts. The widgets come first, then the proxies, then type and species,
// which SetupModels needs to load the first series. The signals are connected after that, so
// choosing the initial entries doesn't run the change handlers, which would save a series before
// one was shown.
ObservationDialog::ObservationDialog(QWidget* parent, ZModflowData* m, const QString& pointId, QString settingsFile)
    : XTableStateDialog(parent, kObservationTableStateVersion, std::move(settingsFile)), model(m),
      observation(ZObservation::ofModel(m)), initialPointId(pointId)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ObservationDialog");
    // A copy, so adding, deleting and editing points leaves the model's own map alone until
    // OKClicked assigns it back.
    if (observation)
        workingPoints = observation->points;
    buildForm();
    fillTypes();
    buildActions();
    valueProxy = new ObervationValueProxyModel(this);
    // Together with the disabled sorting below, this keeps values in the order of the model. An
    // appended row thus appears last, which the Down key handling relies on.
    valueProxy->setDynamicSortFilter(false);
    setUpTable(ObservationValueTable);
    ObservationValueTable->horizontalHeader()->setHighlightSections(false);
    ObservationValueTable->setSortingEnabled(false);
    pointProxy = new ObervationPointProxyModel(this);
    // Points are re-sorted as soon as they are edited, so a row number may mean another point
    // after an edit. Take the id or the source row before changing anything.
    pointProxy->setDynamicSortFilter(true);
    setUpTable(ObservationPointTable);
    ObservationPointTable->setSortingEnabled(true);
    keepTableStateUnder(ObservationPointTable, QStringLiteral("ObservationPointState"));
    keepTableStateUnder(ObservationValueTable, QStringLiteral("ObservationValueState"));

    type = observation ? observation->currentType : 0;
    // Goes through findData because type 10, for instance, is at index 3 of the list.
    cbType->setCurrentIndex(cbType->findData(type));
    fillSpecies();
    showSpeciesControls();
    SetupModels();

    connect(cbType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ObservationDialog::TypeChanged);
    connect(cbSpecies, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ObservationDialog::SpeciesChanged);
    connect(ObservationPointTable, &XTableView::currentChangedSignal, this,
            &ObservationDialog::ObservationPointTableCurrentChanged);
    connect(ObservationPointTable, &XTableView::keyPressedSignal, this, &ObservationDialog::ObservationPointTableKeyPressed);
    connect(ObservationPointTable, &QTableView::doubleClicked, this,
            &ObservationDialog::ObservationPointTableDoubleClickedSlot);
    connect(ObservationValueTable, &XTableView::keyPressedSignal, this, &ObservationDialog::ObservationValueTableKeyPressed);
    connect(pbAddValue, &QPushButton::clicked, this, &ObservationDialog::AddValueClicked);
    connect(pbDeleteValue, &QPushButton::clicked, this, &ObservationDialog::DeleteValueClicked);
    connect(pbAdd, &QPushButton::clicked, this, &ObservationDialog::AddPointClicked);
    connect(pbDelete, &QPushButton::clicked, this, &ObservationDialog::DeletePointClicked);
    connect(pbClearValue, &QPushButton::clicked, this, &ObservationDialog::ClearValueClicked);
    // Comes last so that the stored state is applied to tables that already have their columns and
    // default widths.
    restoreState();
}

// Both models are created without a parent, so nothing else deletes them. The proxies have the
// dialog as parent and go later, with the QObject base.
ObservationDialog::~ObservationDialog()
{
    delete pointModel;
    delete valueModel;
}

// ---- Form ----

void ObservationDialog::buildForm()
{
    // Only builds and arranges the widgets. The tables get their models in SetupModels, and More
    // Actions gets its menu in buildActions. The two group boxes join the splitter simply by
    // having it as their parent.
    setObjectName(QStringLiteral("ObservationDialog"));
    setWindowTitle(tr("Observation"));
    setWindowModality(Qt::WindowModal);
    resize(812, 567);
    setSizeGripEnabled(true);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));

    auto* verticalLayout_2 = new QVBoxLayout(this);
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    gbReservoir = new QGroupBox(tr("Observation Point"), splitter);
    gbReservoir->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    gbReservoir->setMinimumHeight(100);
    auto* gridLayout_2 = new QGridLayout(gbReservoir);
    ObservationPointTable = new XTableView(gbReservoir);
    ObservationPointTable->setObjectName(QStringLiteral("ObservationPointTable"));
    gridLayout_2->addWidget(ObservationPointTable, 0, 0);
    auto* horizontalLayout = new QHBoxLayout();
    pbAdd = pushButton(gbReservoir, tr("&Add"));
    pbDelete = pushButton(gbReservoir, tr("&Delete"));
    pbActions1 = pushButton(gbReservoir, tr("More Actions"));
    horizontalLayout->addWidget(pbAdd);
    horizontalLayout->addWidget(pbDelete);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout->addWidget(pbActions1);
    gridLayout_2->addLayout(horizontalLayout, 1, 0);

    gbStage = new QGroupBox(tr("Observations"), splitter);
    gbStage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    gbStage->setMinimumHeight(100);
    auto* verticalLayout = new QVBoxLayout(gbStage);
    auto* horizontalLayout_4 = new QHBoxLayout();
    labelType = new QLabel(tr("Type:"), gbStage);
    cbType = new QComboBox(gbStage);
    // The 14 types fit without scrolling. Qt applies this limit only to the list form of the
    // popup, which the style sheet below selects.
    cbType->setMaxVisibleItems(49);
    // The list drops below the box: opened over it, centred on the current type, the click that
    // opened it could land on a neighbour.
    cbType->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    cbType->setToolTip(tr("Observation data type"));
    cbType->setWhatsThis(tr("Observation data type"));
    labelSpecies = new QLabel(tr("   Species:"), gbStage);
    cbSpecies = new QComboBox(gbStage);
    cbSpecies->setFrame(true);
    horizontalLayout_4->addWidget(labelType);
    horizontalLayout_4->addWidget(cbType);
    horizontalLayout_4->addWidget(labelSpecies);
    horizontalLayout_4->addWidget(cbSpecies);
    horizontalLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout_4);
    ObservationValueTable = new XTableView(gbStage);
    ObservationValueTable->setObjectName(QStringLiteral("ObservationValueTable"));
    // The filter sees a key before the table moves its current row, and so lets eventFilter note
    // the row the key was pressed on.
    ObservationValueTable->installEventFilter(this);
    verticalLayout->addWidget(ObservationValueTable);
    auto* horizontalLayout_3 = new QHBoxLayout();
    pbAddValue = pushButton(gbStage, tr("&Add"));
    pbDeleteValue = pushButton(gbStage, tr("&Delete"));
    pbClearValue = pushButton(gbStage, tr("&Clear"));
    pbClearValue->setToolTip(tr("Delete all observation values of the\ncurrent observation point."));
    horizontalLayout_3->addWidget(pbAddValue);
    horizontalLayout_3->addWidget(pbDeleteValue);
    horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_3->addWidget(pbClearValue);
    verticalLayout->addLayout(horizontalLayout_3);
    verticalLayout_2->addWidget(splitter);

    auto* horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->addItem(new QSpacerItem(484, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbOK = pushButton(this, tr("&OK"));
    pbCancel = pushButton(this, tr("&Cancel"));
    horizontalLayout_2->addWidget(pbOK);
    horizontalLayout_2->addWidget(pbCancel);
    verticalLayout_2->addLayout(horizontalLayout_2);
    connect(pbOK, &QPushButton::clicked, this, &ObservationDialog::OKClicked);
    connect(pbCancel, &QPushButton::clicked, this, &ObservationDialog::CancelClicked);

    setTabOrder(ObservationPointTable, pbAdd);
    setTabOrder(pbAdd, pbDelete);
    setTabOrder(pbDelete, pbActions1);
    setTabOrder(pbActions1, cbType);
    setTabOrder(cbType, cbSpecies);
    setTabOrder(cbSpecies, ObservationValueTable);
    setTabOrder(ObservationValueTable, pbAddValue);
    setTabOrder(pbAddValue, pbDeleteValue);
    setTabOrder(pbDeleteValue, pbClearValue);
    setTabOrder(pbClearValue, pbOK);
    setTabOrder(pbOK, pbCancel);
}

// Stores the type number as the data of each item, where TypeChanged and the constructor look for
// it.
void ObservationDialog::fillTypes()
{
    cbType->clear();
    for (const TypeEntry& entry : kTypeEntries) {
        cbType->addItem(tr(entry.text), entry.type);
        if (entry.toolTip)
            cbType->setItemData(cbType->count() - 1, tr(entry.toolTip), Qt::ToolTipRole);
    }
}

void ObservationDialog::buildActions()
{
    // Ties an action to a slot without arguments; the checked flag sent by triggered is dropped.
    // The dialog owns the action.
    auto action = [this](const QString& text, const QString& tip, void (ObservationDialog::*slot)()) {
        auto* a = new QAction(text, this);
        a->setToolTip(tip);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    activateAction = action(tr("&Activate"), tr("Activate the selected observation points"),
                            &ObservationDialog::ActivatePointClicked);
    deactivateAction = action(tr("&Deactivate"), tr("Deactivate the selected observation points"),
                              &ObservationDialog::DeactivatePointClicked);
    layerProportionAction = action(tr("&Layer Proportion"), tr("Define layer proportions of multi-layer observation points"),
                                   &ObservationDialog::LayerProportionActionClicked);
    clearAction = action(tr("&Clear"), tr("Delete all observation points"), &ObservationDialog::ClearPointsClicked);
    actionsMenu = new XMenu(this);
    actionsMenu->addAction(activateAction);
    actionsMenu->addAction(deactivateAction);
    actionsMenu->addSeparator();
    actionsMenu->addAction(layerProportionAction);
    actionsMenu->addSeparator();
    actionsMenu->addAction(clearAction);
    pbActions1->setMenu(actionsMenu);
}

// Called before the table has a model, so only settings that don't depend on columns belong here.
// Whole rows are selected because the delete, activate and layer actions work on selectedRows,
// which reports only fully selected rows.
void ObservationDialog::setUpTable(XTableView* table)
{
    table->setMinimumSize(80, 80);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                           | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    table->verticalHeader()->setFixedWidth(24);
    table->horizontalHeader()->setStretchLastSection(true);
}

// Lists the active species and restores the stored one. If that is no longer active, findData
// gives -1 and the first entry is taken; with no active species the index stays -1 and speciesId
// is empty, which blocks concentration series.
void ObservationDialog::fillSpecies()
{
    cbSpecies->clear();
    if (model)
        for (const species& s : transportOf(model)->getActiveSpecies())
            cbSpecies->addItem(s.displayName, s.id);
    const int stored = observation ? cbSpecies->findData(observation->currentSpeciesID) : -1;
    cbSpecies->setCurrentIndex(stored >= 0 ? stored : (cbSpecies->count() > 0 ? 0 : -1));
    speciesId = cbSpecies->currentData().toString();
}

// Species matter for concentration only. The box is disabled rather than emptied for other types,
// so its choice is still there when the user returns to concentration.
void ObservationDialog::showSpeciesControls()
{
    labelSpecies->setEnabled(type == ZObservation::Concentration);
    cbSpecies->setEnabled(type == ZObservation::Concentration);
}

// ---- Tables ----

void ObservationDialog::SetupModels()
{
    // Both old models go before either new one is made. While rows are selected further down,
    // valueModel is still null, so the handler for a changed current point returns at once instead
    // of saving from a half-built state.
    delete pointModel;
    pointModel = nullptr;
    delete valueModel;
    valueModel = nullptr;
    pointModel = new ObservationPointModel(workingPoints, model ? gridOf(model) : nullptr, !model || model->sessionLink().isGeographicProject());
    pointProxy->setSourceModel(pointModel);
    pointProxy->m_SortTypes = pointModel->m_SortTypes;
    ObservationPointTable->setModel(pointProxy);
    // Default widths are set on the first call only. When ClearPointsClicked builds the models
    // again, the widths chosen by the user remain.
    if (!tablesSetUp)
        for (int column = 0; column < pointModel->m_ColumnWidths.size(); ++column)
            ObservationPointTable->setColumnWidth(column, pointModel->m_ColumnWidths[column]);
    // Row 0 is used unless the dialog was opened for a certain point. That point is searched
    // through the proxy, because its row depends on the sorting. An unknown id falls back to row
    // 0.
    int row = 0;
    if (!initialPointId.isEmpty())
        for (int r = 0; r < pointProxy->rowCount(); ++r)
            if (GetPointId(r) == initialPointId) {
                row = r;
                break;
            }
    if (pointProxy->rowCount() > 0)
        ObservationPointTable->selectRow(row);
    for (int column = kFirstHiddenPointColumn; column <= kLastHiddenPointColumn; ++column)
        ObservationPointTable->hideColumn(column);

    // Starts without values; LoadTimeValues fills it once the proxy and table are attached.
    // GetPointId gives an empty id when there are no points, and the table then stays empty.
    valueModel = new ObservationValueModel(GetPointId(row), {});
    valueModel->SetType(type);
    valueModel->SetPointModel(pointModel);
    valueModel->SetTimeUnit(model ? ModelUnitText::of(model).shown("T") : QString());
    valueProxy->setSourceModel(valueModel);
    valueProxy->m_SortTypes = valueModel->m_SortTypes;
    ObservationValueTable->setModel(valueProxy);
    LoadTimeValues(GetPointId(row));
    ObservationValueTable->selectRow(0);
    tablesSetUp = true;
}

// Takes a row as shown in the table, not a row of the point model. A row out of range, such as the
// -1 that currentPointRow gives when nothing is current, yields an empty string.
QString ObservationDialog::GetPointId(int row) const
{
    if (row < 0 || row >= pointProxy->rowCount())
        return QString();
    return pointProxy->data(pointProxy->index(row, ObservationPointModel::IdColumn), Qt::DisplayRole).toString();
}

QString ObservationDialog::GetPointName(int row) const
{
    if (row < 0 || row >= pointProxy->rowCount())
        return QString();
    return pointProxy->data(pointProxy->index(row, ObservationPointModel::NameColumn), Qt::DisplayRole).toString();
}

// Tells whether values can be entered at all: concentration needs a chosen species, every other
// type does not. It asks the box, so after a species change it already describes the new choice.
bool ObservationDialog::hasSeriesTarget() const
{
    return type != ZObservation::Concentration || !cbSpecies->currentData().toString().isEmpty();
}

// Unlike hasSeriesTarget this uses the remembered speciesId, so during a save it still names the
// species whose values are shown.
QString ObservationDialog::seriesSpeciesId() const
{
    return type == ZObservation::Concentration ? speciesId : QString();
}

// Shows the series of a point for the current type and, for concentration, the species now chosen
// in the box, which becomes the remembered one. Unsaved edits in the value table are replaced, so
// SaveTimeValues must come first. Returns false, with an empty table, if the point is unknown or
// no species is chosen.
bool ObservationDialog::LoadTimeValues(const QString& pointId)
{
    if (!valueModel)
        return false;
    const bool target = hasSeriesTarget();
    // Without a species the table is made read-only and its buttons are disabled, so no values can
    // be typed that would have nowhere to go.
    ObservationValueTable->setEditTriggers(target ? QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                                        | QAbstractItemView::EditKeyPressed
                                                        | QAbstractItemView::AnyKeyPressed
                                                  : QAbstractItemView::NoEditTriggers);
    for (QPushButton* button : {pbAddValue, pbDeleteValue, pbClearValue})
        button->setEnabled(target);
    auto point = workingPoints.find(pointId);
    if (point == workingPoints.end() || !target) {
        if (type == ZObservation::Concentration)
            speciesId = cbSpecies->currentData().toString();
        valueModel->SetTimeValues(pointId, {});
        return false;
    }
    QList<TimeValue> values;
    // Has to precede the read, as seriesSpeciesId() returns this member. The early return above
    // updates it too, so it doesn't keep pointing to the former species.
    if (type == ZObservation::Concentration)
        speciesId = cbSpecies->currentData().toString();
    ObservationPoint::readTimeValuesFromDB(model, ZObservation::typeKey(type), &values, pointId, seriesSpeciesId());
    // Concentration is kept as one series per species in a map, while other types have a single
    // list in the point. observedSeries may return null, and then only the table gets the values.
    if (type == ZObservation::Concentration)
        point->concentrationObserved.insert(speciesId, values);
    else if (QList<TimeValue>* series = ZObservation::observedSeries(*point, type))
        *series = values;
    valueModel->SetTimeValues(pointId, values);
    return true;
}

// Stores the shown series in the working point and in the database under the remembered type and
// species. A caller that changes the choice must call this before updating those members. Nothing
// is written if the value model's update reports false or the point is not in the working copy.
bool ObservationDialog::SaveTimeValues(const QString& pointId)
{
    if (!valueModel || !valueModel->UpdateTimeValues())
        return false;
    auto point = workingPoints.find(pointId);
    // A concentration series belongs to a species: without one nothing is stored.
    if (point == workingPoints.end() || (type == ZObservation::Concentration && speciesId.isEmpty()))
        return false;
    const QList<TimeValue> values = valueModel->GetTimeValues();
    if (type == ZObservation::Concentration)
        point->concentrationObserved.insert(speciesId, values);
    else if (QList<TimeValue>* series = ZObservation::observedSeries(*point, type))
        *series = values;
    ObservationPoint::writeTimeValuesToDB(model, ZObservation::typeKey(type), values, pointId, seriesSpeciesId());
    return true;
}

// Carries the rows of the point model into the working copy: new points are inserted, known ones
// updated and missing ones removed. Must run before a series of a newly added point is saved,
// because SaveTimeValues finds points in the working copy only.
void ObservationDialog::CommitPoints()
{
    if (!pointModel)
        return;
    pointModel->UpdatePoints();
    const QMap<QString, ObservationPoint> edited = pointModel->GetPoints();
    ZModflowDiscretization* dis = model ? gridOf(model)->discretization : nullptr;
    QSet<QString> kept;
    // Each point is taken by value because its derived members, such as cell fraction, weights and
    // inGrid, are worked out anew here before it is stored.
    for (ObservationPoint p : edited) {
        kept.insert(p.id);
        if (dis)
            p.local = dis->GetCellFraction(p.mercator.x, p.mercator.y);
        p.UpdateInterpolationWeights(gridOf(model));
        // A -1 in either index puts the point outside the grid, so column 5 with row -1 still
        // counts as outside.
        p.inGrid = p.col != -1 && p.row != -1;
        auto working = workingPoints.find(p.id);
        if (working == workingPoints.end()) {
            workingPoints.insert(p.id, p);
            continue;
        }
        // Copies member by member instead of assigning the whole point. The observed series are
        // left out, so those which LoadTimeValues and SaveTimeValues put into the working copy
        // survive. A new editable member of ObservationPoint has to be added to this list.
        ObservationPoint& w = *working;
        w.active = p.active;
        w.name = p.name;
        w.label = p.label;
        w.geographic = p.geographic;
        w.Layer = p.Layer;
        w.id = p.id;
        w.mercator = p.mercator;
        w.elevation = p.elevation;
        w.headComputed = p.headComputed;
        w.drawdownComputed = p.drawdownComputed;
        w.concentrationComputed = p.concentrationComputed;
        w.col = p.col;
        w.row = p.row;
        w.a1 = p.a1;
        w.a2 = p.a2;
        w.a3 = p.a3;
        w.a4 = p.a4;
        w.TierBlend = p.TierBlend;
        w.local = p.local;
        w.inGrid = p.inGrid;
    }
    // Removes points whose row was deleted. erase returns the iterator to the next entry, so the
    // loop must not advance again after it.
    for (auto it = workingPoints.begin(); it != workingPoints.end();)
        it = kept.contains(it.key()) ? std::next(it) : workingPoints.erase(it);
}

// The row is one of the sorted table and fits GetPointId, not the methods of the point model. -1
// means there is no current row.
int ObservationDialog::currentPointRow() const
{
    return ObservationPointTable->currentIndex().isValid() ? ObservationPointTable->currentIndex().row() : -1;
}

QList<int> ObservationDialog::selectedRows(XTableView* table) const
{
    QList<int> rows;
    if (QItemSelectionModel* selection = table->selectionModel())
        for (const QModelIndex& index : selection->selectedRows())
            rows << index.row();
    return rows;
}

// Gives rows of the source model, in ascending order. If the table is sorted and rows 0 and 1 are
// selected, they may be rows 7 and 2 of the model, and the result is 2, 7. Deleting callers go
// through it backwards. The table's model must be a proxy, which SetupModels sees to.
QList<int> ObservationDialog::selectedModelRows(XTableView* table) const
{
    auto* proxy = static_cast<QSortFilterProxyModel*>(table->model());
    QList<int> rows;
    for (int row : selectedRows(table))
        rows << proxy->mapToSource(proxy->index(row, 0)).row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Every answer other than No counts as consent.
bool ObservationDialog::confirmed(const QString& question)
{
    return UserInteraction::current().question(question, UserInteraction::Yes | UserInteraction::No,
                                               UserInteraction::Yes)
           != UserInteraction::No;
}

void ObservationDialog::warnNoRows()
{
    showMessageBox(tr("No rows selected. Select rows first."), this);
}

// ---- Closing ----

void ObservationDialog::OKClicked()
{
    // Points are committed before values, so that the series shown for a point finds its entry in
    // the working copy.
    CommitPoints();
    SaveTimeValues(GetPointId(currentPointRow()));
    // Compares the model's old points with the working copy, so it must run before the assignment
    // below. Deleting a point in the dialog only drops it from the working copy; the series of
    // that point are removed from the database here.
    if (observation) {
        // The observations of a point deleted here go with it.
        for (const ObservationPoint& point : qAsConst(observation->points))
            if (!workingPoints.contains(point.id))
                point.deleteAllTimeValuesFromDB(model);
        observation->points = workingPoints;
        observation->currentSpeciesID = cbSpecies->currentData().toString();
        observation->currentType = type;
        observation->m_bChanged = true;
        // Follows the assignment because the index has to reflect the new points and names.
        observation->RebuildNameIndex();
    }
    if (model)
        model->sessionLink().markProjectChanged();
    accept();  // saves the state and emits closed
}

void ObservationDialog::CancelClicked()
{
    reject();
}

// ---- Types and values ----

void ObservationDialog::TypeChanged()
{
    // The box already shows the new type, but the member still holds the old one, so the values on
    // screen are saved under the type they belong to. Switching from Hydraulic Head to Drawdown
    // saves as type 0, then sets type to 1 and loads.
    const QString id = GetPointId(currentPointRow());
    SaveTimeValues(id);
    type = cbType->currentData().toInt();
    if (valueModel)
        valueModel->SetType(type);
    LoadTimeValues(id);
    showSpeciesControls();
}

void ObservationDialog::SpeciesChanged()
{
    // Saving works for the former species because speciesId still holds it; LoadTimeValues then
    // takes the new one from the box. Setting speciesId ahead of the save would store the old
    // values under the new species.
    const QString id = GetPointId(currentPointRow());
    SaveTimeValues(id);
    LoadTimeValues(id);
}

// Saves the series of the point being left and loads that of the point entered. A move within the
// same row is ignored, as the point stays the same. Leaving no row at all gives row -1, for which
// GetPointId returns an empty id.
void ObservationDialog::ObservationPointTableCurrentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (current.row() == previous.row() || !valueModel)
        return;
    valueModel->UpdateTimeValues();
    SaveTimeValues(GetPointId(previous.row()));
    LoadTimeValues(GetPointId(current.row()));
}

void ObservationDialog::AddValueClicked()
{
    if (valueModel && hasSeriesTarget())
        valueModel->AppendRows(1);
}

// Removes the selected values after a question. They leave the model only; the stored series
// changes with the next SaveTimeValues.
void ObservationDialog::DeleteValueClicked()
{
    const QList<int> rows = selectedModelRows(ObservationValueTable);
    if (rows.isEmpty() || !valueModel)
        return;
    const QString question = rows.size() == 1 ? tr("Delete the selected row?\n")
                                              : tr("Delete the selected %1 rows?\n").arg(rows.size());
    if (!confirmed(question))
        return;
    // Goes from the last row to the first, because removing a row moves the later ones up. With
    // rows 2 and 5, removing 2 first would make the old row 5 row 4.
    for (int i = rows.size() - 1; i >= 0; --i)
        valueModel->RemoveRow(rows[i], QModelIndex());
}

// Empties only the series shown, so for concentration only that of the current species. The range
// check protects the lookup of the question, whose table is indexed by type number and not by list
// position: Streamflow uses entry 10.
void ObservationDialog::ClearValueClicked()
{
    if (!valueModel || valueModel->rowCount() == 0 || type < 0 || type >= ZObservation::kTypeCount)
        return;
    if (confirmed(tr(kClearQuestions[type]).arg(GetPointName(currentPointRow()))))
        valueModel->ClearData();
}

// ---- Points ----

void ObservationDialog::AddPointClicked()
{
    if (!pointModel)
        return;
    // The commit right after puts the new point into the working copy, so values can be entered
    // for it at once.
    pointModel->AppendPoint();
    CommitPoints();
}

// Rows are translated to model rows before the question and removed from the end, as for values.
// CommitPoints then drops the points from the working copy, while their stored series stay until
// OK.
void ObservationDialog::DeletePointClicked()
{
    const QList<int> rows = selectedModelRows(ObservationPointTable);
    if (rows.isEmpty()) {
        warnNoRows();
        return;
    }
    const QString question = rows.size() == 1 ? tr("Delete the selected row?\n")
                                              : tr("Delete the selected %1 rows?\n").arg(rows.size());
    if (!confirmed(question))
        return;
    for (int i = rows.size() - 1; i >= 0; --i)
        pointModel->RemoveRow(rows[i], QModelIndex());
    CommitPoints();
}

// Works on all selected points. The change stays in the point model until CommitPoints copies the
// active flag, at the latest on OK.
void ObservationDialog::ActivatePointClicked()
{
    const QList<int> rows = selectedModelRows(ObservationPointTable);
    if (rows.isEmpty()) {
        warnNoRows();
        return;
    }
    pointModel->ActivatePoints(rows);
}

void ObservationDialog::DeactivatePointClicked()
{
    if (pointModel)
        pointModel->DeactivatePoints(selectedModelRows(ObservationPointTable));
}

void ObservationDialog::ClearPointsClicked()
{
    if (!pointModel || pointModel->rowCount() == 0)
        return;
    if (!confirmed(tr("Delete all observation points and their associated data?\n")))
        return;
    // With an empty working copy, new models are the simplest way to empty both tables. The
    // model's own points and their stored series are still there until OKClicked compares the two
    // maps.
    workingPoints.clear();
    SetupModels();
}

// Double-clicking the layer cell opens the proportion editor. The selection is first reduced to
// that row, because the action applies to all selected points and would otherwise change others
// too.
void ObservationDialog::ObservationPointTableDoubleClickedSlot(const QModelIndex& index)
{
    if (index.column() != ObservationPointModel::LayerColumn)
        return;
    ObservationPointTable->selectionModel()->select(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    LayerProportionActionClicked();
}

// Sets the layer proportions of the selected points, then derives their layer: a single layer when
// exactly one proportion is not zero, otherwise -1 for several layers or none.
void ObservationDialog::LayerProportionActionClicked()
{
    const QList<int> rows = selectedModelRows(ObservationPointTable);
    if (rows.isEmpty()) {
        warnNoRows();
        return;
    }
    // One point starts from its own proportions. Several start from zeros, since they may differ,
    // and all of them get the same result. The list is padded to one value per layer.
    QList<double> proportions = rows.size() == 1 ? pointModel->GetLayerProportions(rows.first()) : QList<double>();
    const int layers = model ? gridOf(model)->GetNumberOfLayers() : 0;
    while (proportions.size() < layers)
        proportions.append(0.0);
    if (!EditLayerProportion(proportions))
        return;
    pointModel->SetLayerProportions(rows, proportions);
    // With three layers, 0, 0.7, 0 has two zeros, and 3 equals 2 + 1, so one layer is left. 0.5,
    // 0.5, 0 has one zero, and all zeros give three; both lead to -1. Values beyond the number of
    // layers are not counted.
    const int zeros = int(std::count(proportions.begin(), proportions.begin() + std::max(0, layers), 0.0));
    if (layers != zeros + 1) {
        pointModel->SetLayer(rows, -1);
        return;
    }
    // The test above guarantees a hit. The layer is counted from 0, so 0, 0.7, 0 gives 1, the
    // second layer.
    const auto nonZero = std::find_if(proportions.begin(), proportions.begin() + layers, [](double p) { return p != 0.0; });
    pointModel->SetLayer(rows, int(nonZero - proportions.begin()));
}

// Uses the HRU data editor as a plain two-column table of layer and proportion. Layers are shown
// from 1, values may be 0 or larger, and their sum is not checked. If the editor is cancelled, it
// returns false and leaves the list untouched.
bool ObservationDialog::EditLayerProportion(QList<double>& proportions)
{
    const int layers = model ? std::max(0, gridOf(model)->GetNumberOfLayers()) : 0;
    QList<HRUDataDialog::Row> rows;
    for (int i = 0; i < layers; ++i)
        rows << HRUDataDialog::Row(QString::number(i + 1), proportions.value(i));
    const HruModel hru{modelObjectOf(model), gridOf(model)};
    HRUDataDialog editor(this, hru, settingsFilePath(), 6, rows, {0.0, std::numeric_limits<double>::max()},
                         {tr("Layer"), tr("Proportion")});
    editor.setWindowTitle(tr("Layer Proportion"));
    editor.pbMoreActions->hide();
    editor.label->hide();
    if (editor.exec() != QDialog::Accepted)
        return false;
    const QList<HRUDataDialog::Row> edited = editor.values();
    // Bounded by both lists, so the result keeps the length it came with, whatever number of rows
    // the editor returns.
    for (int j = 0; j < edited.size() && j < proportions.size(); ++j)
        proportions[j] = edited[j].second.toDouble();
    return true;
}

// ---- Keys ----

void ObservationDialog::ObservationPointTableKeyPressed(QKeyEvent* event)
{
    if (event && event->key() == Qt::Key_Delete)
        DeletePointClicked();
}

// Delete removes the selected values. Down on the last row appends a new one, so a series can be
// typed without the mouse. Other keys are passed on as not handled.
void ObservationDialog::ObservationValueTableKeyPressed(QKeyEvent* event)
{
    if (!event)
        return;
    if (event->key() == Qt::Key_Delete) {
        DeleteValueClicked();
        return;
    }
    if (event->key() == Qt::Key_Down) {
        // The table has moved already: what counts is the row the key was pressed on.
        const int pressedOn = rowBeforeKey;
        rowBeforeKey = -1;
        // With five rows, Down pressed on row 4 adds a row. Pressed on row 3 it only moves to row
        // 4; testing the current row instead would add one there too. Appending also needs a
        // species if the type is concentration.
        if (valueModel && hasSeriesTarget() && pressedOn >= 0 && pressedOn == valueProxy->rowCount() - 1)
            valueModel->AppendRows(1);
        event->accept();
        return;
    }
    event->ignore();
}

// Only records the row and lets the base class decide about the event, so the table still receives
// the key. -1 stands for no current row and never leads to a new one.
bool ObservationDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ObservationValueTable && event->type() == QEvent::KeyPress) {
        const QModelIndex current = ObservationValueTable->currentIndex();
        rowBeforeKey = current.isValid() ? current.row() : -1;
    }
    return XTableStateDialog::eventFilter(watched, event);
}

// ---- State ----

void ObservationDialog::restoreState()
{
    // The splitter sizes are kept under the same settings group as the dialog, so m_SettingsGroup
    // must be set before this runs.
    XTableStateDialog::restoreState();
    StoredSplitterSizes(settingsFilePath(), m_SettingsGroup).restore(splitter);
}

void ObservationDialog::saveState()
{
    XTableStateDialog::saveState();
    StoredSplitterSizes(settingsFilePath(), m_SettingsGroup).store(splitter);
}
