"""Fails when a translation key in the source has no English text, or has two different ones.

A key is seen where it is a literal: with its context, as in translate("Context", "key"), tr_exception("Context", "key")
and QT_TRANSLATE_NOOP, or without, as in tr("key") and QT_TR_NOOP("key"). Without a context it must have a text in some
context that its file or that file's header names, or in the context of a header that the file includes, directly or
through other headers.
"""
import re
import sys
import xml.etree.ElementTree as xml
from collections import defaultdict
from pathlib import Path

WITH_CONTEXT = re.compile(r'\b(?:translate|tr_exception|QT_TRANSLATE_NOOP)\(\s*"([\w:]+)",\s*"([^"]+)"\s*[,)]')
WITHOUT_CONTEXT = re.compile(r'\b(?:tr|QT_TR_NOOP)\(\s*"([^"]+)"\s*[,)]')
INCLUDE = re.compile(r'#include "([^"]+)"')


def read_texts(root, problems):
    texts = defaultdict(dict)
    for path in sorted((root / "resources/translations/en").glob("*.ts")):
        for context in xml.parse(path).iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                key, text = message.findtext("source"), "".join(message.find("translation").itertext())
                if not text or texts[key].setdefault(name, text) != text:
                    problems.append(f"{path.name}: {name}/{key} is empty or has two different texts")
    return texts


def words_in_reach(code, sources):
    """The words of the code and of the headers that it includes, and that those include in turn."""
    texts, seen, pending = [code], set(), INCLUDE.findall(code)
    while pending:
        header = sources / pending.pop()
        if header in seen or not header.exists():
            continue
        seen.add(header)
        text = header.read_text()
        texts.append(text)
        pending += INCLUDE.findall(text)
    return set(re.findall(r"\w+", "".join(texts)))


def missing_keys(code, sources, texts):
    for context, key in WITH_CONTEXT.findall(code):
        if context not in texts[key]:
            yield f"{context}/{key}"
    keys = WITHOUT_CONTEXT.findall(code)
    words = words_in_reach(code, sources) if keys else set()
    for key in keys:
        if not any(context.split("::")[-1] in words for context in texts[key]):
            yield key


def main(root):
    problems = []
    texts = read_texts(root, problems)
    sources = root / "src"
    for path in sorted(path for path in sources.rglob("*") if path.suffix in (".h", ".cpp")):
        code = re.sub(r"(?m)^\s*//.*", "", path.read_text())
        problems += [f"{path.relative_to(root)}: no English text for {key}" for key in missing_keys(code, sources, texts)]
    print("\n".join(problems))
    return bool(problems)


sys.exit(main(Path(sys.argv[1])))
