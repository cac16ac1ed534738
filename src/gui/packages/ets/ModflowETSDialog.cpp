/*
 * Adds a segment count and a table of segment boundaries to the shared ET form and moves one flat
 * value list through it. The constructor creates the widgets, sets up the table, connects the
 * signals and passes the values in last. SetValues() spreads the list over the widgets;
 * GetValues() gathers it in the same order but without the option and the count, which edit() adds
 * by name. The table keeps its rows whatever the count is: UpdateTable() only changes which of
 * them can be edited, so entries in unused rows survive and are still returned.
 */
#include "gui/packages/ets/ModflowETSDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/forms/ModelUnitText.h"
#include "gui/forms/RecordFieldForms.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "core/model/ModelGrid.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowShapeCells.h"
#include "gui/packages/areal/ArealFieldForms.h"
#include "gui/packages/base/PackageDialogParts.h"
#include "gui/packages/res/RESDialogFields.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The bottom of the last segment needs no entry, so 10 segments have 9 boundaries. After the 5
// fixed values, the pairs fill indices 5 to 22, which makes 23 returned values. SetValues() reads
// two more: the option at 23 and the count at 24.
constexpr int kBoundaries = ZModflowETSPackage::MaxSegments - 1;
constexpr int kFirstSegmentValue = ZModflowETSPackage::kFixedArrayCount;
constexpr int kReturnedValues = kFirstSegmentValue + 2 * kBoundaries;
constexpr int kOptionValue = kReturnedValues;
constexpr int kSegmentCountValue = kReturnedValues + 1;

QString segmentHelp()
{
    return QStringLiteral("This is used to define the relation of ET rate to hydraulic head in the \n"
                          "interval where the ET rate is variable. If number of segments > 1, \n"
                          "define the PXDP and PETM values for the bottom of the respective \n"
                          "ET segments in the table below.");
}

QString tableHelp()
{
    return QStringLiteral("PXDP (Proportion of the extinction depth) and PETM (Proportion of the\n"
                          "maximum ET flux) are defined for the bottom of the respective ET \n"
                          "segments in this table.");
}

}  // namespace

ModflowETSDialog::ModflowETSDialog(ModelPackageSet* packages, const QList<double>& values, QWidget* parent,
                                   const QString& settingsFile)
    : ModflowETDialog(packages, PackageKind::ETS, QStringLiteral("Dialogs/ModflowETSDialog"), values, parent,
                      settingsFile)
{
    // Without a package the widget pointers stay null, which is why SetValues(), GetValues() and
    // UpdateTable() test a widget before they do anything.
    if (!m_package)
        return;
    buildForm();
    SetupTable();
    // This signal comes on Enter or loss of focus, not at each keystroke, so typing 10 does not
    // switch the rows for a passing 1. Setting the value from code does not send it, so
    // SetValues() calls UpdateTable() itself.
    connect(sbNETSEG, &QSpinBox::editingFinished, this, &ModflowETSDialog::UpdateTable);
    connect(table, &QTableWidget::currentCellChanged, this, &ModflowETSDialog::CurrentCellChanged);
    connect(pbApplySegment, &QPushButton::clicked, this, &ModflowETSDialog::ApplySegmentClicked);
    start(values);
}

void ModflowETSDialog::buildForm()
{
    const QString optionHelp =
        QStringLiteral("This ET option determines the cell within a vertical column for which \n"
                       "ET will be calculated. ET = 0, if the target cell is inactive or dry.");
    // The lambda uses cbConnectionOption, so buildDialog() has to create it before the call. The
    // count joins the option grid, the table goes below the value rows.
    buildDialog({QStringLiteral("Evapotranspiration Segments Package"), QSize(597, 508), ArealFieldForms::ets(),
                 &ArealFieldForms::etsWords(), QStringLiteral("NETSOP"), QStringLiteral("IETS"), optionHelp},
                [this](QGridLayout& options, QGridLayout& values) {
                    options.addWidget(cbConnectionOption, 0, 1, 1, 2);
                    addSegmentCount(options);
                    addSegmentTable(values);
                });
    // Enter edits the segment table; it does not close the dialog.
    pbOK->setDefault(false);
    // Push buttons in a QDialog are auto-default unless told otherwise, so clearing the default
    // alone would still let Enter press one of these.
    pbOK->setAutoDefault(false);
    pbCancel->setAutoDefault(false);
}

