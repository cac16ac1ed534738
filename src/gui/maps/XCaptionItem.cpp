/*
 * Keeps a caption's stored data and its VTK text widget in step. updateObject is the centre: it
 * fills the placeholders, measures the text, fits the frame, creates the representation and then
 * the widget when first needed, and switches the widget on if the caption is visible. The
 * m_bVisible flag of the data records whether the caption is shown; showObject and hideObject
 * change it together with the widget. Frame position and size are fractions of the view, with p1
 * as lower left corner and p2 as width and height.
 */
#include "gui/maps/XCaptionItem.h"


#include "gui/canvas/MapView.h"
#include "gui/maps/XCaptionFolder.h"
#include "gui/maps/XCaptionSettingTable.h"
#include "gui/maps/XvtkTextRepresentation.h"
#include "core/maps/ZCaptionData.h"
#include "gui/app/XToolMenu.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/tree/ItemNaming.h"
#include "gui/tree/XObjectList.h"

#include <QCoreApplication>
#include <QMenu>

#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTextActor.h>
#include <vtkTextMapper.h>
#include <vtkTextProperty.h>
#include <vtkTextWidget.h>

namespace {

// The model of the active model item of the caption's tree (whose time a caption may show).
const ZModflowData* activeModelData(const XItem& caption)
{
    const ModelSelection* selection = caption.modelSelection();
    return selection ? selection->activeData() : nullptr;
}

}  // namespace

XCaptionItem::XCaptionItem(XCaptionFolder* folder, const QString& text)
    : XItem(folder, text), m_pFolder(folder), m_pCaptionData(new ZCaptionData(this))
{
    m_pData = m_pCaptionData;
    // The unique name is settled before the setting table is built, because the table copies it
    // into its name cell.
    const QString name = numberedChildName(m_pCaptionData->m_qsDisplayName, folder->getChildNames(false));
    m_pCaptionData->m_qsDisplayName = name;
    updateObject(true);
    buildSettingTable();
    m_bCreated = true;
    m_pCaptionData->m_bVisible = true;
    setOn(true);
    setExpanded(true);
    setText(0, name);
}

XCaptionItem::XCaptionItem(XCaptionFolder* folder, const QString& key, const QString& text)
    : XItem(folder, text), m_pFolder(folder), m_pCaptionData(new ZCaptionData(this))
{
    markProjectChanged();
    m_pData = m_pCaptionData;
    // The key has to be set before readXML, which loads the caption's row by it. The setting table
    // follows later, so that it opens with the stored values.
    m_pCaptionData->m_qsStorageKey = key;
    // A caption whose row is missing keeps the defaults.
    m_pCaptionData->readXML();
    updateObject(true);
    m_bCreated = true;
    setOn(m_pCaptionData->m_bVisible);
    buildSettingTable();
    setExpanded(true);
    // A caption stored as visible may sit under a folder that is switched off. Its widget is
    // turned off again and the flag cleared, so that showObject, which acts only on a cleared
    // flag, can bring it back later.
    if (!isVisibleInTree() && m_pCaptionData->m_bVisible && m_pWidget) {
        m_pWidget->Off();
        m_pWidget->Render();
        m_pCaptionData->m_bVisible = false;
    }
}

XCaptionItem::~XCaptionItem()
{
    // The tables go first, since they reach the caption data through this item. The widget is
    // switched off before its reference is released, and the representation's own reference from
    // New is released separately. m_pData points to the same object as m_pCaptionData, so it is
    // cleared once that is deleted.
    m_bDestroying = true;
    deleteTables();
    if (m_pWidget) {
        m_pWidget->Off();
        m_pWidget->Delete();
    }
    if (m_pRepresentation)
        m_pRepresentation->Delete();
    delete m_pCaptionData;
    m_pData = nullptr;
}

void XCaptionItem::buildSettingTable()
{
    m_pSettingTable = new XCaptionSettingTable(this, settingDock());
}

// Measures with a temporary mapper at a fixed font size of 50. updateObject uses only the ratio of
// w to h, so the size chosen does not set the size on screen. Both results are positive on
// success, which lets the caller divide by either; on failure w and h keep their values.
bool XCaptionItem::measureText(const QString& text, double& w, double& h) const
{
    if (!mapView() || !mapView()->mainRenderer() || !mapView()->renderWindow())
        return false;
    const int* window = mapView()->renderWindow()->GetSize();
    if (window[0] <= 0 || window[1] <= 0)
        return false;
    vtkNew<vtkTextMapper> mapper;
    vtkTextProperty* property = mapper->GetTextProperty();
    property->SetFontFamily(m_pCaptionData->FontFamily);
    property->SetFontSize(50);
    property->SetLineSpacing(1.0);
    property->SetJustificationToLeft();
    property->SetVerticalJustificationToBottom();
    mapper->SetInput(text.toUtf8().constData());
    int size[2] = {0, 0};
    mapper->GetSize(mapView()->mainRenderer(), size);
    if (size[0] <= 0 || size[1] <= 0)
        return false;
    w = double(size[0]) / window[0];
    h = double(size[1]) / window[1];
    return true;
}

