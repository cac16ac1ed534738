#pragma once

#include <QString>
#include <QStringList>

// The files a model's MODFLOW run leaves in the model folder, as one value: the folder and the
// names the written name file gives them. It is made from the model folder in one place
// (ModelResultHooks::resultFiles) and handed on: readers are made with the path it gives them
// and maps are handed it; nothing else joins a result file's name to a folder.
class ModelResultFiles
{
public:
    static const QString headName;
    static const QString drawdownName;
    static const QString budgetName;
    static const QString interbedName;
    static const QString zetaName;
    static const QString sfrListName;
    // The subsidence package's files.
    static const QString subsidenceName;
    static const QString compactionName;
    static const QString zDisplacementName;

    ModelResultFiles() = default;
    // The folder as the model gives it, with or without its closing separator.
    explicit ModelResultFiles(const QString& folder);

    const QString& folder() const { return m_folder; }
    // The path of a file of that name in the folder; empty without a folder.
    QString path(const QString& name) const;
    QString heads() const { return path(headName); }
    QString drawdowns() const { return path(drawdownName); }
    QString budget() const { return path(budgetName); }
    QString zetas() const { return path(zetaName); }
    // The files a run rewrites, which the one before left.
    QStringList replacedByRun() const;

    bool operator==(const ModelResultFiles& other) const { return m_folder == other.m_folder; }
    bool operator!=(const ModelResultFiles& other) const { return !(*this == other); }

private:
    QString m_folder;
};
