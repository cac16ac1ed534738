#pragma once

#include "gui/contours/XContourSettingTableBase.h"

#include <QList>
#include <QPair>

#include <functional>

class ZModflowData;

// The "Settings" dock's table of an input-parameter contour map: laid out like the result
// table but without the rows only results need, and with the array's species.
class XModflowParameterContourSettingTable : public XContourSettingTableBase
{
    Q_OBJECT

public:
    XModflowParameterContourSettingTable(XModflowContourItem* item, QWidget* parent);

    void UpdateTimeRows() override;

    // The model's active transport species (display name, species index); set by the transport
    // model, none without it.
    using SpeciesSource = std::function<QList<QPair<QString, int>>(const ZModflowData& model)>;
    static void setSpeciesSource(const SpeciesSource& source);

public slots:
    void SyncStateChanged(int mode);

protected:
    bool applyOwnChange(Role role, int row) override;
    void labelFormatChanged() override;

private:
    void fillSyncRows();
    void fillSelectors();
    void ApplySyncMode(int mode);

    XComboBox* m_modeBox = nullptr;
    XComboBox* m_periodBox = nullptr;
    XComboBox* m_layerBox = nullptr;
    XComboBox* m_speciesBox = nullptr;
};
