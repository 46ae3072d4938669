/*
 * Keeps the factories in a function-local static, so the map exists whenever a static initialiser
 * first calls add().
 */
#include "PLVTestRegistry.h"

QMap<QString, PLVTestRegistry::Factory>& PLVTestRegistry::tests()
{
    static QMap<QString, Factory> registered;
    return registered;
}

bool PLVTestRegistry::add(const QString& name, Factory factory)
{
    tests().insert(name, std::move(factory));
    return true;
}
