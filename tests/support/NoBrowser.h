#pragma once
// A machine without a web browser, for as long as one of these lives: the platform's own service
// is asked to open web pages (not the test's recorder), with no program on the search path and
// no browser named in the environment, so none can be found or started on any platform.

#include "framework/platform/Platform.h"

#include <QByteArray>

#include <array>

class NoBrowser {
public:
    NoBrowser()
    {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            saved_[i] = qgetenv(kNames[i]);
            set_[i] = qEnvironmentVariableIsSet(kNames[i]);
            qunsetenv(kNames[i]);
        }
        qputenv("PATH", QByteArray());
    }
    ~NoBrowser()
    {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (set_[i])
                qputenv(kNames[i], saved_[i]);
            else
                qunsetenv(kNames[i]);
        }
    }
    NoBrowser(const NoBrowser&) = delete;
    NoBrowser& operator=(const NoBrowser&) = delete;

private:
    static constexpr std::array<const char*, 3> kNames{"PATH", "BROWSER", "DEFAULT_BROWSER"};
    std::array<QByteArray, 3> saved_;
    std::array<bool, 3> set_{};
    Platform::RealBrowser platform_;
};
