#pragma once

#include "common/XDialog.h"

#include <QList>
#include <QString>

class BDTimeSeriesModel;
class QPushButton;
class XBaseTableProxyModel;
class XTableView;

// The editor of one flow-and-head boundary series: a value for each time of BDTIM, set singly or
// for the selected rows at once, loaded from a series file ("#SERIES") or saved to one. It works
// on the lists it is given; getData holds the values once OK was pressed.
class BDTimeSeriesDialog : public XDialog
{
    Q_OBJECT
public:
    // boundaryType 1 specified head, 2 specified flow; one value per time.
    BDTimeSeriesDialog(QWidget* parent, int boundaryType, const QList<double>& times, const QList<double>& values,
                       const QString& valueLabel);
    ~BDTimeSeriesDialog() override;

    virtual void UpdateTableModel();
    virtual QList<double> getData() const { return m_values; }
    BDTimeSeriesModel* model() const { return m_model; }

    // The file steps of Load... and Save... without their file prompts; false after a message
    // (or when the file does not open).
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
    // Set Value: one value for the selected rows; a cancelled prompt changes nothing.
    virtual void ResetClicked();
    virtual void loadClicked();
    virtual void saveClicked();

private:
    QList<double> m_times;
    QList<double> m_values;
    QString m_valueLabel;
    BDTimeSeriesModel* m_model = nullptr;
    XBaseTableProxyModel* m_proxy = nullptr;
};
