#pragma once

#include "gui/widgets/XBaseTableModel.h"

class ZModflowData;
class ZModflowPackage;

// The rows of the pre-run dialog: one per package that a run would use (active, listed, and of
// the solvers only the selected one), with its build flag, name, input file and build status.
class ModflowRunModel : public XBaseTableModel
{
    Q_OBJECT

public:
    enum Column { ColumnOn = 0, ColumnBuild, ColumnPackage, ColumnFilename, ColumnStatus, ColumnId };

    explicit ModflowRunModel(ZModflowData* model);

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool SetupModelData() override;
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;
    // Gives every row's flags, file name and status to its package; false (the rest of the rows
    // left) when a row's file name is refused.
    virtual bool applyToPackages();

    // The text the "Status" column shows for a build status code.
    static QString statusText(int status);
    // A file name the table takes: a plain name, no folder, no quote, nothing that leaves the
    // model folder.
    static bool isPlainFileName(const QString& name);
    virtual ZModflowPackage* packageOfRow(int row) const;
    int rowOfPackage(const ZModflowPackage* package) const;

public slots:
    void WriteInputFileStartSlot(ZModflowPackage* package);
    void WriteInputFileEndSlot(ZModflowPackage* package);

protected:
    // The transport table sets its rows up itself once it is constructed.
    struct DeferredSetup {};
    ModflowRunModel(ZModflowData* model, DeferredSetup);
    // The header, widths and editor types of the six columns, the rows emptied.
    void resetColumns();
    // One row per flow package a run would use: active, listed, and of the solvers only the
    // selected one; its build flag set unless its file is ready.
    void appendFlowPackageRows();
    void appendRow(ZModflowPackage* package);

    ZModflowData* m_model;

private:
    void refreshStatus(ZModflowPackage* package, bool wholeRow);
};
