#pragma once

// mnw1 (MODFLOW-2005 fixture: 2 layers of 21 rows and 14 columns, 5 stress periods) with its
// wells given as multi-node wells 2 in the place of its MNW1 file: a well of two nodes, a
// screened well with a rate limit and a single node. Each period's list leaves a different
// well out (period 2 WELL-B, period 3 reuses period 2, period 4 WELL-A), which the engine then
// holds inactive. The import's refusal cases and the engine run make their copies from it.
#include <QByteArray>

#include <functional>

namespace mnw2frommnw1 {

using Edit = std::function<QByteArray(const QByteArray&)>;

// Lines are numbered as the refusal cases count them.
inline QByteArray file()
{
    return "# mnw1's wells as multi-node wells 2\n"  // 1
           "3 0 0                 1. MNWMAX IWL2CB MNWPRNT\n"
           "WELL-A 2              2a. WELLID NNODES\n"
           "THIEM 0 0 0 0         2b. LOSSTYPE PUMPLOC Qlimit PPFLAG PUMPCAP\n"
           "0.5                   2c. Rw\n"  // 5
           "1 3 3                 2d-1. LAY ROW COL\n"
           "2 3 3\n"
           "WELL-B -1\n"
           "SKIN 0 1 0 0\n"
           "0.5 1.0 10.0          2c. Rw Rskin Kskin\n"  // 10
           "300. 20. 3 12         2d-2. Ztop Zbotm ROW COL\n"
           "60. -1 0.1 0.15       2f. Hlim QCUT Qfrcmn Qfrcmx\n"
           "WELL-C 1\n"
           "NONE 0 0 0 0\n"
           "2 15 9\n"  // 15
           "3                     3. ITMP of stress period 1\n"
           "WELL-A -20000.\n"
           "WELL-B -30000.\n"
           "WELL-C -10000.\n"
           "2                     stress period 2: WELL-B left out\n"  // 20
           "WELL-A -25000.\n"
           "WELL-C -10000.\n"
           "-1                    stress period 3 as period 2\n"
           "2                     stress period 4: WELL-A left out\n"
           "well-b -30000.\n"  // 25
           "WELL-C -5000.\n"
           "3\n"
           "WELL-A -20000.\n"
           "WELL-B -40000.\n"
           "WELL-C -10000.\n";  // 30
}

// The MNW1 file of the copy (mnw1.mnw, kept under its name) replaced by the wells above, after
// `edit` where one is given.
inline Edit asMnw2(const Edit& edit = {})
{
    return [edit](const QByteArray&) { return edit ? edit(file()) : file(); };
}

// The name file's MNW1 entry read as MNW2.
inline QByteArray mnw1EntryAsMnw2(const QByteArray& nameFile)
{
    QByteArray text = nameFile;
    return text.replace("MNW1  75 mnw1.mnw", "MNW2  75 mnw1.mnw");
}

// The wells above with the budget and print choices of their own (IWL2CB -53: the wells' flows
// on unit 53, which the name file does not list, and each well's and node's in the listing;
// MNWPRNT 2), observed through an MNWI file (mnwiFile): the total flows and the flows by node
// on units 81 and 82, WELL-A (with its flows by node and along its borehole) and WELL-B into one
// file on unit 45, WELL-C into its own on 46.
inline QByteArray fileWithItsOwnOutputs()
{
    return QByteArray(file()).replace("3 0 0                 1. MNWMAX IWL2CB MNWPRNT",
                                      "3 -53 2               1. MNWMAX IWL2CB MNWPRNT");
}

// Read list-directed, as the engine reads it: item 3's lines end in words it does not read.
inline QByteArray mnwiFile()
{
    return "0 81 82               1. Wel1flag QSUMflag BYNDflag\n"  // 1
           "3                     2. MNWOBS\n"
           "WELL-A 45 1 1         3. WELLID UNIT QNDflag QBHflag\n"
           "'well-b' 45 0 0\n"
           "WELL-C 46 0 0\n";  // 5
}

// The name file of the copy that runs the wells of fileWithItsOwnOutputs with mnwiFile as
// mnw1.mnwi.
inline QByteArray withObservedWells(const QByteArray& nameFile)
{
    QByteArray text = mnw1EntryAsMnw2(nameFile);
    if (!text.endsWith('\n'))
        text += '\n';
    return text + "MNWI  79 mnw1.mnwi\nDATA  81 mnw1.qsu\nDATA  82 mnw1.byn\nDATA  45 mnw1.wab\nDATA  46 mnw1.wc\n";
}

}  // namespace mnw2frommnw1
