#pragma once

#include "gui/packages/mnw2/MNW2TableDialog.h"

class MNW2NodesModel;
class QComboBox;

// The nodes of one MNW2 well with its node type and loss type. The "#MN2NODE" file exchanges
// what the two boxes and the table show.
class MNW2NodesDialog : public MNW2TableDialog
{
    Q_OBJECT

public:
    MNW2NodesDialog(QWidget* parent, const ModelGrid* grid, MNW2Well well, const QString& settingsFile);

    void UpdateTableModel() override;
    QByteArray composeFile() override;
    bool loadFile(const QString& fileName) override;

    QComboBox* cbNodeType = nullptr;
    QComboBox* cbLosstype = nullptr;
    MNW2NodesModel* model() const { return m_model; }

public slots:
    void OKClicked() override;
    void clearClicked() override;
    void NodeTypeChanged(int);
    void LossTypeChanged(int);

private:
    void buildWindow();
    void applyColumnStates();
    // A refusal of the file's line, or empty when the loaded settings and nodes fit the grid.
    QString refusalOf(const FileText& parts, const QList<MNW2Node>& nodes, int nodeType, int lossType) const;

    MNW2NodesModel* m_model = nullptr;
};
