#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QSplitter;
class QTableWidget;
class QWidget;
class ZModflowData;

// What the streamflow-routing reach and vertex dialogs share of their Variable / Value /
// Description tables: the table layout, the read-only rows, the immediate value checks and the
// cell states that ISFROPT decides.

struct SFR2VariableRow {
    QString variable;
    QString description;
    QString valueTip;  // tool tip of the value cell's widget, where it has its own
};

// Every edit in the streamflow-routing dialogs marks the open project modified at once.
void markSFR2ProjectModified();

// The pane sizes of a dialog's splitter, "spv0" and "spv1" of its settings group (8000 and 3500
// when none are stored).
void saveSplitterSizes(const QString& settingsGroup, const QSplitter* splitter);
void restoreSplitterSizes(const QString& settingsGroup, QSplitter* splitter);

// One value per species in the concentration editor; the list changes only when it is accepted.
void editSpeciesValues(QWidget* parent, ZModflowData* model, QList<double>& values, const QString& title);

// Frame line 1, header without focus, last column stretched, rows 27 pixels high, the Variable
// and Description cells enabled only.
void formatVariableTable(QTableWidget* table);
// Three columns "Variable", "Value", "Description", one row per entry; the description is also
// the cell's tool tip and What's This help.
void setVariableRows(QTableWidget* table, const QList<SFR2VariableRow>& rows);

// The rows SLOPE [-] to INITCONC [M/L^3] (14) as the reach dialog words them; the vertex dialog
// words GAGE and OBSPT for its vertex.
QList<SFR2VariableRow> sfr2StreamRows();

// An "Edit..." button in the row's value cell; it reports its release as the table's cellChanged.
void setCellEditButton(QTableWidget* table, int row, const QString& toolTip = QString());

// "None", then the four stream-transport boundary types; position = type + 1.
QStringList sfr2BoundaryTypeNames();

// The values the dialogs check as soon as a cell changes.
enum class SFR2Check { ISEG, IREACH, RCHLEN, SLOPE, STRTOP, EPS, UHC, PN, WEIGHT };
// The message for a refused text (white space simplified first); empty when it is accepted.
QString sfr2CheckMessage(SFR2Check check, const QString& text);

// A number as the tables show it (12 significant digits, upper-case exponent) and as a refused
// cell shows the stored value again (6 significant digits).
QString sfr2ValueText(double value);
QString sfr2RestoredText(double value);

// An editable value cell that remembers the text it shows: read back unchanged, it gives the
// stored value at full precision (the cells show 12 digits); a changed text is read as a number
// (0 when it is none) or as a decimal integer.
void setShownValueCell(QTableWidget* table, int row, const QString& text);
double shownValue(const QTableWidget* table, int row, double stored);
int shownInteger(const QTableWidget* table, int row, int stored);

// The value cells of SLOPE to UHC (eight rows from slopeRow) and the unsaturated-flow group as
// the ISFROPT choice (0 to 3) wants them; any other choice changes nothing.
void setIsfroptCellStates(QTableWidget* table, int slopeRow, int isfropt, QWidget* unsaturatedGroup);
