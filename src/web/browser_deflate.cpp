// compress2 for the page: the page hands the module a `deflate(bytes, level)` that returns a zlib stream.
#include <zlib.h>

#include <emscripten/emscripten.h>

// The deflated length, or -1 when it does not fit in `capacity`.
EM_JS(int, PageDeflate, (const Bytef* data, uLong size, int level, Bytef* out, uLong capacity), {
    const packed = Module.deflate(HEAPU8.subarray(data, data + size), level);
    if (packed.length > capacity) return -1;
    HEAPU8.set(packed, out);
    return packed.length;
});

uLong compressBound(uLong sourceLen)
{
    return sourceLen + (sourceLen >> 12) + (sourceLen >> 14) + (sourceLen >> 25) + 13;
}

int compress2(Bytef* dest, uLongf* destLen, const Bytef* source, uLong sourceLen, int level)
{
    const int length = PageDeflate(source, sourceLen, level, dest, *destLen);
    if (length < 0) return Z_BUF_ERROR;
    *destLen = static_cast<uLong>(length);
    return Z_OK;
}
