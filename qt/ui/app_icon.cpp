#include "qt/ui/app_icon.h"

// The resources are compiled into a static library, whose registration the
// linker would drop as unreferenced; Q_INIT_RESOURCE keeps it and must be
// called outside any namespace.
static void initIconResources() {
    Q_INIT_RESOURCE(zelvar);
}

namespace zelvar::ui {

namespace {

QString iconPath(int size) {
    initIconResources();
    return QStringLiteral(":/zelvar/icon-%1.png").arg(size);
}

}  // namespace

QIcon applicationIcon() {
    QIcon icon;
    icon.addFile(iconPath(16), QSize(16, 16));
    icon.addFile(iconPath(32), QSize(32, 32));
    return icon;
}

QPixmap applicationIconImage() {
    return QPixmap(iconPath(32));
}

}  // namespace zelvar::ui
