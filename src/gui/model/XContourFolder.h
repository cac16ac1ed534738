#pragma once

#include "gui/model/XModflowModelChildItem.h"

#include <QList>
#include <QString>

#include <functional>

// The model's "Result Contours" folder: its "Add..." offers the result kinds that the model's
// packages and output options produce and adds a map of the chosen one.
class XContourFolder : public XModflowModelChildItem
{
    Q_OBJECT

public:
    using XModflowModelChildItem::XModflowModelChildItem;

    struct ResultKind {
        QString caption;
        int id = 0;
    };
    // Output options of the subsidence, interbed-storage and seawater-intrusion packages that
    // decide which of their results are offered; their package classes provide them.
    struct ResultOutputOptions {
        bool subSubsidence = false;
        bool subCompaction = false;
        bool subDisplacement = false;
        bool ibsSubsidence = false;
        bool ibsCompaction = false;
        bool ibsCriticalHead = false;
        int zetaSurfaces = 0;
    };
    using ResultOutputSource = std::function<ResultOutputOptions(const ZModflowData&)>;
    static void setResultOutputSource(const ResultOutputSource& source);

    QString getClassName() const override { return QStringLiteral("XContourFolder"); }
    // Each map of the folder that is shown adds its row for the cell.
    void appendCellValueRows(int anyLayer, QTableWidget* table, int cellIndex, bool visible) override;
    // After maps were hidden the model's cell information is shown again without them.
    void hideAllChildren() override;
    void hideObject(bool render) override;
    void AddXItem() override;

    // The cell rows of a folder of maps: passed to every child that is shown in the tree.
    static void appendShownChildrenCellValueRows(const XItem& folder, int anyLayer, QTableWidget* table,
                                                 int cellIndex, bool visible);

    // Fills the offered kinds and the separator positions (the number of kinds before each
    // separator line) from the model as it is now.
    void buildResultKindList();
    const QList<ResultKind>& resultKinds() const { return m_resultKinds; }
    const QList<int>& separatorPositions() const { return m_separatorPositions; }

private:
    void appendKind(const char* caption, int id);
    void appendFlowKinds();
    void appendPackageResultKinds();
    // Whether the budget file holds what the flow kind needs; says so when not.
    bool hasFlowTerms(int id, const QString& label);
    void showModelCellDataAgain();
    // A new map of the result kind; a concentration map (3) of that species and phase.
    void createMap(int id, const QString& speciesId = QString(), int phase = 0);

    QList<ResultKind> m_resultKinds;
    QList<int> m_separatorPositions;
};
