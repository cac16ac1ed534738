#pragma once

#include "gui/widgets/XTableStateDialog.h"
#include "core/packages/mnw2/MNW2Well.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"

#include <QList>

class MNW2WellsModel;
class MNWIObservationTable;
class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTabWidget;
class XBaseTableProxyModel;
class XTableView;

// The MNW2 package's dialog: the wells table (a copy of the package's wells; double-clicking a
// cell opens the well's pumping, nodes, pump-location or pump-capacity editor) and the options
// tab with the MNWI output switches and file names, the MNWI observation wells and the transport
// switch. OK writes the options and the observation wells into the package and leaves the edited
// wells for the caller (GetWells); Cancel changes nothing.
class ModflowMNW2Dialog : public XTableStateDialog
{
    Q_OBJECT

public:
    // The wells of `package` (none: an empty list), the dialog's place and table state kept in settingsFile.
    ModflowMNW2Dialog(ZModflowMNW2Package* package, QWidget* parent, const QString& settingsFile);
    ~ModflowMNW2Dialog() override;

    static constexpr int kTableStateVersion = 2;

    // The package's wells editor: the dialog on the main window, the well of that name
    // selected; accepted, the request gets the edited list.
    static bool edit(ZModflowMNW2Package& package, ZModflowMNW2Package::EditRequest& request, QWidget* parent);

    // Selects the row of the first well of that name; nothing when none bears it.
    void SelectWell(const QString& name);
    QList<MNW2Well> GetWells() const { return m_wells; }


    QTabWidget* tabWidget = nullptr;
    XTableView* tableView = nullptr;
    QCheckBox* cbWEL1 = nullptr;
    QCheckBox* cbQSUM = nullptr;
    QCheckBox* cbBYND = nullptr;
    QLineEdit* leWEL1 = nullptr;
    QLineEdit* leQSUM = nullptr;
    QLineEdit* leBYND = nullptr;
    QCheckBox* cbConc = nullptr;
    MNWIObservationTable* observationTable = nullptr;
    QPushButton* pbAddObservation = nullptr;
    QPushButton* pbRemoveObservation = nullptr;
    QPushButton* pbAdd = nullptr;
    QPushButton* pbDelete = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    virtual void OKClicked();
    virtual void CancelClicked();
    virtual void AddClicked();
    virtual void DeleteClicked();
    void keyPressed(QKeyEvent* event);
    void TableDoubleClickedSlot(const QModelIndex& index);

private:
    void buildWindow();
    QWidget* optionsTab();
    QWidget* observationGroup();
    void BuildTableModel();

    // The package; it is handed on to the well dialogs' concentration editor.
    ZModflowMNW2Package* m_package = nullptr;
    QList<MNW2Well> m_wells;
    MNW2WellsModel* m_wellsModel = nullptr;
    XBaseTableProxyModel* m_proxy = nullptr;
};
