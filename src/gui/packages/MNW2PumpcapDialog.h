#pragma once

#include "common/XDialog.h"
#include "packages/MNW2Well.h"

class MNW2PumpcapModel;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class XBaseTableProxyModel;
class XTableView;

// The pump capacity of one MNW2 well: the Pumpcap switch, Hlift, LIFTq0, LIFTqmax, HWtol and
// the pump curve. Edits a copy of the well; the caller takes it back with getWell after OK.
// The pump capacity file exchanges what the controls show.
class MNW2PumpcapDialog : public XDialog
{
    Q_OBJECT

public:
    MNW2PumpcapDialog(QWidget* parent, ZModflowData* model, MNW2Well well);
    ~MNW2PumpcapDialog() override;

    MNW2Well getWell() const { return m_well; }

    void saveState() override;
    void restoreState() override;
    virtual void UpdateTableModel();
    // The pump capacity file of what the controls show.
    QByteArray composeFile();
    // False, the controls unchanged, after a message.
    bool loadFile(const QString& fileName);
    void saveFile(const QString& fileName);

    QLabel* labelWellID = nullptr;
    QCheckBox* cbUsePumpCap = nullptr;
    QGroupBox* gbPumpCurve = nullptr;
    QLineEdit* leHlift = nullptr;
    QLineEdit* leHWtol = nullptr;
    QLineEdit* leLiftq0 = nullptr;
    QLineEdit* leLiftqmax = nullptr;
    XTableView* tableView = nullptr;
    QPushButton* pbMoreActions = nullptr;
    QPushButton* pbAdd = nullptr;
    QPushButton* pbDelete = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
    MNW2PumpcapModel* model() const { return m_model; }

public slots:
    virtual void OKClicked();
    virtual void CancelClicked();
    virtual void AddClicked();
    virtual void DeleteClicked();
    virtual void loadClicked();
    virtual void saveClicked();
    virtual void clearClicked();
    void UsePumpCapChanged(int state);
    void keyPressed(QKeyEvent* event);

private:
    void buildWindow();
    void addMenu();
    void showValues();
    bool editorsValid();
    QList<MNW2Well::CurvePoint> committedPairs();

    MNW2Well m_well;
    ZModflowData* m_modelData = nullptr;
    MNW2PumpcapModel* m_model = nullptr;
    XBaseTableProxyModel* m_proxy = nullptr;
};
