#pragma once

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

// What the program's import (the packages registered at start-up, as the window imports) makes
// of a fixture model, in the words of the table of expected outcomes below: "imports whole",
// "passes over SWT" (the file types its log names as not imported, in the name file's order), or
// "refused: " and the refusal with the folder of the copy taken off ("test1ss.sfr, line 2: ...").
//
// The fixture loops hold what they see against the table, so that a model that stops importing,
// or starts to pass a file over, fails the loop instead of leaving it. A model the table does not
// know (GV_FIXTURES naming a larger set) may come to any of these, as long as a refusal names its
// reason; the loop prints what it came to.
class FixtureImportOutcome
{
public:
    static FixtureImportOutcome whole() { return FixtureImportOutcome(QStringLiteral("imports whole")); }
    static FixtureImportOutcome passingOver(const QStringList& types)
    {
        return types.isEmpty() ? whole() : FixtureImportOutcome(QStringLiteral("passes over ") + types.join(' '));
    }
    // A refusal that names the files of the copy in copyFolder by their paths.
    static FixtureImportOutcome refused(const QString& refusal, const QString& copyFolder)
    {
        QString reason = refusal;
        reason.replace(QDir(copyFolder).absolutePath() + QLatin1Char('/'), QString());
        return FixtureImportOutcome((QStringLiteral("refused: ") + reason).trimmed());
    }
    // An import of the copy in copyFolder: refused with `failure` when it failed, else whole or
    // passing over what its log names.
    static FixtureImportOutcome of(bool imported, const QString& failure, const QString& copyFolder,
                                   const QString& importLog)
    {
        return imported ? passingOver(passedOverIn(importLog)) : refused(failure, copyFolder);
    }

    // The file types (upper case) an import log names as passed over for want of a reader.
    static QStringList passedOverIn(const QString& importLog)
    {
        static const QRegularExpression passedOver(QStringLiteral("The file type '([^']+)' \\(.*\\) is not imported"));
        QStringList types;
        auto matches = passedOver.globalMatch(QString::fromLatin1(testsupport::readWholeFile(importLog)));
        while (matches.hasNext()) {
            const QString type = matches.next().captured(1).toUpper();
            if (!types.contains(type))
                types << type;
        }
        return types;
    }

    // The outcome the table gives the model ("mf2005/test1ss": its set and folder); none for a
    // model it does not know.
    static std::optional<FixtureImportOutcome> expectedOf(const QString& model)
    {
        const auto found = table().constFind(model);
        if (found == table().constEnd())
            return std::nullopt;
        return FixtureImportOutcome(*found);
    }

    // The outcome is the table's for the model; a model the table does not know passes with any
    // outcome but a refusal without a reason, and is printed.
    ::testing::AssertionResult isExpectedOf(const QString& model) const
    {
        if (const std::optional<FixtureImportOutcome> expected = expectedOf(model)) {
            if (*expected == *this)
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << model.toStdString() << " " << m_text.toStdString()
                                                 << ", but the table of fixture imports says it "
                                                 << expected->m_text.toStdString();
        }
        std::printf("[ fixture import ] %s (not in the table of outcomes): %s\n", qPrintable(model), qPrintable(m_text));
        if (m_text == QLatin1String("refused:"))
            return ::testing::AssertionFailure() << model.toStdString() << " is refused without a reason";
        return ::testing::AssertionSuccess();
    }

    bool isWhole() const { return *this == whole(); }
    bool isRefused() const { return m_text.startsWith(QLatin1String("refused:")); }
    // A refusal of the file itself (its name, as the name file gives it, before the line).
    bool refusesFile(const QString& fileName) const
    {
        return m_text.startsWith(QStringLiteral("refused: ") + fileName + QStringLiteral(", line "));
    }
    const QString& text() const { return m_text; }
    bool operator==(const FixtureImportOutcome& other) const { return m_text == other.m_text; }

private:
    explicit FixtureImportOutcome(const QString& text) : m_text(text) {}

