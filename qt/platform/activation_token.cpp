#include "qt/platform/activation_token.h"

#include <QGuiApplication>
#include <QScopeGuard>

namespace zelvar::platform {

namespace {

constexpr const char* kVariable = "XDG_ACTIVATION_TOKEN";
constexpr qsizetype kLongestToken = 512;

}  // namespace

QString LaunchActivationToken() {
    const QString token = qEnvironmentVariable(kVariable);
    return IsPlausibleActivationToken(token) ? token : QString();
}

bool IsPlausibleActivationToken(const QString& token) {
    if (token.isEmpty() || token.size() > kLongestToken) {
        return false;
    }
    for (const QChar character : token) {
        if (character.unicode() <= u' ' || character.unicode() > u'~') {
            return false;
        }
    }
    return true;
}

void WithActivationToken(const QString& token, const std::function<void()>& activate) {
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (!wayland || !IsPlausibleActivationToken(token)) {
        activate();
        return;
    }
    // Qt 6.4 has no call that hands a window a token; its xdg-shell
    // integration reads this variable when a window asks to be activated,
    // and takes it out once used.
    qputenv(kVariable, token.toLatin1());
    const auto takeOut = qScopeGuard([] { qunsetenv(kVariable); });
    activate();
}

}  // namespace zelvar::platform
