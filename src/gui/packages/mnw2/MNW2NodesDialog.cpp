/*
 * Lets the user edit the nodes, node type and loss type in m_well and exchange them with a text
 * file. UpdateTableModel puts the nodes into a new MNW2NodesModel, and CommitRows followed by
 * getData brings them back for OK or for saving. The two boxes decide which columns are open, so
 * every new model needs applyColumnStates after it. Loading checks the file's settings and nodes
 * before it changes m_well, the boxes or the table.
 */
#include "gui/packages/mnw2/MNW2NodesDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/SpinBoxDelegate.h"
#include "gui/widgets/XTableView.h"
#include "core/model/ModelGrid.h"
#include "gui/packages/mnw2/MNW2NodesModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextStream>

namespace {

const QString kNodeMarker = QStringLiteral("#MN2NODE");
// Three cell indices plus the ten doubles of MNW2NodesModel::valueFields() make 3 + 10 = 13 values
// per node line; a field added there changes this count too.
constexpr int kNodeFileValues = 13;

// Keeps the spin box range from being inverted: a dimension of 0 would give 1 to 0, and here gives
// 1 to 1.
int gridSize(int size)
{
    return qMax(1, size);
}

}  // namespace

MNW2NodesDialog::MNW2NodesDialog(QWidget* parent, const ModelGrid* grid, MNW2Well well, const QString& settingsFile)
    : MNW2TableDialog(parent, grid, std::move(well), QStringLiteral("Dialogs/MNW2NodesDialog"),
          tr("MNW2 Node Data Files (*.txt)"), settingsFile)
{
    bool waiting = setWaitCursor();
    buildWindow();
    // The boxes are set before UpdateTableModel because it reads them to choose the open columns.
    cbNodeType->setCurrentIndex(m_well.NodeType);
    cbLosstype->setCurrentIndex(m_well.LossType);
    // Cells show numbers from 1, so three layers give a range of 1 to 3. The delegates belong to
    // the view's columns and stay in place when UpdateTableModel swaps the model.
    if (grid) {
        tableView->setItemDelegateForColumn(MNW2NodesModel::LayerColumn,
            new SpinBoxDelegate(1, gridSize(grid->GetNumberOfLayers()), 1, this));
        tableView->setItemDelegateForColumn(MNW2NodesModel::RowColumn,
            new SpinBoxDelegate(1, gridSize(grid->GetNumberOfRows()), 1, this));
        tableView->setItemDelegateForColumn(MNW2NodesModel::ColumnColumn,
            new SpinBoxDelegate(1, gridSize(grid->GetNumberOfColumns()), 1, this));
    }
    UpdateTableModel();
    finishSetUp();
    // The activated signal comes from a user's choice and not from setCurrentIndex, so code that
    // sets a box must refresh the columns itself, as loadFile does through UpdateTableModel.
    connect(cbNodeType, QOverload<int>::of(&QComboBox::activated), this, &MNW2NodesDialog::NodeTypeChanged);
    connect(cbLosstype, QOverload<int>::of(&QComboBox::activated), this, &MNW2NodesDialog::LossTypeChanged);
    restoreWaitCursor(waiting);
}

