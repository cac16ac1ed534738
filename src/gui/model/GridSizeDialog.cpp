/*
 * Edits the size and split factors of the grid's current cell in a small modal dialog. The static
 * entry point copies the cell's values into the fields, runs the dialog and, after OK, passes the
 * fields to the grid as one entry. Widths are checked while the dialog is still open, but the
 * splits are judged by the grid after it has closed. Only an entry the grid applies leads to a
 * redraw.
 */
#include "gui/model/GridSizeDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/app/XToolMenu.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowGridData.h"

#include <QAction>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The font is built on the first call and then shared by the widgets. As a local static it is not
// constructed during program start-up, before the application object that Qt fonts rely on exists.
const QFont& formFont()
{
    static const QFont font(QStringLiteral("Segoe UI"), 9);
    return font;
}

// Returns the widget with its own type, so that a new widget can be created, named and stored in a
// typed member in one expression.
template <class Widget>
Widget* formWidget(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    widget->setFont(formFont());
    return widget;
}

QSpinBox* splitFactorBox(QWidget* parent, const char* name)
{
    auto* box = formWidget(new QSpinBox(parent), name);
    // A spin box clamps what setValue gives it, so the split factors read back after OK lie
    // between 1 and 10 whatever the grid supplied.
    box->setRange(1, 10);
    box->setMaximumWidth(80);
    return box;
}

}  // namespace

GridSizeDialog::GridSizeDialog(QWidget* parent, const QString& settingsFile) : XDialog(parent, settingsFile)
{
    m_SettingsGroup = QStringLiteral("Dialogs/GridSizeDialog");
    m_bInitialized = false;
    // The wait cursor covers only the building of the form and is given back before the saved
    // state is restored.
    const bool waitSet = setWaitCursor();
    setupForm();
    bool setByMe = waitSet;
    restoreWaitCursor(setByMe);
    restoreState();
    m_bInitialized = true;
}

GridSizeDialog::~GridSizeDialog() = default;

