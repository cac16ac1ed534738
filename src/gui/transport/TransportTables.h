#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QHBoxLayout;
class QPushButton;
class QTableWidget;
class QWidget;

// What the transport dialogs share of their tables: the fixed rows of the three-column
// parameter tables (name, value, description), the number texts of their cells and the header
// states kept in the settings file beside the dialog's geometry.
namespace TransportTables {

// One fixed row: its name (column 0), description (column 2) and the description's help texts.
struct Row {
    const char* name;
    const char* description;
    const char* toolTip = nullptr;
    const char* whatsThis = nullptr;
};

// A table of the given header texts holding one row per entry: text items in columns 0 and 2
// that are enabled only (neither editable nor selectable). The value column stays empty.
QTableWidget* parameterTable(const QString& objectName, const QStringList& headers, const QList<Row>& rows,
                             QWidget* parent = nullptr);
// Every row of the table the given height, and the name and description cells enabled only.
void lockNameAndDescription(QTableWidget* table, int rowHeight);

// The value in the general format of the given significant digits with an upper-case exponent
// (1e-5 gives "1E-05", -1e20 "-1E+20").
QString numberText(double value, int digits = 15);
// Whether the text (white space simplified) is a number of the double range.
bool isNumber(const QString& text);

// A help text of one paragraph in 9-point type, as rich text.
QString ninePointHelp(const char* sentence);

// A push button of the given object name and text.
QPushButton* namedButton(const char* objectName, const QString& text);
// The "Import" button of the package dialogs: at least 120 wide, not an auto-default, with its help.
QPushButton* importButton();
// The dialogs' button row: the left button (none: nothing), a stretch, then OK and Cancel.
QHBoxLayout* buttonRow(QWidget* left, QPushButton* ok, QPushButton* cancel);

}  // namespace TransportTables
