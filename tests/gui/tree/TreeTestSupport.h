#pragma once

#include "gui/app/GAppData.h"
#include "gui/shell/Shell.h"
#include "core/tree/ZObjectData.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class QImage;
class XImageFolder;
class XItem;
class XObjectDockWindow;
class XObjectList;
class XPropertyDockWindow;
class XSettingDockWindow;
class XViewFolder;

// The pixels of a picture that show a strong magenta (a test overlay's colour).
int magentaPixels(const QImage& image);

// Presses the button with text `button` of the next modal message box and records its text.
class MessageBoxAnswer
{
public:
    explicit MessageBoxAnswer(const QString& button);
    ~MessageBoxAnswer();
    QString text() const { return m_text; }

private:
    QString m_button;
    QString m_text;
    bool m_stop = false;
    void poll();
};

// A main window with the three docks over an empty project file, the application data and the
// project environment of the data objects; reopen() saves and loads the tree from the file.
class TreeFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    XObjectList* tree() const;
    XImageFolder* imageFolder() const;
    XViewFolder* viewFolder() const;
    // Writes an image of `size` in `format` and makes the next "Add Image..." choose it.
    QString makeImage(const QString& name, const char* format, QSize size = QSize(40, 30),
                      QColor color = Qt::red);
    void chooseImage(const QString& path);
    XItem* addImage(const QString& path);
    bool save();
    // Saves, builds a fresh tree and loads the stored objects into it.
    void reopen();
    void buildDocks();
    void clickItem(XItem* item);
    void pressKey(XItem* item, Qt::Key key);
    QStringList childTexts(XItem* folder) const;
    // Texts of the actions of the next context menu shown by `show`; triggers `trigger` if given.
    QStringList menuTexts(const std::function<void()>& show, const QString& trigger = QString());

    std::unique_ptr<Shell> shell;
    GAppData* app = nullptr;
    QTemporaryDir dir;
    QString project;
    std::unique_ptr<QMainWindow> window;
    XObjectDockWindow* toc = nullptr;
    XSettingDockWindow* settings = nullptr;
    XPropertyDockWindow* properties = nullptr;
    ZObjectData::Environment savedEnvironment;
};
