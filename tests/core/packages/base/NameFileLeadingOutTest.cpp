// A name file of a folder from elsewhere names files the person did not choose: by "..", by an
// absolute path, through the search for the folder its engine is started in, through a symbolic
// link to a file or a folder, or a hard link. The import asks before it reads anything of the
// model, naming each such file and why; refused, it reads nothing; allowed, it reads them. A
// failed read leaves none of its file's text in the import log.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/formats/ImportReadConsent.h"
#include "core/formats/ModflowInputFile.h"
#include "core/formats/ModflowInputReader.h"
#include "support/RecordingInteraction.h"
#include "support/TextEdits.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <unistd.h>

using namespace testsupport;

namespace {

// Answers the import's questions as scripted (No without a script) and keeps, with each, whether
// anything of the model had been read when it was asked.
class AskedMoments : public RecordingInteraction
{
public:
    Answer question(const QString& text, int answers, Answer defaultAnswer, const QString& title) override
    {
        readBefore << (readSoFar && readSoFar());
        return RecordingInteraction::question(text, answers, defaultAnswer, title);
    }
    std::function<bool()> readSoFar;
    QList<bool> readBefore;
};

// bcf2ss downloaded to <root>/dl/model, and another project's well file at
// <root>/other/model/modflow.wel (bcf2ss's wells at other rates).
class LeadingOutLayout
{
public:
    explicit LeadingOutLayout(const QString& root) : root(root) {}

    bool make() const
    {
        QByteArray wells = readWholeFile(fixturesDir() + "/mf2005/bcf2ss/bcf2ss.wel");
        wells.replace("-35000.", "-99999.");
        return copyFixtureFolder("mf2005/bcf2ss", model()) && QDir().mkpath(root + "/other/model") &&
               writeWholeFile(otherWells(), wells);
    }
    QString model() const { return root + "/dl/model"; }
    QString nameFile() const { return model() + "/bcf2ss.nam"; }
    QString otherWells() const { return root + "/other/model/modflow.wel"; }
    bool editNameFile(const Edit& edit) const { return writeWholeFile(nameFile(), edit(readWholeFile(nameFile()))); }

    QString root;
};

struct LeadingOutCase
{
    const char* what;
    // Leads the model's wells out; false when it could not.
    std::function<bool(const LeadingOutLayout&)> lead;
    // The file the question names (below the root) and the start of its reason.
    const char* asked;
    const char* reason;
};

const LeadingOutCase kLeadingOut[] = {
    {"ByParentFolders", [](const LeadingOutLayout& at) { return at.editNameFile(replaceLine(4, "WEL  12 ../../other/model/modflow.wel")); },
     "other/model/modflow.wel", "outside the folder "},
    {"ByAnAbsolutePath",
     [](const LeadingOutLayout& at) { return at.editNameFile(replaceLine(4, "WEL  12 " + at.otherWells().toUtf8())); },
     "other/model/modflow.wel", "outside the folder "},
    // Every name is found from two folders up only, where the engine would be started: the
    // model's own files lie below the name file's folder, the wells not.
    {"ThroughTheSearchForTheRunFolder",
     [](const LeadingOutLayout& at) {
         QList<QByteArray> lines;
         for (const QByteArray& line : linesOf(readWholeFile(at.nameFile()))) {
             const QList<QByteArray> fields = line.simplified().split(' ');
             lines << (fields.size() == 3 ? fields[0] + ' ' + fields[1] + " dl/model/" + fields[2] : line);
         }
         return at.editNameFile(wholeFile(joined(lines))) &&
                at.editNameFile(replaceLine(4, "WEL  12 other/model/modflow.wel"));
     },
     "other/model/modflow.wel", "outside the folder "},
    {"ThroughASymbolicLink",
     [](const LeadingOutLayout& at) {
         return QFile::remove(at.model() + "/bcf2ss.wel") && QFile::link(at.otherWells(), at.model() + "/bcf2ss.wel");
     },
     "dl/model/bcf2ss.wel", "a symbolic link to "},
    {"ThroughAHardLink",
     [](const LeadingOutLayout& at) {
         return QFile::remove(at.model() + "/bcf2ss.wel") &&
                ::link(QFile::encodeName(at.otherWells()).constData(),
                       QFile::encodeName(at.model() + "/bcf2ss.wel").constData()) == 0;
     },
     "dl/model/bcf2ss.wel", "one of 2 names of one file (hard links)"},
    {"ThroughALinkedFolder",
     [](const LeadingOutLayout& at) {
         return QFile::link(at.root + "/other/model", at.model() + "/shared") &&
                at.editNameFile(replaceLine(4, "WEL  12 shared/modflow.wel"));
     },
     "dl/model/shared/modflow.wel", "reached through a linked folder; it is "},
};

class NameFileLeadingOutTest : public ::testing::Test, protected ModelTestProject
{
protected:
    std::unique_ptr<ZModflowData> newModel(const QString& id) { return newImportedModel(id, folder.path()); }

