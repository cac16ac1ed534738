#pragma once

#include "gui/dialogs/SpeciesValuesDialog.h"

#include <QList>
#include <QString>

class QPushButton;
class ZModflowData;

// Edits one value per species (a concentration, a dispersion coefficient, ...) in a column
// headed by the dialog's text; "&Set Value", like a click on the column's header, gives every
// species one value.
class ConcentrationDialog : public SpeciesValuesDialog
{
    Q_OBJECT

public:
    // settingsFile: where the dialog keeps its place and its table's state (see XDialog).
    ConcentrationDialog(QWidget* parent, ZModflowData* model, const QList<double>& values, const QString& text,
                        QString settingsFile);
    // The same for the species named, OK raising projectMark.
    ConcentrationDialog(QWidget* parent, const QStringList& speciesNames, const ModelChangeMark& projectMark,
                        const QList<double>& values, const QString& text, QString settingsFile);

    // The values; after OK the edited ones.
    QList<double> getConcentrations() const { return values().value(0); }

    // Shows the first concentrations of conc (one per species of the model, all without
    // species) and writes the edited ones back on OK; false when cancelled.
    static bool editConcentrations(QWidget* parent, ZModflowData* model, QList<double>& conc,
                                   const QString& settingsFile);

    QPushButton* pbSetValue = nullptr;
};
