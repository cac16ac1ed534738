/*
 * Exercises the object tree and its docks the way a user does, through clicks, key presses,
 * context menus and answered message boxes, and checks the effect on the items' data. Removal
 * works on the tree's current item, so tests select one first. A MessageBoxAnswer is created
 * before the call that opens the box and read afterwards, because the box blocks that call. After
 * reopen the tests look items up anew, since earlier pointers belong to the tree that was
 * replaced. Two plain tests cover numbering and the overlay document without a tree.
 */
#include "TreeTestSupport.h"

#include "gui/app/InterfaceGlobals.h"
#include "core/storage/ZDatabase.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/app/XUpdateTimer.h"
#include "gui/maps/XCaptionFolder.h"
#include "gui/maps/XOSMFolder.h"
#include "gui/widgets/XSliderControl.h"
#include "core/tree/ItemNaming.h"
#include "gui/tree/XImageFolder.h"
#include "gui/tree/XImageItem.h"
#include "gui/tree/XImageSettingTable.h"
#include "gui/tree/XObjectDockWindow.h"
#include "gui/tree/XObjectList.h"
#include "gui/tree/XPropertyDockWindow.h"
#include "gui/tree/XSettingDockWindow.h"
#include "gui/tree/XViewFolder.h"
#include "gui/tree/XViewItem.h"
#include "core/tree/ZImageData.h"
#include "core/tree/ZViewData.h"

#include <QTest>

namespace {

// Yields null when the child is not an image item.
XImageItem* imageAt(XItem* folder, int i) { return dynamic_cast<XImageItem*>(XItem::fromTreeItem(folder->child(i))); }

}  // namespace

