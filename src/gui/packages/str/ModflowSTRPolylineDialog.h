#pragma once

#include "gui/forms/RecordFormRows.h"
#include "gui/packages/list/ModflowListShapeDialog.h"
#include "core/packages/str/ZModflowSTRCell.h"
#include "core/packages/str/ZModflowSTRPackage.h"

#include <QList>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordFieldForms;
class ModelPackageSet;

// The stream data of one polyline vertex: the polyline's segment number, inflow and auto-layer
// choice, and the vertex's stage, conductance per unit length, streambed top and bottom, channel
// width, slope and roughness (used only when the stage is calculated), parameter number and
// concentrations: the reach record's fields as STRFieldForms shows them on a vertex, in the
// list packages' shape frame. It writes nothing back: the caller reads the form after acceptance.
class ModflowSTRPolylineDialog : public ModflowListShapeDialog
{
    Q_OBJECT

public:
    // polylineValues: segment number and inflow (at least two). Without a stream package in the
    // package set the dialog has no widgets.
    ModflowSTRPolylineDialog(ModelPackageSet* packages, const QList<double>& concentrations, int calculateStage,
                             int autoLayerNumber, const QList<double>& polylineValues, QWidget* parent,
                             const QString& settingsFile);

    // The package's vertex editor: the dialog over the active window on the request's values; on
    // OK the request takes the form's values back.
    static bool edit(ZModflowSTRPackage& streams, ZModflowSTRPackage::VertexEditRequest& request, QWidget* parent);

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
    QPushButton* pbStructure = nullptr;

public slots:
    void CalculateStreamStageStageChanged();
    void StructureClicked();

protected:
    bool inputValid() override { return CheckInputData(); }

private:
    using Rows = RecordFormRows<ZModflowSTRCell>;
    using Field = RecordField<ZModflowSTRCell>;
    // A line edit of the form and the field it shows.
    struct BoundField
    {
        QLineEdit* edit = nullptr;
        const Field* field = nullptr;
        QLabel* label = nullptr;
    };

    void buildForm(const ShapeTexts& texts);
    // The polyline rows of `forms` (RecordFormRows) into the value group begun last; their line
    // edits bound, the parameter box and the concentrations' button taken as the dialog's own.
    void addFieldRows(const RecordFieldForms& forms);
    void takeConcentrationButton(QPushButton* button);
    void findFormWidgets();
    const BoundField* boundField(const QLineEdit* edit) const;
    // The channel's width, slope and roughness only while the stage is calculated.
    bool fieldInUse(const Field& field) const;
    bool checkField(QLineEdit* edit);

    // The polyline's segment number and inflow and the vertex's values as handed in.
    ZModflowSTRCell m_Shown;
    int m_AutoLayerNumber = 0;
    int m_CalculateStage = 0;
    QList<BoundField> m_fields;
    std::vector<std::unique_ptr<Rows>> m_rows;  // the segment's and the reach's
};
