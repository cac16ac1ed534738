#pragma once

#include "gui/packages/list/ModflowListShapeDialog.h"
#include "core/streams/ZModflowSFR2Cell.h"
#include "core/streams/ZModflowSFR2Segment.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "gui/packages/sfr2/SFR2OptionsTab.h"

#include <QList>
#include <QMap>
#include <QString>

class QComboBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QSplitter;
class XTableWidget;
class ZBaseline2D;
class ProjectSession;

// Edits one vertex of a stream polyline (one segment): the polyline's segment number and layer
// method, the vertex's reach values SLOPE to PN, gage, observation point, weight, dispersion and
// initial concentrations, its boundary type and concentrations of the loaded stress period, the
// period's segments and the package's options, in the list packages' shape frame. Everything is
// edited on copies and written back by OK only.
class ModflowSFR2PolylineDialog : public ModflowListShapeDialog
{
    Q_OBJECT

public:
    enum VertexRow { SLOPE = 0, STRTOP, STRTHICK, STRHC1, THTS, THTI, EPS, UHC, PN, GAGE, OBSPT, WEIGHT, DISPCOEF,
                     INITCONC, VertexRowCount };
    enum PeriodRow { SegmentProperties = 0, BoundaryType, Concentration, PeriodRowCount };

    // The package's vertex editor: the dialog over the main window on the request's vertex,
    // showing the request's values; true after OK, with `modified` telling whether anything changed.
    static bool edit(ZModflowSFR2Package& package, ZModflowSFR2Package::VertexEditRequest& request, QWidget* parent);
    // The same on the vertex of the polyline (edited in place), showing `values`.
    static bool editVertex(ZModflowSFR2Package& package, ZBaseline2D* polyline, int vertexIndex,
                           const QList<double>& values, bool& modified, QWidget* parent);

    // Without the package the dialog has no widgets; its place is kept in settingsFile.
    ModflowSFR2PolylineDialog(ZModflowSFR2Package* package, ZBaseline2D* polyline, int vertexIndex, QWidget* parent,
                              const QString& settingsFile);

    // The vertex's gage flag, observation point id and weight, handed in before SetVertexValues.
    void SetVertexAttributes(bool gage, const QString& observationPointId, double weight);
    // Keeps entries 0 to 8 and fills the widgets; false, filling nothing, for fewer than 9.
    bool SetVertexValues(const QList<double>& values);
    // After OK: whether anything differs from what the dialog was filled with (the segments
    // take no part).
    bool IsModified() const;

    virtual void ShowVertexData();

    void saveState() override;
    void restoreState() override;

    QSplitter* splitter = nullptr;
    QGroupBox* gbSegment = nullptr;
    QComboBox* cbLayer = nullptr;
    QSpinBox* sbISEG = nullptr;
    XTableWidget* table = nullptr;
    XTableWidget* table1 = nullptr;
    SFR2OptionsTab* options = nullptr;
    QComboBox* cbISFROPT = nullptr;

public slots:
    // Writes the edited copies back, then closes.
    void accept() override;
    void segmentsClicked();
    void ISFROPTChanged();
    void ConcClicked() override;
    void table_ValueChanged(int row, int column);
    void table1_ValueChanged(int row, int column);

protected:
    // The table cells refuse what they cannot take as it is typed.
    bool inputValid() override { return true; }

private:
    void buildForm();
    QWidget* propertiesTab();
    QGroupBox* segmentGroup(QWidget* parent);
    void connectHandlers(bool on);
    // The vertex's values as the table shows them: those it was filled with unless a text was
    // changed.
    ZModflowSFR2Cell shownValues() const;
    QString restoredText(int row) const;
    QString polylineLengthTip() const;
    // The session of the package's project; null without one.
    ProjectSession* projectSession() const;

    ZModflowSFR2Package* m_streams = nullptr;
    ZBaseline2D* m_polyline = nullptr;
    int m_vertexIndex = -1;

    // What the dialog was filled with.
    int m_segmentNumber = 0;
    int m_layerMethod = 1;
    ZModflowSFR2Cell m_values;  // the fields a vertex carries, its gage, observation point and weight
    int m_boundaryIndex = 0;
    QString m_shownObservationPointId;
    SFR2OptionsTab::Options m_filledOptions;
    QList<double> m_filledConc, m_filledAux1, m_filledAux2;

    // Working copies (the concentrations are the frame's).
    QList<double> m_aux1, m_aux2;
    QList<ZModflowSFR2Segment> m_segments;
    QMap<QString, QString> m_observationPoints;
};
