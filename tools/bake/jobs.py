"""Runs the bake's jobs in parallel, through a cache that several builds may share.

A job turns sources into a folder of files. The folder is stored under the hash of everything that went into it, and
appears there in one rename, so a folder in the cache is always whole.
"""

import fcntl
import hashlib
import subprocess
import tempfile
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from typing import Callable

TOOLS = Path(__file__).resolve().parent
ASSETS = TOOLS.parents[1] / "assets"


class BakeError(Exception):
    pass


@dataclass(frozen=True)
class Job:
    source: Path
    inputs: list[Path]  # every file that the result depends on, the code that makes it included
    build: Callable[[Path, Path, Path], None]  # (source, result folder, scratch folder)

    def key(self):
        digests = b"".join(_digest(path) for path in self.inputs)
        return hashlib.sha256(self.source.relative_to(ASSETS).as_posix().encode() + digests).hexdigest()[:32]


@cache
def _digest(path):
    # A missing input is left for the job to report, which knows who asked for it.
    return hashlib.sha256(path.read_bytes() if path.is_file() else b"").digest()


def code(*modules):
    return [TOOLS / f"{module}.py" for module in modules]


def reachable(start, references):
    """The file `start` and every file that it leads to, where `references(path)` lists a file's direct ones."""
    found = [start]
    for path in found:
        if path.is_file():
            found.extend(other for other in dict.fromkeys(references(path)) if other not in found)
    return found


def target(result, name):
    """The path of a file in a job's result, with its folder made."""
    path = result / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def run(*command, stdin=b""):
    """Runs a program, without a shell, and returns all that it printed."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise BakeError(f"{command[0]} is not installed; install the packages of packages.txt") from error
    printed = (done.stdout + done.stderr).decode(errors="replace").strip()
    if done.returncode != 0:
        raise BakeError(f"{command[0]} failed: {printed[:600]}")
    return printed


def run_all(jobs, cache_folder):
    """Returns the result folders of the jobs that succeeded, the errors of the others, and how many had to run."""
    cache_folder.mkdir(parents=True, exist_ok=True)
    planned = [(job, cache_folder / job.key()) for job in jobs]
    missing = [(job, folder) for job, folder in planned if not folder.is_dir()]
    errors = []
    if missing:
        with ProcessPoolExecutor() as pool:
            errors = [error for error in pool.map(_fill, *zip(*missing)) if error]
    return [folder for _, folder in planned if folder.is_dir()], errors, len(missing)


def _fill(job, folder):
    lock_path = folder.with_suffix(".lock")
    with open(lock_path, "wb") as lock:
        # The lock only spares a second build the same work; the rename is what keeps the cache sound.
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            if not folder.is_dir():
                _build(job, folder)
        except (BakeError, OSError, ValueError) as error:
            return f"{job.source.relative_to(ASSETS.parent)}: error: {error}"
        finally:
            lock_path.unlink(missing_ok=True)
    return None


def _build(job, folder):
    with tempfile.TemporaryDirectory(dir=folder.parent, prefix="work-") as work:
        result, scratch = Path(work, "result"), Path(work, "scratch")
        result.mkdir()
        scratch.mkdir()
        job.build(job.source, result, scratch)
        _digest.cache_clear()
        if job.key() != folder.name:
            raise BakeError("changed while it was being baked; bake again")
        try:
            result.rename(folder)
        except OSError:
            if not folder.is_dir():
                raise
