#!/usr/bin/env python3
"""Writes the scene "Game": content/Game.scene.json and content/scene/*.json.

The interface layout (panels, the level-map grid) is computed here, so this script is the place
to change it; run it again after a change and commit both. Level files (content/levels/N.json)
are written only when missing: once a level is built, its file is edited by hand.

Canvas units: a 1080 x 2340 portrait screen, origin at the bottom left, y up.
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
LEVELS = 67

INK = "#3b3a36"
CREAM = "#f6efd9"
ACCENT = "#ff8a5b"
GREEN = "#58b368"
BLUE = "#4f8fdc"


def rect(amin, amax, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}


def full():
    return rect((0, 0), (1, 1))


def at(x, y, w, h, anchor=(0.5, 0.5)):
    """A fixed-size rectangle centred at (x, y) from its anchor point."""
    return rect(anchor, anchor, (x, y), (w, h))


def text(name, value, size, r, color=INK, align="center", extra=None):
    o = {"name": name, "components": [r, {"type": "Text", "text": value, "fontSize": size,
                                          "color": color, "alignment": align}]}
    if extra:
        o.update(extra)
    return o


def image(name, picture, r, color="#ffffff", raycast=True, children=None, extra_components=None):
    o = {"name": name, "components": [r, {"type": "Image", "picture": picture, "color": color,
                                          "raycastTarget": raycast}] + (extra_components or [])}
    if children:
        o["children"] = children
    return o


def button(name, label, r, on_click, color=ACCENT, label_color="#ffffff", size=56, icon=None,
           active=True):
    children = []
    if icon:
        children.append(image("Icon", icon, at(0, 0, 96, 96), raycast=False))
    if label:
        children.append(text("Label", label, size, full(), color=label_color))
    o = image(name, "button", r, color=color, children=children,
              extra_components=[{"type": "Button", "interactable": True, "onClick": on_click}])
    if not active:
        o["active"] = False
    return o


def call(target, method, arg=None):
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def panel(name, r, children, active=False, color=None, picture="panel", toggle=False):
    comps = [r]
    if color:
        comps.append({"type": "Image", "picture": picture, "color": color, "raycastTarget": True})
    if toggle:
        comps.append({"type": "PanelToggle"})
    o = {"name": name, "components": comps, "children": children}
    if not active:
        o["active"] = False
    return o


def dialog(name, title_obj, body_children, active=False):
    """A card in the middle of the screen over a dimmed background."""
    card = image("Card", "panel", at(0, 0, 900, 1000), children=[title_obj] + body_children)
    return panel(name, full(), [card], active=active, color="#00000099", picture="shade",
                 toggle=True)


T = "Canvas/GameView"
TR = "SceneTransitions"


def game_view():
    top = panel("TopBar", rect((0, 1), (1, 1), (0, 0), (0, 360), (0.5, 1)), [
        text("LevelNumber", "1", 64, at(90, -70, 150, 100, (0, 1)), color=ACCENT),
        text("Question", "", 60, rect((0, 0), (1, 1), (0, -40), (-80, -120))),
    ], active=True)
    bar_y = 140
    bottom = panel("BottomBar", rect((0, 0), (1, 0), (0, 0), (0, 290), (0.5, 0)), [
        button("MenuButton", "", at(-390, bar_y, 180, 180, (0.5, 0)), [call(TR, "ActiveMenu")],
               color=BLUE, icon="home"),
        button("RestartButton", "", at(-130, bar_y, 180, 180, (0.5, 0)),
               [call(T + "/AllLevels/BottomBar/RestartButton", "Restart")], color=BLUE,
               icon="restart"),
        button("HintButton", "", at(130, bar_y, 180, 180, (0.5, 0)),
               [call(T + "/PanelToolTips", "Show")], color=GREEN, icon="bulb"),
        button("SkipButton", "", at(390, bar_y, 180, 180, (0.5, 0)),
               [call(T + "/PanelAfterAdsLevel", "Show")], color=GREEN, icon="skip"),
    ], active=True)
    bottom["children"][1]["components"].append({"type": "RestartButton"})
    all_levels = panel("AllLevels", full(), [top, bottom], active=True)

    tips = dialog("PanelToolTips", text("Title", "Hint", 72, at(0, 380, 800, 120), color=ACCENT), [
        text("HintText", "", 56, at(0, 40, 780, 520)),
        button("CloseButton", "OK", at(0, -380, 400, 150), [call(T + "/PanelToolTips", "Hide")]),
    ])
    skip = dialog("PanelAfterAdsLevel", text("Title", "Skip level", 72, at(0, 380, 800, 120),
                                             color=ACCENT), [
        text("Message", "Skip this level for 2 hints?", 56, at(0, 40, 780, 520)),
        button("CloseButton", "Close", at(0, -380, 400, 150),
               [call(T + "/PanelAfterAdsLevel", "Hide")]),
    ])
    after = dialog("PanelAfterLevel", text("Title", "Well done!", 80, at(0, 380, 800, 120),
                                           color=GREEN), [
        image("Star", "sparkles", at(0, 170, 220, 220), raycast=False),
        text("VictoryText", "", 56, at(0, -60, 780, 300)),
        button("NextButton", "Next", at(0, -380, 460, 160),
               [call(T + "/PanelAfterLevel/Card/NextButton", "Next")], color=GREEN),
    ])
    after["children"][0]["children"][3]["components"].append({"type": "LevelSwitch"})
    dev = dialog("LevelDeveloper", text("Title", "You solved them all!", 68, at(0, 380, 820, 120),
                                        color=GREEN), [
        image("Icon", "construction", at(0, 150, 200, 200), raycast=False),
        text("Message", "New levels are in development. Come back soon!", 56,
             at(0, -80, 780, 300)),
        button("MenuButton", "Menu", at(0, -380, 460, 160),
               [call(TR, "ActiveMenu"), call(T + "/LevelDeveloper", "Hide")], color=BLUE),
    ])
    return panel("GameView", full(), [all_levels, tips, skip, after, dev], active=True)


def menu():
    return panel("Menu", full(), [
        text("Title", "Vexlorn", 150, at(0, 650, 1000, 220), color=ACCENT),
        text("Subtitle", "Every question hides a trick", 56, at(0, 480, 1000, 100)),
        button("PlayButton", "Play", at(0, 120, 640, 180), [call(TR, "ActiveGame")],
               color=GREEN, size=72),
        button("LevelsButton", "Levels", at(0, -100, 640, 180), [call("Canvas/Map", "Show")],
               color=ACCENT, size=72),
        button("SettingsButton", "Settings", at(0, -320, 640, 180), [call(TR, "ActiveSettings")],
               color=BLUE, size=72),
        button("ShopButton", "Shop", at(0, -540, 640, 180), [call(TR, "ActiveShop")],
               color=BLUE, size=72),
    ], active=False, color=CREAM, picture="shade")


def level_map():
    cols, size, step = 5, 170, 196
    rows = (LEVELS + cols - 1) // cols
    top_pad = 40
    content_h = top_pad * 2 + rows * step
    buttons = []
    for i in range(LEVELS):
        r, c = divmod(i, cols)
        x = (c - (cols - 1) / 2) * step
        y = -(top_pad + step / 2 + r * step)
        buttons.append({
            "name": str(i),
            "components": [
                at(x, y, size, size, (0.5, 1)),
                {"type": "Image", "picture": "square", "color": "#ffffff", "raycastTarget": False},
                {"type": "BoxCollider2D", "size": [size, size], "enabled": i == 0},
                {"type": "TransitorToLevel"},
            ],
            "children": [
                {"name": "Status", "components": [at(0, 18, 90, 90)], "children": [
                    {"name": "Icon", "components": [full(), {"type": "Image",
                                                             "picture": "question" if i == 0 else "lock",
                                                             "raycastTarget": False}]}]},
                text("Number", str(i + 1), 44, at(0, -52, 160, 60), color=INK),
            ],
        })
    content = {"name": "Content", "components": [rect((0, 1), (1, 1), (0, 0), (0, content_h),
                                                      (0.5, 1))], "children": buttons}
    viewport = {"name": "Viewport", "components": [rect((0, 0), (1, 1), (0, -40), (0, -520))],
                "children": [content]}
    return panel("Map", full(), [
        text("Title", "Levels", 90, at(0, -120, 800, 140, (0.5, 1)), color=ACCENT),
        {"name": "Scroll", "components": [full(), {"type": "ScrollRect",
                                                   "content": "Canvas/Map/Scroll/Viewport/Content",
                                                   "vertical": True}],
         "children": [viewport]},
        button("BackButton", "Back", at(0, 130, 460, 160, (0.5, 0)), [call("Canvas/Map", "Hide")],
               color=BLUE),
    ], active=False, color=CREAM, picture="shade", toggle=True)


def simple_screen(name, title, back):
    return panel(name, full(), [
        text("Title", title, 100, at(0, -140, 900, 160, (0.5, 1)), color=ACCENT),
        button("BackButton", "Back", at(0, 130, 460, 160, (0.5, 0)), back, color=BLUE),
    ], active=False, color=CREAM, picture="shade")


def main_scene():
    levels = [f"Levels/{i}" for i in range(LEVELS)]
    map_buttons = [f"Canvas/Map/Scroll/Viewport/Content/{i}" for i in range(LEVELS)]
    canvas = {"name": "Canvas", "components": [{"type": "Canvas", "referenceSize": [1080, 2340]},
                                               full()],
              "children": [game_view(), menu(), level_map(),
                           simple_screen("Settings", "Settings", [call(TR, "ActiveMenu")]),
                           simple_screen("Shop", "Shop", [call(TR, "ActiveMenu")]),
                           simple_screen("Daily", "Daily bonus", [call(TR, "DisableDaily")])]}
    return {
        "objects": [
            {"name": "Main Camera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographicSize": 80, "background": CREAM}]},
            {"name": "GameManager", "components": [{
                "type": "GameManager",
                "KvadratLVL": map_buttons, "levels": levels,
                "ZnakVopros": "question", "Galochka": "tick", "KvadratSFonom": "square_done",
                "_panelAfterLevel": T + "/PanelAfterLevel",
                "_panelAllLevels": T + "/AllLevels",
                "_panelAfterAdsLevel": T + "/PanelAfterAdsLevel",
                "_panelToolTips": T + "/PanelToolTips",
                "_levelDeveloper": T + "/LevelDeveloper",
                "textData": "TextData"}]},
            {"name": "TextData", "components": [{
                "type": "LevelTextData",
                "textinfo": [T + "/AllLevels/TopBar/LevelNumber",
                             T + "/PanelAfterLevel/Card/VictoryText",
                             T + "/PanelToolTips/Card/HintText"],
                "juk": "Levels/Juk",
                "textqest": T + "/AllLevels/TopBar/Question",
                **level_texts()}]},
            {"name": TR, "components": [{
                "type": "GameSceneTransitions", "_game": T, "_menu": "Canvas/Menu",
                "_settings": "Canvas/Settings", "_shop": "Canvas/Shop", "_daily": "Canvas/Daily",
                "_levels": "Canvas/Map", "gameManager": "GameManager"}]},
            {"name": "Levels", "children": [
                {"name": "Juk", "active": False, "position": [30, 50],
                 "components": [{"type": "SpriteRenderer", "picture": "beetle", "size": [8, 8],
                                 "sortingOrder": 5}]}]},
            canvas,
        ],
        "templates": {
            "Success": {"name": "Success", "components": [
                {"type": "SpriteRenderer", "picture": "sparkles", "size": [16, 16],
                 "sortingOrder": 100},
                {"type": "AudioSource", "clip": "success"},
                {"type": "PrefabTrueManager", "_audioSource": "@Success"}]},
            "Failure": {"name": "Failure", "components": [
                {"type": "SpriteRenderer", "picture": "cross", "size": [12, 12],
                 "sortingOrder": 100},
                {"type": "AudioSource", "clip": "failure"},
                {"type": "PrefabFalseManager", "_audioSource": "@Failure"}]},
        },
    }


def level_texts():
    """The level texts live in content/texts/*.txt, one line a level, so translators edit lines,
    not a 67-entry string. Missing files give empty entries (the content check reports them)."""
    out = {}
    for field, name in (("_textQuestionsRU", "questions.ru"), ("_textQuestionsEN", "questions.en"),
                        ("_textHintsRU", "hints.ru"), ("_textHintsEN", "hints.en"),
                        ("_textVictoriosRU", "victories.ru"), ("_textVictoriosEN", "victories.en")):
        path = os.path.join(ROOT, "texts", name + ".txt")
        lines = [""] * LEVELS
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                got = f.read().split("\n")
            if got and got[-1] == "":
                got.pop()
            if len(got) != LEVELS or any("#" in g for g in got):
                sys.exit(f"{path}: needs exactly {LEVELS} lines and no '#'")
            lines = got
        out[field] = "#".join(lines)
    return out


def level_file(i):
    return {"parent": "Levels", "objects": [{
        "name": str(i), "active": False,
        "children": [{"name": "Placeholder", "components": [
            {"type": "SpriteRenderer", "picture": "construction", "size": [30, 30]}]}]}]}


PICTURES = {
    "button": "art/button.svg", "panel": "art/panel.svg", "square": "art/square.svg",
    "square_done": "art/square_done.svg", "shade": "art/shade.svg",
    "question": "2753", "tick": "2705", "lock": "1f512", "sparkles": "2728", "cross": "274c",
    "construction": "1f6a7", "beetle": "1fab2", "home": "1f3e0", "restart": "1f504",
    "bulb": "1f4a1", "skip": "23ed",
}
SOUNDS = {"success": "success.wav", "failure": "failure.wav", "tap": "tap.wav",
          "music": "music.wav"}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def merge_names(path, names):
    """Keeps entries added by hand (level art) and adds the interface's own."""
    have = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            have = json.load(f)
    have.update({k: v for k, v in names.items() if k not in have})
    write(path, dict(sorted(have.items())))


def main():
    write(os.path.join(ROOT, "Game.scene.json"),
          {"name": "Game", "files": ["scene/main.json", "levels/*.json"]})
    write(os.path.join(ROOT, "scene", "main.json"), main_scene())
    for i in range(LEVELS):
        p = os.path.join(ROOT, "levels", f"{i}.json")
        if not os.path.exists(p):
            write(p, level_file(i))
    merge_names(os.path.join(ROOT, "pictures.json"), PICTURES)
    merge_names(os.path.join(ROOT, "sounds.json"), SOUNDS)


if __name__ == "__main__":
    main()
