/* Preloaded into a test: read() hands out at most 1000 bytes at a time from
   files whose name contains "short-reads", as network and FUSE file systems
   may. Every other read is the C library's (or the next preloaded one's). */
#include "preloaded_read.h"

ssize_t read(int fd, void* buffer, size_t size) {
    if (fd_names(fd, "short-reads") && size > 1000) size = 1000;
    return next_read_function()(fd, buffer, size);
}
