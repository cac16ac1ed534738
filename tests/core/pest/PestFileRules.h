#pragma once

#include "support/TestSupport.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

// PEST's own rules for the files a build writes, as PEST and PESTCHEK apply them: the counts of
// the control data equal the lines of their sections, names keep within PEST's lengths (12
// characters for parameters and groups, 20 for observations), every observation is named once
// and the instruction files name the observations in the order of the observation data.

// The lines of a file whose every line ends in CR LF (a failure when one does not).
inline QStringList crLfLines(const QString& path)
{
    const QByteArray bytes = testsupport::readWholeFile(path);
    EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n")) << path.toStdString();
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'))) << path.toStdString();
    return lines;
}

// The sections of "pest.pst" by name ("control data", ...), each with its lines.
inline QMap<QString, QStringList> controlFileSections(const QStringList& lines)
{
    QMap<QString, QStringList> sections;
    QString current;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("* "))) {
            current = line.mid(2);
            sections[current];
        } else if (!current.isEmpty()) {
            sections[current] << line;
        }
    }
    return sections;
}

// The observation names an instruction file reads, in order.
inline QStringList instructedNames(const QString& path)
{
    QStringList names;
    const QStringList lines = crLfLines(path);
    EXPECT_FALSE(lines.isEmpty());
    if (lines.isEmpty())
        return names;
    EXPECT_EQ(lines.first(), QStringLiteral("pif #"));
    const QRegularExpression marker(QStringLiteral("!([^!]+)!"));
    for (int i = 1; i < lines.size(); ++i) {
        auto match = marker.globalMatch(lines[i]);
        while (match.hasNext())
            names << match.next().captured(1);
    }
    return names;
}

inline void expectPestRules(const QString& folder)
{
    const QStringList lines = crLfLines(folder + QStringLiteral("pest.pst"));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("pcf"));
    const QMap<QString, QStringList> sections = controlFileSections(lines);
    const QStringList control = sections.value(QStringLiteral("control data"));
    ASSERT_GE(control.size(), 3);
    const QStringList counts = control[1].split(QLatin1Char(' '));
    const QStringList files = control[2].split(QLatin1Char(' '));
    ASSERT_EQ(counts.size(), 5);
    ASSERT_GE(files.size(), 2);

    QStringList parameters;
    for (const QString& line : sections.value(QStringLiteral("parameter data"))) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() == 10)
            parameters << fields[0];
    }
    const QStringList groups = sections.value(QStringLiteral("parameter groups"));
    const QStringList observations = sections.value(QStringLiteral("observation data"));
    const QStringList io = sections.value(QStringLiteral("model input/output"));
    QStringList templates, instructions;
    for (const QString& line : io)
        (line.section(QLatin1Char(' '), 0, 0).contains(QLatin1String("instruction")) ? instructions : templates) << line;

    EXPECT_EQ(counts[0].toInt(), parameters.size()) << "NPAR";
    EXPECT_EQ(counts[1].toInt(), observations.size()) << "NOBS";
    EXPECT_EQ(counts[2].toInt(), groups.size()) << "NPARGP";
    EXPECT_EQ(counts[3].toInt(), sections.value(QStringLiteral("prior information")).size()) << "NPRIOR";
    EXPECT_EQ(counts[4].toInt(), sections.value(QStringLiteral("observation groups")).size()) << "NOBSGP";
    EXPECT_EQ(files[0].toInt(), templates.size()) << "NTPLFLE";
    EXPECT_EQ(files[1].toInt(), instructions.size()) << "NINSFLE";

    for (const QString& name : parameters)
        EXPECT_LE(name.size(), 12) << name.toStdString();
    EXPECT_EQ(parameters.size(), QSet<QString>(parameters.begin(), parameters.end()).size()) << "parameter names once";
    for (const QString& group : groups)
        EXPECT_LE(group.section(QLatin1Char(' '), 0, 0).size(), 12);

    QStringList observationNames;
    for (const QString& line : observations) {
        const QStringList fields = line.split(QLatin1Char(' '));
        ASSERT_EQ(fields.size(), 4) << line.toStdString();
        EXPECT_LE(fields[0].size(), 20);
        EXPECT_TRUE(sections.value(QStringLiteral("observation groups")).contains(fields[3])) << line.toStdString();
        observationNames << fields[0];
    }
    QStringList instructed;
    for (const QString& pair : instructions)
        instructed += instructedNames(folder + pair.section(QLatin1Char(' '), 0, 0));
    EXPECT_EQ(instructed, observationNames) << "each observation once, in the instruction files' order";
    for (const QString& pair : templates)
        EXPECT_TRUE(QFile::exists(folder + pair.section(QLatin1Char(' '), 0, 0))) << pair.toStdString();
}
