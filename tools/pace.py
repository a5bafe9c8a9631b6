#!/usr/bin/env python3
"""Lets the bot play whole games, in sittings with nights between, and writes what it measured into docs/."""

import argparse
import json
import math
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MINUTE, HOUR, DAY = 60, 3600, 86400
FIRST_SITTING, SITTING, STRETCH = 4 * HOUR, 75 * MINUTE, 15 * MINUTE
# The start of a sitting, in which tips and reservations are collected. The plot leaves it out.
HOMECOMING = 2 * MINUTE
LONGEST_GAME = 60 * HOUR

# The bot's name for each milestone, the words for it, and the time of play by which it should be passed.
GOALS = [
    ("tutorial", "the tutorial", 3 * MINUTE),
    ("secondChair", "a second chair and the main tasks", 6 * MINUTE),
    ("prestige25", "prestige 25", 15 * MINUTE),
    ("employee", "a first employee", 30 * MINUTE),
    ("dailyTasks", "daily tasks", 30 * MINUTE),
    ("troublemaker", "a first thief or gangster", 30 * MINUTE),
    ("twoTreatments", "two treatment stations", 90 * MINUTE),
    ("prestige100", "prestige 100", 90 * MINUTE),
    ("backYard", "the back yard", 4 * HOUR),
    ("everyAchievement", "a tier of every achievement", 30 * HOUR),
    ("everyLetter", "every letter", 30 * HOUR),
    ("everyCustomer", "every customer", 30 * HOUR),
    ("everyMainTask", "every main task", 30 * HOUR),
    ("everyLevel", "every level", 30 * HOUR),
]


@dataclass
class Game:
    """One game from a new save. Times are seconds of play."""

    seed: int
    videos: str
    played: int = 0
    days: int = 1
    first_half_hour_wait: int = 0
    errors: int = 0
    milestones: dict = field(default_factory=dict)
    purchases: dict = field(default_factory=dict)
    samples: list = field(default_factory=list)
    # For each night, what it brought, in seconds of the income of the evening before.
    nights: list = field(default_factory=list)

    @property
    def name(self):
        return f"seed {self.seed}" if self.videos == "all-videos" else "few videos"

    @property
    def is_finished(self):
        return all(name in self.milestones for name, _, _ in GOALS)


def play(game, playtest):
    command = [playtest, "--seed", str(game.seed)]
    driver = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(line):
        print(line, file=driver.stdin, flush=True)
        answer = json.loads(driver.stdout.readline())
        if not answer["ok"]:
            raise RuntimeError(f"{game.name}, after {game.played} s: {line}: {answer['error']}")
        return answer

    def play_for(seconds):
        report = ask(f"play {seconds} {game.videos}")
        for kind in ("milestones", "purchases"):
            getattr(game, kind).update({entry["name"]: game.played + entry["seconds"] for entry in report[kind]})
        game.played += report["played"]
        return report

    bedtime, sitting = FIRST_SITTING, FIRST_SITTING
    while not game.is_finished and game.played < LONGEST_GAME:
        if game.played >= bedtime:
            ask(f"restart {DAY - sitting + MINUTE}")
            game.days, sitting, bedtime = game.days + 1, SITTING, game.played + SITTING
            morning = play_for(HOMECOMING)
            evening = statistics.mean(sample["income"] for sample in game.samples[-4:])
            game.nights.append(morning["earned"] / evening * MINUTE - morning["played"])
        report = play_for(min(STRETCH, bedtime - game.played) if game.played else 30 * MINUTE)
        if not game.samples:
            game.first_half_hour_wait = report["longestWait"]
        state = ask("state")
        ask("log")  # Or the driver would keep every line.
        game.errors = state["errors"]
        game.samples.append({"time": game.played, "income": report["earned"] * MINUTE / report["played"],
                             **{currency: state[currency] for currency in ("silver", "gold", "prestige")}})
    driver.communicate()
    return game


def duration(seconds):
    if seconds is None:
        return "never"
    return f"{seconds / MINUTE:.1f} min" if seconds < 2 * HOUR else f"{seconds / HOUR:.1f} h"


