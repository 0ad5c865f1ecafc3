#!/usr/bin/env python3
"""Holds the stories' pictures to the player's choices: on every way through a story, a picture that shows something
that a choice decided shows what was chosen before it.

It walks each script from its first line along every option and both sides of every #IF#, carrying the flags that
the options set, and looks at each picture that is on screen at a line: the one that the line brings in, the one that
the novel keeps from an earlier line, an ending's, the shots of a video, and the chapter's own, which a save made there
shows."""

import re
import unittest
from pathlib import Path

import yaml

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# What a choice decides that a picture can show, by the drawing that shows each of its outcomes.
SHOWN_BY_FLAG = {
    "cat_racket": {True: "badminton/racket-cat", False: "badminton/racket"},
}
# The flags that options set and that no picture shows: what they decide is heard, or has pictures of its own branch.
NOT_SHOWN = {
    "owned_up": "the confession in class is told in lines",
    "fenwiz_joined": "疯蝶 is a classmate in every picture of the match and after; what she does has branches of its own",
    "told_friends": "the album and the empty middle have pictures of their own branches",
    "said_sorry": "told in lines",
    "looked_back": "the corridor looks the same either way; only the lines differ",
}

NODE = re.compile(r"^\[([^\]]+)\]\s*(.*)$")
OPTION = re.compile(r"^-\s*(.+?)\s*->\s*(\S+)\s*(?:\[(.*)\])?\s*$")
ARROW = re.compile(r"->\s*(\S+)\s*$")
ANIM = re.compile(r"^#ANIM#<([^>]+)>")
IF = re.compile(r"^#IF#\s*(\w+)\s*==\s*(true|false)\s*->\s*(\S+)\s*\|\s*(\S+)\s*$")
LINE = re.compile(r"^([^#：<]+?)\s*(?:<([^>]+)>)?：")


def read_yaml(path):
    return yaml.safe_load(path.read_text(encoding="utf-8"))


class Script:
    """The nodes of one script: each id with its kind, picture and what follows it."""

    def __init__(self, name):
        self.name = name
        self.nodes, self.first = {}, None
        lines = (ASSETS / "stories" / f"{name}.txt").read_text(encoding="utf-8").splitlines()
        current = None
        for number, text in enumerate(lines, 1):
            text = text.strip()
            if current and text.startswith("-"):
                option = OPTION.match(text)
                sets = dict(re.findall(r"set:\s*(\w+)\s*=\s*(true|false)", option[3] or ""))
                current["next"].append((option[2], {flag: value == "true" for flag, value in sets.items()}))
                continue
            node = NODE.match(text)
            if not node:
                continue
            rest, arrow = node[2], ARROW.search(node[2])
            current = {"line": number, "kind": "line", "picture": None, "speaker": None, "effect": None, "next": []}
            if rest.startswith("#CHOICE#"):
                current["kind"] = "choice"
            elif condition := IF.match(rest):
                current["kind"] = "if"
                flag, value = condition[1], condition[2] == "true"
                current["next"] = [(condition[3], {flag: value}), (condition[4], {flag: not value})]
            elif rest.startswith("#END#"):
                current["kind"] = "end"
            elif rest.startswith("#"):
                current["kind"] = "effect"
                current["effect"] = (ANIM.match(rest) or [None, None])[1]
                current["next"] = [(arrow[1], {})] if arrow else []
            else:
                said = LINE.match(rest)
                current["speaker"], current["picture"] = said[1], said[2]
                current["next"] = [(arrow[1], {})] if arrow else []
            self.nodes[node[1]] = current
            self.first = self.first or node[1]

    def flags_set(self):
        choices = [node for node in self.nodes.values() if node["kind"] == "choice"]
        return {flag for node in choices for _, sets in node["next"] for flag in sets}


def video_shots():
    """The shots of each video that an #ANIM# plays, by the effect's name."""
    effects = read_yaml(ASSETS / "data" / "story-effects.yaml")
    return {effect["name"]: [f"{effect['videoClip']}/{shot.stem}" for shot in sorted(
        (ASSETS / effect["videoClip"]).glob("*.svg"))] for effect in effects if effect.get("videoClip")}


def drawings_in(drawing, seen=None):
    """The drawing under assets/art, or a video's shot, and every drawing that it includes, also through those."""
    seen = set() if seen is None else seen
    drawing = drawing.split("@")[0]
    if drawing in seen:
        return seen
    seen.add(drawing)
    folder = ASSETS if drawing.startswith("video/") else ASSETS / "art"
    text = (folder / f"{drawing}.svg").read_text(encoding="utf-8")
    for source in re.findall(r'<include src="([^"]+)"', text):
        drawings_in(source, seen)
    return seen


