#pragma once

#include "gui/widgets/XDialog.h"

#include <QList>
#include <QPair>
#include <QString>

class QTableView;

// A dialog built around its tables whose header states (column order, widths, hidden columns)
// survive with the window geometry: under the dialog's settings group as "TableState" (the main
// table) and "TableState_<key>" (further tables), with a "TableStateVersion" of the dialog's
// own. A state saved under another version (or none) is ignored, so a changed table starts
// afresh.
class XTableStateDialog : public XDialog
{
    Q_OBJECT

public:
    // The states kept in the settings file handed in (none: nothing kept, see XDialog).
    XTableStateDialog(QWidget* parent, int tableStateVersion, QString settingsFile);

    void saveState() override;
    void restoreState() override;

protected:
    // A further table whose header is kept under "TableState_" + key.
    void keepTableState(QTableView* table, const QString& key);
    // A further table whose header is kept under a settings key of its own (a dialog whose
    // tables were stored under such keys before).
    void keepTableStateUnder(QTableView* table, const QString& settingsKey);

    // Whether the tables' header states were ever saved under the dialog's settings group (not on
    // a first opening).
    bool tableStateSaved() const;

    // The table whose header is kept; set by the subclass once it is built.
    QTableView* m_stateTable = nullptr;

private:
    // The kept tables with their settings keys.
    QList<QPair<QString, QTableView*>> keptTables() const;

    int m_tableStateVersion;
    QList<QPair<QString, QTableView*>> m_keyedTables;
};
