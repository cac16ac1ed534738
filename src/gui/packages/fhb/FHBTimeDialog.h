#pragma once

#include "gui/widgets/XDialog.h"

#include <QList>

class FHBTimeModel;
class QKeyEvent;
class QPushButton;
class XBaseTableProxyModel;
class XTableView;
class ZModflowFHBPackage;

// The editor of the flow-and-head boundary's time list BDTIM: a numbered table of the times,
// with rows added and deleted, a series file ("#SERIES") loaded into the table or saved from it.
// OK replaces the package's BDTIM by the table's times in model order; Cancel and a load change
// nothing of the package. For a package that is not FHB the dialog stays empty.
class FHBTimeDialog : public XDialog
{
    Q_OBJECT
public:
    FHBTimeDialog(QWidget* parent, ZModflowFHBPackage* package, const QString& settingsFile);
    ~FHBTimeDialog() override;

    virtual void UpdateTableModel();
    FHBTimeModel* model() const { return m_model; }

    // The file steps of Load... and Save... without their file prompts; false after a message
    // (or when the file does not open).
    bool loadFile(const QString& fileName);
    bool saveFile(const QString& fileName);

    XTableView* tableView = nullptr;
    QPushButton* pbMoreActions = nullptr;
    QPushButton* pbAdd = nullptr;
    QPushButton* pbDelete = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    virtual void OKClicked();
    virtual void CancelClicked();
    virtual void AddClicked();
    virtual void DeleteClicked();
    virtual void loadClicked();
    virtual void saveClicked();
    void keyPressed(QKeyEvent* event);

private:
    ZModflowFHBPackage* m_package = nullptr;
    QList<double> m_times;  // what the table was made from
    FHBTimeModel* m_model = nullptr;
    XBaseTableProxyModel* m_proxy = nullptr;
};
