#pragma once

#include <QDialog>

#include <memory>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class ZShapeData;
class ZSymbolData;

// "Symbology" of a shapefile layer: one symbol for every feature, one colour per distinct value
// of a field, or colour classes of a numeric field (optionally divided by a second one). It edits
// a working copy of the layer's symbology and its two tables; OK writes them into the layer,
// Cancel changes nothing.
class ShapeSymbolDialog : public QDialog
{
    Q_OBJECT

public:
    ShapeSymbolDialog(ZShapeData* layer, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ShapeSymbolDialog() override;

    // The opener's run: shown modally, ramp list and swatch filled, then ready; true on OK.
    bool runModal();
    void FillColorRampComboBox();
    void ShowFillColor();
    void setReady(bool ready) { m_ready = ready; }
    const ZSymbolData& workingCopy() const { return *m_work; }

    QComboBox* Show;
    QStackedWidget* widgetStack;
    QFrame* frameFillColor;
    QPushButton* buttonFillColor;
    QLineEdit* singleSymbolLabel;
    QComboBox* valueFieldComboBox;
    QComboBox* ColorSchemeComboBox;
    QTableWidget* pTableWidget1;
    QComboBox* GraduateValueComboBox;
    QComboBox* NormalizationComboBox;
    QComboBox* ClassesComboBox;
    QComboBox* ColorRampComboBox;
    QTableWidget* pTableWidget2;
    QPushButton* buttonRange;
    QPushButton* buttonOk;
    QPushButton* buttonCancel;

public slots:
    void accept() override;
    void valueFieldChanged(int index);
    void showTypeChanged(int type);
    void colorSchemeChanged(int index);
    void FillColorButtonReleased();
    void Table1dblClicked(int row, int column);
    void Table1HeaderClicked(int section);
    void RangeClicked();
    void Table2dblClicked(int row, int column);
    void Table2ValueChanged(int row, int column);
    void classesChanged(int index);
    void GraduateValueChanged(int index);
    void normalizationChanged(int index);
    void ColorRampChanged(int index);
    void PopulateGraduatedColors();
    void PopulateGraduatedValues();
    virtual void languageChange();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The standard colour dialog (empty title) from a colour; invalid when cancelled.
    virtual QColor chooseColor(const QColor& initial);

private:
    void buildForm();
    QWidget* singleSymbolPage();
    QWidget* uniqueValuesPage();
    QWidget* graduatedPage();
    void fillFieldBoxes();
    void connectSignals();
    bool numericField(int field) const;
    int fieldNamed(const QString& name) const;
    void FillUniqueTable();
    void addUniqueRow(int row, const QString& value, const QColor& colour, bool numeric);
    void ComputeGraduatedRange();
    void FillGraduatedTable();
    void recolourCell(QTableWidget* table, int row, int column);

    ZShapeData* m_layer;
    std::unique_ptr<ZSymbolData> m_work;
    Qt::SortOrder m_uniqueOrder = Qt::AscendingOrder;
    bool m_ready = false;
};
