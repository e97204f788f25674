"""MP3 decoding with the game's own decoder: libmpg123 (through ctypes), which
SDL_mixer uses on Debian. Gapless decoding (libmpg123's default) cuts the
encoder's delay and padding that lame's header records, so the samples are
the ones the game plays, from its first one. The build's loudness measure, the
speech check and the voice timing all read sounds through here."""
import array
import ctypes
import ctypes.util

_OK, _DONE, _NEW_FORMAT = 0, -12, -11
_ENC_FLOAT_32 = 0x200
_MONO = 1

_lib = None


def _mpg123():
    global _lib
    if _lib is None:
        lib = ctypes.CDLL(ctypes.util.find_library("mpg123") or "libmpg123.so.0")
        lib.mpg123_new.restype = ctypes.c_void_p
        lib.mpg123_new.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
        lib.mpg123_format_none.argtypes = [ctypes.c_void_p]
        lib.mpg123_format.argtypes = [ctypes.c_void_p, ctypes.c_long, ctypes.c_int, ctypes.c_int]
        lib.mpg123_open.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        lib.mpg123_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t,
                                    ctypes.POINTER(ctypes.c_size_t)]
        lib.mpg123_close.argtypes = [ctypes.c_void_p]
        lib.mpg123_delete.argtypes = [ctypes.c_void_p]
        lib.mpg123_strerror.restype = ctypes.c_char_p
        lib.mpg123_strerror.argtypes = [ctypes.c_void_p]
        lib.mpg123_init()
        _lib = lib
    return _lib


def mp3(path, rate=44100):
    """The mono float samples of an MP3 at `rate` (the game's sounds are all mono, 44.1 kHz)."""
    lib = _mpg123()
    err = ctypes.c_int(0)
    handle = lib.mpg123_new(None, ctypes.byref(err))
    assert handle, f"libmpg123: no decoder ({err.value})"
    try:
        lib.mpg123_format_none(handle)
        lib.mpg123_format(handle, rate, _MONO, _ENC_FLOAT_32)
        if lib.mpg123_open(handle, path.encode()) != _OK:
            raise RuntimeError(f"{path}: {lib.mpg123_strerror(handle).decode()}")
        out = array.array("f")
        chunk = ctypes.create_string_buffer(1 << 16)
        done = ctypes.c_size_t(0)
        while True:
            status = lib.mpg123_read(handle, chunk, len(chunk), ctypes.byref(done))
            out.frombytes(chunk.raw[:done.value])
            if status == _DONE:
                break
            if status not in (_OK, _NEW_FORMAT):
                raise RuntimeError(f"{path}: {lib.mpg123_strerror(handle).decode()}")
        lib.mpg123_close(handle)
        return out
    finally:
        lib.mpg123_delete(handle)
