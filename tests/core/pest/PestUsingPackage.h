/*
 * Writes a PEST template for a test package: the writer takes the active entries from
 * SearchPestParameters, which checks them against the model services' list on each call.
 */
#pragma once

#include "core/model/LeastPackage.h"
#include "core/model/PackagePest.h"
#include "core/model/ZModflowData.h"
#include "core/pest/PestData.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTextStream>

// A package whose data use PEST parameters: `uses` holds "<name>@<value>" entries, and its
// template names the active ones.
class PestUsingPackage : public LeastPackage, public PackagePest
{
public:
    PestUsingPackage(const PackageParts& parts, PackageKind kind, const QString& name, const QStringList& uses)
        : LeastPackage(parts, kind, name), uses(uses)
    {
        setTemplateFilename(QStringLiteral("pest.") + name.toLower());
        m_qsOutputFileName = QStringLiteral("modflow.") + name.toLower();
    }
    QStringList SearchPestParameters(bool activeOnly) override
    {
        if (!activeOnly)
            return uses;
        const QStringList active = modelServices().activePestParameterNames();
        QStringList kept;
        for (const QString& use : uses)
            if (active.contains(use.section(QLatin1Char('@'), 0, 0)))
                kept << use;
        return kept;
    }
    // "ptf !" and a line marking each active parameter.
    int WritePestTemplateFile(QTextStream*, const QString& folder) override
    {
        QByteArray text = "ptf !\r\n";
        // Pads names to 12 characters, so "HK1" gives a 14-character marker; a longer name is not
        // cut and widens it.
        for (const QString& use : SearchPestParameters(true))
            text += "!" + use.section(QLatin1Char('@'), 0, 0).leftJustified(12).toLatin1() + "!\r\n";
        // No separator is added, so the folder has to end with one.
        QFile file(folder + templateFilename());
        // A short write also counts as FileNotWritable.
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() ? FileBuilt : FileNotWritable;
    }
    QStringList uses;
};
