// The program each run takes from the engine paths it is handed, and the refusal of a run whose
// engine is missing.
#include "core/model/SmallGridProject.h"
#include "core/model/ZMt3dData.h"
#include "core/runs/EnginePaths.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/runs/Mt3dRunSteps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every program set to one that runs: only the one a case takes away is missing.
EnginePaths everyEngineInstalled()
{
    EnginePaths engines;
    // The list holds pointers because a braced list of strings would hold copies, and the
    // assignment has to reach the members of engines itself.
    for (QString* program : {&engines.modflow2005, &engines.modflowNwt, &engines.mt3dUsgs, &engines.mt3dms, &engines.seawat})
        *program = QStringLiteral("/bin/sh");
    return engines;
}

TEST(EnginePathsTest, ARunTakesItsOwnEngineAndIsRefusedWhenItIsMissing)
{
    struct Case {
        const char* engineName;
        int flowPackage;
        int transport;  // -1: a flow run
        // A pointer to member lets one row name the field that is first pointed at a missing file
        // and later restored, through engines.*c.engine, without a branch for each engine.
        QString EnginePaths::*engine;
        const char* success;  // the words that end a good run
    };
    // Two flow packages share MODFLOW-2005, so both need a row. The transport rows all keep the
    // LPF package, which leaves the transport code as the only thing that tells them apart.
    const Case cases[] = {
        {"MODFLOW-2005", ModflowRunSettings::LpfFlowPackage, -1, &EnginePaths::modflow2005, "Normal termination of simulation"},
        {"MODFLOW-2005", ModflowRunSettings::BcfFlowPackage, -1, &EnginePaths::modflow2005, "Normal termination of simulation"},
        {"MODFLOW-NWT", ModflowRunSettings::UpwFlowPackage, -1, &EnginePaths::modflowNwt, "Normal termination of simulation"},
        {"MT3D-USGS", ModflowRunSettings::LpfFlowPackage, ZMt3dData::MT3DUSGS, &EnginePaths::mt3dUsgs, "Program completed"},
        {"MT3DMS", ModflowRunSettings::LpfFlowPackage, ZMt3dData::MT3DMS, &EnginePaths::mt3dms, "Program completed"},
        {"SEAWAT", ModflowRunSettings::LpfFlowPackage, ZMt3dData::SEAWAT, &EnginePaths::seawat, "Normal termination of SEAWAT"},
    };
    QTemporaryDir bin;
    // Nothing creates a file in this fresh temporary folder, so the path is sure to name no
    // program on whatever machine runs the test.
    const QString absent = bin.filePath("no-such-engine");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engineName);
        SmallGridProject project(1);
        ZModflowData& model = *project.model;
        model.runSettings().PrimaryFlowPackage = c.flowPackage;
        // A negative code selects the flow calls throughout the loop, so a transport code in the
        // table must be zero or more.
        const bool flow = c.transport < 0;
        if (!flow)
            model.GetMt3dData()->TransportModel = c.transport;
        EnginePaths engines = everyEngineInstalled();
        // With the other four programs at /bin/sh, getting this path back proves which field the
        // run reads. In the SEAWAT row, for example, a lookup that read mt3dms would return
        // /bin/sh and fail the comparison.
        engines.*c.engine = absent;
        engines.timeoutSeconds = 77;

        const QString name = flow ? EnginePaths::flowEngineName(model.runSettings()) : Mt3dRunSteps::engineName(*model.GetMt3dData());
        const QString program = flow ? engines.flowEngine(model.runSettings()) : Mt3dRunSteps::engineProgram(*model.GetMt3dData(), engines);
        EXPECT_EQ(name, c.engineName);
        EXPECT_EQ(program, absent);
        EXPECT_EQ(ModflowRunSteps::executableProblem(name, program),
                  QString("The executable file for %1 does not exist.\nPlease check File > Preferences").arg(c.engineName));

        // The request is built although the check above has just reported a problem: building it
        // refuses nothing, so a caller that wants the refusal has to ask executableProblem itself.
        const EngineProcess::Request request = flow ? ModflowRunSteps::modflowRequest(model.GetModelFolder(true), model.projectFolderPath(), program, engines.timeoutSeconds)
                                                    : Mt3dRunSteps::transportRequest(*model.GetMt3dData(), model.GetModelFolder(true), model.projectFolderPath(), program, engines.timeoutSeconds);
        EXPECT_EQ(request.program, absent) << "a missing program is started as named, and fails to start";
        EXPECT_EQ(request.timeoutSeconds, 77);
        EXPECT_EQ(request.successTexts, QStringList{c.success});

        // Only the field under test changes, and the problem text becomes empty, so the missing
        // file alone caused the refusal. The engine is looked up again because program still holds
        // the old path.
        engines.*c.engine = QStringLiteral("/bin/sh");
        EXPECT_EQ(ModflowRunSteps::executableProblem(name, flow ? engines.flowEngine(model.runSettings())
                                                                : Mt3dRunSteps::engineProgram(*model.GetMt3dData(), engines)),
                  "");
    }
}

