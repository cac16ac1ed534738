/*
 * Diverts GDAL's error reports on this thread into a string for the life of a scope. The
 * constructor pushes the handler, the destructor puts the options back and pops it, so nested
 * scopes must end in reverse order.
 */
#include "core/shapes/OgrErrorScope.h"

#include <cpl_conv.h>
#include <cpl_error.h>

namespace {

void CPL_STDCALL collectError(CPLErr errorClass, CPLErrorNum, const char* message)
{
    auto* scope = static_cast<std::string*>(CPLGetErrorHandlerUserData());
    // Warnings are dropped, and later failures do not replace the first. An empty message gets a
    // text because failed() tests for an empty string.
    if (scope && errorClass >= CE_Failure && scope->empty())
        *scope = message && *message ? message : "unknown error";
}

}  // namespace

OgrErrorScope::OgrErrorScope()
{
    CPLPushErrorHandlerEx(collectError, &m_firstFailure);
    CPLErrorReset();
}

OgrErrorScope::~OgrErrorScope()
{
    for (const auto& [key, value] : m_savedOptions)
        CPLSetThreadLocalConfigOption(key.c_str(), value.c_str());
    // Unsetting comes last: a key that had no value and was set twice stands in both lists and
    // must end unset.
    for (const std::string& key : m_unsetOptions)
        CPLSetThreadLocalConfigOption(key.c_str(), nullptr);
    CPLPopErrorHandler();
}

void OgrErrorScope::setOption(const char* key, const char* value)
{
    if (const char* earlier = CPLGetThreadLocalConfigOption(key, nullptr))
        m_savedOptions.emplace_back(key, earlier);
    else
        m_unsetOptions.emplace_back(key);
    CPLSetThreadLocalConfigOption(key, value);
}
