#include "packages/ModflowCHDDialog.h"

#include "common/MessageFunctions.h"
#include "common/ValueFunctions.h"
#include "model/ZModflowData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace {

constexpr double kLargestReal = std::numeric_limits<double>::max();

QString shownReal(double value)
{
    return QString::number(value, 'G', 12);
}

QString whatsThisOf(QString text)
{
    return text.replace(QStringLiteral(" \n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
}

}  // namespace

ModflowCHDDialog::ModflowCHDDialog(ZModflowData* model, const QList<ZModflowCHDCell>& instances, int layer, int row,
                                   int column, QWidget* parent)
    : ModflowListCellDialog(model, layer, row, column, parent), m_instances(instances)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowCHDDialog");
    buildFields();
    cbConc->hide();  // specified heads carry no transport setting of their own
    connect(cbHeadConversionOption, QOverload<int>::of(&QComboBox::activated), this,
            &ModflowCHDDialog::HeadConversionOptionChanged);
    finishForm(QStringLiteral("Time-Variant Specified Head Package"), 609, 266);
    setChdTabOrder();
}

void ModflowCHDDialog::buildFields()
{
    auto lineEdit = [](const char* name, const QString& toolTip) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(toolTip);
        edit->setWhatsThis(whatsThisOf(toolTip));
        return edit;
    };
    leFlag = lineEdit("leFlag", QStringLiteral("A non-zero value indicates that a cell is specified as a time-variant\n"
                                               "specified-head boundary."));
    leStartHead = lineEdit("leStartHead", QStringLiteral("This value is the prescribed hydraulic head of a cell at the start\n"
                                                         "of a stress period."));
    leEndHead = lineEdit("leEndHead", QStringLiteral("This value is the prescribed hydraulic head of a cell for the last\n"
                                                     "time step of a stress period."));
    cbHeadConversionOption = new QComboBox;
    cbHeadConversionOption->setObjectName(QStringLiteral("cbHeadConversionOption"));
    cbHeadConversionOption->addItems({QStringLiteral("Use calculated water density at the cell"),
                                      QStringLiteral("Use the specified water density value"),
                                      QStringLiteral("Use the average of the calculated water density of the overlying cells"),
                                      QStringLiteral("Input head values are reference head. No conversion.")});
    const QString optionTip = QStringLiteral("This option determines how SEAWAT converts the specified \n"
                                             "values of hs and he to reference head. ");
    cbHeadConversionOption->setToolTip(optionTip);
    cbHeadConversionOption->setWhatsThis(whatsThisOf(optionTip));
    leWaterDensity = lineEdit("leWaterDensity",
                              QStringLiteral("CHDDEN - Required only if CHDDENSOPT = 1. SEAWAT uses \n"
                                             "this value to convert input head values to reference head."));

    struct Row {
        QString text;
        QWidget* field;
        QString labelTip;
    };
    const Row rows[] = {
        {QStringLiteral("Flag [-]:"), leFlag, leFlag->toolTip()},
        {QStringLiteral("Start Head (hs) [L]:"), leStartHead, leStartHead->toolTip()},
        {QStringLiteral("End Head (he) [L]:"), leEndHead, QStringLiteral("Hydraulic head on the external source")},
        {QStringLiteral("Head Conversion (SEAWAT): "), cbHeadConversionOption, optionTip},
        {QStringLiteral("Water Density (d) [ML<sup>-3</sup>] (SEAWAT):"), leWaterDensity,
         QStringLiteral("Required only if CHDDENSOPT = 1. SEAWAT uses this value to convert input head values to "
                        "reference head.")},
    };
    int line = 0;
    for (const Row& row : rows) {
        auto* text = new QLabel(row.text);
        text->setTextFormat(Qt::RichText);
        text->setToolTip(row.labelTip);
        text->setWhatsThis(whatsThisOf(row.labelTip));
        propertiesGrid->addWidget(text, line, 0);
        propertiesGrid->addWidget(row.field, line, 1);
        ++line;
    }
}

