#pragma once

// The values a model's new property arrays start with, and what a file writes for an array the
// model does not store.
struct DefaultPropertyValues {
    double HK = 0.0001;
    double VK = 0.00001;
    double HANI = 1.0;
    double VANI = 1.0;
    double Ss = 0.0001;
    double Sy = 0.2;
    double BulkDensity = 2000.0;
    double T = 0.001;
    double S = 0.001;
    double VCONT = 0.000001;
};
