#pragma once

#include "gui/widgets/XTableStateDialog.h"
#include "core/packages/lak/ZLAKSubLake.h"

#include <QList>
#include <QString>

class ProjectSession;
class QLabel;
class QPushButton;
class QSpinBox;
class XTableWidget;

// One multiple-lake system of the lake package: its center lake and, one row each, its sublakes'
// lake numbers (ISUB, whole numbers from 1) and sill elevations (SILLVT). A cell is checked when
// the person leaves it and every cell again on OK; a refused cell gets back its last accepted text.
class LAKSublakesDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    static constexpr int kTableStateVersion = 1;

    // system: the center lake first, then the sublakes; empty for a system never defined.
    // session: the project whose change mark an edit raises (none: nothing is marked).
    LAKSublakesDialog(QWidget* parent, const QList<ZLAKSubLake>& system, ProjectSession* session, const QString& settingsFile);

    // The system passed in, or after OK the edited one.
    QList<ZLAKSubLake> GetSublakes() const { return m_system; }

    QLabel* label = nullptr;
    QSpinBox* sbCenterLake = nullptr;
    QLabel* label_2 = nullptr;
    QSpinBox* sbNsublakes = nullptr;
    XTableWidget* table = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void TableCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void UpdateTable();

private:
    void buildForm();
    void LoadSublakes();
    void setRow(int row, const QString& lake, const QString& sill);
    QString cellProblem(int row, int column) const;
    void SaveSublakes();

    QList<ZLAKSubLake> m_system;
    ProjectSession* m_session = nullptr;
    bool m_restoring = false;
};
