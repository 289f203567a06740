"""Writes JSON the way a person edits it: one key a line, but short arrays of numbers or
words on one line ("position": [0, 25]), so a level file reads like the level."""
import json

INDENT = " "
SHORT = 80  # an array of plain values that fits in this many characters stays on one line


def _plain(v):
    return not isinstance(v, (dict, list))


def _dump(v, depth):
    pad = INDENT * (depth + 1)
    end = INDENT * depth
    if isinstance(v, dict):
        if not v:
            return "{}"
        items = [f"{pad}{json.dumps(k, ensure_ascii=False)}: {_dump(x, depth + 1)}"
                 for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + end + "}"
    if isinstance(v, list):
        if not v:
            return "[]"
        if all(_plain(x) for x in v):
            one = "[" + ", ".join(json.dumps(x, ensure_ascii=False) for x in v) + "]"
            if len(one) <= SHORT:
                return one
        return "[\n" + ",\n".join(pad + _dump(x, depth + 1) for x in v) + "\n" + end + "]"
    return json.dumps(v, ensure_ascii=False)


def dumps(data):
    return _dump(data, 0) + "\n"


def main():
    import sys
    # python3 jsonfmt.py FILE...  rewrites each file in the editable form
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        with open(path, "w", encoding="utf-8") as f:
            f.write(dumps(data))


if __name__ == "__main__":
    main()
