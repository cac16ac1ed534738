#pragma once

#include "core/formats/ImportReadConsent.h"
#include "core/formats/ModflowInputFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QTextStream;

// The model as the readers and writers of engine files see it: the grid size, the writing
// options, the entries of an imported name file, the PEST parameters in use and the model's
// stored arrays (its "ModelData" rows). The model implements it; the readers and writers in
// formats/ know nothing more of the model.
class ModflowFileModel
{
public:
    virtual ~ModflowFileModel() = default;

    // NCOL and NROW of the discretization; -1 without one.
    virtual int GetNumberOfColumns() const = 0;
    virtual int GetNumberOfRows() const = 0;

    // Values per line of written arrays (0: no wrapping), and whether written arrays carry the
    // engine's print flag.
    virtual int GetValuesPerLine() const = 0;
    virtual bool PrintInputValues() const = 0;
    // Whether a PEST parameter of that name ("<prefix>_<number>") is active.
    virtual bool isActivePestParameter(const QString& name) const = 0;

    // The imported name file's entry of a unit (of a file type), null when none; the name file
    // and its folder.
    virtual ModflowInputFile* GetInputFileByUnit(const QString& unit) const = 0;
    virtual ModflowInputFile* GetInputFileByType(const QString& type) const = 0;
    // For the package readers: a non-empty fileName is kept (unit -4999); otherwise the entry of
    // the file type gives the file and its unit.
    virtual bool LocateInputFile(QTextStream* log, QString& fileName, int& unit, const QString& fileType) = 0;
    virtual QString importedNameFile() const = 0;
    virtual QString importedFolder() const = 0;
    // Which files the running import may read, and the person's answers about the others.
    ImportReadConsent& readConsent() { return m_readConsent; }
    const ImportReadConsent& readConsent() const { return m_readConsent; }
    // The file an array reads for a unit no name-file entry opens: the engine's run-time connects
    // such a unit to "fort.<unit>" of the folder the engine is started in (importedFolder), and
    // the array's values come from there when that file exists. Null when it does not, when it
    // is no regular file, or when the person did not allow it to be read (readConsent, asked
    // here). Its arrays go on from where the unit's last one ended, as an entry's do. `found`,
    // where given, says whether the file was found now (and not at an earlier array).
    ModflowInputFile* unlistedUnitFile(int unit, bool* found = nullptr);
    // Where the engine reads a unit no entry opens: "fort.<unit>" of importedFolder; empty
    // without an imported folder.
    QString unlistedUnitFileName(int unit) const;
    // Forgets the files unlistedUnitFile found (a new reading of a name file).
    void forgetUnlistedUnitFiles() { m_unlistedUnitFiles.clear(); }
    // The folder of the input file being read, where the names it gives of other files are
    // looked for first (as beside the name file); empty outside such a read.
    const QString& readingFolder() const { return m_readingFolder; }

    // While a scope lives, the model reads a file of that folder.
    class ReadingFolderScope
    {
    public:
        ReadingFolderScope(ModflowFileModel& model, const QString& folder);
        ~ReadingFolderScope();
        ReadingFolderScope(const ReadingFolderScope&) = delete;
        ReadingFolderScope& operator=(const ReadingFolderScope&) = delete;

    private:
        ModflowFileModel& m_model;
        QString m_previous;
    };
    // The units a transport name file opens, while its package files are read: their arrays may
    // read values from these units only (the flow name file's entries are another engine's).
    // Null outside such a read.
    const QStringList* readingNameFileUnits() const { return m_readingUnits ? &*m_readingUnits : nullptr; }

    // While a scope lives, the model reads a file of a name file that opens `units`.
    class ReadingUnitsScope
    {
    public:
        ReadingUnitsScope(ModflowFileModel& model, const QStringList& units);
        ~ReadingUnitsScope();
        ReadingUnitsScope(const ReadingUnitsScope&) = delete;
        ReadingUnitsScope& operator=(const ReadingUnitsScope&) = delete;

    private:
        ModflowFileModel& m_model;
        std::optional<QStringList> m_previous;
    };
    // How the transport engine reads the array control records of the files being read: MT3D's
    // fixed records (I10,F10.0,A20,I10), MODFLOW's (the basic transport file's
    // MODFLOWSTYLEARRAYS), or either form (a file read on its own, a SEAWAT model's).
    enum class TransportArrays { Either, Mt3d, Modflow };
    TransportArrays readingTransportArrays() const { return m_transportArrays; }
    void setReadingTransportArrays(TransportArrays form) { m_transportArrays = form; }
    // The PVAL value of a parameter (lower-case name), fallback when the PVAL file has none.
    virtual double parameterValue(const QString& lowerCaseName, double fallback) const = 0;

    // The model's stored rows of a name, layer, period and species (-1 where the dimension does
    // not exist), as lists of reals or integers; reads are false when the row is missing.
    virtual bool readStoredReals(const QString& name, int layer, int period, int species,
                                 QList<double>& values) const = 0;
    virtual bool writeStoredReals(const QString& name, int layer, int period, int species,
                                  const QList<double>& values) = 0;
    virtual bool readStoredIntegers(const QString& name, int layer, int period, int species,
                                    QList<int>& values) const = 0;
    virtual bool writeStoredIntegers(const QString& name, int layer, int period, int species,
                                     const QList<int>& values) = 0;
    // The stored (compressed) bytes of that row handed to `use` while they are read, without a
    // copy; false when the row is missing.
    using StoredBytesUse = std::function<void(const unsigned char* bytes, int length)>;
    virtual bool visitStoredRow(const QString& name, int layer, int period, int species,
                                const StoredBytesUse& use) const = 0;
    virtual bool storedRowExists(const QString& name, int layer, int period, int species) const = 0;
    // Whether any row of that name exists for the layer (any period and species).
    virtual bool storedLayerExists(const QString& name, int layer) const = 0;

    // Records why an import step failed, for the import's report.
    virtual void noteImportFailure(const QString& message) = 0;
    // Writes a warning of the running import into its log: what a file held and what the import
    // kept of it where the two differ ("<file>, line <n>: ...").
    virtual void noteImportWarning(const QString& message) = 0;
    // The refusal of a parameter defined at `place` whose name the running import defined before
    // (the engine keeps one list of names for every package); empty when it did not, and this
    // definition is noted.
    virtual QString parameterNameProblem(const QString& name, const QString& place) = 0;

    // One name-file line: the type left-justified in 15 characters, the unit right-justified in
    // unitWidth, a blank and the file name, ending with CR LF.
    static QString NameFileLine(const QString& type, int unit, const QString& fileName, int unitWidth = 5);

    // Writes values as the layer's working binary file of the array.
    virtual bool WriteLayerBinaryFile(const QString& typeKey, int layer, const QList<double>& values) = 0;

private:
    ImportReadConsent m_readConsent;
    std::map<int, std::unique_ptr<ModflowInputFile>> m_unlistedUnitFiles;
    QString m_readingFolder;
    std::optional<QStringList> m_readingUnits;
    TransportArrays m_transportArrays = TransportArrays::Either;
};
