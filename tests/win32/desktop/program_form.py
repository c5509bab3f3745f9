"""The program's windows as their form has them, for the tests on a Wine
desktop, which check what the control reader finds against the form rather
than against a copy of the layout. form_reader.exe prints the form; it runs
in the test's Wine session."""
import json

from wine_desktop import HarnessError

# The Win32 class each kind of the form's controls is made as; a link is a
# window class of the program's own, and a timer has no window.
CLASSES = {"Label": "Static", "Button": "Button", "SpeedButton": "TSpeedButton",
           "GroupBox": "Button", "RadioButton": "Button", "CheckBox": "Button",
           "SpinEdit": "Edit", "Bevel": "Static", "ScrollingText": "TScrollingText",
           "Image": "Static", "Timer": None}
# Kinds whose controls show no text in a font of their own.
FONTLESS = ("ScrollingText", "Bevel", "Timer", "Image")


def read_forms(desktop, form_reader, timeout):
    """The three windows by name (Form1, AboutBox, Otazka), each control with
    the class it is made as."""
    code, output = desktop.run([form_reader], timeout=timeout)
    if code != 0:
        raise HarnessError("form_reader answered %d: %s" % (code, output))
    forms = json.loads(output.decode("utf-8"))
    for form in forms.values():
        for control in form["controls"]:
            control["class"] = "ZelvarLinkLabel" if control["link"] else CLASSES[control["kind"]]
    return forms


def laid_out(form, name):
    """A control of the form by its name."""
    return [control for control in form["controls"] if control["name"] == name][0]


def control_named(reading, form, name):
    """The control of the form that a reading of its window holds, by its id."""
    number = laid_out(form, name)["id"]
    return [control for control in reading["controls"] if control["id"] == number][0]


def from_the_top(form):
    """The controls with a window, from the top of the pile down: the order
    in which the reader finds the child windows."""
    by_name = {control["name"]: control for control in form["controls"]}
    return [by_name[name] for name in reversed(form["stacking"])]
