#include "packages/ModflowSTRPolylineDialog.h"

#include "common/ModflowCell.h"
#include "common/ValueFunctions.h"
#include "dialogs/ConcentrationDialog.h"
#include "model/ZModflowData.h"
#include "packages/ListFieldCheck.h"
#include "packages/StreamReachChecks.h"
#include "packages/StreamStructureDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

QString vertexDialogText(const char* text)
{
    return QCoreApplication::translate("ModflowSTRPolylineDialog", text);
}

QString vertexRichLabel(const QString& before, const char* superscript, const QString& after)
{
    return QStringLiteral("<html><head/><body><p>%1<span style=\" vertical-align:super;\">%2</span>%3</p></body></html>")
        .arg(before, QLatin1String(superscript), after);
}

QString vertexNumberText(double value)
{
    return QString::number(value, 'G', 12);
}

double vertexNumberOf(const QLineEdit* field)
{
    return field->text().simplified().toDouble();
}

void setVertexTips(QWidget* widget, const QString& tip, const QString& whatsThis = QString())
{
    widget->setToolTip(tip);
    widget->setWhatsThis(whatsThis.isEmpty() ? tip : whatsThis);
}

QLineEdit* vertexField(const char* name)
{
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    return field;
}

QLabel* vertexLabel(const char* name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

ModflowSTRPolylineDialog::ModflowSTRPolylineDialog(ZModflowData* model, const QList<double>& concentrations,
                                                   int calculateStage, int autoLayerNumber,
                                                   const QList<double>& polylineValues, QWidget* parent)
    : XDialog(parent), m_Concentrations(concentrations), m_Model(model), m_AutoLayerNumber(autoLayerNumber),
      m_CalculateStage(calculateStage)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowSTRPolylineDialog");
    buildForm();
    m_SegmentNumber = int(polylineValues.value(0, 0.0));
    m_SegmentInflow = polylineValues.value(1, 0.0);
    connect(pbOK, &QPushButton::clicked, this, &ModflowSTRPolylineDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowSTRPolylineDialog::reject);
    connect(pbStructure, &QPushButton::clicked, this, &ModflowSTRPolylineDialog::StructureClicked);
    connect(pbConc, &QPushButton::clicked, this, &ModflowSTRPolylineDialog::ConcClicked);
    connect(cbCalculateStage, &QCheckBox::stateChanged, this, &ModflowSTRPolylineDialog::CalculateStreamStageStageChanged);
    sbParameterNumber->setMaximum(ZModflowSTRPackage::kParameterNumberLimit - 1);
    restoreState();
}

