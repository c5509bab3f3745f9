#!/usr/bin/python3
"""Builds the Debian package, installs it as a user would (apt-get install
./zelvar_….deb), validates what it installed, starts the installed program on
a private desktop, closes its window and removes the package again.

Needs root or passwordless sudo; without either it ends with the skip code.
The program only ever sees a system bus address where nothing listens, so it
cannot reach the real login manager.
"""

import argparse
import os
import pathlib
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "integration"))
import program_on_desktop as on_desktop  # noqa: E402

SKIP = 77
PACKAGE = "zelvar"


class CheckFailed(RuntimeError):
    pass


def run(command, **options):
    print("+ " + " ".join(str(part) for part in command), flush=True)
    return subprocess.run([str(part) for part in command], check=True, **options)


def output_of(command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def as_root_prefix():
    if os.geteuid() == 0:
        return []
    if subprocess.run(["sudo", "-n", "true"], capture_output=True).returncode == 0:
        return ["sudo", "-n"]
    return None


def installed_version(package):
    result = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status} ${Version}", package],
                            capture_output=True, text=True)
    status, _, version = result.stdout.partition(" ")
    return version if result.returncode == 0 and status == "installed" else None


def build_package(source, build):
    run(["cmake", "-S", source, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
         "-DZELVAR_BUILD_TESTS=OFF", "-DZELVAR_BUILD_BENCHMARKS=OFF"], stdout=subprocess.DEVNULL)
    run(["cmake", "--build", build, "--parallel", str(os.cpu_count() or 1)],
        stdout=subprocess.DEVNULL)
    for old in build.glob(f"{PACKAGE}_*.deb"):
        old.unlink()
    run(["cpack", "-G", "DEB", "-B", build], cwd=build, stdout=subprocess.DEVNULL)
    architecture = output_of(["dpkg", "--print-architecture"]).strip()
    packages = list(build.glob(f"{PACKAGE}_*_{architecture}.deb"))
    if len(packages) != 1:
        raise CheckFailed(f"expected one {PACKAGE}_<version>_{architecture}.deb, found {packages}")
    return packages[0]


def check_control_data(deb, expected_version):
    fields = output_of(["dpkg-deb", "--field", deb, "Package", "Version", "Depends",
                        "Maintainer"])
    print(fields, flush=True)
    if f"Version: {expected_version}" not in fields:
        raise CheckFailed(f"the package does not carry version {expected_version}")
    depends = fields.split("Depends:", 1)[1].split("\n", 1)[0]
    for needed in ("libqt6widgets6", "libqt6dbus6", "libqt6network6", "libstdc++6",
                   "qt6-qpa-plugins", "fonts-liberation"):
        if needed not in depends:
            raise CheckFailed(f"the package does not depend on {needed}: {depends}")


def installed_files(package):
    return [line for line in output_of(["dpkg", "-L", package]).splitlines() if line]


