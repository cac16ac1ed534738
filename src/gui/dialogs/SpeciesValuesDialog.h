#pragma once

#include "core/model/ModelChangeMark.h"
#include "gui/widgets/XTableStateDialog.h"

#include <QList>
#include <QString>
#include <QStringList>

class QHBoxLayout;
class QPushButton;
class XTableWidget;

// A table of values per species: the species number, the species name (of the model's active
// species) and one column per value, such as a concentration, a dispersion coefficient or a
// lake's initial, precipitation and runoff concentrations. A value is kept to every digit, the
// no-value mark included (shown as 0), unless its cell is edited; a click on a value column's
// header gives the whole column one value. Leaving a value cell that is no number, and OK
// while one is, shows "<title> must be a numeric value.".
class SpeciesValuesDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    static constexpr int kFirstValueColumn = 2;  // after "Species #" and "Species Name"
    struct ValueColumn
    {
        QString header;
        QString toolTip;
    };
    // The dialog's own names: its object name (also its settings group under "Dialogs/"), the
    // version of its stored table state, and whether closing announces closed().
    struct Identity
    {
        QString name;
        int tableStateVersion = 1;
        bool silentClose = false;
    };

    // values: one list per column, read up to `rows` (missing entries show 0).
    // speciesNames: the model's active species, the names of the rows; OK raises the change mark.
    // settingsFile: where the dialog keeps its place and its table's state (see XDialog).
    SpeciesValuesDialog(QWidget* parent, const QStringList& speciesNames, const ModelChangeMark& changed,
                        const Identity& identity, const QString& title, const QList<ValueColumn>& columns,
                        const QList<QList<double>>& values, int rows, QString settingsFile);

    // The values given, or after OK the edited ones: one list per column, one value per row.
    QList<QList<double>> values() const { return m_values; }

    // The value a header click (or a dialog's own button) puts into a column; the default asks
    // with the number dialog. False when the person cancels.
    virtual bool askColumnValue(double& value);

    XTableWidget* table = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    virtual void currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void HorizontalHeaderClicked(int column);

protected:
    // The value asked for into every row of the column.
    void setColumnValue(int column);
    // A button of the dialog's own before OK, in the tab order before it.
    void addButtonBeforeOK(QPushButton* button);
    // Called on OK once the values are taken, before the dialog closes.
    virtual void valuesAccepted() {}

    ModelChangeMark m_changed;
    QString m_title;

private:
    void setUp(const QStringList& speciesNames, const Identity& identity, const QList<ValueColumn>& columns, int rows);
    void buildForm(const QList<ValueColumn>& columns);
    void fillTable(const QStringList& speciesNames, int rows);
    void setValueCell(int row, int column, double value);
    bool isValueColumn(int column) const;
    bool cellIsNumber(int row, int column) const;
    void warnAbout(int row, int column);
    // The given value while the cell shows the text it was given, else the text read.
    double cellValue(int row, int column) const;
    void checkCellsOnLeave(bool on);

    QList<QList<double>> m_values;
    QHBoxLayout* m_buttons = nullptr;
};
