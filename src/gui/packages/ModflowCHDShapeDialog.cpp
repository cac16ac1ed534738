#include "packages/ModflowCHDShapeDialog.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/MessageFunctions.h"
#include "common/ModflowCell.h"
#include "common/ValueFunctions.h"
#include "model/ZModflowData.h"
#include "packages/ModflowCHDPolygonDialog.h"
#include "packages/ModflowCHDPolylineDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>
#include <memory>

namespace {

constexpr double kLargestChdShapeValue = std::numeric_limits<double>::max();

QPushButton* chdApplyButton(const char* name)
{
    auto* button = new QPushButton;
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QStringLiteral(":/images/apply.png")));
    button->setMaximumSize(24, 24);
    button->setToolTip(QStringLiteral("Apply the value to the grid cells."));
    button->setAutoDefault(false);
    return button;
}

QString chdShownValue(double value)
{
    return QString::number(value == ModflowCell::NoValue ? 0.0 : value, 'G', 12);
}

QString chdHelpText(const QString& tip)
{
    QString text = tip;
    return text.replace(QStringLiteral(" \n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
}

void setChdTip(QWidget* widget, const QString& tip)
{
    widget->setToolTip(tip);
    widget->setWhatsThis(chdHelpText(tip));
}

double editedChdValue(const QString& text, double stored)
{
    if (text == chdShownValue(stored))
        return stored == ModflowCell::NoValue ? 0.0 : stored;
    return text.toDouble();
}

}  // namespace

ModflowCHDShapeDialog::ModflowCHDShapeDialog(ZModflowData* model, QWidget* parent)
    : XDialog(parent), m_model(model), m_values{0, 0, 0, 0}
{
    m_package = model ? dynamic_cast<ZModflowCHDPackage*>(model->GetCHDPackage()) : nullptr;
}

void ModflowCHDShapeDialog::buildForm(const QString& groupTitle, const QString& lastOption, bool wholeFlag)
{
    m_wholeFlag = wholeFlag;
    if (!m_package)
        return;
    setWindowTitle(QStringLiteral("Time-Variant Specified Head Package"));
    auto* group = new QGroupBox(groupTitle);
    auto* grid = new QGridLayout(group);
    auto lineEdit = [](const char* name) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    leFlag = lineEdit("leFlag");
    leStartHead = lineEdit("leStartHead");
    leEndHead = lineEdit("leEndHead");
    leWaterDensity = lineEdit("leWaterDensity");
    cbHeadConversionOption = new QComboBox;
    cbHeadConversionOption->setObjectName(QStringLiteral("cbHeadConversionOption"));
    cbHeadConversionOption->addItems({QStringLiteral("Use calculated water density at the cell"),
                                      QStringLiteral("Use the specified water density value"),
                                      QStringLiteral("Use the average of the calculated water density of the overlying cells"),
                                      lastOption});
    pbApplyFlag = chdApplyButton("pbApplyFlag");
    pbApplyStartHead = chdApplyButton("pbApplyStartHead");
    pbApplyEndHead = chdApplyButton("pbApplyEndHead");
    pbApplyHeadConversionOption = chdApplyButton("pbApplyHeadConversionOption");
    pbApplyWaterDensity = chdApplyButton("pbApplyWaterDensity");
    struct Row {
        QString label, labelTip;
        QWidget* field;
        QString fieldTip;
        QPushButton* apply;
    };
    const QString flagTip = QStringLiteral("A non-zero value indicates that a cell is specified as a time-variant\nspecified-head boundary.");
    const QString startTip = QStringLiteral("This value is the prescribed hydraulic head of a cell at the start\nof a stress period.");
    const QString endTip = QStringLiteral("This value is the prescribed hydraulic head of a cell for the last\ntime step of a stress period.");
    const QString optionTip = QStringLiteral("This option determines how SEAWAT converts the specified \nvalues of hs and he to reference head. ");
    const QString densityTip = QStringLiteral("CHDDEN - Required only if CHDDENSOPT = 1. SEAWAT uses \nthis value to convert input head values to reference head.");
    const Row rows[] = {
        {QStringLiteral("Flag [-]:"), flagTip, leFlag, flagTip, pbApplyFlag},
        {QStringLiteral("Start Head (hs) [L]:"), startTip, leStartHead, startTip, pbApplyStartHead},
        {QStringLiteral("End Head (he) [L]:"), QStringLiteral("Hydraulic head on the external source"), leEndHead, endTip,
         pbApplyEndHead},
        {QStringLiteral("Head Conversion (SEAWAT): "), optionTip, cbHeadConversionOption, optionTip,
         pbApplyHeadConversionOption},
        {QStringLiteral("<html><head/><body><p>Water Density (d) [ML<span style=\" vertical-align:super;\">-3</span>] "
                        "(SEAWAT):</p></body></html>"),
         QStringLiteral("Required only if CHDDENSOPT = 1. SEAWAT uses this value to convert input head values to "
                        "reference head."),
         leWaterDensity, densityTip, pbApplyWaterDensity},
    };
    int line = 0;
    QList<QWidget*> order;
    for (const Row& row : rows) {
        auto* label = new QLabel(row.label);
        setChdTip(label, row.labelTip);
        setChdTip(row.field, row.fieldTip);
        grid->addWidget(label, line, 0);
        grid->addWidget(row.field, line, 1);
        grid->addWidget(row.apply, line, 2);
        order << row.field << row.apply;
        ++line;
    }
    pbOK = new QPushButton(QStringLiteral("&OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(QStringLiteral("&Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    order << pbOK << pbCancel;
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
    layout->addLayout(buttons);
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    connect(pbOK, &QPushButton::clicked, this, &ModflowCHDShapeDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowCHDShapeDialog::reject);
    connect(pbApplyFlag, &QPushButton::clicked, this, &ModflowCHDShapeDialog::ApplyFlagClicked);
    connect(pbApplyStartHead, &QPushButton::clicked, this, &ModflowCHDShapeDialog::ApplyStartHeadClicked);
    connect(pbApplyEndHead, &QPushButton::clicked, this, &ModflowCHDShapeDialog::ApplyEndHeadClicked);
    connect(pbApplyHeadConversionOption, &QPushButton::clicked, this,
            &ModflowCHDShapeDialog::ApplyHeadConversionOptionClicked);
    connect(pbApplyWaterDensity, &QPushButton::clicked, this, &ModflowCHDShapeDialog::ApplyWaterDensityClicked);
    connect(cbHeadConversionOption, QOverload<int>::of(&QComboBox::activated), this,
            &ModflowCHDShapeDialog::HeadConversionOptionChanged);
    restoreState();
}

bool ModflowCHDShapeDialog::SetValues(const QList<double>& values)
{
    if (values.size() < 5)
        return false;
    m_values = values.mid(0, 4);
    m_option = int(values.at(4));
    ShowValues();
    return true;
}

void ModflowCHDShapeDialog::ShowValues()
{
    if (!leFlag)
        return;
    QLineEdit* fields[] = {leFlag, leStartHead, leEndHead, leWaterDensity};
    for (int i = 0; i < 4; ++i)
        fields[i]->setText(chdShownValue(m_values.at(i)));
    cbHeadConversionOption->setCurrentIndex(m_option);
    leFlag->selectAll();
    leFlag->setFocus();
    HeadConversionOptionChanged();
}

void ModflowCHDShapeDialog::HeadConversionOptionChanged()
{
    leWaterDensity->setEnabled(cbHeadConversionOption->currentIndex() == 1);
}

bool ModflowCHDShapeDialog::checkField(QLineEdit* field, double min, const QString& message)
{
    if (isValidDouble(field->text().simplified(), min, kLargestChdShapeValue))
        return true;
    showMessageBox(message, this);
    field->selectAll();
    field->setFocus();
    return false;
}

bool ModflowCHDShapeDialog::CheckFlag()
{
    const QString message = QStringLiteral("Flag must be a numeric value.");
    if (!m_wholeFlag)
        return checkField(leFlag, -kLargestChdShapeValue, message);
    if (isValidInt(leFlag->text().simplified(), -2147483647, 2147483647))
        return true;
    showMessageBox(message, this);
    leFlag->selectAll();
    leFlag->setFocus();
    return false;
}

bool ModflowCHDShapeDialog::CheckStartHead()
{
    return checkField(leStartHead, -kLargestChdShapeValue, QStringLiteral("Start Head must be a numeric value."));
}

bool ModflowCHDShapeDialog::CheckEndHead()
{
    return checkField(leEndHead, -kLargestChdShapeValue, QStringLiteral("End Head must be a numeric value."));
}

bool ModflowCHDShapeDialog::CheckWaterDensity()
{
    if (cbHeadConversionOption->currentIndex() != 1)
        return true;
    return checkField(leWaterDensity, 0.0, QStringLiteral("The value for CHDDEN must be >= 0."));
}

bool ModflowCHDShapeDialog::ValidateInput()
{
    return leFlag && CheckFlag() && CheckStartHead() && CheckEndHead() && CheckWaterDensity();
}

void ModflowCHDShapeDialog::accept()
{
    if (ValidateInput())
        XDialog::accept();
}

void ModflowCHDShapeDialog::reject()
{
    XDialog::reject();
}

// The apply buttons check their field first: a text that is no number would apply 0, and a
// flag of 0 deletes the records of the shape's cells.
void ModflowCHDShapeDialog::ApplyFlagClicked()
{
    if (CheckFlag())
        applyValue(0, leFlag->text().simplified().toDouble());
}

void ModflowCHDShapeDialog::ApplyStartHeadClicked()
{
    if (CheckStartHead())
        applyValue(1, leStartHead->text().simplified().toDouble());
}

void ModflowCHDShapeDialog::ApplyEndHeadClicked()
{
    if (CheckEndHead())
        applyValue(2, leEndHead->text().simplified().toDouble());
}

void ModflowCHDShapeDialog::ApplyWaterDensityClicked()
{
    if (checkField(leWaterDensity, 0.0, QStringLiteral("The value for CHDDEN must be >= 0.")))
        applyValue(3, leWaterDensity->text().simplified().toDouble());
}

void ModflowCHDShapeDialog::ApplyHeadConversionOptionClicked()
{
    applyValue(4, double(cbHeadConversionOption->currentIndex()));
}

bool ModflowCHDShapeDialog::edit(ZModflowListPackage<ZModflowCHDCell>& package, ZModflowCHDPackage::ShapeEditRequest& request)
{
    QWidget* parent = gAppData ? gAppData->mainWidget() : nullptr;
    QList<double> stored = request.values;
    while (stored.size() < 5)
        stored << ModflowCell::NoValue;
    std::unique_ptr<ModflowCHDShapeDialog> dialog;
    if (request.polygon)
        dialog = std::make_unique<ModflowCHDPolygonDialog>(package.model, parent);
    else
        dialog = std::make_unique<ModflowCHDPolylineDialog>(package.model, parent);
    if (!dialog->leFlag)
        return false;
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    QList<double> shown = stored;
    for (double& value : shown)
        if (value == ModflowCell::NoValue)
            value = 0.0;
    dialog->SetValues(shown);
    dialog->setModal(true);
    dialog->m_pPolygon = request.polygon;
    dialog->m_pPolyline = request.polyline;
    dialog->m_nVertex = request.vertex;
    dialog->leFlag->setFocus();
    if (dialog->exec() != QDialog::Accepted)
        return false;
    request.values = stored;
    request.values[0] = editedChdValue(dialog->leFlag->text(), stored.at(0));
    request.values[1] = editedChdValue(dialog->leStartHead->text(), stored.at(1));
    request.values[2] = editedChdValue(dialog->leEndHead->text(), stored.at(2));
    request.values[3] = editedChdValue(dialog->leWaterDensity->text(), stored.at(3));
    const int option = dialog->cbHeadConversionOption->currentIndex();
    request.values[4] = stored.at(4) != ModflowCell::NoValue && int(stored.at(4)) == option ? stored.at(4) : double(option);
    return true;
}
