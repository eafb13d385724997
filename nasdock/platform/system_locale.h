#pragma once

#include <QtGlobal>

namespace nasdock {

// The system's default language as a locale id (1033 English US, 2055 German
// Switzerland, ...); the user-interface resources are chosen by it.
class SystemLocale {
public:
    virtual ~SystemLocale() = default;

    virtual quint32 DefaultLcid() const = 0;
};

} // namespace nasdock
