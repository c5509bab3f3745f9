#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QDialog>
#include <QLabel>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include "form/lookup.h"
#include "form/window.h"
#include "qt/ui/form_widgets.h"

namespace zelvar::ui {

// A control's bounds in its form, at 96 dpi, as Qt writes a geometry.
inline QRect BoundsOf(const form::Window& layout, std::string_view control) {
    const form::Bounds& bounds = form::ControlNamed(layout, control).bounds;
    return {bounds.left, bounds.top, bounds.width, bounds.height};
}

// A dialog frame as its form has it: the exact title, the fixed client size,
// and no title-bar button but the close box.
inline void expectDialogFrame(const QDialog& dialog, const form::Window& layout) {
    EXPECT_EQ(
        dialog.windowTitle(),
        QString::fromUtf8(layout.caption.data(), static_cast<qsizetype>(layout.caption.size())));
    EXPECT_EQ(dialog.size(), QSize(layout.clientSize.width, layout.clientSize.height));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}

// Each label of a dialog shown as its form lays it out: its caption, with the
// maker's data of the build, at its place, sized to its text, inside the box.
inline void expectLabelsAsLaidOut(const QWidget& dialog, const form::Window& layout) {
    for (const form::Control& item : layout.controls) {
        if (item.kind != form::Kind::Label || !item.visible) {
            continue;
        }
        SCOPED_TRACE(std::string(item.name));
        const auto* label = dialog.findChild<const QLabel*>(TextOf(item.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), TextOf(item.caption));
        EXPECT_EQ(label->pos(), QPoint(item.bounds.left, item.bounds.top));
        EXPECT_EQ(label->size(), label->sizeHint());
        EXPECT_TRUE(dialog.rect().contains(label->geometry()));
    }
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
