#pragma once

#include <QList>
#include <QVector>

class ModflowCell;
class ZModflowData;
class species;

// The cells of one boundary package whose concentrations the point sources of one period of the
// transport model's mixing file set (a package answers them through concentrationCells). Each
// source goes to the first cell of its 3-D index that no earlier source of the same period has
// filled, so that two wells in one cell take two lines in order; the cells are stored once a
// source changed them.
class ConcentrationCells
{
public:
    virtual ~ConcentrationCells() = default;

    // The values (by active species) set on the first unfilled cell at the index; false when
    // none is left there.
    bool serve(int index3D, const QList<double>& values, const QList<species>& active);
    void storeWhenChanged();

protected:
    virtual int count() const = 0;
    virtual int cellIndex(int i) const = 0;
    virtual QList<double>& concentrations(int i) = 0;
    virtual void store() = 0;

    static int index3D(const ZModflowData& model, const ModflowCell& cell);

private:
    QVector<bool> served;
    bool changed = false;
};
