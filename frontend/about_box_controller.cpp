#include "frontend/about_box_controller.h"

#include <array>
#include <stdexcept>

#include "core/open_address.h"
#include "form/about_box_form.h"
#include "frontend/named_handlers.h"

namespace zelvar::frontend {

namespace {

constexpr std::array<NamedHandler<AboutBoxController>, 3> kHandlers{{
    {"Label4Click", &AboutBoxController::Label4Click},
    {"Label4MouseMove", &AboutBoxController::Label4MouseMove},
    {"FormMouseMove", &AboutBoxController::FormMouseMove},
}};

}  // namespace

AboutBoxController::AboutBoxController(AboutBoxView& view, core::Shell& shell,
                                       const form::MakerData& maker)
    : view_(view), shell_(shell), mailAddress_("mailto:" + std::string(maker.email)) {}

form::ModalResult AboutBoxController::ShowModal() {
    if (view_.isShown()) {
        throw std::runtime_error("Cannot make a visible window modal");
    }
    return view_.RunModal();
}

void AboutBoxController::Handle(std::string_view control, form::Event event) {
    const form::EventHandler* handler = form::HandlerOf(form::AboutBox(), control, event);
    if (handler == nullptr) {
        return;
    }
    try {
        RunNamed<AboutBoxController>(*this, kHandlers, handler->handler);
    } catch (const std::exception& error) {
        view_.ShowException(error);
    }
}

void AboutBoxController::Label4Click() {
    if (!core::OpenAddress(shell_, mailAddress_)) {
        view_.ShowErrorBox();
    }
}

void AboutBoxController::Label4MouseMove() {
    view_.setFontColor("Label4", form::clBlack);
}

void AboutBoxController::FormMouseMove() {
    view_.setFontColor("Label4", form::clBlue);
}

}  // namespace zelvar::frontend
