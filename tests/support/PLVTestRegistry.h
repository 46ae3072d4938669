#pragma once

#include <QMap>
#include <QString>

#include <functional>

class QObject;

// The test classes of one test executable, by class name; filled by PLV_REGISTER_TEST.
class PLVTestRegistry
{
public:
    using Factory = std::function<QObject*()>;

    static QMap<QString, Factory>& tests();
    static bool add(const QString& name, Factory factory);
};

#define PLV_REGISTER_TEST(Class) \
    static const bool s_registered_##Class = PLVTestRegistry::add(QStringLiteral(#Class), [] { \
        return static_cast<QObject*>(new Class); \
    });
