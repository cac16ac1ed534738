#pragma once

#include "core/contours/ZModflowLayerResultContour.h"

#include <memory>

class ZModflowData;
class ZMt3dConcResult;
class ZMt3dData;

// The map of one transport species' computed concentration, dissolved (phase 0) or sorbed
// (phase 1), read from the species' concentration file through a reader of its own. Cells at the
// transport model's CINACT (relative tolerance 1e-5) show no value and count in no range;
// SpeciesID names the species by its unique id (empty for a map that only names a file).
class ZMt3dConc : public ZModflowLayerResultContour
{
public:
    // The model is handed on to the map's reader and names the folder its files are found in;
    // the transport model (null for a map of no model) tells the species' numbers.
    ZMt3dConc(const ContourModelParts& parts, ZModflowData* model, const ZMt3dData* transport, ZItemLink* item);
    ~ZMt3dConc() override;

    QString getResultFileName() override;
    // Stores the path, gives it to the reader and indexes the file at once.
    void setResultFileName(const QString& name) override;
    QString markedValueText(double value) const override;
    // The map's reader, of its result files (resultFiles).
    ZMt3dConcResult* reader() const;
    // The concentration file of the stored species and phase in the model folder; empty when
    // the species is not active.
    QString speciesFilePath() const;
    // The file a stored map reads: its species' file; for a map stored without a species (by an
    // earlier version), the model folder's file of the last part of the stored name when that is
    // a plain name. Never the stored path itself, which in a project from elsewhere may name any
    // file; empty when there is no file to read.
    QString storedMapFilePath() const;

protected:
    ZModflowLayerResult* resultReader() const override;
    bool isNoHead(double value, double tolerance = 1e-5) const override;
    // The species' file among the files; a map stored without a species keeps its file, moved
    // with the model folder.
    void readResultFiles(const ModelResultFiles& files, const ModelResultFiles& before) const override;

private:
    // The species' file in the folder (given without a trailing separator).
    QString speciesFileIn(const QString& folder) const;

    ZModflowData* m_model;
    const ZMt3dData* m_transport;
    std::unique_ptr<ZMt3dConcResult> m_reader;
};
