#pragma once

#include "core/storage/ZDatabase.h"
#include "core/tree/ZObjectData.h"

#include <QString>
#include <QTemporaryDir>

// An empty project database in a temporary folder, made the current project of the data
// objects (Cartesian coordinates) for as long as it lives. A fixture kept between benchmarks calls
// use() whenever a benchmark takes it, as others (run in between, in any order) make theirs current.
struct BenchProject
{
    BenchProject()
    {
        path = folder.filePath("bench.gvproj");
        { ZDatabase create(path); }
        use();
    }
    void use() const
    {
        ZObjectData::Environment env;
        env.projectPath = [p = path] { return p; };
        env.coordinateSystemId = [] { return 1; };
        ZObjectData::setEnvironment(env);
    }
    ~BenchProject() { ZObjectData::setEnvironment({}); }

    QTemporaryDir folder;
    QString path;
};

// The fixture a bench program makes on first use and keeps to its end (its folder goes with the
// run's folder), made the current project (Fixture::use) each time a benchmark takes it.
template <class Fixture>
Fixture& keptFixture()
{
    static Fixture* fixture = new Fixture;
    fixture->use();
    return *fixture;
}
