#pragma once

class ModelSessionLink;
class PackageModelServices;
class ZFDModel;
class ZModflowData;
class ZModflowPackage;

// What an editor of a model's data raises once it changed it: the model object's change mark and
// the open project's. The model's holder makes it, so that the editor needs neither the model nor
// its parts. An empty mark raises nothing; a mark without a session raises the model's alone, and
// one without a model the project's alone.
class ModelChangeMark
{
public:
    ModelChangeMark() = default;
    ModelChangeMark(ZFDModel* model, ModelSessionLink* session) : m_model(model), m_session(session) {}
    // The marks of the model and its session; an empty mark for a null model.
    static ModelChangeMark of(ZModflowData* model);
    // The marks of a package's model and session, as the package is handed them (a package made
    // without a model marks only its own detached parts).
    static ModelChangeMark of(const ZModflowPackage& package);

    void raise() const;
    bool isEmpty() const { return !m_model && !m_services && !m_session; }

private:
    ZFDModel* m_model = nullptr;
    PackageModelServices* m_services = nullptr;
    ModelSessionLink* m_session = nullptr;
};