void ModflowETSDialog::addSegmentCount(QGridLayout& options)
{
    const RecordFieldForms& words = ArealFieldForms::etsWords();
    // The pointer from form() is used at once, so etsWords() has to keep an entry named NETSEG.
    auto* segmentsLabel = new QLabel(words.richFieldLabel(*words.form("NETSEG"), packageUnitsOf(m_package)) +
                                     QLatin1Char(':'));
    segmentsLabel->setObjectName(QStringLiteral("Qlabel_6"));
    sbNETSEG = new QSpinBox;
    sbNETSEG->setObjectName(QStringLiteral("sbNETSEG"));
    // The lower limit 1 means a single segment with no boundary to enter; the upper limit matches
    // the number of table rows plus one.
    sbNETSEG->setRange(1, ZModflowETSPackage::MaxSegments);
    sbNETSEG->setMinimumWidth(80);
    sbNETSEG->setMaximumWidth(100);
    sbNETSEG->setToolTip(segmentHelp());
    // Each line break in segmentHelp() follows a blank, so replacing the pair joins the lines with
    // one blank and leaves the wrapping to the What's This window.
    sbNETSEG->setWhatsThis(QString(segmentHelp()).replace(QStringLiteral(" \n"), QStringLiteral(" ")) +
                           QStringLiteral(" "));
    options.addWidget(segmentsLabel, 1, 0);
    options.addWidget(sbNETSEG, 1, 1);
    options.addItem(new QSpacerItem(295, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
}

void ModflowETSDialog::addSegmentTable(QGridLayout& values)
{
    auto* segmentsTitle = new QLabel(QStringLiteral("ET Segment Properties:"));
    segmentsTitle->setObjectName(QStringLiteral("label_2"));
    segmentsTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    table = new XPropertyTableWidget(this, nullptr);
    table->setObjectName(QStringLiteral("table"));
    table->setToolTip(tableHelp());
    // One line break in tableHelp() has no blank before it, hence the second replacement. The
    // pairs must go first, or "ET \n" would end up as two blanks.
    table->setWhatsThis(QString(tableHelp()).replace(QStringLiteral(" \n"), QStringLiteral(" "))
                            .replace(QLatin1Char('\n'), QLatin1Char(' ')));
    pbApplySegment = RESDialogFields::applyButton("pbApplySegment");
    // Title and table span two grid rows. The button sits in the first and the spacer under it
    // takes the spare height, which keeps the button at the top.
    values.addWidget(segmentsTitle, ValueRowCount, 0, 2, 1);
    values.addWidget(table, ValueRowCount, 1, 2, 1);
    values.addWidget(pbApplySegment, ValueRowCount, 2);
    values.addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), ValueRowCount + 1, 2);
}

