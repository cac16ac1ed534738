#pragma once

#include <QString>

class QHeaderView;

// A dialog table's header state (column order, widths, hidden columns) kept in the settings
// file under the dialog's group as "TableState", with a "TableStateVersion" of the dialog's own:
// a state saved under another version (or none) is ignored, so a changed table starts afresh.
void saveTableHeaderState(const QString& group, int version, const QHeaderView* header);
void restoreTableHeaderState(const QString& group, int version, QHeaderView* header);
