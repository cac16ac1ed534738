/*
 * Keeps the display settings of a model's grid, turns them into an XML document and back, and
 * resets the split factors used by grid editing. One table of defaults drives the styles, titles,
 * stored names and order of the cell classes. Writing and reading both walk the same attribute
 * list, so the two directions cannot drift apart. composeXML and readDocument work on bytes alone,
 * while writeXML and readXML add the project database and need a model. The constructor registers
 * the object with its model and the destructor withdraws it.
 */
#include "core/model/ZModflowGridData.h"

#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/values/Base64ValueCodec.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"

#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kTable = QStringLiteral("ModelData");

// A negative count is treated as 0 and gives an empty list; a count of 3 gives 1, 1, 1, meaning
// three lines left unsplit.
QList<qint32> ones(int count)
{
    return QVector<qint32>(qMax(0, count), 1).toList();
}

// The table below fills this struct by position, so a field that is added or moved here must be
// added or moved in every row there too.
struct ClassDefaults {
    ZModflowGridData::GridCellClass cellClass;
    const char* key;
    const char* title;
    bool expanded;
    bool visible;
    double opacity;
    QColor color;
    int lineWidth;
    int drawingOption;
};

const std::array<ClassDefaults, ZModflowGridData::kCellClassCount>& classDefaults()
{
    using G = ZModflowGridData;
    // Row order is the order of storing, listing and drawing, and differs from the enum values:
    // ActiveCell is the first row but has value 4. Look a class up by its cellClass, not by its
    // row index.
    static const std::array<ClassDefaults, G::kCellClassCount> table{{
        {G::ActiveCell, "ActiveCell", "Variable-head Cells", true, true, 75.0, QColor(0, 0, 0), 2, G::Perimeter},
        {G::InactiveCell, "InactiveCell", "No-flow Cells", true, true, 35.0, QColor(128, 128, 128), 3, G::ColorFilled},
        {G::DryCell, "DryCell", "Dry Cells", true, false, 70.0, QColor(128, 0, 0), 3, G::ColorFilled},
        {G::FixedHeadCell, "FixedHeadCell", "Constant-head Cells", true, true, 70.0, QColor(0, 0, 128), 2,
         G::ColorFilled},
        {G::ActiveConcentrationCell, "ActiveConcentrationCell", "Active Concentration Cells", false, false, 40.0,
         QColor(255, 255, 192), 2, G::Perimeter},
        {G::InactiveConcentrationCell, "InactiveConcentrationCell", "Inactive Concentration Cells", false, false,
         70.0, QColor(165, 85, 20), 3, G::ColorFilled},
        {G::FixedConcentrationCell, "FixedConcentrationCell", "Constant Concentration Cells", false, false, 70.0,
         QColor(255, 128, 64), 2, G::ColorFilled},
    }};
    return table;
}

const ClassDefaults& defaultsOf(ZModflowGridData::GridCellClass cellClass)
{
    for (const ClassDefaults& row : classDefaults())
        if (row.cellClass == cellClass)
            return row;
    // A value without a row gets the ActiveCell defaults, so callers always receive a valid
    // reference.
    return classDefaults().front();
}

// Writes or reads the Details attributes in their stored order: visit(name, field).
template <class Visit>
void visitDetails(ZModflowGridData& g, bool& isOn, Visit&& visit)
{
    // These names are the stored format. A renamed attribute would no longer be found in documents
    // written earlier.
    visit(QStringLiteral("m_bLODActor"), g.m_bLODActor);
    visit(QStringLiteral("m_bUseWireframe"), g.m_bUseWireframe);
    visit(QStringLiteral("m_bVisible"), g.m_bVisible);
    visit(QStringLiteral("m_bClipable"), g.m_bClipable);
    visit(QStringLiteral("m_bPickable"), g.m_bPickable);
    visit(QStringLiteral("m_bLabelVisible"), g.m_bLabelVisible);
    visit(QStringLiteral("SettingsExpanded"), g.SettingsExpanded);
    visit(QStringLiteral("PropertiesExpanded"), g.PropertiesExpanded);
    // The on state belongs to the tree item, not to this object, so the caller passes it in by
    // reference and carries it to or from the item.
    visit(QStringLiteral("_isOn"), isOn);
    visit(QStringLiteral("General_Expanded"), g.General_Expanded);
    visit(QStringLiteral("ModelBox_Expanded"), g.ModelBox_Expanded);
    visit(QStringLiteral("isModelBoxVisible"), g.isModelBoxVisible);
    visit(QStringLiteral("BoxOpacity"), g.BoxOpacity);
    visit(QStringLiteral("BoxLineWidth"), g.BoxLineWidth);
    visit(QStringLiteral("BoxColor"), g.BoxColor);
    visit(QStringLiteral("Grid_Expanded"), g.Grid_Expanded);
    visit(QStringLiteral("GridOpacity"), g.GridOpacity);
    visit(QStringLiteral("GridColor"), g.GridColor);
    visit(QStringLiteral("GridLineWidth"), g.GridLineWidth);
    visit(QStringLiteral("GridDrawingOption"), g.GridDrawingOption);
    for (ZModflowGridData::GridCellClass cellClass : ZModflowGridData::cellClassOrder()) {
        // The class key is built into the attribute names: DryCell gives "DryCellExpanded",
        // "isDryCellVisible", "DryCellOpacity" and so on. Changing a key in the defaults table
        // therefore changes the stored format.
        const QString key = ZModflowGridData::cellClassKey(cellClass);
        ZModflowGridData::CellClassStyle& s = g.style(cellClass);
        visit(key + QStringLiteral("Expanded"), s.expanded);
        visit(QStringLiteral("is") + key + QStringLiteral("Visible"), s.visible);
        visit(key + QStringLiteral("Opacity"), s.opacity);
        visit(key + QStringLiteral("Color"), s.color);
        visit(key + QStringLiteral("LineWidth"), s.lineWidth);
        visit(key + QStringLiteral("DrawingOption"), s.drawingOption);
    }
}

