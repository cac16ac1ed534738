#pragma once

#include "gui/packages/mnw2/MNW2TableDialog.h"

class MNW2PumpingModel;
class ZModflowPackage;
class QCheckBox;
class QModelIndex;

// The stress-period pumping schedule of one MNW2 well with its Qlimit switch. The
// "#MN2PUMPING" file exchanges what the check box and the table show.
class MNW2PumpingDialog : public MNW2TableDialog
{
    Q_OBJECT

public:
    // `package` (the well's, or any of its model's) is handed on to the concentration editor of
    // the injected water.
    MNW2PumpingDialog(QWidget* parent, const ModelGrid* grid, const ZModflowPackage* package, MNW2Well well,
                      const QString& settingsFile);

    void UpdateTableModel() override;
    QByteArray composeFile() override;
    bool loadFile(const QString& fileName) override;

    QCheckBox* cbQlimit = nullptr;
    MNW2PumpingModel* model() const { return m_model; }

public slots:
    void OKClicked() override;
    void clearClicked() override;
    void QlimitChanged(int state);
    void TableDoubleClickedSlot(const QModelIndex& index);

private:
    void buildWindow();
    // A refusal naming the first line whose period lies outside the model's or repeats one.
    QString refusalOf(const FileText& parts, const QList<MNW2Pumping>& records) const;

    MNW2PumpingModel* m_model = nullptr;
    const ZModflowPackage* m_package = nullptr;
};
