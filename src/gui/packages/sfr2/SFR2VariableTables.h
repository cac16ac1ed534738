#pragma once

#include "gui/forms/ModelUnitText.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ProjectSession;

class QSplitter;
class ZModflowSFR2Cell;
class QTableWidget;
class QWidget;
class ZModflowData;
class ZModflowPackage;

// What the streamflow-routing reach and vertex dialogs share of their Variable / Value /
// Description tables: the table layout, the read-only rows, the immediate value checks and the
// cell states that ISFROPT decides.

struct SFR2VariableRow {
    QString variable;
    QString description;
    QString valueTip;  // tool tip of the value cell's widget, where it has its own
};

// Every edit in the streamflow-routing dialogs marks the open project modified at once: the
// change mark of the dialog's session is raised (nothing without one).
void markSFR2ProjectModified(ProjectSession* session);

// The pane sizes of a dialog's splitter, "spv0" and "spv1" of its settings group in the settings
// file (8000 and 3500 when none are stored).
void saveSplitterSizes(const QString& settingsFile, const QString& settingsGroup, const QSplitter* splitter);
void restoreSplitterSizes(const QString& settingsFile, const QString& settingsGroup, QSplitter* splitter);

// One value per species of a package's model (none for a package made without one) in the
// concentration editor; the list changes only when it is accepted.
void editSpeciesValues(QWidget* parent, const ZModflowPackage* package, QList<double>& values, const QString& title,
                       const QString& settingsFile);

// Frame line 1, header without focus, last column stretched, rows 27 pixels high, the Variable
// and Description cells enabled only.
void formatVariableTable(QTableWidget* table);
// Three columns "Variable", "Value", "Description", one row per entry; the description is also
// the cell's tool tip and What's This help.
void setVariableRows(QTableWidget* table, const QList<SFR2VariableRow>& rows);

// The reach rows of the tables as the reach's fields and their forms give them (SFR2FieldForms):
// the reach table ISEG to INITCONC, the vertex table the values a vertex carries, SLOPE to PN,
// then GAGE to INITCONC as the vertex forms word them. A number shows in an editable value cell,
// the gage flag in a check item, the observation point in a choice of the dialog's points and a
// per-species list as an "Edit..." button.
enum class SFR2Table { Reach, Vertex };
QList<SFR2VariableRow> sfr2FieldRows(SFR2Table table, const ModelUnitText& units);
// Whether the row shows a number (an editable value cell, checked as it is typed).
bool sfr2IsValueRow(SFR2Table table, int row);

// The rows' cells from a reach, and back into it (setShownValueCell, shownValue); the
// observation point's choice lists `observationPoints` (id -> name).
void showSFR2Fields(QTableWidget* table, SFR2Table kind, const ZModflowSFR2Cell& reach,
                    const QMap<QString, QString>& observationPoints);
void saveSFR2Fields(QTableWidget* table, SFR2Table kind, ZModflowSFR2Cell& reach);
// A value row's message for a refused text (the field's entry rule); empty when the text is
// accepted or the row shows no checked field.
QString sfr2FieldRefusal(SFR2Table kind, int row, const QString& text);
// The stored value of a value row as a refused cell shows it again.
QString sfr2StoredFieldText(SFR2Table kind, int row, const ZModflowSFR2Cell& reach);

// An "Edit..." button in the row's value cell; it reports its release as the table's cellChanged.
void setCellEditButton(QTableWidget* table, int row, const QString& toolTip = QString());

// "None", then the four stream-transport boundary types; position = type + 1.
QStringList sfr2BoundaryTypeNames();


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

// The value cells of the fields ISFROPT decides (SLOPE to UHC) and the unsaturated-flow group as
// the ISFROPT choice (0 to 3) wants them; any other choice changes nothing.
void setIsfroptCellStates(QTableWidget* table, SFR2Table kind, int isfropt, QWidget* unsaturatedGroup);