def check_installed_files(files, version):
    desktop = [f for f in files if f.startswith("/usr/share/applications/")
               and f.endswith(".desktop")]
    metainfo = [f for f in files if f.startswith("/usr/share/metainfo/")
                and f.endswith(".metainfo.xml")]
    wanted_icons = ["/usr/share/icons/hicolor/16x16/apps/zelvar.png",
                    "/usr/share/icons/hicolor/32x32/apps/zelvar.png",
                    "/usr/share/icons/hicolor/scalable/apps/zelvar.svg"]
    copyright_file = "/usr/share/doc/zelvar/copyright"
    missing = [f for f in ["/usr/bin/zelvar", copyright_file] + wanted_icons if f not in files]
    if missing or len(desktop) != 1 or len(metainfo) != 1:
        raise CheckFailed(f"the package lacks files: {missing}, desktop entries {desktop}, "
                          f"metainfo {metainfo}")
    run(["desktop-file-validate", desktop[0]])
    # No network here: the homepage address is not fetched.
    run(["appstreamcli", "validate", "--no-net", metainfo[0]])
    entry = pathlib.Path(desktop[0]).read_text(encoding="utf-8")
    for line in ("Name=Zelvar", "Exec=zelvar", "Icon=zelvar", "Categories=Utility;"):
        if line not in entry.splitlines():
            raise CheckFailed(f"the desktop entry lacks {line!r}")
    metadata = pathlib.Path(metainfo[0]).read_text(encoding="utf-8")
    for text in ("<name>Zelvar</name>", f'<release version="{version}"',
                 '<summary xml:lang="en">', "<summary>", "<developer_name>",
                 "<project_license>MIT</project_license>",
                 f"<launchable type=\"desktop-id\">{pathlib.Path(desktop[0]).name}<"):
        if text not in metadata:
            raise CheckFailed(f"the metainfo lacks {text!r}")
    licence = pathlib.Path(copyright_file).read_text(encoding="utf-8")
    for line in ("Files: *", "License: Expat", " Permission is hereby granted, free of charge, "
                 "to any person obtaining a copy"):
        if line not in licence.splitlines():
            raise CheckFailed(f"the copyright file lacks {line!r}")


def start_installed_program():
    """Starts /usr/bin/zelvar on a private desktop, waits for its window to map,
    closes it through the window manager and expects a clean exit."""
    with on_desktop.desktops_in_a_folder_of_their_own("zelvar-package-check-"), \
            on_desktop.Desktop() as desktop:
        desktop.window_manager()
        desktop.session_bus()
        program = desktop.start_program(["/usr/bin/zelvar"])
        windows = on_desktop.wait_until(
            lambda: on_desktop.top_level_windows(desktop, program.pid)
            or not program.running() and ["ended"], 30, "zelvar's window to map")
        if windows == ["ended"]:
            raise CheckFailed(f"zelvar ended at once with {program.wait(0)}: {program.output()}")
        print(f"zelvar's window {hex(int(windows[0]))} is mapped", flush=True)
        on_desktop.close_window(desktop, windows[0])
        try:
            code = program.wait(20)
        except subprocess.TimeoutExpired:
            raise CheckFailed("zelvar did not end after its window was closed")
        if code != 0:
            raise CheckFailed(f"zelvar ended with {code}: {program.output()}")
        if not os.path.exists(on_desktop.settings_file(desktop)):
            raise CheckFailed("closing the window did not save the settings")
        print("zelvar ended cleanly and saved its settings", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=pathlib.Path, required=True)
    parser.add_argument("--build", type=pathlib.Path, required=True,
                        help="build folder for the package (a Release build of its own)")
    parser.add_argument("--version", required=True, help="the version the package must carry")
    arguments = parser.parse_args()

    as_root = as_root_prefix()
    if as_root is None:
        print("skipped: installing a package needs root or passwordless sudo")
        return SKIP
    already = installed_version(PACKAGE)
    if already:
        print(f"skipped: {PACKAGE} {already} is installed on this machine; it is left alone")
        return SKIP

    deb = build_package(arguments.source.resolve(), arguments.build.resolve())
    check_control_data(deb, arguments.version)
    environment = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    try:
        # As a user would install it; the absolute path tells apt-get it is a file.
        run(as_root + ["apt-get", "install", "-y", deb],
            env=environment, stdout=subprocess.DEVNULL)
        check_installed_files(installed_files(PACKAGE), arguments.version)
        start_installed_program()
    finally:
        if installed_version(PACKAGE):
            run(as_root + ["apt-get", "remove", "--purge", "-y", PACKAGE], env=environment,
                stdout=subprocess.DEVNULL)
    if os.path.exists("/usr/bin/zelvar") or installed_version(PACKAGE):
        raise CheckFailed("removing the package left the program behind")
    print("the package installs, runs and removes cleanly")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (CheckFailed, on_desktop.HarnessError, subprocess.CalledProcessError) as error:
        print(f"FAILED: {error}", file=sys.stderr)
        sys.exit(1)