// The new child is already the last entry of the list, so numbering starts at the list's length
// and moves up past taken names. With View #1, View #3 and View the length is 3, number 3 is
// taken, and the result is View #4; the gap at 2 is not filled.
TEST(ItemNaming, NumbersAfterTheChildCountSkippingTakenNames)
{
    struct Case {
        QStringList children;
        QString expected;
    } cases[] = {
        {{"View"}, "View #1"},
        {{"View #1", "View #3", "View"}, "View #4"},
        {{"Image #2", "Image"}, "Image #3"},
        {{"View #2", "View"}, "View #3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberedChildName(c.children.last(), c.children), c.expected) << c.children.join(",").toStdString();
}

TEST_F(TreeFixture, TreeHoldsTheSevenFoldersInOrder)
{
    QStringList texts;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i)
        texts << tree()->topLevelItem(i)->text(0);
    EXPECT_EQ(texts, (QStringList{"Views", "Captions", "Image Overlays", "Raster Maps", "Base Maps", "Shapefiles", "Models"}));
    EXPECT_EQ(imageFolder()->getDepth(), 1);
    // The starting states differ: views begin unchecked, image overlays checked.
    EXPECT_FALSE(viewFolder()->isOn());
    EXPECT_TRUE(imageFolder()->isOn());
}

TEST_F(TreeFixture, TheViewFolderFoundWithoutATreeIsThatOfTheLivingTree)
{
    EXPECT_EQ(XViewFolder::instance(), tree()->folderOfType("View"));
    // Destroying the window destroys the tree with its folders, so the instance must turn null
    // before new docks supply another folder.
    window.reset();
    EXPECT_EQ(XViewFolder::instance(), nullptr) << "none is left pointing into the removed tree";
    buildDocks();
    EXPECT_EQ(XViewFolder::instance(), tree()->folderOfType("View"));
}

TEST_F(TreeFixture, OverlayNamesFollowTheChildCount)
{
    const QString png = makeImage("a.png", "PNG");
    addImage(png);
    addImage(png);
    EXPECT_EQ(childTexts(imageFolder()), (QStringList{"Image #1", "Image #2"}));
    // removeObject acts on the current item, so the first image is selected beforehand.
    tree()->setCurrentItem(imageFolder()->child(0));
    {
        MessageBoxAnswer yes("&Yes");
        tree()->removeObject();
        EXPECT_EQ(yes.text(), "Do you want to remove the selected item?");
    }
    // One image is left, so the new one is the second child and would be number 2. That name is
    // taken by the survivor, hence Image #3.
    addImage(png);
    EXPECT_EQ(childTexts(imageFolder()), (QStringList{"Image #2", "Image #3"}));
}

TEST_F(TreeFixture, ImagesOfEveryOfferedFormatLoad)
{
    for (const char* format : {"PNG", "JPG", "TIFF", "BMP"}) {
        // The picture is deliberately not square, so swapped width and height would show in the
        // size check.
        const QString path = makeImage(QString("picture.%1").arg(QString(format).toLower()), format, QSize(33, 21));
        XImageItem* item = dynamic_cast<XImageItem*>(addImage(path));
        ASSERT_NE(item, nullptr) << format;
        EXPECT_EQ(item->imageData()->m_LogoData.image.size(), QSize(33, 21)) << format;
        EXPECT_EQ(item->imageData()->m_qsDescription, path);
        EXPECT_TRUE(item->isOn());
    }
}

TEST_F(TreeFixture, UnreadableOrCancelledPictureAddsNothing)
{
    const QString broken = dir.filePath("broken.png");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    // Closed before loading, so the bytes are on disk and the reader fails on their content.
    file.close();
    {
        MessageBoxAnswer ok("OK");
        EXPECT_EQ(addImage(broken), nullptr);
        EXPECT_TRUE(ok.text().startsWith(QString("The picture \"%1\" could not be read: ").arg(broken)))
            << ok.text().toStdString();
        EXPECT_GT(ok.text().size(), broken.size() + 30) << "with the reader's reason";
    }
    EXPECT_EQ(addImage(QString()), nullptr);
    EXPECT_EQ(imageFolder()->childCount(), 0);
}

TEST_F(TreeFixture, DocksShowTheClickedItemsTables)
{
    XImageItem* item = dynamic_cast<XImageItem*>(addImage(makeImage("a.png", "PNG")));
    ASSERT_NE(item, nullptr);
    clickItem(imageFolder());
    EXPECT_EQ(settings->currentWidget(), settings->defaultTable());
    // A folder has no tables of its own, so both docks fall back to their default table.
    EXPECT_EQ(properties->currentWidget(), properties->defaultTable());
    clickItem(item);
    EXPECT_EQ(settings->currentWidget(), item->settingTable());
    EXPECT_TRUE(item->settingTable()->isVisible());
    // An overlay brings a setting table but no property table, so this dock stays on its default.
    EXPECT_EQ(properties->currentWidget(), properties->defaultTable());
    EXPECT_EQ(settings->defaultTable()->horizontalHeaderItem(0)->text(), "Setting");
    EXPECT_EQ(properties->defaultTable()->horizontalHeaderItem(0)->text(), "Property");

    // Unchecking with the keyboard hides the overlay and empties the docks.
    pressKey(item, Qt::Key_Space);
    EXPECT_FALSE(item->isOn());
    EXPECT_FALSE(item->imageData()->m_bVisible);
    EXPECT_EQ(settings->currentWidget(), settings->defaultTable());
    settings->setWidget(nullptr);
    EXPECT_EQ(settings->currentWidget(), settings->defaultTable());
}

// An overlay is drawn when its own box and its folder's box are both checked. Unchecking the
// folder leaves the item's box alone but clears m_bVisible and the logo's isOn; checking the
// folder again brings the overlay back without touching the item.
TEST_F(TreeFixture, FolderCheckGovernsItsOverlays)
{
    XImageItem* item = dynamic_cast<XImageItem*>(addImage(makeImage("a.png", "PNG")));
    ASSERT_NE(item, nullptr);
    pressKey(imageFolder(), Qt::Key_Space);
    EXPECT_FALSE(imageFolder()->isOn());
    EXPECT_TRUE(item->isOn());
    EXPECT_FALSE(item->imageData()->m_bVisible);
    EXPECT_FALSE(item->imageData()->m_LogoData.isOn);

    pressKey(item, Qt::Key_Space);  // off
    pressKey(item, Qt::Key_Space);  // on again, under an unchecked folder
    // The item's own box is checked again, but the folder is still off, so it stays hidden.
    EXPECT_TRUE(item->isOn());
    EXPECT_FALSE(item->imageData()->m_bVisible);

    pressKey(imageFolder(), Qt::Key_Space);
    EXPECT_TRUE(item->imageData()->m_bVisible);
    EXPECT_TRUE(item->imageData()->m_LogoData.isOn);
}

// Menus depend on the number and position of children. An empty folder offers just the adding
// entry. With two images the first can only move down and the second only up. Passing an entry's
// text to menuTexts also chooses that entry.
TEST_F(TreeFixture, MenusOfFoldersAndItems)
{
    EXPECT_EQ(menuTexts([&] { imageFolder()->showContextMenu(); }), QStringList{"Add Image..."});
    EXPECT_EQ(menuTexts([&] { viewFolder()->showContextMenu(); }), QStringList{"Add Current View..."});
    const QString png = makeImage("a.png", "PNG");
    addImage(png);
    addImage(png);
    EXPECT_EQ(menuTexts([&] { imageFolder()->showContextMenu(); }),
              (QStringList{"Add Image...", "Show All Items", "Hide All Items", "Remove All Items"}));
    EXPECT_EQ(menuTexts([&] { imageAt(imageFolder(), 0)->showContextMenu(); }), (QStringList{"Remove Item", "Move Down"}));
    EXPECT_EQ(menuTexts([&] { imageAt(imageFolder(), 1)->showContextMenu(); }), (QStringList{"Remove Item", "Move Up"}));

    menuTexts([&] { imageFolder()->showContextMenu(); }, "Hide All Items");
    EXPECT_FALSE(imageAt(imageFolder(), 0)->isOn());
    EXPECT_FALSE(imageAt(imageFolder(), 1)->imageData()->m_bVisible);
    // Hiding the children unchecks their boxes, not the folder's, so they can be shown again from
    // the same menu.
    EXPECT_TRUE(imageFolder()->isOn());
    menuTexts([&] { imageFolder()->showContextMenu(); }, "Show All Items");
    EXPECT_TRUE(imageAt(imageFolder(), 0)->isOn());
    EXPECT_TRUE(imageAt(imageFolder(), 1)->imageData()->m_bVisible);
}

TEST_F(TreeFixture, MovingEntries)
{
    const QString png = makeImage("a.png", "PNG");
    addImage(png);
    addImage(png);
    addImage(png);
    // Moves past either end are refused with false and leave the order unchanged.
    EXPECT_FALSE(imageAt(imageFolder(), 0)->moveUp());
    EXPECT_FALSE(imageAt(imageFolder(), 2)->moveDown());
    EXPECT_EQ(childTexts(imageFolder()), (QStringList{"Image #1", "Image #2", "Image #3"}));
    menuTexts([&] { imageAt(imageFolder(), 0)->showContextMenu(); }, "Move Down");
    EXPECT_EQ(childTexts(imageFolder()), (QStringList{"Image #2", "Image #1", "Image #3"}));
    // The moved item stays the current one, so a further command acts on the item the user just
    // moved.
    EXPECT_EQ(tree()->currentItem()->text(0), "Image #1");
    // Folders move among the top-level items in the same way: Image Overlays goes from index 2 to
    // 3. It is moved back before reopening, so just the changed order of the images is tested
    // there.
    EXPECT_TRUE(imageFolder()->moveDown());
    EXPECT_EQ(tree()->topLevelItem(3), imageFolder());
    EXPECT_TRUE(imageFolder()->moveUp());

    reopen();
    EXPECT_EQ(childTexts(imageFolder()), (QStringList{"Image #2", "Image #1", "Image #3"}));
}

TEST_F(TreeFixture, SavedStatesComeBackAfterReopening)
{
    const QString png = makeImage("a.png", "PNG", QSize(17, 9));
    addImage(png);
    addImage(png);
    XImageItem* second = imageAt(imageFolder(), 1);
    // Written straight into the item's data, so the value must be picked up from there when the
    // project is stored.
    second->imageData()->m_LogoData.p1 = ZPoint2D(70, 90);
    pressKey(second, Qt::Key_Space);
    ASSERT_FALSE(second->imageData()->m_bVisible);

    reopen();
    ASSERT_EQ(childTexts(imageFolder()), (QStringList{"Image #1", "Image #2"}));
    // Both items are fetched again, because the earlier pointer belongs to the tree from before
    // reopening.
    XImageItem* first = imageAt(imageFolder(), 0);
    second = imageAt(imageFolder(), 1);
    EXPECT_TRUE(first->isOn());
    EXPECT_TRUE(first->imageData()->m_bVisible);
    EXPECT_FALSE(second->isOn());
    EXPECT_FALSE(second->imageData()->m_bVisible);
    EXPECT_FALSE(second->imageData()->m_LogoData.isOn);
    EXPECT_EQ(second->imageData()->m_LogoData.p1, ZPoint2D(70, 90));
    EXPECT_EQ(second->imageData()->m_LogoData.image.size(), QSize(17, 9));
    EXPECT_EQ(second->imageData()->m_qsDescription, png);
}

// The folders keep their expanded and on states in the states the tree is given (the project's
// global data writes those), each in its own slot, and take them back from there.
TEST_F(TreeFixture, FoldersRecordAndRestoreTheirStatesInTheTreesFolderStates)
{
    // The addresses are compared: the tree must work on the application's own states, not on a
    // copy, for the writes below to be seen in both directions.
    ASSERT_EQ(tree()->folderStates(), &app->folderStates);
    imageFolder()->setExpanded(true);
    imageFolder()->setVisible(true, false);
    viewFolder()->setExpanded(false);
    // Slot 5 belongs to the image folder and slot 7 to the view folder.
    EXPECT_TRUE(app->folderStates.open[5]);
    EXPECT_TRUE(app->folderStates.on[5]);
    EXPECT_FALSE(app->folderStates.open[7]);
    imageFolder()->setExpanded(false);
    imageFolder()->setVisible(false, false);
    EXPECT_FALSE(app->folderStates.open[5]);
    EXPECT_FALSE(app->folderStates.on[5]);

    // The states are now changed behind the tree's back, to the opposite of what the folders show,
    // so the checks can pass only if restoring really applies them.
    app->folderStates.open[5] = true;
    app->folderStates.on[5] = true;
    app->folderStates.open[7] = true;
    tree()->restoreFolderStates();
    EXPECT_TRUE(imageFolder()->isExpanded());
    EXPECT_TRUE(imageFolder()->isOn());
    EXPECT_TRUE(viewFolder()->isExpanded());
}

TEST_F(TreeFixture, RemovalLeavesTheFileWithTheNextSaveAndNothingElse)
{
    const QString png = makeImage("a.png", "PNG");
    addImage(png);
    addImage(png);
    addImage(png);
    viewFolder()->AddXItem();
    ASSERT_EQ(viewFolder()->childCount(), 1);
    {
        ZDatabase database(project);
        // A stored row that belongs to a model and to no item in this tree. Removing overlays must
        // not take it along.
        ASSERT_TRUE(database.replaceModelData(ZDatabase::ModelDataTable, "model-1", "model-1_head", "MDT", "Head",
                                              0, 0, 0, QByteArray("kept")));
    }
    ASSERT_TRUE(save());

    tree()->setCurrentItem(imageFolder()->child(1));
    {
        MessageBoxAnswer no("&No");
        tree()->removeObject();
    }
    EXPECT_EQ(imageFolder()->childCount(), 3);
    // Selected again after the refused removal, so the second attempt aims at the same item, Image
    // #2.
    tree()->setCurrentItem(imageFolder()->child(1));
    {
        MessageBoxAnswer yes("&Yes");
        tree()->removeObject();
    }
    reopen();
    EXPECT_EQ(childTexts(imageFolder()), (QStringList{"Image #1", "Image #3"}));
    EXPECT_EQ(childTexts(viewFolder()), QStringList{"View #1"});
    // The row is read through a new database object, from the project file as it stands after the
    // removal.
    ZDatabase database(project);
    QByteArray kept;
    EXPECT_TRUE(database.readModelData(ZDatabase::ModelDataTable, "model-1_head", kept));
    EXPECT_EQ(kept, QByteArray("kept"));

    {
        MessageBoxAnswer yes("&Yes");
        imageFolder()->removeAllObjects();
    }
    EXPECT_EQ(imageFolder()->childCount(), 0);
    reopen();
    EXPECT_EQ(imageFolder()->childCount(), 0);
    // Clearing the image folder leaves the view alone, although both kinds of object are kept in
    // the same project file.
    EXPECT_EQ(viewFolder()->childCount(), 1);
}

TEST_F(TreeFixture, LegendListsAtMostFortyShownChildren)
{
    // A plain item that carries its own data object, which gives updateLegendImage a title to read
    // and a place to put the image.
    struct LegendItem : XItem {
        LegendItem(QTreeWidget* tree, const QString& text) : XItem(tree, text) { m_pData = &data; }
        ZObjectData data;
    };
    for (const QString& title : {QString("Legend"), QString("  ")}) {
        // A local item: its destructor takes it out of the tree at the end of each round, so the
        // second title starts without the first owner.
        LegendItem owner(tree(), "Owner");
        owner.data.m_qsDisplayName = title;
        owner.setOn(true);
        for (int i = 0; i < 45; ++i)
            (new XItem(&owner, QString("child %1").arg(i)))->setOn(true);
        ASSERT_TRUE(owner.updateLegendImage());
        const int titleHeight = title.trimmed().isEmpty() ? 0 : 30;
        // At most 40 of the 45 children get a row. With a title the height is 2 * (22 * 40 + 5 +
        // 30) = 1830 pixels; a title of blanks adds nothing, which gives 2 * 885 = 1770.
        EXPECT_EQ(owner.data.m_LogoData.image.height(), 2 * (22 * 40 + 5 + titleHeight));
        EXPECT_EQ(owner.data.m_LogoData.image.width(), 2 * 10 * 15);
        // The limit of forty applies to the picture alone; counting and listing still see all 45
        // children.
        EXPECT_EQ(owner.getChildCount(true), 45);
        EXPECT_EQ(owner.getChildItems(true).size(), 45);
        XItem* last = XItem::fromTreeItem(owner.child(44));
        // Asking for shown children leaves the unchecked one out, 44 of 45, while asking without
        // that condition still returns it.
        last->setOn(false);
        EXPECT_EQ(owner.getChildNames(true).size(), 44);
        EXPECT_EQ(owner.getChildItems(false).size(), 45);
    }
}

TEST_F(TreeFixture, OverlaySettingsEditTheOverlay)
{
    XImageItem* item = dynamic_cast<XImageItem*>(addImage(makeImage("a.png", "PNG", QSize(12, 12))));
    ASSERT_NE(item, nullptr);
    auto* table = dynamic_cast<XImageSettingTable*>(item->settingTable());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->item(1, 1)->text(), "Image #1");

    // Editing the cell renames the item at once. Outer blanks are trimmed and inner runs collapse
    // to one, so the name becomes "Site plan".
    table->item(1, 1)->setText("  Site   plan ");
    EXPECT_EQ(item->text(0), "Site plan");
    {
        MessageBoxAnswer ok("OK");
        // A blank name is refused with a message, and both the item and the cell go back to the
        // last valid name.
        table->item(1, 1)->setText("   ");
        EXPECT_EQ(ok.text(), "The name of the object may not be blank.\n\n");
    }
    EXPECT_EQ(item->text(0), "Site plan");
    EXPECT_EQ(table->item(1, 1)->text(), "Site plan");

    const QImage before = item->imageData()->m_LogoData.image;
    // Changing the path alters the description alone. The picture already loaded stays, so a path
    // that names no file does not lose the overlay.
    table->item(2, 1)->setText(" elsewhere.png ");
    EXPECT_EQ(item->imageData()->m_qsDescription, "elsewhere.png");
    EXPECT_EQ(item->imageData()->m_LogoData.image, before);

    table->item(4, 1)->setData(Qt::CheckStateRole, Qt::Unchecked);
    EXPECT_FALSE(item->imageData()->m_LogoData.isEnabled);
    table->item(4, 1)->setData(Qt::CheckStateRole, Qt::Checked);
    EXPECT_TRUE(item->imageData()->m_LogoData.isEnabled);

    table->opacitySlider()->setValue(35);
    // The release is triggered by hand, because setting the value in code is not a drag that ends
    // with one.
    table->opacitySlider()->sliderReleased();
    EXPECT_EQ(item->imageData()->m_LogoData.opacity, 35);

    // A click on the heading in row 0 folds the rows beneath it, row 5 among them; a second click
    // unfolds them.
    table->CellClicked(0, 0);
    EXPECT_TRUE(table->isRowHidden(5));
    table->CellClicked(0, 0);
    EXPECT_FALSE(table->isRowHidden(5));
}

