#pragma once

#include "gui/widgets/XTableStateDialog.h"
#include "core/packages/res/ZModflowRESPackage.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QSpinBox;
class QSplitter;
class RESReservoirModel;
class RESReservoirProxyModel;
class RESStageModel;
class RESStageProxyModel;
class XBaseTableModel;
class XMenu;
class XTableView;

// Edits the reservoir package's reservoirs (left) and the stage series of the current one
// (right) on a working copy; OK hands the copy to the package, Cancel leaves the package as it
// was. "More Actions" saves the copy to a stage file, replaces it from one or clears it.
class RESStageDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    RESStageDialog(QWidget* parent, ZModflowRESPackage* package, const QString& settingsFile);
    ~RESStageDialog() override;

    virtual void UpdateTableModels();
    // Shows the series of the reservoir with that key in the stage table; false without a table.
    bool ShowStageSeries(const QString& reservoirId);

    RESReservoirModel* reservoirModel() const { return m_reservoirModel; }
    RESStageModel* stageModel() const { return m_stageModel; }
    RESReservoirProxyModel* reservoirProxy() const { return m_reservoirProxy; }
    RESStageProxyModel* stageProxy() const { return m_stageProxy; }
    QList<Reservoir> workingReservoirs() const { return m_reservoirs; }
    ZModflowRESPackage::StageSeriesMap workingSeries() const { return m_series; }

    QSplitter* splitter = nullptr;
    QGroupBox* gbReservoir = nullptr;
    QGroupBox* gbStage = nullptr;
    XTableView* reservoirTable = nullptr;
    XTableView* stageTable = nullptr;
    QGroupBox* groupBox = nullptr;
    QCheckBox* checkBox = nullptr;
    QLabel* label = nullptr;
    QSpinBox* spinBox = nullptr;
    QPushButton* pbMoreActions = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
    XMenu* moreActionsMenu = nullptr;
    QAction* actionSave = nullptr;
    QAction* actionImport = nullptr;
    QAction* actionClear = nullptr;

public slots:
    virtual void OKClicked();
    virtual void CancelClicked();
    virtual void SaveClicked();
    virtual void ImportClicked();
    virtual void ClearAllClicked();
    void reservoirTableCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void reservoirTableKeyPressed(QKeyEvent* event);
    void stageTableKeyPressed(QKeyEvent* event);

protected:
    // The file choices and the question of Delete; tests answer them without a window.
    virtual QString importFileName();
    virtual QString saveFileName();
    virtual bool askYesNo(const QString& text);

private:
    void buildForm();
    void buildMoreActionsMenu();
    void setUpView(XTableView* view);
    // The stage table's rows into the working series of its reservoir.
    void keepShownSeries();
    // The selected rows of a view removed from its model after the question.
    void deleteSelectedRows(XTableView* view, XBaseTableModel* model);
    void tableKeyPressed(QKeyEvent* event, XTableView* view, XBaseTableModel* model);

    ZModflowRESPackage* m_package = nullptr;
    QList<Reservoir> m_reservoirs;
    ZModflowRESPackage::StageSeriesMap m_series;
    RESReservoirModel* m_reservoirModel = nullptr;
    RESStageModel* m_stageModel = nullptr;
    RESReservoirProxyModel* m_reservoirProxy = nullptr;
    RESStageProxyModel* m_stageProxy = nullptr;
    bool m_widthsApplied = false;
};
