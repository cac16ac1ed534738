#pragma once

class ModelGrid;
class ModelPackageSet;
class ModelResultHooks;
class ModelSessionLink;
class PackageModelServices;
struct ModflowRunSettings;

// What a model hands each package it makes: its grid, package set, run settings, session link,
// result hooks and services. Empty (the default) for a package made without a model, which then
// makes empty parts of its own; a package hands its own on to the packages it makes beside it.
struct PackageParts
{
    ModelGrid* grid = nullptr;
    ModelPackageSet* packageSet = nullptr;
    ModflowRunSettings* runSettings = nullptr;
    ModelSessionLink* sessionLink = nullptr;
    ModelResultHooks* resultHooks = nullptr;
    PackageModelServices* services = nullptr;

    bool isEmpty() const { return !services; }
};
