#pragma once

#include "gui/widgets/XBaseTableModel.h"

#include <QMap>
#include <QWidget>
#include <QStringList>

class OSMData;

// The catalogue dialog's table: one row per tile service (on state, name, URL, zoom range,
// layer, opacity, guid, comments). It starts from the catalogue it is given (the map view's) and
// goes back into it only through ApplyToCatalogue; it also loads and saves the list files.
class BasemapModel : public XBaseTableModel
{
    Q_OBJECT

public:
    enum Column { StateColumn, NameColumn, UrlColumn, MinZoomColumn, MaxZoomColumn, LayerColumn, OpacityColumn,
                  GuidColumn, CommentsColumn, ColumnCount };

    // The table shows the catalogue's services; ApplyToCatalogue writes the table back into it.
    // Its questions and messages open over `dialog`, the window showing it (its owner); the
    // dialogs it opens keep their place in settingsFile.
    BasemapModel(QMap<QString, OSMData>& catalogue, QWidget* dialog, QString settingsFile);

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void SetColumnTypes() override;
    bool RemoveRow(int row, const QModelIndex& parent = QModelIndex()) override;
    bool SetupModelData() override;
    bool IsValidValue(const QModelIndex&, const QVariant&) override { return true; }

    // Writes the table into the per-user list file; false when that fails.
    virtual bool SaveAsDefault();
    virtual void LoadFromFile(const QString& path);

    // Asks for a new service and appends it.
    void AddMap();
    // Replaces the catalogue with the table.
    void ApplyToCatalogue();
    // Appends a row for the service (status 0).
    void appendEntry(const OSMData& entry);
    OSMData entryAt(int row) const;

    // The tile server of the default entry (a setting).
    static QString& defaultTileServer();

    QStringList commentLines;

private:
    QMap<QString, OSMData>& m_catalogue;
    QWidget* m_dialog;
    QString m_settingsFile;
};
