#pragma once

#include "core/app/XEnum.h"
#include "core/packages/areal/ZModflowArealPackage.h"

#include <QList>
#include <QString>
#include <QVector>

// What the evapotranspiration packages EVT and ETS share: the five arrays of a period (maximum
// ET flux, ET surface, extinction depth, layer indicator, PEST parameter number) in this
// storage order, their entry messages, and how a period writes and reads them. Each package
// gives the arrays its own names (EVTR SURF EXDP IEVT, ETSR ETSS ETSX IETS), by which the
// interface names them too, and its own file lines.
class ZModflowETPackage : public ZModflowArealPackage
{
    Q_OBJECT

public:
    // The value index of the data tools (FloodFillParameter), also the storage order.
    enum Variable { RateVariable = 0, SurfaceVariable = 1, DepthVariable = 2, LayerVariable = 3, ParameterVariable = 4 };
    static constexpr int kETArrayCount = 5;
    static constexpr int kBudgetUnit = 508;

    QList<double> Rate;
    QList<double> Surface;
    QList<double> Depth;
    QList<double> LayerIndicator;
    QList<double> ParameterNumber;

protected:
    // A package's names of the five arrays.
    // The file's names ("EVTR" "SURF" "EXDP" "IEVT") are also the keys the interface names the
    // arrays by.
    struct ETNames {
        XEnum::ModelDataType keys[kETArrayCount];  // the ModelData row names, in storage order
        const char* rate;
        const char* surface;
        const char* depth;
        const char* layer;
    };
    // What a period line of the file says (-1: reuse the previous period's array).
    struct ETFlags {
        int surface = 0, rate = 0, depth = 0, layer = 0;
    };

    ZModflowETPackage(const PackageParts& parts, ZItemLink* item, const ETNames& names);

    // The five arrays' declarations (the first arrays of the package), the layer indicator's
    // values held to `layers`.
    QVector<ArealArray> etArrays(ArealArray::LayerRange layers) const;
    QList<double>* storedArray(int index) override;

    // The surface, rate and depth arrays of a period and, with layerArray, the layer indicator,
    // each under its comment line; the template carries the parameters in the rate array.
    void writeETArrays(QTextStream& out, int period, int ncol, int nrow, bool print, bool asTemplate,
                       const QString (&labels)[4], bool layerArray) const;
    // Whether the period reads the rate array: with parameters the flag counts them (at least
    // one), without it is a read flag (0 or more).
    static bool readsRate(const ETFlags& flags, int parameters);
    // The file's names of a period's four flags, in the order of ETFlags.
    struct ETFlagNames {
        const char* surface;
        const char* rate;
        const char* depth;
        const char* layer;
    };
    // Refuses at the flag line of `in` what the engine cannot take: a reuse in the first period,
    // where it computes with arrays it never read, and with parameters a period naming none.
    void refuseFlagsTheEngineStopsOn(QTextStream& in, int period, const ETFlags& flags, const ETFlagNames& flagNames,
                                     int parameters, bool layerArray) const;
    // The arrays of a period read or reused by the flags (the layer indicator only with
    // layerArray); with parameters the rate is built from the parameter lines. depthReadLine
    // replaces the log line of a read depth array when not empty.
    void importETArrays(ImportFile& file, int period, const ETFlags& flags, int parameters, bool layerArray,
                        const QString& depthReadLine = {});

private:
    ETNames m_names;
};