void MNW2NodesDialog::buildWindow()
{
    setWindowTitle(tr("MNW2 Nodes"));
    resize(823, 572);
    buildTableControls();
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->addWidget(labelWellID, 0, 0);

    auto* boxes = new QHBoxLayout;
    cbNodeType = new QComboBox(this);
    cbNodeType->setMinimumWidth(150);
    // The position of an entry is the stored value: currentIndex goes straight into m_well and the
    // file. By Node must stay 0 and Screen Interval 1, and the loss types below must keep their
    // order from 0 to 4.
    cbNodeType->addItems({tr("By Node"), tr("Screen Interval")});
    cbLosstype = new QComboBox(this);
    cbLosstype->setMinimumWidth(150);
    cbLosstype->addItems({tr("NONE"), tr("THIEM"), tr("SKIN"), tr("GENERAL"), tr("SPECIFYcwc")});
    boxes->addWidget(new QLabel(tr("Node Type:"), this));
    boxes->addWidget(cbNodeType);
    boxes->addItem(new QSpacerItem(13, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    boxes->addWidget(new QLabel(tr("Loss Type:"), this));
    boxes->addWidget(cbLosstype);
    boxes->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(boxes, 1, 0);
    layout->addWidget(tableView, 2, 0);
    layout->addLayout(buttonRow(), 3, 0);
}

// The table is rebuilt from m_well.Nodes, so cell edits not yet copied there are not carried over.
// A new model starts with its columns open, which is why the column states are applied last.
void MNW2NodesDialog::UpdateTableModel()
{
    m_model = new MNW2NodesModel(m_grid, m_well.PPFLAG != 0, m_well.Nodes);
    showTableModel(m_model);
    applyColumnStates();
}

void MNW2NodesDialog::applyColumnStates()
{
    if (!m_model)
        return;
    m_model->ApplyColumnStates(cbNodeType->currentIndex(), cbLosstype->currentIndex());
    tableView->viewport()->update();
}

void MNW2NodesDialog::NodeTypeChanged(int)
{
    applyColumnStates();
}

void MNW2NodesDialog::LossTypeChanged(int)
{
    applyColumnStates();
}

void MNW2NodesDialog::OKClicked()
{
    // CommitRows rebuilds the model's node list from the table cells, so it has to run before
    // getData.
    m_model->CommitRows();
    m_well.Nodes = m_model->getData();
    m_well.NodeType = cbNodeType->currentIndex();
    m_well.LossType = cbLosstype->currentIndex();
    closeAccepted();
}

void MNW2NodesDialog::clearClicked()
{
    // Only the nodes go; the boxes keep their choices, and the empty table takes its column states
    // from them.
    m_well.Nodes.clear();
    UpdateTableModel();
}

QByteArray MNW2NodesDialog::composeFile()
{
    m_model->CommitRows();
    QString text;
    QTextStream out(&text);
    out << kNodeMarker << "\r\n1.0\r\n" << cbNodeType->currentIndex() << "\r\n" << cbLosstype->currentIndex() << "\r\n"
        << "#Layer, Row, Column, Ztop, Zbottom, PP, Rw, Rskin, Kskin, B, C, P, cwc\r\n";
    // Indices are written from 0 as MNW2Node holds them: a row showing 1, 5, 10 is written as 0,
    // 4, 9. The doubles follow in valueFields() order, which loadFile relies on.
    for (const MNW2Node& node : m_model->getData()) {
        QStringList values = {QString::number(node.Layer), QString::number(node.Row), QString::number(node.Column)};
        for (double MNW2Node::*field : MNW2NodesModel::valueFields())
            values << fileNumber(node.*field);
        out << values.join(QStringLiteral(", ")) << "\r\n";
    }
    out.flush();
    return text.toLatin1();
}

QString MNW2NodesDialog::refusalOf(const FileText& parts, const QList<MNW2Node>& nodes, int nodeType,
                                   int lossType) const
{
    // Header value 0 is the "1.0" line, so the node type is value 1 and the loss type value 2;
    // headerLines uses the same positions to name the line in the message.
    if (nodeType != MNW2Well::ByNode && nodeType != MNW2Well::ScreenInterval)
        return tr("Line %1: the node type must be 0 (By Node) or 1 (Screen Interval).").arg(parts.headerLines.value(1));
    if (lossType < MNW2Well::LossNone || lossType > MNW2Well::SpecifyCwc)
        return tr("Line %1: the loss type must be a number from 0 to 4.").arg(parts.headerLines.value(2));
    // Without a grid there are no limits to compare with, so the cell indices are accepted as
    // read.
    if (!m_grid)
        return QString();
    const int layers = m_grid->GetNumberOfLayers();
    const int rows = m_grid->GetNumberOfRows();
    const int columns = m_grid->GetNumberOfColumns();
    for (int i = 0; i < nodes.size(); ++i) {
        const MNW2Node& node = nodes[i];
        // With 3 layers the valid Layer values are 0 to 2. The entry in recordLines at the same
        // position names the file line of the first node that fails.
        if (node.Layer < 0 || node.Layer >= layers || node.Row < 0 || node.Row >= rows || node.Column < 0
            || node.Column >= columns)
            return tr("Line %1: the node lies outside the grid of %2 layers, %3 rows and %4 columns.")
                .arg(parts.recordLines[i])
                .arg(layers)
                .arg(rows)
                .arg(columns);
    }
    return QString();
}

bool MNW2NodesDialog::loadFile(const QString& fileName)
{
    FileText parts;
    if (!readFile(fileName, {kNodeMarker, 3, kNodeFileValues, tr("The selected file does not contain valid data!")}, parts))
        return false;
    QList<MNW2Node> nodes;
    for (const QStringList& values : parts.records) {
        MNW2Node node;
        node.Layer = values[0].toInt();
        node.Row = values[1].toInt();
        node.Column = values[2].toInt();
        // The first three values are the cell, so the doubles run from values[3] to values[12],
        // the last of the 13 requested from readFile.
        int at = 3;
        for (double MNW2Node::*field : MNW2NodesModel::valueFields())
            node.*field = values[at++].toDouble();
        nodes.append(node);
    }
    const int nodeType = parts.header.value(1).toInt();
    const int lossType = parts.header.value(2).toInt();
    const QString refusal = refusalOf(parts, nodes, nodeType, lossType);
    if (!refusal.isEmpty()) {
        showMessageBox(refusal, this);
        return false;
    }
    // Reached only after all checks have passed, so a refused file leaves the dialog as it was.
    // The boxes are set before the table is rebuilt, since the column states come from them.
    m_well.Nodes = nodes;
    m_well.NodeType = nodeType;
    m_well.LossType = lossType;
    cbNodeType->setCurrentIndex(nodeType);
    cbLosstype->setCurrentIndex(lossType);
    UpdateTableModel();
    return true;
}
