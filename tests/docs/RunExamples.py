#!/usr/bin/python3
"""Builds games from the examples of the guides and runs each headless, so that an example runs as it is written.

The fence line of a block of Lua, JSON or GLSL (languages lua, json, jsonc, glsl) says what the block is:

    ```lua mygame/Lua/Boot.lua      a whole file: its path in the content folder of the game "mygame"
    ```lua fragment                 Lua that runs inside the last game named before it in the same guide
    ```lua fragment fails           either kind may add "fails": its run must end in an error
    ```lua fragment frames=20       or "frames=N": quit N frames after Main (default 50), for the screenshot
    ```lua shown                    only shown, never run: it needs C++ that the guide adds to the host

Blocks in other languages, such as sh, cpp or none, are commands, output or C++, and are left alone. A game is the
built-in content and the files that its blocks give, later ones replacing earlier ones; a `device.json` at its top is
its device file. A fragment is appended to the game's `Lua/Boot.lua`, so it runs as that file is loaded, before
`Main`, and sees the file's own locals. A game without that file, such as the bare game in which a fragment before any
game is named runs, gets one whose `Main` hides the loading screen.

Each fragment is a run of its game as it stands there. A file that no run has seen is run with its game before
another block replaces it, and at the end of the guide. A run packs the game, which checks every script and asset,
runs the package with `--headless --step 0.02 --frames N --strict` and a screenshot, and fails when either step ends
with an error status or logs an error. The runs see none of the caller's `GAMEHOST_` settings, and their web
requests go to a closed port of this machine. A run fails as expected when the block it was made for, the fragment
or else the game's last file, says "fails". Failures read `GUIDE:LINE: error`, with the line of the block's fence; places in the error that lie in
the guide's blocks are given as the guide's own lines.

Pictures, fonts, sounds and movies cannot be written in a block. A path of one (`.png`, `.ttf`, `.otf`, `.ttc`,
`.wav`, `.ogg`) that a block names in quotes, a cue sheet's `Wave`, or the bare name of a packaged movie (`.avi`,
`.mkv`, `.mp4`), that neither a block nor the built-in content gives, is made as a stand-in: a grey square, the DejaVu
font, half a second of silence, or 0.4 s of a grey movie.
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import zlib
from dataclasses import dataclass, field
from pathlib import Path

CHECKED = {"lua", "json", "jsonc", "glsl"}
BUILTIN = Path(__file__).resolve().parents[2] / "content"
MEDIA = re.compile(r'"((?:Assets|Audio)/[^"]+\.(?:png|ttf|otf|ttc|wav|ogg))"')
MOVIE = re.compile(r'"(\w+\.(?:avi|mkv|mp4))"')
WAVE = re.compile(r'"Wave":\s*"([^"]+)"')
FONT = Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
FENCE = re.compile(r"^(`{3,})\s*(\S*)\s*(.*)$")
BARE_MAIN = "function Main() Loading.SetActive(false) end\n"


@dataclass
class Block:
    guide: str
    line: int  # of the fence
    language: str
    text: str
    path: str | None = None  # in the game's folder; None for a fragment
    game: str | None = None
    fails: bool = False
    frames: int = 50
    shown: bool = False


@dataclass
class Run:
    block: Block  # the one it was made for
    files: dict  # path -> [(guide, first line, text)], the parts of the file in order
    name: str


@dataclass
class Game:
    files: dict = field(default_factory=dict)  # path -> Block
    changed: bool = False  # a file came after the last run


class Refused(Exception):
    pass


def read_blocks(guide: Path, shown_as: str):
    """The blocks of checked languages, in order."""
    blocks, lines, index = [], guide.read_text(encoding="utf-8").split("\n"), 0
    while index < len(lines):
        opened = FENCE.match(lines[index])
        if not opened:
            index += 1
            continue
        ticks, language, words = opened.groups()
        body, end = [], index + 1
        while end < len(lines) and not lines[end].startswith(ticks):
            body.append(lines[end])
            end += 1
        if language in CHECKED:
            blocks.append(parse_fence(shown_as, index + 1, language, words.split(), "\n".join(body) + "\n"))
        index = end + 1
    return blocks


def parse_fence(guide: str, line: int, language: str, words, text: str) -> Block:
    block = Block(guide, line, language, text)
    fragment = False
    for word in words:
        if word == "fragment" and language == "lua":
            fragment = True
        elif word == "fails":
            block.fails = True
        elif word == "shown":
            block.shown = True
        elif word.startswith("frames=") and word[7:].isdigit():
            block.frames = int(word[7:])
        elif "/" in word and block.game is None:
            block.game, _, block.path = word.partition("/")
        else:
            raise Refused(f"{guide}:{line}: the fence line cannot say {word!r}")
    if fragment and block.game is not None:
        raise Refused(f"{guide}:{line}: a block is a whole file or a fragment, not both")
    if not block.shown and not fragment and block.game is None:
        kinds = "a path such as mygame/Lua/Boot.lua" + (", or fragment" if language == "lua" else "")
        raise Refused(f"{guide}:{line}: a {language} block needs {kinds} on its fence line")
    return block


def plan(blocks):
    """The runs of one guide's blocks."""
    games, runs, last = {}, [], None

    def run_for(block: Block, name: str, fragment: Block | None = None):
        files = {path: [(b.guide, b.line + 1, b.text)] for path, b in games[name].files.items()} if name else {}
        boot = files.setdefault("Lua/Boot.lua", [])
        if not boot:
            boot.append(("", 0, BARE_MAIN))
        if fragment:
            boot.append((fragment.guide, fragment.line + 1, fragment.text))
        runs.append(Run(block, files, f"{Path(block.guide).stem}-{block.line}"))

    for block in blocks:
        if block.shown:
            continue
        if block.game is not None:
            game = games.setdefault(block.game, Game())
            if game.changed and block.path in game.files:
                run_for(game.files[block.path], block.game)
            game.files[block.path] = block
            game.changed = True
            last = block.game
        else:
            run_for(block, last, block)
            if last:
                games[last].changed = False
    for name, game in games.items():
        if game.changed:
            run_for(max(game.files.values(), key=lambda b: b.line), name)
    return runs


