// Helper program of the project-file tests: saves a project over and over, one generation of
// object descriptions after the other, and says "saved <n>" after each save, until it is killed.
// With a third argument "pause" it says "swap <n>" once the descriptions of a save are written
// and waits for a line on its input before it swaps them in.
#include "NoteObject.h"
#include "app/ZProjectFile.h"

#include <QCoreApplication>
#include <QTextStream>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const bool pauseBeforeSwap = args.size() > 3 && args.at(3) == "pause";
    const QString path = args.at(1);
    const int objectCount = args.at(2).toInt();
    ZObjectData::setEnvironment({[path] { return path; }, {}, {}});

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
