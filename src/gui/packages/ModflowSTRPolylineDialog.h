#pragma once

#include "common/XDialog.h"
#include "packages/ZModflowSTRCell.h"
#include "packages/ZModflowSTRPackage.h"

#include <QList>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class RecordFieldForms;
class RecordFormPlace;
class ZModflowData;
template <class Record>
class RecordField;

// The stream data of one polyline vertex: the polyline's segment number, inflow and auto-layer
// choice, and the vertex's stage, conductance per unit length, streambed top and bottom, channel
// width, slope and roughness (used only when the stage is calculated), parameter number and
// concentrations: the reach record's fields as STRFieldForms shows them on a vertex. It writes
// nothing back: the caller reads the form after acceptance.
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
    using Field = RecordField<ZModflowSTRCell>;
    // A line edit of the form and the field it shows.
    struct BoundField
    {
        QLineEdit* edit = nullptr;
        const Field* field = nullptr;
        QLabel* label = nullptr;
    };

    void buildForm();
    // The vertex rows of `forms` into `grid` from row `first` on.
    void addFieldRows(const RecordFieldForms& forms, QGridLayout* grid, int first);
    // The field's widget (RecordFormWidget), the concentrations' button and the parameter box
    // taken as the dialog's own.
    QWidget* createFieldWidget(const Field& field, const RecordFormPlace& place, const RecordFieldForms& forms);
    const BoundField* boundField(const QLineEdit* edit) const;
    // The channel's width, slope and roughness only while the stage is calculated.
    bool fieldInUse(const Field& field) const;
    bool checkField(QLineEdit* edit);

    ZModflowData* m_Model = nullptr;
    // The polyline's segment number and inflow and the vertex's values as handed in.
    ZModflowSTRCell m_Shown;
    int m_AutoLayerNumber = 0;
    int m_CalculateStage = 0;
    QList<BoundField> m_fields;
};
