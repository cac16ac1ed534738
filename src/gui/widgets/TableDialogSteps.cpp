/*
 * Gathers the steps that table dialogs share: preparing the view, building the form, collecting
 * rows for deletion, asking for a value, and choosing, checking and writing series files. The
 * functions keep no state of their own and work on the widgets, names and callbacks passed in. For
 * saving, the parts fit together in the order chooseSeriesFileToSave, chosenFileWritable,
 * writeFileAndReport; for loading, openChosenFile takes a QFile that already carries the chosen
 * name.
 */
#include "gui/widgets/TableDialogSteps.h"

#include "gui/app/LastFolder.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/ValueInputDialog.h"
#include "gui/widgets/XBaseTableModel.h"
#include "gui/widgets/XTableView.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <limits>

void TableDialogSteps::setUpRowEditing(XTableView* view)
{
    view->setAlternatingRowColors(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Besides a double click and the edit key, typing on the current cell or clicking one already
    // selected opens the editor.
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                          | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    view->horizontalHeader()->setStretchLastSection(true);
}

void TableDialogSteps::applyColumnWidths(XTableView* view, const XBaseTableModel& model)
{
    // The list of widths sets the limit, so columns beyond its end keep the width they have.
    for (int column = 0; column < model.m_ColumnWidths.size(); ++column)
        view->setColumnWidth(column, model.m_ColumnWidths.at(column));
}

// Returns source model rows in ascending order, or an empty list when nothing is selected or the
// question is declined. Nothing is removed here. A caller deleting one row at a time should go
// from the last to the first, so that the remaining numbers stay valid.
QList<int> TableDialogSteps::rowsToDelete(XTableView* view, const QSortFilterProxyModel& proxy,
                                          const std::function<bool(const QString&)>& ask)
{
    // selectedRows reports only rows selected across all columns, with one index per row, so no
    // row appears twice.
    const QModelIndexList selected = view->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return {};
    const QString question =
        selected.size() == 1
            ? QCoreApplication::translate("TableDialogSteps", "Delete the selected row?\n")
            : QCoreApplication::translate("TableDialogSteps", "Delete the selected %1 rows?\n").arg(selected.size());
    if (!ask(question))
        return {};
    QList<int> rows;
    // The view numbers rows as sorted and filtered, the source model does not: view rows 0 and 1
    // may map to source rows 7 and 2, which are returned as 2 and 7.
    for (const QModelIndex& index : selected)
        rows << proxy.mapToSource(index).row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Builds the table above a row of buttons. The returned buttons are in the order of the list
// passed in, so callers can address them by position. The view and buttons are children of the
// dialog, which deletes them.
TableDialogSteps::TableForm TableDialogSteps::buildTableForm(QWidget* dialog, bool gridLayout,
                                                            const QList<QPair<QString, const char*>>& buttons)
{
    const QFont font(QStringLiteral("Segoe UI"), 9);
    TableForm form;
    form.view = new XTableView(dialog);
    form.view->setObjectName(QStringLiteral("tableView"));
    form.view->setFont(font);
    form.view->setAlternatingRowColors(true);
    form.view->horizontalHeader()->setHighlightSections(false);
    auto* row = new QHBoxLayout;
    // The expanding spacer takes the spare width and pushes the buttons to the right edge.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (const auto& [text, name] : buttons) {
        auto* button = new QPushButton(text, dialog);
        button->setObjectName(QLatin1String(name));
        button->setFont(font);
        // The object name decides which button answers the Enter key: only one named exactly
        // "pbOK" becomes the default.
        button->setDefault(qstrcmp(name, "pbOK") == 0);
        row->addWidget(button);
        form.buttons << button;
    }
    if (gridLayout) {
        // Constructing a layout with the dialog as parent installs it there, so the dialog must
        // not have a layout yet.
        auto* grid = new QGridLayout(dialog);
        grid->addWidget(form.view, 0, 0);
        grid->addLayout(row, 1, 0);
    } else {
        auto* column = new QVBoxLayout(dialog);
        column->addWidget(form.view);
        column->addLayout(row);
    }
    return form;
}

void TableDialogSteps::addLoadSaveMenu(QPushButton* button, const std::function<void()>& load,
                                       const std::function<void()>& save)
{
    // setMenu does not take ownership, so the menu is made a child of the button to be deleted
    // with it.
    auto* menu = new QMenu(button);
    // The callbacks are copied into the connections, which last until the button or action is
    // gone; anything they capture by reference must live as long.
    QObject::connect(menu->addAction(QStringLiteral("Load...")), &QAction::triggered, button, load);
    QObject::connect(menu->addAction(QStringLiteral("Save...")), &QAction::triggered, button, save);
    button->setMenu(menu);
}

// Returns false and leaves value unchanged when the prompt is not accepted.
bool TableDialogSteps::askValue(QWidget* parent, const QString& caption, double& value, const QString& settingsFile)
{
    ValueInputDialog prompt(parent, nullptr, settingsFile);
    prompt.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    prompt.setWindowModality(Qt::ApplicationModal);
    prompt.setWindowTitle(QStringLiteral("Reset value"));
    prompt.label0->setText(caption);
    prompt.le0->setText(QStringLiteral("0"));
    // max() with a minus sign gives the lowest double; numeric_limits::min() would be the smallest
    // positive normal number instead.
    constexpr double kLargest = std::numeric_limits<double>::max();
    prompt.SetRange(-kLargest, kLargest, 1000);
    prompt.le0->selectAll();
    if (prompt.exec() != QDialog::Accepted)
        return false;
    // The text is read with a decimal point whatever the system's locale; text that cannot be
    // converted gives 0.
    value = QLocale::c().toDouble(prompt.le0->text());
    return true;
}

// Starts in the remembered folder without changing it; the result is empty when the person
// cancels.
QString TableDialogSteps::chooseSeriesFileToOpen(QWidget* parent, const QString& settingsFile)
{
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("TableDialogSteps", "Open File"),
                                        LastFolder(settingsFile).path(), QStringLiteral("Series File (*.txt)"));
}

