/*
 * Edits the five CHD values of a polygon or of a polyline vertex: flag, start head, end head,
 * density and conversion option, held in that order throughout. The static edit function is the
 * way in: it pads the stored values, picks the dialog for the shape, fills it through SetValues
 * and writes the fields back once the dialog is accepted. Separate Apply buttons pass one value
 * together with its position in that order. The form may fail to start, and a null leFlag marks
 * that state for the other methods.
 */
#include "packages/ModflowCHDShapeDialog.h"

#include "common/ModflowCell.h"
#include "common/ValueFunctions.h"
#include "model/ZModflowData.h"
#include "packages/ModflowCHDPolygonDialog.h"
#include "packages/ModflowCHDPolylineDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Yields null both for a missing model and for a package that is not a ZModflowCHDPackage, because
// dynamic_cast on a pointer returns null on a mismatch.
ZModflowPackage* chdPackage(ZModflowData* model)
{
    return model ? dynamic_cast<ZModflowCHDPackage*>(model->GetCHDPackage()) : nullptr;
}

}  // namespace

// The four zeros give ShowValues something to read at positions 0 to 3 even before SetValues has
// been called.
ModflowCHDShapeDialog::ModflowCHDShapeDialog(ZModflowData* model, Shape shape, QWidget* parent)
    : ModflowListShapeDialog(model, chdPackage(model), shape, {}, {}, parent), m_values{0, 0, 0, 0}
{
    buildForm(textsOf(ZModflowData::PackageKind::CHD));
}

void ModflowCHDShapeDialog::buildForm(const ShapeTexts& texts)
{
    // Decides how CheckFlag reads the flag: as a whole number when true, as a real number when
    // false.
    m_wholeFlag = texts.wholeFlag;
    // Stopping here leaves the rows uncreated, so nothing below may touch the fields; ShowValues
    // and ValidateInput test leFlag for the same reason.
    if (!startForm(QStringLiteral("Time-Variant Specified Head Package")))
        return;
    startValues(texts.groupTitle);
    addValueRows(texts.lastConversionOption);
    finishForm(nullptr, {});
    // Connected after addValueRows, which creates the combo box.
    connect(cbHeadConversionOption, QOverload<int>::of(&QComboBox::activated), this,
            &ModflowCHDShapeDialog::HeadConversionOptionChanged);
}

// The rows follow the form's reading order, with the option above the density, whereas the value
// list holds density at 3 and option at 4. The Apply slots therefore use list positions, not row
// numbers.
void ModflowCHDShapeDialog::addValueRows(const QString& lastOption)
{
    const QString flagTip =
        QStringLiteral("A non-zero value indicates that a cell is specified as a time-variant\nspecified-head boundary.");
    const QString startTip =
        QStringLiteral("This value is the prescribed hydraulic head of a cell at the start\nof a stress period.");
    const QString endTip =
        QStringLiteral("This value is the prescribed hydraulic head of a cell for the last\ntime step of a stress period.");
    const QString optionTip =
        QStringLiteral("This option determines how SEAWAT converts the specified \nvalues of hs and he to reference head. ");
    const QString densityTip = QStringLiteral("CHDDEN - Required only if CHDDENSOPT = 1. SEAWAT uses \nthis value to "
                                              "convert input head values to reference head.");
    using Self = ModflowCHDShapeDialog;
    leFlag = lineEdit("leFlag", flagTip);
    pbApplyFlag = addRow(label(QStringLiteral("Flag [-]:"), flagTip), leFlag, "pbApplyFlag", &Self::ApplyFlagClicked);
    leStartHead = lineEdit("leStartHead", startTip);
    pbApplyStartHead = addRow(label(QStringLiteral("Start Head (hs) [L]:"), startTip), leStartHead, "pbApplyStartHead",
                              &Self::ApplyStartHeadClicked);
    leEndHead = lineEdit("leEndHead", endTip);
    pbApplyEndHead =
        addRow(label(QStringLiteral("End Head (he) [L]:"), QStringLiteral("Hydraulic head on the external source")),
               leEndHead, "pbApplyEndHead", &Self::ApplyEndHeadClicked);
    cbHeadConversionOption = new QComboBox;
    cbHeadConversionOption->setObjectName(QStringLiteral("cbHeadConversionOption"));
    // The index of the chosen entry is what gets stored, so the order is fixed; only the wording
    // of the last entry varies with the shape.
    cbHeadConversionOption->addItems({QStringLiteral("Use calculated water density at the cell"),
                                      QStringLiteral("Use the specified water density value"),
                                      QStringLiteral("Use the average of the calculated water density of the overlying cells"),
                                      lastOption});
    setTip(cbHeadConversionOption, optionTip);
    pbApplyHeadConversionOption = addRow(label(QStringLiteral("Head Conversion (SEAWAT): "), optionTip),
                                         cbHeadConversionOption, "pbApplyHeadConversionOption",
                                         &Self::ApplyHeadConversionOptionClicked);
    leWaterDensity = lineEdit("leWaterDensity", densityTip);
    pbApplyWaterDensity =
        addRow(label(superscript(QStringLiteral("Water Density (d) [ML"), QStringLiteral("-3"),
                                 QStringLiteral("] (SEAWAT):")),
                     QStringLiteral("Required only if CHDDENSOPT = 1. SEAWAT uses this value to convert input head "
                                    "values to reference head.")),
               leWaterDensity, "pbApplyWaterDensity", &Self::ApplyWaterDensityClicked);
}

