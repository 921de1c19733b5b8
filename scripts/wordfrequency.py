#!/usr/bin/env python3
"""Writes the song matcher's word-frequency table from public-domain song texts.

  scripts/wordfrequency.py    writes src/resources/detection/worship-word-frequency.json

The corpus is every hymn of the hymn pack (src/resources/detection/public-domain-hymns.json)
and the 150 Psalms of the King James text, each Psalm one song, read through the `bible`
program the build converts that text from. Words are counted once per song, in the form the
matcher's tokeniser gives them; only words found in at least MIN_SONGS songs are kept, and
"averageWords" is the mean number of distinct words per song before that cut.
"""
import json
import re
import subprocess
import sys
import unicodedata
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
HYMNS = ROOT / "src" / "resources" / "detection" / "public-domain-hymns.json"
TABLE = ROOT / "src" / "resources" / "detection" / "worship-word-frequency.json"
PSALMS = 150
MIN_SONGS = 3

ASIDES = re.compile(r"\[[^\]]*\]|\([^)]*\)|\*[^*]*\*")
MARKS = re.compile("[\u266a\u266b#]")


def tokens(text):
    """The matcher's tokeniser, step for step."""
    text = ASIDES.sub(" ", text)
    text = MARKS.sub(" ", text)
    text = text.replace("\u2019", "'")
    text = "".join(ch for ch in unicodedata.normalize("NFD", text)
                   if unicodedata.category(ch) not in ("Mn", "Mc", "Me"))
    text = text.lower()
    out = []
    for word in re.findall(r"[^\W\d_']*(?:'[^\W\d_']*)*|'+", text):
        word = word.strip("'")
        if word.endswith("'s"):
            word = word[:-2]
        if len(word) > 3 and word.endswith("s") and not word.endswith("ss"):
            word = word[:-1]
        if word:
            out.append(word)
    return out


def hymn_texts():
    for hymn in json.loads(HYMNS.read_text(encoding="utf-8")):
        # Each line on its own, as the matcher reads lyric lines.
        yield [line for section in hymn["sections"] for line in section["lines"]]


def psalm_texts():
    for number in range(1, PSALMS + 1):
        out = subprocess.run(["bible", f"Psalms {number}"], check=True, capture_output=True,
                             text=True).stdout
        lines = [line for line in out.splitlines() if line.strip() and not line.startswith("Psalms ")]
        if not lines:
            sys.exit(f"Psalm {number}: no text from the bible program")
        yield lines


def main():
    songs = list(hymn_texts()) + list(psalm_texts())
    df = {}
    distinct_total = 0
    for lines in songs:
        words = {token for line in lines for token in tokens(line)}
        distinct_total += len(words)
        for word in words:
            df[word] = df.get(word, 0) + 1
    kept = {word: count for word, count in sorted(df.items(), key=lambda kv: (-kv[1], kv[0]))
            if count >= MIN_SONGS}
    table = {"songs": len(songs), "averageWords": distinct_total / len(songs), "df": kept}
    TABLE.write_text(json.dumps(table, ensure_ascii=False, indent=0) + "\n", encoding="utf-8")
    print(f"{TABLE.relative_to(ROOT)}: {len(songs)} songs, {len(kept)} words")


if __name__ == "__main__":
    main()
