#pragma once

#include "gui/widgets/XTableStateDialog.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class ModelGrid;
class ModelSessionLink;
class ZMt3dData;

// The output control of the transport engines: the saved and printed results, the mass budget,
// when results are saved (NPRS) and the output times, generated from a start, an end and an
// interval. Only OK stores; it marks the basic transport package modified.
class Mt3dOCDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    enum Row { SAVUCN, IFMTCN, IFMTNP, IFMTRF, IFMTDP, CHKMAS, NPRMAS, NPRS, RowCount };
    // More output times than this many intervals are refused.
    static constexpr int kMaximumIntervals = 10000;

    // The output settings of `transport` (none: nothing is shown or stored); the default times
    // span the simulated time of `grid`, and `session` is marked changed when the transport model
    // has no BTN package to mark. The dialog keeps its place and table state in settingsFile.
    Mt3dOCDialog(QWidget* parent, ZMt3dData* transport, const ModelGrid* grid, ModelSessionLink* session,
                 const QString& settingsFile);


    QTabWidget* tabWidget = nullptr;
    QTableWidget* MT3DOCTable = nullptr;
    QTableWidget* MT3DOutputTimeTable = nullptr;
    QLineEdit* leStartTime = nullptr;
    QLineEdit* leEndTime = nullptr;
    QLineEdit* leTimeInterval = nullptr;
    QPushButton* pbDefault = nullptr;
    QPushButton* pbApply = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void apply_clicked();
    void default_clicked();
    void ValueChanged(int row, int column);
    void NPRSValueChanged(int value);

private:
    void buildForm();
    QWidget* buildOutputTimePage();
    void loadSettings();
    void showOutputTimes(const QList<double>& times);
    // The first output-time cell that does not hold a number of at least 0, or -1.
    int firstInvalidTimeRow() const;
    void storeSettings();

    ZMt3dData* m_transport = nullptr;
    const ModelGrid* m_grid = nullptr;
    ModelSessionLink* m_session = nullptr;
};
