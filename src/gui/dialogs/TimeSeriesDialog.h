#pragma once

#include "core/files/TimeSeriesFile.h"
#include "gui/widgets/XDialog.h"

class QKeyEvent;
class QPushButton;
class TimeSeriesModel;
class TimeSeriesProxyModel;
class XMenu;
class XTableView;

// Edits one time series in a two-column table and exchanges it with a series file. OK hands
// back the rows in the order of entry, whatever the order the table is sorted in.
class TimeSeriesDialog : public XDialog
{
    Q_OBJECT
public:
    TimeSeriesDialog(QWidget* parent, const TimeSeries& series, QString settingsFile);
    ~TimeSeriesDialog() override;

    // The edited series; read it after exec() returned Accepted.
    TimeSeries getData() const { return m_Series; }

    TimeSeriesModel* model() const { return m_Model; }
    TimeSeriesProxyModel* proxy() const { return m_Proxy; }

    XTableView* tableView = nullptr;
    QPushButton* pbMoreActions = nullptr;
    QPushButton* pbAdd = nullptr;
    QPushButton* pbDelete = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
    XMenu* moreActionsMenu = nullptr;

    virtual void UpdateTableModel();

public slots:
    virtual void OKClicked();
    virtual void CancelClicked();
    virtual void AddClicked();
    virtual void DeleteClicked();
    virtual void loadClicked();
    virtual void saveClicked();
    virtual void clearClicked();
    void keyPressed(QKeyEvent* event);

protected:
    virtual QString openFileName();
    virtual QString saveFileName();
    // A question with the buttons Yes and No; true on Yes.
    virtual bool askYesNo(const QString& text);

private:
    void setupForm();
    void buildMoreActionsMenu();
    // Turns the table into the model's series; false (after naming the first row that lacks a
    // valid time or value, and selecting it) when a row other than the last one is incomplete.
    bool updateDataOrShowIncompleteRow();

    TimeSeries m_Series;
    TimeSeriesModel* m_Model = nullptr;
    TimeSeriesProxyModel* m_Proxy = nullptr;
};
