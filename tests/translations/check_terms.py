"""Fails when a language names one thing in two ways, or two things in one.

- The entries of one choice are told apart: the column types of an import ("column_..." keys of one context) have
  texts that differ from each other in every language.
- A language says each thing of its glossary with the one word chosen for it: the words listed below as left out do
  not occur in its texts. No language calls an orthophoto by the program's inner abbreviation.
"""
import re
import sys
import xml.etree.ElementTree as xml
from collections import defaultdict
from pathlib import Path

CHOICES = re.compile(r"column_\w+")

# Per language folder: a pattern of words that the language leaves out, and the word that it uses in their place.
LEFT_OUT = {
    "pl": [(re.compile(r"\bGCP"), "fotopunkt"), (re.compile(r"\bBRAK\b"), "Brak")],
    "ru": [(re.compile(r"САПР"), "CAD")],
    # The kind of a point that the adjustment leaves alone reads "Denetim" where the user picks it.
    "tr": [(re.compile(r"doğrulama", re.IGNORECASE), "denetim")],
    "fr": [(re.compile(r"\bGCP"), "point d'appui")],
    "jp": [(re.compile(r"写真"), "画像")],
    "nl": [(re.compile(r"\bsurvey foot\b", re.IGNORECASE), "landmetersvoet")],
    # Serbian is written in Latin letters throughout its window.
    "sr": [(re.compile(r"[\u0400-\u04FF]+"), "written in Latin letters")],
    "pt": [
        (re.compile(r"\bficheiros?\b", re.IGNORECASE), "arquivo"),
        (re.compile(r"píxe(is|l)\b", re.IGNORECASE), "pixel"),
        (re.compile(r"\butilizador", re.IGNORECASE), "usuário"),
    ],
}

# In every language folder.
LEFT_OUT_EVERYWHERE = [(re.compile(r"\bDOF"), "orthophoto")]


def texts_of(path):
    for context in xml.parse(path).iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = translation.findall("numerusform") if translation is not None else []
            texts = [form.text or "" for form in forms] or ["".join(translation.itertext())]
            yield name, message.findtext("source"), texts


def main(root):
    problems = []
    for folder in sorted((root / "resources/translations").iterdir()):
        for path in sorted(folder.glob("*.ts")):
            where = f"{folder.name}/{path.name}"
            choices = defaultdict(lambda: defaultdict(list))
            for context, key, texts in texts_of(path):
                if CHOICES.fullmatch(key) and texts[0]:
                    choices[context][texts[0]].append(key)
                for pattern, word in LEFT_OUT.get(folder.name, []) + LEFT_OUT_EVERYWHERE:
                    if any(pattern.search(text) for text in texts):
                        problems.append(f"{where}: {context}/{key} says {pattern.pattern} where the word is {word}")
            for context, keys_of_text in choices.items():
                for text, keys in keys_of_text.items():
                    if len(keys) > 1:
                        problems.append(f"{where}: {context}/{', '.join(keys)} all read {text}")
    print("\n".join(problems))
    return bool(problems)


sys.exit(main(Path(sys.argv[1])))
