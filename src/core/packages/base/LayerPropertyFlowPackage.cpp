/*
 * Passes the package's work on to the LayerPropertyFlowFile that file() returns by value at each
 * call. Without a grid discretization the parameter search and the estimates give empty results
 * instead of asking the file.
 */
#include "core/packages/base/LayerPropertyFlowPackage.h"

#include "core/model/ModelGrid.h"

QStringList LayerPropertyFlowPackage::SearchPestParameters(bool filter)
{
    return grid().discretization ? file().searchPestParameters(filter) : QStringList();
}

PestEstimates::Taken LayerPropertyFlowPackage::TakePestEstimates(const PestEstimates& estimates)
{
    return grid().discretization ? file().takePestEstimates(estimates) : PestEstimates::Taken();
}

bool LayerPropertyFlowPackage::CheckModelData(QTextStream* log)
{
    return file().checkModelData(log);
}

int LayerPropertyFlowPackage::writeFile(QTextStream* log, const QString& folder, bool asTemplate)
{
    return file().writeFile(log, folder, asTemplate);
}

bool LayerPropertyFlowPackage::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    // afterImport must get the object that did the reading; a second call of file() would return
    // another one.
    LayerPropertyFlowFile reader = file();
    const bool read = reader.importFile(log, fileName);
    afterImport(reader, read);
    return read;
}
