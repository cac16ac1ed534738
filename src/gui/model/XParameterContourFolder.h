#pragma once

#include "gui/model/XModflowModelChildItem.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class _itemData;

// The model's "Input Parameter Contours" folder: its "Add..." offers the input arrays that the
// project data holds for the model and adds a map of the chosen one.
class XParameterContourFolder : public XModflowModelChildItem
{
    Q_OBJECT

public:
    XParameterContourFolder(XModflowItem* modelItem, XItem* parent, const QString& caption);
    ~XParameterContourFolder() override;

    QString getClassName() const override { return QStringLiteral("XParameterContourFolder"); }
    void appendCellValueRows(int anyLayer, QTableWidget* table, int cellIndex, bool visible) override;
    void AddXItem() override;

    // Rebuilds the offered arrays from what is stored now.
    void buildParameterList();
    // Whether the project data holds any value of the array of a map kind (a ModelDataType
    // number whose key ends in "Contour").
    bool arrayExists(int type) const;
    const std::vector<std::unique_ptr<_itemData>>& parameterList() const { return m_parameters; }

    // The (label, array key) pairs of the subsidence package's arrays that are stored, in the
    // package's order; the package class provides them.
    using SubArraySource = std::function<QList<QPair<QString, QString>>(const ZModflowData&)>;
    static void setSubArraySource(const SubArraySource& source);

private:
    void appendIfStored(const char* label, int contourType, bool areal, bool perSpecies, bool perPeriod);
    void appendFlowArrays();
    void appendSubArrays();
    void appendTransportArrays();

    std::vector<std::unique_ptr<_itemData>> m_parameters;
};
