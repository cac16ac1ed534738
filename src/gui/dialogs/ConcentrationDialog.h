#pragma once

#include "common/XDialog.h"

#include <QList>
#include <QString>

class QPushButton;
class XTableWidget;
class ZModflowData;

// Edits one value per species (a concentration, a dispersion coefficient, ...): species number,
// species name and value per row; "&Set Value" gives every species one value. A value given as
// the no-value mark shows as 0 and stays the mark unless its cell is edited.
class ConcentrationDialog : public XDialog
{
    Q_OBJECT

public:
    ConcentrationDialog(QWidget* parent, ZModflowData* model, QList<double> values, QString text);

    // The values; after OK the edited ones.
    QList<double> getConcentrations() const { return m_values; }

    // Shows the first concentrations of conc (one per species of the model, all without
    // species) and writes the edited ones back on OK; false when cancelled.
    static bool editConcentrations(QWidget* parent, ZModflowData* model, QList<double>& conc);

    void saveState() override;
    void restoreState() override;

    // The uniform value of "&Set Value"; the default asks with the platform's number dialog.
    // False when the person cancels.
    virtual bool askUniformValue(double& value);

    XTableWidget* table = nullptr;
    QPushButton* pbSetValue = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void HorizontalHeaderClicked(int section);
    void setvalueClicked();
    virtual void currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);

private:
    enum Column { SpeciesNumber, SpeciesName, Value };
    void buildForm();
    void fillTable(const QStringList& speciesNames);
    void setValueCell(int row, const QString& text);
    bool cellIsNumber(int row) const;
    void warnAbout(int row);

    ZModflowData* m_model = nullptr;
    QList<double> m_values;
    QString m_text;
    QList<bool> m_edited;  // rows whose value the person typed or set
    bool m_checkOnLeave = false;
    bool m_filling = false;
};
