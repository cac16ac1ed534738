#pragma once

#include "gui/packages/areal/ModflowETDialog.h"
#include "core/packages/evt/ZModflowEVTPackage.h"

// The editor of the six evapotranspiration values [EVTR, SURF, EXDP, IEVT, parameter number,
// NEVTOP (0-based)] of the current cell, a polygon, a polyline vertex or every cell (reset).
// Without an evapotranspiration package in the package set the dialog has no widgets.
class ModflowEVTDialog : public ModflowETDialog
{
    Q_OBJECT

public:
    ModflowEVTDialog(ModelPackageSet* packages, const QList<double>& values, QWidget* parent,
                     const QString& settingsFile);

    bool SetValues(const QList<double>& values) override;
    QList<double> GetValues() const;
    // The package's editor: the dialog over the main window in the request's role; true with
    // the request's values replaced when it was accepted.
    static bool edit(ZModflowEVTPackage& package, ZModflowEVTPackage::EditRequest& request, QWidget* parent);

private:
    void buildForm();
};
