#pragma once

#include "packages/ZModflowAquiferProperty.h"

#include <QList>

#include <functional>

// The wetting thresholds (WETDRY) of every layer, edited together with the model-wide rewetting
// settings IWETIT, WETFCT and IHDWET that the discretization keeps. Every edit goes through one
// exchange with the wetting editor (the interface's dialog).
class ZModflowWetting : public ZModflowAquiferProperty
{
    Q_OBJECT

public:
    // What an edit asks of the editor: [IWETIT, WETFCT, IHDWET, threshold] in and out, whether
    // the layer choice (Reset) or the Apply button (shapes) is offered, and the choice made.
    struct EditRequest {
        QList<double> values;
        bool withScope = false;   // "Apply to Current Layer" (0) or "Apply to Entire Model" (1)
        int scope = 0;
        bool withApply = false;   // applies a threshold to the bound shape's cells at once
        std::function<void(double)> apply;
        bool thresholdFocus = true;  // else the IWETIT field takes the focus
    };
    // Shows the editor; true with the request's values changed when it was accepted.
    using Editor = std::function<bool(ZModflowWetting&, EditRequest&)>;
    static void setEditor(const Editor& editor);

    ZModflowWetting(ZModflowData* model, ZItemLink* item);
    ~ZModflowWetting() override;

    QString getClassName() const override { return QStringLiteral("ZModflowWetting"); }

    // The loaded layer's value at the model's current cell (0 outside it).
    double GetCurrentCellValue() override;
    void EditCurrentCellValue();
    void EditCurrentCell() override { EditCurrentCellValue(); }
    void Reset() override;
    // A cell of a row (column) cross-section of the given layer, row and column; the cell is
    // stored at once. False when the edit was not accepted or the cell lies outside the section.
    bool EditRowSectionCell(int layer, int row, int column);
    bool EditColumnSectionCell(int layer, int row, int column);

public slots:
    void EditPolygonData() override;
    void EditPolylineVertexData() override;

private:
    // Runs the editor with the rewetting settings and the start threshold; on OK stores the
    // settings into the discretization and gives the threshold.
    bool edit(EditRequest& request, double startThreshold, double& threshold);
    bool editSectionCell(bool rowSection, int layer, int row, int column);
};
