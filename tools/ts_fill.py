#!/usr/bin/env python3
"""Fills translations into the module's .ts files from a table.

usage: tools/ts_fill.py TABLE.tsv
TABLE.tsv: lines "context<TAB>source<TAB>spanish<TAB>english"; "\\n" stands for a line break.
Only entries whose source matches are touched; their "unfinished" mark is removed.
"""
import sys
import xml.etree.ElementTree as ET

def load(path):
    table = {}
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        ctx, src, es, en = line.split("\t")
        un = lambda s: s.replace("\\n", "\n")
        table[(ctx, un(src))] = {"es": un(es), "en": un(en)}
    return table

def fill(ts_path, lang, table):
    tree = ET.parse(ts_path)
    for ctx in tree.getroot().iter("context"):
        name = ctx.findtext("name")
        for msg in ctx.iter("message"):
            key = (name, msg.findtext("source"))
            if key in table:
                tr = msg.find("translation")
                tr.text = table[key][lang]
                tr.attrib.pop("type", None)
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)

if __name__ == "__main__":
    table = load(sys.argv[1])
    for lang in ("es", "en"):
        fill(f"translations/pesagemdesossa_{lang}.ts", lang, table)
