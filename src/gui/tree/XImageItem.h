#pragma once

#include "gui/tree/XItem.h"

#include <functional>

class XImageFolder;
class ZImageData;

// A picture laid over the map view, drawn by the item's on-map legend: the legend image is the
// picture itself. It has no visual object and no property table.
class XImageItem : public XItem
{
    Q_OBJECT

public:
    // A new overlay: asks for the picture file (the item stays unloaded when none was read).
    XImageItem(XImageFolder* folder, const QString& text);
    // An overlay stored in the project under the database key `key`.
    XImageItem(XImageFolder* folder, const QString& key, const QString& text);
    ~XImageItem() override;

    QString getClassName() const override { return QStringLiteral("XImageItem"); }
    void updateObject(bool) override;
    void showObject(bool render) override;
    void hideObject(bool render) override;
    void showContextMenu() override;
    void showSettings() override;
    bool updateLegendImage() override;

    bool isLoaded() const { return m_bLoaded; }
    ZImageData* imageData() const { return m_pImageData; }

    // The open-file dialog of a new overlay, starting in startFolder; tests replace it.
    static std::function<QString(QWidget* window, const QString& startFolder)>& imageFileChooser();

private:
    void buildSettingTable();

    ZImageData* m_pImageData;
    bool m_bLoaded = false;
};
