#pragma once

#include "core/model/PackageLayerData.h"
#include "core/model/PackageTransportImport.h"
#include "core/model/ZModflowPackage.h"

#include <QString>

#include <functional>

class QTextStream;
class QXmlStreamAttributes;
class QXmlStreamWriter;
class ZMt3dData;

// Base of the transport packages (MT3D and SEAWAT): the owning transport model, the settings
// document "<type key>_BasicSettingsXML" of element "Header" (the package's identity and build
// state) and, where the package has some, "Details", the name-file line, the build and import
// scaffolding. A transport package keeps no cell data of its own: saving and loading its data is
// storing and loading the settings document.
class Mt3dPackage : public ZModflowPackage, public PackageLayerData, public PackageTransportImport
{
    Q_OBJECT

public:
    // The input file's name-file type, unit and default name and the PEST template's name are the
    // data type's row of TransportFileTable.
    Mt3dPackage(const PackageParts& parts, ZMt3dData* transport, int dataType, const QString& displayName,
                const QString& description);

    // Reads the package's own engine input file; an empty file name takes the entry of the
    // package's file type from the imported transport name file. `extra` is the flow model's
    // name file for the packages that need it.
    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override = 0;

    // The packages that keep settings only have nothing to check yet: the section names the
    // package and passes. Every check starts with the model item's progress signal and ends
    // early when the model's stop flag is set.
    bool CheckModelData(QTextStream* log) override;

    bool SetBasicSettingsXML() override;
    bool GetBasicSettingsXML() override;
    // The template's name of the data type's row.
    QString defaultTemplateFileName() const override;
    // Whether the settings document is stored for the model.
    bool hasBasicSettings() const;

    void ClearCurrentData() override {}
    bool SaveData(int, int, int) override { return SetBasicSettingsXML(); }
    bool LoadData(int, int, int, bool, bool) override { return GetBasicSettingsXML(); }

    ZMt3dData* transport = nullptr;

protected:
    // "%1%2 %3\r\n": the row's file type in 15 columns, its unit in 5, the file name (the default
    // file name when none is set).
    QString nameFileLine();

    // The package's own attributes of "Details"; a package without them writes no element.
    virtual bool hasDetails() const { return false; }
    virtual void writeDetails(QXmlStreamWriter&) const {}
    virtual void readDetails(const QXmlStreamAttributes&) {}
    // Further "Header" attributes (the PEST template of the dispersion package).
    virtual void writeHeaderExtras(QXmlStreamWriter&) const {}
    virtual void readHeaderExtras(const QXmlStreamAttributes&) {}
    // The PEST template's "Header" attributes ("templateFilename", "templateBuildDateTime",
    // "templateStatus", absent status 4), for the packages that have a template file.
    void writeTemplateHeader(QXmlStreamWriter& writer) const;
    void readTemplateHeader(const QXmlStreamAttributes& attributes);
    // The owner named in the message of a damaged document ("Mt3dADVPackage::GetBasicSettingsXML").
    virtual QString settingsOwner() const = 0;
    // Called before a document is read (defaults of an absent attribute).
    virtual void resetSettingsBeforeLoad() {}

    // Writes the input file: nothing (-1) without the build flag, else the usual log lines, the
    // status and the stored settings after success.
    int buildInputFile(QTextStream* log, const QString& folder, const std::function<void(QTextStream& out)>& write);
    // The same for a writer that may be stopped: `write` returns false when the person pressed Esc
    // (StartWriteInputFile set the status), and the status is returned. The file is Latin-1.
    int buildInputFileUntilCancelled(QTextStream* log, const QString& folder,
                                     const std::function<bool(QTextStream& out)>& write);

    // The import's steps: the log head, the file's place (locateInputFile of the row's file type), opening,
    // the modified flags, the read (given the stream, the file's unit or -4999) and the closing
    // lines. A read that throws or returns false fails the import; the package is switched on
    // and its settings stored only after a successful read. switchOffFirst leaves the package
    // off on failure.
    bool importInputFile(QTextStream* log, QString fileName, bool switchOffFirst,
                         const std::function<bool(QTextStream& in, int unit)>& read);

    static void logText(QTextStream* log, const QString& text);
    static QString packageText(const char* text);

    QString m_defaultFileName;
};