    // Every model of tests/fixtures that the import loops read.
    static const QMap<QString, QString>& table()
    {
        static const QString whole = QStringLiteral("imports whole");
        static const QString noReachInput =
            QStringLiteral(", line 2: the file does not give the REACHINPUT option (NSTRM is not negative)");
        static const QString isfropt5 = QStringLiteral(", line %1: ISFROPT is 5; only 0, 1, 2 and 3 are supported");
        static const QMap<QString, QString> outcomes = {
            {"mf2005/bcf2ss", whole},
            {"mf2005/fhb", whole},
            // The project's own: fhb with drawdowns measured from the heads of chosen steps.
            {"mf2005/fhb_ddref", whole},
            {"mf2005/ibs2k", whole},
            {"mf2005/l1a2k", whole},
            {"mf2005/l1b2k_bath", whole},
            {"mf2005/mnw1", whole},
            {"mf2005/restest", whole},
            {"mf2005/swi2ex4sww", whole},
            {"mf2005/tr2k_s3", whole},
            {"mf2005/twrip", whole},
            // The project's own: twrip with its arrays and lists in files of their own.
            {"mf2005/twrip_files", whole},
            // The project's own: twrip's recharge of four array parameters that meet in its cells.
            {"mf2005/twrip_rchsum", whole},
            {"mf2005/swtex4", "passes over SWT"},
            {"mf2005/tc2hufv4", "passes over HUF2"},
            {"mf2005/UZFtest2", "refused: UZFtest2.sfr" + noReachInput},
            {"mf2005/test1ss", "refused: test1ss.sfr" + noReachInput},
            {"mf2005/test1tr", "refused: test1tr.sfr" + noReachInput},
            // The project's own: test1tr with its streams given by reach.
            {"mf2005/test1tr_byreach", whole},
            // The project's own: test1tr_byreach with an inflow table of a row past NUMVAL.
            {"mf2005/test1tr_tab", whole},
            {"mf2005/testsfr2", "refused: testsfr2.sfr" + isfropt5.arg(3)},
            {"mf2005/testsfr2_tab", "refused: testsfr2_tab_ICALC2.sfr" + isfropt5.arg(9)},
            {"mfnwt/Pr1a", whole},
            {"mfnwt/Pr1b", whole},
            {"mp7/ex01_mf2005", whole},
            // The flow and the transport model together.
            {"mt3dusgs/p7", whole},
            // Its RCT's reaction module file carried into the model folder.
            {"mt3dusgs/1ed5ea", whole},
            {"mt3dusgs/cts1", "passes over CTS"},
            {"mt3dusgs/uzsft", "passes over UZT2"},
            // The project's own: uzsft over two stress periods, its transport files of MODFLOW's
            // arrays, reused point sources and the stream transport's own observation reaches.
            {"mt3dusgs/uzsft_reuse", "passes over UZT2"},
            // The project's own: p7 with sorption and decay given one value per layer (IRCTOP 1).
            {"mt3dusgs/p7_irctop1", whole},
            // The project's own: cts1's transport model (NPER 2) beside a flow model of 5 periods.
            {"mt3dusgs/cts1_nper2", "passes over CTS"},
            // MT3DMS's test problem 7, run by MT3DMS; the project's own, made from it: two
            // species, steady-state transport (SSTATE in columns 38-43), and two species over
            // three transport periods on its one steady flow period, the third giving its well
            // no source (kept as the transport model's own concentrations of that period).
            {"mt3dms/p7", whole},
            {"mt3dms/p7_ncomp2", whole},
            {"mt3dms/p7_ss", whole},
            {"mt3dms/p7_nper3", whole},
            // SEAWAT's own name file (GLOBAL first, on unit 6); its SIP file's item 2 is fixed
            // fields that touch ("1.0000e-08         11.0000e+00"), read in SEAWAT's fields.
            {"seawat/box1", whole},
            // The Henry problem: classic, of density without transport (VDF without BTN), and of a
            // dual domain.
            {"seawat/henry1", whole},
            {"seawat/henry3",
             "refused: seawat.nam, line 6: the name file lists VDF without BTN: a SEAWAT model of density without "
             "transport, which the program does not keep (it keeps SEAWAT models with their transport files); read "
             "as MODFLOW alone, the model would lose its density"},
            {"seawat/henry5", whole},
            // The project's own, the uncoupled Henry problem over four periods: the density
            // prescribed per period (INDENSE 2, -1, 1 and 0), transport beside it.
            {"seawat/henry4_periods", whole},
            // The project's own, a coarse copy of the viscosity example: two species (salt and
            // heat, the heat sorbed) give the fluid its density and viscosity; a sea cell's
            // constant-concentration record holds its temperature only (the salt given as -1).
            {"seawat/coastal6", whole},
        };
        return outcomes;
    }

    QString m_text;
};
