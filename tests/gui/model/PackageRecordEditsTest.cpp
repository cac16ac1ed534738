// The interface's record editors by kind: an installed editor gets every cell edit and shape
// edit of its kind's packages, a section window is redrawn only after an accepted edit, and a
// kind without one edits through the package's own operations.
#include "core/model/PackageKindTable.h"
#include "core/model/PackageSections.h"
#include "core/model/PackageShapes.h"
#include "gui/model/PackageRecordEdits.h"
#include "support/InertPackage.h"

#include <QStringList>

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The editors are kept per kind, so the tests install them under this one and the package below
// reports the same kind through its data type.
constexpr PackageKind kKind = PackageKind::GAGE;

// A package of the kind that records which of its own edit operations ran.
class OwnEditsPackage : public testsupport::InertPackage, public PackageSections, public PackageShapes
{
public:
    OwnEditsPackage() { m_Type = PackageKindTable::info(kKind).dataType; }

    void EditCurrentCell() override { calls << QStringLiteral("current"); }
    void EditRowSectionCell(const std::function<void()>& redraw, int layer, int row, int column) override
    {
        calls << QStringLiteral("row %1 %2 %3").arg(layer).arg(row).arg(column);
        // The redraw is empty when the caller gave none, and calling an empty std::function
        // throws.
        if (redraw)
            redraw();
    }
    void EditColumnSectionCell(const std::function<void()>& redraw, int layer, int row, int column) override
    {
        calls << QStringLiteral("column %1 %2 %3").arg(layer).arg(row).arg(column);
        if (redraw)
            redraw();
    }
    void Reset() override { calls << QStringLiteral("reset"); }
    void EditPolygonData() override { calls << QStringLiteral("polygon"); }
    void EditPolylineVertexData() override { calls << QStringLiteral("vertex"); }

    QStringList calls;
};

class PackageRecordEditsTest : public ::testing::Test
{
protected:
    ~PackageRecordEditsTest() override
    {
        // The editors outlive a test, and those set here capture its local variables by reference.
        // Clearing them in the destructor happens after a failed assertion too and leaves the kind
        // without an editor, as the test of the package's own operations needs.
        PackageRecordEdits::set(kKind, {});
        PackageRecordEdits::setShapeEditor(kKind, {});
    }

    OwnEditsPackage package;
    // The window the edit is handed: the editor's dialogs open over it.
    QWidget window;
};

// One edit and what it should lead to: accepted is the installed editor's answer, redrawn whether
// the redraw callback then runs.
struct PlaceCase {
    CellEditPlace place;
    bool accepted;
    bool redrawn;
    const char* ownCall;  // the package's own operation without an editor
};

// The current cell and the reset are accepted and still expect no redraw: only a section place has
// a window to redraw. The numbers in the texts are the layer, row and column the tests pass.
const PlaceCase kPlaces[] = {
    {CellEditPlace::CurrentCell, true, false, "current"},
    {CellEditPlace::RowSection, true, true, "row 1 2 3"},
    {CellEditPlace::RowSection, false, false, "row 1 2 3"},
    {CellEditPlace::ColumnSection, true, true, "column 1 2 3"},
    {CellEditPlace::ColumnSection, false, false, "column 1 2 3"},
    {CellEditPlace::Reset, true, false, "reset"},
};

TEST_F(PackageRecordEditsTest, TheKindsEditorGetsTheEditAndASectionIsRedrawnOnlyWhenAccepted)
{
    for (const PlaceCase& c : kPlaces) {
        SCOPED_TRACE(c.ownCall);
        QList<int> seen;
        // Set anew in each pass, so the editor that refers to the previous pass's c and seen is
        // replaced before the next edit.
        PackageRecordEdits::set(kKind, [&](ZModflowPackage& edited, CellEditPlace place, int layer, int row,
                                           int column, QWidget* over) {
            EXPECT_EQ(&edited, &package);
            EXPECT_EQ(place, c.place);
            EXPECT_EQ(over, &window);
            // Kept outside the editor, since the checks in its body would pass unnoticed if it
            // were not called.
            seen = {layer, row, column};
            return c.accepted;
        });
        bool redrawn = false;
        PackageRecordEdits::edit(package, c.place, 1, 2, 3, &window, [&redrawn] { redrawn = true; });
        EXPECT_EQ(seen, QList<int>({1, 2, 3}));
        EXPECT_EQ(redrawn, c.redrawn);
        EXPECT_TRUE(package.calls.isEmpty()) << "the package's own operation is not run";
    }
}

TEST_F(PackageRecordEditsTest, AKindWithoutAnEditorEditsThroughThePackage)
{
    for (const PlaceCase& c : kPlaces) {
        package.calls.clear();
        PackageRecordEdits::edit(package, c.place, 1, 2, 3, &window);
        EXPECT_EQ(package.calls, QStringList({c.ownCall}));
    }
    package.calls.clear();
    // True means the polygon, false the polyline vertex.
    PackageRecordEdits::editShape(package, true, &window);
    PackageRecordEdits::editShape(package, false, &window);
    EXPECT_EQ(package.calls, QStringList({"polygon", "vertex"}));
}

TEST_F(PackageRecordEditsTest, TheKindsShapeEditorGetsThePolygonOrTheVertex)
{
    // The list proves that both calls arrived, in order; the package's own calls must stay empty.
    QList<bool> polygons;
    PackageRecordEdits::setShapeEditor(kKind, [&](ZModflowPackage& edited, bool polygon, QWidget* over) {
        EXPECT_EQ(&edited, &package);
        EXPECT_EQ(over, &window);
        polygons << polygon;
        return true;
    });
    PackageRecordEdits::editShape(package, true, &window);
    PackageRecordEdits::editShape(package, false, &window);
    EXPECT_EQ(polygons, QList<bool>({true, false}));
    EXPECT_TRUE(package.calls.isEmpty());
}

}  // namespace
