/*
 * Asks for file names through the current UserInteraction, so no dialog class is used here. Three
 * of the four choices turn a blank name into an empty string; the trimmed text serves only for
 * that test, and the name is returned as given.
 */
#include "gui/widgets/FileChoices.h"
#include "core/model/ModelParts.h"

#include "core/interaction/UserInteraction.h"
#include "core/shapes/ShapefileExport.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString choiceText(const char* source)
{
    return QCoreApplication::translate("FileChoices", source);
}

}  // namespace

QString FileChoices::saveShapefile()
{
    const QString fileName = UserInteraction::current().saveFileName(choiceText("Save As"), choiceText("Shapefile Files (*.shp)"));
    if (fileName.simplified().isEmpty())
        return QString();
    // The old parts are cleared only once a name is chosen, so cancelling touches no file.
    return clearShapefileParts(fileName) ? fileName : QString();
}

QString FileChoices::saveReport(const QString& filter)
{
    const QString fileName = UserInteraction::current().saveFileName(QString(), filter);
    return fileName.trimmed().isEmpty() ? QString() : fileName;
}

QString FileChoices::openWellFile()
{
    const QString fileName =
        UserInteraction::current().openFileName(choiceText("Open File"), choiceText("Well Files (*.csv *.txt);;All Files (*)"));
    return fileName.simplified().isEmpty() ? QString() : fileName;
}

QString FileChoices::openTransportPackageFile(const QString& type)
{
    // For "ADV" the filter reads "ADV Package File (*.adv *)"; the lone star lets files with other
    // extensions be picked as well.
    return UserInteraction::current().openFileName(
        choiceText("Open File"), choiceText("%1 Package File (*.%2 *)").arg(type, type.toLower()));
}
