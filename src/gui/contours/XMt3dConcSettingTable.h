#pragma once

#include "gui/contours/XModflowContourSettingTable.h"

class XMt3dConcItem;
class ZMt3dConc;

// The "Settings" dock's table of a concentration map: the rows of a result map with, in the Sync
// group, the "Output Times" of the concentration file (each time once, whatever the number of
// layers), which set the shown date.
class XMt3dConcSettingTable : public XModflowContourSettingTable
{
    Q_OBJECT

public:
    XMt3dConcSettingTable(XMt3dConcItem* item, QWidget* parent);

    void UpdateTimeRows() override;
    // Shows the map's result file in its row.
    void SetInfoText(const QString& path) override;
    // Refills "Output Times" from the reader's index and selects the output time whose values the
    // map draws; none, the box saying so, where the map draws values between two of them.
    void UpdateOutputTimes();
    // The Date/Time row and "Output Times" name the values drawn.
    void showShownDateTime() override;
    XComboBox* outputTimesBox() const { return m_outputTimes; }

protected:
    bool applyOwnChange(Role role, int row) override;

private:
    ZMt3dConc* concentration() const;
    void selectShownOutputTime();

    XComboBox* m_outputTimes = nullptr;
};
