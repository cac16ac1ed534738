#pragma once

#include <QString>

// The text with white space simplified, then without the characters
// [ ] - ` ~ ! # $ % ^ & * ( ) _ + = | : ; < > , . ? / { } ' " \ and the at sign.
QString cleanText(const QString& text);
