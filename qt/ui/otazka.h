#pragma once

#include <string>
#include <string_view>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "frontend/otazka_controller.h"
#include "qt/ui/fixed_dialog.h"
#include "qt/ui/form_widgets.h"

namespace zelvar::ui {

struct TForm1Parts;
class TForm1;

// The confirmation before the shutdown on Qt: the widgets of its form,
// modal to the main window, centred on the screen at each showing. Its
// controller (frontend::OtazkaController) runs its handlers and gives the
// shutdown sequence its answer; the dialog forwards its events there, as
// the form wires them. Its timer ticks from the creation on, shown or
// hidden.
class TOtazka : public FixedDialog, public frontend::OtazkaView {
    Q_OBJECT
public:
    explicit TOtazka(QWidget* parent = nullptr);
    // As the program's start-up makes it, after the main window.
    TOtazka(const TForm1Parts& parts, TForm1& owner);

    frontend::OtazkaController& controller() { return controller_; }
    const frontend::OtazkaController& controller() const { return controller_; }

    // frontend::OtazkaView.
    std::string text(std::string_view control) const override;
    void setText(std::string_view control, const std::string& text) override;
    void RunModal() override;
    void CloseWindow() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    FormWidgets widgets_;
    frontend::OtazkaController controller_{*this};
};

}  // namespace zelvar::ui
