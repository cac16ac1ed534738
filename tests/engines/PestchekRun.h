#pragma once

// PESTCHEK, PEST's own check of a PEST set-up, on the "pest.pst" of a folder, and what it found.
//
// PESTCHEK 13.x (13.6 is the version of its author's public Unix source) tests two flags of the
// control-data line, set when it meets DOAUI and SENREUSE, that it never clears before it reads
// the line: on our line "0.1 1 0 noaui nosenreuse noboundscale" (PHIREDSWH NOPTSWITCH SPLITSWH,
// then DOAUI, DOSENREUSE and BOUNDSCALE) it reports "SENREUSE variable provided twice",
// which PEST 13.6 itself and PEST++ accept; and with that error it stops before its warnings and
// its checks of the template and instruction files. So from 13.x we expect that one error and
// nothing else, and no error and no warning at all on a copy whose line lacks the word
// "nosenreuse" (which says what PEST does without it): every other check of the set-up still
// runs. The check needs a PESTCHEK that reads the line as PEST does (any other than 13.x), which
// must find nothing on the file as it is.
#include "support/EngineRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <utility>

namespace pestchek {

inline const QString kUnclearedFlagError = QStringLiteral("SENREUSE variable provided twice.");

// The messages of one run: each starts on a line of its own and goes on in lines indented further.
struct Findings {
    QString output;
    QStringList errors;
    QStringList warnings;
    bool noErrors = false;    // "No errors encountered."
    bool noWarnings = false;  // "No warnings."
};

inline Findings readFindings(const QString& output)
{
    Findings findings;
    findings.output = output;
    QStringList* section = nullptr;
    for (QString line : output.split('\n')) {
        line.remove('\r');
        const QString text = line.trimmed();
        if (text.startsWith("No errors encountered"))
            findings.noErrors = true;
        if (text == "No warnings.")
            findings.noWarnings = true;
        if (text.startsWith("Errors ----->"))
            section = &findings.errors;
        else if (text.endsWith("Warnings ----->"))
            section = &findings.warnings;
        else if (text.isEmpty() || !section || text.startsWith("No "))
            continue;
        else if (line.startsWith("   ") && !section->isEmpty())
            section->last() += ' ' + text;
        else
            section->append(text);
    }
    return findings;
}

inline Findings check(const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(testsupport::enginePath("pestchek"), {"pest.pst"});
    EXPECT_TRUE(process.waitForFinished(60000));
    return readFindings(QString::fromLocal8Bit(process.readAll()));
}

// The version PESTCHEK names first ("PESTCHEK Version 13.6. Watermark ..." gives "13.6"), run
// without a case in an empty folder; empty when it names none.
inline QString version()
{
    QTemporaryDir empty;
    QProcess process;
    process.setWorkingDirectory(empty.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(testsupport::enginePath("pestchek"), QStringList());
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return QString();
    const auto match = QRegularExpression("PESTCHEK Version (\\d+(\\.\\d+)*)").match(QString::fromLocal8Bit(process.readAll()));
    return match.hasMatch() ? match.captured(1) : QString();
}

inline bool leavesItsFlagsUncleared(const QString& version)
{
    return version.section('.', 0, 0) == "13";
}

inline void expectNothingFound(const Findings& findings)
{
    EXPECT_TRUE(findings.noErrors) << findings.output.toStdString();
    EXPECT_TRUE(findings.errors.isEmpty()) << findings.errors.join('\n').toStdString();
    EXPECT_TRUE(findings.noWarnings) << findings.output.toStdString();
    EXPECT_TRUE(findings.warnings.isEmpty()) << findings.warnings.join('\n').toStdString();
}

// The folder's files, with the control file's DOSENREUSE word taken out, in a new folder.
inline bool copyWithoutSenreuseWord(const QString& from, const QString& to)
{
    for (const QString& name : QDir(from).entryList(QDir::Files))
        if (!QFile::copy(from + '/' + name, to + '/' + name))
            return false;
    QFile control(to + "/pest.pst");
    if (!control.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = control.readAll();
    control.close();
    const QByteArray line = " noaui nosenreuse noboundscale\r\n";
    if (text.count(line) != 1)
        return false;
    text.replace(line, " noaui noboundscale\r\n");
    return control.open(QIODevice::WriteOnly | QIODevice::Truncate) && control.write(text) == text.size();
}

// PESTCHEK finds no error and no warning in the folder's PEST set-up, as said above for 13.x.
inline void expectNoFinding(const QString& folder)
{
    const QString found = version();
    ASSERT_FALSE(found.isEmpty()) << "PESTCHEK names its version when started without a case";
    const Findings findings = check(folder);
    if (!leavesItsFlagsUncleared(found)) {
        expectNothingFound(findings);
        return;
    }
    const std::string why = "PESTCHEK " + found.toStdString()
                            + " leaves its DOAUI and SENREUSE flags uncleared: its one error on the control-data line is "
                              "expected, the rest is checked on a copy without \"nosenreuse\"";
    static bool told = false;
    if (!std::exchange(told, true))
        std::cout << why << std::endl;
    SCOPED_TRACE(why);
    EXPECT_FALSE(findings.noErrors) << findings.output.toStdString();
    ASSERT_EQ(findings.errors.size(), 1) << findings.output.toStdString();
    const auto error = QRegularExpression("^Line (\\d+) of file pest.pst: " + QRegularExpression::escape(kUnclearedFlagError) + "$")
                           .match(findings.errors.first());
    ASSERT_TRUE(error.hasMatch()) << findings.errors.first().toStdString();
    QFile control(folder + "/pest.pst");
    ASSERT_TRUE(control.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = control.readAll().split('\n');
    EXPECT_TRUE(lines.value(error.captured(1).toInt() - 1).contains(" noaui nosenreuse "))
        << "the line it names is the control-data line with both words";
    EXPECT_TRUE(findings.warnings.isEmpty()) << findings.output.toStdString();
    QTemporaryDir copy;
    ASSERT_TRUE(copyWithoutSenreuseWord(folder, copy.path())) << "the control-data line holds the word once";
    expectNothingFound(check(copy.path()));
}

}  // namespace pestchek
