/*
 * Edits the specified-head records of one cell on a form whose shared parts come from the record
 * dialog base. Each line edit is tied to a record key when it is created, so showRecordFields and
 * saveRecordFields carry its text, while the conversion option is a combo box that showFields and
 * saveFields copy by hand. The option also governs the density: entry 1 enables that field and
 * brings it into validation. The widgets have to exist before the signal connection and the tab
 * chain in the constructor use them.
 */
#include "packages/ModflowCHDDialog.h"

#include "model/ZModflowData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace {

constexpr double kLargestReal = std::numeric_limits<double>::max();

// Flattens a tool tip to one line. The space-plus-newline pair is replaced first, so "specified
// \nvalues" becomes "specified values" with one space; replacing bare newlines first would leave
// two. The text is taken by value because replace changes it in place.
QString whatsThisOf(QString text)
{
    return text.replace(QStringLiteral(" \n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
}

}  // namespace

ModflowCHDDialog::ModflowCHDDialog(ZModflowData* model, const QList<ZModflowCHDCell>& instances, int layer, int row,
                                   int column, QWidget* parent)
    : ModflowRecordCellDialog(model, instances, layer, row, column, parent)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowCHDDialog");
    buildFields();
    cbConc->hide();  // specified heads carry no transport setting of their own
    // The activated signal comes only from a choice made by the user, not from setCurrentIndex, so
    // showFields has to call the slot itself.
    connect(cbHeadConversionOption, QOverload<int>::of(&QComboBox::activated), this,
            &ModflowCHDDialog::HeadConversionOptionChanged);
    finishForm(QStringLiteral("Time-Variant Specified Head Package"), 609, 266);
    chainTabs({leFlag, leStartHead, leEndHead, cbHeadConversionOption, leWaterDensity}, false);
}

void ModflowCHDDialog::buildFields()
{
    // The same text serves twice: with its line breaks as the tool tip, and flattened to one line
    // as the help text.
    auto lineEdit = [this](const char* name, const char* key, const QString& tip) {
        return createRecordField(name, key, tip, whatsThisOf(tip));
    };
    leFlag = lineEdit("leFlag", "flag", QStringLiteral("A non-zero value indicates that a cell is specified as a time-variant\n"
                                               "specified-head boundary."));
    leStartHead = lineEdit("leStartHead", "Shead", QStringLiteral("This value is the prescribed hydraulic head of a cell at the start\n"
                                                         "of a stress period."));
    leEndHead = lineEdit("leEndHead", "Ehead", QStringLiteral("This value is the prescribed hydraulic head of a cell for the last\n"
                                                     "time step of a stress period."));
    cbHeadConversionOption = new QComboBox;
    cbHeadConversionOption->setObjectName(QStringLiteral("cbHeadConversionOption"));
    // The position of an entry is the number kept in HeadConversionOption, and index 1 is tested
    // elsewhere in this class. Reordering the entries would change the meaning of records already
    // stored.
    cbHeadConversionOption->addItems({QStringLiteral("Use calculated water density at the cell"),
                                      QStringLiteral("Use the specified water density value"),
                                      QStringLiteral("Use the average of the calculated water density of the overlying cells"),
                                      QStringLiteral("Input head values are reference head. No conversion.")});
    const QString optionTip = QStringLiteral("This option determines how SEAWAT converts the specified \n"
                                             "values of hs and he to reference head. ");
    cbHeadConversionOption->setToolTip(optionTip);
    cbHeadConversionOption->setWhatsThis(whatsThisOf(optionTip));
    leWaterDensity = lineEdit("leWaterDensity", "density",
                              QStringLiteral("CHDDEN - Required only if CHDDENSOPT = 1. SEAWAT uses \n"
                                             "this value to convert input head values to reference head."));

    // Rich text is set for each label because the density label carries a superscript tag, which
    // plain text would show literally.
    auto row = [this](const QString& text, QWidget* field, const QString& labelTip) {
        addFieldRow(nullptr, text, field, labelTip, whatsThisOf(labelTip))->setTextFormat(Qt::RichText);
    };
    row(QStringLiteral("Flag [-]:"), leFlag, leFlag->toolTip());
    row(QStringLiteral("Start Head (hs) [L]:"), leStartHead, leStartHead->toolTip());
    row(QStringLiteral("End Head (he) [L]:"), leEndHead, QStringLiteral("Hydraulic head on the external source"));
    row(QStringLiteral("Head Conversion (SEAWAT): "), cbHeadConversionOption, optionTip);
    row(QStringLiteral("Water Density (d) [ML<sup>-3</sup>] (SEAWAT):"), leWaterDensity,
        QStringLiteral("Required only if CHDDENSOPT = 1. SEAWAT uses this value to convert input head values to "
                       "reference head."));
}

QWidget* ModflowCHDDialog::firstField()
{
    return leFlag;
}

void ModflowCHDDialog::showFields(int index)
{
    const ZModflowCHDCell& cell = m_instances.at(index);
    showRecordFields(cell);
    // Clamps the stored option to the entries that exist. With four entries the range is 0 to 3,
    // so a stored 7 selects entry 3 and a stored -1 selects entry 0, never an empty selection.
    cbHeadConversionOption->setCurrentIndex(qBound(0, cell.HeadConversionOption, cbHeadConversionOption->count() - 1));
    // Setting the index in code does not emit activated, so without this call the density field
    // would keep the enabled state of the instance shown before.
    HeadConversionOptionChanged();
}

void ModflowCHDDialog::saveFields(int index)
{
    ZModflowCHDCell& cell = m_instances[index];
    saveRecordFields(cell);
    // The option has no record key of its own on the form, so saveRecordFields does not cover it
    // and it is written separately.
    cell.HeadConversionOption = cbHeadConversionOption->currentIndex();
}

// The new record gets only the location of the dialog's cell; its other members keep the defaults
// of ZModflowCHDCell until the fields are saved into it.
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

bool ModflowCHDDialog::CheckFlag()
{
    return checkRecordField(leFlag);
}

bool ModflowCHDDialog::CheckStartHead()
{
    return checkRecordField(leStartHead);
}

bool ModflowCHDDialog::CheckEndHead()
{
    return checkRecordField(leEndHead);
}

// Density text is checked only while option 1 uses it, so a leftover entry in the disabled field
// cannot block the input.
bool ModflowCHDDialog::CheckWaterDensity()
{
    if (cbHeadConversionOption->currentIndex() != 1)
        return true;
    return checkRecordField(leWaterDensity);
}

// The checks run in form order and stop at the first that fails, so the later fields are not
// examined until that one is corrected.
bool ModflowCHDDialog::ValidateInput()
{
    return CheckFlag() && CheckStartHead() && CheckEndHead() && CheckWaterDensity();
}

QList<ZModflowCHDCell> ModflowCHDDialog::GetCells() const
{
    return keptRecords();
}
