#pragma once

#include "core/model/PackageInputImport.h"
#include "core/model/PackageKind.h"
#include "core/model/PackagePest.h"
#include "core/model/ZModflowPackage.h"

// Base of the internal flow packages BCF6, LPF and UPW: the flow package of a model whose
// PrimaryFlowPackage is its kind, writing the model's aquifer-property arrays. What they share is
// how they are made and leave the model, their name-file entry (theirs only while they are the
// model's flow package) and the build of the input file and the PEST template, each written by
// the kind's own writeFile.
class InternalFlowPackage : public ZModflowPackage, public PackageInputImport, public PackagePest
{
    Q_OBJECT

public:
    ~InternalFlowPackage() override;

    QString GetNameFileEntry() override;
    // Nothing without a grid, nor when the package is left out of the build; the input file only
    // when it is to be built again, the template only when the package has PEST parameters. A
    // failed build marks the file's status failed.
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override;

protected:
    // The kind's identity; the derived package joins its model (joinModel) once it is made, so
    // that its own reader takes the stored documents.
    InternalFlowPackage(const PackageParts& parts, PackageKind kind);

    // Writes the input file (or the template) into the folder; what runBuildStep answers.
    virtual int writeFile(QTextStream* log, const QString& folder, bool asTemplate) = 0;

private:
    PackageKind m_kind;
};
