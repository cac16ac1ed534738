#pragma once

#include "core/transport/Mt3dPackage.h"

#include <QList>

class StressPeriod;

// The basic transport package, written as "mt3d.btn": the grid, layer types, cell geometry,
// porosity, ICBUND, the initial concentration of every active species, the output control and the
// transport steps of every stress period. It holds no values of its own: they come from the
// transport model, the flow model's discretization and the model's stored arrays.
class Mt3dBTNPackage : public Mt3dPackage
{
    Q_OBJECT

public:
    Mt3dBTNPackage(const PackageParts& parts, ZMt3dData* transport);

    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    bool CheckModelData(QTextStream* log) override;
    QString GetNameFileEntry() override;

    // The records of the input file (the headings are set on the transport model first).
    void writeRecords(QTextStream& out);
    // ICBUND of one layer as written: the stored ICBUND (1 where missing) with 0 where IBOUND is 0.
    QList<double> layerICBUND(int layer) const;

protected:
    QString settingsOwner() const override { return QStringLiteral("Mt3dBTNPackage::GetBasicSettingsXML"); }

private:
    void writeHeadRecords(QTextStream& out);
    void writeArrays(QTextStream& out);
    void writeOutputControl(QTextStream& out);
    void writePeriods(QTextStream& out);
    void writeStoredArray(QTextStream& out, const QString& name, int layer, int species, double defaultValue,
                          const QString& comment);
    bool readRecords(QTextStream& in, int unit, QTextStream* log);
    bool readDimensions(QTextStream& in, QTextStream* log, int& ncomp, int& nper);
    QString unmatchedDimension(int nlay, int nrow, int ncol, int nper) const;
    struct SpeciesCounts
    {
        int ncomp = 1, mcomp = 1, iats = 0;
    };
    static SpeciesCounts speciesCounts(QTextStream& in, const QString& line, QTextStream* log);
    static void requireCellWidths(QTextStream& in, const QList<double>& widths, const char* name, const char* along);
    void keepOwnGrid(const QList<QList<double>>& grid);
    void keepOwnLayerTypes(const QList<double>& types);
    void readArrays(QTextStream& in, int unit, QTextStream* log, int ncomp);
    void readOutputControl(QTextStream& in, QTextStream* log);
    void readObservationCells(QTextStream& in, QTextStream* log);
    void readPeriods(QTextStream& in, QTextStream* log, int nper);
    void requireTheFlowModelsTimeSteps(QTextStream& in, int p, int nstp) const;
    void keepOwnTimeSteps(QTextStream& in, StressPeriod& period, int nstp, double tsmult) const;
    void keepLaterPeriod(QTextStream& in, StressPeriod& period, double perlen, int nstp, double tsmult) const;
    bool runsOnOneSteadyFlowPeriod() const;
    static void readTransportSteps(QTextStream& in, StressPeriod& period, int p);
    static void requireTransportStepsWithinMXSTRN(QTextStream& in, const StressPeriod& period, double perlen, int nstp);
};
