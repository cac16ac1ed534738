#pragma once

#include <string>
#include <vector>

// Collects what GDAL/OGR reports on this thread while it lives, instead of printing it, and sets
// thread-local configuration options for the same time. A reader refuses a file as soon as
// failed() is true.
class OgrErrorScope
{
public:
    OgrErrorScope();
    ~OgrErrorScope();
    OgrErrorScope(const OgrErrorScope&) = delete;
    OgrErrorScope& operator=(const OgrErrorScope&) = delete;

    // The option keeps its value until the scope ends, then gets back its earlier one.
    void setOption(const char* key, const char* value);

    bool failed() const { return !m_firstFailure.empty(); }
    // The first failure's message.
    const std::string& message() const { return m_firstFailure; }

private:
    std::string m_firstFailure;
    std::vector<std::pair<std::string, std::string>> m_savedOptions;
    std::vector<std::string> m_unsetOptions;
};
