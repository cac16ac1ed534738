/*
 * Runs the cell dialog's common part: it shows one instance of the cell at a time and moves values
 * between the fields and the derived dialog's copy. The constructor creates the shared widgets and
 * a navigator that reaches the instances only through callbacks to the virtual methods. A derived
 * dialog then fills the properties grid and calls finishForm, which lays everything out and shows
 * instance 0. OK validates and saves the current instance before closing. showValue and
 * showParameter remember what they displayed, so that their save counterparts can tell an edited
 * field from an untouched one.
 */
#include "gui/packages/list/ModflowListCellDialog.h"

#include "gui/forms/RecordDialogFrame.h"
#include "gui/forms/RecordInstanceNavigator.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowPackage.h"
#include "gui/packages/base/PackageDialogParts.h"
#include "gui/forms/ListFieldCheck.h"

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

ModflowListCellDialog::ModflowListCellDialog(ZModflowPackage* package, int layer, int row, int column,
                                             QWidget* parent, const QString& settingsFile)
    : XDialog(parent, settingsFile),
      m_cellPackage(package),
      m_grid(packageGridOf(package)),
      m_units(packageUnitsOf(package)),
      m_layer(layer),
      m_row(row),
      m_column(column)
{
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    cbConc = new QCheckBox(QStringLiteral("Include Concentration Data in the SSM Package of MT3D/SEAWAT"));
    cbConc->setObjectName(QStringLiteral("cbConc"));
    cbConc->setToolTip(QStringLiteral("Check this box, if the concentration values should be used in the SSM package. "));
    cbConc->setWhatsThis(cbConc->toolTip());
    gbCellProperties = new QGroupBox(QStringLiteral("Cell Properties"));
    propertiesGrid = new QGridLayout(gbCellProperties);
    // The callbacks lead to pure virtual methods, so none of them may run before the derived
    // dialog is constructed far enough to answer; that is why the first instance is shown in
    // finishForm and not here.
    RecordInstanceNavigator::Instances instances;
    instances.count = [this] { return instanceCount(); };
    instances.show = [this](int index) {
        showFields(index);
        focusFirstField();
    };
    instances.save = [this](int) { SaveInputData(); };
    instances.append = [this] { appendNewInstance(); };
    instances.remove = [this](int index) { removeInstance(index); };
    instances.clear = [this] { clearInstances(); };
    instances.acceptable = [this] { return ValidateInput(); };
    navigator = new RecordInstanceNavigator(this, instances);
    navigator->setCell(layer, row, column);
    // Copies the navigator's widget pointers into the dialog's own base part, so that members such
    // as comboBox, label and pbNext name the same widgets in both.
    RecordInstanceWidgets::operator=(*navigator);
    const RecordDialogFrame frame;
    pbOK = frame.pbOK;
    pbCancel = frame.pbCancel;

    connect(pbOK, &QPushButton::clicked, this, &ModflowListCellDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowListCellDialog::reject);
}

