/*
 * Gives callers a narrow view of one model's grid size, print settings, input files, parameters,
 * stored rows and import messages. Each call goes straight to the model held in m_model, and its
 * result comes back unchanged, a false included. Nothing is cached or checked on the way, so an
 * answer reflects the model at the moment of the call.
 */
#include "core/model/ModelEngineFiles.h"

#include "core/model/ZModflowData.h"

int ModelEngineFiles::GetNumberOfColumns() const
{
    return m_model.grid().GetNumberOfColumns();
}

int ModelEngineFiles::GetNumberOfRows() const
{
    return m_model.grid().GetNumberOfRows();
}

int ModelEngineFiles::GetValuesPerLine() const
{
    return m_model.GetValuesPerLine();
}

bool ModelEngineFiles::PrintInputValues() const
{
    return m_model.PrintInputValues();
}

bool ModelEngineFiles::isActivePestParameter(const QString& name) const
{
    return m_model.isActivePestParameter(name);
}

// The unit is text here but an int in LocateInputFile. The model's pointer is returned untested,
// so a null would reach the caller.
ModflowInputFile* ModelEngineFiles::GetInputFileByUnit(const QString& unit) const
{
    return m_model.GetInputFileByUnit(unit);
}

ModflowInputFile* ModelEngineFiles::GetInputFileByType(const QString& type) const
{
    return m_model.GetInputFileByType(type);
}

// fileName and unit are passed on by reference, so the model can change the caller's own
// variables.
bool ModelEngineFiles::LocateInputFile(QTextStream* log, QString& fileName, int& unit, const QString& fileType)
{
    return m_model.LocateInputFile(log, fileName, unit, fileType);
}

QString ModelEngineFiles::importedNameFile() const
{
    return m_model.importedNameFile();
}

QString ModelEngineFiles::importedFolder() const
{
    return m_model.importedFolder();
}

// The name is not lower-cased here; the caller has to do that first.
double ModelEngineFiles::parameterValue(const QString& lowerCaseName, double fallback) const
{
    return m_model.parameterValue(lowerCaseName, fallback);
}

// Layer, period and species are all ints, so a swap still compiles: 2, 5 means layer 2 of period
// 5, while 5, 2 asks for layer 5 of period 2.
bool ModelEngineFiles::readStoredReals(const QString& name, int layer, int period, int species,
                                       QList<double>& values) const
{
    return m_model.readStoredReals(name, layer, period, species, values);
}

// Not const, unlike the matching read, so code holding a const reference can read rows but not
// write them.
bool ModelEngineFiles::writeStoredReals(const QString& name, int layer, int period, int species,
                                        const QList<double>& values)
{
    return m_model.writeStoredReals(name, layer, period, species, values);
}

bool ModelEngineFiles::readStoredIntegers(const QString& name, int layer, int period, int species,
                                          QList<int>& values) const
{
    return m_model.readStoredIntegers(name, layer, period, species, values);
}

bool ModelEngineFiles::writeStoredIntegers(const QString& name, int layer, int period, int species,
                                           const QList<int>& values)
{
    return m_model.writeStoredIntegers(name, layer, period, species, values);
}

bool ModelEngineFiles::visitStoredRow(const QString& name, int layer, int period, int species,
                                      const StoredBytesUse& use) const
{
    return m_model.visitStoredRow(name, layer, period, species, use);
}

bool ModelEngineFiles::storedRowExists(const QString& name, int layer, int period, int species) const
{
    return m_model.storedRowExists(name, layer, period, species);
}

// Takes no period or species; storedRowExists is the call that tells those apart.
bool ModelEngineFiles::storedLayerExists(const QString& name, int layer) const
{
    return m_model.storedLayerExists(name, layer);
}

// Returns nothing, so the caller itself must decide whether to go on importing.
void ModelEngineFiles::noteImportFailure(const QString& message)
{
    m_model.noteImportFailure(message);
}

void ModelEngineFiles::noteImportWarning(const QString& message)
{
    m_model.noteImportWarning(message);
}

QString ModelEngineFiles::parameterNameProblem(const QString& name, const QString& place)
{
    return m_model.parameterNameProblem(name, place);
}

// The list is handed over whole, its length not compared with the grid here.
bool ModelEngineFiles::WriteLayerBinaryFile(const QString& typeKey, int layer, const QList<double>& values)
{
    return m_model.WriteLayerBinaryFile(typeKey, layer, values);
}
