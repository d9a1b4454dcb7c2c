"""The installed desktop entry passes desktop-file-validate, starts the installed program by name
without a terminal, files it under Game and BoardGame, and names an icon that is installed."""

import configparser
import os
import xml.etree.ElementTree as ElementTree

from install_tree import Failure, check, main, program_name, run_tool, under


def entry_fields(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str  # desktop entry keys are case-sensitive
    try:
        parser.read(path, encoding="utf-8")
    except configparser.Error as error:
        raise Failure(f"{path} does not read as a desktop entry: {error}") from None
    check(parser.has_section("Desktop Entry"), f"{path} has no [Desktop Entry] group")
    return parser["Desktop Entry"]


def test(prefix):
    path = under(prefix, "DATADIR", "applications", "tavorin.desktop")
    check(os.path.isfile(path), f"no desktop entry at {path}")

    # Errors and warnings fail the test; hints (suggestions that newer versions add) are shown.
    status, out, err = run_tool(["desktop-file-validate", path], "the desktop entry")
    report = [line for line in (out + err).splitlines() if line.strip()]
    complaints = [line for line in report if "hint:" not in line]
    for line in report:
        print(line)
    check(status == 0 and not complaints,
          f"desktop-file-validate (status {status}) reports: {complaints}")

    fields = entry_fields(path)
    for key in ("Name", "Comment"):
        check(fields.get(key, "").strip(), f"the entry has no {key}")
    check(fields.get("Type") == "Application", f"Type is {fields.get('Type')!r}")
    exec_line = fields.get("Exec", "").split()
    check(exec_line and exec_line[0] == program_name(),
          f"Exec is {fields.get('Exec')!r}; it should start {program_name()} from the PATH")
    check(fields.get("Terminal") == "false", f"Terminal is {fields.get('Terminal')!r}")
    categories = [c for c in fields.get("Categories", "").split(";") if c]
    for category in ("Game", "BoardGame"):
        check(category in categories, f"Categories {categories} lack {category}")

    icon = fields.get("Icon", "")
    check(icon and "/" not in icon, f"Icon is {icon!r}; it should name a theme icon")
    icon_path = under(prefix, "DATADIR", "icons", "hicolor", "scalable", "apps", f"{icon}.svg")
    check(os.path.isfile(icon_path), f"the icon {icon!r} is not installed at {icon_path}")
    try:
        root = ElementTree.parse(icon_path).getroot()
    except ElementTree.ParseError as error:
        raise Failure(f"{icon_path} is not well-formed XML: {error}") from None
    check(root.tag == "{http://www.w3.org/2000/svg}svg", f"{icon_path} is not an SVG picture")


if __name__ == "__main__":
    main(test)
