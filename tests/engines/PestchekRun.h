#pragma once

// PESTCHEK, PEST's own check of a PEST set-up, on the "pest.pst" of a folder, and what it found.
//
// Some builds of PESTCHEK (13.6 and 14.02 from their author's public Unix source, as built here)
// test two flags of the control-data line, set when they meet DOAUI and SENREUSE, that they never
// clear before they read the line; what the flags hold then depends on the build. On our line
// "0.1 1 0 noaui nosenreuse noboundscale" (PHIREDSWH NOPTSWITCH SPLITSWH, then DOAUI, DOSENREUSE
// and BOUNDSCALE) such a build reports "SENREUSE variable provided twice", which PEST itself and
// PEST++ accept, and with that error stops before its warnings and its checks of the template and
// instruction files; another build of the same source finds nothing. So PESTCHEK must find
// nothing, or that one error on the line holding "nosenreuse" and nothing else; and on a copy whose
// line lacks the word (which says what PEST does without it) it must find no error and no warning
// at all, so that every other check of the set-up runs whichever build it is.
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

inline void expectNothingFound(const Findings& findings)
{
    EXPECT_TRUE(findings.noErrors) << findings.output.toStdString();
    EXPECT_TRUE(findings.errors.isEmpty()) << findings.errors.join('\n').toStdString();
    EXPECT_TRUE(findings.noWarnings) << findings.output.toStdString();
    EXPECT_TRUE(findings.warnings.isEmpty()) << findings.warnings.join('\n').toStdString();
}

// The uncleared flags' one error, on the control-data line of the folder's "pest.pst", and
// nothing else.
inline void expectOnlyTheUnclearedFlagError(const Findings& findings, const QString& folder)
{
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

// PESTCHEK finds no error and no warning in the folder's PEST set-up, as said above.
inline void expectNoFinding(const QString& folder)
{
    const QString found = version();
    ASSERT_FALSE(found.isEmpty()) << "PESTCHEK names its version when started without a case";
    const Findings findings = check(folder);
    if (findings.errors.isEmpty()) {
        expectNothingFound(findings);
    } else {
        static bool told = false;
        if (!std::exchange(told, true))
            std::cout << "PESTCHEK " << found.toStdString()
                      << " leaves its DOAUI and SENREUSE flags uncleared: its one error on the control-data line is "
                         "expected, the rest is checked on a copy without \"nosenreuse\"" << std::endl;
        expectOnlyTheUnclearedFlagError(findings, folder);
    }
    QTemporaryDir copy;
    ASSERT_TRUE(copyWithoutSenreuseWord(folder, copy.path())) << "the control-data line holds the word once";
    SCOPED_TRACE("the copy without \"nosenreuse\"");
    expectNothingFound(check(copy.path()));
}

}  // namespace pestchek
