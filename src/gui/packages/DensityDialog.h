#pragma once

#include "common/XDialog.h"

#include <QList>

class DensityModel;
class QPushButton;
class XBaseTableProxyModel;
class XTableView;

// The editor of the seawater-intrusion package's zone densities NU: a row per zone (ISTRAT 1)
// or for the top, each zeta surface and the bottom; a density series file ("#SERIES") loads and
// saves them. getData holds the rows' values in row order once OK was pressed.
class DensityDialog : public XDialog
{
    Q_OBJECT
public:
    DensityDialog(QWidget* parent, const QList<double>& densities, int istrat, int nsrf);
    ~DensityDialog() override;

    virtual QList<double> getData() const { return m_densities; }
    virtual void UpdateTableModel();
    DensityModel* model() const { return m_model; }

    // The file steps of Load... and Save... without their file prompts: false after the message
    // (nothing happens when the file does not open).
    bool loadFile(const QString& fileName);
    bool saveFile(const QString& fileName);

    XTableView* tableView = nullptr;
    QPushButton* pbMoreActions = nullptr;
    QPushButton* pbSetValue = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    virtual void OKClicked();
    virtual void CancelClicked();
    // Set Value: one density for the selected rows; a cancelled prompt changes nothing.
    virtual void ResetClicked();
    virtual void loadClicked();
    virtual void saveClicked();

private:
    void buildForm();

    QList<double> m_densities;
    int m_istrat;
    int m_nsrf;
    DensityModel* m_model = nullptr;
    XBaseTableProxyModel* m_proxy = nullptr;
};
