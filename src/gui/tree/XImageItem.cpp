/*
 * Manages one picture laid over the map, from choosing its file to showing, hiding and removing
 * it. The picture and its switches live in ZImageData, which the item creates and deletes. Methods
 * that show or hide set m_bVisible and the logo's isOn together and then call ToggleOnMapLegend,
 * so the flags must be right before that call.
 */
#include "gui/tree/XImageItem.h"

#include "gui/app/LastFolder.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/tree/ItemNaming.h"
#include "gui/tree/XImageFolder.h"
#include "gui/tree/XImageSettingTable.h"
#include "core/project/BusyScope.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/BoundedPicture.h"
#include "gui/tree/XObjectList.h"
#include "gui/tree/XvtkLogoRepresentation.h"
#include "gui/tree/XvtkLogoWidget.h"
#include "core/tree/ZImageData.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>


// Returns the one shared chooser by reference, so assigning to it replaces the file dialog for all
// image items. An empty function counts as a cancelled choice.
std::function<QString(QWidget*, const QString&)>& XImageItem::imageFileChooser()
{
    static std::function<QString(QWidget*, const QString&)> chooser = [](QWidget* window, const QString& startFolder) {
        return QFileDialog::getOpenFileName(window, "Open File", startFolder, "Images (*.png *.jpg *.bmp *.tif *.tiff)");
    };
    return chooser;
}

XImageItem::XImageItem(XImageFolder* folder, const QString& text)
    : XItem(folder, text), m_pImageData(new ZImageData(this))
{
    m_pData = m_pImageData;
    const QString name = numberedChildName(m_pImageData->m_qsDisplayName, folder->getChildNames(false));
    m_pImageData->m_qsDisplayName = name;
    setText(0, name);
    // Leaves m_bLoaded unset, with no table built and nothing put on the map;
    // XImageFolder::AddXItem then deletes the item.
    if (!updateLegendImage())
        return;
    m_pImageData->m_LogoData.isOn = true;
    m_pImageData->m_bVisible = true;
    m_bLoaded = true;
    setOn(true);
    ToggleOnMapLegend();
    buildSettingTable();
}

XImageItem::XImageItem(XImageFolder* folder, const QString& key, const QString& text)
    : XItem(folder, text), m_pImageData(new ZImageData(this))
{
    markProjectChanged();
    m_pData = m_pImageData;
    m_pImageData->m_qsStorageKey = key;
    m_pImageData->readXML();
    // The logo's switch follows the visibility just read, so an overlay stored as hidden comes
    // back hidden.
    m_pImageData->m_LogoData.isOn = m_pImageData->m_bVisible;
    m_bLoaded = true;
    setOn(m_pImageData->m_bVisible);
    ToggleOnMapLegend();
    buildSettingTable();
    setExpanded(true);
}

// The tables and the map legend go before the data, which is deleted last.
XImageItem::~XImageItem()
{
    m_bDestroying = true;
    deleteTables();
    DeleteOnMapLegend(false);
    delete m_pImageData;
}

void XImageItem::buildSettingTable()
{
    QWidget* dock = settingDock();
    m_pSettingTable = new XImageSettingTable(this, dock);
}

// Returns true at once when a picture is already there. Otherwise the user picks a file, and the
// logo and description are set only after it has been read in full, so a refusal leaves both as
// they were.
bool XImageItem::updateLegendImage()
{
    LogoData& logo = m_pImageData->m_LogoData;
    if (!logo.image.isNull())
        return true;
    const QString path = imageFileChooser() ? imageFileChooser()(dialogWindow(), LastFolder(settingsFilePath()).path()) : QString();
    if (path.isEmpty())
        return false;
    // Kept in the project: a picture larger than a stored one may be would keep it from opening.
    const QString beyond = BoundedPicture::refusalBeyondTheSum(path, QImageReader(path).size(), picturePixelsOfTheOthers());
    if (!beyond.isEmpty()) {
        QMessageBox::warning(dialogWindow(), QString(), beyond);
        return false;
    }
    QSize declared;
    const QImage picture = BoundedPicture::fromFile(path, BoundedPicture::kMostStoredPixels, &declared);
    if (picture.isNull()) {
        QString refusal = BoundedPicture::refusal(path, declared, BoundedPicture::kMostStoredPixels);
        // No refusal over size means the file failed for another reason. It is read once more
        // because the reader has an error text only after a failed read.
        if (refusal.isEmpty()) {
            QImageReader reader(path);
            reader.read();
            refusal = QStringLiteral("The picture \"%1\" could not be read: %2.")
                          .arg(QDir::toNativeSeparators(path), reader.errorString());
        }
        QMessageBox::warning(dialogWindow(), QString(), refusal);
        return false;
    }
    logo.image = picture;
    m_pImageData->m_qsDescription = path;
    return true;
}

void XImageItem::showObject(bool)
{
    WaitScope wait;
    markProjectChanged();
    // An overlay added under an unchecked folder is marked visible before the folder is checked
    // for it: its picture is put on the map all the same.
    if (isVisibleInTree()) {
        m_pImageData->m_bVisible = true;
        m_pImageData->m_LogoData.isOn = true;
        ToggleOnMapLegend();
    }
}

void XImageItem::hideObject(bool)
{
    WaitScope wait;
    markProjectChanged();
    // Hiding an overlay that is already hidden leaves the shown tables and the map alone.
    if (m_pImageData->m_bVisible) {
        showDefaultTables();
        m_pImageData->m_bVisible = false;
        m_pImageData->m_LogoData.isOn = false;
        ToggleOnMapLegend();
    }
}

// Applies changed logo settings to the widget on the map; a hidden overlay, or one without widget
// or representation, is only marked as changed.
void XImageItem::updateObject(bool)
{
    markProjectChanged();
    if (!m_pImageData->m_bVisible || !m_pLegendWidget || !m_pLegendRepresentation)
        return;
    const LogoData& logo = m_pImageData->m_LogoData;
    // The border starts off and returns only for an enabled logo, where it shows while the pointer
    // is over the picture.
    m_pLegendRepresentation->SetShowBorderToOff();
    m_pLegendRepresentation->SetProportionalResize(logo.ProportionalResizeOn);
    if (logo.isEnabled)
        m_pLegendRepresentation->SetShowBorderToActive();
    EnableOnMapLegendInteraction(logo.isEnabled);
    // A VTK widget cannot be switched on without an interactor.
    if (m_pLegendWidget->GetInteractor()) {
        m_pLegendWidget->On();
        m_pLegendWidget->Render();
    }
}

void XImageItem::showSettings()
{
    if (isVisibleInTree()) {
        showOwnTables();
        if (QTreeWidget* tree = treeWidget()) {
            QTreeWidgetItem* current = tree->currentItem();
            // The selection moves here unless the item or its folder is already current, so
            // settings shown from the folder do not take the selection from it.
            if (current != this && current != QTreeWidgetItem::parent())
                tree->setCurrentItem(this);
        }
    } else {
        showDefaultTables();
    }
}

void XImageItem::showContextMenu()
{
    QMenu menu(treeWidget());
    addRemoveAndMoveActions(menu);
    XObjectList::execMenu(menu);
}
