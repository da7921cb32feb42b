#!/usr/bin/env python3
"""Each program loads only the libraries of the code it runs.

Reads the dynamic section of the program, the PDF reader and the print
server's filter (readelf -d) and fails on a library one of them must not
load: a library their static libraries hand down that their code does not
call comes in when a compile unit is shared with code that does.

Usage: programs_libraries.py PROGRAM READER FILTER
"""
import re
import subprocess
import sys

# What each must not load, by the library's file name.
FORBIDDEN = {
    # The key-repeat delay asks the X library the platform plugin loaded.
    "program": [r"libX11\.", r"libsynctex\."],
    # The reader opens and draws PDF pages, nothing else.
    "reader": [r"libcups\.", r"libgnutls\.", r"libavahi-", r"libkrb5\.", r"libgssapi_krb5\.", r"liblzo2\.",
               r"libopencv_", r"libusb-", r"libQt6Bluetooth\.", r"libQt6NetworkAuth\.", r"libqt6keychain\.",
               r"libQt6Widgets\.", r"libX11\."],
    # The filter turns pages into a printer's job: no Bluetooth, sign-in,
    # keychain, USB or widgets.
    "filter": [r"libQt6Bluetooth\.", r"libQt6NetworkAuth\.", r"libqt6keychain\.", r"libsecret-", r"libusb-",
               r"libQt6SerialPort\.", r"libQt6Widgets\.", r"libX11\."],
}


def needed(path):
    out = subprocess.run(["readelf", "-d", path], check=True, capture_output=True, text=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", out)


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    failures = 0
    for name, path in zip(("program", "reader", "filter"), argv[1:]):
        libraries = needed(path)
        # A section read wrong would pass every check below.
        if not any(lib.startswith("libQt6Core.") for lib in libraries):
            print(f"{name} ({path}): no Qt Core among its libraries: {libraries}")
            failures += 1
            continue
        for library in libraries:
            for pattern in FORBIDDEN[name]:
                if re.match(pattern, library):
                    print(f"{name} ({path}) loads {library}")
                    failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