class Story:
    """A way through one or more scripts, as the game plays them, with the pictures that its lines name."""

    def __init__(self, scripts, pictures, keeps_picture, chapter_pictures=None, ending_pictures=None):
        self.scripts = scripts
        self.pictures = pictures  # By the names that the lines give.
        self.keeps_picture = keeps_picture  # The novel keeps the last picture; the run shows the speaker's.
        self.chapter_pictures = chapter_pictures or [None] * len(scripts)
        self.ending_pictures = ending_pictures or {}  # By the id of the #END# line.
        self.videos = video_shots()

    def on_screen(self):
        """Yields each picture that is on screen somewhere, with where and the flags that the choices set before."""
        stack = [(0, self.scripts[0].first, (), None)]
        visited = set()
        while stack:
            state = stack.pop()
            if state in visited:
                continue
            visited.add(state)
            chapter, node_id, known, shown = state
            script = self.scripts[chapter]
            node = script.nodes[node_id]
            where = f"{script.name}.txt:{node['line']}"
            flags = dict(known)
            if node["kind"] == "line":
                if node["picture"]:
                    shown = self.pictures.get(node["picture"])
                elif not self.keeps_picture:
                    shown = self.pictures.get(node["speaker"])
                if shown:
                    yield where, shown, flags
                if self.chapter_pictures[chapter]:
                    yield f"{where}, as the chapter's", self.chapter_pictures[chapter], flags
            elif node["effect"] in self.videos:
                for shot in self.videos[node["effect"]]:
                    yield where, shot, flags
            elif node["kind"] == "end":
                if node_id in self.ending_pictures:
                    yield where, self.ending_pictures[node_id], flags
                continue
            if not node["next"] and chapter + 1 < len(self.scripts):
                stack.append((chapter + 1, self.scripts[chapter + 1].first, known, shown))
            for target, sets in node["next"]:
                self.assert_known(script, target)
                stack.append((chapter, target, tuple(sorted({**flags, **sets}.items())), shown))

    @staticmethod
    def assert_known(script, target):
        if target not in script.nodes:
            raise AssertionError(f"{script.name}: no line [{target}]")


def the_novel():
    chapters = [entry for entry in read_yaml(ASSETS / "data" / "novel-chapters.yaml") if entry["class"] == "NodeGraph"]
    named = {entry["name"]: entry["characterSprite"] for entry in read_yaml(ASSETS / "data" / "novel-pictures.yaml")}
    endings = {ending["line"]: ending["picture"] for chapter in chapters for ending in chapter.get("endingImages", [])}
    return Story([Script(chapter["script"]) for chapter in chapters], named, True,
                 [chapter.get("graphSprite") for chapter in chapters], endings)


def graphs_in(value):
    if isinstance(value, dict):
        if "script" in value and "pictures" in value:
            yield value
        for each in value.values():
            yield from graphs_in(each)
    elif isinstance(value, list):
        for each in value:
            yield from graphs_in(each)


def the_runs_stories():
    for template in sorted((ASSETS / "templates").rglob("*.yaml")):
        for graph in graphs_in(read_yaml(template)):
            yield Story([Script(graph["script"])], graph["pictures"], False, [graph.get("graphSprite")])


class ChosenPicturesTest(unittest.TestCase):
    def test_every_flag_that_an_option_sets_is_either_shown_or_said_not_to_be(self):
        scripts = [*the_novel().scripts, *(script for story in the_runs_stories() for script in story.scripts)]
        for flag in set().union(*(script.flags_set() for script in scripts)):
            with self.subTest(flag):
                self.assertTrue(flag in SHOWN_BY_FLAG or flag in NOT_SHOWN, f"does a picture show {flag}?")

    def test_a_picture_shows_what_the_player_chose_before_it(self):
        met, wrong, drawings = set(), {}, {}
        for story in [the_novel(), *the_runs_stories()]:
            for where, picture, flags in story.on_screen():
                shown = drawings.setdefault(picture, drawings_in(picture))
                for flag, outcomes in SHOWN_BY_FLAG.items():
                    if flag not in flags:
                        continue
                    met |= {(flag, value) for value, drawing in outcomes.items() if drawing in shown}
                    if outcomes[not flags[flag]] in shown:
                        wrong.setdefault(f"{picture} with {flag} {flags[flag]}", where)
        self.assertEqual(wrong, {}, "the first line at which each is on screen")
        # The walk does reach the pictures of each outcome.
        self.assertEqual(met, {(flag, value) for flag in SHOWN_BY_FLAG for value in (True, False)})

if __name__ == "__main__":
    unittest.main()
