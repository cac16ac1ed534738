#pragma once

// test1tr (MODFLOW-2005 fixture: one convertible layer of 15 rows and 10 columns, two transient
// stress periods) with its streams given by reach (REACHINPUT, ISFROPT 1) in the place of its
// SFR1 file: eight segments, where segment 3 is diverted from segment 1 and segments 5, 6 and 8
// receive tributaries; segment 3 of ICALC 0, segments 1, 2, 4, 5 and 6 of ICALC 1 (Manning's constant
// 1.486) and 7 and 8 of ICALC 2. Stress period 2 gives segments 1 and 7 anew and keeps the
// others; a third period (where the model has one) reuses period 2. The import's refusal cases
// and the engine runs make their copies from it.
#include <QByteArray>
#include <QList>

#include <functional>

namespace sfr2fromtest1tr {

using Edit = std::function<QByteArray(const QByteArray&)>;

// Lines are numbered as the refusal cases count them.
inline QByteArray file()
{
    return "# test1tr's streams given by reach\n"
           "REACHINPUT\n"
           "36 8 0 0 1.486 0.0001 -1 81 1          1c. NSTRM NSS NSFRPAR NPARSEG CONST DLEAK ISTCB1 ISTCB2 ISFROPT\n"
           "1 1 1 1 1 4500 1093.05 8.677E-4 3 3E-5  2. KRCH IRCH JRCH ISEG IREACH RCHLEN STRTOP SLOPE STRTHICK STRHC1\n"
           "1 2 2 1 2 7000 1088.06 8.677E-4 3 3E-5\n"  // 5
           "1 3 3 1 3 6000 1082.42 8.677E-4 3 3E-5\n"
           "1 3 4 1 4 5550 1077.41 8.677E-4 3 3E-5\n"
           "1 4 5 2 1 6500 1071.93 9.434E-4 3 3E-5\n"
           "1 5 6 2 2 5000 1066.51 9.434E-4 3 3E-5\n"
           "1 6 6 2 3 5000 1061.79 9.434E-4 3 3E-5\n"  // 10
           "1 7 6 2 4 5000 1057.08 9.434E-4 3 3E-5\n"
           "1 8 6 2 5 5000 1052.36 9.434E-4 3 3E-5\n"
           "1 3 5 3 1 5000 1073.64 5.455E-4 2 3E-5\n"
           "1 3 6 3 2 5000 1070.91 5.455E-4 2 3E-5\n"
           "1 3 7 3 3 4500 1068.32 5.455E-4 2 3E-5\n"  // 15
           "1 4 8 3 4 6000 1065.45 5.455E-4 2 3E-5\n"
           "1 5 8 3 5 5000 1062.45 5.455E-4 2 3E-5\n"
           "1 6 8 3 6 2000 1060.55 5.455E-4 2 3E-5\n"
           "1 5 10 4 1 2500 1077.73 1.818E-3 3 3E-5\n"
           "1 5 9 4 2 5000 1070.91 1.818E-3 3 3E-5\n"  // 20
           "1 6 8 4 3 3500 1063.18 1.818E-3 3 3E-5\n"
           "1 6 8 5 1 4000 1058.00 1.000E-3 3 3E-5\n"
           "1 7 7 5 2 5000 1053.50 1.000E-3 3 3E-5\n"
           "1 8 7 5 3 3500 1049.25 1.000E-3 3 3E-5\n"
           "1 8 6 5 4 2500 1046.25 1.000E-3 3 3E-5\n"  // 25
           "1 9 6 6 1 5000 1042.73 9.091E-4 3 3E-5\n"
           "1 10 7 6 2 5000 1038.18 9.091E-4 3 3E-5\n"
           "1 11 7 6 3 5000 1033.64 9.091E-4 3 3E-5\n"
           "1 12 7 6 4 5000 1029.09 9.091E-4 3 3E-5\n"
           "1 13 7 6 5 2000 1025.91 9.091E-4 3 3E-5\n"  // 30
           "1 14 9 7 1 5000 1037.58 9.677E-4 3 6E-5\n"
           "1 13 8 7 2 5500 1032.50 9.677E-4 3 6E-5\n"
           "1 13 7 7 3 5000 1027.42 9.677E-4 3 6E-5\n"
           "1 13 6 8 1 5000 1021.88 1.250E-3 3 6E-5\n"
           "1 13 5 8 2 5000 1015.62 1.250E-3 3 6E-5\n"  // 35
           "1 13 4 8 3 5000 1009.38 1.250E-3 3 6E-5\n"
           "1 13 3 8 4 5000 1003.12 1.250E-3 3 6E-5\n"
           "1 13 2 8 5 5000 996.88 1.250E-3 3 6E-5\n"
           "1 13 1 8 6 3000 991.88 1.250E-3 3 6E-5\n"
           "8 0 0                                  5. ITMP IRDFLG IPTFLG of stress period 1\n"  // 40
           "1 1 2 0 25.0 0.0 0.0 0.0 0.030         6a. segment 1\n"
           "12.                                    6b. WIDTH1\n"
           "12.                                    6c. WIDTH2\n"
           "2 1 6 0 0.0 0.0 0.0 0.0 0.030\n"
           "12.\n"  // 45
           "12.\n"
           "3 0 5 1 0 10.0 0.0 0.0 0.0             segment 3: diverted from segment 1\n"
           "10. 2.                                 6b. WIDTH1 DEPTH1\n"
           "6. 1.\n"
           "4 1 5 0 10.0 0.0 0.0 0.0 0.030\n"  // 50
           "10.\n"
           "10.\n"
           "5 1 6 0 0.0 0.0 0.0 0.0 0.035\n"
           "15.\n"
           "15.\n"  // 55
           "6 1 8 0 0.0 0.0 0.0 0.0 0.030\n"
           "12.\n"
           "12.\n"
           "7 2 8 0 150.0 0.0 0.0 0.0 0.025 0.045  segment 7: ROUGHCH ROUGHBK\n"
           "0.0 10. 80. 100. 150. 170. 240. 250.   6d. XCPT1 ... XCPT8\n"  // 60
           "20. 13. 10. 2. 0. 10. 13. 20.          6e. ZCPT1 ... ZCPT8\n"
           "8 2 0 0 0.0 0.0 0.0 0.0 0.025 0.045\n"
           "0.0 10. 80. 100. 150. 170. 240. 250.\n"
           "25. 17. 13. 4. 0. 10. 16. 20.\n"
           "2 0 0                                  stress period 2: segments 1 and 7 anew\n"  // 65
           "1 1 2 0 40.0 0.0 0.0 0.0 0.030\n"
           "12.\n"
           "12.\n"
           "7 2 8 0 100.0 0.0 0.0 0.0 0.025 0.045\n"
           "0.0 10. 80. 100. 150. 170. 240. 250.\n"  // 70
           "20. 13. 10. 2. 0. 10. 13. 20.\n"
           "-1 0 0                                 stress period 3 as period 2\n";
}

// The streams of test1tr's two stress periods: the third period's line, which the engine never
// reads of them, left out.
inline QByteArray twoPeriodFile()
{
    QByteArray text = file();
    text.chop(1);
    return text.left(text.lastIndexOf('\n') + 1);
}

// The SFR file of the copy (test1tr.sfr, kept under its name) replaced by the streams of its two
// stress periods, after `edit` where one is given.
inline Edit asReachInput(const Edit& edit = {})
{
    return [edit](const QByteArray&) { return edit ? edit(twoPeriodFile()) : twoPeriodFile(); };
}

// test1tr's own SFR file read by reach with ISFROPT 0 (REACHINPUT added; its segments 1 and 5 of
// ICALC 4 and 3 given as ICALC 0), after `edit` where one is given: the stream's segments 1 to 8
// stand on lines 41, 44, 47, 50, 53, 56, 59 and 64, period 2 reuses period 1.
inline Edit ownFileByReach(const Edit& edit = {})
{
    return [edit](const QByteArray& original) {
        const QList<QByteArray> lines = original.split('\n');
        QList<QByteArray> read = lines.mid(0, 1);
        read << "REACHINPUT";
        read += lines.mid(1, 38);
        read << "  1 0 2 0 25.0  0.0  0.0E-08  0.0E-08" << "   0.00003  3.  1095. 10. 2." << "   0.00003  3.  1075. 10. 2.";
        read += lines.mid(45, 9);
        read << "  5 0 6 0  0.0  0.0  0.0E-08  0.0E-08" << "   0.00003  3.  1060. 10. 2." << "   0.00003  3.  1045. 10. 2.";
        read += lines.mid(57);
        const QByteArray text = read.join('\n');
        return edit ? edit(text) : text;
    };
}

}  // namespace sfr2fromtest1tr
