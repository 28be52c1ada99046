/* Preloaded into quorsum by a test: every read() of a file whose name contains
   "read-slowly" first waits 150 ms, so that a run lasts as long as the test
   needs on any machine, however fast its processor. Every other read is the
   C library's. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static ssize_t (*real_read)(int, void*, size_t);

ssize_t read(int fd, void* buffer, size_t size) {
    if (real_read == NULL) real_read = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
    char link[64], target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n > 0) {
        target[n] = '\0';
        if (strstr(target, "read-slowly") != NULL) {
            const struct timespec pause = {0, 150 * 1000 * 1000};
            nanosleep(&pause, NULL);
        }
    }
    return real_read(fd, buffer, size);
}