void ModflowListCellDialog::finishForm(const QString& title, int width, int height, QWidget* ownSettings)
{
    setWindowTitle(title);
    resize(width, height);
    auto* settings = new QGroupBox(QStringLiteral("Simulation Settings"));
    auto* settingsLayout = new QVBoxLayout(settings);
    if (ownSettings)
        settingsLayout->addWidget(ownSettings);
    settingsLayout->addWidget(cbConc);
    QHBoxLayout* buttons = navigator->buttonRow({pbOK, pbCancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(gbCellProperties);
    layout->addWidget(label);
    layout->addStretch();
    layout->addLayout(buttons);
    // Calls the derived dialog's instanceCount and showFields, so its fields and instances must
    // exist before finishForm is called.
    ShowInstance(0);
    XDialog::restoreState();
}

void ModflowListCellDialog::SetApplyScopeVisible(bool visible)
{
    navigator->setScopeVisible(visible);
}

int ModflowListCellDialog::currentIndex() const
{
    return navigator->index();
}

bool ModflowListCellDialog::ShowInstance(int index)
{
    return navigator->show(index);
}

void ModflowListCellDialog::focusFirstField()
{
    QWidget* field = firstField();
    if (!field)
        return;
    field->setFocus();
    // Only a line edit has its text selected; other kinds of field just get the focus.
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

void ModflowListCellDialog::SaveInputData()
{
    // With no instances left there is nothing to save into, and saveFields would get an index that
    // does not exist.
    if (hasCurrentInstance())
        saveFields(currentIndex());
}

void ModflowListCellDialog::AddClicked()
{
    navigator->add();
}

void ModflowListCellDialog::DeleteClicked()
{
    navigator->deleteCurrent();
}

void ModflowListCellDialog::NextClicked()
{
    navigator->next();
}

void ModflowListCellDialog::PreviousClicked()
{
    navigator->previous();
}

void ModflowListCellDialog::accept()
{
    // OK leaves the dialog open when the cell has no instances or the input is refused. Validation
    // comes before saving because saveValue turns text that is no number into 0.
    if (instanceCount() == 0 || !ValidateInput())
        return;
    SaveInputData();
    if (!m_closesQuietly) {
        XDialog::accept();
        return;
    }
    // QDialog::accept is called directly to pass over XDialog::accept, so the state has to be
    // saved here.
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

QLabel* ModflowListCellDialog::addFieldRow(const char* labelName, const QString& text, QWidget* field,
                                           const QString& tip, const QString& whatsThis)
{
    auto* shown = new QLabel(text);
    if (labelName)
        shown->setObjectName(QLatin1String(labelName));
    setTips(shown, tip, whatsThis);
    // The row counter belongs to the grid in use, which is why startFieldRows sets it back to 0
    // when it changes the grid.
    QGridLayout* grid = m_rowsGrid ? m_rowsGrid : propertiesGrid;
    grid->addWidget(shown, m_fieldRows, 0);
    grid->addWidget(field, m_fieldRows, 1);
    ++m_fieldRows;
    return shown;
}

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

void ModflowListCellDialog::setTips(QWidget* widget, const QString& tip, const QString& whatsThis)
{
    // An empty tip also drops a What's This text that was given; setFormTips, in contrast, sets
    // each of the two independently.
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
    // The blank and line break pair is replaced first, so "the \npolygon" becomes "the polygon"
    // with one blank; replacing the line break alone would leave two.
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

void ModflowListCellDialog::chainTabs(const QList<QWidget*>& fields, bool concBoxLast)
{
    QList<QWidget*> order = fields + QList<QWidget*>{comboBox, pbPrevious, pbNext, pbActions, pbOK, pbCancel};
    if (concBoxLast)
        order << cbConc;
    // Links each widget to the next one: n widgets need n - 1 links, and the loop's condition also
    // holds for a short list.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

QSpinBox* ModflowListCellDialog::takeParameterBox(QSpinBox* box, int limit)
{
    sbParameterNumber = box;
    sbParameterNumber->setMinimumWidth(60);
    // A limit of 500 allows 0 to 499. The maximum must be set before showParameter, which clamps
    // to it.
    sbParameterNumber->setMaximum(limit - 1);
    return sbParameterNumber;
}

void ModflowListCellDialog::showParameter(int stored)
{
    // Remembers the clamped number: a stored 900 with a maximum of 499 is shown, and kept here, as
    // 499.
    m_shownParameter = qBound(0, stored, sbParameterNumber->maximum());
    sbParameterNumber->setValue(m_shownParameter);
}

void ModflowListCellDialog::saveParameter(int& target) const
{
    // The second condition catches a stored number that was clamped: 900 shown as 499 differs from
    // the target, so 499 is written even if nobody touched the box.
    if (sbParameterNumber->value() != m_shownParameter || target != m_shownParameter)
        target = sbParameterNumber->value();
}

void ModflowListCellDialog::gridSize(int& ncol, int& nrow) const
{
    int nlay = 0;
    // Without a grid the arguments keep the caller's values. placedRecords starts both at 0, so
    // cellindex2D is then just the column.
    if (m_grid)
        m_grid->GetModelSize(ncol, nrow, nlay);
}

void ModflowListCellDialog::showValue(QLineEdit* field, double value)
{
    // A stored 1.23456789012345 appears as 1.23456789012; the text is remembered so that saveValue
    // can recognise it.
    const QString text = QString::number(value, 'G', 12);
    m_shownValues.insert(field, text);
    field->setText(text);
}

void ModflowListCellDialog::saveValue(QLineEdit* field, double& target) const
{
    // Compares texts and not numbers: parsing the unchanged 1.23456789012 would overwrite the
    // longer stored value. Retyping the same text counts as unchanged too.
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
