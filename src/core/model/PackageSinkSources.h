#pragma once

#include "core/model/ss.h"
#include "core/values/ModflowCell.h"

#include <QList>

#include <memory>

class ConcentrationCells;
class ZModflowPackage;

// What the transport model asks of a package whose cells are sources or sinks of flow
// (ZModflowPackage::sinkSources): the mixing package's point sources and their count, and the
// cells whose concentrations its import sets. The defaults have none.
class PackageSinkSources
{
public:
    virtual ~PackageSinkSources() = default;

    // The largest number of source or sink records of any stress period.
    virtual int GetSinkSourceCount() { return 0; }
    // The cells of a stress period.
    virtual QList<ModflowCell> GetSinkSourceCells(int /*period*/) { return {}; }
    // The sink/source records of a period for the mixing package ssmPackage.
    virtual QList<ss> GetSinkSourceCells(ZModflowPackage* /*ssmPackage*/, int /*period*/) { return {}; }
    // The cells whose concentrations the mixing file's point sources of the period set, for the
    // kinds whose row keeps concentrations per cell; null for a package whose cells take no part
    // in the period.
    virtual std::unique_ptr<ConcentrationCells> concentrationCells(int /*period*/);
};