TEST_F(TreeFixture, StoredOverlayDocumentErrorsAndTypes)
{
    ZImageData data;
    QString error;
    // The Header element is never closed, so parsing fails. The error text must name the reader it
    // came from.
    EXPECT_FALSE(data.readDocument("<ObjectData><Header></ObjectData>", &error));
    EXPECT_TRUE(error.startsWith("ZImageData::readXML: ")) << error.toStdString();

    const int views = viewFolder()->childCount();
    // A key with nothing stored behind it still yields a new item when the type is known; an
    // unknown type adds none.
    tree()->addObject("no-such-key", "View");
    EXPECT_EQ(viewFolder()->childCount(), views + 1);
    tree()->addObject("no-such-key", "Nothing");
    // Children are summed over all folders, so an item put into a wrong folder would be noticed
    // too.
    int total = 0;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i)
        total += tree()->topLevelItem(i)->childCount();
    EXPECT_EQ(total, views + 1);
}

TEST(ZImageData, DocumentRoundTrip)
{
    ZImageData written;
    // The pixels are left unset, so just the size of the image is compared after the round trip.
    written.m_LogoData.image = QImage(5, 4, QImage::Format_ARGB32);
    written.m_LogoData.p1 = ZPoint2D(3, 4);
    written.m_bVisible = false;
    ZImageData read;
    QString error;
    EXPECT_TRUE(read.readDocument(written.composeXML(), &error)) << error.toStdString();
    EXPECT_EQ(read.m_LogoData.p1, ZPoint2D(3, 4));
    EXPECT_EQ(read.m_LogoData.image.size(), QSize(5, 4));
    EXPECT_FALSE(read.m_bVisible);
}