QString TableDialogSteps::chooseSeriesFileToSave(QWidget* parent, const QString& settingsFile)
{
    const QString name = QFileDialog::getSaveFileName(parent, QCoreApplication::translate("TableDialogSteps", "Save File"),
                                                      LastFolder(settingsFile).path(),
                                                      QCoreApplication::translate("TableDialogSteps", "Series Files (*.txt)"));
    // A cancelled dialog gives an empty name, which must not replace the remembered folder.
    if (!name.isEmpty())
        LastFolder(settingsFile).remember(QFileInfo(name).absolutePath());
    return name;
}

bool TableDialogSteps::openChosenFile(QWidget* parent, QFile& file)
{
    const QFileInfo info(file.fileName());
    // Only an existing file without read permission gets the message. A missing file goes on to
    // open(), which then returns false.
    if (info.exists() && !info.isReadable()) {
        showMessageBox(QCoreApplication::translate("TableDialogSteps", "Cannot read the selected file!"), parent);
        return false;
    }
    return file.open(QIODevice::ReadOnly | QIODevice::Text);
}

bool TableDialogSteps::chosenFileWritable(QWidget* parent, const QString& name)
{
    // A name that does not exist yet passes, since saving may create it. The test says nothing
    // about whether its folder accepts new files.
    const QFileInfo info(name);
    if (info.exists() && !info.isWritable()) {
        showMessageBox(QCoreApplication::translate("TableDialogSteps", "The selected file is not writable!"), parent);
        return false;
    }
    return true;
}

TableDialogSteps::FileWrite TableDialogSteps::writeFile(const QString& name, const QByteArray& text)
{
    QFile file(name);
    // Opening already empties an existing file, so after Incomplete the previous content is gone.
    // Without the Text flag the bytes are written as given, with no conversion of line ends.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return FileWrite::NotOpened;
    // write() may only fill QFile's buffer, so an error such as a full disk can first show up in
    // flush(); both must succeed.
    if (file.write(text) != text.size() || !file.flush())
        return FileWrite::Incomplete;
    file.close();
    return FileWrite::Written;
}

// Chooses the report by the outcome: the incomplete text goes into a message box over parent, the
// saved text is shown as information after a full write.
void TableDialogSteps::writeFileAndReport(QWidget* parent, const QString& name, const QByteArray& text,
                                          const QString& incomplete, const QString& saved)
{
    const FileWrite written = writeFile(name, text);
    if (written == FileWrite::Incomplete)
        showMessageBox(incomplete, parent);
    else if (written == FileWrite::Written)
        showInformation(saved);
}
