/*
 * Carries the common part of dialogs that edit the list records of one model cell. A subclass
 * fills propertiesGrid and then calls finishForm, which lays out the window and shows instance 0.
 * From then on m_index is the instance on screen: ShowInstance brings a record into the fields
 * through showFields, and SaveInputData takes them back through saveFields. Next, Previous, Add
 * and OK check and save before they go on, while Delete and Delete All discard what the fields
 * hold.
 */
#include "packages/ModflowListCellDialog.h"

#include "common/XMenu.h"
#include "model/ModelGrid.h"
#include "model/ModelParts.h"
#include "common/ListFieldCheck.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// The boxes and buttons have no parent yet. They come under the dialog when finishForm puts them
// into its layouts, so a subclass has to call it.
ModflowListCellDialog::ModflowListCellDialog(ZModflowData* model, int layer, int row, int column, QWidget* parent)
    : XDialog(parent), m_model(model), m_layer(layer), m_row(row), m_column(column)
{
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    cbConc = new QCheckBox(QStringLiteral("Include Concentration Data in the SSM Package of MT3D/SEAWAT"));
    cbConc->setObjectName(QStringLiteral("cbConc"));
    cbConc->setToolTip(QStringLiteral("Check this box, if the concentration values should be used in the SSM package. "));
    cbConc->setWhatsThis(cbConc->toolTip());
    gbCellProperties = new QGroupBox(QStringLiteral("Cell Properties"));
    propertiesGrid = new QGridLayout(gbCellProperties);
    label = new QLabel(QStringLiteral("Well 1/1"));
    label->setObjectName(QStringLiteral("label"));

    comboBox = new QComboBox;
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->addItems({QStringLiteral("Apply to Current Layer"), QStringLiteral("Apply to Entire Model")});
    comboBox->setToolTip(QStringLiteral("Determines whether the specified values are applied to the cells of the "
                                        "current layer or the entire model when OK is clicked."));
    pbPrevious = new QPushButton(QIcon(QStringLiteral(":/images/backward.png")), QString());
    pbPrevious->setObjectName(QStringLiteral("pbPrevious"));
    pbPrevious->setToolTip(QStringLiteral("Go to previous instance at the current cell"));
    pbNext = new QPushButton(QIcon(QStringLiteral(":/images/forward.png")), QString());
    pbNext->setObjectName(QStringLiteral("pbNext"));
    pbNext->setToolTip(QStringLiteral("Go to next instance at the current cell"));
    pbActions = new QPushButton(QStringLiteral("More &Actions"));
    pbActions->setObjectName(QStringLiteral("pbActions"));
    pbOK = new QPushButton(QStringLiteral("&OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(QStringLiteral("&Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    // Qt makes a focused auto-default button the default one, so without this Enter could trigger
    // Cancel or Next instead of OK.
    for (QPushButton* button : {pbPrevious, pbNext, pbActions, pbCancel})
        button->setAutoDefault(false);

    actionsMenu = new XMenu(this);
    actionAdd = actionsMenu->addAction(QStringLiteral("&Add"), this, &ModflowListCellDialog::AddClicked);
    actionAdd->setToolTip(QStringLiteral("Add a new instance to the cell"));
    actionDelete = actionsMenu->addAction(QStringLiteral("&Delete"), this, &ModflowListCellDialog::DeleteClicked);
    actionDelete->setToolTip(QStringLiteral("Delete the current instance from the cell"));
    actionClear = actionsMenu->addAction(QStringLiteral("Delete &All"), this, &ModflowListCellDialog::ClearClicked);
    actionClear->setToolTip(QStringLiteral("Delete all instances from the cell"));
    actionsMenu->setToolTipsVisible(true);
    pbActions->setMenu(actionsMenu);

    connect(pbNext, &QPushButton::clicked, this, &ModflowListCellDialog::NextClicked);
    connect(pbPrevious, &QPushButton::clicked, this, &ModflowListCellDialog::PreviousClicked);
    // accept and reject are virtual, so an override in a subclass is what runs from these
    // connections.
    connect(pbOK, &QPushButton::clicked, this, &ModflowListCellDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowListCellDialog::reject);
}

// Calls the virtual showFields and firstField through ShowInstance, so it belongs in the
// subclass's constructor after its fields and at least one instance exist.
void ModflowListCellDialog::finishForm(const QString& title, int width, int height, QWidget* ownSettings)
{
    setWindowTitle(title);
    resize(width, height);
    auto* settings = new QGroupBox(QStringLiteral("Simulation Settings"));
    auto* settingsLayout = new QVBoxLayout(settings);
    if (ownSettings)
        settingsLayout->addWidget(ownSettings);
    settingsLayout->addWidget(cbConc);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(comboBox);
    buttons->addStretch();
    for (QPushButton* button : {pbPrevious, pbNext, pbActions, pbOK, pbCancel})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(gbCellProperties);
    layout->addWidget(label);
    layout->addStretch();
    layout->addLayout(buttons);
    // The form starts in its navigation state; SetApplyScopeVisible(true) swaps the scope list in.
    comboBox->hide();
    m_index = 0;
    ShowInstance(0);
    XDialog::restoreState();
}

// The scope list and the instance buttons exclude each other: one is shown exactly when the others
// are hidden.
void ModflowListCellDialog::SetApplyScopeVisible(bool visible)
{
    comboBox->setVisible(visible);
    pbPrevious->setVisible(!visible);
    pbNext->setVisible(!visible);
    pbActions->setVisible(!visible);
}

// An index out of range changes nothing and gives false. The fields are overwritten without being
// saved, so callers that want to keep them call SaveInputData first.
bool ModflowListCellDialog::ShowInstance(int index)
{
    if (index < 0 || index >= instanceCount())
        return false;
    m_index = index;
    // Indices are stored from 0 and shown from 1: index 0 of 2 records at layer 0, row 4, column 9
    // reads "Instance 1 of 2 at [1, 5, 10]".
    label->setText(QStringLiteral("Instance %1 of %2 at [%3, %4, %5]")
                       .arg(index + 1)
                       .arg(instanceCount())
                       .arg(m_layer + 1)
                       .arg(m_row + 1)
                       .arg(m_column + 1));
    showFields(index);
    focusFirstField();
    UpdateNavigationButtons();
    return true;
}

// Selecting the text lets typing replace the value at once; a first field that isn't a line edit
// just gets the focus.
void ModflowListCellDialog::focusFirstField()
{
    QWidget* field = firstField();
    if (!field)
        return;
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

// With three instances, index 0 enables just Next, index 1 both buttons and index 2 just Previous.
void ModflowListCellDialog::UpdateNavigationButtons()
{
    pbPrevious->setEnabled(m_index > 0);
    pbNext->setEnabled(m_index < instanceCount() - 1);
}

// Doesn't check the input itself; saveValue reads text that is not a number as 0, so ValidateInput
// should come first.
void ModflowListCellDialog::SaveInputData()
{
    if (m_index >= 0 && m_index < instanceCount())
        saveFields(m_index);
}

void ModflowListCellDialog::AddClicked()
{
    if (!ValidateInput())
        return;
    // Saved before the new instance is shown, as ShowInstance replaces the contents of the fields.
    SaveInputData();
    appendNewInstance();
    ShowInstance(instanceCount() - 1);
}

// No check is made, since the fields belong to the record being removed. A cell left empty gets a
// fresh instance, so the form has a record to show.
void ModflowListCellDialog::DeleteClicked()
{
    if (m_index < 0 || m_index >= instanceCount())
        return;
    removeInstance(m_index);
    if (instanceCount() == 0) {
        appendNewInstance();
        ShowInstance(0);
        return;
    }
    // Deleting index 2 of three shows index 1; deleting index 0 shows the record that moved up
    // into its place.
    ShowInstance(m_index > 0 ? m_index - 1 : 0);
}

void ModflowListCellDialog::ClearClicked()
{
    clearInstances();
    appendNewInstance();
    ShowInstance(0);
}

void ModflowListCellDialog::NextClicked()
{
    if (!ValidateInput())
        return;
    SaveInputData();
    // The limit keeps the index on the last instance when there is no next one.
    ShowInstance(qMin(m_index + 1, instanceCount() - 1));
}

void ModflowListCellDialog::PreviousClicked()
{
    if (!ValidateInput())
        return;
    SaveInputData();
    ShowInstance(qMax(m_index - 1, 0));
}

// Invalid input keeps the dialog open with nothing saved.
void ModflowListCellDialog::accept()
{
    if (instanceCount() == 0 || !ValidateInput())
        return;
    SaveInputData();
    // A subclass that sets m_closesQuietly skips XDialog's accept and goes straight to QDialog's,
    // so the state has to be saved here. reject follows the same pattern.
    if (!m_closesQuietly) {
        XDialog::accept();
        return;
    }
    saveState();
    QDialog::accept();
}

void ModflowListCellDialog::reject()
{
    if (!m_closesQuietly) {
        XDialog::reject();
        return;
    }
    saveState();
    QDialog::reject();
}

// Rows go into the grid set by startFieldRows, or propertiesGrid if none is set. The label is
// returned so that the caller can keep it.
QLabel* ModflowListCellDialog::addFieldRow(const char* labelName, const QString& text, QWidget* field,
                                           const QString& tip, const QString& whatsThis)
{
    auto* shown = new QLabel(text);
    if (labelName)
        shown->setObjectName(QLatin1String(labelName));
    setTips(shown, tip, whatsThis);
    QGridLayout* grid = m_rowsGrid ? m_rowsGrid : propertiesGrid;
    grid->addWidget(shown, m_fieldRows, 0);
    grid->addWidget(field, m_fieldRows, 1);
    ++m_fieldRows;
    return shown;
}

// Counting starts again at row 0, so the grid passed in should have nothing in its first rows.
void ModflowListCellDialog::startFieldRows(QGridLayout* grid)
{
    m_rowsGrid = grid;
    m_fieldRows = 0;
}

QLineEdit* ModflowListCellDialog::createField(const char* name, const QString& tip, const QString& whatsThis)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    setTips(edit, tip, whatsThis);
    return edit;
}

// An empty tip leaves the widget alone, even if whatsThis has text; setFormTips sets each of the
// two on its own.
void ModflowListCellDialog::setTips(QWidget* widget, const QString& tip, const QString& whatsThis)
{
    if (tip.isEmpty())
        return;
    widget->setToolTip(tip);
    widget->setWhatsThis(whatsThis.isEmpty() ? tip : whatsThis);
}

QString ModflowListCellDialog::whatsThisOf(WhatsThisRule rule, const QString& tip)
{
    if (rule == WhatsThisRule::None)
        return QString();
    if (rule == WhatsThisRule::AsTip)
        return tip;
    // The pair of space and line break goes first, so "a \nb" becomes "a b"; replacing the bare
    // line break first would leave two spaces. The copy is needed because replace changes the
    // string in place.
    QString oneLine = QString(tip).replace(QStringLiteral(" \n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return rule == WhatsThisRule::OneLineTrimmed ? oneLine.trimmed() : oneLine;
}

void ModflowListCellDialog::setFormTips(QWidget* widget, const QString& tip, const QString& whatsThis)
{
    if (!tip.isEmpty())
        widget->setToolTip(tip);
    if (!whatsThis.isEmpty())
        widget->setWhatsThis(whatsThis);
}

// Qt orders tabs just between widgets of one window, so this has to follow finishForm, which
// brings them together.
void ModflowListCellDialog::chainTabs(const QList<QWidget*>& fields, bool concBoxLast)
{
    QList<QWidget*> order = fields + QList<QWidget*>{comboBox, pbPrevious, pbNext, pbActions, pbOK, pbCancel};
    if (concBoxLast)
        order << cbConc;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

// The limit itself is excluded: a limit of 100 lets the box go up to 99.
QSpinBox* ModflowListCellDialog::takeParameterBox(QSpinBox* box, int limit)
{
    sbParameterNumber = box;
    sbParameterNumber->setMinimumWidth(60);
    sbParameterNumber->setMaximum(limit - 1);
    return sbParameterNumber;
}

// Needs the box from takeParameterBox. A stored number outside the range is shown as the nearest
// end.
void ModflowListCellDialog::showParameter(int stored)
{
    m_shownParameter = qBound(0, stored, sbParameterNumber->maximum());
    sbParameterNumber->setValue(m_shownParameter);
}

// A number that was cut to fit is written back as shown, even untouched: 150 with a maximum of 99
// shows as 99 and is saved as 99.
void ModflowListCellDialog::saveParameter(int& target) const
{
    if (sbParameterNumber->value() != m_shownParameter || target != m_shownParameter)
        target = sbParameterNumber->value();
}

// Without a model both arguments keep what the caller put in, so they need starting values.
void ModflowListCellDialog::gridSize(int& ncol, int& nrow) const
{
    int nlay = 0;
    if (m_model)
        gridOf(m_model)->GetModelSize(ncol, nrow, nlay);
}

// The text is remembered per field for saveValue to compare with. Twelve significant digits are
// shown, so 1/3 reads 0.333333333333.
void ModflowListCellDialog::showValue(QLineEdit* field, double value)
{
    const QString text = QString::number(value, 'G', 12);
    m_shownValues.insert(field, text);
    field->setText(text);
}

void ModflowListCellDialog::saveValue(QLineEdit* field, double& target) const
{
    if (field->text() != m_shownValues.value(field))
        target = field->text().simplified().toDouble();
}

bool ModflowListCellDialog::checkValue(QLineEdit* field, double min, const QString& message)
{
    return ListFieldCheck::inRange(this, field, min, message);
}

bool ModflowListCellDialog::refuse(QLineEdit* field, const QString& message)
{
    return ListFieldCheck::refuse(this, field, message);
}
