#pragma once

// The tree items of every kind of map the model's map folders create and restore: heads,
// drawdowns, concentrations, interbed and subsidence results, cell-by-cell flows, flow vectors
// and input arrays.
class ContourMapFactories
{
public:
    static void registerAll();
};
