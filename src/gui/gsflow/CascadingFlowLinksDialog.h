#pragma once

#include "core/gsflow/GsflowData.h"
#include "gui/gsflow/HruTableDialog.h"

class CascadingFlowLinksModel;
class QKeyEvent;

// The model's cascading flow links (upslope HRU, fraction, downslope HRU, stream segment): add,
// delete, clear, edit, sort for view, load and save "#CascadeFlowLink" files; OK stores the
// links, Cancel drops every change.
class CascadingFlowLinksDialog : public HruTableDialog
{
    Q_OBJECT
public:
    using TableRows = GsflowData::TableRows;

    CascadingFlowLinksDialog(QWidget* parent, const HruModel& hru, QString settingsFile);

    TableRows links() const { return m_links; }
    CascadingFlowLinksModel* linksModel() const;

    QPushButton* pbAddValue = nullptr;
    QPushButton* pbDeleteValue = nullptr;

public slots:
    virtual void AddValueClicked();
    virtual void DeleteValueClicked();
    virtual void ClearValueClicked();
    void tableKeyPressed(QKeyEvent* event);
    void accept() override;

protected:
    HruRowsModel* makeTableModel() override;
    void takeTableRows() override;
    bool readRows(QIODevice& file) override;
    QByteArray fileText() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual bool askYesNo(const QString& question);

private:
    TableRows m_links;
    int m_rowBeforeKey = -1;
};