void ModflowSTRPolylineDialog::buildForm()
{
    setWindowTitle(vertexDialogText("Stream Package"));
    resize(535, 534);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));

    auto* settings = new QGroupBox(vertexDialogText("Simulation Settings"));
    settings->setObjectName(QStringLiteral("groupBox_5"));
    setVertexTips(settings, vertexDialogText("Simulation Settings apply to the entire simulation."));
    cbCalculateStage = new QCheckBox(vertexDialogText("Calculate Stream Stage in Reaches"));
    cbCalculateStage->setObjectName(QStringLiteral("cbCalculateStage"));
    setVertexTips(cbCalculateStage,
                  vertexDialogText("If checked, the stream stage in each reach is calculated based on Manning\u2019s\n"
                                   "formula under the assumption of a rectangular stream channel."),
                  vertexDialogText("If checked, the stream stage in each reach is calculated based on Manning\u2019s "
                                   "formula under the assumption of a rectangular stream channel."));
    cbConc = new QCheckBox(vertexDialogText("Include Concentration Data in the SSM Package of MT3D/SEAWAT"));
    cbConc->setObjectName(QStringLiteral("cbConc"));
    setVertexTips(cbConc, vertexDialogText("Check this box, if the concentration values should be used in the SSM package. "));
    auto* settingsLayout = new QVBoxLayout(settings);
    settingsLayout->addWidget(cbCalculateStage);
    settingsLayout->addWidget(cbConc);

    const QString groupTip = vertexDialogText(
        "Streams are divided into reaches and segments. A segment is a stream\nor diversion in which streamflow from "
        "surface sources are added at the\nbeginning of the segment or subtracted at the end of the a segment. A\n"
        "reach is the part of a segment that corresponds to an individual model\ncell. A segment may consist of one "
        "or more reaches.");
    const QString groupWhatsThis = vertexDialogText(
        "Streams are divided into reaches and segments. A segment is a stream or diversion in which streamflow from "
        "surface sources are added at the beginning of the segment or subtracted at the end of the a segment. A reach "
        "is the part of a segment that corresponds to an individual model cell. A segment may consist of one or more "
        "reaches.");
    auto* segment = new QGroupBox(vertexDialogText("Segment (Polyline Properties)"));
    segment->setObjectName(QStringLiteral("groupBox_3"));
    setVertexTips(segment, groupTip, groupWhatsThis);
    cbAutoLayerNumber = new QCheckBox(vertexDialogText("Auto Layer Number"));
    cbAutoLayerNumber->setObjectName(QStringLiteral("cbAutoLayerNumber"));
    setVertexTips(cbAutoLayerNumber,
                  vertexDialogText("If Auto Layer Number is checked, a reach is assigned to a layer where the\n"
                                   "Elevation of the Streambed Bottom (BOT) lies between the layer's upper and\n"
                                   "lower bounds. The layer number is set to the highest/lowest layer, if BOT\n"
                                   "is higher/lower than the model top/bottom. Clear this box to assign the \n"
                                   "current layer number to cells along the polyline."),
                  vertexDialogText("If Auto Layer Number is checked, a reach is assigned to a layer where the "
                                   "Elevation of the Streambed Bottom (BOT) lies between the layer's upper and lower "
                                   "bounds. The layer number is set to the highest/lowest layer, if BOT is "
                                   "higher/lower than the model top/bottom. Clear this box to assign the current "
                                   "layer number to cells along the polyline."));
    leSegmentNumber = vertexField("leSegmentNumber");
    leSegmentNumber->setMinimumWidth(100);
    setVertexTips(leSegmentNumber,
                  vertexDialogText("The number of the segment to which the cells along the polyline belong. "));
    QLabel* segmentLabel = vertexLabel("Qlabel_2", vertexDialogText("Segment Number [-]:"));
    setVertexTips(segmentLabel, vertexDialogText("The number of the segment to which the cells along the polyline belong."));
    leInflowToSegment = vertexField("leInflowToSegment");
    setVertexTips(leInflowToSegment,
                  vertexDialogText("The streamflow entering the segment. Enter -1, if inflow into this \nsegment is "
                                   "the sum of outflow from its tributary segments."),
                  vertexDialogText("The streamflow entering the segment. Enter -1, if inflow into this segment is the "
                                   "sum of outflow from its tributary segments,"));
    QLabel* inflowLabel = vertexLabel(
        "Plabel_2", QStringLiteral("<html><head/><body><p>%1<span style=\" vertical-align:super;\">3</span>T<span "
                                   "style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                        .arg(vertexDialogText("Inflow to this Segment [L")));
    auto* segmentGrid = new QGridLayout(segment);
    segmentGrid->addWidget(cbAutoLayerNumber, 0, 0, 1, 2);
    segmentGrid->addWidget(segmentLabel, 1, 0);
    segmentGrid->addWidget(leSegmentNumber, 1, 1);
    segmentGrid->addWidget(inflowLabel, 2, 0);
    segmentGrid->addWidget(leInflowToSegment, 2, 1);

    auto* reach = new QGroupBox(vertexDialogText("Reach (Vertex Properties)"));
    reach->setObjectName(QStringLiteral("groupBox"));
    setVertexTips(reach, groupTip, groupWhatsThis);
    auto* reachGrid = new QGridLayout(reach);
    int row = 0;
    auto addRow = [&](QLabel* label, QWidget* field, const QString& tip = QString(), const QString& whatsThis = QString()) {
        if (!tip.isEmpty()) {
            setVertexTips(label, tip, whatsThis);
            setVertexTips(field, tip, whatsThis);
        }
        reachGrid->addWidget(label, row, 0);
        reachGrid->addWidget(field, row, 1);
        ++row;
        return label;
    };
    leStreamStage = vertexField("leStreamStage");
    leCd = vertexField("leCd");
    leStreambedTopElevation = vertexField("leStreambedTopElevation");
    leStreambedBottomElevation = vertexField("leStreambedBottomElevation");
    leStreamWidth = vertexField("leStreamWidth");
    leStreamSlope = vertexField("leStreamSlope");
    leRoughnessCoefficient = vertexField("leRoughnessCoefficient");
    sbParameterNumber = new QSpinBox;
    sbParameterNumber->setObjectName(QStringLiteral("sbParameterNumber"));
    sbParameterNumber->setMinimumWidth(60);
    pbConc = new QPushButton(vertexDialogText("Edit..."));
    pbConc->setObjectName(QStringLiteral("pbConc"));
    pbConc->setAutoDefault(false);
    pbConc->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    addRow(vertexLabel("Qlabel_3", vertexDialogText("Stream Stage [L]:")), leStreamStage,
           vertexDialogText("Stream Stage is the hydraulic head in the stream. Stream Stage \nis not used if "
                            "\"Calculate Stream Stage in Reaches\" is checked. "),
           vertexDialogText("Stream Stage is the hydraulic head in the stream. Stream Stage is not used if "
                            "\"Calculate Stream Stage in Reaches\" is checked. "));
    addRow(vertexLabel("Qlabel_5", vertexRichLabel(vertexDialogText("Streambed Conductance per Unit Length [LT"), "-1",
                                                   QStringLiteral("]:"))),
           leCd,
           vertexDialogText("This value is interpolated to the cells along the polyline. \nFor each of those cells, "
                            "the interpolated cell value is \nmultiplied with the length of the reach within the cell "
                            "\nto obtain the streambed conductance. "),
           vertexDialogText("This value is interpolated to the cells along the polyline. For each of those cells, the "
                            "interpolated cell value is multiplied with the length of the reach within the cell to "
                            "obtain the streambed conductance."));
    addRow(vertexLabel("Qlabel_6", vertexDialogText("Elevation of Streambed Top  [L]:")), leStreambedTopElevation,
           vertexDialogText("The elevation of the top of the streambed sediments."));
    addRow(vertexLabel("Qlabel_7", vertexDialogText("Elevation of Streambed Bottom [L]:")), leStreambedBottomElevation,
           vertexDialogText("The elevation of the bottom of the streambed sediments. "));
    labelStreamWidth = addRow(vertexLabel("labelStreamWidth", vertexDialogText("Width of the Stream Channel [L]:")),
                              leStreamWidth);
    labelStreamSlope = addRow(vertexLabel("labelStreamSlope", vertexDialogText("Slope of the Stream Channel [-]:")),
                              leStreamSlope);
    labelRoughnessCoefficient = addRow(
        vertexLabel("labelRoughnessCoefficient",
                    vertexRichLabel(vertexDialogText("Manning's Roughness Coefficient [TL"), "-1/3", QStringLiteral("]:"))),
        leRoughnessCoefficient,
        vertexDialogText("The Manning's roughness coefficient (n) is used in an empirical formula\nfor estimating the "
                         "average velocity of water flowing in an open channel.\nThe units for n are often left off, "
                         "as n are usually given for SI units,\ni.e., [s/m^(1/3)]. If other units are used in the "
                         "model, you should \nconvert the value of n accordingly."),
        vertexDialogText("The Manning's roughness coefficient (n) is used in an empirical formula for estimating the "
                         "average velocity of water flowing in an open channel. The units for n are often left off, as "
                         "n are usually given for SI units, i.e., [s/m^(1/3)]. If other units are used in the model, "
                         "you should convert the value of n accordingly."));
    addRow(vertexLabel("Plabel", vertexDialogText("Parameter Number (PEST) [-]:")), sbParameterNumber,
           vertexDialogText("Used by PEST for estimating the Streambed Conductance. "),
           vertexDialogText("Used by PEST for estimating the Streambed Conductance."));
    QLabel* concLabel = addRow(
        vertexLabel("Plabel_3", vertexRichLabel(vertexDialogText("Concentration (MT3D/SEAWAT) [ML"), "-3", QStringLiteral("]:"))),
        pbConc);
    setVertexTips(concLabel, vertexDialogText("These values are used by the SSM package of MT3D and SEAWAT."));

    pbStructure = new QPushButton(vertexDialogText("Structure"));
    pbStructure->setObjectName(QStringLiteral("pbStructure"));
    pbOK = new QPushButton(vertexDialogText("&OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(vertexDialogText("&Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    for (QPushButton* button : {pbStructure, pbCancel})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addStretch();
    for (QPushButton* button : {pbStructure, pbOK, pbCancel})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(segment);
    layout->addWidget(reach);
    layout->addStretch();
    layout->addLayout(buttons);

    const QList<QWidget*> order{leSegmentNumber, leInflowToSegment, leStreamStage, leCd, leStreambedTopElevation,
                                leStreambedBottomElevation, leStreamWidth, leStreamSlope, leRoughnessCoefficient,
                                sbParameterNumber, pbConc, pbStructure, pbOK, pbCancel, cbCalculateStage, cbConc,
                                cbAutoLayerNumber};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

bool ModflowSTRPolylineDialog::edit(ZModflowSTRPackage& streams, ZModflowSTRPackage::VertexEditRequest& request)
{
    ModflowSTRPolylineDialog dialog(streams.model, request.concentrations, request.calculateStage,
                                    request.autoLayerNumber ? 1 : 0, request.properties, QApplication::activeWindow());
    dialog.SetVertexValues(request.values);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowContextHelpButtonHint);
    dialog.setModal(true);
    dialog.cbConc->setChecked(request.includeConcentrations);
    dialog.leSegmentNumber->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.modified = dialog.IsModified();
    request.calculateStage = dialog.cbCalculateStage->isChecked() ? 1 : 0;
    request.autoLayerNumber = dialog.cbAutoLayerNumber->isChecked();
    request.properties[0] = dialog.leSegmentNumber->text().simplified().toInt();
    request.properties[1] = vertexNumberOf(dialog.leInflowToSegment);
    const QList<QLineEdit*> always{dialog.leStreamStage, dialog.leCd, dialog.leStreambedTopElevation,
                                   dialog.leStreambedBottomElevation};
    for (int i = 0; i < always.size(); ++i)
        request.values[i] = vertexNumberOf(always.at(i));
    if (request.calculateStage != 0) {
        request.values[4] = vertexNumberOf(dialog.leStreamWidth);
        request.values[5] = vertexNumberOf(dialog.leStreamSlope);
        request.values[6] = vertexNumberOf(dialog.leRoughnessCoefficient);
    }
    request.values[7] = dialog.sbParameterNumber->value();
    request.concentrations = dialog.m_Concentrations;
    return true;
}

bool ModflowSTRPolylineDialog::SetVertexValues(const QList<double>& values)
{
    if (values.size() < 8)
        return false;
    m_StreamStage = values.at(0);
    m_ConductancePerLength = values.at(1);
    m_StreambedTop = values.at(2);
    m_StreambedBottom = values.at(3);
    m_StreamWidth = values.at(4);
    m_StreamSlope = values.at(5);
    m_Roughness = values.at(6);
    m_ParameterNumber = int(values.at(7));
    return ShowInputData();
}

bool ModflowSTRPolylineDialog::ShowInputData()
{
    leSegmentNumber->setText(vertexNumberText(m_SegmentNumber));
    leInflowToSegment->setText(vertexNumberText(m_SegmentInflow));
    leStreamStage->setText(vertexNumberText(m_StreamStage));
    leCd->setText(vertexNumberText(m_ConductancePerLength));
    leStreambedTopElevation->setText(vertexNumberText(m_StreambedTop));
    leStreambedBottomElevation->setText(vertexNumberText(m_StreambedBottom));
    leStreamWidth->setText(vertexNumberText(m_StreamWidth));
    leStreamSlope->setText(vertexNumberText(m_StreamSlope));
    leRoughnessCoefficient->setText(vertexNumberText(m_Roughness));
    sbParameterNumber->setValue(m_ParameterNumber);
    cbCalculateStage->setChecked(m_CalculateStage != 0);
    cbAutoLayerNumber->setChecked(m_AutoLayerNumber != 0);
    for (double& value : m_Concentrations)
        if (value == ModflowCell::NoValue)
            value = 0.0;
    leSegmentNumber->selectAll();
    leSegmentNumber->setFocus();
    CalculateStreamStageStageChanged();
    return true;
}

bool ModflowSTRPolylineDialog::IsModified() const
{
    const QList<QPair<const QLineEdit*, double>> numbers{
        {leInflowToSegment, m_SegmentInflow},  {leStreamStage, m_StreamStage},
        {leCd, m_ConductancePerLength},        {leStreambedTopElevation, m_StreambedTop},
        {leStreambedBottomElevation, m_StreambedBottom}, {leStreamWidth, m_StreamWidth},
        {leStreamSlope, m_StreamSlope},        {leRoughnessCoefficient, m_Roughness}};
    for (const auto& number : numbers)
        if (vertexNumberOf(number.first) != number.second)
            return true;
    return leSegmentNumber->text().simplified().toInt() != m_SegmentNumber
           || sbParameterNumber->value() != m_ParameterNumber
           || cbAutoLayerNumber->isChecked() != (m_AutoLayerNumber != 0)
           || cbCalculateStage->isChecked() != (m_CalculateStage != 0);
}

bool ModflowSTRPolylineDialog::CheckInputData()
{
    return CheckSegmentNumber() && CheckSegmentInflow() && CheckStreamStage() && CheckConductance()
           && CheckStreambedTop() && CheckStreambedBottom() && CheckStreamWidth() && CheckStreamSlope()
           && CheckRoughness();
}

bool ModflowSTRPolylineDialog::CheckSegmentNumber()
{
    if (isValidInt(leSegmentNumber->text(), 1, std::numeric_limits<int>::max()))
        return true;
    return ListFieldCheck::refuse(this, leSegmentNumber, vertexDialogText("Segment Number must be >= 1."));
}

bool ModflowSTRPolylineDialog::CheckSegmentInflow()
{
    return StreamReachChecks::segmentInflow(this, leInflowToSegment);
}

bool ModflowSTRPolylineDialog::CheckStreamStage()
{
    return StreamReachChecks::stage(this, leStreamStage);
}

bool ModflowSTRPolylineDialog::CheckConductance()
{
    return StreamReachChecks::conductance(this, leCd);
}

bool ModflowSTRPolylineDialog::CheckStreambedTop()
{
    return StreamReachChecks::streambedTop(this, leStreambedTopElevation);
}

bool ModflowSTRPolylineDialog::CheckStreambedBottom()
{
    return StreamReachChecks::streambedBottom(this, leStreambedBottomElevation);
}

bool ModflowSTRPolylineDialog::CheckStreamWidth()
{
    return StreamReachChecks::width(this, leStreamWidth, cbCalculateStage->isChecked());
}

bool ModflowSTRPolylineDialog::CheckStreamSlope()
{
    return StreamReachChecks::slope(this, leStreamSlope, cbCalculateStage->isChecked());
}

bool ModflowSTRPolylineDialog::CheckRoughness()
{
    return StreamReachChecks::roughness(this, leRoughnessCoefficient, cbCalculateStage->isChecked());
}

void ModflowSTRPolylineDialog::CalculateStreamStageStageChanged()
{
    const bool calculated = cbCalculateStage->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{labelStreamWidth, leStreamWidth, labelStreamSlope,
                                                           leStreamSlope, labelRoughnessCoefficient,
                                                           leRoughnessCoefficient})
        widget->setEnabled(calculated);
}

void ModflowSTRPolylineDialog::StructureClicked()
{
    StreamStructureDialog structure(this, m_Model ? m_Model->packageAs<ZModflowSTRPackage>(PackageKind::STR) : nullptr);
    structure.setModal(true);
    structure.exec();
}

void ModflowSTRPolylineDialog::ConcClicked()
{
    ConcentrationDialog::editConcentrations(this, m_Model, m_Concentrations);
}

void ModflowSTRPolylineDialog::accept()
{
    if (!CheckInputData())
        return;
    saveState();
    QDialog::accept();
}

void ModflowSTRPolylineDialog::reject()
{
    saveState();
    QDialog::reject();
}
