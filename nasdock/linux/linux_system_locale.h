#pragma once

#include <QString>

#include "platform/system_locale.h"

namespace nasdock {

// The default language from LC_ALL, LC_MESSAGES or LANG (the first that is
// set and not empty), mapped to a locale id.
class LinuxSystemLocale final : public SystemLocale {
public:
    quint32 DefaultLcid() const override;

    // Maps a POSIX locale name (language[_TERRITORY][.codeset][@modifier]) to
    // a locale id. Regions with resources of their own keep their id (de_CH
    // 2055, fr_CA 3084, ...); other regions of those languages get the
    // language's main id (de_LU 1031); a few other languages get their usual
    // id (da_DK 1030); "C", "POSIX" and anything unknown give 1033.
    static quint32 LcidFromLocaleName(const QString &localeName);
};

} // namespace nasdock
