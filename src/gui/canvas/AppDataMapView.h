#pragma once

#include "gui/app/ApplicationMapView.h"

#include <memory>

// The map view the application data holds (ApplicationMapView): made with the session and the
// preferences, its animation output in the working folder's "animation" folder, marked as going
// before it goes. It writes and reads its scales, rotation, camera and animation in the project's
// global-data document as members of the application data were.
class AppDataMapView : public ApplicationMapView
{
public:
    AppDataMapView(ProjectSession& session, const Preferences& preferences);
    ~AppDataMapView() override;

    MapView& view() override;
    RememberedLocations& locations() override;

    void beginProjectClose() override;
    void forgetProject() override;
    void clearProjectObjects() override;
    void endProjectClose() override;

    void writePart(DocumentPart part, QXmlStreamWriter& writer) const override;
    void readPart(DocumentPart part, const QXmlStreamAttributes& attributes) override;
    QString baseMapsText() const override;
    void readBaseMaps(const QString& text) override;
    void startDocument(const QString& workingFolder) override;
    bool takeOwnBaseMapsWhenNone() override;
    void showBackground(const QColor& colour, bool render) override;

private:
    void writeCamera(QXmlStreamWriter& writer) const;
    void readCamera(const QXmlStreamAttributes& attributes);

    std::unique_ptr<MapView> m_view;
};
