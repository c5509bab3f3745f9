#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace zelvar::settings {

// A control of the main window whose enabling the settings load sets, by its
// name in the form (form/main_window_form.h).
class Control {
public:
    explicit constexpr Control(std::string_view name) : name_(name) {}
    constexpr std::string_view name() const { return name_; }
    friend constexpr auto operator<=>(const Control&, const Control&) = default;

    // The ones the load names itself; the modes' frames and inputs come
    // from the form's enabling rules.
    static const Control GroupBox1, Label1, Label2, Label3, hodina, Minuta, GroupBox2, Label6,
        Label7, Label8, Label9, Label10, Label11, cas, PoHod, PoMin, Label12, OKolko, Button1,
        Button3;

private:
    std::string_view name_;
};

inline constexpr Control Control::GroupBox1{"GroupBox1"};
inline constexpr Control Control::Label1{"Label1"};
inline constexpr Control Control::Label2{"Label2"};
inline constexpr Control Control::Label3{"Label3"};
inline constexpr Control Control::hodina{"hodina"};
inline constexpr Control Control::Minuta{"Minuta"};
inline constexpr Control Control::GroupBox2{"GroupBox2"};
inline constexpr Control Control::Label6{"Label6"};
inline constexpr Control Control::Label7{"Label7"};
inline constexpr Control Control::Label8{"Label8"};
inline constexpr Control Control::Label9{"Label9"};
inline constexpr Control Control::Label10{"Label10"};
inline constexpr Control Control::Label11{"Label11"};
inline constexpr Control Control::cas{"cas"};
inline constexpr Control Control::PoHod{"PoHod"};
inline constexpr Control Control::PoMin{"PoMin"};
inline constexpr Control Control::Label12{"Label12"};
inline constexpr Control Control::OKolko{"OKolko"};
inline constexpr Control Control::Button1{"Button1"};
inline constexpr Control Control::Button3{"Button3"};

// The four spin boxes that hold the targets.
enum class Spin { hodina, Minuta, PoHod, PoMin };

// The four option check boxes.
enum class Option { Zvuk, Tray, Enter, Aktivovat };

// What the settings store reads from and writes to the main window. The
// window's controls hold the settings; the store only moves them between the
// controls and the settings file.
class SettingsWindow {
public:
    virtual ~SettingsWindow() = default;

    // Select a mode's radio button. A button that goes from not selected to
    // selected runs its click handler, as a click by the user does.
    virtual void selectVyp1() = 0;
    virtual void selectVyp2() = 0;
    virtual bool Vyp1Checked() const = 0;
    virtual bool Vyp2Checked() const = 0;

    virtual void setControlEnabled(Control control, bool enabled) = 0;

    // Setting a value clamps it into the spin box's range.
    virtual void setSpinValue(Spin spin, int value) = 0;
    virtual int spinValue(Spin spin) const = 0;

    virtual void setOptionChecked(Option option, bool checked) = 0;
    virtual bool optionChecked(Option option) const = 0;

    // Makes the window start minimized (in the tray) when it is first shown.
    virtual void setMinimized() = 0;

    // The window's position in its normal state, also while it is minimized
    // or hidden in the tray.
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual void setLeft(int left) = 0;
    virtual void setTop(int top) = 0;

    virtual void setStavText(const std::string& text) = 0;
    // The schedule's armed flag and its activation, as the button runs it.
    virtual void setAktivne(bool active) = 0;
    virtual void Button1Click() = 0;
};

}  // namespace zelvar::settings