// The tree dock's resize starts the refresh timer only while the timer watches a main window. The
// setting and property docks start it in both cases, with an interval of 1000 ms.
TEST_F(TreeFixture, OnlyABuiltMainWindowLetsTheTreeDockRefreshTheView)
{
    XUpdateTimer* timer = gAppData->updateTimer;
    ASSERT_NE(timer, nullptr);
    // The timer watches the map once the main window is set up.
    for (bool ready : {false, true}) {
        timer->watch(ready ? window.get() : nullptr);
        // Stopped before each resize, so an active timer afterwards can only come from that
        // resize.
        timer->stop();
        toc->resize(toc->width() + 30, toc->height() + 20);
        QCoreApplication::processEvents();
        EXPECT_EQ(timer->isActive(), ready);
        for (QDockWidget* dock : std::initializer_list<QDockWidget*>{settings, properties}) {
            timer->stop();
            dock->resize(dock->width() + 30, dock->height() + 20);
            QCoreApplication::processEvents();
            EXPECT_TRUE(timer->isActive());
            EXPECT_EQ(timer->interval(), 1000);
        }
    }
    // The timer stops watching the window before the fixture takes the window down.
    timer->watch(nullptr);
}

TEST_F(TreeFixture, ItemStateRulesOfTheBase)
{
    XItem* folder = imageFolder();
    gAppData->session().setChanged(false);
    // Setting a state the folder already has must not mark the project as changed.
    folder->setVisible(true, true);  // already on
    EXPECT_FALSE(gAppData->session().isChanged());

    struct GridItem : XItem {
        using XItem::XItem;
        // The class name is what the base looks at: an item reporting this name is listed among
        // the shown children even while its own box is unchecked, as the two list checks below
        // show.
        QString getClassName() const override { return "XModflowGridItem"; }
    };
    XItem* plain = new XItem(folder, "plain");
    GridItem* grid = new GridItem(folder, "grid");
    EXPECT_EQ(plain->getDepth(), 2);
    EXPECT_EQ(folder->getChildItems(true), QList<XItem*>{grid});
    plain->setOn(true);
    EXPECT_EQ(folder->getChildItems(true), (QList<XItem*>{plain, grid}));

    pressKey(folder, Qt::Key_Space);  // folder off: its children keep their check boxes
    EXPECT_TRUE(plain->isOn());
    EXPECT_FALSE(plain->isVisibleInTree());
    // With the folder off no child counts as shown, even though plain is still checked; the count
    // without that condition stays 2.
    EXPECT_EQ(folder->getChildCount(true), 0);
    EXPECT_EQ(folder->getChildCount(false), 2);

    double value = 0.5;
    EXPECT_FALSE(tree()->snapLegendEdge(0, nullptr, &value, 5));
    EXPECT_FALSE(folder->snapLegendEdge(0, plain, &value, 5));  // no renderer to measure
    EXPECT_FALSE(folder->hasActiveLegendWidget());

    plain->setDisabled(true);
    // The folder is made current first, so the click on the disabled item has a selection it could
    // wrongly change.
    tree()->setCurrentItem(folder);
    clickItem(plain);
    EXPECT_EQ(tree()->currentItem(), folder);

    XItem empty(tree(), "empty");
    empty.removeAllChildren();
    EXPECT_EQ(empty.childCount(), 0);
}

