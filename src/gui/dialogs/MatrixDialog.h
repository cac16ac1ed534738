#pragma once

#include "gui/widgets/XDialog.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QString>

class MatrixModel;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class XTableView;
class ModelGrid;
class ZModelTreeLink;
struct Preferences;
class ZModflowPackage;

// "Matrix": the loaded layer of one array of the model's current package or array object as a
// spreadsheet with a statistics line. Edits stay in the dialog's copy of the object's data map
// until OK gives the whole map back (SetDataMap) when it differs, which is a change of the edit as
// any other (asked about at its end, the project changed); Cancel gives nothing back and changes
// nothing.
class MatrixDialog : public XDialog
{
    Q_OBJECT

public:
    // The dialog over the package the model edits (null: an empty sheet) on the grid's rows and
    // columns; the model's tree item hears which other arrays OK changed, and the preferences
    // give the digits shown (their default without).
    // The window's place and the column width are kept in the settings file (none: not kept).
    MatrixDialog(QWidget* parent, ZModflowPackage* edited, const ModelGrid* grid, ZModelTreeLink* modelItem,
                 const Preferences* preferences, QString settingsFile);

    void saveState() override;
    void restoreState() override;

    // "Statistics: Sum = ..; Average = ..; Median = ..; Variance = .." (sample variance) with
    // `precision` significant digits; empty for no values.
    static QString statisticsText(const QList<double>& values, int precision);

    QComboBox* cbParameter = nullptr;
    QSpinBox* sbWidth = nullptr;
    XTableView* table = nullptr;
    QLabel* label = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
    MatrixModel* matrixModel() const { return m_matrix; }

public slots:
    void parameterChanged();
    void widthChanged();
    void accept() override;
    void dataChangeSlot(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    void buildForm();
    void takeEdits();
    void connectModel();
    void disconnectModel();
    void updateStatistics();

    const ModelGrid* m_grid;
    ZModelTreeLink* m_modelItem;
    const Preferences* m_preferences;
    ZModflowPackage* m_package = nullptr;
    QMap<QString, QList<double>> m_dataMap;
    QMap<QString, QList<double>> m_rangeMap;
    QString m_shownKey;
    double m_minimum = -1e30;
    double m_maximum = 1e30;
    bool m_zeroAllowed = true;
    MatrixModel* m_matrix = nullptr;
    QMetaObject::Connection m_modelConnection;
};
