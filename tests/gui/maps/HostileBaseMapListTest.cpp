// Which servers count as the person's choice: those of their own list of base maps and those they
// type in the base-map dialog, never those a project's list brings, even once the dialog showed
// them and was closed with OK.
#include "gui/canvas/MapView.h"
#include "TileMapProject.h"
#include "support/RecordingInteraction.h"

#include "gui/app/GAppData.h"
#include "gui/maps/BasemapDialog.h"
#include "gui/app/OwnBaseMapList.h"
#include "gui/maps/BasemapModel.h"
#include "core/maps/TileHostConsent.h"

#include <QFile>

#include <optional>

class HostileBaseMapListTest : public TileMapProject
{
protected:
    void SetUp() override
    {
        TileMapProject::SetUp();
        TileHostConsent::shared().reset();
        answers.emplace();  // over the window's own interaction
    }
    void TearDown() override
    {
        answers.reset();
        QFile::remove(OwnBaseMapList::userPath());  // the next window starts without it
        TileMapProject::TearDown();
    }

    // Whether tiles of `url` may be fetched without a question; the question is answered No.
    bool contactedUnasked(const QString& url)
    {
        answers->questions.clear();
        const bool contacted = TileHostConsent::shared().mayContact(url);
        return contacted && answers->questions.isEmpty();
    }

    std::optional<testsupport::RecordingInteraction> answers;  // every question is answered No
};

TEST_F(HostileBaseMapListTest, OnlyTheOwnListAndTypedServersAreThePersonsChoice)
{
    QFile own(OwnBaseMapList::userPath());
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("2\tOwn\thttp://own.example/[z]/[x]/[y].png\t0\t18\t100\t100\towned\t\t\r\n");
    own.close();
    appData.mapView().baseMaps = {{"theirs", baseMapEntry("theirs", "http://theirs.example/{z}/{x}/{y}.png")}};

    EXPECT_EQ(OwnBaseMapList::read().keys(), QStringList{"owned"});
    {
        BasemapDialog dialog(appData.mapView().baseMaps, window.get(), GAppData::settingsFile());
        BasemapModel* model = dialog.model();
        ASSERT_EQ(model->rowCount(), 1);
        ASSERT_EQ(model->entryAt(0).id, "theirs");
        dialog.OKClicked();
    }
    {
        BasemapDialog dialog(appData.mapView().baseMaps, window.get(), GAppData::settingsFile());
        BasemapModel* model = dialog.model();
        model->appendEntry(baseMapEntry("kept", "http://kept.example/{z}/{x}/{y}.png"));
        ASSERT_TRUE(model->setData(model->index(0, BasemapModel::UrlColumn), "http://typed.example/{z}/{x}/{y}.png"));
    }

    const struct {
        const char* url;
        bool chosen;
    } cases[] = {
        {"http://own.example/1/2/3.png", true},
        {"http://typed.example/1/2/3.png", true},
        {"http://theirs.example/1/2/3.png", false},  // shown in the dialog and kept with OK
        {"http://kept.example/1/2/3.png", false},    // a row the person did not type
    };
    for (const auto& c : cases)
        EXPECT_EQ(contactedUnasked(c.url), c.chosen) << c.url;
}
