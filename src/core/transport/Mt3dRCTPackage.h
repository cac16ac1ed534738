#pragma once

#include "core/transport/Mt3dPackage.h"

#include <QList>

class Mt3dRecordReader;

class species;

// The chemical reaction package, written as "mt3d.rct": the sorption (Isothm) and kinetic
// reaction (Ireact) choices, the custom electron-donor/acceptor reaction of MT3D-USGS
// (Ireaction) and the arrays they need, which are the model's rows ("MDT_BulkDensity",
// "MDT_MT3DRCT_..." per species and layer) edited elsewhere.
class Mt3dRCTPackage : public Mt3dPackage
{
    Q_OBJECT

public:
    Mt3dRCTPackage(const PackageParts& parts, ZMt3dData* transport);

    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    QString GetNameFileEntry() override;
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    // Tests that the arrays the settings need are stored (any layer); false at the first missing.
    bool CheckModelData(QTextStream* log) override;

    // The records of the input file.
    void writeRecords(QTextStream& out) const;
    // The reaction file of record 9B where the package's file gives it (MT3D-USGS, IREACTION 2).
    QStringList engineReadFiles() const override;

    qint32 Isothm = 0;
    qint32 Ireact = 0;
    bool Igetsc = false;
    qint32 Ireaction = 0;
    QString ED_ID = QString();
    QString EA_ID = QString();
    double F = 0.0;
    QString Rec_Filename = QString();
    // The reaction file of record 9B as an imported model carries it (empty for none), which the
    // build writes into the model folder under that name.
    QByteArray reactionFile;
    static constexpr int kMostReactionFileBytes = 1 << 20;
    // Why the reaction file may not take the name as entered (the rule the open check holds it to);
    // empty when it may. Taking it: the refusal, the name as it was.
    static QString reactionFileProblem(const QString& name);
    QString enterReactionFile(const QString& name);
    // The array option of record 1 as an imported file gives it (2 for a package made here): below
    // 2 every array is one value per layer, and the file is written so again while the arrays
    // hold one value in each layer.
    qint32 Irctop = 2;

protected:
    bool hasDetails() const override { return true; }
    void writeDetails(QXmlStreamWriter& writer) const override;
    void readDetails(const QXmlStreamAttributes& attributes) override;
    void writeHeaderExtras(QXmlStreamWriter& writer) const override { writeTemplateHeader(writer); }
    void readHeaderExtras(const QXmlStreamAttributes& attributes) override { readTemplateHeader(attributes); }
    QString settingsOwner() const override { return QStringLiteral("Mt3dRCTPackage::GetBasicSettingsXML"); }

private:
    struct FileArray
    {
        QString row;
        int species;
        QString comment;
    };
    QList<FileArray> fileArrays(const QList<species>& active) const;
    QList<double> layerValues(const FileArray& array, int layer) const;
    bool givenPerLayer(const QList<FileArray>& arrays) const;
    void writeArray(QTextStream& out, int ncol, int nrow, const QList<double>& values, const QString& comment) const;
    void writeCellArrays(QTextStream& out, const FileArray& array) const;
    void writeLayerValues(QTextStream& out, const FileArray& array) const;
    void writeCustomReaction(QTextStream& out, const QList<species>& active) const;
    bool readRecords(QTextStream& in, int unit, QTextStream* log);
    void readCustomReaction(Mt3dRecordReader& in, QTextStream* log, const QList<species>& active);
    QByteArray carriedReactionFile(Mt3dRecordReader& in) const;
    void writeReactionFile(QTextStream* log, const QString& folder) const;
};
