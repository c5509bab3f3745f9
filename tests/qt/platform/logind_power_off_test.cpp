#include "qt/platform/logind_power_off.h"

#include <string>

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace zelvar::platform {
namespace {

// The test environment points the system bus at a socket that does not
// exist; this checks it before anything is sent, because on the real bus the
// request would switch the machine off.
TEST(LogindPowerOff, WithoutASystemBusTheRequestIsReportedAsNotSent) {
    const QByteArray address = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    ASSERT_TRUE(address.contains("no-system-bus")) << address.constData();
    LogindPowerOff powerOff;
    EXPECT_FALSE(powerOff.requestPowerOff());
}

}  // namespace
}  // namespace zelvar::platform
