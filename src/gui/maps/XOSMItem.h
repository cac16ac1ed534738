#pragma once

#include "gui/tree/XItem.h"

class OSMData;
class VOSM;
class XOSMFolder;
class ZOSM;

// A web base-map layer in the table of contents: it owns the layer, its tiles' visual and the
// setting and property tables, and keeps the layer's catalogue entry in step with its state.
class XOSMItem : public XItem
{
    Q_OBJECT

public:
    // A new layer from a catalogue entry.
    XOSMItem(XOSMFolder* folder, const OSMData& entry);
    // The layer stored in the project under the database key `key`.
    XOSMItem(XOSMFolder* folder, const QString& key, const QString& text);
    ~XOSMItem() override;

    QString getClassName() const override { return QStringLiteral("XOSMItem"); }
    void updateObject(bool render) override;
    void showObject(bool render) override;
    void hideObject(bool render) override;
    void setVisible(bool on, bool render) override;
    void showSettings() override;
    void showContextMenu() override;
    void Update() override { updateObject(true); }
    // Leaving the tree takes the layer out of the project: its catalogue entry's state becomes 0.
    bool removeDataFromDatabase() override;

    ZOSM* layer() const { return m_layer; }
    VOSM* tiles() const { return m_tiles; }
    const QString& layerId() const { return m_layerId; }
    bool isCreated() const { return m_bCreated; }
    // The layer's entry of the application's catalogue, or null.
    OSMData* catalogueEntry() const;
    // Drops the drawn tiles and the memory cache and loads the layer again.
    void reloadTiles();

public slots:
    void clearCachedMapTiles();

private:
    // The project is being closed: the tiles are left alone.
    bool isClosing() const;
    void createTables();
    void watchTileAvailability();
    // Tells of tiles that could not be loaded in the status bar's notice and in the layer's tree
    // entry, or takes both away.
    void showTileAvailability(bool unavailable);
    // The layer wanted tiles of a server the person did not choose: asks them, and on Yes
    // draws the layer again.
    void askAboutHost(const QString& host);

    ZOSM* m_layer = nullptr;
    VOSM* m_tiles = nullptr;
    QString m_layerId;
};
