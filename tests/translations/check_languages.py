"""Fails when a translation of some language does not fit the English texts it translates.

Every .ts file of every language folder must be well-formed, hold only contexts and keys that the English file of the
same name holds, and every translation must carry the same placeholders (%1, %L2, %n ...) as its English text. Each
plural form of a text that has them carries those of the English plural.
With --complete it also lists every English key that some language has no text for, and fails if there is any.

A language's qt.ts holds texts of Qt's own widgets (standard buttons, file dialogs, context menus) that the system's Qt
translations lack for it. Its contexts and source texts must be Qt's own, as the installed Qt's German catalogue lists
them, and each translation carries the placeholders of its source text.
"""
import functools
import re
import subprocess
import sys
import xml.etree.ElementTree as xml
from collections import Counter
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")


def translated_forms(message):
    """The plural forms of a message's translation, or its one text."""
    translation = message.find("translation")
    if translation is None:
        return [""]
    forms = translation.findall("numerusform")
    return [form.text or "" for form in forms] if forms else ["".join(translation.itertext())]


def read_file(path):
    texts = {}
    for context in xml.parse(path).iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            texts[(name, message.findtext("source"))] = translated_forms(message)
    return texts


def read_folder(folder, problems):
    files = {}
    for path in sorted(folder.glob("*.ts")):
        try:
            files[path.name] = read_file(path)
        except xml.ParseError as error:
            problems.append(f"{folder.name}/{path.name}: not well-formed: {error}")
    return files


QT_TEXTS = "qt.ts"


def qt_query(name):
    return subprocess.run(["qmake", "-query", name], capture_output=True, text=True, check=True).stdout.strip()


def read_qt_sources():
    """Qt's own contexts and source texts."""
    catalogue = Path(qt_query("QT_INSTALL_TRANSLATIONS")) / "qtbase_de.qm"
    listed = subprocess.run([str(Path(qt_query("QT_INSTALL_BINS")) / "lconvert"), "-i", str(catalogue), "-of", "ts",
                             "-o", "-"], capture_output=True, check=True).stdout
    return {(context.findtext("name"), message.findtext("source"))
            for context in xml.fromstring(listed).iter("context") for message in context.iter("message")}


def check_qt_texts(where, texts, qt_sources, problems):
    for (context, source), forms in texts.items():
        if (context, source) not in qt_sources:
            problems.append(f"{where}: {context}/{source!r} is not a text of Qt's own")
        elif any(placeholders(text) != placeholders(source) for text in forms):
            problems.append(f"{where}: {context}/{source!r} has other placeholders than Qt's text")
        elif not all(forms):
            problems.append(f"{where}: {context}/{source!r} has no text")


def placeholders(text):
    return Counter(PLACEHOLDER.findall(text))


def check_language(folder, english, qt_sources, problems):
    for name, texts in read_folder(folder, problems).items():
        where = f"{folder.name}/{name}"
        if name == QT_TEXTS:
            check_qt_texts(where, texts, qt_sources(), problems)
            continue
        if name not in english:
            problems.append(f"{where}: no English file of this name")
            continue
        for (context, key), forms in texts.items():
            if (context, key) not in english[name]:
                problems.append(f"{where}: {context}/{key} is not an English key")
                continue
            wanted = placeholders(english[name][(context, key)][-1])
            if any(text and placeholders(text) != wanted for text in forms):
                problems.append(f"{where}: {context}/{key} has other placeholders than the English text")


def missing_texts(folder, english):
    texts = {}
    for path in folder.glob("*.ts"):
        try:
            texts.update(read_file(path))
        except xml.ParseError:
            pass
    return [f"{folder.name}: {context}/{key}" for name in english for (context, key) in english[name]
            if not all(texts.get((context, key), [""]))]


def main(arguments):
    root = Path(arguments[0])
    complete = "--complete" in arguments[1:]
    base = root / "resources/translations"
    problems = []
    english = read_folder(base / "en", problems)
    languages = sorted(folder for folder in base.iterdir() if folder.is_dir() and folder.name != "en")
    qt_sources = functools.cache(read_qt_sources)
    for folder in languages:
        check_language(folder, english, qt_sources, problems)
    if complete:
        missing = [line for folder in languages for line in missing_texts(folder, english)]
        problems += [f"{line} has no text" for line in missing]
        if missing:
            problems.append(f"{len(missing)} texts are missing")
    print("\n".join(problems))
    return bool(problems)


sys.exit(main(sys.argv[1:]))
