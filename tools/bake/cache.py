"""A store of finished files, named by a digest of what they are made from. Several bakes may share one."""

import hashlib
import os
import threading


def digest(data):
    return hashlib.sha1(data).hexdigest()


def write_whole(path, data):
    """Readers see the old file or the new one, never half of either."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    draft.write_bytes(data)
    draft.replace(path)


class Cache:
    def __init__(self, folder):
        self._folder = folder

    def has(self, key):
        return self._path(key).is_file()

    def read(self, key):
        return self._path(key).read_bytes()

    def write(self, key, data):
        write_whole(self._path(key), data)

    def _path(self, key):
        return self._folder / key[:2] / key