void XCaptionItem::applyTextProperties(const QString& text)
{
    vtkTextProperty* property = m_pRepresentation->GetTextActor()->GetTextProperty();
    const ZCaptionData& c = *m_pCaptionData;
    property->SetFontFamily(c.FontFamily);
    property->SetBold(c.FontWeight);
    property->SetShadow(c.TextShadow);
    property->SetItalic(c.FontStyle);
    // Opacity is stored in percent, while VTK expects 0 to 1: 75 becomes 0.75.
    property->SetOpacity(c.m_fOpacity / 100.0);
    m_pRepresentation->SetText(text.toUtf8().constData());
    property->SetColor(c.color.redF(), c.color.greenF(), c.color.blueF());
    property->SetJustification(c.TextAlignment);
    property->SetVerticalJustificationToBottom();
}

// Needs both the representation and the widget. With interaction off, the widget stays on, so the
// text remains drawn, but it shows no border and handles no mouse events.
void XCaptionItem::applyInteraction()
{
    const bool enabled = m_pCaptionData->isEnabled;
    if (enabled)
        m_pRepresentation->SetShowBorderToActive();
    else
        m_pRepresentation->SetShowBorderToOff();
    m_pWidget->SetResizable(enabled);
    m_pWidget->SetSelectable(!enabled);
    m_pWidget->SetProcessEvents(enabled);
    if (!m_pWidget->GetEnabled())
        m_pWidget->On();
    m_pWidget->Render();
}

void XCaptionItem::updateObject(bool)
{
    markProjectChanged();
    ZCaptionData& c = *m_pCaptionData;
    // m_lastText holds the processed text, so a description that processing alters counts as
    // changed on every call.
    const bool changed = c.m_qsDescription != m_lastText;
    bool placeholders = false;
    const QString text = c.processedText(m_dateTime, activeModelData(*this), placeholders);
    const bool resize = placeholders || changed;

    double w = 0;
    double h = 0;
    bool applyFrame = false;
    if (measureText(text, w, h)) {
        if (c.initialized) {
            if (resize) {
                // The frame keeps its height and takes the width that the text's proportions ask
                // for, plus one percent. A text measuring 0.4 by 0.1 in a frame 0.05 high gets a
                // width of 0.4 * 0.05 / 0.1 * 1.01 = 0.202.
                c.p2.x = w * c.p2.y / h * 1.01;
                applyFrame = true;
            }
        } else {
            // First placement, with the top edge at 0.98. A text measuring 0.4 by 0.1 has the
            // ratio 4, so the frame becomes 0.5 wide and 0.125 high, and its lower left corner
            // lies at (0.02, 0.855).
            const double width = w / h > 0.5 ? 0.5 : 0.5 * w / h;
            const double height = w / h > 0.5 ? 0.5 * h / w : 0.5;
            c.p2 = ZPoint2D(width, height);
            c.p1 = ZPoint2D(0.02, 0.98 - height);
            c.initialized = true;
            applyFrame = true;
        }
    }
    if (!m_pRepresentation) {
        if (!mapView() || !mapView()->mainRenderer())
            return;
        m_pRepresentation = XvtkTextRepresentation::New();
        m_pRepresentation->setOwner(this);
        m_pRepresentation->SetRenderer(mapView()->mainRenderer());
        m_pRepresentation->SetProportionalResize(true);
        // A new representation knows nothing of the stored frame, so it must receive it even when
        // the text needs no refit.
        applyFrame = true;
    }
    if (applyFrame) {
        m_pRepresentation->SetPosition(c.p1.x, c.p1.y);
        m_pRepresentation->SetPosition2(c.p2.x, c.p2.y);
    }
    applyTextProperties(text);
    m_lastText = text;
    if (!m_pWidget) {
        if (!mapView() || !mapView()->interactor())
            return;
        m_pWidget = vtkTextWidget::New();
        m_pWidget->SetInteractor(mapView()->interactor());
        m_pWidget->SetDefaultRenderer(mapView()->mainRenderer());
        m_pWidget->SetCurrentRenderer(mapView()->mainRenderer());
        m_pWidget->SetRepresentation(m_pRepresentation);
    }
    // A hidden caption still gets its new text and frame, but its widget is not switched on.
    if (c.m_bVisible)
        applyInteraction();
}

void XCaptionItem::showObject(bool)
{
    if (isVisibleInTree() && !m_pCaptionData->m_bVisible) {
        // The flag must be set before updateObject, which switches the widget on only for a
        // visible caption.
        m_pCaptionData->m_bVisible = true;
        updateObject(true);
    }
}

void XCaptionItem::hideObject(bool render)
{
    if (m_pCaptionData->m_bVisible && m_pWidget) {
        m_pWidget->Off();
        if (render)
            m_pWidget->Render();
        m_pCaptionData->m_bVisible = false;
    }
}

void XCaptionItem::applyOpacity()
{
    if (!m_pWidget || !m_pRepresentation)
        return;
    m_pRepresentation->GetTextActor()->GetTextProperty()->SetOpacity(m_pCaptionData->m_fOpacity / 100.0);
    m_pWidget->Render();
}

void XCaptionItem::showSettings()
{
    if (isOn()) {
        showOwnTables();
        dropHighlight(false);
        if (QTreeWidget* tree = treeWidget()) {
            QTreeWidgetItem* current = tree->currentItem();
            // The selection stays where it is when it is already on this caption or on one of its
            // direct children.
            if (current != this && (!current || current->parent() != this))
                tree->setCurrentItem(this);
        }
    } else {
        showDefaultTables();
    }
    if (XToolMenu* tools = toolMenu())
        tools->disableModpathTool();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void XCaptionItem::showContextMenu()
{
    QMenu menu(treeWidget());
    addRemoveAndMoveActions(menu);
    XObjectList::execMenu(menu);
}
