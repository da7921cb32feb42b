#!/usr/bin/python3
# Writes the xls fixtures of the data-file tests (run once; the files are
# committed). Needs python3-xlwt.
import datetime
import xlwt

book = xlwt.Workbook(encoding="utf-8")

data = book.add_sheet("Data")
for col, title in enumerate(["Name", "Qty", "Price", "When", "Code", "Whole"]):
    data.write(0, col, title)
date_style = xlwt.easyxf(num_format_str="YYYY-MM-DD")
datetime_style = xlwt.easyxf(num_format_str="YYYY-MM-DD HH:MM:SS")
data.write(1, 0, "Tea")
data.write(1, 1, 7)
data.write(1, 2, 10.05)
data.write(1, 3, datetime.date(2023, 1, 1), date_style)
data.write(1, 4, "v1.0")
data.write(1, 5, 12.0)
data.write(2, 0, "茶")
data.write(2, 1, -3)
data.write(2, 2, 0.1 + 0.2)
data.write(2, 3, datetime.datetime(2024, 2, 29, 13, 45, 30), datetime_style)
data.write(2, 4, "release 2.0")
data.write(2, 5, 42.5)

hidden = book.add_sheet("Hidden")
hidden.visibility = 1
hidden.write(0, 0, "secret")

wide = book.add_sheet("Wide")
for col in range(28):
    wide.write(0, col, "c%d" % (col + 1))

book.save("workbook.xls")

# The same kind of workbook marked as encrypted: its WINDOWPROTECT record
# (type 0x19, two bytes) becomes a FILEPASS record (type 0x2F).
plain = xlwt.Workbook()
plain.add_sheet("Secret").write(0, 0, "x")
plain.save("protected.xls")
raw = bytearray(open("protected.xls", "rb").read())
marker = bytes([0x19, 0x00, 0x02, 0x00, 0x00, 0x00])
at = raw.find(marker)
assert at >= 0
raw[at] = 0x2F
open("protected.xls", "wb").write(bytes(raw))
