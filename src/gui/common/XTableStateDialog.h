#pragma once

#include "common/XDialog.h"

class QTableView;

// A dialog built around one table whose header state (column order, widths, hidden columns)
// survives with the window geometry: under the dialog's settings group as "TableState", with
// a "TableStateVersion" of the dialog's own. A state saved under another version (or none) is
// ignored, so a changed table starts afresh.
class XTableStateDialog : public XDialog
{
    Q_OBJECT

public:
    XTableStateDialog(QWidget* parent, int tableStateVersion);

    void saveState() override;
    void restoreState() override;

protected:
    // The table whose header is kept; set by the subclass once it is built.
    QTableView* m_stateTable = nullptr;

private:
    int m_tableStateVersion;
};
