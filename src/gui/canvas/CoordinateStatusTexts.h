#pragma once

#include <QString>

class XStatusBarLabels;
class ModelGrid;

// The coordinates under the mouse in the status bar's labels, with the model cell under it when a
// model's grid is given (the active model's, from the interactor styles).

// "  Cell: (layer, row, column)", counted from 1, in the model's current layer; empty when the
// point lies outside the grid or there is no grid.
QString modelCellText(const ModelGrid* grid, double x, double y);

// Cartesian projects: the coordinates and the cell; the geographic label is cleared.
void showCartesianCoordinates(XStatusBarLabels& labels, double x, double y, const ModelGrid* grid = nullptr);
// Geographic projects (World Mercator map coordinates): UTM with the cell, then longitude and
// latitude.
void showUTMCoordinates(XStatusBarLabels& labels, double x, double y, const ModelGrid* grid = nullptr);
void showGeographicCoordinates(XStatusBarLabels& labels, double x, double y);
