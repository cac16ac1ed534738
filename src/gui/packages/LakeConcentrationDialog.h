#pragma once

#include "common/XTableStateDialog.h"

#include <QList>
#include <QMap>
#include <QString>

class QPushButton;
class XTableWidget;
class ZModflowData;

// The concentrations of one lake for the lake transport package: one row per species slot with
// its initial, precipitation and runoff concentration (keys 0, 1 and 2 of the map). A click on a
// concentration header gives the whole column one value.
class LakeConcentrationDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    enum Column { SpeciesNumber, SpeciesName, Cinit, Cprecip, Crunoff, ColumnCount };
    static constexpr int kTableStateVersion = 1;

    LakeConcentrationDialog(QWidget* parent, ZModflowData* model, const QMap<int, QList<double>>& concentrations,
                            const QString& title);

    // The map passed in, or after OK the edited one (keys 0, 1 and 2 only).
    QMap<int, QList<double>> getConcentrations() const { return m_concentrations; }

    // The value a header click puts into its column; the default asks with the number dialog.
    // False when the person cancels.
    virtual bool askColumnValue(double& value);

    XTableWidget* table = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    virtual void currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void HorizontalHeaderClicked(int column);

private:
    void buildForm();
    void fillTable(const QStringList& speciesNames);
    void setValueCell(int row, int column, double value);
    bool cellIsNumber(int row, int column) const;
    void warnAbout(int row, int column);
    // The given value while the cell shows the text it was given, else the text read.
    double cellValue(int row, int column) const;

    ZModflowData* m_model = nullptr;
    QMap<int, QList<double>> m_concentrations;
    QString m_title;
};
