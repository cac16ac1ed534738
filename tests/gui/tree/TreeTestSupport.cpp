/*
 * Builds the surroundings for tests of the object tree: a shell, a project database in a temporary
 * folder and a window with three docks, plus helpers that act on them as a user would. Menus and
 * file choices are answered through replaceable handlers, and message boxes by a timer that looks
 * for them. The docks use data owned by the shell, so the window has to be destroyed before the
 * shell.
 */
#include "TreeTestSupport.h"

#include "gui/app/InterfaceGlobals.h"
#include "gui/app/XUpdateTimer.h"
#include "core/storage/ZDatabase.h"
#include "core/project/ZProjectFile.h"
#include "gui/tree/XImageFolder.h"
#include "gui/tree/XImageItem.h"
#include "gui/tree/XItem.h"
#include "gui/tree/XObjectDockWindow.h"
#include "gui/tree/XObjectList.h"
#include "gui/tree/XPropertyDockWindow.h"
#include "gui/tree/XSettingDockWindow.h"
#include "gui/tree/XViewFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Create this before the call that opens the box: that call blocks, and the timer then fires
// inside the box's own event loop.
MessageBoxAnswer::MessageBoxAnswer(const QString& button) : m_button(button)
{
    QTimer::singleShot(20, [this] { poll(); });
}

MessageBoxAnswer::~MessageBoxAnswer() { m_stop = true; QCoreApplication::processEvents(); }

// Answers one box at most, since a text already recorded ends the polling. The button label must
// match exactly, including any & that marks its shortcut.
void MessageBoxAnswer::poll()
{
    if (m_stop || !m_text.isEmpty())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        // Recorded before the click, which closes the box and lets the blocked caller go on.
        m_text = box->text();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == m_button) {
                b->click();
                return;
            }
        }
        // Without a matching button the box is still closed, so the test goes on instead of
        // hanging.
        box->reject();
        return;
    }
    QTimer::singleShot(20, [this] { poll(); });
}

void TreeFixture::SetUp()
{
    shell = std::make_unique<Shell>();
    app = &shell->data();
    gAppData = app;
    ASSERT_TRUE(dir.isValid());
    project = dir.filePath("tree.gvproj");
    { ZDatabase database(project); }
    savedEnvironment = ZObjectData::environment();
    const QString path = project;
    // The lambda holds its own copy of the path because it is called long after this function has
    // returned.
    ZObjectData::setEnvironment({[path] { return path; }, [] { return 1; }, {}, {}});
    app->session().coordinateSystemId = 1;  // the models' session, Cartesian as the objects'
    XObjectList::menuHandler() = nullptr;
    buildDocks();
}

// Runs at set-up and again in reopen. The window owns the docks as their parent, so toc, settings
// and properties are valid only until the window is reset.
void TreeFixture::buildDocks()
{
    window = std::make_unique<QMainWindow>();
    window->resize(600, 500);
    toc = new XObjectDockWindow("Table of Contents", shell->parts(), &app->folderStates, window.get());
    settings = new XSettingDockWindow("Settings", window.get());
    properties = new XPropertyDockWindow("Properties", window.get());
    // As the main window gives them.
    app->objectTree = toc->objectList();
    // Both the data object and the shell's parts keep a pointer to the tree; each must be renewed
    // here, as a rebuild has deleted the old tree.
    shell->parts().objectTree = toc->objectList();
    XItem::setDocks(settings, properties);
    toc->setRefreshTimer(app->updateTimer);
    settings->setRefreshTimer(app->updateTimer);
    properties->setRefreshTimer(app->updateTimer);
    for (QDockWidget* dock : std::initializer_list<QDockWidget*>{toc, settings, properties})
        window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    window->show();
    QCoreApplication::processEvents();
}

void TreeFixture::TearDown()
{
    XObjectList::menuHandler() = nullptr;
    XImageItem::imageFileChooser() = nullptr;
    // Clears the shared dock pointers before the docks they refer to are deleted with the window.
    XItem::setDocks(nullptr, nullptr);
    window.reset();
    ZObjectData::setEnvironment(savedEnvironment);
    gAppData = nullptr;
    app = nullptr;
    shell.reset();
}

XObjectList* TreeFixture::tree() const { return toc->objectList(); }

XImageFolder* TreeFixture::imageFolder() const
{
    return dynamic_cast<XImageFolder*>(tree()->folderOfType("Image"));
}

XViewFolder* TreeFixture::viewFolder() const
{
    return dynamic_cast<XViewFolder*>(tree()->folderOfType("View"));
}

int magentaPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Adds 1 for each pixel near magenta: (200, 100, 200) counts, (180, 0, 255) does not,
            // as the limits themselves are excluded.
            count += c.red() > 180 && c.blue() > 180 && c.green() < 120;
        }
    return count;
}

QString TreeFixture::makeImage(const QString& name, const char* format, QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, format)) << format;
    return path;
}

void TreeFixture::chooseImage(const QString& path)
{
    // The handler stays in place until another call replaces it or TearDown clears it.
    XImageItem::imageFileChooser() = [path](QWidget*, const QString&) { return path; };
}

XItem* TreeFixture::addImage(const QString& path)
{
    chooseImage(path);
    const int before = imageFolder()->childCount();
    imageFolder()->AddXItem();
    // A new item is expected at the end, so the old child count is its index. The result is null
    // if nothing was added.
    return imageFolder()->childCount() > before ? XItem::fromTreeItem(imageFolder()->child(before)) : nullptr;
}

bool TreeFixture::save()
{
    ZProjectFile::SaveRequest request;
    request.versionText = "11.0.4";
    request.folders = tree()->storedObjects();
    return ZProjectFile::writeDescriptions(project, request).saved;
}

// Imitates closing and opening the project: saves, rebuilds the docks and fills the tree from the
// database. Item pointers obtained earlier are invalid afterwards.
void TreeFixture::reopen()
{
    ASSERT_TRUE(save());
    window.reset();
    buildDocks();
    ZDatabase database(project);
    for (const auto& object : ZProjectFile::storedObjects(database))
        tree()->addObject(object.first, object.second);
}

void TreeFixture::clickItem(XItem* item)
{
    // An item scrolled out of view has no place in the viewport that could be clicked.
    tree()->scrollToItem(item);
    const QRect rect = tree()->visualItemRect(item);
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center() + QPoint(20, 0));
}

void TreeFixture::pressKey(XItem* item, Qt::Key key)
{
    tree()->setFocus();
    tree()->setCurrentItem(item);
    QTest::keyClick(tree()->viewport(), key);
}

QStringList TreeFixture::childTexts(XItem* folder) const
{
    QStringList texts;
    for (int i = 0; i < folder->childCount(); ++i)
        texts << folder->child(i)->text(0);
    return texts;
}

// Returns the entries of the menu that show opens, without separators, and runs the entry named by
// trigger if it is there. The list stays empty if no menu comes up.
QStringList TreeFixture::menuTexts(const std::function<void()>& show, const QString& trigger)
{
    QStringList texts;
    QAction* chosen = nullptr;
    XObjectList::menuHandler() = [&](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            texts << action->text();
            if (action->text() == trigger)
                chosen = action;
        }
        // Triggered only after the loop, so the whole menu has been read before the action can
        // change anything.
        if (chosen)
            chosen->trigger();
    };
    show();
    // The handler refers to local variables by reference and must not outlive this call.
    XObjectList::menuHandler() = nullptr;
    return texts;
}
