#!/usr/bin/python3
"""Writes a tiny .xlsx workbook laid out the way spreadsheet programs write
them, for the workbook reader's tests: shared strings (one of them rich text
with a phonetic hint), inline strings, a formula with a text result, numbers
in exponent form, booleans, an error value, a row and a cell without a
reference, a relationship target given as an absolute path, and a second
sheet.  Only the standard library is used (zipfile and XML text).  Run once
with /usr/bin/python3 and commit the output:

    /usr/bin/python3 tools/gen_workbook_fixture.py tests/platform/fixtures/reader_fixture.xlsx
"""
import sys
import zipfile

HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"

CONTENT_TYPES = HEAD + (
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/>'
    '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
    '<Override PartName="/xl/worksheets/data.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
    '<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
    '<Override PartName="/xl/strings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
    '</Types>')

ROOT_RELS = HEAD + (
    f'<Relationships xmlns="{PKG}">'
    f'<Relationship Id="rId1" Type="{REL}/officeDocument" Target="xl/workbook.xml"/>'
    '</Relationships>')

WORKBOOK = HEAD + (
    f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets>'
    '<sheet name="Notes" sheetId="2" r:id="rId2"/>'
    '<sheet name="QEB Transfer" sheetId="1" r:id="rId1"/>'
    '</sheets></workbook>')

WORKBOOK_RELS = HEAD + (
    f'<Relationships xmlns="{PKG}">'
    f'<Relationship Id="rId1" Type="{REL}/worksheet" Target="/xl/worksheets/data.xml"/>'
    f'<Relationship Id="rId2" Type="{REL}/worksheet" Target="worksheets/sheet2.xml"/>'
    f'<Relationship Id="rId3" Type="{REL}/sharedStrings" Target="strings.xml"/>'
    '</Relationships>')

SHARED = HEAD + (
    f'<sst xmlns="{MAIN}" count="3" uniqueCount="3">'
    '<si><t>Apply</t></si>'
    '<si><r><rPr><b/></rPr><t>Rich </t></r><r><t xml:space="preserve">text</t></r>'
    '<rPh sb="0" eb="1"><t>hint</t></rPh></si>'
    '<si><t>Caf\u00e9 \u20ac5</t></si>'
    '</sst>')

SHEET1 = HEAD + (
    f'<worksheet xmlns="{MAIN}"><sheetData>'
    '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c></row>'
    '<row r="2"><c r="A2"><v>1.5E-3</v></c><c r="B2" t="b"><v>1</v></c><c r="C2" t="e"><v>#N/A</v></c>'
    '<c r="D2" t="inlineStr"><is><t>inline &amp; text</t></is></c>'
    '<c r="E2" t="str"><f>"A"&amp;"B"</f><v>AB</v></c><c r="F2" s="1"/></row>'
    '<row><c><v>-42</v></c><c t="b"><v>0</v></c></row>'
    '<row r="7"><c r="C7"><v>123456789012</v></c></row>'
    '</sheetData></worksheet>')

SHEET2 = HEAD + f'<worksheet xmlns="{MAIN}"><sheetData/></worksheet>'


def main(path):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", CONTENT_TYPES)
        z.writestr("_rels/.rels", ROOT_RELS)
        z.writestr("xl/workbook.xml", WORKBOOK)
        z.writestr("xl/_rels/workbook.xml.rels", WORKBOOK_RELS)
        z.writestr("xl/strings.xml", SHARED)
        z.writestr("xl/worksheets/data.xml", SHEET1)
        z.writestr("xl/worksheets/sheet2.xml", SHEET2)


if __name__ == "__main__":
    main(sys.argv[1])
