#pragma once

// What SEAWAT 4 reads of the flow model's name-file entries. SEAWAT is built on MODFLOW-2000: it
// stops on a file type it does not know ("ILLEGAL FILE TYPE IN NAME FILE"), its lake and
// streamflow-routing readers are MODFLOW-2000's (no heading comments in the lake file, no OPTIONS
// block or reach input in the streamflow-routing file, both of which the program writes), and
// SEAWAT 4.00.05 corrupts its heap on a DE4 solver file.

#include <QString>
#include <QStringList>

namespace SeawatFlowEntries {

// The entries of the name-file text SEAWAT cannot run, each as "<TYPE>: <why>", in their order.
QStringList unreadEntries(const QString& nameFileText);
// The message that stops a SEAWAT build on them.
QString refusal(const QStringList& unread);

}  // namespace SeawatFlowEntries
