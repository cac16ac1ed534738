#pragma once

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdio>

// MODFLOW-2005 input files of a generated model written with stdio alone, for a benchmark to
// import and write again (and the engine to run): columns x rows x layers cells of 10 x 10 m,
// layers 30 m thick below 100 m; the first and last columns constant head (IBOUND -1), the rest
// active; HK and VK varied from cell to cell; PCG; recharge arrays (varied) in the first and last
// of the transient periods; in each period `listCells` wells and as many river cells. Its output
// control saves the heads at the end of each period (unit 30, "model.hds") and prints the budget;
// it saves no budget, echoes no array into the listing (IPRN -1) and its name file asks for no
// transport link file.
struct GeneratedModflowModel
{
    int columns = 1000;
    int rows = 1000;
    int layers = 3;
    int periods = 3;
    int listCells = 10000;
    // The varied arrays in full precision, differing from cell to cell down to their last digits
    // (as computed or interpolated fields are), instead of six digits repeating every period cells.
    bool fullPrecision = false;

    // Writes "model.nam" and its files into the folder; the name file's path, empty on failure.
    QString write(const QString& folder) const
    {
        const QString nameFile = folder + "/model.nam";
        bool ok = file(nameFile, [&](FILE* f) {
            std::fprintf(f, "LIST 7 model.lst\nBAS6 8 model.bas\nDIS 10 model.dis\nLPF 11 model.lpf\n"
                            "WEL 12 model.wel\nRIV 14 model.riv\nRCH 18 model.rch\nPCG 19 model.pcg\n"
                            "OC 20 model.oc\nDATA(BINARY) 30 model.hds\n");
        });
        ok = ok && file(folder + "/model.dis", [&](FILE* f) {
            std::fprintf(f, "%d %d %d %d 4 2\n", layers, rows, columns, periods);
            for (int k = 0; k < layers; ++k)
                std::fprintf(f, "0 ");
            std::fprintf(f, "\nCONSTANT 10.0 DELR\nCONSTANT 10.0 DELC\nCONSTANT 100.0 TOP\n");
            for (int k = 0; k < layers; ++k)
                std::fprintf(f, "CONSTANT %g BOTM layer %d\n", 100.0 - 30.0 * (k + 1), k + 1);
            for (int p = 0; p < periods; ++p)
                std::fprintf(f, "1.0 1 1.0 TR\n");
        });
        ok = ok && file(folder + "/model.bas", [&](FILE* f) {
            std::fprintf(f, "# generated\nFREE\n");
            for (int k = 0; k < layers; ++k) {
                std::fprintf(f, "INTERNAL 1 (FREE) -1 IBOUND layer %d\n", k + 1);
                for (int i = 0; i < rows; ++i) {
                    for (int j = 0; j < columns; ++j)
                        std::fputs(j == 0 || j + 1 == columns ? "-1 " : "1 ", f);
                    std::fputc('\n', f);
                }
            }
            std::fprintf(f, "-999.99 HNOFLO\n");
            for (int k = 0; k < layers; ++k)
                std::fprintf(f, "CONSTANT 90.0 STRT layer %d\n", k + 1);
        });
        ok = ok && file(folder + "/model.lpf", [&](FILE* f) {
            std::fprintf(f, "0 -1E30 0\n");
            for (const char* item : {"0", "0", "1.0", "0", "0"}) {
                for (int k = 0; k < layers; ++k)
                    std::fprintf(f, "%s ", item);
                std::fprintf(f, "\n");
            }
            for (int k = 0; k < layers; ++k) {
                varied(f, "HK", k, 1.0 + k, 1000);
                varied(f, "VKA", k, 0.1 + 0.1 * k, 991);
                std::fprintf(f, "CONSTANT 1E-5 SS layer %d\n", k + 1);
            }
        });
        ok = ok && file(folder + "/model.pcg", [&](FILE* f) {
            std::fprintf(f, "100 50 1\n0.01 100.0 1.0 2 0 0 1\n");
        });
        ok = ok && file(folder + "/model.rch", [&](FILE* f) {
            std::fprintf(f, "3 0\n");
            for (int p = 0; p < periods; ++p) {
                const bool withArray = p == 0 || p + 1 == periods;
                std::fprintf(f, "%d\n", withArray ? 1 : -1);
                if (withArray)
                    varied(f, "RECH", -1, 1e-4 * (1 + p), 997);
            }
        });
        ok = ok && file(folder + "/model.wel", [&](FILE* f) {
            std::fprintf(f, "%d 0\n", listCells);
            for (int p = 0; p < periods; ++p) {
                std::fprintf(f, "%d\n", listCells);
                for (int n = 0; n < listCells; ++n)
                    std::fprintf(f, "%d %d %d %g\n", n % layers + 1, listRow(n) + 1, n % (columns - 2) + 2,
                                 -0.5 * (n % 97 + 1) * (p + 1));
            }
        });
        ok = ok && file(folder + "/model.riv", [&](FILE* f) {
            std::fprintf(f, "%d 0\n", listCells);
            for (int p = 0; p < periods; ++p) {
                std::fprintf(f, "%d\n", listCells);
                for (int n = 0; n < listCells; ++n)
                    std::fprintf(f, "1 %d %d %g %g %g\n", rows - 1 - listRow(n) + 1, (n * 7) % (columns - 2) + 2,
                                 95.0 - 0.001 * n, 10.0 + n % 13, 90.0 - 0.001 * n);
            }
        });
        ok = ok && file(folder + "/model.oc", [&](FILE* f) {
            // Heads saved on unit 30; per period INCODE 0 (one line of flags serves every layer:
            // the heads saved, nothing printed), the budget printed.
            std::fprintf(f, "0 0 30 0\n");
            for (int p = 0; p < periods; ++p)
                std::fprintf(f, "0 1 1 0\n0 0 1 0\n");
        });
        return ok ? nameFile : QString();
    }

private:
    int listRow(int n) const { return (n / (columns - 2)) % rows; }

    // An internal array whose values repeat every `period` cells (or, in full precision, vary
    // over the whole grid).
    void varied(FILE* f, const char* what, int layer, double base, int period) const
    {
        std::fprintf(f, "INTERNAL 1.0 (FREE) -1 %s layer %d\n", what, layer + 1);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                const int cell = i * columns + j;
                if (fullPrecision)
                    std::fprintf(f, "%.17g ", base * (1.0 + 0.5 * std::sin(i * 0.01) * std::cos(j * 0.013) + noise(cell, period)));
                else
                    std::fprintf(f, "%.6g ", base * (1.0 + (cell % period) / 1000.0));
            }
            std::fputc('\n', f);
        }
    }

    // A number in [0, 0.01) of the cell, scrambled.
    static double noise(int cell, int seed)
    {
        unsigned long long x = (unsigned long long)(cell + 1) * 0x9E3779B97F4A7C15ull + (unsigned long long)seed;
        x ^= x >> 29;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 32;
        return double(x % 1000003ull) / 1000003.0 * 0.01;
    }

    template <class Body>
    static bool file(const QString& path, Body&& body)
    {
        FILE* f = std::fopen(path.toLocal8Bit().constData(), "w");
        if (!f)
            return false;
        body(f);
        return std::fclose(f) == 0;
    }
};
