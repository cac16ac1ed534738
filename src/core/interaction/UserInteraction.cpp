#include "core/interaction/UserInteraction.h"

#include <QDebug>

namespace {

UserInteraction* installed = nullptr;

}  // namespace

UserInteraction::~UserInteraction()
{
    if (installed == this)
        installed = nullptr;
}

void UserInteraction::message(const QString& text, Kind kind, const QString&)
{
    if (kind == Kind::Information)
        qInfo().noquote() << text;
    else
        qWarning().noquote() << text;
}

UserInteraction::Answer UserInteraction::question(const QString& text, int, Answer defaultAnswer, const QString&)
{
    qInfo().noquote() << text;
    return defaultAnswer;
}

UserInteraction::Answer UserInteraction::questionWithCaptions(const QString& text, const QString&, int answers,
                                                              Answer defaultAnswer, const QMap<int, QString>&)
{
    return question(text, answers, defaultAnswer);
}

void UserInteraction::statusNote(const QString& text)
{
    qInfo().noquote() << text;
}

void UserInteraction::progressNote(const ProgressStep&) {}

bool UserInteraction::showTextFile(const QString& path)
{
    qInfo().noquote() << "Log file:" << path;
    return false;
}

QString UserInteraction::openFileName(const QString&, const QString&) { return QString(); }

QString UserInteraction::saveFileName(const QString&, const QString&) { return QString(); }

QStringList UserInteraction::openFileNames(const QString& caption, const QString& filter)
{
    const QString name = openFileName(caption, filter);
    return name.isEmpty() ? QStringList() : QStringList{name};
}

void UserInteraction::beginWait() {}

void UserInteraction::endWait() {}

UserInteraction& UserInteraction::current()
{
    static UserInteraction logOnly;
    return installed ? *installed : logOnly;
}

UserInteraction* UserInteraction::install(UserInteraction* interaction)
{
    UserInteraction* previous = installed;
    installed = interaction;
    return previous;
}