// Needs at least five values; a shorter list returns false and changes nothing, and values past
// the fifth are ignored. For example {1, 10, 9.5, 1000, 1} puts the first four into m_values and 1
// into m_option, which then opens the density field.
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
    // This order must match m_values, where the density comes last although the form shows it
    // below the option.
    QLineEdit* fields[] = {leFlag, leStartHead, leEndHead, leWaterDensity};
    for (int i = 0; i < 4; ++i)
        fields[i]->setText(shownText(m_values.at(i)));
    cbHeadConversionOption->setCurrentIndex(m_option);
    leFlag->selectAll();
    leFlag->setFocus();
    // Called directly because setCurrentIndex does not emit activated.
    HeadConversionOptionChanged();
}

void ModflowCHDShapeDialog::HeadConversionOptionChanged()
{
    leWaterDensity->setEnabled(cbHeadConversionOption->currentIndex() == 1);
}

// With a whole-number flag an entry such as 1.5 is refused, while otherwise it passes as a real
// number.
bool ModflowCHDShapeDialog::CheckFlag()
{
    const QString message = QStringLiteral("Flag must be a numeric value.");
    if (!m_wholeFlag)
        return checkField(leFlag, -kLargestValue, message);
    return isValidInt(leFlag->text().simplified(), -2147483647, 2147483647) || refuse(leFlag, message);
}

bool ModflowCHDShapeDialog::CheckStartHead()
{
    return checkField(leStartHead, -kLargestValue, QStringLiteral("Start Head must be a numeric value."));
}

bool ModflowCHDShapeDialog::CheckEndHead()
{
    return checkField(leEndHead, -kLargestValue, QStringLiteral("End Head must be a numeric value."));
}

// Kept apart from CheckWaterDensity because the density's Apply button checks the text whatever
// option is selected, while validation of the whole form skips it unless option 1 is chosen.
bool ModflowCHDShapeDialog::checkDensityField()
{
    return checkField(leWaterDensity, 0.0, QStringLiteral("The value for CHDDEN must be >= 0."));
}

// The density counts only where the option uses it.
bool ModflowCHDShapeDialog::CheckWaterDensity()
{
    return cbHeadConversionOption->currentIndex() != 1 || checkDensityField();
}

// A form that was never built counts as invalid, and testing leFlag first keeps the checks from
// using null fields.
bool ModflowCHDShapeDialog::ValidateInput()
{
    return leFlag && CheckFlag() && CheckStartHead() && CheckEndHead() && CheckWaterDensity();
}

// The number handed on by this and the other Apply slots is the value's position in the list that
// SetValues and edit use, so the two must change together.
void ModflowCHDShapeDialog::ApplyFlagClicked()
{
    applyChecked(CheckFlag(), 0, leFlag);
}

void ModflowCHDShapeDialog::ApplyStartHeadClicked()
{
    applyChecked(CheckStartHead(), 1, leStartHead);
}

void ModflowCHDShapeDialog::ApplyEndHeadClicked()
{
    applyChecked(CheckEndHead(), 2, leEndHead);
}

void ModflowCHDShapeDialog::ApplyWaterDensityClicked()
{
    applyChecked(checkDensityField(), 3, leWaterDensity);
}

// Needs no check, since the value comes from a list entry and not from typed text. It is converted
// because the values are doubles: the third entry is applied as 2.0.
void ModflowCHDShapeDialog::ApplyHeadConversionOptionClicked()
{
    applyValue(4, double(cbHeadConversionOption->currentIndex()));
}

bool ModflowCHDShapeDialog::edit(ZModflowListPackage<ZModflowCHDCell>& package, ZModflowCHDPackage::ShapeEditRequest& request)
{
    QList<double> stored = request.values;
    // Pads a short list so that positions 0 to 4 can be read below and SetValues accepts it. Three
    // stored values, for instance, gain two NoValue entries, for density and option.
    while (stored.size() < 5)
        stored << ModflowCell::NoValue;
    auto dialog =
        dialogFor<ModflowCHDShapeDialog, ModflowCHDPolygonDialog, ModflowCHDPolylineDialog>(request, package.model);
    if (!dialog)
        return false;
    // The shown values go in a list of their own, because the write-back needs the original stored
    // value next to each field's text.
    QList<double> shown;
    for (int i = 0; i < stored.size(); ++i)
        shown << shownValue(stored, i);
    dialog->SetValues(shown);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    const int option = dialog->cbHeadConversionOption->currentIndex();
    // An unchanged option keeps its stored number exactly: a stored 1.5 selects entry 1 and stays
    // 1.5 if entry 1 is still selected. A missing option never counts as kept, so the selected
    // index is stored instead of NoValue.
    const bool optionKept = stored.at(4) != ModflowCell::NoValue && int(stored.at(4)) == option;
    storeValues(request.values, {editedValue(dialog->leFlag->text(), stored.at(0)),
                                 editedValue(dialog->leStartHead->text(), stored.at(1)),
                                 editedValue(dialog->leEndHead->text(), stored.at(2)),
                                 editedValue(dialog->leWaterDensity->text(), stored.at(3)),
                                 optionKept ? stored.at(4) : double(option)});
    return true;
}
