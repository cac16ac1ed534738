# The feature macros of libkvf's sources: 64-bit file offsets and the POSIX declarations of
# fseeko/ftello (the sources are strict C11). They are compile definitions, not #defines in a
# source, so that they hold before the first system header whatever order a unity batch or
# another build gives the sources.
set(KVF_FEATURE_MACROS _FILE_OFFSET_BITS=64 _POSIX_C_SOURCE=200809L)
