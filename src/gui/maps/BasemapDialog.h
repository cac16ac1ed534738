#pragma once

#include "gui/widgets/XTableStateDialog.h"

#include <QMap>
#include <QString>

class BasemapModel;
class OSMData;
class QPushButton;
class QTableView;
class XBasemapProxyModel;

// "Base Map": the catalogue of tile services in a table. OK replaces the catalogue it is given
// (the map view's) with the table; the list-file buttons save the table as the per-user defaults
// or load them.
class BasemapDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    BasemapDialog(QMap<QString, OSMData>& catalogue, QWidget* parent, QString settingsFile);


    BasemapModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }

    QPushButton* pbSetAsDefault = nullptr;
    QPushButton* pbLoadDefault = nullptr;
    QPushButton* pbAdd = nullptr;
    QPushButton* pbDelete = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void OKClicked();
    void SetAsDefaultClicked();
    void LoadDefaultMapsClicked();
    void AddClicked();
    void DeleteClicked();

private:
    BasemapModel* m_model;
    XBasemapProxyModel* m_proxy;
    QTableView* m_table;
};
