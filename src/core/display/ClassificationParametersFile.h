#pragma once

#include "core/display/ClassificationParameters.h"

#include <QString>

class QIODevice;

// The class editor's exchange file: an XML document "ObjectData" holding an empty "Header"
// whose "Identifier" is "ClassificationParameters" (value codec), then the classification's
// own element. No indentation.

void writeClassificationParametersFile(QIODevice& device, const ClassificationParameters& parameters);

struct ClassificationParametersFileContent {
    enum class Status { Read, NotXml, WrongIdentifier };
    Status status = Status::Read;
    QString xmlError;                      // the reader's message when NotXml
    ClassificationParameters parameters;   // defaults when the file holds no classification
};

ClassificationParametersFileContent readClassificationParametersFile(QIODevice& device);
