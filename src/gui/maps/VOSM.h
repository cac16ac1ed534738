#pragma once

#include "gui/canvas/VObject.h"

#include <QHash>
#include <QObject>
#include <QString>

class VOSMTile;
class XItem;
class ZOSM;

// The tiles of one web base-map layer on the map: it asks its layer for the tiles that cover
// the view at the layer's zoom level, ring by ring from the centre outward, turns every
// announced tile into a textured quad, and hides or deletes tiles that left the view or belong to
// another zoom level. Up to KeepLimit hidden tiles are kept for reuse.
class VOSM : public QObject, public VObject
{
    Q_OBJECT

public:
    static constexpr int KeepLimit = 50;

    VOSM(XItem* item, ZOSM* layer);
    ~VOSM() override;

    virtual bool UpdateTiles();
    bool Create() override { return Update(false); }
    bool Update(bool render) override;

    void LoadVisibleTiles();
    void ShowTile(int x, int y, int zoom);
    void RemoveStaleTiles();
    void RemoveTiles(bool all);
    void DeleteAllTiles();
    void StopLoading();

    const QHash<QString, VOSMTile*>& tiles() const { return m_tiles; }
    // Tile keys in the order the last loop visited them.
    const QStringList& visitedKeys() const { return m_visited; }

    bool stop = false;
    bool destroying = false;
    bool loading = false;

public slots:
    void CreateVObject(const QString& key);

private:
    // West, south, east and north of the view (with a margin) in degrees; false when a corner
    // does not convert.
    bool viewBounds(double& west, double& south, double& east, double& north) const;
    void hideTile(VOSMTile* tile);
    bool layerSwitchedOn() const;

    ZOSM* m_layer;
    QHash<QString, VOSMTile*> m_tiles;
    QStringList m_visited;
};
