#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

namespace zelvar::testing {

// Writes what the widget paints into the build tree's screenshots folder, for
// a person to compare with the layout; answers the file's path, or an empty
// string when it could not be written.
inline QString saveScreenshot(QWidget& widget, const QString& name) {
    const QString folder = QStringLiteral(ZELVAR_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    return widget.grab().save(path) ? path : QString();
}

}  // namespace zelvar::testing
