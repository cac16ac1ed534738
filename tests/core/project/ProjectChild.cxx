// Helper program of the project tests, started and killed by them.
//
// "<project> <objects> [pause]": saves the project over and over, one generation of object
// descriptions after the other, and says "saved <n>" after each save. With "pause" it says
// "swap <n>" once the descriptions of a save are written and waits for a line on its input
// before it swaps them in.
//
// "hold <project>": runs as a copy of the program that has the project open (its lock file and
// a running-copy entry whose title shows it), says "holding" and waits until it is killed.
#include "NoteObject.h"
#include "core/project/ZProjectFile.h"
#include "core/storage/ZProjectLock.h"
#include "platform/InstanceRegistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <memory>
#include <vector>

namespace {

int holdProject(const QString& path)
{
    InstanceRegistry registry(InstanceRegistry::defaultFolder());
    if (!registry.registerSelf(QString("Gravale - [%1]").arg(QFileInfo(path).fileName())))
        return 1;
    ZProjectLock::writeLockFile(path, ZProjectLock::ownIdentity());
    QTextStream(stdout) << "holding" << Qt::endl;
    QTextStream(stdin).readLine();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    if (args.at(1) == "hold")
        return holdProject(args.at(2));
    const bool pauseBeforeSwap = args.size() > 3 && args.at(3) == "pause";
    const QString path = args.at(1);
    const int objectCount = args.at(2).toInt();
    ZObjectData::setEnvironment({[path] { return path; }, {}, {}, {}});

    std::vector<std::unique_ptr<NoteObject>> notes;
    ZProjectFile::SaveRequest request;
    request.versionText = "11.0.4";
    request.folders.append(QList<ZObjectData*>());
    for (int i = 0; i < objectCount; ++i) {
        notes.push_back(std::make_unique<NoteObject>(QString("note %1").arg(i)));
        request.folders.last().append(notes.back().get());
    }
    QTextStream out(stdout);
    QTextStream in(stdin);
    int generation = 0;
    if (pauseBeforeSwap) {
        request.progress = [&](int done, int) {
            if (done != objectCount)
                return;
            out << "swap " << generation << Qt::endl;
            in.readLine();
        };
    }
    for (generation = 1;; ++generation) {
        for (auto& note : notes)
            note->m_text = QString("generation %1").arg(generation);
        if (!ZProjectFile::writeDescriptions(path, request).saved)
            return 1;
        out << "saved " << generation << Qt::endl;
    }
}
