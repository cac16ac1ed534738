#pragma once

#include "core/modpath/Particle.h"

#include <QString>

#include <functional>
#include <memory>

class AddParticleSetting;
class ModelGrid;
class ZModflowPathline;

// Where the particle-placing tool puts new starting particles of a particle-tracking instance
// and which ones its rectangles take away. Particles go into the model's current layer and are
// released at the end (or start, backward) of the model's current stress period and time step.
// Positions are map coordinates of the model.
class ParticlePlacement
{
public:
    explicit ParticlePlacement(ZModflowPathline& instance);
    ~ParticlePlacement();

    // One particle at the map point, in the cell under it; false outside the grid.
    bool placeAt(double x, double y);

    // Heads of the current layer for the rectangle placement: only for a layer that is not
    // confined (LAYTYP not 0) and only when the head file has them at the model's date.
    void useCurrentLayerHeads();
    // Or heads given directly (one per cell of the layer; null: none).
    void setHeads(std::unique_ptr<float[]> heads) { m_heads = std::move(heads); }

    // The rectangle placement into the cells accepted by cellChosen (its centre in the rectangle
    // or view), every rowInterval-th row and columnInterval-th column, active cells only: the
    // face, within-cell and circle placements of the setting. Returns the number placed.
    int placeInCells(const AddParticleSetting& setting, const std::function<bool(int column, int row)>& cellChosen);

    // Removes the particles whose map position passes inside (only those of the current layer
    // unless allLayers), with their pathlines, end points and time marks. Returns the number removed.
    int removeParticles(const std::function<bool(double x, double y)>& inside, bool allLayers);

    // Particle numbers 0 ... N-1 in the key order of the particle map.
    void renumber();

    // The position of the k-th of n particles along one axis of a cell.
    static double spacing(int k, int n, bool optimized);

private:
    Particle newParticle(int column, int row, double lx, double ly, double lz, const QColor& color,
                         const QString& tag) const;
    void insert(Particle particle);
    bool cellIsActive(int column, int row) const;
    bool cellIsDry(int column, int row) const;
    // Top of the particles' range in a cell: its head when heads are used, else its top.
    double rangeTop(int column, int row) const;
    int placeOnFaces(const AddParticleSetting& setting, int column, int row);
    int placeWithin(const AddParticleSetting& setting, int column, int row);
    int placeOnCircles(const AddParticleSetting& setting, int column, int row);
    int placeGrid(const AddParticleSetting& setting, int column, int row, int nx, int ny, int nz, double fixedX,
                  double fixedY, double fixedZ);
    // Metres per map unit at a map point; 0 when the point does not convert.
    static double metresPerMapUnit(double x, double y);

    ZModflowPathline& m_instance;
    ModelGrid* m_grid = nullptr;  // the instance's model's
    std::unique_ptr<float[]> m_heads;
    double m_releaseTime = 0.0;
};