void ModflowCHDDialog::setChdTabOrder()
{
    setTabOrder(leFlag, leStartHead);
    setTabOrder(leStartHead, leEndHead);
    setTabOrder(leEndHead, cbHeadConversionOption);
    setTabOrder(cbHeadConversionOption, leWaterDensity);
    setTabOrder(leWaterDensity, comboBox);
    setTabOrder(comboBox, pbPrevious);
    setTabOrder(pbPrevious, pbNext);
    setTabOrder(pbNext, pbActions);
    setTabOrder(pbActions, pbOK);
    setTabOrder(pbOK, pbCancel);
}

QWidget* ModflowCHDDialog::firstField()
{
    return leFlag;
}

void ModflowCHDDialog::showFields(int index)
{
    const ZModflowCHDCell& cell = m_instances.at(index);
    m_shownFlag = shownReal(cell.flag);
    m_shownStart = shownReal(cell.Shead);
    m_shownEnd = shownReal(cell.Ehead);
    m_shownDensity = shownReal(cell.density);
    leFlag->setText(m_shownFlag);
    leStartHead->setText(m_shownStart);
    leEndHead->setText(m_shownEnd);
    leWaterDensity->setText(m_shownDensity);
    cbHeadConversionOption->setCurrentIndex(qBound(0, cell.HeadConversionOption, cbHeadConversionOption->count() - 1));
    HeadConversionOptionChanged();
}

void ModflowCHDDialog::saveFields(int index)
{
    ZModflowCHDCell& cell = m_instances[index];
    auto save = [](QLineEdit* field, const QString& shown, double& value) {
        if (field->text() != shown)
            value = field->text().simplified().toDouble();
    };
    save(leFlag, m_shownFlag, cell.flag);
    save(leStartHead, m_shownStart, cell.Shead);
    save(leEndHead, m_shownEnd, cell.Ehead);
    save(leWaterDensity, m_shownDensity, cell.density);
    cell.HeadConversionOption = cbHeadConversionOption->currentIndex();
}

void ModflowCHDDialog::appendNewInstance()
{
    ZModflowCHDCell cell;
    cell.Layer = m_layer;
    cell.Row = m_row;
    cell.Column = m_column;
    m_instances.append(cell);
}

void ModflowCHDDialog::HeadConversionOptionChanged()
{
    leWaterDensity->setEnabled(cbHeadConversionOption->currentIndex() == 1);
}

bool ModflowCHDDialog::checkReal(QLineEdit* field, double minimum, const QString& message)
{
    if (isValidDouble(field->text().simplified(), minimum, kLargestReal))
        return true;
    showMessageBox(message, this);
    field->selectAll();
    field->setFocus();
    return false;
}

bool ModflowCHDDialog::CheckFlag()
{
    return checkReal(leFlag, -kLargestReal, QStringLiteral("Flag must be a numeric value."));
}

bool ModflowCHDDialog::CheckStartHead()
{
    return checkReal(leStartHead, -kLargestReal, QStringLiteral("Start Head must be a numeric value."));
}

bool ModflowCHDDialog::CheckEndHead()
{
    return checkReal(leEndHead, -kLargestReal, QStringLiteral("End Head must be a numeric value."));
}

bool ModflowCHDDialog::CheckWaterDensity()
{
    if (cbHeadConversionOption->currentIndex() != 1)
        return true;
    return checkReal(leWaterDensity, 0.0, QStringLiteral("The value for CHDDEN must be >= 0."));
}

bool ModflowCHDDialog::ValidateInput()
{
    return CheckFlag() && CheckStartHead() && CheckEndHead() && CheckWaterDensity();
}

QList<ZModflowCHDCell> ModflowCHDDialog::GetCells() const
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (m_model)
        m_model->GetModelSize(ncol, nrow, nlay);
    QList<ZModflowCHDCell> cells;
    for (ZModflowCHDCell cell : m_instances) {
        if (cell.flag == 0.0)
            continue;
        cell.cellindex2D = cell.Row * ncol + cell.Column;
        cell.cellindex3D = cell.Layer * nrow * ncol + cell.cellindex2D;
        cells.append(cell);
    }
    return cells;
}
