#pragma once

#include <QString>

class ZModflowData;

// The computed concentrations of one species at the end of one time step, written for every
// layer and as the column's concentration weighted by the water-filled pore volume of its
// layers, each as a "#2DMATRIX" text matrix and as an ASCII raster over the model's extent.
class ZMt3dConcentrationExport
{
public:
    // period, timeStep and species are 0-based; the species' file is "Mt3d%1.ucn" with its
    // number (species + 1) in three digits. basePath has no suffix: the files are
    // "<base>-Layer-<n>.2dmatrix", "<base>-Layer-<n>.asc", "<base>.2dmatrix" and "<base>.asc".
    // Nothing without the concentration file; a matrix that cannot be written stops the
    // export with a message. False when it stopped or found nothing to read.
    static bool ExportVolumeWeightedConcentration(ZModflowData& model, int period, int timeStep, int species,
                                                  const QString& basePath);
};