// Clearing a folder pumps events between its items; an owner reached then (by its own timer,
// say) must already know it is going, or it walks into folders that are half deleted.
TEST_F(TreeFixture, ClearedOwnersAreMarkedBeforeTheirSubtreeGoes)
{
    // Records the m_bDestroying flag of each of its owners, nearest first, at the moment it is
    // deleted. The walk runs in the derived destructor, while the item is still attached to its
    // parent.
    struct Leaf : XItem {
        Leaf(XItem* parent, QList<bool>* seen) : XItem(parent, "leaf"), seen(seen) {}
        ~Leaf() override
        {
            for (XItem* item = owner(); item; item = item->owner())
                seen->append(item->m_bDestroying);
        }
        QList<bool>* seen;
    };
    XItem root(tree(), "root");
    auto* owner = new XItem(&root, "model");
    owner->m_bIsFolder = true;
    auto* folder = new XItem(owner, "folder");
    folder->m_bIsFolder = true;
    QList<bool> seen;
    new Leaf(folder, &seen);
    root.deleteAllChildren();
    // The values read upwards from the leaf: folder, model, root. The root is a top-level item, so
    // the walk ends there, and it survives the clearing.
    EXPECT_EQ(seen, (QList<bool>{true, true, false})) << "folder and owner marked, the kept root not";
    EXPECT_EQ(root.childCount(), 0);
}

