#pragma once

#include "gui/forms/RecordInstanceNavigator.h"
#include "gui/widgets/XDialog.h"
#include "gui/forms/ModelUnitText.h"

class QAction;
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
class QGridLayout;
class QLineEdit;
class QSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class RecordInstanceNavigator;
class XMenu;
class ModelGrid;
class ZModflowPackage;

// The frame of the cell dialogs of the list packages: the instances of one cell shown one at a
// time through the record dialogs' navigator (Previous and Next, "More &Actions" to add, delete
// and clear, for Reset the scope list), the transport check box. A package's dialog adds its
// fields to the "Cell Properties" grid and keeps its own copy of the instances.
class ModflowListCellDialog : public XDialog, public RecordInstanceWidgets
{
    Q_OBJECT

public:
    // layer, row and column (0-based) name the edited cell of the package's grid: the label shows
    // it and new instances are placed there. The dialog keeps its place in settingsFile.
    ModflowListCellDialog(ZModflowPackage* package, int layer, int row, int column, QWidget* parent,
                          const QString& settingsFile);

    // Shows the scope list and hides the instance navigation (Reset), or the reverse.
    void SetApplyScopeVisible(bool visible);
    int currentIndex() const;
    RecordInstanceNavigator* navigator = nullptr;

    QCheckBox* cbConc = nullptr;
    QCheckBox* packageOptionBox = nullptr;  // a package-wide option beside cbConc, where the package has one
    QGroupBox* gbCellProperties = nullptr;
    QGridLayout* propertiesGrid = nullptr;
    QSpinBox* sbParameterNumber = nullptr;  // packages with a PEST parameter number
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

    virtual bool ValidateInput() = 0;
    // Shows the instance at index (false beyond the last one) and selects the first field.
    bool ShowInstance(int index);
    // Puts the focus on the first field, a line edit's text selected.
    void focusFirstField();

public slots:
    void accept() override;
    void reject() override;
    // The navigator's actions, as the buttons and the actions menu run them.
    void AddClicked();
    void DeleteClicked();
    void NextClicked();
    void PreviousClicked();
    // The fields into the current instance.
    virtual void SaveInputData();

public:
    // How a form reads a tip as the What's This text: the tip itself, on one line (line breaks
    // as blanks), on one line without the blanks around it, or none.
    enum class WhatsThisRule { AsTip, OneLine, OneLineTrimmed, None };
    static QString whatsThisOf(WhatsThisRule rule, const QString& tip);
    // The tip and the What's This text, each where it is not empty.
    static void setFormTips(QWidget* widget, const QString& tip, const QString& whatsThis);

protected:
    virtual int instanceCount() const = 0;
    virtual void showFields(int index) = 0;
    virtual void saveFields(int index) = 0;
    virtual void appendNewInstance() = 0;  // a new instance at the edited cell
    virtual void removeInstance(int index) = 0;
    virtual void clearInstances() = 0;
    virtual QWidget* firstField() = 0;
    // Lays out the frame around the grid the package's dialog filled (with the package's own
    // simulation settings above the transport box, where it has them); then shows instance 0.
    void finishForm(const QString& title, int width, int height, QWidget* ownSettings = nullptr);
    // A row of the "Cell Properties" grid; a given tip is the label's tool tip and, unless one is
    // given, its What's This text.
    QLabel* addFieldRow(const char* labelName, const QString& text, QWidget* field, const QString& tip = QString(),
                        const QString& whatsThis = QString());
    // The rows that follow go into `grid` from its first row on (a form of several groups).
    void startFieldRows(QGridLayout* grid);
    // A line edit; a given tip is its tool tip and, unless one is given, its What's This text.
    static QLineEdit* createField(const char* name, const QString& tip = QString(), const QString& whatsThis = QString());
    // Tabs go through the fields, then the frame's buttons (and the transport box, if asked).
    void chainTabs(const QList<QWidget*>& fields, bool concBoxLast);
    // `box` as sbParameterNumber, from 0 to limit - 1.
    QSpinBox* takeParameterBox(QSpinBox* box, int limit);
    // The parameter number is written back if changed, or if the stored one was out of range.
    void showParameter(int stored);
    void saveParameter(int& target) const;
    bool hasCurrentInstance() const { return currentIndex() >= 0 && currentIndex() < instanceCount(); }
    // The instances to store: those that keep returns true for, with cell indices from their
    // location.
    template <class Record, class Keep>
    QList<Record> placedRecords(const QList<Record>& records, Keep keep) const
    {
        int ncol = 0, nrow = 0;
        gridSize(ncol, nrow);
        QList<Record> placed;
        for (Record record : records) {
            if (!keep(record))
                continue;
            record.cellindex2D = record.Row * ncol + record.Column;
            record.cellindex3D = record.Layer * nrow * ncol + record.cellindex2D;
            placed.append(record);
        }
        return placed;
    }

    // Value fields that write back only what a person changed, so that a value shown rounded to
    // 12 digits keeps its stored precision.
    void showValue(QLineEdit* field, double value);
    void saveValue(QLineEdit* field, double& target) const;
    // A field whose text is no number in [min, largest double]: the message, the field selected.
    bool checkValue(QLineEdit* field, double min, const QString& message);
    // The message; the field selected and focused; false.
    bool refuse(QLineEdit* field, const QString& message);

    // The package whose cell the dialog edits, handed on to the concentration editors; its grid
    // (null without a package) and the units the labels show.
    const ZModflowPackage* m_cellPackage = nullptr;
    ModelGrid* m_grid = nullptr;
    ModelUnitText m_units;
    int m_layer = 0;
    int m_row = 0;
    int m_column = 0;
    // OK and Cancel save the geometry and close without announcing closed().
    bool m_closesQuietly = false;

private:
    void gridSize(int& ncol, int& nrow) const;
    static void setTips(QWidget* widget, const QString& tip, const QString& whatsThis);

    QHash<const QLineEdit*, QString> m_shownValues;
    int m_shownParameter = 0;
    QGridLayout* m_rowsGrid = nullptr;  // propertiesGrid unless a form said otherwise
    int m_fieldRows = 0;
};
