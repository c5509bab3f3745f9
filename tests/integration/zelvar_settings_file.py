"""The program's settings file in a test desktop's configuration folder:
planting a saved run before the program starts, reading what it saved."""
import os
import re
import time

NAMES = ("Vyp", "Hodina", "Minuta", "PoHod", "PoMin", "Zvuk", "Tray", "Enter", "Aktivovat",
         "X", "Y")


def registry_file(desktop):
    return os.path.join(desktop.config_home, "Zelvar", "user.reg")


def current_minute():
    """The local hour and minute, with at least ten seconds of the minute left."""
    now = time.localtime()
    if now.tm_sec >= 50:
        time.sleep(61 - now.tm_sec)
        now = time.localtime()
    return str(now.tm_hour), str(now.tm_min)


def plant_settings(desktop, **values):
    hour, minute = current_minute()
    settings = {"Vyp": "1", "Hodina": hour, "Minuta": minute, "PoHod": "0", "PoMin": "0",
                "Zvuk": "0", "Tray": "0", "Enter": "0", "Aktivovat": "1", "X": "40",
                "Y": "30"}
    settings.update(values)
    os.makedirs(os.path.dirname(registry_file(desktop)), exist_ok=True)
    with open(registry_file(desktop), "w", encoding="utf-8") as out:
        out.write("REGEDIT4\n\n[HKEY_CURRENT_USER\\software\\Zelvar]\n")
        for name, text in settings.items():
            out.write('"%s"="%s"\n' % (name, text))


def stored_values(desktop):
    with open(registry_file(desktop), encoding="utf-8") as stored:
        return dict(re.findall(r'^"([^"]+)"="([^"]*)"$', stored.read(), re.MULTILINE))
