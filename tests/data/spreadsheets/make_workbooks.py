# Makes the test workbooks of this folder with a real spreadsheet
# application driven over its UNO bridge (see README.md). Run by hand:
#   soffice --headless --invisible --norestore --accept="pipe,name=hlbooks;urp;" &
#   /usr/bin/python3 make_workbooks.py OUTDIR   (Debian python3 with python3-uno)
import os
import sys

import uno
from com.sun.star.beans import PropertyValue

OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")

RED, GREEN, BLUE, YELLOW = 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00
MAGENTA, CYAN, DARK_RED, ORANGE = 0xFF00FF, 0x00FFFF, 0x800000, 0xFF9900


def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p


def connect():
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    ctx = resolver.resolve("uno:pipe,name=hlbooks;urp;StarOffice.ComponentContext")
    return ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)


def book(desktop, fills, texts=()):
    """A new workbook whose first sheet has fills {(row, col): rgb}, from 0."""
    doc = desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, (prop("Hidden", True),))
    sheet = doc.Sheets.getByIndex(0)
    for (row, col), rgb in fills.items():
        sheet.getCellByPosition(col, row).CellBackColor = rgb
    for (row, col), text in texts:
        sheet.getCellByPosition(col, row).String = text
    return doc


def save(doc, name, filters):
    for ext, filt in filters:
        doc.storeToURL(uno.systemPathToFileUrl(os.path.join(OUT, name + ext)), (prop("FilterName", filt),))
    doc.close(True)


XLS = (".xls", "MS Excel 97")
XLSX = (".xlsx", "Calc MS Excel 2007 XML")


def main():
    desktop = connect()
    # Standard palette colours in row 1; E1 has no fill; B2 cyan and the
    # corners around AX50 (row 50, column 50) mark the edges of a 50 x 50 read.
    standard = {(0, 0): RED, (0, 1): YELLOW, (0, 2): MAGENTA, (0, 3): ORANGE, (0, 5): GREEN, (0, 6): BLUE,
                (0, 7): DARK_RED, (1, 1): CYAN, (49, 49): BLUE, (49, 50): RED, (50, 49): RED, (50, 50): YELLOW}
    save(book(desktop, standard, [((0, 4), "no fill"), ((2, 0), "text")]), "standard_colours", (XLS, XLSX))
    # Row 1 filled across 300 columns (the .xls keeps its 256): red, then
    # yellow from column 251 (IQ).
    wide = {(0, col): (RED if col < 250 else YELLOW) for col in range(300)}
    save(book(desktop, wide), "wide_300_columns", (XLS, XLSX))
    # Colours outside the standard palette: the file carries its own palette.
    custom = {(0, 0): 0x123456, (0, 1): 0xC86432, (0, 2): 0x0A0B0C, (1, 0): RED}
    save(book(desktop, custom), "custom_palette", (XLS, XLSX))
    desktop.terminate()


main()
