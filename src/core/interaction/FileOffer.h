#pragma once

#include "core/interaction/UserInteraction.h"

#include <QString>

// A file that an operation offers to show once it is done (its log, a report it wrote): the
// question the interface asks (Yes, No), whose Yes shows the file. Without a question nothing is
// offered.
struct FileOffer
{
    QString question;
    QString path;
    UserInteraction::Answer defaultAnswer = UserInteraction::Yes;

    bool offered() const { return !question.isEmpty(); }
};
