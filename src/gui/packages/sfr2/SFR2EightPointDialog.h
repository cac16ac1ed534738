#pragma once

#include "gui/widgets/XTableStateDialog.h"

#include <QList>
#include <QPair>
#include <QString>

class ProjectSession;
class QLabel;
class QPushButton;
class XTableWidget;

// Edits the eight-point cross section of a stream segment: one (XCPT, ZCPT) pair a row, each
// value a number from 0 up. A cell is checked when the person leaves it, and every cell again on
// OK; a refused cell gets back the last text accepted for it.
class SFR2EightPointDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    using Points = QList<QPair<double, double>>;

    // session: the project whose change mark an edit raises (none: nothing is marked).
    SFR2EightPointDialog(QWidget* parent, const Points& points, ProjectSession* session, const QString& settingsFile);

    // The pairs passed in, or after OK the edited ones.
    Points getPoints() const { return m_points; }

    QLabel* label = nullptr;
    XTableWidget* table = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void TableCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void accept() override;

private:
    void buildForm();
    void fillTable();
    // The message for the cell's text; empty when the text is a number from 0 up.
    QString cellProblem(int row, int column) const;
    double cellValue(int row, int column, double given) const;

    Points m_points;
    ProjectSession* m_session = nullptr;
    // True while a refused cell is made current again (TableCellRefusal).
    bool m_restoring = false;
};
