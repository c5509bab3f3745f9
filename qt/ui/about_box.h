#pragma once

#include <exception>
#include <string_view>

#include <QLabel>
#include <QPushButton>

#include "core/shell.h"
#include "frontend/about_box_controller.h"
#include "qt/ui/fixed_dialog.h"
#include "qt/ui/form_widgets.h"

namespace zelvar::ui {

struct TForm1Parts;
class TForm1;

// The About box on Qt: the widgets of its form at its place on the screen,
// modal to the main window. Its controller (frontend::AboutBoxController)
// runs its handlers: the mail link, the link's hover colours, the modal
// showing. The box lives for the whole run and is hidden between showings;
// "&OK" ends the wait with its modal result, the close box with Cancel.
class TAboutBox : public FixedDialog, public frontend::AboutBoxView {
    Q_OBJECT
public:
    // The shell opens the mail link; it must outlive the box.
    explicit TAboutBox(core::Shell& shell, QWidget* parent = nullptr);
    // As the program's start-up makes it, after the main window.
    TAboutBox(const TForm1Parts& parts, TForm1& owner);

    frontend::AboutBoxController& controller() { return controller_; }

    // frontend::AboutBoxView.
    void setFontColor(std::string_view control, form::TColor colour) override;
    bool isShown() const override;
    form::ModalResult RunModal() override;
    void ShowErrorBox() override;
    void ShowException(const std::exception& error) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    FormWidgets widgets_;
    frontend::AboutBoxController controller_;
};

}  // namespace zelvar::ui
