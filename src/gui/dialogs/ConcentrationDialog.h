#pragma once

#include "gui/dialogs/SpeciesValuesDialog.h"

#include <QList>
#include <QString>

class QPushButton;
class ZModflowData;
class ZModflowPackage;

// Edits one value per species (a concentration, a dispersion coefficient, ...) in a column
// headed by the dialog's text; "&Set Value", like a click on the column's header, gives every
// species one value.
class ConcentrationDialog : public SpeciesValuesDialog
{
    Q_OBJECT

public:
    // settingsFile: where the dialog keeps its place and its table's state (see XDialog). The rows
    // are the active species of the model's transport model (none without a model); OK marks the
    // model's project changed.
    ConcentrationDialog(QWidget* parent, ZModflowData* model, const QList<double>& values, const QString& text,
                        QString settingsFile);
    // The same for values of a package's cells or shapes: the species and project of the
    // package's model (none for a package made without one, or no package).
    ConcentrationDialog(QWidget* parent, const ZModflowPackage* package, const QList<double>& values,
                        const QString& text, QString settingsFile);

    // The values; after OK the edited ones.
    QList<double> getConcentrations() const { return values().value(0); }

    // Shows the first concentrations of conc (one per species of the package's model, all
    // without species) and writes the edited ones back on OK; false when cancelled.
    static bool editConcentrations(QWidget* parent, const ZModflowPackage* package, QList<double>& conc,
                                   const QString& settingsFile);

    QPushButton* pbSetValue = nullptr;

private:
    ConcentrationDialog(QWidget* parent, const QStringList& speciesNames, const ModelChangeMark& projectChanged,
                        const QList<double>& values, const QString& text, QString settingsFile);
    static bool editConcentrations(QWidget* parent, const QStringList& speciesNames,
                                   const ModelChangeMark& projectChanged, QList<double>& conc,
                                   const QString& settingsFile);
};
