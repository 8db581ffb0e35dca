#pragma once

// The part of zlib's interface the TIFF writer uses, for the page: the page deflates with a port of zlib's
// own deflate to JavaScript, which writes the same bytes as zlib, so a TIFF made in the browser is the file
// the window and quillmark-cli write.

typedef unsigned char Bytef;
typedef unsigned long uLong;
typedef uLong uLongf;

#define Z_OK 0
#define Z_BUF_ERROR (-5)
#define Z_BEST_COMPRESSION 9

// zlib's bound for one call of compress2 on `sourceLen` bytes.
uLong compressBound(uLong sourceLen);

// `source` as one zlib stream at `level`, as zlib's compress2 writes it (window 15 bits, memory level 8,
// the default strategy).
int compress2(Bytef* dest, uLongf* destLen, const Bytef* source, uLong sourceLen, int level);
