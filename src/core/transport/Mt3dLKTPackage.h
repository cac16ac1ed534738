#pragma once

#include "core/transport/Mt3dPackage.h"

class ZModflowLAKPackage;

// The lake transport package (MT3D-USGS): the lake concentrations of the flow model's lake
// package (each lake's initial, precipitation and runoff concentrations per species and stress
// period) written as "mt3d.lkt" and read back from LKT files. Its settings of its own are IETLAK
// and ICBCLK (the lake budgets saved, each with the file the name file gives it).
class Mt3dLKTPackage : public Mt3dPackage
{
    Q_OBJECT

public:
    // Where the lake budgets go when the file saves them (ICBCLK above 0), as
    // kBudgetFileName; the stream transport's observations take 60.
    static constexpr int kBudgetUnit = 61;

    Mt3dLKTPackage(const PackageParts& parts, ZMt3dData* transport);

    int WriteInputFile(QTextStream* log, const QString& folder) override;
    bool CheckModelData(QTextStream* log) override;
    // Writes the file's concentrations into the lake package's stored periods. A file the
    // engine would not read as it stands is refused with its file, line and reason (the
    // model's import failure) and nothing of it is stored.
    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    QString GetNameFileEntry() override;

    // NTMP of a stress period: a record per lake with positive precipitation (runoff) and a
    // positive precipitation (runoff) concentration of an active species; 0 without lake data.
    int GetNumberOfLakeBCs(int period);
    // MXLKBC: the largest NTMP of the stress periods.
    int GetMaxNumberOfLakeBCs();

    qint32 ietlak = 0;
    // ICBCLK as the imported file gives it (0 for a model made in the program: no lake budgets);
    // written as kBudgetUnit when it is above 0.
    qint32 icbclk = 0;
    int writtenIcbclk() const { return icbclk > 0 ? kBudgetUnit : icbclk; }
    static QString budgetFileName() { return QStringLiteral("mt3d.lkt.budget"); }

protected:
    QString settingsOwner() const override { return QStringLiteral("Mt3dLKTPackage::GetBasicSettingsXML"); }
    bool hasDetails() const override { return true; }
    void writeDetails(QXmlStreamWriter& writer) const override;
    void readDetails(const QXmlStreamAttributes& attributes) override;

private:
    // The model's lake package, or null after logging why it cannot serve.
    ZModflowLAKPackage* requiredLakes(QTextStream* log) const;
    void writeFile(QTextStream& out, ZModflowLAKPackage& lak, QTextStream* log);
    bool readFile(QTextStream& in, int unit, ZModflowLAKPackage& lak, QTextStream* log);
};
