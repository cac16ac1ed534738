#pragma once

#include "core/model/Layer.h"
#include "core/model/PestEstimates.h"

#include <QList>
#include <QString>
#include <QStringList>

class MF2KParameter;
class ModelGrid;
class ModflowFileModel;
class ModflowInputReader;
class PackageModelServices;
class ParameterCluster;
class QTextStream;
class ZModflowPackage;
struct ModflowRunSettings;

// The file of the layer-property flow packages LPF (MODFLOW-2005) and UPW (MODFLOW-NWT): the
// two share their layer flags and property arrays and differ in item 1, rewetting and the
// numbering of their items. The package gives the form and its options; this writes the input
// file and the PEST template, checks the arrays, lists the PEST parameters and imports a file.
class LayerPropertyFlowFile
{
public:
    enum class Form { LPF, UPW };

    // LPF options of item 1; UPW has none.
    struct Options {
        int storageCoefficient = 0;
        int constantCV = 0;
        int thickStrt = 0;
        int noCVCorrection = 0;
    };

    // One property array of a layer, as the file and its template carry it.
    struct LayerArray {
        QString valueKey;       // "MDT_HK" ...
        QString parameterKey;   // "MDT_HK_PN" ...; empty: no PEST parameters
        QString prefix;         // "HK" ...
        int dataType = 0;
        double fallback = 0.0;  // written for a missing array
        QString comment;        // of the input file
        QString templateComment;
        QString checkText;
        int condition = 0;      // ZModflowUtility::ArrayCondition of the check
        bool countsInCheck = true;
    };

    LayerPropertyFlowFile(ZModflowPackage& package, Form form, Options& options, QList<int>& layerWet);

    // The layer type as the engine sees it: a negative LAYTYP is confined under THICKSTRT.
    static int effectiveLayerType(int laytyp, bool thickStrt);
    // LAYWET of every layer: 0 without rewetting in use (or for UPW); else 1 for the layers whose
    // type can wet, unless the layer's kept LAYWET (from an import) says 0.
    QList<int> layerWetFlags() const;
    // The arrays of one layer (0-based) in file order.
    QList<LayerArray> layerArrays(int layer, bool wet) const;

    // Writes the input file (or the template) into the folder: 1 when written, 5 when it cannot
    // be opened; what it throws is the caller's (FlowPackageFiles::runBuildStep).
    int writeFile(QTextStream* log, const QString& folder, bool asTemplate);
    bool checkModelData(QTextStream* log);
    QStringList searchPestParameters(bool filter);
    // The estimates taken into every layer's arrays that the template writes with parameters.
    PestEstimates::Taken takePestEstimates(const PestEstimates& estimates);
    bool importFile(QTextStream& log, const QString& fileName);
    int budgetUnitRead = 0;  // the first field of item 1 of the last import (ILPFCB, IUPWCB)
    // The layer's array of one parameter type from the clusters that cover it: each applied
    // cluster adds value x multiplier in its zones, as the engine builds it. False only when the
    // array could not be stored.
    bool decodeParameterType(int layer, const QString& type, const QList<MF2KParameter>& parameters,
                             QTextStream* log);

private:
    // A cluster of a layer outside the grid, which the engine leaves out, is named in the log.
    void warnOfClusterOutsideTheLayers(QTextStream& log, const ModflowInputReader& reader, const ParameterCluster& cluster,
                                       int number, const QString& parameter) const;
    // A conductivity or storage parameter of a negative value, which the engine reads and its
    // solver computes with, is named in a warning line.
    void warnOfNegativeParameter(QTextStream& log, const ModflowInputReader& reader, const MF2KParameter& parameter) const;
    // The parameter types the engine takes a layer's arrays of (from 0) from, of those `types` the
    // file defines: the arrays the layer has.
    QStringList typesTheEngineChecks(int k, const QStringList& types) const;
    // The engine stops on parameters of a type that leave an active cell of a layer undefined.
    void requireDefinedCells(const ModflowInputReader& reader, int layer, const QString& type,
                             const QList<MF2KParameter>& parameters) const;
    void writeHeaderItems(QTextStream& out, bool asTemplate, const QList<int>& wet) const;
    QString itemOneOptions() const;
    bool readLayerItems(QTextStream& in, QTextStream& log);
    bool readParameters(QTextStream& in, QTextStream& log, QList<MF2KParameter>& parameters);
    bool readLayerArrays(QTextStream& in, QTextStream& log, int unit, const QStringList& parameterTypes);
    QString storedKeyOfType(const QString& type) const;
    QString propertyTheSolverNeedsPositive(const QString& key) const;
    QString parameterLayersProblem(const MF2KParameter& parameter) const;
    bool isUPW() const { return m_form == Form::UPW; }
    // The name-file type of the form's kind ("LPF", "UPW").
    QString fileType() const;

    ZModflowPackage& m_package;
    // The parts of the package's model the file reads and writes.
    ModelGrid& m_grid;
    ModflowRunSettings& m_runSettings;
    ModflowFileModel& m_fileModel;
    PackageModelServices& m_services;
    Form m_form;
    Options& m_options;
    QList<int>& m_layerWet;  // LAYWET as last imported; empty: derived from the layer types
};
