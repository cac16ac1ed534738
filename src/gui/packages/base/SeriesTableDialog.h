#pragma once

#include "gui/widgets/XDialog.h"

#include <QList>
#include <QString>

class QPushButton;
class XBaseTableModel;
class XBaseTableProxyModel;
class XTableView;

// Base of the dialogs that edit one list of values, a table row each, and exchange it with a
// series file in its one-value form ("#SERIES" as the first word): the form (More Actions, Set
// Value, OK, Cancel), Set Value for the selected rows, Load... and Save.... getData holds the
// rows' values in model order once OK was pressed. A derived dialog makes its table model and
// calls finishSetUp at the end of its constructor.
class SeriesTableDialog : public XDialog
{
    Q_OBJECT
public:
    ~SeriesTableDialog() override;

    virtual QList<double> getData() const { return m_values; }
    virtual void UpdateTableModel();

    // The file steps of Load... and Save... without their file prompts: false after the message
    // (or when the file does not open). A load fills every row, those the file lacks with 0.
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
    // One value for the selected rows; a cancelled prompt changes nothing.
    virtual void ResetClicked();
    virtual void loadClicked();
    virtual void saveClicked();

protected:
    SeriesTableDialog(QWidget* parent, const QList<double>& values, const QString& className, const QString& title,
                      const QString& settingsFile);
    // The table, the Set Value tip and the connections, once the derived members are set.
    void finishSetUp(const QString& setValueTip);

    virtual XBaseTableModel* makeModel() const = 0;
    // The rows' values in model order (a text that is not a number gives 0).
    virtual QList<double> rowValues() = 0;
    virtual void setRowValue(int row, double value) = 0;
    virtual int rowCountForValues() const = 0;
    virtual QString valuePrompt() const = 0;
    virtual QString notASeriesFileMessage() const = 0;

    QList<double> m_values;
    XBaseTableModel* m_tableModel = nullptr;
    XBaseTableProxyModel* m_proxy = nullptr;
};