// The editor a menu starts in a model folder is looked up as the engines are, never in that folder.
TEST(EnginePathsTest, TheTextEditorStartedInAModelFolderIsOneThatRuns)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("tools"));
    const QString editor = folder.filePath("tools/edit");
    QFile file(editor);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // QFile creates files without the execute bit, and the first row below expects this one to
    // count as a program.
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // An empty started means that no editor is found. The row for sh takes its expected path from
    // resolvedExecutable, since where sh lies differs between machines.
    const struct {
        QString textEditor;
        QString started;
    } cases[] = {
        {editor, editor},
        {"tools/edit", ""},  // relative: in the folder it would name the file above
        {"sh", ModflowRunSteps::resolvedExecutable("sh")},
        {"gv-no-such-editor", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EnginePaths engines;
        engines.textEditor = c.textEditor;
        EXPECT_EQ(engines.textEditorProgram(), c.started) << c.textEditor.toStdString();
    }
}

// The other MT3D engine is offered only when the paths handed over name one that runs.
TEST(EnginePathsTest, TheOtherTransportEngineIsOfferedOnlyWhenItsPathRuns)
{
    QTemporaryDir bin;
    const QString absent = bin.filePath("no-such-engine");
    struct Case {
        const char* what;
        int engine;
        // Null in either path column marks a missing engine and is replaced by the absent path in
        // the loop.
        const char* mt3dUsgs;
        const char* mt3dms;
        int alternative;
    };
    // An alternative of -1 means that none is offered. The fourth row gives -1 although both
    // engines run, because a model whose own engine is there needs no other.
    const Case cases[] = {
        {"MT3DMS missing, MT3D-USGS there", ZMt3dData::MT3DMS, "/bin/sh", nullptr, ZMt3dData::MT3DUSGS},
        {"MT3D-USGS missing, MT3DMS there", ZMt3dData::MT3DUSGS, nullptr, "/bin/sh", ZMt3dData::MT3DMS},
        {"both missing", ZMt3dData::MT3DMS, nullptr, nullptr, -1},
        {"its own there", ZMt3dData::MT3DMS, "/bin/sh", "/bin/sh", -1},
        {"SEAWAT has none", ZMt3dData::SEAWAT, "/bin/sh", "/bin/sh", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallGridProject project(1);
        project.model->GetMt3dData()->TransportModel = c.engine;
        EnginePaths engines;
        engines.mt3dUsgs = c.mt3dUsgs ? QString(c.mt3dUsgs) : absent;
        engines.mt3dms = c.mt3dms ? QString(c.mt3dms) : absent;
        // SEAWAT is missing in every row, so its own row has two running MT3D engines and still
        // expects -1: neither may stand in for it.
        engines.seawat = absent;
        EXPECT_EQ(Mt3dRunSteps::installedAlternative(*project.model->GetMt3dData(), engines), c.alternative);
    }
}

}  // namespace
