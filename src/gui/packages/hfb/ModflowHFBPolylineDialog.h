#pragma once

#include "core/packages/hfb/ZModflowHFBPackage.h"

#include <QDialog>

class QLineEdit;
class QSpinBox;

// The values of one vertex of a barrier polyline: the hydraulic characteristic of the barriers
// the line draws and the first and last layer they stand in (from the vertex up to the next one
// that has values of its own).
class ModflowHFBPolylineDialog : public QDialog
{
    Q_OBJECT

public:
    using Request = ZModflowHFBPackage::ShapeEditRequest;

    // `values` as the vertex holds them (ZModflowHFBPackage::ShapeValue); a layer without a value
    // shows the current one, a characteristic without one an empty field.
    ModflowHFBPolylineDialog(const QList<double>& values, int layerCount, int currentLayer, QWidget* parent = nullptr);

    // The package's shape editor: the dialog on the request's values, modal over the main
    // window; after OK the request holds the shown values.
    static bool edit(ZModflowListPackage<ZModflowHFBCell>& package, Request& request, QWidget* parent);

    QList<double> values() const;

    QLineEdit* leHydchr = nullptr;
    QSpinBox* sbFirstLayer = nullptr;
    QSpinBox* sbLastLayer = nullptr;

public slots:
    // OK checks the characteristic as the barrier's cell dialog does.
    void accept() override;
};
