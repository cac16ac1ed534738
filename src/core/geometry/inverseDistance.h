#pragma once

// Shepard's locally weighted inverse-distance interpolation of scattered 2-D values, with the
// nearest neighbours from a kd-tree. The data arrays are borrowed: they must outlive the object.
class inverseDistance
{
public:
    inverseDistance(int count, const double* x, const double* y, const double* values);
    virtual ~inverseDistance() = default;

    // Writes the value at (qx[i], qy[i]) into out[i]. Between n - n/3 and n + n/3 neighbours are
    // used: those within radius, or the nearest n - n/3 when fewer lie inside.
    void interpolate(int count, const double* qx, const double* qy, double* out, double radius,
                     int n) const;

private:
    int m_count;
    const double* m_x;
    const double* m_y;
    const double* m_values;
};
