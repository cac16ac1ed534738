#pragma once

#include "gui/widgets/XTableStateDialog.h"

#include <QList>
#include <QMetaObject>
#include <QStringList>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class StressPeriod;
class XTableWidget;
class ModelGrid;
class ModelSessionLink;
class ZFDModel;

// "Temporal Discretization": the model's stress periods as a working table (flow and transport
// settings per period, computed start and end dates), the time unit and the date format. Only
// OK writes the table into the discretization; time files are saved from and loaded into the
// table. It is handed the model's identity and time settings, its grid (the discretization) and
// the session it marks changed, and keeps its place in the settings file it is handed.
class TimeDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    enum Column { ColPeriod, ColSteady, ColLength, ColNstp, ColTsmult, ColDt0, ColMxstrn, ColTtsmult,
                  ColTtsmax, ColSsflag, ColStart, ColEnd, ColumnCount };

    TimeDialog(QWidget* parent, const QString& settingsFile, ZFDModel& model, ModelGrid& grid,
               ModelSessionLink& session);

    QComboBox* cbTimeUnit = nullptr;
    QCheckBox* cbAutoUpdate = nullptr;
    QComboBox* cbDateTimeFormat = nullptr;
    XTableWidget* table = nullptr;
    QPushButton* pbAdd = nullptr;
    QPushButton* pbDelete = nullptr;
    QPushButton* pbMoreActions = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
    QAction* actionLoad = nullptr;
    QAction* actionSave = nullptr;
    int lastTimeUnit = 0;

public slots:
    void accept() override;
    virtual void loadClicked();
    virtual void saveClicked();
    virtual void addClicked();
    virtual void deleteClicked();
    virtual void timeUnitClicked();
    virtual void autoUpdateChanged();
    virtual void currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void HorizontalHeaderClicked(int column);
    void timeFormatChanged();

protected:
    // The choices the dialog asks of the user; tests answer in their place. ok is false when
    // the user cancelled.
    virtual QString openFileName();
    virtual QString saveFileName();
    virtual QString askItem(const QString& title, const QString& label, const QStringList& items, bool& ok);
    virtual double askDouble(const QString& title, const QString& label, double value, bool& ok);
    virtual int askInt(const QString& title, const QString& label, int value, bool& ok);

private:
    class CellSignalPause;

    void buildForm();
    void setUpColumns();
    void fillTable(const QList<StressPeriod>& periods);
    void setRow(int row, const StressPeriod& period);
    void setRowFlags(int row);
    void renumber();
    void refreshDates();
    void convertTimes(double factor);
    void runAutoUpdate();
    // The message of the rule a cell breaks, or an empty text.
    QString cellProblem(int row, int column) const;
    bool validateTable();
    void connectCellSignal();
    void disconnectCellSignal();

    ZFDModel& m_model;
    ModelGrid& m_grid;
    ModelSessionLink& m_session;
    QMetaObject::Connection m_cellConnection;
};
