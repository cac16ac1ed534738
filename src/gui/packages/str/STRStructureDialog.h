#pragma once

#include "gui/widgets/XTableStateDialog.h"

class QCheckBox;
class QKeyEvent;
class QPushButton;
class STRStructureModel;
class STRStructureProxyModel;
class XTableView;
class ZModflowSTRPackage;

// Edits how the stream segments of the loaded period connect (tributaries and the segment each
// diverts from) and whether diversions are simulated, on a copy of the period; OK hands the copy
// and the diversion switch to the package, Cancel leaves the package as it was.
class STRStructureDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    // A package that is not the stream package leaves the dialog empty.
    STRStructureDialog(QWidget* parent, ZModflowSTRPackage* package, const QString& settingsFile);
    ~STRStructureDialog() override;

    virtual void createModel();

    STRStructureModel* model() const { return m_model; }
    STRStructureProxyModel* proxy() const { return m_proxy; }

    QCheckBox* cbSimulateDiversion = nullptr;
    XTableView* tableView = nullptr;
    QPushButton* pbAdd = nullptr;
    QPushButton* pbDelete = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    virtual void OKClicked();
    virtual void CancelClicked();
    virtual void DeleteClicked();
    virtual void AddClicked();
    void keyPressed(QKeyEvent* event);

protected:
    // The question of Delete; tests answer it without a window.
    virtual bool askYesNo(const QString& text);

private:
    void buildForm();

    ZModflowSTRPackage* m_package = nullptr;
    STRStructureModel* m_model = nullptr;
    STRStructureProxyModel* m_proxy = nullptr;
};
