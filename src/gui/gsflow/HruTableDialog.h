#pragma once

#include "core/gsflow/HruModel.h"
#include "gui/widgets/XTableStateDialog.h"

#include <QMap>
#include <QPair>
#include <QSize>
#include <QString>
#include <QVariant>

#include <functional>

class HruRowsModel;
class QHBoxLayout;
class QIODevice;
class QLabel;
class QMenu;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class XTableView;

// What the HRU table editors share: a label over the table, an optional column-width box, the
// More Actions menu with Load... and Save... of the editor's text file, OK and Cancel, a value
// typed into one cell copied into every selected value cell, and the table model set up again
// after each load.
class HruTableDialog : public XTableStateDialog
{
    Q_OBJECT
public:
    ~HruTableDialog() override;

    // The text with its white space simplified; the label hides when nothing is left.
    void setLabelText(const QString& text);
    // The file steps of Load... and Save... without their prompts; false after a message, or
    // when the file did not open.
    bool loadFile(const QString& fileName);
    bool saveFile(const QString& fileName);
    HruRowsModel* tableModel() const { return m_tableModel; }
    // Shows the label text and runs the dialog; after OK, store keeps the rows, and a refused
    // store is reported. True when the rows were stored.
    bool runAndStore(const QString& labelText, const std::function<bool()>& store);

    // The decimals of a real editor: the designed ones, at least 6, and as many as the range and
    // the default need to be typed exactly.
    static int editorDecimals(int designed, const QList<double>& values);
    // The warning of an editor whose values the project store refused.
    static void warnNotStored(QWidget* parent);

    QLabel* label = nullptr;
    QLabel* cwlabel = nullptr;
    QSpinBox* sbWidth = nullptr;
    XTableView* table = nullptr;
    QPushButton* pbMoreActions = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    virtual void loadClicked();
    virtual void saveClicked();
    void dataChangeSlot(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void widthChanged();
    void accept() override;

public:
    // How an editor's form differs from the others'.
    struct Form
    {
        QString settingsGroup;
        QString title;
        QSize size;
        QString fileFilter;
        QString widthLabel;       // empty: no column-width box
        bool actionsFirst = false;  // More Actions left of the spacer
        bool keepsHeaderState = false;
        bool hideKeyColumn = false;
        int firstWidthColumn = 1;
    };

protected:
    // An editor of the model's values, its place and table layout kept in the settings file.
    HruTableDialog(QWidget* parent, const HruModel& hru, QString settingsFile, const Form& form);

    void restoreState() override;
    void saveState() override;

    // The dialog's rows as a new table model, shown through the proxy when there is one.
    virtual HruRowsModel* makeTableModel() = 0;
    // On OK: the dialog's rows from the table model.
    virtual void takeTableRows() = 0;
    // The rows of a file replace the dialog's; false, after the dialog's message, for a file
    // it refuses.
    virtual bool readRows(QIODevice& file) = 0;
    virtual QByteArray fileText() const = 0;
    virtual QString chooseOpenFile();
    virtual QString chooseSaveFile();

    // Builds the model once the subclass holds its rows, restores the state, applies the width.
    void finishConstruction();
    void setUpTableModel();
    // A spin box (type 2) or real spin box over the range in the columns, or one choice list.
    void setValueEditors(int firstColumn, int lastColumn, int valueType, const QPair<QVariant, QVariant>& range,
                         int decimals, double step = 0.1);
    void setChoiceEditors(int firstColumn, int lastColumn, const QMap<QString, QString>& choices);

    HruModel m_hru;
    Form m_form;
    HruRowsModel* m_tableModel = nullptr;
    QSortFilterProxyModel* m_proxy = nullptr;
    QMenu* m_actionsMenu = nullptr;
    QHBoxLayout* m_buttonRow = nullptr;
    bool m_columnsSized = false;

private:
    void buildForm();
};
