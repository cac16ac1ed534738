/*
 * Asks whether a package is to be activated, edited or switched off and carries out the answer,
 * keeps only parameter entries whose name the model's PEST set-up has active, and marks cells of
 * equal value. The question comes back as an answer code, which askToActivatePackage turns into
 * switching the package, making it the model's editingData and marking dependent packages. Nothing
 * is kept here between calls: the results land in the package, its tree item and the model,
 * including its cellMask.
 */
#include "model/ZModflowUtility.h"

#include "app/AppGlobals.h"
#include "app/XEnum.h"
#include "app/ZAppContext.h"
#include "app/ZItemLink.h"
#include "model/ZModflowData.h"
#include "model/ZModflowPestSetup.h"
#include "model/ZModflowPackage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>

namespace ZModflowUtility {

QStringList getPestParameterNames(const ZModflowData* model)
{
    QStringList names;
    if (!model)
        return names;
    if (const ZModflowPestSetup* pest = model->existingPestSetup())
        names = pest->activeParameterNames();
    return names;
}

QStringList filterPestParameters(const ZModflowData* model, const QStringList& entries)
{
    const QStringList names = getPestParameterNames(model);
    QStringList kept;
    for (const QString& entry : entries)
        if (names.contains(entry.section(QLatin1Char('@'), 0, 0)))
            kept.append(entry);
    return kept;
}

namespace {

QString activationText(const char* text)
{
    return QCoreApplication::translate("ZModflowUtility", text);
}

// The two forms answer "go on and edit" with different codes: Save for an active package, Yes for
// an inactive one. askToActivatePackage relies on that difference.
UserInteraction::Answer askActivationQuestion(bool active)
{
    if (active)
        return UserInteraction::current().questionWithCaptions(
            activationText("You may deactivate the package or edit its data."),
            activationText("A package can be activated by selecting the same menu item."),
            UserInteraction::Discard | UserInteraction::Cancel | UserInteraction::Save, UserInteraction::Save,
            {{UserInteraction::Discard, activationText("Deactivate")}, {UserInteraction::Save, activationText("Edit")}});
    return UserInteraction::current().questionWithCaptions(
        activationText("Do you want to activate the package and edit its data?"), QString(),
        UserInteraction::Yes | UserInteraction::No, UserInteraction::Yes, {});
}

// Switches the package (and the MNWI companion of MNW2) on or off, with its tree entry and the
// menu's check marks.
void switchPackage(ZModflowPackage* package, bool on, const std::function<void()>& updateMenuChecks)
{
    package->Active = on;
    if (package->m_Type == XEnum::MDT_MNW2 && package->model)
        if (ZModflowPackage* companion = package->model->GetPackageByKey(modelDataTypeName(XEnum::MDT_MNWI)))
            companion->Active = on;
    // Runs after the Active flags are set, so a callback that reads them sees the new state.
    // Calling an empty std::function would throw, hence the test.
    if (updateMenuChecks)
        updateMenuChecks();
    if (package->item) {
        package->item->setOn(on);
        package->item->setEnabled(on);
        package->item->updateObject(true);
    }
}

void startPackageEdit(ZModflowPackage* package, const std::function<void()>& updateMenuChecks)
{
    switchPackage(package, true, updateMenuChecks);
    if (package->model)
        package->model->editingData = package;
}

void markDependentPackages(ZModflowPackage* package)
{
    if (package->model)
        package->model->MarkPackagesModified(package->m_Type);
}

bool displayPackageOption()
{
    // Without an application context the question is asked, as if the preference were on.
    return !appContext() || appContext()->displayPackageOption;
}

QColor colorOfThisSecond()
{
    // The seed is the whole second, so two calls within one second give the same colour. The three
    // draws are separate statements because the evaluation order of function arguments is not
    // fixed.
    QRandomGenerator generator(quint32(QDateTime::currentSecsSinceEpoch()));
    const int red = int(generator.generate() % 256);
    const int green = int(generator.generate() % 256);
    const int blue = int(generator.generate() % 256);
    return QColor(red, green, blue, 255);
}

}  // namespace

UserInteraction::Answer askToActivatePackage(ZModflowPackage* package, const std::function<void()>& updateMenuChecks)
{
    if (!package)
        return UserInteraction::Cancel;
    const bool active = package->Active;
    // Without a question the answer is the code the matching form gives for going on, so the
    // switch below works the same either way.
    UserInteraction::Answer answer = active ? UserInteraction::Save : UserInteraction::Yes;
    if (displayPackageOption())
        answer = askActivationQuestion(active);
    switch (answer) {
    case UserInteraction::Yes:
        // Dependent packages are marked only where the active state is switched by the answer, on
        // Yes and Discard. Save leaves them alone.
        markDependentPackages(package);
        startPackageEdit(package, updateMenuChecks);
        break;
    case UserInteraction::Save:
        startPackageEdit(package, updateMenuChecks);
        break;
    case UserInteraction::Discard:
        switchPackage(package, false, updateMenuChecks);
        markDependentPackages(package);
        break;
    default:
        break;
    }
    return answer;
}

UserInteraction::Answer askToActivateTransportPackage(bool active)
{
    return askActivationQuestion(active);
}

CellValueMask::Summary showEqualValueCells(ZModflowData* model, const QList<double>& values)
{
    if (!model || !model->discretization)
        return {};
    // An index outside the list ends the call before cellMask is touched, so an earlier marking
    // stays.
    const int index = model->GetCurrentCellIndex2D();
    if (index < 0 || index >= values.size())
        return {};
    const int opacity = appContext() ? int(appContext()->maskOpacity) : 70;
    const CellValueMask::Summary summary =
        model->cellMask.mark(*model, values, values[index], colorOfThisSecond(), opacity);
    // Twelve significant digits keep an area such as 1250000 out of exponent form.
    UserInteraction::current().statusNote(QCoreApplication::translate("ZModflowUtility", "Number of cells = %1; Area of cells = %2")
                                              .arg(summary.count)
                                              .arg(summary.area, 0, 'G', 12));
    return summary;
}

void showCellsWithValue(ZModflowData* model, const QList<double>& values, double value)
{
    if (model)
        model->cellMask.mark(*model, values, value, colorOfThisSecond(), 60);
}

}  // namespace ZModflowUtility
