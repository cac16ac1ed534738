#pragma once
// The set-up the import targets share: a Qt application, a temporary folder whose
// "project.gvproj" is the working project, and a person who is never asked anything.
#include "app/ZObjectData.h"
#include "common/UserInteraction.h"

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

namespace fuzzsupport {

inline QTemporaryDir& projectFolder()
{
    static QTemporaryDir folder;
    return folder;
}

inline QString projectPath()
{
    return projectFolder().filePath(QStringLiteral("project.gvproj"));
}

inline void startQuietProject(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    ZObjectData::Environment environment;
    environment.projectPath = [] { return projectPath(); };
    environment.coordinateSystemId = [] { return 1; };
    ZObjectData::setEnvironment(environment);
    static struct Quiet : UserInteraction {
        void message(const QString&, Kind, const QString&) override {}
        Answer question(const QString&, int, Answer defaultAnswer, const QString&) override { return defaultAnswer; }
    } quiet;
    UserInteraction::install(&quiet);
}

}  // namespace fuzzsupport
