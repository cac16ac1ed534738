#pragma once

#include "gui/widgets/XTableStateDialog.h"
#include "core/observations/ObservationPoint.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>

class ObervationPointProxyModel;
class ObervationValueProxyModel;
class ObservationPointModel;
class ObservationValueModel;
class QAction;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QSplitter;
class XMenu;
class XTableView;
class ZModflowData;
class ZObservation;

// The editor of a model's observation set: the points on the left (a working copy, applied to
// the set at OK), the observed values of the current point for one type (and species) on the
// right. A point's shown series is stored in the project every time the editor leaves it
// (another point, type or species, or OK), so Cancel keeps the series already stored.
class ObservationDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    // On the model's set, at the point of that id (none: the first); its place and table states
    // are kept in the settings file its opener hands in.
    ObservationDialog(QWidget* parent, ZModflowData* model, const QString& pointId, QString settingsFile);
    ~ObservationDialog() override;

    void saveState() override;
    void restoreState() override;

    virtual void SetupModels();

    QString GetPointId(int row) const;
    QString GetPointName(int row) const;
    bool LoadTimeValues(const QString& pointId);
    bool SaveTimeValues(const QString& pointId);
    void CommitPoints();

    const QMap<QString, ObservationPoint>& points() const { return workingPoints; }
    int currentType() const { return type; }
    ObservationPointModel* pointTableModel() const { return pointModel; }
    ObservationValueModel* valueTableModel() const { return valueModel; }

    // The form's widgets.
    QSplitter* splitter = nullptr;
    QGroupBox* gbReservoir = nullptr;
    QGroupBox* gbStage = nullptr;
    XTableView* ObservationPointTable = nullptr;
    XTableView* ObservationValueTable = nullptr;
    QPushButton* pbAdd = nullptr;
    QPushButton* pbDelete = nullptr;
    QPushButton* pbActions1 = nullptr;
    QLabel* labelType = nullptr;
    QComboBox* cbType = nullptr;
    QLabel* labelSpecies = nullptr;
    QComboBox* cbSpecies = nullptr;
    QPushButton* pbAddValue = nullptr;
    QPushButton* pbDeleteValue = nullptr;
    QPushButton* pbClearValue = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
    QAction* activateAction = nullptr;
    QAction* deactivateAction = nullptr;
    QAction* layerProportionAction = nullptr;
    QAction* clearAction = nullptr;

public slots:
    virtual void OKClicked();
    virtual void CancelClicked();
    bool EditLayerProportion(QList<double>& proportions);
    virtual void TypeChanged();
    virtual void SpeciesChanged();
    virtual void AddValueClicked();
    virtual void DeleteValueClicked();
    virtual void ClearValueClicked();
    void AddPointClicked();
    void DeletePointClicked();
    void ActivatePointClicked();
    void DeactivatePointClicked();
    void ClearPointsClicked();
    void LayerProportionActionClicked();
    void ObservationPointTableCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void ObservationPointTableKeyPressed(QKeyEvent* event);
    void ObservationPointTableDoubleClickedSlot(const QModelIndex& index);
    void ObservationValueTableKeyPressed(QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void fillTypes();
    void buildActions();
    void setUpTable(XTableView* table);
    void fillSpecies();
    void showSpeciesControls();
    // Concentrations need a species: without one the value table is empty and read-only.
    bool hasSeriesTarget() const;
    QString seriesSpeciesId() const;
    QList<int> selectedRows(XTableView* table) const;
    QList<int> selectedModelRows(XTableView* table) const;
    int currentPointRow() const;
    bool confirmed(const QString& question);
    void warnNoRows();

    ObervationValueProxyModel* valueProxy = nullptr;
    ObservationValueModel* valueModel = nullptr;
    ObervationPointProxyModel* pointProxy = nullptr;
    ObservationPointModel* pointModel = nullptr;
    ZModflowData* model = nullptr;
    ZObservation* observation = nullptr;
    QMap<QString, ObservationPoint> workingPoints;
    int type = 0;
    QString initialPointId;
    QString speciesId;
    bool tablesSetUp = false;
    XMenu* actionsMenu = nullptr;
    int rowBeforeKey = -1;  // the value table's current row when the last key came
};
