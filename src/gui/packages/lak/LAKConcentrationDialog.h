#pragma once

#include "gui/dialogs/SpeciesValuesDialog.h"

#include <QList>
#include <QMap>
#include <QString>


// The concentrations of one lake for the lake transport package: one row per species slot with
// its initial, precipitation and runoff concentration (keys 0, 1 and 2 of the map). A click on a
// concentration header gives the whole column one value.
class LAKConcentrationDialog : public SpeciesValuesDialog
{
    Q_OBJECT

public:
    enum Column { SpeciesNumber, SpeciesName, Cinit, Cprecip, Crunoff, ColumnCount };
    static constexpr int kTableStateVersion = 1;

    // speciesNames: the model's active species; OK raises the change mark (the model's and the
    // project's). settingsFile: where the dialog keeps its place (see XDialog).
    LAKConcentrationDialog(QWidget* parent, const QStringList& speciesNames, const ModelChangeMark& changed,
                            const QMap<int, QList<double>>& concentrations, const QString& title,
                            QString settingsFile);

    // The map passed in, or after OK the edited one (keys 0, 1 and 2 only).
    QMap<int, QList<double>> getConcentrations() const { return m_concentrations; }

protected:
    void valuesAccepted() override;

private:
    QMap<int, QList<double>> m_concentrations;
};
