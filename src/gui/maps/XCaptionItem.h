#pragma once

#include "gui/tree/XItem.h"

#include <QDateTime>
#include <QString>

class XCaptionFolder;
class XvtkTextRepresentation;
class ZCaptionData;
class vtkTextWidget;

// A caption on the map view: its data, its setting table and the VTK text widget whose frame
// the user drags and resizes. The text's placeholders are filled from the date/time the folder
// hands down (SetDateTime) and from the active model.
class XCaptionItem : public XItem
{
    Q_OBJECT

public:
    // A new caption, named "<text> #n" after the folder's children, shown at once.
    XCaptionItem(XCaptionFolder* folder, const QString& text);
    // A caption stored in the project under the database key `key`.
    XCaptionItem(XCaptionFolder* folder, const QString& key, const QString& text);
    ~XCaptionItem() override;

    QString getClassName() const override { return QStringLiteral("XItem"); }
    void updateObject(bool render) override;
    void showObject(bool render) override;
    void hideObject(bool render) override;
    void showContextMenu() override;
    void showSettings() override;

    void applyOpacity();
    void setDateTime(const QDateTime& when) { m_dateTime = when; }
    QDateTime dateTime() const { return m_dateTime; }
    // The text as last drawn, placeholders replaced.
    QString shownText() const { return m_lastText; }
    bool isCreated() const { return m_bCreated; }

    ZCaptionData* captionData() const { return m_pCaptionData; }
    XCaptionFolder* captionFolder() const { return m_pFolder; }
    XvtkTextRepresentation* representation() const { return m_pRepresentation; }
    vtkTextWidget* textWidget() const { return m_pWidget; }

private:
    void buildSettingTable();
    // Width and height of the text in fractions of the render window; false when unknown.
    bool measureText(const QString& text, double& w, double& h) const;
    void applyTextProperties(const QString& text);
    void applyInteraction();

    XCaptionFolder* m_pFolder;
    ZCaptionData* m_pCaptionData;
    XvtkTextRepresentation* m_pRepresentation = nullptr;
    vtkTextWidget* m_pWidget = nullptr;
    QDateTime m_dateTime;
    QString m_lastText;
};
