#pragma once

#include <vector>

#include <QDialog>
#include <QString>

#include <gtest/gtest.h>

namespace zelvar::ui {

// A dialog frame: the exact title, a fixed client size, and no title-bar
// button but the close box.
inline void expectDialogFrame(const QDialog& dialog, const char* title, QSize clientSize) {
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(title));
    EXPECT_EQ(dialog.size(), clientSize);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}

// The objectNames of the controls that can take the keyboard focus.
inline std::vector<QString> focusableControls(const QWidget& window) {
    std::vector<QString> names;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (child->focusPolicy() != Qt::NoFocus) {
            names.push_back(child->objectName());
        }
    }
    return names;
}

}  // namespace zelvar::ui