    QString logOf(ZModflowData& model)
    {
        model.CloseImportLog();
        return QString::fromLatin1(readWholeFile(model.GetModelFolder(false) + "/modflow_import_log.txt"));
    }

    BasicPackageClasses classes;
};

TEST_F(NameFileLeadingOutTest, FilesTheEntriesLeadOutToAreAskedAboutBeforeAnythingIsRead)
{
    for (const LeadingOutCase& c : kLeadingOut) {
        SCOPED_TRACE(c.what);
        const LeadingOutLayout at(folder.filePath(QLatin1String(c.what)));
        ASSERT_TRUE(at.make());
        ASSERT_TRUE(c.lead(at));
        const QString asked = at.root + "/" + QLatin1String(c.asked);
        for (const UserInteraction::Answer answer : {UserInteraction::No, UserInteraction::Yes}) {
            SCOPED_TRACE(answer == UserInteraction::Yes ? "allowed" : "refused");
            auto model = newModel(QStringLiteral("%1_%2").arg(QLatin1String(c.what)).arg(int(answer)));
            AskedMoments interaction;
            interaction.answers = {answer};
            interaction.readSoFar = [&] { return model->grid().discretization || model->GetInputFileByType("bas6"); };
            const bool imported = model->ImportBasicFiles(at.nameFile(), model->importLog()) &&
                                  model->ImportPackageFiles(model->importLog());
            ASSERT_EQ(interaction.questions.size(), 1) << interaction.messages.join('\n').toStdString();
            EXPECT_EQ(interaction.readBefore, QList<bool>{false});
            const QString& question = interaction.questions.first();
            EXPECT_TRUE(question.contains("- " + asked + "\n   " + QLatin1String(c.reason))) << question.toStdString();
            EXPECT_TRUE(question.startsWith("The name file " + at.nameFile() + " lists files you did not choose"))
                << question.toStdString();
            if (answer == UserInteraction::No) {
                EXPECT_FALSE(imported);
                EXPECT_EQ(model->importFailure(), ImportReadConsent::refusalFor("The name file " + at.nameFile() + " lists",
                                                                                {asked}));
                EXPECT_EQ(model->grid().discretization, nullptr);
                EXPECT_EQ(model->GetInputFileByType("wel"), nullptr);
                EXPECT_FALSE(logOf(*model).contains("Import Modflow")) << "nothing of the model is read";
            } else {
                ASSERT_TRUE(imported) << model->importFailure().toStdString();
                const ModflowInputFile* wells = model->GetInputFileByType("wel");
                ASSERT_NE(wells, nullptr);
                EXPECT_EQ(readWholeFile(wells->fileName), readWholeFile(at.otherWells())) << "the other project's wells";
            }
        }
    }
}

// The model's own folder as it came: nothing to ask.
TEST_F(NameFileLeadingOutTest, AModelOfOneFolderIsImportedWithoutAQuestion)
{
    const LeadingOutLayout at(folder.filePath("own"));
    ASSERT_TRUE(at.make());
    auto model = newModel("own");
    AskedMoments interaction;
    EXPECT_TRUE(model->ImportBasicFiles(at.nameFile(), model->importLog()) && model->ImportPackageFiles(model->importLog()))
        << model->importFailure().toStdString();
    EXPECT_TRUE(interaction.questions.isEmpty()) << interaction.questions.join('\n').toStdString();
}

// The files the model's files name as they are read (an OPEN/CLOSE record's, the run-time's file
// of a unit no entry opens) are asked about when the read reaches them, before they are read;
// refused, the read stops there.
TEST_F(NameFileLeadingOutTest, FilesNamedInsideTheModelsFilesAreAskedAboutWhenReached)
{
    QByteArray ones;
    for (int row = 0; row < 10; ++row)
        ones += QByteArray("1 ").repeated(15) + '\n';
    struct Case
    {
        const char* what;
        QByteArray record;  // line 5 of the basic file
        const char* outside;  // the file it reads, below the root
        const char* subject;
    };
    const Case cases[] = {
        {"OpenClose", "OPEN/CLOSE ../../other/model/ibound.ref 1 (FREE) 3", "other/model/ibound.ref",
         "An OPEN/CLOSE record of <ba6> names"},
        {"UnopenedUnit", "EXTERNAL 55 1 (FREE) 3", "dl/model/fort.55",
         "The engine reads the array of unit 55, which no entry of the name file opens, from"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LeadingOutLayout at(folder.filePath(QLatin1String(c.what)));
        ASSERT_TRUE(at.make());
        const QString basic = at.model() + "/bcf2ss.ba6";
        ASSERT_TRUE(writeWholeFile(basic, replaceLine(5, c.record)(readWholeFile(basic))));
        const QString outside = at.root + "/" + QLatin1String(c.outside);
        // The unit's file is the other project's, by a link.
        ASSERT_TRUE(writeWholeFile(at.root + "/other/model/ibound.ref", ones));
        if (QByteArray(c.what) == "UnopenedUnit") {
            ASSERT_TRUE(QFile::link(at.root + "/other/model/ibound.ref", outside));
        }
        const QString subject = QString(QLatin1String(c.subject)).replace("<ba6>", basic);
        for (const UserInteraction::Answer answer : {UserInteraction::No, UserInteraction::Yes}) {
            SCOPED_TRACE(answer == UserInteraction::Yes ? "allowed" : "refused");
            auto model = newModel(QStringLiteral("%1_%2").arg(QLatin1String(c.what)).arg(int(answer)));
            AskedMoments interaction;
            interaction.answers = {answer};
            const bool imported = model->ImportBasicFiles(at.nameFile(), model->importLog());
            ASSERT_EQ(interaction.questions.size(), 1);
            EXPECT_TRUE(interaction.questions.first().startsWith(subject + " files you did not choose"))
                << interaction.questions.first().toStdString();
            EXPECT_TRUE(interaction.questions.first().contains("- " + outside + "\n")) << interaction.questions.first().toStdString();
            EXPECT_EQ(imported, answer == UserInteraction::Yes) << model->importFailure().toStdString();
            if (answer == UserInteraction::No) {
                EXPECT_TRUE(model->importFailure().startsWith(ModflowInputReader::location(basic, 5) + ": "))
                    << model->importFailure().toStdString();
                EXPECT_TRUE(model->importFailure().contains(outside + ", which you did not allow to be read") ||
                            model->importFailure().contains(ImportReadConsent::refusalFor(subject, {outside})))
                    << model->importFailure().toStdString();
            }
        }
    }
}

// The reading of a name file for one package's import (the package menu's, the transport's look
// at the flow model's entries) asks as the model's import does, and keeps no entry when refused.
TEST_F(NameFileLeadingOutTest, TheEntriesOfAPackagesImportAreAskedAboutAlike)
{
    const LeadingOutLayout at(folder.filePath("alone"));
    ASSERT_TRUE(at.make());
    ASSERT_TRUE(at.editNameFile(replaceLine(4, "WEL  12 ../../other/model/modflow.wel")));
    for (const UserInteraction::Answer answer : {UserInteraction::No, UserInteraction::Yes}) {
        ZModflowData model;
        AskedMoments interaction;
        interaction.answers = {answer};
        EXPECT_EQ(model.ReadNameFile(at.nameFile(), nullptr), answer == UserInteraction::Yes);
        EXPECT_EQ(interaction.questions.size(), 1);
        EXPECT_EQ(model.GetInputFileByType("wel") != nullptr, answer == UserInteraction::Yes);
        EXPECT_EQ(model.GetInputFileByType("bas6") != nullptr, answer == UserInteraction::Yes);
    }
}

// A file that fails to be read as the package its entry names (here one of secrets, inside the
// folder or allowed from outside) leaves none of its lines in the import log of the model folder,
// not even the first characters a fixed field reads of them; the person is shown the refusal
// whole.
TEST_F(NameFileLeadingOutTest, TheLogOfAFailedReadQuotesNoLineOfItsFile)
{
    const QByteArray secrets = "https://alice:ghp_Secret123@github.com\ncorrect horse battery staple\nhunter2 x\n";
    struct Case
    {
        const char* type;
        int line;  // of the type's entry in bcf2ss.nam; 0: a new entry
        const char* name;
    };
    const Case cases[] = {{"RCH", 6, "secrets"},  {"WEL", 4, "secrets"}, {"BCF6", 3, "secrets"},
                          {"BAS6", 2, "secrets"}, {"OC", 8, "secrets"},  {"PCG", 7, "secrets"},
                          {"DIS", 9, "secrets"},  {"RCH", 6, "../../secrets"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.type), QLatin1String(c.name)).toStdString());
        const LeadingOutLayout at(folder.filePath(QStringLiteral("log_%1_%2").arg(QLatin1String(c.type)).arg(c.line) +
                                                  (QByteArray(c.name).startsWith("..") ? "_outside" : "")));
        ASSERT_TRUE(at.make());
        const QString secretsFile = QDir::cleanPath(at.model() + "/" + QLatin1String(c.name));
        ASSERT_TRUE(writeWholeFile(secretsFile, secrets));
        const QByteArray unit = linesOf(readWholeFile(at.nameFile())).value(c.line - 1).simplified().split(' ').value(1);
        ASSERT_TRUE(at.editNameFile(replaceLine(c.line, QByteArray(c.type) + ' ' + unit + ' ' + c.name)));
        auto model = newModel(QStringLiteral("log_%1_%2").arg(QLatin1String(c.type)).arg(QByteArray(c.name).size()));
        AskedMoments interaction;
        interaction.answers = {UserInteraction::Yes};
        const bool basic = model->ImportBasicFiles(at.nameFile(), model->importLog());
        const ImportOutcome outcome = basic ? model->ImportModelFromNameFile() : ImportOutcome{};
        EXPECT_FALSE(basic && outcome);
        const QString refusal = model->importFailure();
        EXPECT_TRUE(refusal.startsWith(ModflowInputReader::location(secretsFile, 1)) ||
                    refusal.startsWith(ModflowInputReader::location(secretsFile, 2)))
            << refusal.toStdString();
        const QString log = logOf(*model).toLower();
        EXPECT_TRUE(log.contains(QStringLiteral("....failed: ") + secretsFile.toLower() + ", line ")) << log.toStdString();
        for (const QByteArray& line : linesOf(secrets)) {
            const QString text = QString::fromLatin1(line).toLower();
            for (int at = 0; at + 8 <= text.size(); ++at)
                ASSERT_FALSE(log.contains(text.mid(at, 8))) << "the log quotes \"" << text.mid(at, 8).toStdString()
                                                            << "\":\n" << log.toStdString();
        }
        // The person is told the whole refusal, its quote of the file too.
        const QStringList told = interaction.messages + QStringList{outcome.log.question};
        EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const QString& m) { return m.contains(refusal); }))
            << told.join('\n').toStdString();
    }
}

}  // namespace
