/* Entry points for in-process tools built from the library's sources (the
 * fuzzer reads files from memory through them); not exported. */
#ifndef KVF_PRIVATE_H
#define KVF_PRIVATE_H

#include "kvf.h"

#include <stdio.h>

/* As kvf_open, on a stream opened for binary reading; the handle takes it over. */
int kvf_open_stream(kvf_handle* handle, FILE* stream);

#endif
