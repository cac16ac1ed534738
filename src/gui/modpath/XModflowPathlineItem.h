#pragma once

#include "core/modpath/Particle.h"
#include "core/modpath/ParticleFile.h"
#include "core/runs/EngineProcess.h"
#include "gui/tree/XItem.h"

#include <QMetaObject>
#include <QString>
#include <QStringList>

class ModflowOutputDialog;
class XModflowItem;
class ZModflowData;
class VModflowPathline;
class ZModflowPathline;

// The tree item of one MODPATH 7 particle-tracking instance under a model's "MODPATH" folder.
// It owns the instance's data object and runs MODPATH 7 on it: it checks that the flow model's
// files are there, has the data object write the MODPATH input files, starts the engine in the
// model folder with the simulation file's name on its standard input, shows the engine's output
// in a console of its own and reads the pathline, end-point and time-series outputs when the
// engine has ended.
class XModflowPathlineItem : public XItem
{
    Q_OBJECT

public:
    // A new instance: its id differs from those of the other instances under parent. Without a
    // parent only the bare item exists and it counts as not created.
    XModflowPathlineItem(XModflowItem* modelItem, XItem* parent, const QString& text);
    // An instance stored with the model under its object key; keeps the stored id.
    XModflowPathlineItem(XModflowItem* modelItem, XItem* parent, const QString& key, const QString& text);
    ~XModflowPathlineItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowPathlineItem"); }
    void showContextMenu() override;
    void showSettings() override;
    void ensureSettingTable() override;
    // The setting table shows the time of the last run again.
    void refreshSettingTable();
    // The instance's document row and the rows of its record sets.
    bool removeDataFromDatabase() override;

    // The whole MODPATH run; every refusal is a message, every start leaves a running engine.
    void runModpath();
    bool isRunning() const { return m_engine.isRunning(); }

    ZModflowPathline* pathline() const { return m_pathline; }
    VModflowPathline* visual() const { return m_visual; }
    XModflowItem* modelItem() const { return m_modelItem; }
    ModflowOutputDialog* console() const { return m_console; }

    // The item whose data object the particle-placing tool fills (null when none).
    static XModflowPathlineItem* current();

    // Pathlines, end points or time marks are traced on the flow of a MODFLOW run: that run
    // (its budget file's time), and whether the model changed since.
    QString runOfResults() const override;
    bool modelChangedSinceRun() const override;

    // The context-menu entries as built now ("-" for a separator).
    struct MenuEntry {
        QString text;
        bool enabled = true;
    };
    QList<MenuEntry> contextMenuEntries();

    // The factories of the model tree: new instances from the "MODPATH" folder, stored ones when
    // a project opens.
    static void registerFactory();

signals:
    // The outputs of a run were read (also after a kill).
    void runEnded();

public slots:
    void terminateRun() override;
    void deleteAllParticles();
    // Pathlines, end points and time marks go with their files; the starting points stay.
    void dropResultsOfReplacedFlow() override;
    void ExportToShapefile();
    void ExportParticleToCSV();
    void ImportParticleFromCSV();
    void ExportEndPointToCSV();

private:
    void connectEngine();
    // The model item's property table, shared; this item's own setting table.
    void createTables();
    void createData(ZModflowData* model);
    void makeIdUnique();
    ZModflowData* model() const;
    void prepareConsole();
    void engineStarted();
    void engineOutput(const QString& line);
    void processError(QProcess::ProcessError error);
    void runFinished(EngineProcess::Outcome outcome);
    // The first problem that keeps a run from starting, in the order they are checked.
    QString runProblem() const;
    void fillContextMenu(class QMenu& menu);
    void importParticleFile(const QString& path, const ParticleFile::ImportOptions& options);
    void writeParticleFile(const QList<Particle>& particles, bool endPoints);

    XModflowItem* m_modelItem = nullptr;
    ZModflowPathline* m_pathline = nullptr;
    VModflowPathline* m_visual = nullptr;
    EngineProcess m_engine;
    ModflowOutputDialog* m_console = nullptr;
    bool m_terminateCursor = false;
};
