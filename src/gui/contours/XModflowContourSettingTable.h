#pragma once

#include "gui/contours/XContourSettingTableBase.h"

class QDateTimeEdit;

// The "Settings" dock's table of a result contour map (heads, drawdown, flow terms, interbed
// storage, subsidence, zeta surfaces): name and notes, reference, resolution, levels, the Sync
// group with the shown date, period, step and layer, colour fill, lines, labels, the on-map
// legend and, for head and zeta maps, what the cross sections draw.
class XModflowContourSettingTable : public XContourSettingTableBase
{
    Q_OBJECT

public:
    // Layers of more cells than this ask before they are contoured at native resolution.
    static constexpr int kNativeCellLimit = 500000;

    XModflowContourSettingTable(XModflowContourItem* item, QWidget* parent);

    void UpdateTimeRows() override;
    // The Date/Time row shows the date of the values drawn (read with the map's values).
    virtual void showShownDateTime();
    // Shows the contour's result file name in its row again.
    static void setResultFileRow(XModflowContourSettingTable* table);

    QDateTimeEdit* dateTimeEditor() const { return m_dateTime; }
    // The rows and groups of this table, for a kind that adds its own.
    static QVector<Role> resultTableRoles();
    static QList<Group> resultTableGroups();

public slots:
    void DateTimeEditFinished();
    void SyncStateChanged(int mode);

protected:
    // A table of other rows (a kind's own rows among these); rows of the cross-section groups
    // that the map does not draw are hidden.
    XModflowContourSettingTable(XModflowContourItem* item, QWidget* parent, const QVector<Role>& roles,
                                const QList<Group>& groups);
    bool acceptResolution(int index) override;
    bool applyOwnChange(Role role, int row) override;
    // Mode tip and the Sync group's period, step, layer and date enabled in Manual only; the
    // kind's own time choice (a transport model's output times) is open in every mode.
    void ApplySyncMode(int mode);
    // The map leaves Locked or Auto for Manual, as the mode box would take it.
    void takeManualMode();

private:
    void fillSyncRows();
    void fillSectionRows();
    void hideSectionRows(Role first, Role last);
    void applyPeriod(int row);
    void fillStepBox(int period);
    void fillLayerBox();
    bool isSubsidenceMap() const;
    void connectTimeEditors();
    void disconnectTimeEditors();

    XComboBox* m_modeBox = nullptr;
    XComboBox* m_periodBox = nullptr;
    XComboBox* m_stepBox = nullptr;
    XComboBox* m_layerBox = nullptr;
    QDateTimeEdit* m_dateTime = nullptr;
};