void ModflowETSDialog::SetupTable()
{
    table->setColumnCount(3);
    table->setRowCount(kBoundaries);
    table->setHorizontalHeaderLabels({QStringLiteral("Segment #"), QStringLiteral("PXDP"), QStringLiteral("PETM")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->setWordWrap(false);
}

bool ModflowETSDialog::SetValues(const QList<double>& values)
{
    if (!leETRate)
        return true;
    m_values = values;
    showValueRows(values);
    // Filling the table must not pass for the user moving between cells, which would start
    // checkProportion() on rows that are only partly filled.
    const QSignalBlocker quiet(table);
    for (int row = 0; row < kBoundaries; ++row) {
        table->SetLabelItem(row, SegmentNumberColumn, QString::number(row + 1));
        // The two proportions of a boundary lie side by side: row 0 takes indices 5 and 6, row 8
        // takes 21 and 22. Entries missing from a short list show as 0.
        table->SetLabelItem(row, PXDPColumn, QString::number(values.value(kFirstSegmentValue + 2 * row), 'g', 6));
        table->SetLabelItem(row, PETMColumn, QString::number(values.value(kFirstSegmentValue + 2 * row + 1), 'g', 6));
    }
    // The spin box limits what it is given: a list without a count yields 0 here and shows as 1.
    sbNETSEG->setValue(int(std::trunc(values.value(kSegmentCountValue))));
    UpdateTable();
    showOption(values.value(kOptionValue));
    return true;
}

void ModflowETSDialog::UpdateTable()
{
    if (!table)
        return;
    // A count of 3 opens rows 0 and 1 for editing; a count of 1 opens none. In open rows the
    // segment number stays readable but cannot be edited.
    const int active = sbNETSEG->value() - 1;
    for (int row = 0; row < kBoundaries; ++row) {
        const bool inUse = row < active;
        for (int column = SegmentNumberColumn; column <= PETMColumn; ++column) {
            QTableWidgetItem* cellItem = table->item(row, column);
            if (!cellItem)
                continue;
            if (!inUse)
                cellItem->setFlags(Qt::NoItemFlags);
            else if (column == SegmentNumberColumn)
                cellItem->setFlags(Qt::ItemIsEnabled);
            else
                cellItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        }
    }
}

QList<double> ModflowETSDialog::GetValues() const
{
    if (!leETRate)
        return {};
    QList<double> values = valueRows();
    // The order must stay row by row, PXDP before PETM, because SetValues() and
    // writeSegmentValues() find the numbers by index. Unused rows are included, so the length does
    // not depend on the count.
    for (int row = 0; row < kBoundaries; ++row)
        for (int column : {PXDPColumn, PETMColumn}) {
            const QTableWidgetItem* cellItem = table->item(row, column);
            values << (cellItem ? toDoubleOrZero(cellItem->text()) : 0.0);
        }
    return values;
}

void ModflowETSDialog::ShowApplyButtons(bool visible)
{
    ModflowETDialog::ShowApplyButtons(visible);
    // The button is missing until addSegmentTable() has run, and for good when there is no
    // package.
    if (pbApplySegment)
        pbApplySegment->setVisible(visible);
}

bool ModflowETSDialog::checkProportion(int row, int column)
{
    QTableWidgetItem* cellItem = table->item(row, column);
    // The segment number column and cells without an item have nothing to check and count as
    // valid.
    if (!cellItem || (column != PXDPColumn && column != PETMColumn))
        return true;
    if (isValidDouble(cellItem->text().simplified(), 0.0, 1.0))
        return true;
    QCoreApplication::processEvents();
    showMessageBox(QStringLiteral("The value of %1 must lie between 0 and 1, inclusive.\n\n")
                       .arg(column == PXDPColumn ? QStringLiteral("PXDP") : QStringLiteral("PETM")),
                   this);
    // Going back to the cell sends currentCellChanged again, now for the cell the user had moved
    // to. The flag makes CurrentCellChanged() ignore that move, so a second check cannot start
    // from inside this one.
    m_returningToCell = true;
    table->setCurrentCell(row, column);
    table->editItem(cellItem);
    m_returningToCell = false;
    return false;
}

// Moving between cells changes nothing: the package marks the edits the dialog hands back.
void ModflowETSDialog::CurrentCellChanged(int, int, int previousRow, int previousColumn)
{
    // The previous row is -1 when no cell was current before, so the first cell entered triggers
    // no check.
    if (!m_returningToCell && previousRow >= 0)
        checkProportion(previousRow, previousColumn);
}

// The cell being edited is checked as well: leaving it by OK is leaving it.
bool ModflowETSDialog::IsInputValid()
{
    if (!ModflowETDialog::IsInputValid())
        return false;
    return !table || table->currentRow() < 0 || checkProportion(table->currentRow(), table->currentColumn());
}

void ModflowETSDialog::writeSegmentValues(QList<double>& values) const
{
    const QList<double> current = GetValues();
    // A shape's list may be shorter than 23 values. It is padded with the no-value mark first, so
    // an empty list ends with that mark in indices 0 to 4 and the table's proportions in 5 to 22.
    // Fixed values already in the list stay as they are.
    while (values.size() < kReturnedValues)
        values << ZModflowFlowPackage::kNoValue;
    for (int i = kFirstSegmentValue; i < kReturnedValues; ++i)
        values[i] = current.value(i);
}

void ModflowETSDialog::ApplySegmentClicked()
{
    ZModflowDiscretization* grid = m_package ? packageGridOf(m_package)->discretization : nullptr;
    if (!grid || !m_package)
        return;
    WaitScope wait;
    if (m_pPolygon) {
        // The proportions go into a copy: the cells are worked out from it, while the shape being
        // edited keeps its own values.
        ZPolygon2D shape = *m_pPolygon;
        writeSegmentValues(shape.values);
        const QList<cell> cells = ZModflowShapeCells(*grid).GetCellsInPolygon(shape);
        m_package->ApplyPolygonIntersections(ShapeValueApplication::Replace, cells, ZModflowETSPackage::kSegmentValues);
        m_package->setModifiedFlags();
    }
    // The vertex index is tested because only that vertex of the copy receives the table's values;
    // the other vertices keep theirs.
    if (m_pPolyline && m_nVertex >= 0 && m_nVertex < m_pPolyline->vertices.size()) {
        ZBaseline2D shape = *m_pPolyline;
        shape.UpdateSegmentLengths(grid->isGeographic());
        writeSegmentValues(shape.vertices[m_nVertex].values);
        const QList<cell> cells = ZModflowShapeCells(*grid).GetCellsAlongPolyline(shape);
        m_package->ApplyPolylineIntersections(true, cells, ZModflowETSPackage::kSegmentValues);
        m_package->setModifiedFlags();
    }
}

bool ModflowETSDialog::edit(ZModflowETSPackage& package, ZModflowETSPackage::EditRequest& request, QWidget* parent)
{
    ModflowETSDialog dialog(packageSetOf(&package), request.values, parent, packageSettingsFile(&package));
    if (!dialog.runAsEditor(request))
        return false;
    // GetValues() ends after the proportions, so the option and the count are set by name on the
    // package's view of the list. The request is left untouched unless the dialog was accepted.
    ArealEditValues values = package.editValues(dialog.GetValues());
    values.setOption(QStringLiteral("NETSOP"), double(dialog.cbConnectionOption->currentIndex()));
    values.setOption(QStringLiteral("NETSEG"), double(dialog.sbNETSEG->value()));
    request.values = values.list();
    return true;
}
