#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QTableWidget;
class QWidget;

// Helpers that put an item or an editor widget into a cell of a setting table and read its value
// back. Widget editors relay their edits through the table's own cellChanged(row, column).

void setCellText(QTableWidget* table, int row, int column, QString text, QString toolTip = QString());
void setCellEditableText(QTableWidget* table, int row, int column, QString text,
                         QString toolTip = QString());
void setCellCheckItem(QTableWidget* table, int row, int column, bool checked,
                      QString toolTip = QString());
// An index outside the list selects the first item.
void setCellComboBox(QTableWidget* table, int row, int column, int currentIndex, QStringList items,
                     QString toolTip = QString());
// One item per entry in key order: the value is the text, the key the item data.
void setCellComboBox(QTableWidget* table, int row, int column, QString currentKey,
                     QMap<QString, QString> items, QString toolTip = QString());
// A step of 0 or less becomes maximum / 10.
void setCellSpinBox(QTableWidget* table, int row, int column, int value, int minimum, int maximum,
                    QString specialValueText = QString(), QString toolTip = QString(), int step = 0);
void setCellDoubleSpinBox(QTableWidget* table, int row, int column, double value, double minimum,
                          double maximum, int decimals, QString specialValueText = QString(),
                          QString toolTip = QString(), double step = 0.0);
void setCellSciDoubleSpinBox(QTableWidget* table, int row, int column, double value, double minimum,
                             double maximum, double step, int decimals,
                             QString specialValueText = QString(), QString toolTip = QString());
void setCellWidgetAndResizeRow(QTableWidget* table, int row, int column, QWidget* widget);

QString getCellText(QTableWidget* table, int row, int column);
double getCellDouble(QTableWidget* table, int row, int column);
int getCellInt(QTableWidget* table, int row, int column);
int getCellCheckItem(QTableWidget* table, int row, int column);
int getCellComboBoxIndex(QTableWidget* table, int row, int column);
QVariant getCellComboBoxData(QTableWidget* table, int row, int column);
int getCellSpinBoxValue(QTableWidget* table, int row, int column);
double getCellDoubleSpinBoxValue(QTableWidget* table, int row, int column);
