/*
 * Shows one table row per interbed system with the system's layer, and lets the user change the
 * layers one by one or all at once. Edits live in the table until accept has put the cells through
 * the base class's check, which asks cellProblem; then the list is rebuilt from the rows and the
 * change mark is raised. Cancel therefore leaves the list as it was passed in.
 */
#include "gui/packages/sub/SUBLayerAssignmentDialog.h"

#include "core/values/ValueFunctions.h"
#include "gui/widgets/XTableWidget.h"

#include <QInputDialog>
#include <QPushButton>

#include <limits>

SUBLayerAssignmentDialog::SUBLayerAssignmentDialog(QWidget* parent, int layerCount, const ModelChangeMark& changed,
                                             const QList<int>& layers, const QString& heading,
                                             const QString& settingsFile)
    : CheckedTableDialog(parent, settingsFile),
      m_layerCount(layerCount),
      m_changed(changed),
      m_layers(layers),
      m_heading(heading)
{
    m_SettingsGroup = QStringLiteral("Dialogs/LayerAssignmentDialog");
    setWindowTitle(tr("Layer Assignment"));
    resize(316, 347);
    pbSetValue = new QPushButton(tr("&Set Value"), this);
    pbSetValue->setObjectName(QStringLiteral("pbSetValue"));
    buildForm({tr("System #"), heading}, pbSetValue);
    table->setRowCount(m_layers.size());
    for (int row = 0; row < m_layers.size(); ++row)
        setRow(row, {QString::number(m_layers.at(row))});
    // An empty list has no cell that could become current.
    if (!m_layers.isEmpty())
        table->setCurrentCell(0, 0);
    restoreState();
    pbSetValue->setToolTip(tr("Click to set a uniform layer value\nto all interbed systems."));
    pbSetValue->setWhatsThis(pbSetValue->toolTip());
    connect(pbSetValue, &QPushButton::clicked, this, &SUBLayerAssignmentDialog::setvalueClicked);
}

QString SUBLayerAssignmentDialog::cellProblem(int column, const QString& text) const
{
    // A fraction is a number, yet it names no layer.
    const int layer = text.toInt();
    // toInt gives 0 for "2.5", so a fraction passes the number test and fails layer < 1. With 3
    // layers, "4" fails the upper bound.
    if (column == 1
        && (!isValidDouble(text, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max())
            || layer < 1 || layer > layerCount()))
        return tr("%1 must lie between 1 and %2, inclusive.\n\n").arg(m_heading).arg(layerCount());
    return {};
}

void SUBLayerAssignmentDialog::setAllLayers(int layer)
{
    for (int row = 0; row < table->rowCount(); ++row)
        table->setItem(row, 1, new QTableWidgetItem(QString::number(layer)));
}

void SUBLayerAssignmentDialog::setvalueClicked()
{
    bool ok = false;
    // std::max keeps the range valid, 1 to 1, for a layer count of 0.
    const int layer = QInputDialog::getInt(this, m_heading, tr("Enter Value:"), 1, 1, std::max(1, layerCount()), 1, &ok);
    if (ok)
        setAllLayers(layer);
}

void SUBLayerAssignmentDialog::HorizontalHeaderClicked(int column)
{
    if (column == 1 && table->rowCount() > 0)
        setvalueClicked();
}

void SUBLayerAssignmentDialog::accept()
{
    if (!checkAllCells())
        return;
    // Cleared after the check has passed, so a refused OK leaves the list untouched.
    m_layers.clear();
    for (int row = 0; row < table->rowCount(); ++row)
        m_layers << cellText(row, 1).toInt();
    m_changed.raise();
    CheckedTableDialog::accept();
}
