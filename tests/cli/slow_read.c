/* Preloaded into quorsum by a test: every read() of a file whose name contains
   "read-slowly" first waits 150 ms, so that a run lasts as long as the test
   needs on any machine, however fast its processor. Every other read is the
   C library's. A test preloading it into itself finds how many such reads
   were made in `slow_read_count`. */
#include "preloaded_read.h"

#include <stdatomic.h>
#include <time.h>

atomic_size_t slow_read_count;

ssize_t read(int fd, void* buffer, size_t size) {
    if (fd_names(fd, "read-slowly")) {
        const struct timespec pause = {0, 150 * 1000 * 1000};
        nanosleep(&pause, NULL);
        atomic_fetch_add(&slow_read_count, 1);
    }
    return next_read_function()(fd, buffer, size);
}
