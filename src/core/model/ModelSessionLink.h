#pragma once

class ProjectSession;
struct Preferences;

// The open project's session and the person's preferences, as the interface's model item gave
// them to its model when it adopted it; the model's packages, result maps and pathlines reach
// them through it. A model given none (tools, tests) marks no change and takes each setting's
// own default. A file that only marks the project changed or reads these needs this and not the
// whole model object (the model's sessionLink member; sessionOf in ModelParts.h).
class ModelSessionLink
{
public:
    ModelSessionLink() = default;
    ModelSessionLink(const ModelSessionLink&) = delete;
    ModelSessionLink& operator=(const ModelSessionLink&) = delete;

    void setSession(ProjectSession* session) { m_session = session; }
    ProjectSession* session() const { return m_session; }
    void setPreferences(const Preferences* preferences) { m_preferences = preferences; }
    const Preferences* preferences() const { return m_preferences; }
    // Raises the change mark of the session; nothing without one.
    void markProjectChanged();
    // The project's coordinate system is geographic, as the session says: the one source of the
    // model, its packages and what they export; false without a session.
    bool isGeographicProject() const;
    // The digits values are shown with: the preferences', else their default.
    int displayPrecision() const;

private:
    ProjectSession* m_session = nullptr;
    const Preferences* m_preferences = nullptr;
};
