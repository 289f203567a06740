#!/usr/bin/env python3
"""Writes the scene "Game": content/Game.scene.json and content/scene/*.json.

    tools/content/make_scene.py            write the files
    tools/content/make_scene.py --check    exit 1, naming each file that is not what it would write
    ... --root DIR                         another content folder (tests)

The interface layout (panels, the level-map grid) is computed here, so this script is the place
to change it; run it again after a change and commit both. Level files (content/levels/N.json)
are written only when missing: once a level is built, its file is edited by hand.

Canvas units: a 1080 x 2340 portrait screen, origin at the bottom left, y up.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import jsonfmt  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
LEVELS = 67

# The look: warm cream screens (the camera's background is the same colour, so a screen of
# another shape shows no seam at its sides), white cards, rounded buttons in soft colours,
# Comfortaa for every word.
INK = "#3b3a36"
CREAM = "#fff3df"
ACCENT = "#ff8a5b"
GREEN = "#58b368"
BLUE = "#4f8fdc"
SHADE = "#0000008c"  # dims what is under a dialog
WHITE = "#ffffff"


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


def button(name, label, r, on_click, color=ACCENT, label_color=None, size=56, icon=None,
           active=True, extra=None):
    """A rounded button ("button": drawn in nine parts, its face over a soft shadow): an icon, a
    label, or an icon at the left of its label. Labels are white, dark on a white button."""
    w, h = r["sizeDelta"] if r["anchorMin"] == r["anchorMax"] else (400, 150)
    lift = round(h * 0.035)  # the face's middle sits a little above the shadow
    if label_color is None:
        label_color = INK if color.lower() == WHITE else WHITE
    children = []
    if icon and label:
        s = round(h * 0.56)
        # The icon sits on a light disc, so a grey or dark icon reads on any colour.
        children.append(image("IconBack", "blob", rect((0, 0.5), (0, 0.5), (h * 0.55, lift),
                                                       (s * 1.3, s * 1.3)),
                              color="#ffffffd0", raycast=False))
        children.append(image("Icon", icon, rect((0, 0.5), (0, 0.5), (h * 0.55, lift), (s, s)),
                              raycast=False))
        # The label lies between the icon's disc (its right edge at 0.92 h) and the far edge.
        children.append(text("Label", label, size,
                             rect((0, 0), (1, 1), (h * 0.425, lift), (-h * 1.05, 0)),
                             color=label_color))
    elif icon:
        s = round(min(w, h) * 0.6)
        children.append(image("Icon", icon, at(0, lift, s, s), raycast=False))
    elif label:
        children.append(text("Label", label, size, rect((0, 0), (1, 1), (0, lift), (-30, 0)),
                             color=label_color))
    o = image(name, "button", r, color=color, children=children + (extra or []),
              extra_components=[{"type": "Button", "interactable": True, "onClick": on_click}])
    if not active:
        o["active"] = False
    return o


def localized(o, russian):
    """A text the interface table does not hold, in both languages (LocalizedText); the scene
    holds the English."""
    english = next(c["text"] for c in o["components"] if c.get("type") == "Text")
    o["components"].append({"type": "LocalizedText", "russian": russian, "english": english})
    return o


def call(target, method, arg=None):
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def panel(name, r, children, active=False, color=None, picture="panel", toggle=False):
    """An object holding others; with a colour, a background: the picture (a white card by
    default), or a plain fill for picture="shade"."""
    comps = [r]
    if color:
        comps.append({"type": "Image", "picture": "" if picture == "shade" else picture,
                      "color": color, "raycastTarget": True})
    if toggle:
        comps.append({"type": "PanelToggle"})
    o = {"name": name, "components": comps, "children": children}
    if not active:
        o["active"] = False
    return o


def dialog(name, title_obj, body_children, active=False):
    """A card in the middle of the screen over a dimmed background. The dimming reaches past the
    canvas on every side, so a screen wider or taller than the design is dimmed whole."""
    card = image("Card", "panel", at(0, 0, 900, 1000), children=[title_obj] + body_children)
    return panel(name, rect((0, 0), (1, 1), (0, 0), (1400, 800)), [card], active=active,
                 color=SHADE, picture="shade", toggle=True)


T = "Canvas/GameView"
TWO_TIPS = "êíîïêà +2 çà âèäåî"  # the two-hint video button, found by this name as stored
TR = "SceneTransitions"
GM = "GameManager"


def game_view():
    # The top bar (above the level's world, y +55 to +80): a white card with the level's badge,
    # the question, the hint counter and the daily bonus.
    top = panel("TopBar", rect((0, 1), (1, 1), (0, 0), (0, 360), (0.5, 1)), [
        image("Bar", "panel", rect((0, 0), (1, 1), (0, 4), (-36, -28)), raycast=False),
        image("Badge", "blob", at(110, -100, 136, 136, (0, 1)), color=ACCENT, raycast=False),
        text("LevelCaption", "Lvl.", 30, at(110, -68, 130, 40, (0, 1)), color=WHITE),
        text("LevelNumber", "1", 60, at(110, -112, 130, 70, (0, 1)), color=WHITE),
        text("Question", "", 54, rect((0, 0), (1, 1), (0, -78), (-100, -176))),
        # The hint counter (HelpTips).
        panel("Tips", at(-140, -100, 210, 100, (1, 1)), [
            image("Icon", "bulb", at(-52, 0, 76, 76), raycast=False),
            text("Count", "3", 56, at(38, 0, 110, 90), color=GREEN),
        ], active=True, color=CREAM, picture="pill"),
        button("DailyButton", "", at(-330, -100, 120, 120, (1, 1)), [call(TR, "ActiveDaily")],
               color=ACCENT, icon="gift"),
        # Shares a screenshot of the level with a friend who might help.
        button("ShareButton", "", at(-480, -100, 120, 120, (1, 1)),
               [call("Sharing", "ShareButtonClick")], color=BLUE, icon="share"),
    ], active=True)
    # The two-hint video button: ActiveViewAds brings it up for ten seconds every ninety; it
    # hides itself when no video can be shown. Its name is the one the ad script looks for.
    two_tips = button(TWO_TIPS, "+2", at(-170, -440, 280, 130, (1, 1)), [], color=GREEN,
                      size=56, icon="video", active=False)
    two_tips["components"].append({"type": "AdButtonInitializer", "rewardType": 0})
    bar_y = 140
    bottom = panel("BottomBar", rect((0, 0), (1, 0), (0, 0), (0, 290), (0.5, 0)), [
        button("MenuButton", "", at(-390, bar_y, 180, 180, (0.5, 0)), [call(TR, "ActiveMenu")],
               color=BLUE, icon="home"),
        button("RestartButton", "", at(-130, bar_y, 180, 180, (0.5, 0)),
               [call(T + "/AllLevels/BottomBar/RestartButton", "Restart")], color=BLUE,
               icon="restart"),
        button("HintButton", "", at(130, bar_y, 180, 180, (0.5, 0)),
               [call(GM, "ActiveAndDisablePanelHelp", True)], color=GREEN, icon="bulb"),
        button("SkipButton", "", at(390, bar_y, 180, 180, (0.5, 0)),
               [call(GM, "ActiveAndDisablePanelAfterAds", True)], color=GREEN, icon="skip"),
    ], active=True)
    bottom["children"][1]["components"].append({"type": "RestartButton"})
    # Shown by HelpTips while the player has no hints.
    shop = button("ShopButton", "Go to store", at(0, -420, 600, 120, (0.5, 1)),
                  [call(TR, "ActiveShop")], size=44, active=False)
    all_levels = panel("AllLevels", full(), [top, bottom, shop, two_tips], active=True,
                       toggle=True)

    tips = dialog("PanelToolTips", text("Title", "Hint", 72, at(0, 380, 800, 120), color=ACCENT), [
        text("HintText", "", 56, at(0, 40, 780, 520)),
        button("CloseButton", "Thanks", at(0, -380, 400, 150),
               [call(GM, "ActiveAndDisablePanelHelp", False)]),
    ])
    # The skip panel: the price, the skip (ButtAdsNext) and a rewarded video instead.
    skip = dialog("PanelAfterAdsLevel", text("Title", "Skip", 72, at(0, 380, 800, 120),
                                             color=ACCENT), [
        text("Message", "To skip a level, you need to spend 2 tips!", 56, at(0, 170, 780, 300)),
        button("SkipButton", "Skip", at(0, -80, 600, 150),
               [call(T + "/PanelAfterAdsLevel/Card/SkipButton", "ClickButtonNextLevelForAds")],
               color=GREEN),
        button("VideoButton", "View AD", at(0, -270, 600, 150), [], color=BLUE, size=50),
        button("CloseButton", "", at(380, 420, 110, 110),
               [call(GM, "ActiveAndDisablePanelAfterAds", False)], color=INK, icon="close"),
    ])
    skip["children"][0]["children"][2]["components"].append({"type": "ButtAdsNext"})
    # A video pays the two hints a skip costs.
    skip["children"][0]["children"][3]["components"].append({"type": "AdButtonInitializer1",
                                                              "rewardType": 0})
    after = dialog("PanelAfterLevel", text("Title", "Congratulations!", 80, at(0, 380, 800, 120),
                                           color=GREEN), [
        image("Star", "sparkles", at(0, 170, 220, 220), raycast=False),
        text("VictoryText", "", 56, at(0, -60, 780, 300)),
        button("NextButton", "", at(0, -380, 460, 160),
               [call(T + "/PanelAfterLevel/Card/NextButton", "Next")], color=GREEN, icon="next"),
    ])
    after["children"][0]["children"][3]["components"].append({"type": "LevelSwitch"})
    dev = dialog("LevelDeveloper", text("Title", "Lvl.", 80, at(-70, 380, 300, 120),
                                        color=GREEN, align="right"), [
        text("Number", "67", 80, at(110, 380, 200, 120), color=GREEN, align="left"),
        image("Icon", "construction", at(0, 150, 200, 200), raycast=False),
        text("Message", "New levels are already in development!", 56, at(0, -80, 780, 300)),
        button("MenuButton", "", at(0, -380, 460, 160),
               # The win hid the level's buttons: they come back for a later return to the game.
               [call(TR, "ActiveMenu"), call(T + "/LevelDeveloper", "Hide"),
                call(T + "/AllLevels", "Show")], color=BLUE, icon="home"),
    ])
    return panel("GameView", full(), [all_levels, tips, skip, after, dev], active=True)


# The menu's button group: where it stands while the special offer may still come or runs, and
# where it moves once the offer is over.
OFFER_RUNNING_Y = 230
OFFER_DONE_Y = 430


def decor(name, picture, x, y, size, color=WHITE, turn=0):
    """A picture that only decorates: it takes no presses."""
    o = image(name, picture, at(x, y, size, size), color=color, raycast=False)
    if turn:
        o["components"].append({"type": "Animator", "times": [0, 1.6, 3.2],
                                "rotation": [-turn, turn, -turn]})
    return o


def menu():
    w, h, step = 780, 170, 205
    # The buttons stand as a group: while the special offer runs its button sits above them,
    # and when the offer is over the group moves up into its place (OFFER_DONE_Y).
    y0 = 200 - OFFER_DONE_Y
    buttons = {"name": "Buttons", "components": [at(0, OFFER_RUNNING_Y, w, 4 * step + h)],
               "children": [
        button("PlayButton", "Proceed", at(0, y0, w, h), [call(TR, "ActiveGame")],
               color=GREEN, size=66, icon="play"),
        button("LevelsButton", "Levels", at(0, y0 - step, w, h), [call("Canvas/Map", "Show")],
               color=ACCENT, size=62, icon="map"),
        button("SettingsButton", "Settings", at(0, y0 - 2 * step, w, h),
               [call(TR, "ActiveSettings")], color=BLUE, size=62, icon="settings"),
        button("ShopButton", "Store", at(0, y0 - 3 * step, w, h), [call(TR, "ActiveShop")],
               color=BLUE, size=62, icon="cart"),
        button("DailyButton", "Daily bonus", at(0, y0 - 4 * step, w, h),
               [call(TR, "ActiveDaily")], color=ACCENT, size=56, icon="gift"),
    ]}
    offer_y = 235  # between the title and the first button while the group stands low
    return panel("Menu", full(), [
        decor("Glow1", "blob", -420, 820, 700, "#ffe2c2"),
        decor("Glow2", "blob", 470, -760, 640, "#e3f1dc"),
        decor("Glow3", "blob", 520, 420, 300, "#ffe9d6"),
        decor("Hero", "thinking", 0, 760, 300, turn=6),
        decor("Question", "question", -250, 860, 110, turn=12),
        decor("Idea", "bulb", 255, 650, 120, turn=10),
        # The game's name: the one interface text that is the same in both languages.
        text("Title", "Vexlorn", 150, at(0, 470, 1000, 200), color=ACCENT),
        # Sparkles at the sides of the offer's place; they go with the offer.
        {"name": "OfferRibbon", "components": [at(0, offer_y, w, 120)], "children": [
            decor("Left", "sparkles", -300, 0, 90, turn=10),
            decor("Right", "sparkles", 300, 0, 90, turn=10)]},
        # Reopens the offer while it runs; its label is the time left.
        button("OfferButton", "59:59", at(0, offer_y, 440, 130),
               [call("Offer", "ButtonOpenSpecialOffer")], color=ACCENT, size=54, icon="gift",
               active=False),
        buttons,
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
                {"type": "Image", "picture": "square", "color": WHITE, "raycastTarget": False},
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
    # The list's window: its rectangle clips the buttons and its (clear) image takes the presses
    # between them, so a drag anywhere in it scrolls.
    viewport = {"name": "Viewport", "components": [
        rect((0, 0), (1, 1), (0, -40), (-40, -560)),
        {"type": "Image", "picture": "", "color": "#ffffff00", "raycastTarget": True},
        {"type": "RectMask"}], "children": [content]}
    return panel("Map", full(), [
        image("Board", "panel", rect((0, 0), (1, 1), (0, -40), (-20, -520)), raycast=False),
        image("Title", "map", at(0, -130, 150, 150, (0.5, 1)), raycast=False),
        {"name": "Scroll", "components": [full(), {"type": "ScrollRect",
                                                   "content": "Canvas/Map/Scroll/Viewport/Content",
                                                   "viewport": "Canvas/Map/Scroll/Viewport",
                                                   "vertical": True}],
         "children": [viewport]},
        button("BackButton", "", at(0, 130, 460, 160, (0.5, 0)), [call("Canvas/Map", "Hide")],
               color=BLUE, icon="back"),
    ], active=False, color=CREAM, picture="shade", toggle=True)


def simple_screen(name, title, back, children=()):
    """A screen with a title (a text, or a picture by name with picture=True) and a back button.
    Every word on the screens comes from the interface text table, so titles that the table has
    no entry for are pictures."""
    if isinstance(title, tuple):
        head = image("Title", title[0], at(0, -140, 160, 160, (0.5, 1)), raycast=False)
    else:
        head = text("Title", title, 100, at(0, -140, 900, 160, (0.5, 1)), color=ACCENT)
    return panel(name, full(), [head] + list(children) + [
        button("BackButton", "", at(0, 130, 460, 160, (0.5, 0)), back, color=BLUE, icon="back"),
    ], active=False, color=CREAM, picture="shade")


S = "Canvas/Settings"
FIRST = "Canvas/FirstStart"


def switch(name, icon, target, method, y, x):
    return button(name, "", at(x, y, 220, 220), [call(target, method)], color=BLUE, icon=icon)


def settings_children():
    """The three switches, the two language buttons and the service buttons (rating, sharing,
    privacy policy, the VK page: wired by their own scripts)."""
    ru = button("RuButton", "", at(-130, 350, 220, 160), [call(S + "/RuButton", "ClickButton")],
                color="#ffffff", icon="flag_ru")
    ru["components"].append({"type": "RU", "localizationManager": "Localization"})
    eu = button("EuButton", "", at(130, 350, 220, 160), [call(S + "/EuButton", "ClickButton")],
                color="#ffffff", icon="flag_en")
    eu["components"].append({"type": "EU", "localizationManager": "Localization"})
    # The rate button opens the rating prompt; its icon turns into the star once rated.
    # The buttons are as wide as the card above them, their captions of a size at which the
    # longest ("Персонализированная реклама", "Политика конфиденциальности") fit on one line.
    rate = button("RateButton", "Rate the game", at(0, 110, 900, 150),
                  [call("Canvas/Rating", "Show")], color=ACCENT, size=40, icon="rate")
    privacy = button("PrivacyButton", "Privacy policy", at(0, -250, 900, 150),
                     [call(S + "/PrivacyButton", "PrivacyPolicy")], color=BLUE, size=40)
    privacy["components"].append({"type": "ButtonPolice"})
    return [
        image("SwitchCard", "panel", at(0, 485, 900, 540), raycast=False),
        switch("SoundButton", "sound_on", "Switches", "ButtonSwitchSound", 620, -260),
        switch("MusicButton", "music_on", "Switches", "SwitchMusicOnOff", 620, 0),
        switch("VibrationButton", "vibration_on", "Switches", "ButtonSwitchVibration", 620, 260),
        ru, eu,
        rate,
        button("ShareButton", "Share with friends", at(0, -70, 900, 150),
               [call("Sharing", "ShareButtonClick")], color=ACCENT, size=40, icon="share"),
        privacy,
        button("VkButton", "Subscribe", at(0, -430, 900, 150), [call("VkPage", "ClickButtonVK")],
               color=BLUE, size=40, icon="bulb"),
        # The restricted-advertising switch: its mark (no personalised adverts) shows while the
        # player is treated as a child.
        button("AdsToggle", "Personalized advertising", at(0, -610, 900, 150),
               [call("Consent", "ButtonCondition")], color=WHITE, size=40, icon="ads_on",
               extra=[image("Mark", "no_ads", rect((0, 0.5), (0, 0.5), (150 * 0.55, 5),
                                                   (110, 110)), raycast=False)]),
        # Words that stay the same in both languages: the art's licence, and how a desktop
        # stands in for the gestures a mouse lacks.
        localized(text("Credits", "Pictures: Twemoji, CC-BY 4.0", 38,
                       at(0, 340, 1000, 60, (0.5, 0)), color="#8a8273"),
                  "Картинки: Twemoji, CC-BY 4.0"),
        localized(text("Help", "Desktop: right click = second finger, Ctrl + wheel = pinch, "
                       "arrows = tilt", 34, at(0, 270, 1000, 90, (0.5, 0)), color="#8a8273"),
                  "Компьютер: правая кнопка — второй палец, Ctrl + колесо — щипок, "
                  "стрелки — наклон"),
    ]


# The products of the shop's rows (the store's identifiers).
PRODUCTS = {"Pack5": "dremlo.vexlorn.5hint", "Pack10": "dremlo.vexlorn.10hint",
            "Pack20": "dremlo.vexlorn.20hint", "Pack40": "dremlo.vexlorn.40hint",
            "NoAds": "dremlo.vexlorn.30spec"}


def buy_button(path, product, r=None, color=ACCENT):
    """A button that asks the purchase service for a product; its label is the price."""
    b = button(path.rsplit("/", 1)[1], "0.99 $", r or at(230, 0, 360, 130), [call(path, "Buy")],
               color=color, size=50)
    b["components"].append({"type": "PurchaseButton", "productId": product})
    return b


def video_button(r, size, kind):
    """A button that shows a rewarded video for one hint; it binds itself to the ad service and
    hides when no video can be shown."""
    b = button("VideoButton", "View AD", r, [], color=BLUE, size=size, icon="video")
    b["components"].append({"type": kind, "rewardType": 1})
    return b


def shop_children():
    """Four hint packs and the no-ads bundle with their price labels, and a rewarded video."""
    rows = []
    for i, (name, amount) in enumerate((("Pack5", "+5"), ("Pack10", "+10"), ("Pack20", "+20"),
                                        ("Pack40", "+40"))):
        y = 640 - i * 190
        rows.append(panel(name, at(0, y, 900, 170), [
            image("Icon", "bulb", at(-350, 0, 110, 110), raycast=False),
            text("Amount", amount, 64, at(-170, 0, 220, 120), color=GREEN),
            buy_button(f"Canvas/Shop/{name}/BuyButton", PRODUCTS[name]),
        ], active=True, color=WHITE))
    rows.append(panel("NoAds", at(0, -120, 900, 170), [
        image("Icon", "no_ads", at(-350, 0, 110, 110), raycast=False),
        text("Amount", "+30", 56, at(-170, 28, 220, 80), color=GREEN),
        localized(text("Caption", "No ads", 36, at(-170, -42, 260, 60)), "Без рекламы"),
        buy_button("Canvas/Shop/NoAds/BuyButton", PRODUCTS["NoAds"]),
    ], active=True, color=WHITE))
    # The player's balance heads the list: the hint picture, the count and its unit.
    rows.append(panel("Balance", at(0, 810, 560, 120), [
        image("Icon", "bulb", at(-190, 0, 84, 84), raycast=False),
        {**text("Count", "3", 60, at(-70, 0, 140, 100), color=GREEN),
         "components": [at(-70, 0, 140, 100),
                        {"type": "Text", "text": "3", "fontSize": 60, "color": GREEN,
                         "alignment": "center"},
                        {"type": "HintBalance"}]},
    ], active=True, color=WHITE, picture="pill"))
    rows.append(text("Caption", "coins", 48, at(110, 810, 220, 100), align="left"))
    rows.append(panel("Video", at(0, -330, 900, 190), [
        text("Caption", "Per video", 48, at(-290, 0, 280, 120)),
        video_button(at(160, 0, 560, 140), 40, "AdButtonInitializer"),
    ], active=True))
    return rows


def daily_children():
    """The seven days of the daily bonus and a video. Each day's cell is its button: its status
    icon (locked, claimed, or making room for the claim label while the day is due), its claim
    label, and what it gives."""
    days = []
    for i in range(7):
        r, c = divmod(i, 4)
        x = (c - (1.5 if r == 0 else 1)) * 240
        y = 520 - r * 420
        cell = panel(f"Day{i + 1}", at(x, y, 220, 380), [
            text("Label", f"Day {i + 1}", 44, at(0, 140, 220, 70)),
            image("Icon", "lock", at(0, 30, 110, 110), raycast=False),
            # Shown by the calendar only while the day can be claimed.
            image("ClaimButton", "pill", at(0, 30, 200, 96), color=GREEN, raycast=False,
                  children=[text("Label", "Receive", 34, full(), color=WHITE)]),
            image("Bulb", "bulb", at(-40, -95, 70, 70), raycast=False),
            text("Amount", "+3" if i == 6 else "+1", 48, at(30, -95, 110, 70), color=GREEN),
        ], active=True, color=CREAM, picture="panel")
        cell["children"][2]["active"] = False
        cell["components"].append({"type": "Button", "interactable": True,
                                   "onClick": [call("DailyBonus", "ButtonClickReceiveBonus", i)]})
        days.append(cell)
    # The time left until the next day is due (DayBonTimer).
    return days + [text("TimeLeft", "", 46, at(0, -220, 900, 80), color="#8a8273"),
                   video_button(at(0, -420, 600, 150), 50, "AdButtonInitializer2")]


def daily():
    """The daily bonus opens over the current screen: a card over it, dimmed."""
    return panel("Daily", rect((0, 0), (1, 1), (0, 0), (1400, 800)), [
        image("Card", "panel", at(0, 0, 1020, 1760), raycast=False),
        text("Title", "Daily bonus", 84, at(0, 770, 900, 140), color=ACCENT),
    ] + daily_children() + [
        button("BackButton", "", at(0, -700, 400, 150), [call(TR, "DisableDaily")], color=BLUE,
               icon="back"),
    ], active=False, color=SHADE, picture="shade")


def service_dialogs():
    """Panels of the age question, the consent notice, the rating prompt and the special offer:
    their words are here; their scripts show and wire them."""
    age = dialog("AgeGate", text("Question", "Are you over 13 years old?", 64,
                                 at(0, 250, 800, 300)), [
        button("YesButton", "Yes", at(-200, -250, 340, 160), [call("Consent", "ButtonAge", True)],
               color=GREEN),
        button("NoButton", "No", at(200, -250, 340, 160), [call("Consent", "ButtonAge", False)],
               color=BLUE),
    ])
    link = button("PolicyLink", "Privacy Policy", at(0, 60, 820, 130),
                  [call(FIRST + "/Policy/Card/PolicyLink", "PrivacyPolicy")], color=BLUE, size=36)
    link["components"].append({"type": "ButtonPolice"})
    policy = dialog("Policy", text("Message", "By continuing to play, you agree to our", 52,
                                   at(0, 280, 800, 200)), [
        link,
        button("ProceedButton", "Proceed", at(0, -330, 460, 160),
               [call("Consent", "ButtonClosePolicyPanel")], color=GREEN),
    ])
    # The first-start panels, over everything until the notice is closed.
    first = panel("FirstStart", full(), [age, policy], active=True)
    rating = dialog("Rating", text("Message", "Please rate the game!", 64,
                                   at(0, 250, 800, 300)), [
        button("RateButton", "Rate", at(0, -250, 460, 160),
               [call("Rating", "ClickPlayMarketButton")], color=GREEN, icon="star"),
        button("CloseButton", "", at(380, 420, 110, 110),
               [call("Rating", "ClickPlayMarketClose")], color=INK, icon="close"),
    ])
    offer = dialog("SpecialOffer", text("Title", "Special offer", 68, at(0, 380, 800, 120),
                                        color=ACCENT), [
        image("Icon", "gift", at(0, 170, 220, 220), raycast=False),
        # What the bundle gives: thirty hints and no more adverts.
        image("Bulb", "bulb", at(-200, -10, 100, 100), raycast=False),
        text("Amount", "+30", 64, at(-60, -10, 160, 100), color=GREEN),
        image("NoAds", "no_ads", at(150, -10, 100, 100), raycast=False),
        # The price is the bundle's buy button.
        buy_button("Canvas/SpecialOffer/Card/BuyButton", PRODUCTS["NoAds"],
                   at(0, -250, 640, 160), color=GREEN),
        text("Price", "4.99 / 2.99 $", 60, at(0, -245, 600, 120), color=WHITE),
        button("CloseButton", "", at(380, 420, 110, 110), [call("Offer", "ButtonCloseSpecialOffer")],
               color=INK, icon="close"),
    ])
    # The desktop's and the page's stand-in for a store's payment sheet (PurchaseConfirm).
    confirm = dialog("PurchaseConfirm", text("Question", "", 60, at(0, 120, 800, 300)), [
        image("Icon", "cart", at(0, 350, 150, 150), raycast=False),
        button("BuyButton", "Buy", at(0, -150, 600, 160), [call("PurchaseQuestion", "Buy")],
               color=GREEN),
        button("CancelButton", "Cancel", at(0, -350, 600, 160),
               [call("PurchaseQuestion", "Cancel")], color=BLUE),
    ])
    return [rating, offer, confirm, first]


def main_scene():
    levels = [f"Levels/{i}" for i in range(LEVELS)]
    map_buttons = [f"Canvas/Map/Scroll/Viewport/Content/{i}" for i in range(LEVELS)]
    # The game's interface is drawn (and takes the pointer) in front of the levels' own canvases
    # (order 0), so its panels and dialogs cover a level's buttons.
    canvas = {"name": "Canvas", "components": [{"type": "Canvas", "referenceSize": [1080, 2340],
                                                "sortingOrder": 10}, full()],
              "children": [game_view(), menu(), level_map(),
                           simple_screen("Settings", ("settings",), [call(TR, "ActiveMenu")],
                                         settings_children()),
                           simple_screen("Shop", ("cart",), [call(TR, "ActiveMenu")],
                                         shop_children()),
                           daily()] + service_dialogs()}
    return {
        "objects": [
            {"name": "Main Camera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographicSize": 80, "minWidth": 74,
                             "background": CREAM}]},
            # The ad service starts before anything asks it for an advert.
            {"name": "Reward", "tag": "ads", "components": [{"type": "GoogleMobileAdsDemoScript"}]},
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
            *service_objects(),
            {"name": "Levels", "children": [
                # The beetle of the honey equation (a bug, but not a bee): draggable, and it
                # counts in a slot like the bear.
                {"name": "Juk", "active": False, "tag": "Player", "position": [0, -42],
                 "components": [{"type": "SpriteRenderer", "picture": "beetle", "size": [12, 12],
                                 "sortingOrder": 5},
                                {"type": "BoxCollider2D", "size": [11, 11]},
                                {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                                {"type": "MovementObject"}]}]},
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


# The scene's text field of each entry of the interface text table, by index (LocalizationManager
# writes them in its order). Element 6 keeps the scene's text in both languages.
TEXT_UI = [
    "Canvas/Menu/Buttons/SettingsButton/Label",                      # 0 Settings
    "Canvas/Menu/Buttons/DailyButton/Label",                         # 1 Daily bonus
    S + "/RateButton/Label",                                 # 2 Rate the game
    S + "/ShareButton/Label",                                # 3 Share with friends
    S + "/PrivacyButton/Label",                              # 4 Privacy policy
    T + "/AllLevels/ShopButton/Label",                       # 5 Go to store
    "Canvas/Menu/Title",                                     # 6 (the game's name, never written)
    "Canvas/Menu/Buttons/LevelsButton/Label",                        # 7 Levels
    "Canvas/Menu/Buttons/ShopButton/Label",                          # 8 Store
    "Canvas/Shop/Video/VideoButton/Label",                   # 9 View AD
    S + "/VkButton/Label",                                   # 10 Subscribe
    T + "/PanelAfterAdsLevel/Card/Title",                    # 11 Skip
    T + "/PanelAfterAdsLevel/Card/Message",                  # 12 the price of a skip
    T + "/PanelAfterAdsLevel/Card/SkipButton/Label",         # 13 Skip
    T + "/PanelAfterAdsLevel/Card/VideoButton/Label",        # 14 View AD (45 / 50)
    T + "/PanelToolTips/Card/Title",                         # 15 Hint
    T + "/PanelToolTips/Card/CloseButton/Label",             # 16 Thanks
    "Canvas/Rating/Card/RateButton/Label",                   # 17 Rate
    T + "/AllLevels/TopBar/LevelCaption",                    # 18 Lvl.
    "Canvas/Shop/Caption",                                   # 19 coins
    "Canvas/Rating/Card/Message",                            # 20 Please rate the game!
    T + "/LevelDeveloper/Card/Title",                        # 21 Lvl.
    T + "/LevelDeveloper/Card/Message",                      # 22 new levels in development
    "Canvas/Menu/Buttons/PlayButton/Label",                          # 23 Proceed
    "Canvas/Daily/VideoButton/Label",                        # 24 View AD (45 / 50)
    T + "/PanelAfterLevel/Card/Title",                       # 25 Congratulations!
    "Canvas/Shop/Video/Caption",                             # 26 Per video
    "Canvas/SpecialOffer/Card/Title",                        # 27 Special offer
    "Canvas/Daily/Title",                                    # 28 Daily bonus
    FIRST + "/AgeGate/Card/YesButton/Label",                 # 29 Yes
    FIRST + "/AgeGate/Card/NoButton/Label",                  # 30 No
    FIRST + "/AgeGate/Card/Question",                        # 31 Are you over 13?
    FIRST + "/Policy/Card/Message",                          # 32 By continuing to play...
    FIRST + "/Policy/Card/PolicyLink/Label",                 # 33 Privacy Policy
    FIRST + "/Policy/Card/ProceedButton/Label",                # 34 Proceed
    S + "/AdsToggle/Label",                                  # 35 Personalized advertising
]
TEXT_UI_SHOP = [f"Canvas/Shop/{p}/BuyButton/Label" for p in ("Pack5", "Pack10", "Pack20",
                                                             "Pack40", "NoAds")] + \
    ["Canvas/SpecialOffer/Card/Price"]
# The answer buttons inside levels (the typed-answer levels).
ANSWER_BUTTONS = [f"Levels/{n}/Canvas/Ok/Caption" for n in (12, 30, 44, 64)]
MUSIC = "Ôîíîâàÿ Ìóçûêà"  # the background-music object, found by this name as stored


def service_objects():
    """Root objects whose scripts restore stored state when the scene starts (so they are
    active from the start): the hint counter, the language and interface texts, the switches,
    the tap sound, the touch dispatcher and the background music kept across reloads."""
    return [
        {"name": "HelpTips", "components": [{
            "type": "HelpTips", "textNumberOfTips": T + "/AllLevels/TopBar/Tips/Count",
            "buttonShop": T + "/AllLevels/ShopButton"}]},
        {"name": "Localization", "components": [{
            "type": "LocalizationManager", "textUI": TEXT_UI, "textUIShop": TEXT_UI_SHOP,
            "dayTextDaily": [f"Canvas/Daily/Day{i}/Label" for i in range(1, 8)],
            "takeTextDaily": [f"Canvas/Daily/Day{i}/ClaimButton/Label" for i in range(1, 8)],
            "buttonTextInTheLevel": ANSWER_BUTTONS}]},
        {"name": "Switches", "components": [
            {"type": "Sound", "musicOff": "music_off", "musicOn": "music_on",
             "_buttonMusic": S + "/MusicButton/Icon", "_off": "sound_off", "_on": "sound_on",
             "soundImage": S + "/SoundButton/Icon"},
            {"type": "Vibration", "_off": "vibration_off", "_on": "vibration_on",
             "imageVibration": S + "/VibrationButton/Icon"}]},
        # The daily bonus restores its calendar as the scene starts; its poller shows a due day.
        {"name": "DailyBonus", "components": [
            {"type": "DayBon",
             "_textReceive": [f"Canvas/Daily/Day{i}/ClaimButton" for i in range(1, 8)],
             "spriteReceiptStatus": [f"Canvas/Daily/Day{i}/Icon" for i in range(1, 8)],
             "spriteReceiptStatusFon": [f"Canvas/Daily/Day{i}" for i in range(1, 8)],
             "_lock": "lock", "_yes": "tick", "_fon": "panel_done", "_fonNo": "panel"},
            {"type": "Updater", "dayBon": "DailyBonus"},
            {"type": "DayBonTimer", "textTimeLeft": "Canvas/Daily/TimeLeft"}]},
        {"name": "Offer", "components": [
            {"type": "SpecialOffer", "_panelSpecialOffer": "Canvas/SpecialOffer",
             "_buttonSpecialOffer1": "Canvas/Menu/OfferButton",
             "_buttonSpecialOffer2": "Canvas/Menu/OfferRibbon",
             "_allLevels": "Canvas/Map", "_buttonAllDown": "Canvas/Menu/Buttons",
             "textTimer": "Canvas/Menu/OfferButton/Label"}]},
        {"name": "Store", "components": [{"type": "Store"}]},
        {"name": "PurchaseQuestion", "components": [
            {"type": "PurchaseConfirm", "_panel": "Canvas/PurchaseConfirm",
             "textQuestion": "Canvas/PurchaseConfirm/Card/Question",
             "textBuy": "Canvas/PurchaseConfirm/Card/BuyButton/Label",
             "textCancel": "Canvas/PurchaseConfirm/Card/CancelButton/Label"}]},
        {"name": "AdsTimer", "components": [
            {"type": "ActiveViewAds", "plusTwoTipsForAds": T + "/AllLevels/" + TWO_TIPS}]},
        {"name": "Consent", "components": [
            {"type": "AgeAndPolicy", "_panelAge": FIRST + "/AgeGate",
             "_panelPolicy": FIRST + "/Policy", "_panelAgePolicy": FIRST,
             "imageSprite": S + "/AdsToggle/Mark"}]},
        {"name": "Rating", "components": [
            {"type": "AppEvalution", "levelX": "Canvas/Rating", "star": "star",
             "starImage": S + "/RateButton/Icon"}]},
        {"name": "VkPage", "components": [{"type": "VK", "button": S + "/VkButton"}]},
        {"name": "Sharing", "components": [{"type": "ShareButton"}]},
        {"name": "TapSound", "components": [
            {"type": "AudioSource", "clip": "tap"},
            {"type": "TapSound", "_audioSource": "TapSound"}]},
        {"name": "TouchMethods", "components": [
            {"type": "TouchMethods", "_camera": "Main Camera"}]},
        # FonMusic first: a reload's copy switches off before its player could start.
        {"name": MUSIC, "tag": "music", "components": [
            {"type": "FonMusic"},
            {"type": "AudioSource", "clip": "music", "loop": True, "playOnAwake": True,
             "volume": 0.6}]},
    ]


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


# Pictures with a border are drawn in nine parts: their corners keep their shape on any size.
# "even": the middle is the same all along x (and y): only a few pixels of it are rasterised
# (the button's middle changes from top to bottom; the render tests check each such picture).
PICTURES = {
    "button": {"file": "art/button.svg", "border": 0.3, "even": "x"},
    "panel": {"file": "art/panel.svg", "border": 0.14, "even": "xy"},
    "pill": {"file": "art/pill.svg", "border": 0.5},
    "blob": "art/blob.svg", "square": "art/square.svg",
    "square_done": "art/square_done.svg", "shade": "art/shade.svg",
    "panel_done": {"file": "art/panel_done.svg", "border": 0.14, "even": "xy"},
    "question": "2753", "tick": "2705", "lock": "1f512", "sparkles": "2728", "cross": "274c",
    "construction": "1f6a7", "beetle": "1fab2", "home": "art/icon_home.svg",
    "restart": "art/icon_restart.svg", "bulb": "1f4a1", "skip": "art/icon_skip.svg",
    "close": "art/icon_close.svg", "next": "art/icon_next.svg", "back": "art/icon_back.svg",
    "play": "art/icon_play.svg", "thinking": "1f914", "map": "1f5fa", "settings": "2699",
    "cart": "1f6d2", "no_ads": "1f6ab", "gift": "1f381", "flag_ru": "1f1f7-1f1fa",
    "flag_en": "1f1ec-1f1e7", "sound_on": "1f50a", "sound_off": "1f507", "music_on": "1f3b5",
    "music_off": "art/music_off.svg", "vibration_on": "1f4f3", "vibration_off": "1f4f4",
    "share": "1f4e4", "video": "1f3ac", "star": "2b50", "rate": "1f4dd", "ads_on": "1f4fa",
}
SOUNDS = {"success": "success.wav", "failure": "failure.wav", "tap": "tap.wav",
          "music": "music.wav", "drop": "drop.wav", "hum": "hum.wav"}


# What main() would write, by path; --check compares it with the files instead of writing.
OUT = {}


def write(path, data):
    OUT[os.path.normpath(path)] = jsonfmt.dumps(data)


def merge_names(path, names):
    """Keeps entries added by hand (level art) and writes the interface's own."""
    have = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            have = json.load(f)
    have.update(names)
    write(path, dict(sorted(have.items())))


