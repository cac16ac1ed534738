#pragma once

#include "gui/widgets/XDialog.h"
#include "core/packages/mnw1/ZModflowMNW1Well.h"

#include <QList>
#include <QStringList>

class ModflowMNW1Dialog;
class QPushButton;
class QTableWidget;

// The MNW1 wells of a cell dialog's working copy, one table row per well: its number, then a column
// per well field (MNW1WellForms): switched on, multi-node, time-series output, name and the hidden
// key. OK checks the names and builds `wells` in the table's row order; every row keeps its key,
// so renamed wells keep their nodes, and a well keeps the fields the table does not show.
class MNW1WellsDialog : public XDialog
{
    Q_OBJECT

public:
    // The number, then the well fields' columns (MNW1WellForms).
    enum Column { Number, On, Multinode, Output, WellName, Key };

    MNW1WellsDialog(ModflowMNW1Dialog* parent, const QString& settingsFile);

    QStringList deletedWellKeys;
    QList<ZModflowMNW1Well> wells;  // the result of an accepted run

    QTableWidget* table = nullptr;
    QPushButton* pbAdd = nullptr;
    QPushButton* pbDelete = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void addClicked();
    void deleteClicked();

private:
    void SetupTable();
    void FillTable(const QList<ZModflowMNW1Well>& shown);
    void appendRow(const ZModflowMNW1Well& well);
    bool CheckWellNames();
    void renumber();
    // The shown well of that key; a new well for an added row.
    ZModflowMNW1Well shownWell(const QString& key) const;

    QList<ZModflowMNW1Well> m_shown;
};