QString rowName()
{
    return modelDataTypeName(XEnum::MDT_Grid) + QStringLiteral("_XML");
}

}  // namespace

ZModflowGridData::ZModflowGridData(ZModflowData* model, ZItemLink* item) : ZObjectData(item), m_model(model)
{
    m_Type = XEnum::MDT_Grid;
    m_qsObjectType = modelDataTypeName(XEnum::MDT_Grid);
    m_qsDisplayName = QStringLiteral("ModflowModelGrid");
    m_qsDescription = QStringLiteral("Modflow Model Grid");
    m_bRemovable = false;
    // Styles are indexed by enum value, not by table row, so the first row (ActiveCell) fills slot
    // 4.
    for (const ClassDefaults& row : classDefaults())
        cellClassStyles[row.cellClass] = {row.expanded, row.visible, row.opacity, row.color, row.lineWidth,
                                          row.drawingOption};
    if (m_model) {
        m_model->setGridData(this);
        // These pointers refer to the model and its parts without owning them; detachModel clears
        // them together with m_model.
        m_exported = {&m_model->grid(), &m_model->results(), m_model, &m_model->sessionLink()};
    }
    ResetSplitFactors();
}

ZModflowGridData::~ZModflowGridData()
{
    // Withdraws only if the model still points here, so that another grid object registered since
    // then stays in place.
    if (m_model && m_model->gridData() == this)
        m_model->setGridData(nullptr);
}

const QList<ZModflowGridData::GridCellClass>& ZModflowGridData::cellClassOrder()
{
    // Built once on first use and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QList<GridCellClass> order = [] {
        QList<GridCellClass> classes;
        for (const ClassDefaults& row : classDefaults())
            classes << row.cellClass;
        return classes;
    }();
    return order;
}

QString ZModflowGridData::cellClassKey(GridCellClass cellClass)
{
    return QLatin1String(defaultsOf(cellClass).key);
}

QString ZModflowGridData::cellClassTitle(GridCellClass cellClass)
{
    return QLatin1String(defaultsOf(cellClass).title);
}

void ZModflowGridData::ResetSplitFactors()
{
    if (m_model)
        ResetRefinementCounts(m_model->GetNumberOfColumns(), m_model->GetNumberOfRows(),
                              m_model->grid().GetNumberOfLayers());
    else
        ResetRefinementCounts(0, 0, 0);
}

void ZModflowGridData::ResetRefinementCounts(int columns, int rows, int layers)
{
    columnRefinements = ones(columns);
    rowRefinements = ones(rows);
    layerRefinements = ones(layers);
}

bool ZModflowGridData::IsDryCell(float head) const
{
    return m_model && isAlmostEqual(double(head), m_model->runSettings().HDRY, 1e-5, 0.0, 2);
}

void ZModflowGridData::writeDetails(QXmlStreamWriter& writer)
{
    // Without a tree item the state is stored as off.
    bool isOn = m_pItem ? m_pItem->isOn() : false;
    writer.writeStartElement(QStringLiteral("Details"));
    visitDetails(*this, isOn, [&](const QString& name, const auto& field) {
        writer.writeAttribute(name, toBase64Value(field));
    });
    writer.writeEndElement();
}

void ZModflowGridData::readDetails(QXmlStreamReader& reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    bool isOn = true;
    visitDetails(*this, isOn, [&](const QString& name, auto& field) {
        // The field's present value goes along with the attribute text, which is empty when the
        // attribute is missing.
        field = fromBase64Value(attributes.value(name).toString(), field);
    });
    // Without a tree item the on state just read is dropped.
    if (m_pItem)
        m_pItem->setOn(isOn);
}

QByteArray ZModflowGridData::composeXML()
{
    return composeDocument(false, [this](QXmlStreamWriter& writer) { writeDetails(writer); });
}

bool ZModflowGridData::readDocument(const QByteArray& document, QString* error)
{
    QXmlStreamReader reader(document);
    while (reader.readNextStartElement()) {
        // Continuing without skipping steps into ObjectData, so the next pass finds its children;
        // skipping it would pass over Header and Details.
        if (reader.name() == QLatin1String("ObjectData"))
            continue;
        if (reader.name() == QLatin1String("Header")) {
            readHeaderXML(reader, false);  // leaves the element itself
            continue;
        }
        if (reader.name() == QLatin1String("Details"))
            readDetails(reader);
        // Moves past the end of Details, whose attributes are already taken, and past any unknown
        // element, so that the loop goes on with the next sibling.
        reader.skipCurrentElement();
    }
    // The loop also ends on malformed XML, so only this check tells an error from the normal end.
    // Settings read up to that point are not rolled back.
    if (reader.hasError()) {
        if (error)
            *error = reader.errorString();
        return false;
    }
    return true;
}

bool ZModflowGridData::writeXML()
{
    if (!m_model)
        return false;
    return ModelDataStore::writeByteArrayGlobal(m_model->m_id, kTable, rowName(), composeXML());
}

bool ZModflowGridData::readXML()
{
    QByteArray document;
    // No model or no stored row returns false silently; a message appears only for a document that
    // was found but could not be parsed.
    if (!m_model || !ModelDataStore::readByteArrayGlobal(m_model->m_id, kTable, rowName(), document))
        return false;
    QString error;
    if (!readDocument(document, &error)) {
        UserInteraction::warning(QStringLiteral("%1: %2").arg(QStringLiteral("ZModflowGridData::readXML"), error));
        return false;
    }
    return true;
}
