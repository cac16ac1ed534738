#pragma once

#include "common/XDialog.h"
#include "packages/ZModflowSTRPackage.h"

#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class ZModflowData;

// The stream data of one polyline vertex: the polyline's segment number, inflow and auto-layer
// choice, and the vertex's stage, conductance per unit length, streambed top and bottom, channel
// width, slope and roughness (used only when the stage is calculated), parameter number and
// concentrations. It writes nothing back: the caller reads the form after acceptance.
class ModflowSTRPolylineDialog : public XDialog
{
    Q_OBJECT

public:
    // polylineValues: segment number and inflow (at least two).
    ModflowSTRPolylineDialog(ZModflowData* model, const QList<double>& concentrations, int calculateStage,
                             int autoLayerNumber, const QList<double>& polylineValues, QWidget* parent = nullptr);

    // The package's vertex editor: the dialog over the active window on the request's values; on
    // OK the request takes the form's values back.
    static bool edit(ZModflowSTRPackage& streams, ZModflowSTRPackage::VertexEditRequest& request);

    // Stage, conductance per length, top, bottom, width, slope, roughness and parameter number;
    // false (nothing shown) for fewer than eight values.
    bool SetVertexValues(const QList<double>& values);
    // Whether a shown value differs from the one handed in (concentrations not compared).
    bool IsModified() const;

    virtual bool CheckInputData();
    virtual bool CheckSegmentNumber();
    virtual bool CheckSegmentInflow();
    virtual bool CheckStreamStage();
    virtual bool CheckConductance();
    virtual bool CheckStreambedTop();
    virtual bool CheckStreambedBottom();
    virtual bool CheckStreamWidth();
    virtual bool CheckStreamSlope();
    virtual bool CheckRoughness();
    virtual bool ShowInputData();

    QCheckBox* cbCalculateStage = nullptr;
    QCheckBox* cbConc = nullptr;
    QCheckBox* cbAutoLayerNumber = nullptr;
    QLineEdit* leSegmentNumber = nullptr;
    QLineEdit* leInflowToSegment = nullptr;
    QLineEdit* leStreamStage = nullptr;
    QLineEdit* leCd = nullptr;
    QLineEdit* leStreambedTopElevation = nullptr;
    QLineEdit* leStreambedBottomElevation = nullptr;
    QLineEdit* leStreamWidth = nullptr;
    QLineEdit* leStreamSlope = nullptr;
    QLineEdit* leRoughnessCoefficient = nullptr;
    QLabel* labelStreamWidth = nullptr;
    QLabel* labelStreamSlope = nullptr;
    QLabel* labelRoughnessCoefficient = nullptr;
    QSpinBox* sbParameterNumber = nullptr;
    QPushButton* pbConc = nullptr;
    QPushButton* pbStructure = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

    QList<double> m_Concentrations;

public slots:
    void accept() override;
    void reject() override;
    void CalculateStreamStageStageChanged();
    void StructureClicked();
    void ConcClicked();

private:
    void buildForm();

    ZModflowData* m_Model = nullptr;
    int m_SegmentNumber = 0;
    double m_SegmentInflow = 0.0;
    double m_StreamStage = 0.0;
    double m_StreambedBottom = 0.0;
    double m_StreambedTop = 0.0;
    double m_ConductancePerLength = 0.0;
    double m_StreamWidth = 0.0;
    double m_StreamSlope = 0.0;
    double m_Roughness = 0.0;
    int m_ParameterNumber = 0;
    int m_AutoLayerNumber = 0;
    int m_CalculateStage = 0;
};