def table(games):
    rows = [["", "aim", *(game.name for game in games)], ["---"] * (len(games) + 2)]
    for name, words, aim in GOALS:
        passed = (duration(game.milestones.get(name)) for game in games)
        rows.append([words, duration(aim).replace(".0", ""), *passed])
    rows.append(["days", "about 14", *(str(game.days) for game in games)])
    rows.append(["longest wait in the first half hour", "3 min",
                 *(duration(game.first_half_hour_wait) for game in games)])
    rows.append(["an average night is worth playing for", "",
                 *(duration(sum(game.nights) / max(len(game.nights), 1)) for game in games)])
    return "".join(f"| {' | '.join(row)} |\n" for row in rows)


def plot(games):
    """Two charts over the hours of play, one above the other, each with a logarithmic scale."""
    colours = ["#E8705A", "#4FAE8B", "#5B9BD5", "#8A7568"]
    left, width, height, gap = 64, 640, 190, 56
    hours = math.ceil(max(game.played for game in games) / HOUR / 5) * 5
    parts = []
    for chart, (key, title) in enumerate((("income", "Silver a minute"), ("prestige", "Prestige"))):
        top = 36 + chart * (height + gap)
        powers = [math.log10(max(sample[key], 1)) for game in games for sample in game.samples]
        low, high = math.floor(min(powers)), math.ceil(max(powers))

        def point(seconds, value):
            rise = (math.log10(max(value, 1)) - low) / (high - low)
            return round(left + seconds / HOUR / hours * width), round(top + height * (1 - rise))

        parts.append(f'<text x="{left}" y="{top - 12}" font-weight="bold">{title}</text>')
        for power in range(low, high + 1):
            y = point(0, 10**power)[1]
            parts.append(f'<path d="M{left} {y}h{width}" stroke="#E5D8C8"/>')
            label = f"{10 ** (power % 3)}{' KMB'[power // 3]}".strip()
            parts.append(f'<text x="{left - 8}" y="{y + 4}" text-anchor="end">{label}</text>')
        for hour in range(0, hours + 1, 5):
            x = point(hour * HOUR, 1)[0]
            parts.append(f'<text x="{x}" y="{top + height + 18}" text-anchor="middle">{hour} h</text>')
        for game, colour in zip(games, colours):
            line = " ".join("%d,%d" % point(sample["time"], sample[key]) for sample in game.samples)
            parts.append(f'<polyline points="{line}" fill="none" stroke="{colour}" stroke-width="1.5"/>')
    for place, (game, colour) in enumerate(zip(games, colours)):
        x = left + 320 + 76 * place
        parts.append(f'<text x="{x}" y="24" fill="{colour}" font-weight="bold">{game.name}</text>')
    return "\n".join(['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 736 510"',
                      '     font-family="sans-serif" font-size="13" fill="#5B3A2E">',
                      '<rect width="736" height="510" fill="#FFFBF3"/>', *parts, "</svg>\n"])


def write_docs(games):
    page = ROOT / "docs/content.md"
    mark = "<!-- measured -->\n"
    before, _, after = page.read_text().split(mark)
    page.write_text(before + mark + table(games) + mark + after)
    (ROOT / "docs/pace.svg").write_text(plot(games))


def missed_aims(game):
    missed = [] if game.is_finished else ["not finished"]
    missed += ["errors logged"] * (game.errors > 0)
    if game.videos == "all-videos":
        missed += [f"late for {words}" for name, words, aim in GOALS if game.milestones.get(name, 0) > aim]
        missed += ["over too soon"] * (game.played < 15 * HOUR)
        missed += ["a dull first half hour"] * (game.first_half_hour_wait > 3 * MINUTE)
    return [f"{game.name}: {aim}" for aim in missed]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--playtest", default=str(ROOT / "build/playtest"), help="the driver")
    parser.add_argument("--jobs", type=int, default=3, help="games played at once")
    parser.add_argument("--json", type=Path, help="write every purchase and sample here, and leave the docs")
    options = parser.parse_args()

    games = [Game(1, "few-videos"), *(Game(seed, "all-videos") for seed in (1, 2, 3))]
    with ThreadPoolExecutor(options.jobs) as pool:
        longest, *others = pool.map(lambda game: play(game, options.playtest), games)
    games = [*others, longest]
    print(table(games))
    if options.json:
        options.json.write_text(json.dumps([vars(game) for game in games]))
    else:
        write_docs(games)
    sys.exit("\n".join(aim for game in games for aim in missed_aims(game)) or 0)


if __name__ == "__main__":
    main()
