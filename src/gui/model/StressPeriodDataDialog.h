#pragma once

#include "gui/widgets/XTableStateDialog.h"

#include <functional>

class QAction;
class QPushButton;
class XMenu;
class XTableWidget;
class ModelGrid;
class ZModflowPackage;

// "Stress Period Data": for the package whose data the user edits, one row per stress period
// with whether it has data, whether they are used, and a note. Use flags and notes reach the
// package on Edit, which also names the period to edit next; Copy, Interpolate and Delete act
// on the package's data at once.
class StressPeriodDataDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    enum Column { ColPeriod, ColData, ColUse, ColNote, ColumnCount };

    // The periods of the package in edit (none without one); the dialog keeps its place in the
    // settings file it is handed.
    StressPeriodDataDialog(QWidget* parent, const QString& settingsFile, ZModflowPackage* edited);

    int selectedPeriod() const;

    // The data tools' "Copy Data" and interpolation dialogs, run modally with this dialog as
    // parent; the data tools register them. Without one the action is not offered.
    using DataToolRunner = std::function<void(QWidget* parent, ZModflowPackage* edited, const ModelGrid& grid)>;
    static DataToolRunner copyPeriodDataRunner;
    static DataToolRunner interpolateDataRunner;

    XTableWidget* table = nullptr;
    QPushButton* pbActions = nullptr;
    QPushButton* pbEdit = nullptr;
    QPushButton* pbCancel = nullptr;
    XMenu* actionsMenu = nullptr;
    QAction* actionCopy = nullptr;
    QAction* actionInterpolate = nullptr;
    QAction* actionDelete = nullptr;

public slots:
    void accept() override;
    virtual void interpolate();
    virtual void copyPeriod();
    virtual void deletePeriod();

protected:
    // The delete question; true for Yes.
    virtual bool confirmDelete(int periodNumber);

private:
    void buildForm();
    void setUpColumns();
    void fillRows();
    void buildMenu();
    bool hasPeriodData() const;
    void runDataTool(const DataToolRunner& runner);

    ZModflowPackage* m_package = nullptr;
};
