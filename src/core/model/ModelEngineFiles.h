#pragma once

#include "core/formats/ModflowFileModel.h"

class ZModflowData;

// The model's engine files as the readers and writers of formats/ see them (ModflowFileModel):
// the stored rows the writers write from, the entries of an imported name file the readers read,
// the import's read consent, notes and parameter names, and the writing options. The model holds
// one (ZModflowData::engineFiles) and hands it to its packages as a part: they are handed this
// face, never the model. It answers for the model, which it holds.
class ModelEngineFiles final : public ModflowFileModel
{
public:
    explicit ModelEngineFiles(ZModflowData& model) : m_model(model) {}
    ModelEngineFiles(const ModelEngineFiles&) = delete;
    ModelEngineFiles& operator=(const ModelEngineFiles&) = delete;

    int GetNumberOfColumns() const override;
    int GetNumberOfRows() const override;
    int GetValuesPerLine() const override;
    bool PrintInputValues() const override;
    bool isActivePestParameter(const QString& name) const override;
    ModflowInputFile* GetInputFileByUnit(const QString& unit) const override;
    ModflowInputFile* GetInputFileByType(const QString& type) const override;
    bool LocateInputFile(QTextStream* log, QString& fileName, int& unit, const QString& fileType) override;
    QString importedNameFile() const override;
    QString importedFolder() const override;
    double parameterValue(const QString& lowerCaseName, double fallback) const override;
    bool readStoredReals(const QString& name, int layer, int period, int species,
                         QList<double>& values) const override;
    bool writeStoredReals(const QString& name, int layer, int period, int species,
                          const QList<double>& values) override;
    bool readStoredIntegers(const QString& name, int layer, int period, int species,
                            QList<int>& values) const override;
    bool writeStoredIntegers(const QString& name, int layer, int period, int species,
                             const QList<int>& values) override;
    bool visitStoredRow(const QString& name, int layer, int period, int species,
                        const StoredBytesUse& use) const override;
    bool storedRowExists(const QString& name, int layer, int period, int species) const override;
    bool storedLayerExists(const QString& name, int layer) const override;
    void noteImportFailure(const QString& message) override;
    void noteImportWarning(const QString& message) override;
    QString parameterNameProblem(const QString& name, const QString& place) override;
    bool WriteLayerBinaryFile(const QString& typeKey, int layer, const QList<double>& values) override;

private:
    ZModflowData& m_model;
};