def write(run: Run, folder: Path):
    """Writes the game, and gives where each of its lines came from: (path, line) -> (guide, line)."""
    origins, named = {}, []
    for path, parts in run.files.items():
        text, at = "", 1
        for guide, first, part in parts:
            for offset in range(part.count("\n")):
                if guide:
                    origins[(path, at + offset)] = (guide, first + offset)
            text += part
            at += part.count("\n")
        (folder / path).parent.mkdir(parents=True, exist_ok=True)
        (folder / path).write_text(text, encoding="utf-8")
        named += MEDIA.findall(text) + ["Packaged/" + movie for movie in MOVIE.findall(text)]
        named += ["Audio/" + wave for wave in WAVE.findall(text)] if path.endswith(".sheet") else []
    for media in named:
        if not (folder / media).exists() and not (BUILTIN / media).exists():
            stand_in(folder / media)
    return origins


def stand_in(target: Path):
    target.parent.mkdir(parents=True, exist_ok=True)
    if target.suffix in (".wav", ".ogg"):
        # The sound library tells a file by its content, so a wave serves for both.
        with wave.open(str(target), "wb") as sound:
            sound.setnchannels(1)
            sound.setsampwidth(2)
            sound.setframerate(44100)
            sound.writeframes(bytes(44100))
    elif target.suffix == ".png":
        side = 32
        rows = b"".join(b"\0" + bytes([160, 160, 160, 255]) * side for _ in range(side))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)
        target.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
                           + chunk(b"IEND", b""))
    elif target.suffix in (".avi", ".mkv", ".mp4"):
        # The movie libraries tell a raw stream by its header, whatever the name says.
        width, height = 64, 36
        frame = b"FRAME\n" + bytes([128]) * (width * height) + bytes([128]) * (width * height // 2)
        target.write_bytes(f"YUV4MPEG2 W{width} H{height} F25:1 Ip A1:1 C420jpeg\n".encode() + frame * 10)
    else:
        shutil.copyfile(FONT, target)


def place(message: str, origins) -> str:
    """Names the guide's lines in place of the positions of the game's files."""

    def guide_line(found):
        name, line = found.group(1), int(found.group(2))
        for path in (name, "Lua/" + name):
            if (path, line) in origins:
                return "{0}:{1}".format(*origins[(path, line)])
        return found.group(0)

    return re.sub(r"([\w./-]+\.\w+):(\d+)", guide_line, message)


def errors(status: int, log: str):
    lines = log.splitlines()
    logged = [line.removeprefix("error: ") for line in lines if line.startswith("error: ")]
    if logged:
        return logged
    if status != 0:
        return [lines[-1] if lines else f"status {status}"]
    return []


def strict_option(program: str):
    usage = subprocess.run([program, "run", "--help"], capture_output=True, text=True)
    return ["--strict"] if "--strict" in usage.stdout + usage.stderr else []


def execute(run: Run, program: str, strict, root: Path):
    """Gives the failure of a run, or None."""
    folder = root / run.name
    shutil.rmtree(folder, ignore_errors=True)
    content, data = folder / "game", folder / "data"
    origins = write(run, content)
    steps = [
        [program, "pack", str(content), str(folder / "out")],
        [program, "run", str(folder / "out" / "app"), "--headless", "--step", "0.02", "--frames", str(run.block.frames),
         "--data", str(data), "--screenshot", str(folder / "screenshot.png"), *strict],
    ]
    if (content / "device.json").is_file():
        steps[1] += ["--device", str(content / "device.json")]
    environment = {name: value for name, value in os.environ.items() if not name.startswith("GAMEHOST_")}
    # A request that an example makes to a server of the world goes to a closed port of this machine, and fails
    # there as it would without a network: no run reaches outside.
    for name in ("http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"):
        environment[name] = "http://127.0.0.1:9"
    environment.pop("no_proxy", None)
    environment.pop("NO_PROXY", None)
    found = []
    for step in steps:
        try:
            done = subprocess.run(step, capture_output=True, text=True, timeout=120, errors="replace", env=environment)
            (folder / f"{step[1]}.log").write_text(done.stdout + done.stderr, encoding="utf-8")
            found = errors(done.returncode, done.stderr)
        except subprocess.TimeoutExpired:
            found = ["it did not end in 120 s"]
        if found:
            break
    where = f"{run.block.guide}:{run.block.line}"
    # A file that the error names, such as a template that packing refused, is the block that failed.
    for path, parts in run.files.items():
        if found and len(parts) == 1 and parts[0][0] and re.search(rf"(^|[\s:]){re.escape(path)}\b", found[0]):
            where = f"{parts[0][0]}:{parts[0][1] - 1}"
    if run.block.fails:
        return None if found else f"{where}: it is said to fail, and ran"
    return f"{where}: {place(found[0], origins)}" if found else None


def main():
    parser = argparse.ArgumentParser(description="Runs the examples of the guides.")
    parser.add_argument("guides", nargs="*", help="default: README.md and docs/*.md but api.md")
    parser.add_argument("--program", default="build/release/gamehost")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--keep", help="write the games, their logs and screenshots here")
    options = parser.parse_args()

    guides = options.guides or ["README.md"] + sorted(str(p) for p in Path("docs").glob("*.md") if p.name != "api.md")
    try:
        runs = [run for guide in guides for run in plan(read_blocks(Path(guide), guide))]
    except Refused as refused:
        print(refused, file=sys.stderr)
        return 1

    strict = strict_option(options.program)
    with tempfile.TemporaryDirectory(prefix="guides-") as temporary:
        root = Path(options.keep or temporary).resolve()
        with concurrent.futures.ThreadPoolExecutor(max(options.jobs, 1)) as pool:
            failures = [f for f in pool.map(lambda r: execute(r, options.program, strict, root), runs) if f]
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{len(runs) - len(failures)} of {len(runs)} runs of the guides' examples passed", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
