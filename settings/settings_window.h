#pragma once

#include <string>

namespace zelvar::settings {

// The main window's controls whose enabling the settings load sets.
enum class Control {
    GroupBox1,
    Label1,
    Label2,
    Label3,
    hodina,
    Minuta,
    GroupBox2,
    Label6,
    Label7,
    Label8,
    Label9,
    Label10,
    Label11,
    cas,
    PoHod,
    PoMin,
    Label12,
    OKolko,
    Button1,
    Button3,
};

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
