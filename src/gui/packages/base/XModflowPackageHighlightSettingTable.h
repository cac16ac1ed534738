#pragma once

#include "gui/widgets/XPropertyTableWidget.h"

#include <QStringList>

class XItem;
class ZModflowPackage;
class ZItemLink;
class ZObjectData;

// The Settings dock's table of a package drawn as cell values: the notes and the value that
// equal-value highlighting compares, in two foldable sections.
class XModflowPackageHighlightSettingTable : public XPropertyTableWidget
{
    Q_OBJECT

public:
    enum Row { General, Notes, DisplaySettings, HighlightParameter, RowCount };

    XModflowPackageHighlightSettingTable(QWidget* parent, XItem* item, const QStringList& highlightChoices);

public slots:
    void CellClicked(int row, int column) override;
    void ValueChanged(int row, int column);

    // The labels of the item's package's (the object's) variables as the data tools name them,
    // in order; none without one.
    static QStringList fieldLabels(ZItemLink* item);
    static QStringList fieldLabels(ZObjectData* object);

protected:
    // Replaces the choices and shows the package's FloodFillParameter again (none when it lies
    // beyond them); the package's choice stays as it was.
    void setHighlightChoices(const QStringList& choices);
    ZModflowPackage* package() const { return m_package; }

private:
    void setSection(int row, const QString& text, bool open);
    ZModflowPackage* m_package = nullptr;
};
