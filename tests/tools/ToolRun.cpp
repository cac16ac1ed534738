/*
 * Starts a tool in its own temporary folder, feeds it standard input, waits for it and keeps the
 * exit code and both output streams for the test to examine. The helpers below it give the program
 * paths and a one-call run for the successful case.
 */
#include "ToolRun.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

ToolRun::ToolRun(const QString& program)
    : m_program(program)
{
}

QString ToolRun::path(const QString& name) const
{
    return m_folder.filePath(name);
}

void ToolRun::write(const QString& name, const QByteArray& bytes) const
{
    testsupport::writeWholeFile(path(name), bytes);
}

bool ToolRun::copyFixture(const QString& relativePath, const QString& name) const
{
    // QFile::copy() does not overwrite: it returns false if the name is already taken.
    return QFile::copy(testsupport::fixturesDir() + "/" + relativePath, path(name));
}

bool ToolRun::run(const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(m_folder.path());
    // No shell is involved, so arguments such as "pest%1out" arrive unchanged.
    process.start(m_program, arguments);
    if (!process.waitForStarted(60000))
        return false;
    process.write(m_standardInput);
    // Closing gives the program its end of input; without it a tool reading /dev/stdin would wait
    // forever.
    process.closeWriteChannel();
    // A timeout or a crash returns before the results are stored, so the accessors still hold
    // those of an earlier run.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return false;
    m_exitCode = process.exitCode();
    m_standardOutput = process.readAllStandardOutput();
    m_standardError = process.readAllStandardError();
    return true;
}

bool ToolRun::exists(const QString& name) const
{
    return QFileInfo::exists(path(name));
}

QByteArray ToolRun::read(const QString& name) const
{
    return testsupport::readWholeFile(path(name));
}

QString reachprobeProgram()
{
    return QStringLiteral(GV_REACHPROBE_PATH);
}

QString poolprobeProgram()
{
    return QStringLiteral(GV_POOLPROBE_PATH);
}

QString tierblendProgram()
{
    return QStringLiteral(GV_TIERBLEND_PATH);
}

QByteArray outputOf(const QString& program, const QStringList& inputNames, const QList<QByteArray>& contents,
                    const QString& outputName)
{
    ToolRun run(program);
    // value(i) gives empty bytes when contents is shorter than inputNames, so such a file is
    // written empty.
    for (int i = 0; i < inputNames.size(); ++i)
        run.write(inputNames[i], contents.value(i));
    EXPECT_TRUE(run.run(inputNames + QStringList{outputName}));
    EXPECT_EQ(run.exitCode(), 0) << run.standardError().constData();
    return run.read(outputName);
}
