/*
 * Reduces a model or a package to the two things the dialog needs, the active species names and
 * the mark for the project, and hands them to the species table of the base class. Each public
 * entry point gathers both through the small helpers and then delegates to a private twin that
 * takes them directly. The static edit function runs the dialog on a shortened copy of the
 * caller's list and writes the values back only after OK.
 */
#include "gui/dialogs/ConcentrationDialog.h"

#include "core/model/ModelParts.h"
#include "core/model/ModelPackageServices.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZMt3dData.h"

#include <QPushButton>

#include <utility>

namespace {

// Both public constructors end up with this one identity. The heading text is not part of it, so
// dialogs for different quantities share the name and the table version and differ by the settings
// file passed in.
SpeciesValuesDialog::Identity concentrationIdentity()
{
    SpeciesValuesDialog::Identity identity;
    identity.name = QStringLiteral("ConcentrationDialog");
    identity.tableStateVersion = 2;
    return identity;
}

// A null model and a model without transport data both end in an empty list, so callers need no
// check of their own.
QStringList activeSpeciesOf(ZModflowData* model)
{
    const ZMt3dData* transport = model ? transportOf(model) : nullptr;
    return transport ? transport->activeSpeciesNames() : QStringList();
}

// The values are not the model's own: OK marks the project alone.
ModelChangeMark projectMarkOf(ZModflowData* model)
{
    return model ? ModelChangeMark(nullptr, sessionOf(model)) : ModelChangeMark();
}

// Gets the names through the package's model services, for callers that hold a package and no
// ZModflowData. A null at either step gives an empty list.
QStringList packageModelSpecies(const ZModflowPackage* package)
{
    const ZMt3dData* transport = package ? package->modelServices().transport() : nullptr;
    return transport ? transport->activeSpeciesNames() : QStringList();
}

ModelChangeMark packageProjectMark(const ZModflowPackage* package)
{
    return package ? ModelChangeMark(nullptr, package->sessionLink()) : ModelChangeMark();
}

}  // namespace

ConcentrationDialog::ConcentrationDialog(QWidget* parent, ZModflowData* model, const QList<double>& values,
                                         const QString& text, QString settingsFile)
    : ConcentrationDialog(parent, activeSpeciesOf(model), projectMarkOf(model), values, text, std::move(settingsFile))
{
}

ConcentrationDialog::ConcentrationDialog(QWidget* parent, const ZModflowPackage* package, const QList<double>& values,
                                         const QString& text, QString settingsFile)
    : ConcentrationDialog(parent, packageModelSpecies(package), packageProjectMark(package), values, text,
                          std::move(settingsFile))
{
}

// The list is wrapped as the only column of values, which is why getConcentrations reads column 0
// back. With the values 0.5 and 1.0 the table receives one column holding both, and a count of 2.
ConcentrationDialog::ConcentrationDialog(QWidget* parent, const QStringList& speciesNames,
                                         const ModelChangeMark& projectChanged, const QList<double>& values,
                                         const QString& text, QString settingsFile)
    : SpeciesValuesDialog(parent, speciesNames, projectChanged, concentrationIdentity(), text, {{text, QString()}},
                          {values}, values.size(), std::move(settingsFile))
{
    pbSetValue = new QPushButton(QStringLiteral("&Set Value"));
    pbSetValue->setObjectName(QStringLiteral("pbSetValue"));
    pbSetValue->setToolTip(QStringLiteral("Click to set a uniform value\nto all species."));
    addButtonBeforeOK(pbSetValue);
    connect(pbSetValue, &QPushButton::clicked, this, [this] { setColumnValue(kFirstValueColumn); });
}

bool ConcentrationDialog::editConcentrations(QWidget* parent, const ZModflowPackage* package, QList<double>& conc,
                                             const QString& settingsFile)
{
    return editConcentrations(parent, packageModelSpecies(package), packageProjectMark(package), conc, settingsFile);
}

bool ConcentrationDialog::editConcentrations(QWidget* parent, const QStringList& speciesNames,
                                             const ModelChangeMark& projectChanged, QList<double>& conc,
                                             const QString& settingsFile)
{
    const int species = speciesNames.size();
    // With 3 species and 5 values the first 3 are shown, with 3 species and 2 values both are, and
    // without species all 5 are.
    const int shownCount = species > 0 ? qMin(species, conc.size()) : conc.size();
    ConcentrationDialog dialog(parent, speciesNames, projectChanged, conc.mid(0, shownCount),
                               QStringLiteral("Concentration"), settingsFile);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QList<double> edited = dialog.getConcentrations();
    // Entries behind the shown part keep their values: with 3 of 5 shown, indexes 3 and 4 stay
    // untouched. The second bound keeps the write inside conc.
    for (int i = 0; i < edited.size() && i < conc.size(); ++i)
        conc[i] = edited.at(i);
    return true;
}
