#pragma once

#include "core/model/PackageKind.h"
#include "core/model/ZModflowPackage.h"

#include <QByteArray>
#include <QString>

class QXmlStreamAttributes;
class QXmlStreamWriter;
class SolverInputLines;

// What the solver packages share: a fixed set of scalar settings kept as one stored document,
// an input file and a name-file line written only while the package is the model's selected
// solver, and the import of that input file. The solvers have no cells, arrays or period data;
// grid refinement leaves them as they are.
class ZModflowSolverPackage : public ZModflowPackage
{
    Q_OBJECT

public:
    struct Identity {
        PackageKind kind;          // its data type is also the SelectedModflowSolver number
        const char* packageName;   // stored in the settings document
    };

    ZModflowSolverPackage(const PackageParts& parts, const Identity& identity);
    ~ZModflowSolverPackage() override;

    int WriteInputFile(QTextStream* log, const QString& folder) override;
    QString GetNameFileEntry() override;
    bool SetBasicSettingsXML() override;
    bool GetBasicSettingsXML() override;

    bool RemovePeriodData(int) override { return true; }
    // The name-file import reads the solver's own file; the settings are kept until it succeeds.
    bool ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData) override;

    // Reads the model's imported input file of the solver's type. On any failure the settings
    // held before stay, in memory and stored, and the result is false.
    virtual bool ImportFromModflowFile(QTextStream* log);
    // The same with a file of the person's choice; an empty name reads the model's imported file.
    // A chosen file that cannot be opened fails: another file read in its place would say nothing
    // of it.
    bool ImportFromFile(QTextStream* log, const QString& fileName);

    bool isSelectedSolver() const;
    // The dialog's accept path: the settings are stored, the solver becomes the model's selected
    // one, and the package, the model and the project are marked modified.
    void AcceptSettings();

    // The stored document of the settings, and reading one back (false when it is damaged).
    QByteArray settingsDocument();
    bool readSettingsDocument(const QByteArray& bytes, QString* error = nullptr);
    const Identity& identity() const { return m_identity; }

    // Reals in input files: 'G' with 15 significant digits in the C locale (0.01, 1, 1E-05).
    static QString real(double value);

protected:
    // The solver's own attributes of the "Details" element, in stored order.
    virtual void writeSettings(QXmlStreamWriter& writer) const = 0;
    virtual void readSettings(const QXmlStreamAttributes& attributes) = 0;
    // The data lines after the header line.
    virtual void writeDataLines(QTextStream& out) const = 0;
    // Reads the data lines, the first one being current; false when the file cannot serve.
    virtual bool importDataLines(SolverInputLines& lines, QTextStream* log) = 0;
    bool freeFormatInput() const;
    // Whether the model is one of an engine built on MODFLOW-2000 (SEAWAT: its name file lists a
    // GLOBAL file, VDF, VSC or the basic transport file) whose basic file does not say FREE:
    // those engines read PCG's and SIP's items in fixed fields, where MODFLOW-2005 and
    // MODFLOW-NWT read them free-format whatever the basic file says.
    bool readsModflow2000FixedFields() const;
    // Whether the input file is read as tokens; the solvers that MODFLOW reads free-format
    // always are, the others follow the model's format.
    virtual bool freeFormatFile() const { return freeFormatInput(); }

private:
    bool importFile(QTextStream* log, const QString& fileName);
    Identity m_identity;
};