def generate():
    """Fills OUT with every file this script owns, in the form it writes them. Level files that
    exist are edited by hand: they are only brought to the editable form."""
    OUT.clear()
    # The level files may come after the first frame; "levels/12.json" holds "Levels/12".
    write(os.path.join(ROOT, "Game.scene.json"),
          {"name": "Game", "files": ["scene/main.json", "levels/*.json"],
           "later": {"levels/*.json": "Levels/*"}})
    write(os.path.join(ROOT, "scene", "main.json"), main_scene())
    for i in range(LEVELS):
        p = os.path.join(ROOT, "levels", f"{i}.json")
        if os.path.exists(p):
            with open(p, encoding="utf-8") as f:
                write(p, json.load(f))
        else:
            write(p, level_file(i))
    merge_names(os.path.join(ROOT, "pictures.json"), PICTURES)
    merge_names(os.path.join(ROOT, "sounds.json"), SOUNDS)


def stale():
    """The files whose content differs from what generate() writes."""
    out = []
    for path, text in sorted(OUT.items()):
        have = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                have = f.read()
        if have != text:
            out.append(path)
    return out


def main():
    global ROOT
    args = sys.argv[1:]
    check = "--check" in args
    if "--root" in args:
        ROOT = args[args.index("--root") + 1]
    generate()
    if check:
        bad = stale()
        for path in bad:
            print(f"{os.path.relpath(path, ROOT)}: differs from what tools/content/make_scene.py "
                  "writes; run it and commit the result", file=sys.stderr)
        sys.exit(1 if bad else 0)
    for path, text in OUT.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
