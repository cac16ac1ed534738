#include "app/ZAppContext.h"

#include <QFileInfo>

namespace {

ZAppContext* currentContext = nullptr;

}  // namespace

const double ZAppContext::worldLimit = 20037508.0;

ZAppContext* appContext() { return currentContext; }

void setAppContext(ZAppContext* context) { currentContext = context; }

void markProjectChanged()
{
    if (currentContext)
        currentContext->markProjectChanged();
}

bool isProjectChanged() { return currentContext && currentContext->isProjectChanged(); }

void setProjectChanged(bool changed)
{
    if (currentContext)
        currentContext->setProjectChanged(changed);
}

int appDisplayPrecision() { return currentContext ? currentContext->displayPrecision : 8; }

ZAppContext::ZAppContext()
{
    if (!currentContext)
        currentContext = this;
}

ZAppContext::~ZAppContext()
{
    if (currentContext == this)
        currentContext = nullptr;
}

void ZAppContext::setProjectChanged(bool changed)
{
    if (changed == m_projectChanged)
        return;
    m_projectChanged = changed;
    emit projectChangedStateChanged(changed);
}

QString ZAppContext::getWorkingFolder() const { return QFileInfo(projectPath).path(); }

QString ZAppContext::getProjectBaseName() const { return QFileInfo(projectPath).baseName(); }
