#pragma once

#include "gui/tree/XFolder.h"

#include <QDateTime>
#include <QList>

#include <functional>

class QMenu;
class XModflowItem;
class ZModflowData;
class ZModflowDiscretization;

// Top-level folder "Models": one model item per model of the project. It re-creates the stored
// models while a project opens, adds new ones and decides which model is the active one, the
// model that the menus, the canvas tools and the status bar work on.
class XModflowFolder : public XFolder
{
    Q_OBJECT

public:
    XModflowFolder(XObjectList* tree, const QString& text);

    QString getClassName() const override { return QStringLiteral("XModflowFolder"); }
    void setVisible(bool on, bool render) override;
    // "Create Model..." while no data are edited; "Remove All Models" besides while the folder
    // holds a model and no project is being opened.
    void showContextMenu() override;
    // Schedules every model's folder for deletion at the next save of the project.
    void removeFilesofAllChildren() override;
    // Re-creates the stored model with the object key; it becomes active when its id is the
    // project's active model id.
    void loadItem(const QString& key) override;

    // Adds a new model whose discretization settings fills (see XModflowItem); the folder is
    // switched on and expanded and the new model becomes current and active. Null when settings
    // refused.
    XModflowItem* AddNewModel(const std::function<bool(ZModflowDiscretization&)>& settings);
    // Adds a model imported through setup (see XModflowItem); null when it was cancelled.
    XModflowItem* AddImportedModel(const std::function<bool(ZModflowData&)>& setup);

    QStringList GetModelIds() const;
    QList<XModflowItem*> GetModelItems() const;
    // After the map rotation changed: applies every model's georeference again (the map turns
    // with the active model's grid) and lets each model's items rebuild their displays.
    void UpdateRotation();

    // Model time of a played animation (XModflowFolderTimes.cpp): every model's date/time,
    // stress period and time step are remembered, moved together, and given back.
    void SaveModelTimes();
    void SetAllModelsDateTime(const QDateTime& when);
    void RestoreModelTimes();
    // Moves the model to the stress period and time step holding the date/time; a date/time
    // outside its simulation changes nothing and gives false.
    static bool SetModelDateTime(XModflowItem* item, const QDateTime& when);

    // Creating models (XModflowFolderCommands.cpp).
public slots:
    // The new-model dialog, then the model it defines, made current and active. An untitled
    // project must be saved first; a cancelled Save As or dialog creates nothing.
    void CreateModel();
    // "Import Model...": the import dialog reads a model's name file, and the imported model is
    // added, made current and active. An untitled project must be saved first.
    void ImportFromNameFile();

private:
    struct SavedModelTime {
        QString modelId;
        QDateTime when;
        int period;
        int step;
    };
    QList<SavedModelTime> m_savedModelTimes;

    // True when the project has a file name, after asking the user to save it when it has none.
    bool ensureProjectSaved(const QString& request);
    // AddNewModel for a set-up that fills the whole new model (its units, georeference and
    // defaults) beside the settings of its discretization.
    XModflowItem* addSetUpNewModel(const std::function<bool(ZModflowData&, ZModflowDiscretization&)>& setup);
    // A new or imported model joins the folder; an item without a model (cancelled) is deleted.
    // The item of a model set up, or nothing (the project's changed mark put back as it was
    // before, projectModified) when its set-up was cancelled or refused.
    XModflowItem* adoptAddedModel(XModflowItem* item, bool projectModified);
    void addCreateActions(QMenu& menu);

public slots:
    // Makes the item the active model; ends an edit of the previously active model first and
    // changes nothing when the user cancels that.
    void SetActiveModel(XItem* item);
    // After the user's confirmation removes every model with its stored data; whether their
    // folders go too follows the preference, or the user's answer.
    void removeAllObjects() override;
};
