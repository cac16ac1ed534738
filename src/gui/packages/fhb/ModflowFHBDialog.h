#pragma once

#include "gui/packages/list/ModflowListCellDialog.h"
#include "gui/forms/RecordFormRows.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"

// The flow-and-head boundary cells of one grid cell, one instance at a time: boundary type, cell
// face, the time series of heads or flows and the concentrations (the cell's rows, FHBFieldForms);
// the package's time list BDTIM through its own dialog. On OK every instance's series is padded to the package's times.
class ModflowFHBDialog : public ModflowListCellDialog
{
    Q_OBJECT

public:
    ModflowFHBDialog(ZModflowFHBPackage* package, const QList<ZModflowFHBCell>& instances, int layer, int row,
                     int column, QWidget* parent, const QString& settingsFile);

    // The package's cell editor: the request's cells in and out, its scope for a reset.
    static bool edit(ZModflowFHBPackage& package, ZModflowFHBPackage::EditRequest& request, QWidget* parent);

    // The time list's texts, which the polygon and polyline dialogs share with this one.
    static QString timesLabelTip();
    static QString timesButtonTip();

    void SetResetMode(bool on) { SetApplyScopeVisible(on); }
    // Copies of the specified-head and specified-flow instances, with cell indices from their place.
    QList<ZModflowFHBCell> getInstances() const;
    bool ValidateInput() override { return true; }

    QPushButton* pbBDTIM = nullptr;
    QComboBox* cbBoundary = nullptr;
    QComboBox* cbFace = nullptr;
    QLabel* label_TimeSeries = nullptr;
    QPushButton* pbTimeSeries = nullptr;
    QPushButton* pbConc = nullptr;

public slots:
    void SaveInputData() override;
    virtual void BDTIMClicked();
    virtual void TimeSeriesClicked();
    virtual void BoundaryTypeChanged();
    virtual void ConcClicked();

protected:
    int instanceCount() const override { return m_instances.size(); }
    void showFields(int index) override;
    void saveFields(int index) override;
    void appendNewInstance() override;
    void removeInstance(int index) override { m_instances.removeAt(index); }
    void clearInstances() override { m_instances.clear(); }
    QWidget* firstField() override { return cbBoundary; }

private:
    using Rows = RecordFormRows<ZModflowFHBCell>;

    ZModflowFHBPackage* package() const { return m_package; }
    ZModflowFHBPackage* m_package = nullptr;
    QList<ZModflowFHBCell> m_instances;
    Rows m_rows;
};
