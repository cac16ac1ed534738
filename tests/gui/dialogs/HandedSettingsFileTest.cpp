/*
 * Opens each dialog of a table, moves it, cancels it and checks which settings file then holds its
 * window place. The table pairs a name with a factory that needs only a settings path, so both
 * tests loop over unlike dialogs through `XDialog`. Each test reads the settings group from the
 * dialog and clears that group's place in the program's own file before the cancel. Whatever is
 * found there afterwards was therefore written by the dialog under test.
 */
#include "gui/app/GAppData.h"
#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"
#include "gui/dialogs/ClassesDialog.h"
#include "gui/dialogs/ClassificationDialog.h"
#include "gui/dialogs/GenericTwoValuesDialog.h"
#include "gui/dialogs/SaveImageDialog.h"
#include "gui/dialogs/TimeSeriesDialog.h"
#include "gui/maps/AddBaseMapDialog.h"
#include "gui/shapes/GetDataAlongPolylinesDialog.h"
#include "gui/shapes/PolygonDialog.h"
#include "gui/shapes/PolylineDialog.h"
#include "core/shapes/ZShapeCollection.h"
#include "gui/widgets/SelectItemDialog.h"
#include "gui/widgets/TwoValuesInputDialog.h"
#include "gui/widgets/ValueInputDialog.h"
#include "gui/widgets/XNoteDialog.h"
#include "gui/widgets/XQuestionDialog.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using DialogMaker = std::function<std::unique_ptr<XDialog>(const QString& settingsFile)>;

struct Case
{
    const char* name;
    DialogMaker make;
    // Whether the dialog takes its stored place as it is built (some only store theirs).
    bool restores = true;
};

// The arguments are copied into the returned function, so one table entry can build a fresh dialog
// as often as the tests ask. The settings path goes last, so this suits only constructors that
// take it as their final parameter.
template <class Dialog, class... Args>
DialogMaker maker(Args... args)
{
    return [args...](const QString& settingsFile) { return std::make_unique<Dialog>(args..., settingsFile); };
}

// The shapes the shape lists show: none (kept for the program's life, as a package's are).
ZShapeCollection* noShapes()
{
    static auto* shapes = new ZShapeCollection;
    return shapes;
}

// The shape dialogs use their own lambdas, so `noShapes()` runs when a dialog is made and not
// while this table is initialised, before `main`.
const Case kCases[] = {
    {"SaveImageDialog", maker<SaveImageDialog>(static_cast<QWidget*>(nullptr))},
    {"ClassesDialog", maker<ClassesDialog>(static_cast<QWidget*>(nullptr)), false},
    {"ClassificationDialog",
     [](const QString& file) { return std::make_unique<ClassificationDialog>(ClassificationParameters(), nullptr, file); },
     false},
    {"GenericTwoValuesDialog", maker<GenericTwoValuesDialog>(static_cast<QWidget*>(nullptr), QString("Two numbers"))},
    {"TimeSeriesDialog", maker<TimeSeriesDialog>(static_cast<QWidget*>(nullptr), TimeSeries())},
    {"AddBaseMapDialog", maker<AddBaseMapDialog>(static_cast<QWidget*>(nullptr))},
    {"GetDataAlongPolylinesDialog", maker<GetDataAlongPolylinesDialog>(static_cast<QWidget*>(nullptr))},
    {"SelectItemDialog", maker<SelectItemDialog>(static_cast<QWidget*>(nullptr))},
    {"ValueInputDialog",
     maker<ValueInputDialog>(static_cast<QWidget*>(nullptr), static_cast<ZModflowAquiferProperty*>(nullptr))},
    {"TwoValuesInputDialog",
     maker<TwoValuesInputDialog>(static_cast<QWidget*>(nullptr), QList<ZModflowAquiferProperty*>())},
    {"PolygonDialog", [](const QString& file) { return std::make_unique<PolygonDialog>(nullptr, noShapes(), file); }},
    {"PolylineDialog", [](const QString& file) { return std::make_unique<PolylineDialog>(nullptr, noShapes(), file); }},
    {"XQuestionDialog", maker<XQuestionDialog>(static_cast<QWidget*>(nullptr)), false},
    {"XNoteDialog", maker<XNoteDialog>(static_cast<QWidget*>(nullptr))},
};

// One of the two keys is enough. An expected false therefore demands that both position and size
// are absent, while an expected true is met by either.
bool holdsPlace(const QString& settingsFile, const QString& group)
{
    SettingsFile settings(settingsFile);
    return settings.contains(InterfaceSettings::windowPosition, group)
        || settings.contains(InterfaceSettings::windowSize, group);
}

}  // namespace

// Each dialog keeps its place in the settings file its opener hands it, opens there again from
// that file (those that take a stored place), and leaves the program's own file alone.
TEST(HandedSettingsFile, DialogsKeepTheirPlaceInTheFileTheyAreHanded)
{
    for (const Case& c : kCases) {
        // A new directory for each case, so a place stored by one dialog cannot satisfy the check
        // of the next.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString handed = dir.filePath("settings.ini");
        // Both values are needed after the dialog is gone, so they live outside the block that
        // destroys it.
        QString group;
        QPoint moved;
        {
            std::unique_ptr<XDialog> dialog = c.make(handed);
            group = dialog->m_SettingsGroup;
            // Clearing comes before `reject()`, which stores the place. Cleared later, a wrong
            // write to the program's file would be wiped out before the check.
            SettingsFile(GAppData::settingsFile()).remove(InterfaceSettings::windowPosition, group);
            SettingsFile(GAppData::settingsFile()).remove(InterfaceSettings::windowSize, group);
            // The shift is relative and not zero: a dialog at (100, 50) goes to (129, 67). A
            // reopened dialog that ignored its stored place would then be unlikely to match.
            moved = dialog->pos() + QPoint(29, 17);
            dialog->move(moved);
            // Cancel stores the place as OK does, without the checks some dialogs run on OK.
            dialog->reject();
        }
        EXPECT_TRUE(holdsPlace(handed, group)) << c.name << ": stored in the handed file";
        EXPECT_FALSE(holdsPlace(GAppData::settingsFile(), group)) << c.name << ": not in the program's file";
        if (c.restores) {
            // A second object built from the same path can know the position only through the
            // file, as the first one is already destroyed.
            std::unique_ptr<XDialog> reopened = c.make(handed);
            EXPECT_EQ(reopened->pos(), moved) << c.name << ": opens where it was left";
            reopened->reject();
        }
    }
}

// A dialog handed no settings file stores nothing, anywhere.
TEST(HandedSettingsFile, DialogsHandedNoFileKeepNothing)
{
    for (const Case& c : kCases) {
        std::unique_ptr<XDialog> dialog = c.make(QString());
        const QString group = dialog->m_SettingsGroup;
        SettingsFile(GAppData::settingsFile()).remove(InterfaceSettings::windowPosition, group);
        SettingsFile(GAppData::settingsFile()).remove(InterfaceSettings::windowSize, group);
        dialog->move(dialog->pos() + QPoint(11, 13));
        dialog->reject();
        // With an empty path there is no handed file to inspect, so the program's own file is the
        // one place checked.
        EXPECT_FALSE(holdsPlace(GAppData::settingsFile(), group)) << c.name;
    }
}
