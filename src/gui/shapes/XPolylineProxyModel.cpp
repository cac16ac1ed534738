/*
 * Hands the parent on; sorting and comparing stay those of QSortFilterProxyModel.
 */
#include "gui/shapes/XPolylineProxyModel.h"

XPolylineProxyModel::XPolylineProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}
