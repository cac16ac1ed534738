#pragma once

#include "gui/widgets/XPropertyTableWidget.h"

class ModelGrid;
class QDoubleSpinBox;
class QSpinBox;
class XCheckLineEdit;
class XComboBox;
class XModflowPathlineItem;
class ZModflowPathline;

// The "Settings" dock's table of a particle-tracking instance: 39 rows in six groups that open
// and close (General, Particle Tracking with the MODPATH options and the Run button, and the
// display of starting points, end points, time-point markers and pathlines). Every edit is stored
// in the instance at once; edits of what is drawn redraw the instance, opacities only re-render.
class XModflowPathlineSettingTable : public XPropertyTableWidget
{
    Q_OBJECT

public:
    enum Row {
        GeneralHeader = 0, Name, Notes, DisplayLayer, Popup, Highlight, InstanceId, Timestamp,
        TrackingHeader, Run, TimePoints, TimePointInterval, TrackingDirection, ReferenceTime, StopOption, StopTime,
        WeakSink, WeakSource, StopZone, Retardation, RchFace, EtFace,
        ParticleHeader, ParticleOpacity, ParticleSize, ParticleColor, LocalZ,
        EndPointHeader, EndPointOpacity, EndPointSize, EndPointColor,
        TimeMarkerHeader, TimeMarkerOpacity, TimeMarkerSize, TimeMarkerColor,
        PathlineHeader, PathlineOpacity, LineWidth, ColorOption,
        RowCount
    };

    XModflowPathlineSettingTable(XModflowPathlineItem* item, QWidget* parent);

    // Rewrites the Timestamp row from the instance's time of the last run.
    void UpdateTimestamp();
    XCheckLineEdit* referenceTimeEditor() const { return m_referenceTime; }
    QSpinBox* stopZoneEditor() const { return m_stopZone; }
    QDoubleSpinBox* localZEditor() const { return m_localZ; }

public slots:
    void CellClicked(int row, int column) override;
    void ValueChanged(int row, int column);
    void DefaultLocalZChanged();
    void StopZoneChanged();

private:
    void fillGeneralRows();
    void fillTrackingRows();
    void fillDisplayRows();
    void setHeader(int row, const char* title, bool expanded);
    void setLabel(int row, const QString& text, const QString& toolTip = QString());
    XComboBox* setCombo(int row, const QStringList& entries, int index);
    void setEditText(int row, const QString& text);
    void setCheck(int row, bool on, const QString& toolTip = QString());
    void setSlider(int row, int minimum, int maximum, int value);
    void setLockedText(int row, const QString& text, const QString& toolTip);
    void showGroup(int header, bool expanded);
    bool* expandedFlag(int header);
    void applyStopTimeState();

    int sliderValue(int row) const;
    bool checked(int row) const;
    QString cellText(int row) const;
    void redraw();
    void applyOpacity(int row);
    void applyName();
    void applyPositiveNumber(int row);
    void applyDirection();
    void applyReferenceTime();
    void showReferenceTime(double value);
    double automaticReferenceTime() const;
    double simulationLength() const;
    void markChanged();

    XModflowPathlineItem* m_item;
    ZModflowPathline* m_pathline;
    const ModelGrid* m_grid;  // the instance's model's
    XComboBox* m_direction = nullptr;
    XComboBox* m_stopOption = nullptr;
    XCheckLineEdit* m_referenceTime = nullptr;
    QSpinBox* m_stopZone = nullptr;
    QDoubleSpinBox* m_localZ = nullptr;
};