void GridSizeDialog::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GridSizeDialog"));
    setWindowModality(Qt::WindowModal);
    resize(240, 313);
    setWindowTitle(tr("Grid Size"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    groupBox = formWidget(new QGroupBox(tr("Size"), this), "groupBox");
    auto* gridLayout_2 = new QGridLayout(groupBox);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    label = formWidget(new QLabel(tr("Column:"), groupBox), "label");
    leColumnSize = formWidget(new QLineEdit(groupBox), "leColumnSize");
    leColumnSize->setFixedWidth(80);
    label_2 = formWidget(new QLabel(tr("Row:"), groupBox), "label_2");
    leRowSize = formWidget(new QLineEdit(groupBox), "leRowSize");
    leRowSize->setFixedWidth(80);
    gridLayout_2->addWidget(label, 0, 0);
    gridLayout_2->addWidget(leColumnSize, 0, 1);
    // The stretching spacer in the third column takes the spare width, which keeps the fields
    // beside their labels when the dialog is widened.
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    gridLayout_2->addWidget(label_2, 1, 0);
    gridLayout_2->addWidget(leRowSize, 1, 1);

    groupBox_2 = formWidget(new QGroupBox(tr("Refinement"), this), "groupBox_2");
    auto* gridLayout = new QGridLayout(groupBox_2);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label_3 = formWidget(new QLabel(tr("Column Split Factor:"), groupBox_2), "label_3");
    sb_ColumnRefinement = splitFactorBox(groupBox_2, "sb_ColumnRefinement");
    sb_ColumnRefinement->setFixedWidth(80);
    label_4 = formWidget(new QLabel(tr("Row Split Factor:"), groupBox_2), "label_4");
    sb_RowRefinement = splitFactorBox(groupBox_2, "sb_RowRefinement");
    label_5 = formWidget(new QLabel(tr("Layer Split Factor:"), groupBox_2), "label_5");
    sb_LayerRefinement = splitFactorBox(groupBox_2, "sb_LayerRefinement");
    gridLayout->addWidget(label_3, 0, 0);
    gridLayout->addWidget(sb_ColumnRefinement, 0, 1);
    gridLayout->addWidget(label_4, 1, 0);
    gridLayout->addWidget(sb_RowRefinement, 1, 1);
    gridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    gridLayout->addWidget(label_5, 3, 0);
    gridLayout->addWidget(sb_LayerRefinement, 3, 1);

    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pb_OK = formWidget(new QPushButton(tr("&OK"), this), "pb_OK");
    pb_Cancel = formWidget(new QPushButton(tr("&Cancel"), this), "pb_Cancel");
    horizontalLayout->addWidget(pb_OK);
    horizontalLayout->addWidget(pb_Cancel);

    verticalLayout->addWidget(groupBox);
    verticalLayout->addWidget(groupBox_2);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    verticalLayout->addLayout(horizontalLayout);

    // Each call links one pair, so the calls have to follow the chain from first to last. A field
    // inserted in the middle needs both of its neighbours' pairs changed.
    setTabOrder(leColumnSize, leRowSize);
    setTabOrder(leRowSize, sb_ColumnRefinement);
    setTabOrder(sb_ColumnRefinement, sb_RowRefinement);
    setTabOrder(sb_RowRefinement, sb_LayerRefinement);
    setTabOrder(sb_LayerRefinement, pb_OK);
    setTabOrder(pb_OK, pb_Cancel);
    connect(pb_OK, &QPushButton::clicked, this, &GridSizeDialog::accept);
    connect(pb_Cancel, &QPushButton::clicked, this, &XDialog::reject);
}

bool GridSizeDialog::checkWidth(QLineEdit* field, const QString& what)
{
    // The parsed number is dropped here. Only the verdict counts, because the text itself is what
    // goes on to the grid.
    double width = 0.0;
    if (ZModflowGridData::parseWidth(field->text(), width))
        return true;
    showMessageBox(tr("The %1 width must be a number greater than 0.").arg(what), this);
    field->setFocus();
    field->selectAll();
    return false;
}

// The column is checked first and a failure there skips the row, so one press of OK shows at most
// one message.
void GridSizeDialog::accept()
{
    // Text that is no positive number would otherwise reach the grid as a width of 0.
    if (!checkWidth(leColumnSize, tr("column")) || !checkWidth(leRowSize, tr("row")))
        return;
    saveState();
    // Naming QDialog here bypasses XDialog::accept, which is why the state is saved explicitly
    // just before.
    QDialog::accept();
}

void GridSizeDialog::editCurrentCell(ZModflowGridData& grid, const XItem& opener)
{
    GridSizeDialog dialog(opener.dialogWindow(), opener.settingsFilePath());
    // This replaces the whole set of window flags, and with no close button hint the title bar
    // offers no close button. Changing flags hides a visible window, so it belongs before exec.
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.setModal(true);
    const ZModflowGridData::CellSizeEntry shown = grid.currentCellSize();
    dialog.leColumnSize->setText(shown.columnWidth);
    dialog.leRowSize->setText(shown.rowWidth);
    dialog.sb_ColumnRefinement->setValue(shown.columnSplit);
    dialog.sb_RowRefinement->setValue(shown.rowSplit);
    dialog.sb_LayerRefinement->setValue(shown.layerSplit);
    // With the text selected, typing replaces the old width at once.
    dialog.leColumnSize->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Nothing has touched the grid up to this point, so leaving the dialog with Cancel needs no
    // undo.
    ZModflowGridData::CellSizeEntry entry;
    entry.columnWidth = dialog.leColumnSize->text();
    entry.rowWidth = dialog.leRowSize->text();
    entry.columnSplit = dialog.sb_ColumnRefinement->value();
    entry.rowSplit = dialog.sb_RowRefinement->value();
    entry.layerSplit = dialog.sb_LayerRefinement->value();
    XToolMenu* tools = opener.toolMenu();
    // Without a tool menu neither the widths nor the splits are carried.
    const bool carryWidths = tools && tools->gridSizeCopyAction->isChecked();
    const bool carrySplits = tools && tools->gridSplitCopyAction->isChecked();
    // The grid is asked before it is changed, so a refused entry leaves it as it was. The dialog
    // has already closed by now, so the message goes over the opener's window and the user has to
    // start the edit again.
    const QString refused = grid.splitRefusal(entry);
    if (!refused.isEmpty()) {
        showMessageBox(refused, opener.dialogWindow());
        return;
    }
    if (!grid.applyCellSize(entry, carryWidths, carrySplits))
        return;
    const ModelSelection* selection = opener.modelSelection();
    // The redraw is skipped when there is no selection or no active model, but the cell size has
    // already been applied by then.
    if (XModflowItem* item = selection ? selection->activeModel() : nullptr) {
        item->refreshShownChildren();
        item->UpdateGridCursor();
    }
}
