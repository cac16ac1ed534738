#pragma once

#include <QList>
#include <QVector>

class ModelGrid;
class ModflowCell;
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
    // A concentration of 0 for the active species in every cell no source of the period served:
    // the engine drops the point sources of the list before when it reads a period's list (or
    // reuses the last one), and gives a flow its mixing file does not name no solute.
    void zeroUnserved(const QList<species>& active);
    // Whether serve or zeroUnserved gave a cell a value other than the one it held (a value
    // never set counting as 0).
    bool valuesChanged() const { return differs; }
    // Whether the cells hold one concentration for every stress period (the reservoirs').
    virtual bool sameInEveryPeriod() const { return false; }
    void storeWhenChanged();
    // What each cell holds now, in the cells' order.
    struct Held
    {
        int index3D = 0;
        QList<double> conc;
    };
    QList<Held> held() const;

protected:
    virtual int count() const = 0;
    virtual int cellIndex(int i) const = 0;
    virtual QList<double>& concentrations(int i) = 0;
    // The values cell i holds, read without changing what the cells hold.
    virtual QList<double> heldConcentrations(int i) const = 0;
    virtual void store() = 0;

    static int index3D(const ModelGrid& grid, const ModflowCell& cell);

private:
    // Sets the slot's value; whether it differs from the one held.
    bool setValue(QList<double>& conc, int slot, double value);

    QVector<bool> served;
    bool changed = false;
    bool differs = false;
};
