#pragma once

#include "gui/widgets/XTableStateDialog.h"
#include "core/streams/ZModflowSFR2Segment.h"

#include <QList>

class QAction;
class QKeyEvent;
class QLabel;
class QPushButton;
class SFR2SegmentModel;
class SFR2SegmentProxyModel;
class XMenu;
class XTableView;
class ModelGrid;
class ProjectSession;
class ZModflowSFR2Package;

// Edits the segments of one stress period in a table (one row per segment), with each
// segment's eight-point cross section, its tabular inflow and the exchange with segment files.
// It edits the list it is given; only "Tabular Inflow..." writes into the package at once.
class SFR2SegmentDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    static constexpr int kTableStateVersion = 4;

    // `grid` names the current stress period, `streams` is the package whose table of inflows
    // "Tabular Inflow..." edits and whose ISFROPT shades the table when the opener has no choice
    // of it, and `session` the project an edit marks changed (each may be none). The dialog
    // keeps its place and table state in settingsFile.
    SFR2SegmentDialog(QWidget* parent, const ModelGrid* grid, ZModflowSFR2Package* streams, ProjectSession* session,
                      const QList<ZModflowSFR2Segment>& segments, const QString& settingsFile);
    ~SFR2SegmentDialog() override;

    // The list given, or after OK the edited one.
    QList<ZModflowSFR2Segment> getSegments() const { return m_segments; }

    // A new table model over the dialog's list, shaded by the opening reach dialog's ISFROPT
    // choice (else the package's); the first row selected.
    void refreshTable();
    SFR2SegmentModel* tableModel() const { return m_model; }
    SFR2SegmentProxyModel* proxy() const { return m_proxy; }

    QLabel* label = nullptr;
    XTableView* table = nullptr;
    QPushButton* pbAddSegment = nullptr;
    QPushButton* pbDeleteSegment = nullptr;
    QPushButton* pbMoreActions = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
    XMenu* moreActionsMenu = nullptr;
    QAction* actionCrossSection = nullptr;
    QAction* actionTabularInflow = nullptr;
    QAction* actionLoad = nullptr;
    QAction* actionSave = nullptr;

public slots:
    void accept() override;
    void addClicked();
    void deleteClicked();
    void TableKeyPressed(QKeyEvent* event);
    void CrossSectionClicked();
    void tabClicked();
    void loadClicked();
    void saveClicked();

protected:
    virtual QString openFileName();
    virtual QString saveFileName();
    // A question with the buttons Yes and No; true on Yes.
    virtual bool askYesNo(const QString& text);

private:
    void buildForm();
    void buildMenu();
    void setUpTable();
    int shadingIsfropt() const;
    // The model row of the selected segment with the smallest NSEG; -1 after "Please select a
    // row first".
    int chosenRow();

    QList<ZModflowSFR2Segment> m_segments;
    ZModflowSFR2Package* m_streams = nullptr;
    ProjectSession* m_session = nullptr;
    SFR2SegmentModel* m_model = nullptr;
    SFR2SegmentProxyModel* m_proxy = nullptr;
    bool m_columnWidthsApplied = false;
};