TEST_F(TreeFixture, ViewVertexMenuFollowsTheOutline)
{
    ZComplexPolygon2D triangle;
    triangle.points = {{0, 0}, {0, 4}, {4, 0}};
    triangle.partStarts = {0};
    viewFolder()->createViewFromPolygon(triangle);
    ASSERT_EQ(viewFolder()->childCount(), 1);
    auto* view = dynamic_cast<XViewItem*>(XItem::fromTreeItem(viewFolder()->child(0)));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(0), "View #1");
    // A triangle that is the view's sole polygon offers nothing: removing a vertex would leave no
    // area, and removing the polygon would leave no outline.
    EXPECT_TRUE(menuTexts([&] { view->showPickMenu("2"); }).isEmpty());

    ZComplexPolygon2D two;
    two.points = {{0, 0}, {0, 4}, {4, 4}, {4, 0}, {10, 0}, {10, 4}, {14, 4}, {14, 0}};
    // Both parts share one flat point list; the second begins at index 4.
    two.partStarts = {0, 4};
    viewFolder()->createViewFromPolygon(two);
    auto* quads = dynamic_cast<XViewItem*>(XItem::fromTreeItem(viewFolder()->child(1)));
    ASSERT_NE(quads, nullptr);
    EXPECT_EQ(quads->text(0), "View #2");
    // The pick text is a point index and may have blanks around it. The stored outline holds eight
    // points for each four-cornered part, and not every one can be removed as a vertex: index 2
    // can, index 3 offers just the polygon.
    EXPECT_EQ(menuTexts([&] { quads->showPickMenu(" 2 "); }), (QStringList{"Remove vertex", "Remove polygon"}));
    EXPECT_EQ(menuTexts([&] { quads->showPickMenu("3"); }), QStringList{"Remove polygon"});
    EXPECT_TRUE(menuTexts([&] { quads->showPickMenu("  "); }).isEmpty());

    // Index 9 lies in the second part, stored as points 8 to 15, so that part goes. The first one
    // keeps its eight points and still starts at (0, 0).
    menuTexts([&] { quads->showPickMenu("9"); }, "Remove polygon");
    EXPECT_EQ(quads->viewData()->outline.partStarts, QList<int>{0});
    EXPECT_EQ(quads->viewData()->outline.points.size(), 8);
    EXPECT_EQ(quads->viewData()->outline.points[0], ZPoint2D(0, 0));
    // Removing one vertex takes two stored points away, 8 down to 6.
    menuTexts([&] { quads->showPickMenu("4"); }, "Remove vertex");
    EXPECT_EQ(quads->viewData()->outline.points.size(), 6);
    // This view is the last of two, so its menu offers Move Up but not Move Down.
    EXPECT_EQ(menuTexts([&] { quads->showContextMenu(); }),
              (QStringList{"Zoom to", "Export to Shapefile", "Remove Item", "Move Up"}));
}

